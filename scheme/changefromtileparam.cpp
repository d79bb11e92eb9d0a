#include "changefromtileparam.h"

#include "actionmanager.h"
#include "cablerecord.h"
#include "tileitem.h"
#include "variantinteger.h"
#include "vornviewmodel.h"

namespace {

struct LabelRole
{
    const char *label;
    int role;
};

// The panel's labels as they stand in the source: the panel sends them untranslated, so a
// change reaches its role whatever the language.
const LabelRole LabelRoles[] = {
    { QT_TRANSLATE_NOOP("CurrentTileParam", "Name"), TileRole::Name },
    { QT_TRANSLATE_NOOP("CurrentTileParam", "Count address units, pcs"), TileRole::Count },
    { QT_TRANSLATE_NOOP("CurrentTileParam", "Count address, pcs"), TileRole::CountBusyAddress },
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
        if (label == QLatin1String(entry.label))
            return entry.role;
    }
    return 0;
}

ChangeFromTileParam::Writes ChangeFromTileParam::writesFor(const QVariant &value) const
{
    if (m_role == 0)
        return {};
    if (m_role != TileRole::NameCable)
        return { { m_role, value } };
    QString name;
    if (value.userType() == QMetaType::QString) {
        name = value.toString();
    } else if (isIntegerVariant(value)) {
        // An index into the component base's cables; one outside them names no cable.
        const QStringList names = m_manager->nameListCable();
        const qlonglong cable = value.toLongLong();
        if (cable < 0 || cable >= names.size())
            return {};
        name = names.at(int(cable));
    } else {
        return {};
    }
    // A cable of the base brings its figures along, or the drops would be computed with the old
    // cable's while the documents list the new one. Any other name is only a name.
    CableRecord cable;
    if (!m_manager->baseCable(name, &cable))
        return { { TileRole::NameCable, name } };
    return { { TileRole::NameCable, name }, { TileRole::Size, cable.sizeMm },
        { TileRole::Resistance, cable.resistanceOhmPerKm }, { TileRole::Capacity, cable.capacityNfPerKm } };
}

void ChangeFromTileParam::apply(const QModelIndex &tile, const Writes &writes) const
{
    if (!tile.isValid())
        return;
    for (const QPair<int, QVariant> &write : writes)
        m_manager->model()->setData(tile, write.second, write.first);
}

bool ChangeFromTileParam::execute()
{
    if (m_label.isNull() || !m_tile.isValid() || m_tile.data(TreeItem::RoleItemType).toInt() != TreeItem::TileItem)
        return false;
    m_path = pathFromIndex(m_tile);
    const QModelIndex tile(m_tile);
    m_role = roleOfLabel(m_label);
    m_next = writesFor(m_value);
    m_previous.clear();
    for (const QPair<int, QVariant> &write : qAsConst(m_next)) {
        // A length read from a file may lie above the typing limit; it comes back as it was.
        const int role = write.first == TileRole::Length ? int(TileRole::LengthUnclamped) : write.first;
        m_previous.append({ role, tile.data(role) });
    }
    apply(tile, m_next);
    m_manager->requestUpdate();
    return true;
}

void ChangeFromTileParam::undo()
{
    apply(indexFromPath(m_path), m_previous);
    m_manager->requestUpdate();
}

void ChangeFromTileParam::redo()
{
    apply(indexFromPath(m_path), m_next);
    m_manager->requestUpdate();
}
