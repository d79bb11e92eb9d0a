// The manager's operations that run its dialogs: the address-unit and cable dialogs themselves,
// adding and replacing address units, changing a line's cable, and the base's cable list.
#include "actionmanager.h"

#include "addcabledialog.h"
#include "addsensordialog.h"

#include "apppaths.h"
#include "basecablelist.h"
#include "basereading.h"
#include "componentbasefile.h"
#include "linecable.h"
#include "prompter.h"
#include "vornviewmodel.h"
#include "vyxitem.h"

#include <QSettings>
#include <QStandardItemModel>

#include <algorithm>
#include <limits>

// ---- the dialogs and the base's cables ----

AddSensorDialog *ActionManager::addressUnitDialog()
{
    if (!m_addressUnitDialog) {
        m_addressUnitDialog.reset(new AddSensorDialog);
        m_addressUnitDialog->setSettings(m_settings);
        if (m_settings) {
            const int width = m_settings->value(QStringLiteral("dialogSens/width")).toInt();
            const int height = m_settings->value(QStringLiteral("dialogSens/height")).toInt();
            if (width != 0 && height != 0) {
                m_addressUnitDialog->resize(width, height);
                m_addressUnitDialog->setExtraSettings(
                    m_settings->value(QStringLiteral("dialogSens/additionally")).toBool());
                m_addressUnitDialog->setStandardIcons(
                    m_settings->value(QStringLiteral("Main/ShowStandardIcon")).toBool());
            }
        }
    }
    return m_addressUnitDialog.data();
}

AddCableDialog *ActionManager::cableDialog()
{
    if (!m_cableDialog) {
        m_cableDialog.reset(new AddCableDialog);
        if (m_settings) {
            const int width = m_settings->value(QStringLiteral("dialogCable/width")).toInt();
            const int height = m_settings->value(QStringLiteral("dialogCable/height")).toInt();
            if (width != 0 && height != 0) {
                m_cableDialog->resize(width, height);
                m_cableDialog->setExtraSettings(m_settings->value(QStringLiteral("dialogCable/additionally")).toBool());
            }
        }
    }
    return m_cableDialog.data();
}

int ActionManager::runDialog(QDialog *dialog)
{
    return m_dialogRunner ? m_dialogRunner(dialog) : int(QDialog::Rejected);
}

namespace {

ComponentBaseFile::FailureTexts baseTexts()
{
    return { ActionManager::tr("File base is not open!"),
        ActionManager::tr("Document base with cables is not opening!"), ActionManager::tr("Error"),
        ActionManager::tr("Ok"), AppPaths::resolve(QStringLiteral("./Resources/IconWindow/vyx_calc_icon.ico")) };
}

} // namespace

void ActionManager::loadUserOrStarterCables()
{
    BaseCableList::appendUserOrStarter(baseTexts(), m_baseCables, &m_cableNames);
}

bool ActionManager::loadBaseCables(const QString &path)
{
    return BaseCableList::append(path, baseTexts(), m_baseCables, &m_cableNames);
}

bool ActionManager::baseCable(const QString &name, CableRecord *cable)
{
    bool stale = false;
    // A missing flag is the dialogs' to report; a name typed in the panel is no time for a box.
    m_diskBase.check(stale, false);
    if (!m_diskCablesRead || stale) {
        m_diskBase.markLoaded();
        m_diskCablesRead = true;
        // No box either: the panel has reported a base that will not do when it was made.
        m_diskCables = BaseReading::userOrStarter(BaseReading::Content::Cables, nullptr).read.usableCables();
    }
    for (const CableRecord &record : qAsConst(m_diskCables)) {
        if (record.name == name) {
            if (cable)
                *cable = record;
            return true;
        }
    }
    return false;
}

// ---- address units and lines through the dialogs ----

qint64 ActionManager::addressesOf(const TileItem::DataAddressUnitStruct &unit)
{
    // The calculation's rule: a group counts its units, a single unit at least once.
    return unit.count <= 1 ? qint64(unit.countBusyAddress) : qint64(unit.countBusyAddress) * unit.count;
}

bool ActionManager::isEmptyCable(const TileItem::DataLineStruct &cable)
{
    return LineCable::isEmpty(cable);
}

