// One of the two channels of a line controller; its children are the channel's tiles.
#pragma once

#include "treeitem.h"

#include <QPersistentModelIndex>
#include <QString>

class QDomDocument;
class QDomElement;
class QXmlStreamReader;
class XmlAttributes;
class XmlSink;

// Item-data roles of a channel.
namespace ChannelRole {
enum : int {
    Display = 0, // the name
    ItemType = 256,
    Name = 257, // write-only
    ContourIndex = 258,
    ContourPathText = 259,
};
}

class ChannelItem : public TreeItem
{
public:
    explicit ChannelItem(TreeItem *parent);

    QSharedPointer<TreeItem> createChild() override;
    bool setData(int role, const QVariant &value) override;
    QVariant data(int role) const override;
    int type() const override { return TreeItem::ChannelItem; }

    QDomElement toXml(QDomDocument &document) const;
    void fromXml(const QDomElement &element);
    // The same element written to any sink, and read from a stream positioned at its start tag,
    // depth elements deep in the document (a file nested deeper than XmlFile::MaxDepth is refused).
    void write(XmlSink &sink) const;
    void readFrom(QXmlStreamReader &reader, int depth, int *nonFinite = nullptr);

    // The rows from the index up to the top of its model, each followed by "-" ("2-0-1-0-").
    static QString pathText(const QModelIndex &index);

private:
    void readAttributes(const XmlAttributes &attributes);
    QString m_name;
    QPersistentModelIndex m_contourIndex;
    QString m_contourPathText;
};
