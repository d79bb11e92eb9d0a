/*
 * Holds a line controller's settings in plain fields that are read and written through the VyxRole
 * roles; a few roles are computed, or perform an action instead of storing a value. setData()
 * accepts each number only when the variant has exactly the matching type. The contour roles keep,
 * for each of the two channel rows, a row path to a tile, which RowPaths turns into and out of
 * model indexes. contourEnds() reads the paths back through the model's top index.
 */
#include "vyxitem.h"

#include "apppaths.h"
#include "channelitem.h"
#include "rowpath.h"

#include <QAbstractItemModel>
#include <QStringList>

VyxItem::VyxItem(TreeItem *parent)
    : TreeItem(parent)
{
}

QSharedPointer<TreeItem> VyxItem::createChild()
{
    // A controller's children are channels; ChannelItem is reached through "::" because the
    // enumerator of the same name shadows the class.
    return QSharedPointer<TreeItem>(new ::ChannelItem(this));
}

QVariant VyxItem::data(int role) const
{
    switch (role) {
    case VyxRole::Display:
    case VyxRole::Name:
        return m_name;
    case VyxRole::DecorationIcon:
        return QIcon(AppPaths::resolve(QStringLiteral("Resources/IconAction/addVyx.png")));
    case VyxRole::CountSens:
        return m_countSens;
    case VyxRole::VoltageDown:
        return m_voltageDown;
    case VyxRole::Capacity:
        return m_capacity;
    case VyxRole::SumResistance:
        return m_sumResistance;
    case VyxRole::SumConsumption:
        return m_sumConsumption;
    case VyxRole::TemperatureCoefficient:
        return m_temperatureCoefficient;
    case VyxRole::Temperature:
        return m_temperature;
    case VyxRole::TemperatureFactor:
        // A zero coefficient gives exactly 1, as an int. Otherwise the result is 1 + (t - 20) *
        // alpha / 1000, so 30 degrees with alpha 4 gives 1.04, and 20 degrees gives 1 for any
        // alpha.
        if (m_temperatureCoefficient == 0.0)
            return 1;
        return 1.0 + (m_temperature - 20.0) * (m_temperatureCoefficient * 0.001);
    case VyxRole::MaxCountAddress:
        return m_maxCountAddress;
    case VyxRole::ConnectedCount:
        return m_connectedCount;
    case VyxRole::NumberList:
        return QVariant::fromValue(m_numberList);
    case VyxRole::NumberListText: {
        QStringList parts;
        for (int n : m_numberList)
            parts.append(QString::number(n));
        // The numbers 3, 5 and 8 read as "3;5;8", and an empty list reads as an empty string.
        return parts.join(QLatin1Char(';'));
    }
    case VyxRole::DefaultLineData:
        return QVariant::fromValue(m_defaultLine);
    case VyxRole::DataVyx: {
        DataVyx d;
        // Each field is taken through data() of its own role, so the record matches what the
        // single roles give.
        d.name = data(VyxRole::Name).toString();
        d.countSens = data(VyxRole::CountSens).toInt();
        d.maxCountAddress = data(VyxRole::MaxCountAddress).toInt();
        d.connectedCount = data(VyxRole::ConnectedCount).toInt();
        d.voltageDown = data(VyxRole::VoltageDown).toDouble();
        d.capacity = data(VyxRole::Capacity).toDouble();
        d.sumResistance = data(VyxRole::SumResistance).toDouble();
        d.sumConsumption = data(VyxRole::SumConsumption).toDouble();
        d.temperatureCoefficient = data(VyxRole::TemperatureCoefficient).toDouble();
        d.temperature = data(VyxRole::Temperature).toDouble();
        return QVariant::fromValue(d);
    }
    case VyxRole::ConturePaths:
        return QVariant::fromValue(m_contours);
    case VyxRole::SetContour:
    case VyxRole::RemoveContour:
    case VyxRole::ClearContours:
        return QVariant();
    default:
        return TreeItem::data(role);
    }
}