namespace {

// The answers of the grouping question, in the order of its buttons.
enum GroupingAnswer : int { SingleTiles = 0, ToGroup = 1 };

TileItem::DataAddressUnitStruct unitRecord(const AddSensorDialog::SelectedUnit &chosen)
{
    TileItem::DataAddressUnitStruct unit;
    unit.name = chosen.name;
    unit.icon = chosen.icon;
    unit.consumption = chosen.consumption;
    unit.countBusyAddress = chosen.countAddress;
    unit.busyAddressesStr = chosen.busyAddressesStr;
    unit.hasInsulator = chosen.hasInsulator;
    unit.label = chosen.label;
    unit.show = chosen.show;
    unit.count = chosen.count;
    unit.typeAU = chosen.typeAU;
    return unit;
}

// A unit's record, one role each, as single tiles and groups both take it; a group's label and
// cable are written after it.
void writeUnit(QAbstractItemModel *model, const QModelIndex &tile, const TileItem::DataAddressUnitStruct &unit)
{
    model->setData(tile, int(TileItem::TileAddressUnit), TileRole::TypeTile);
    model->setData(tile, unit.name, TileRole::Name);
    model->setData(tile, unit.icon, TileRole::Icon);
    model->setData(tile, unit.consumption, TileRole::Consumption);
    model->setData(tile, unit.count, TileRole::Count);
    model->setData(tile, unit.countBusyAddress, TileRole::CountBusyAddress);
    model->setData(tile, unit.hasInsulator, TileRole::HasInsulator);
    model->setData(tile, unit.show, TileRole::Show);
    model->setData(tile, unit.busyAddressesStr, TileRole::BusyAddressesStr);
    model->setData(tile, unit.typeAU, TileRole::TypeAU);
}

// The records chosen in the dialog, and the addresses they take together: units times
// addresses per unit of each record.
QVector<TileItem::DataAddressUnitStruct> chosenUnits(const AddSensorDialog *dialog, qint64 &requested)
{
    QVector<TileItem::DataAddressUnitStruct> units;
    requested = 0;
    for (const AddSensorDialog::SelectedUnit &chosen : dialog->selectedUnits()) {
        units.append(unitRecord(chosen));
        requested += qint64(chosen.count) * chosen.countAddress;
    }
    return units;
}

// An address count for the limit check, which takes ints.
int clampedAddresses(qint64 addresses)
{
    return int(qBound<qint64>(0, addresses, std::numeric_limits<int>::max()));
}

} // namespace

bool ActionManager::runAddressUnitDialog(const QString &title)
{
    AddSensorDialog *dialog = addressUnitDialog();
    dialog->setStandardIcons(m_settings && m_settings->value(QStringLiteral("Main/ShowStandardIcon")).toBool());
    dialog->setWindowTitle(title);
    return runDialog(dialog) == QDialog::Accepted;
}

bool ActionManager::askGroupCable(
    const TileItem::DataAddressUnitStruct &unit, bool severalRecords, TileItem::DataLineStruct &cable)
{
    AddCableDialog *dialog = cableDialog();
    dialog->checkSharedBase();
    if (severalRecords) {
        dialog->setCurrentCable(TileItem::DataLineStruct());
        dialog->clearCableSelection();
        dialog->setWindowTitle(tr("Add cable for the AU groups by model: ") + unit.name + QLatin1Char(' ')
            + QString::number(unit.count) + tr(" pcs."));
        dialog->setGroupMessageVisible(true);
        dialog->selectFirstCable();
    } else {
        dialog->clearCableSelection();
        dialog->setWindowTitle(tr("Add cable for the AU group"));
        TileItem::DataLineStruct preset
            = controllerIndex().data(VyxRole::DefaultLineData).value<TileItem::DataLineStruct>();
        if (!isEmptyCable(preset)) {
            preset.length = LineCable::NewLengthM;
            dialog->setCurrentCable(preset);
        } else {
            dialog->selectFirstCable();
        }
        dialog->setGroupMessageVisible(true);
    }
    if (runDialog(dialog) != QDialog::Accepted)
        return false;
    cable = dialog->currentCable();
    return true;
}

bool ActionManager::insertUnits(const QPersistentModelIndex &anchor, PlaceOnScheme place,
    const QVector<TileItem::DataAddressUnitStruct> &units, QList<QPersistentModelIndex> &made)
{
    if (units.isEmpty())
        return true;
    bool anyGroup = false;
    for (const TileItem::DataAddressUnitStruct &unit : units)
        anyGroup = anyGroup || unit.count > 1;
    bool grouped = false;
    if (anyGroup) {
        Prompter::Message question = Prompter::question(Prompter::Icon::Question, nullptr, tr("Select several AU"),
            tr("Select several items. Add more sensors to the circuit or to group?"),
            { tr("Several AU"), tr("To group") });
        // Neither button is the answer of a box closed without one.
        question.escapeButton = -1;
        const int answer = Prompter::current()->ask(question);
        grouped = answer == ToGroup;
        // Closing the box adds nothing when several kinds were chosen; one kind then goes in
        // unit by unit.
        if (!grouped && answer != SingleTiles && units.size() > 1)
            return true;
    }

    if (grouped) {
        for (const TileItem::DataAddressUnitStruct &unit : units) {
            TileItem::DataLineStruct cable;
            if ((units.size() == 1 || unit.count > 1) && !askGroupCable(unit, units.size() > 1, cable))
                return false;
            // Every group goes to the same place, in front of the ones made before it.
            const QModelIndex tile = insertByPlace(QModelIndex(anchor), place);
            if (!tile.isValid()) {
                Prompter::show(
                    Prompter::Icon::Critical, nullptr, tr("Error"), tr("New index is not create."), tr("Ok"));
                continue;
            }
            writeUnit(m_model, tile, unit);
            if (!unit.label.isEmpty())
                m_model->setData(tile, unit.label, TileRole::Label);
            else
                setDefaultNameAU(tile);
            // A group's cable runs between its units, so its length is not a line's.
            LineCable::write(m_model, tile, cable, TileRole::LengthUnclamped);
            made.append(QPersistentModelIndex(tile));
        }
        return true;
    }

    // One tile per unit, each right after the one before, so record and unit order are kept.
    QModelIndex previous;
    for (const TileItem::DataAddressUnitStruct &unit : units) {
        TileItem::DataAddressUnitStruct single = unit;
        single.count = 1;
        for (int n = 0; n < unit.count; ++n) {
            const QModelIndex tile = previous.isValid() ? insertTileRow(previous.parent(), previous.row() + 1)
                                                        : insertByPlace(QModelIndex(anchor), place);
            if (!tile.isValid()) {
                Prompter::show(
                    Prompter::Icon::Critical, nullptr, tr("Error"), tr("New index is not create."), tr("Ok"));
                return true;
            }
            writeUnit(m_model, tile, single);
            made.append(QPersistentModelIndex(tile));
            previous = tile;
        }
    }
    return true;
}

