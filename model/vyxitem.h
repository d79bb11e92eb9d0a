// A line controller: its limits, default cable, contours and its two channels.
#pragma once

#include "tileitem.h"
#include "treeitem.h"
#include "xmlfile.h"

#include <QIcon>
#include <QPair>
#include <QString>
#include <QVector>
#include <QXmlStreamAttributes>

class QAbstractItemModel;
class QDomDocument;
class QDomElement;
class QXmlStreamReader;
class XmlAttributes;
class XmlSink;

// Item-data roles of a line controller.
namespace VyxRole {
enum : int {
    Display = 0, // the name, read-only
    DecorationIcon = 1,
    ItemType = 256,
    Name = 257,
    CountSens = 258,
    VoltageDown = 259, // V
    Capacity = 260, // uF
    SumResistance = 261, // Ohm
    SumConsumption = 262, // mA
    TemperatureCoefficient = 263, // 10e-3/K
    Temperature = 264, // degrees C
    TemperatureFactor = 265,
    MaxCountAddress = 266,
    ConnectedCount = 267,
    NumberList = 268,
    NumberListText = 269,
    DefaultLineData = 270,
    DataVyx = 271,
    ConturePaths = 272,
    SetContour = 273, // write-only: a tile index
    RemoveContour = 274, // write-only: a tile index
    ClearContours = 275, // write-only
};
}

class VyxItem : public TreeItem
{
public:
    struct ConturePaths
    {
        // Rows from the contour's end tile up to the channel's row; empty: no contour.
        QVector<int> first; // channel row 0
        QVector<int> second; // channel row 1
        QVector<int> &path(int channel) { return channel == 0 ? first : second; }
        const QVector<int> &path(int channel) const { return channel == 0 ? first : second; }
        bool operator==(const ConturePaths &other) const { return first == other.first && second == other.second; }
    };

    struct DataVyx
    {
        QString name;
        int countSens = 0;
        int maxCountAddress = 0;
        int connectedCount = 0;
        double voltageDown = 0;
        double capacity = 0;
        double sumResistance = 0;
        double sumConsumption = 0;
        double temperatureCoefficient = 0;
        double temperature = 0;
        bool operator==(const DataVyx &other) const
        {
            return name == other.name && countSens == other.countSens && maxCountAddress == other.maxCountAddress
                && connectedCount == other.connectedCount && voltageDown == other.voltageDown
                && capacity == other.capacity && sumResistance == other.sumResistance
                && sumConsumption == other.sumConsumption && temperatureCoefficient == other.temperatureCoefficient
                && temperature == other.temperature;
        }
    };

    struct Temperature
    {
        double temperatureCoefficient = 0; // alpha, 10e-3/K
        double temperature = 0; // t, degrees C
        bool operator==(const Temperature &other) const
        {
            return temperatureCoefficient == other.temperatureCoefficient && temperature == other.temperature;
        }
    };

    explicit VyxItem(TreeItem *parent);

    QSharedPointer<TreeItem> createChild() override;
    bool setData(int role, const QVariant &value) override;
    QVariant data(int role) const override;
    int type() const override { return TreeItem::VyxItem; }

    // Stores the path from a tile up to its channel as that channel's contour.
    void setConturePath(const QModelIndex &tileIndex);
    // The end tiles of both contours, found from the model's top index (a line controller).
    static QPair<QModelIndex, QModelIndex> contourEnds(const QAbstractItemModel *model);

    QDomElement toXml(QDomDocument &document) const;
    void fromXml(const QDomElement &element);
    // The same element written to any sink, and read from a stream positioned at its start tag,
    // depth elements deep in the document (a file nested deeper than XmlFile::MaxDepth is refused).
    // nonFinite counts the numbers that read as infinite or not a number (read as 0).
    void write(XmlSink &sink) const;
    void readFrom(QXmlStreamReader &reader, int depth, int *nonFinite = nullptr);

    // The deepest chain of tiles that write() writes below a channel. A project file nests them
    // below its root, the controller and the channel, so a reader takes at most MaxTileDepth.
    int tileDepth() const;
    static constexpr int MaxTileDepth = XmlFile::MaxDepth - 3;
    // Replaces the channels and the attribute-backed fields with those of a snapshot element.
    void loadFromXml(const QDomElement &element);

    // A controller element read whole from text, with the strict rules of the files, in one pass;
    // its channels are items of this controller not yet in it.
    struct Snapshot
    {
        QXmlStreamAttributes attributes;
        QVector<QSharedPointer<TreeItem>> channels;
    };
    // False, changing nothing, when text is not a well-formed "VYX" element.
    bool readSnapshot(const QByteArray &text, Snapshot &snapshot);
    // Replaces the channels and the attribute-backed fields with those read, as loadFromXml() does.
    void applySnapshot(const Snapshot &snapshot);

private:
    void readAttributes(const XmlAttributes &attributes);
    void removeContourAt(const QModelIndex &tileIndex);

    QString m_name;
    int m_countSens = 0;
    int m_connectedCount = 0;
    double m_voltageDown = 0;
    double m_capacity = 0;
    double m_sumResistance = 0;
    double m_sumConsumption = 0;
    double m_temperatureCoefficient = 0;
    double m_temperature = 0;
    int m_maxCountAddress = 0;
    QVector<int> m_numberList;
    TileItem::DataLineStruct m_defaultLine;
    ConturePaths m_contours;
};

Q_DECLARE_METATYPE(VyxItem::ConturePaths)
Q_DECLARE_METATYPE(VyxItem::DataVyx)
Q_DECLARE_METATYPE(VyxItem::Temperature)