bool VyxItem::setData(int role, const QVariant &value)
{
    const int valueType = value.userType();
    auto setDouble = [&](double &field) {
        // The types must match exactly. An int variant such as 5 for VoltageDown is refused,
        // returning false with the field unchanged, and an int role likewise refuses a double.
        if (valueType != QMetaType::Double)
            return false;
        field = value.toDouble();
        return true;
    };
    auto setInt = [&](int &field) {
        if (valueType != QMetaType::Int)
            return false;
        field = value.toInt();
        return true;
    };

    switch (role) {
    case VyxRole::Name:
        if (valueType != QMetaType::QString)
            return false;
        m_name = value.toString();
        return true;
    case VyxRole::CountSens:
        return setInt(m_countSens);
    case VyxRole::VoltageDown:
        return setDouble(m_voltageDown);
    case VyxRole::Capacity:
        return setDouble(m_capacity);
    case VyxRole::SumResistance:
        return setDouble(m_sumResistance);
    case VyxRole::SumConsumption:
        return setDouble(m_sumConsumption);
    case VyxRole::TemperatureCoefficient:
        return setDouble(m_temperatureCoefficient);
    case VyxRole::Temperature:
        return setDouble(m_temperature);
    case VyxRole::MaxCountAddress:
        return setInt(m_maxCountAddress);
    case VyxRole::ConnectedCount:
        return setInt(m_connectedCount);
    case VyxRole::NumberList:
        // A value of another type goes through value<>(), which gives an empty list, a default
        // record or empty paths when it can't convert.
        m_numberList = value.value<QVector<int>>();
        return true;
    case VyxRole::DefaultLineData:
        m_defaultLine = value.value<TileItem::DataLineStruct>();
        return true;
    case VyxRole::ConturePaths:
        m_contours = value.value<ConturePaths>();
        return true;
    case VyxRole::SetContour:
        // These action roles report true whether or not the index changes a contour.
        setConturePath(value.value<QModelIndex>());
        return true;
    case VyxRole::RemoveContour:
        removeContourAt(value.value<QModelIndex>());
        return true;
    case VyxRole::ClearContours:
        m_contours = ConturePaths();
        return true;
    default:
        return false;
    }
}

void VyxItem::setConturePath(const QModelIndex &tileIndex)
{
    const RowPath path = RowPaths::pathOf(tileIndex);
    // A tile index with no row path stores nothing.
    if (path.isEmpty())
        return;
    const int channel = path.first();
    // The path's first entry picks the channel. Only rows 0 and 1 have a contour slot, so a tile
    // under any other row is ignored.
    if (channel == 0 || channel == 1)
        m_contours.path(channel) = RowPaths::toContour(path);
}

QPair<QModelIndex, QModelIndex> VyxItem::contourEnds(const QAbstractItemModel *model)
{
    QPair<QModelIndex, QModelIndex> ends;
    if (!model)
        return ends;
    const QModelIndex top = model->index(0, 0, QModelIndex());
    // The contours live in the controller's item, so a model whose top row is anything else yields
    // two invalid indexes.
    if (!top.isValid() || top.data(TreeItem::RoleItemType).toInt() != TreeItem::VyxItem)
        return ends;
    const ConturePaths paths = top.data(VyxRole::ConturePaths).value<ConturePaths>();
    ends.first = RowPaths::indexAt(model, top, RowPaths::fromContour(paths.first));
    ends.second = RowPaths::indexAt(model, top, RowPaths::fromContour(paths.second));
    return ends;
}

void VyxItem::removeContourAt(const QModelIndex &tileIndex)
{
    const QPair<QModelIndex, QModelIndex> ends = contourEnds(tileIndex.model());
    // The validity check keeps an unset contour from matching an invalid tile index. If both
    // contours end at this tile, both are cleared.
    if (ends.first.isValid() && ends.first == tileIndex)
        m_contours.first.clear();
    if (ends.second.isValid() && ends.second == tileIndex)
        m_contours.second.clear();
}
