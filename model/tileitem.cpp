/*
 * Maps the tile roles onto the tile's state: the kind in m_type, the address-unit record, the line
 * record, a contour path text and a persistent contour index. data() answers each role from one
 * field, or from a whole record packed into a QVariant. setData() writes the same fields back, and
 * recordFrom() unpacks the whole records. Roles not handled here fall through to TreeItem, which
 * answers only the item-kind role.
 */
#include "tileitem.h"

#include <QDebug>

namespace {

// Unpacks a record from a variant in three steps: the exact type first, then a Qt conversion on a
// copy so that value stays untouched. If neither works, the result is a default-constructed
// record, so a bad value resets every field rather than keeping the old ones.
template<typename Record> Record recordFrom(const QVariant &value)
{
    if (value.userType() == qMetaTypeId<Record>())
        return value.value<Record>();
    QVariant converted = value;
    if (converted.convert(qMetaTypeId<Record>()))
        return converted.value<Record>();
    return Record();
}

} // namespace

TileItem::TileItem(TreeItem *parent)
    : TreeItem(parent)
{
}

QSharedPointer<TreeItem> TileItem::createChild()
{
    // Children of a tile are tiles too. The leading "::" names the class, since TileItem alone is
    // also an enumerator of TreeItem::ItemType.
    return QSharedPointer<TreeItem>(new ::TileItem(this));
}

QVariant TileItem::data(int role) const
{
    switch (role) {
    case TileRole::Display:
        switch (m_type) {
        case TileAddressUnit:
            // A group named "Detector" shows as "Detector<Sens>".
            return QString(m_addressUnit.name + QStringLiteral("<Sens>"));
        case TileNode:
            return QStringLiteral("<Node>");
        case TileLine:
            return QString(m_line.nameCable + QStringLiteral("<Line>"));
        case TileNotSet:
            // Asking a tile that was never given a kind is a caller's mistake; an exception
            // here would end the program from inside the event loop.
            qWarning("Display text asked of a tile without a kind");
            return QStringLiteral("<Unknown>");
        default:
            return m_type;
        }
    case TileRole::NameCable:
        return m_line.nameCable;
    case TileRole::Size:
        return m_line.size;
    case TileRole::Length:
    case TileRole::LengthUnclamped:
        return m_line.length;
    case TileRole::TypeTile:
        return m_type;
    case TileRole::Capacity:
        return m_line.capacity;
    case TileRole::Resistance:
        return m_line.resistance;
    case TileRole::Consumption:
        return m_addressUnit.consumption;
    case TileRole::Count:
        return m_addressUnit.count;
    case TileRole::CountBusyAddress:
        return m_addressUnit.countBusyAddress;
    case TileRole::TypeAU:
        return m_addressUnit.typeAU;
    case TileRole::Name:
        return m_addressUnit.name;
    case TileRole::Label:
        return m_addressUnit.label;
    case TileRole::Icon:
        return m_addressUnit.icon;
    case TileRole::Show:
        return m_addressUnit.show;
    case TileRole::ContourIndex:
        // Converts the persistent index to a plain one, which is invalid once the contour's item
        // has been removed.
        return QVariant::fromValue(QModelIndex(m_contourIndex));
    case TileRole::AddressUnitData:
        return QVariant::fromValue(m_addressUnit);
    case TileRole::LineData:
        return QVariant::fromValue(m_line);
    case TileRole::AllData: {
        AllDataTile all;
        all.typeTile = m_type;
        all.addressUnit = m_addressUnit;
        all.line = m_line;
        all.contourIndex = m_contourIndex;
        return QVariant::fromValue(all);
    }
    case TileRole::ContourPathText:
        return m_contourPathText;
    case TileRole::NoCableData:
        // True for a fresh line record, or for one whose resistance and capacity were both set to
        // exactly zero.
        return m_line.resistance == 0.0 && m_line.capacity == 0.0;
    case TileRole::BusyAddressesStr:
        return m_addressUnit.busyAddressesStr;
    case TileRole::HasInsulator:
        return m_addressUnit.hasInsulator;
    default:
        return TreeItem::data(role);
    }
}

bool TileItem::setData(int role, const QVariant &value)
{
    switch (role) {
    case TileRole::NameCable:
        m_line.nameCable = value.toString();
        return true;
    case TileRole::Size:
        m_line.size = value.toDouble();
        return true;
    case TileRole::Length:
        // Length clamps at MaxLength, so 150000 stores 100000, while LengthUnclamped stores any
        // value; both roles read back the same field.
        m_line.length = qMin(value.toDouble(), MaxLength);
        return true;
    case TileRole::LengthUnclamped:
        m_line.length = value.toDouble();
        return true;
    case TileRole::TypeTile:
        m_type = value.toInt();
        return true;
    case TileRole::Capacity:
        m_line.capacity = value.toDouble();
        return true;
    case TileRole::Resistance:
        m_line.resistance = value.toDouble();
        return true;
    case TileRole::Consumption:
        m_addressUnit.consumption = value.toDouble();
        return true;
    case TileRole::Count:
        m_addressUnit.count = value.toInt();
        return true;
    case TileRole::CountBusyAddress:
        m_addressUnit.countBusyAddress = value.toInt();
        return true;
    case TileRole::TypeAU:
        m_addressUnit.typeAU = value.toInt();
        return true;
    case TileRole::Name:
        if (value.userType() == QMetaType::QString)
            m_addressUnit.name = value.toString();
        return true;
    case TileRole::Label:
        m_addressUnit.label = value.toString();
        return true;
    case TileRole::Icon:
        m_addressUnit.icon = value.toString();
        return true;
    case TileRole::Show:
        m_addressUnit.show = value.toBool();
        return true;
    case TileRole::AddressUnitData:
        m_addressUnit = recordFrom<DataAddressUnitStruct>(value);
        return true;
    case TileRole::LineData:
        m_line = recordFrom<DataLineStruct>(value);
        return true;
    case TileRole::AllData: {
        // Only the two records are applied; the kind and the contour index carried in the record
        // leave the tile's own values as they are.
        const AllDataTile all = recordFrom<AllDataTile>(value);
        m_addressUnit = all.addressUnit;
        m_line = all.line;
        return true;
    }
    case TileRole::BusyAddressesStr:
        m_addressUnit.busyAddressesStr = value.toString();
        return true;
    case TileRole::HasInsulator:
        m_addressUnit.hasInsulator = value.toBool();
        return true;
    default:
        // Read-only roles such as Display, ContourIndex, ContourPathText and NoCableData land here
        // and report no change.
        return false;
    }
}