QVector<TileItem::AllDataTile> ActionManager::addAdressUnit(const QModelIndex &index, PlaceOnScheme place)
{
    m_lastAdded.clear();
    if (!m_model || !index.isValid())
        return {};
    // The dialog runs its own event loop; the anchor must survive whatever happens meanwhile.
    const QPersistentModelIndex anchor(index);
    AddSensorDialog *dialog = addressUnitDialog();
    dialog->checkBaseChanged();
    dialog->setUnitForEdit(TileItem::AllDataTile());
    dialog->clearSelection();
    if (!runAddressUnitDialog(tr("Add adress unit")) || !anchor.isValid())
        return {};

    qint64 requested = 0;
    const QVector<TileItem::DataAddressUnitStruct> units = chosenUnits(dialog, requested);
    if (!checkAddressLimit(anchor, clampedAddresses(requested), 0))
        return {};

    QList<QPersistentModelIndex> made;
    insertUnits(anchor, place, units, made);
    // Also after a cable dialog was rejected part-way: the groups made so far stay, and the
    // scheme must be drawn again before anything else lands in it.
    QVector<TileItem::AllDataTile> result;
    for (const QPersistentModelIndex &tile : qAsConst(made)) {
        if (tile.isValid())
            result.append(tile.data(TileRole::AllData).value<TileItem::AllDataTile>());
    }
    std::sort(made.begin(), made.end());
    m_lastAdded = made;
    resetConture();
    requestUpdate();
    return result;
}

void ActionManager::rechangeSensor(const QModelIndex &index)
{
    m_lastAdded.clear();
    if (!m_model || !index.isValid())
        return;
    const QPersistentModelIndex old(index);
    AddSensorDialog *dialog = addressUnitDialog();
    dialog->checkBaseChanged();
    dialog->setUnitForEdit(index.data(TileRole::AllData).value<TileItem::AllDataTile>());
    if (!runAddressUnitDialog(tr("Edit adress unit")) || !old.isValid())
        return;

    qint64 requested = 0;
    const QVector<TileItem::DataAddressUnitStruct> units = chosenUnits(dialog, requested);
    // Both sides in addresses: what the new units take against what the old tile frees.
    const qint64 removed = addressesOf(old.data(TileRole::AddressUnitData).value<TileItem::DataAddressUnitStruct>());
    if (!checkAddressLimit(old, clampedAddresses(requested), clampedAddresses(removed)))
        return;

    QList<QPersistentModelIndex> made;
    if (!insertUnits(old, Place::After, units, made)) {
        // A cable dialog rejected part-way: the old tile stays, so what was made goes again
        // rather than doubling it.
        for (const QPersistentModelIndex &tile : qAsConst(made)) {
            if (tile.isValid())
                m_model->removeRow(tile.row(), tile.parent());
        }
        return;
    }
    std::sort(made.begin(), made.end());
    m_lastAdded = made;
    if (made.isEmpty())
        return;
    removeTile(old, true);
}

void ActionManager::rechangeLine(const QModelIndex &index)
{
    if (!m_model || !index.isValid())
        return;
    const QPersistentModelIndex line(index);
    const TileItem::DataLineStruct cable = index.data(TileRole::LineData).value<TileItem::DataLineStruct>();

    AddCableDialog *dialog = cableDialog();
    dialog->checkSharedBase();
    dialog->setGroupMessageVisible(false);
    dialog->setWindowTitle(tr("Edit param of cable"));
    dialog->clearCableSelection();
    dialog->setCurrentCable(cable);
    if (runDialog(dialog) != QDialog::Accepted || !line.isValid())
        return;
    const TileItem::DataLineStruct chosen = dialog->currentCable();
    if (chosen.length == 0.0) {
        Prompter::show(Prompter::Icon::Warning, nullptr, tr("Rechange Line"), tr("Length equal null"), tr("Ok"));
        return;
    }
    m_model->setData(line, int(TileItem::TileLine), TileRole::TypeTile);
    LineCable::write(m_model, line, chosen);
    resetConture();
    requestUpdate();
}
