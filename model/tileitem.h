// A tile of a channel's scheme: an address-unit group, a node or a line, with its records.
#pragma once

#include "treeitem.h"

#include <QCoreApplication>
#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QString>

class QDomDocument;
class QDomElement;
class QXmlStreamReader;
class XmlAttributes;
class XmlSink;

// Item-data roles of a tile.
namespace TileRole {
enum : int {
    Display = 0,
    ItemType = 256,
    NameCable = 258,
    Size = 259,
    Length = 260, // clamped to MaxLength on setting
    TypeTile = 261,
    Capacity = 262,
    Resistance = 263,
    Consumption = 264,
    Count = 265,
    CountBusyAddress = 266,
    TypeAU = 267,
    Name = 268,
    LengthUnclamped = 269,
    Label = 270,
    Icon = 271,
    Show = 272,
    ContourIndex = 273,
    AddressUnitData = 274,
    LineData = 275,
    AllData = 276,
    ContourPathText = 277,
    NoCableData = 278,
    BusyAddressesStr = 280,
    HasInsulator = 281,
};
}

class TileItem : public TreeItem
{
    Q_DECLARE_TR_FUNCTIONS(TileItem)
public:
    enum TypeTile : int { TileNotSet = -1, TileAddressUnit = 0, TileNode = 1, TileLine = 2 };

    struct DataAddressUnitStruct
    {
        QString name;
        QString icon;
        double consumption = 0; // mA, one unit
        int countBusyAddress = 0; // addresses of one unit
        QString busyAddressesStr;
        bool hasInsulator = false;
        QString label;
        bool show = false;
        int count = 0; // units in the group
        int typeAU = 0; // index into the address-unit type list
        bool operator==(const DataAddressUnitStruct &other) const
        {
            return name == other.name && icon == other.icon && consumption == other.consumption
                && countBusyAddress == other.countBusyAddress && busyAddressesStr == other.busyAddressesStr
                && hasInsulator == other.hasInsulator && label == other.label && show == other.show
                && count == other.count && typeAU == other.typeAU;
        }
    };

    struct DataLineStruct
    {
        QString nameCable;
        double size = 0; // mm
        double capacity = 0; // nF/km
        double resistance = 0; // Ohm/km
        double length = 0; // m
        bool operator==(const DataLineStruct &other) const
        {
            return nameCable == other.nameCable && size == other.size && capacity == other.capacity
                && resistance == other.resistance && length == other.length;
        }
    };

    struct AllDataTile
    {
        int typeTile = TileNotSet;
        DataAddressUnitStruct addressUnit;
        DataLineStruct line;
        QModelIndex contourIndex;
        bool operator==(const AllDataTile &other) const
        {
            return typeTile == other.typeTile && addressUnit == other.addressUnit && line == other.line
                && contourIndex == other.contourIndex;
        }
    };

    static constexpr double MaxLength = 100000.0;

    explicit TileItem(TreeItem *parent);

    QSharedPointer<TreeItem> createChild() override;
    bool setData(int role, const QVariant &value) override;
    QVariant data(int role) const override;
    int type() const override { return TreeItem::TileItem; }

    int tileType() const { return m_type; }
    const DataAddressUnitStruct &addressUnit() const { return m_addressUnit; }
    const DataLineStruct &line() const { return m_line; }

    QDomElement toXml(QDomDocument &document) const;
    void fromXml(const QDomElement &element);
    // The same element written to any sink, and read from a stream positioned at its start tag,
    // depth elements deep in the document (a file nested deeper than XmlFile::MaxDepth is refused).
    // nonFinite counts the numbers that read as infinite or not a number (read as 0).
    void write(XmlSink &sink) const;
    void readFrom(QXmlStreamReader &reader, int depth, int *nonFinite = nullptr);
    // The levels of elements that write() makes: 1 for a tile without written children, 0 for
    // a tile that writes nothing.
    int writtenDepth() const;

private:
    void readAttributes(const QString &tag, const XmlAttributes &attributes);
    // The start tag and attributes of this tile's element; false for a kind that has none.
    bool writeStart(XmlSink &sink) const;
    int m_type = TileNotSet;
    DataAddressUnitStruct m_addressUnit;
    DataLineStruct m_line;
    QString m_contourPathText;
    QPersistentModelIndex m_contourIndex;
};

Q_DECLARE_METATYPE(TileItem::TypeTile)
Q_DECLARE_METATYPE(TileItem::DataAddressUnitStruct)
Q_DECLARE_METATYPE(TileItem::DataLineStruct)
Q_DECLARE_METATYPE(TileItem::AllDataTile)
Q_DECLARE_METATYPE(QVector<TileItem::AllDataTile>)
