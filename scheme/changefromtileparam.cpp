#include "changefromtileparam.h"

#include "actionmanager.h"
#include "tileitem.h"
#include "vornviewmodel.h"

#include <QCoreApplication>

namespace {

// The labels are the property panel's, compared as it shows them.
const char *const PanelContext = "CurrentTileParam";

struct LabelRole
{
    const char *label;
    int role;
};

const LabelRole LabelRoles[] = {
    { QT_TRANSLATE_NOOP("CurrentTileParam", "Name"), TileRole::Name },
    { QT_TRANSLATE_NOOP("CurrentTileParam", "Count address units, pcs"), TileRole::Count },
    { QT_TRANSLATE_NOOP("CurrentTileParam", "Has insulator"), TileRole::HasInsulator },
    { QT_TRANSLATE_NOOP("CurrentTileParam", "Busy address"), TileRole::BusyAddressesStr },
    { QT_TRANSLATE_NOOP("CurrentTileParam", "Consumption, mA"), TileRole::Consumption },
    { QT_TRANSLATE_NOOP("CurrentTileParam", "Length between, m"), TileRole::LengthUnclamped },
    { QT_TRANSLATE_NOOP("CurrentTileParam", "Resistance, Ohm/km"), TileRole::Resistance },
    { QT_TRANSLATE_NOOP("CurrentTileParam", "Capacity, nF/km"), TileRole::Capacity },
    { QT_TRANSLATE_NOOP("CurrentTileParam", "Capacity, nF"), TileRole::Capacity },
    { QT_TRANSLATE_NOOP("CurrentTileParam", "Length, m"), TileRole::Length },
    { QT_TRANSLATE_NOOP("CurrentTileParam", "Cable model"), TileRole::NameCable },
    { QT_TRANSLATE_NOOP("CurrentTileParam", "Type AU"), TileRole::TypeAU },
    { QT_TRANSLATE_NOOP("CurrentTileParam", "Size, mm"), TileRole::Size },
};

bool isInteger(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

} // namespace

ChangeFromTileParam::ChangeFromTileParam(const QModelIndex &tile, const QString &label, const QVariant &value)
    : m_tile(tile)
    , m_label(label)
    , m_value(value)
{
}

int ChangeFromTileParam::roleOfLabel(const QString &label)
{
    for (const LabelRole &entry : LabelRoles) {
        if (label == QCoreApplication::translate(PanelContext, entry.label))
            return entry.role;
    }
    return 0;
}

bool ChangeFromTileParam::execute()
{
    if (m_label.isNull() || !m_tile.isValid() || m_tile.data(TreeItem::RoleItemType).toInt() != TreeItem::TileItem)
        return false;
    m_path = pathFromIndex(m_tile);
    VORNViewModel *model = m_manager->model();
    const QModelIndex tile(m_tile);
    m_role = roleOfLabel(m_label);
    if (m_role != 0)
        m_previous = tile.data(m_role);
    if (m_role == TileRole::NameCable) {
        if (m_value.userType() == QMetaType::QString) {
            model->setData(tile, m_value, m_role);
        } else if (isInteger(m_value)) {
            // An index into the component base's cables; one outside them names no cable.
            const QStringList names = m_manager->nameListCable();
            const qlonglong cable = m_value.toLongLong();
            if (cable >= 0 && cable < names.size())
                model->setData(tile, names.at(int(cable)), m_role);
        }
    } else if (m_role != 0) {
        model->setData(tile, m_value, m_role);
    }
    m_manager->requestUpdate();
    return true;
}

void ChangeFromTileParam::undo()
{
    const QModelIndex tile = indexFromPath(m_path);
    // A length read from a file may lie above the typing limit; it comes back as it was.
    const int role = m_role == TileRole::Length ? int(TileRole::LengthUnclamped) : m_role;
    if (tile.isValid() && role != 0)
        m_manager->model()->setData(tile, m_previous, role);
    m_manager->requestUpdate();
}

void ChangeFromTileParam::redo()
{
    m_tile = indexFromPath(m_path);
    execute();
}
