#include "actionmanager.h"

#include "addcabledialog.h"
#include "addsensordialog.h"
#include "menuplusclick.h"
#include "menurightclicktile.h"

#include "apppaths.h"
#include "basecablelist.h"
#include "basereading.h"
#include "calculatevyx.h"
#include "componentbasefile.h"
#include "prompter.h"
#include "qtile.h"
#include "vornviewmodel.h"
#include "vyxitem.h"
#include "xmlfile.h"
#include "xmlio.h"

#include <QDomDocument>
#include <QSettings>
#include <QStandardItemModel>
#include <QXmlStreamWriter>

#include <algorithm>
#include <functional>
#include <limits>

namespace {

int itemKind(const QModelIndex &index)
{
    const QVariant kind = index.data(TreeItem::RoleItemType);
    return kind.isValid() ? kind.toInt() : -1;
}

int tileKind(const QModelIndex &index)
{
    return index.data(TileRole::TypeTile).toInt();
}

// Yes is the first button, so the answer 0 means Yes.
const int Yes = 0;

int ask(Prompter::Icon icon, const QString &title, const QString &text, const QStringList &buttons,
    const QString &windowIcon = QString())
{
    Prompter::Message message;
    message.icon = icon;
    message.title = title;
    message.text = text;
    message.buttons = buttons;
    message.escapeButton = buttons.size() - 1;
    message.windowIcon = windowIcon;
    message.fixedSizeDialog = true;
    return Prompter::current()->ask(message);
}

// An ancestor of the index, or the index itself, equals ancestor.
bool isAtOrBelow(QModelIndex index, const QModelIndex &ancestor)
{
    for (; index.isValid(); index = index.parent()) {
        if (index == ancestor)
            return true;
    }
    return false;
}

ComponentBaseFile::FailureTexts baseTexts()
{
    return { ActionManager::tr("File base is not open!"),
        ActionManager::tr("Document base with cables is not opening!"), ActionManager::tr("Error"),
        ActionManager::tr("Ok"), AppPaths::resolve(QStringLiteral("./Resources/IconWindow/vyx_calc_icon.ico")) };
}

} // namespace

ActionManager::ActionManager(QObject *parent)
    : QObject(parent)
    , m_baseCables(new QStandardItemModel(this))
{
    BaseCableList::appendUserOrStarter(baseTexts(), m_baseCables, &m_cableNames);
}

ActionManager::~ActionManager()
{
    // Only a dialog that was shown has a size of its own to keep; the others keep what was stored.
    if (!m_settings)
        return;
    if (m_addressUnitDialog) {
        m_settings->setValue(QStringLiteral("dialogSens/width"), m_addressUnitDialog->width());
        m_settings->setValue(QStringLiteral("dialogSens/height"), m_addressUnitDialog->height());
        m_settings->setValue(QStringLiteral("dialogSens/additionally"), m_addressUnitDialog->isExtraSettings());
    }
    if (m_cableDialog) {
        m_settings->setValue(QStringLiteral("dialogCable/width"), m_cableDialog->width());
        m_settings->setValue(QStringLiteral("dialogCable/height"), m_cableDialog->height());
        m_settings->setValue(QStringLiteral("dialogCable/additionally"), m_cableDialog->isExtraSettings());
    }
    m_settings->sync();
}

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

bool ActionManager::loadBaseCables(const QString &path)
{
    return BaseCableList::append(path, baseTexts(), m_baseCables, &m_cableNames);
}

void ActionManager::setModel(VORNViewModel *model)
{
    m_model = model;
}

void ActionManager::setSettings(QSettings *settings)
{
    m_settings = settings;
    if (m_addressUnitDialog)
        m_addressUnitDialog->setSettings(settings);
}

// ---- held signals ----

void ActionManager::beginCommand()
{
    ++m_commandDepth;
}

void ActionManager::endCommand()
{
    if (m_commandDepth == 0 || --m_commandDepth > 0)
        return;
    const bool border = m_borderPending;
    const bool update = m_updatePending;
    m_borderPending = false;
    m_updatePending = false;
    if (border)
        emit resetRectSceneBorder();
    if (update)
        emit this->update();
}

void ActionManager::requestUpdate()
{
    if (m_commandDepth > 0)
        m_updatePending = true;
    else
        emit update();
}

void ActionManager::requestBorderReset()
{
    if (m_commandDepth > 0)
        m_borderPending = true;
    else
        emit resetRectSceneBorder();
}

// ---- snapshots ----

QModelIndex ActionManager::controllerIndex() const
{
    if (!m_model)
        return QModelIndex();
    const QModelIndex top = m_model->index(0, 0);
    return itemKind(top) == TreeItem::VyxItem ? top : QModelIndex();
}

VyxItem *ActionManager::controllerItem() const
{
    const QModelIndex top = controllerIndex();
    // The view model's indexes carry their tree items.
    return top.isValid() ? static_cast<VyxItem *>(static_cast<TreeItem *>(top.internalPointer())) : nullptr;
}

QByteArray ActionManager::saveState() const
{
    const VyxItem *vyx = controllerItem();
    if (!vyx)
        return QByteArray();
    QByteArray text;
    {
        QXmlStreamWriter writer(&text);
        writer.setCodec("UTF-8");
        StreamSink sink(writer);
        vyx->write(sink);
    }
    return qCompress(text);
}

bool ActionManager::restoreState(const QByteArray &snapshot)
{
    VyxItem *vyx = controllerItem();
    if (!vyx || snapshot.isEmpty())
        return false;
    const QByteArray text = qUncompress(snapshot);
    QDomDocument document;
    if (text.isEmpty() || !XmlFile::parseDocument(text, document))
        return false;
    const QDomElement element = document.documentElement();
    if (element.tagName() != QLatin1String("VYX"))
        return false;
    m_model->beginReset();
    vyx->loadFromXml(element);
    m_model->endReset();
    return true;
}

// ---- menus ----

int ActionManager::execMenuPlus(const QPoint &globalPos)
{
    MenuPlusClick menu;
    QAction *chosen = m_menuRunner(&menu, globalPos);
    // exec() has triggered the chosen action already; a scripted runner only names it.
    if (chosen && menu.typeAction() == 0 && menu.actions().contains(chosen))
        chosen->trigger();
    return menu.typeAction();
}

int ActionManager::execMenuTile(
    const QVector<QTile *> &cells, const QPoint &globalPos, const QModelIndexList &clipboard)
{
    MenuRightClickTile menu(clipboard);
    menu.setModel(m_model);
    if (!menu.setTilePath(cells))
        return 0;
    QAction *chosen = m_menuRunner(&menu, globalPos);
    if (chosen && menu.typeAction() == 0 && menu.actions().contains(chosen))
        chosen->trigger();
    return menu.typeAction();
}

// ---- levels, addresses, labels ----

bool ActionManager::isChannelLevel(const QModelIndex &index)
{
    const QModelIndex parent = index.parent();
    if (!parent.isValid())
        return true;
    return itemKind(parent) == TreeItem::VyxItem && itemKind(index) == TreeItem::ChannelItem;
}

int ActionManager::countAddresses(const QModelIndex &index) const
{
    if (!m_model || !index.isValid())
        return 0;
    // One rule for the scheme's addresses, the calculation's.
    CalculateVyx calculation(m_model);
    return calculation.addressCount(index);
}

bool ActionManager::checkAddressLimit(const QModelIndex &, int added, int removed)
{
    const QModelIndex top = controllerIndex();
    const qint64 total = qint64(countAddresses(top)) + added - removed;
    const int maximum = top.data(VyxRole::MaxCountAddress).toInt();
    if (maximum >= total)
        return true;
    Prompter::Message message;
    message.icon = Prompter::Icon::Critical;
    message.title = tr("Create Item");
    message.text = tr("Attempt to introduce an element of ") + QString::number(total) + tr(" exceeds the value of ")
        + QString::number(maximum) + tr(". Remove unnecessary elements and add necessary ");
    message.buttons = QStringList { tr("Ok") };
    message.escapeButton = 0;
    Prompter::current()->ask(message);
    return false;
}

void ActionManager::setDefaultNameAU(const QModelIndex &index)
{
    const QModelIndex top = controllerIndex();
    if (!top.isValid() || !index.isValid())
        return;
    int units = 0;
    QVector<QModelIndex> open { top };
    while (!open.isEmpty()) {
        const QModelIndex parent = open.takeLast();
        for (int row = 0; row < m_model->rowCount(parent); ++row) {
            const QModelIndex child = m_model->index(row, 0, parent);
            if (itemKind(child) == TreeItem::TileItem && tileKind(child) == TileItem::TileAddressUnit)
                ++units;
            open.append(child);
        }
    }
    m_model->setData(index, QString(QStringLiteral("AU") + QString::number(units)), TileRole::Label);
}

// ---- inserting ----

QModelIndex ActionManager::insertTileRow(const QModelIndex &parent, int row)
{
    if (!m_model || !parent.isValid() || parent.model() != m_model)
        return QModelIndex();
    const int kind = itemKind(parent);
    if (kind != TreeItem::ChannelItem && kind != TreeItem::TileItem)
        return QModelIndex();
    if (!m_model->insertRow(row, parent))
        return QModelIndex();
    return m_model->index(row, 0, parent);
}

QModelIndex ActionManager::insertByPlace(const QModelIndex &index, PlaceOnScheme place)
{
    switch (place) {
    case Place::FirstChild:
        return insertTileRow(index, 0);
    case Place::Before:
        return insertTileRow(index.parent(), index.row());
    case Place::After:
        return insertTileRow(index.parent(), index.row() + 1);
    default:
        return QModelIndex();
    }
}

void ActionManager::addNode(const QModelIndex &index, PlaceOnScheme place)
{
    if (!index.isValid())
        return;
    const QModelIndex node = insertByPlace(index, place);
    if (!node.isValid())
        return;
    m_model->setData(node, int(TileItem::TileNode), TileRole::TypeTile);
    m_model->setData(node, QStringLiteral("Node"), TileRole::Name);
    resetConture();
    requestUpdate();
}

TileItem::DataLineStruct ActionManager::addLine(const QModelIndex &index, PlaceOnScheme place)
{
    if (!index.isValid() || !m_model)
        return TileItem::DataLineStruct();
    const TileItem::DataLineStruct preset
        = controllerIndex().data(VyxRole::DefaultLineData).value<TileItem::DataLineStruct>();
    TileItem::DataLineStruct cable;
    if (preset.nameCable.isEmpty() && preset.size == 0.0 && preset.capacity == 0.0 && preset.resistance == 0.0
        && preset.length == 0.0) {
        cable.nameCable = tr("Calculated cable");
    } else {
        cable.nameCable = preset.nameCable;
        cable.size = preset.size;
        cable.capacity = preset.capacity;
        cable.resistance = preset.resistance;
    }
    cable.length = 10.0;

    const QModelIndex line = insertByPlace(index, place);
    if (!line.isValid())
        return TileItem::DataLineStruct();
    m_model->setData(line, int(TileItem::TileLine), TileRole::TypeTile);
    m_model->setData(line, cable.nameCable, TileRole::NameCable);
    m_model->setData(line, cable.size, TileRole::Size);
    m_model->setData(line, cable.resistance, TileRole::Resistance);
    m_model->setData(line, cable.capacity, TileRole::Capacity);
    m_model->setData(line, cable.length, TileRole::Length);
    const TileItem::DataLineStruct written = line.data(TileRole::LineData).value<TileItem::DataLineStruct>();
    resetConture();
    requestUpdate();
    return written;
}

void ActionManager::removeTile(const QModelIndex &index, bool flagQuestionChild)
{
    if (!m_model || !index.isValid() || itemKind(index) != TreeItem::TileItem)
        return;
    // Held across the question and the contour reset, which must not leave a stale index behind.
    const QPersistentModelIndex tile(index);
    resetConture();
    bool remove = true;
    if (m_model->rowCount(tile) > 0 && flagQuestionChild) {
        remove = ask(Prompter::Icon::Warning, tr("Remove Tile"), tr("Do you want remove item with child?"),
                     { tr("Yes"), tr("No") },
                     AppPaths::resolve(QStringLiteral("./Resources/IconWindow/remove_tile_action.png")))
            == Yes;
    }
    // The children go with their tile's row.
    if (remove && tile.isValid())
        m_model->removeRow(tile.row(), tile.parent());
    requestBorderReset();
    requestUpdate();
}

QModelIndex ActionManager::insertPasteElem(QTile *tile)
{
    if (!tile || !tile->isSet())
        return QModelIndex();
    const QModelIndex index = tile->index();
    switch (tile->kind()) {
    case QTile::Vertical:
        if (isChannelLevel(index))
            return insertTileRow(index, 0);
        return insertTileRow(index.parent(), index.row() + 1);
    case QTile::NodeLeft:
    case QTile::NodeRight:
    case QTile::AddressUnit:
        return insertTileRow(index.parent(), index.row() + 1);
    case QTile::CornerLeft:
    case QTile::CornerRight:
        return insertTileRow(index, 0);
    case 8:
        ask(Prompter::Icon::Warning, tr("Warning"), tr("Uknow element!"), { tr("Ok") });
        break;
    default:
        break;
    }
    resetConture();
    return QModelIndex();
}

void ActionManager::pasteTile(const QModelIndexList &, const QModelIndex &)
{
    resetConture();
    requestUpdate();
}

// ---- drag and drop ----

bool ActionManager::isRememberedEnd(const QModelIndex &index) const
{
    return index.isValid() && (index == m_contourEnd1 || index == m_contourEnd2);
}

QModelIndex ActionManager::createInsertIndex(const QModelIndex &from, const QModelIndex &to, TypeDragAndDrop typeDrag)
{
    Q_UNUSED(from)
    if (!to.isValid())
        return QModelIndex();
    switch (typeDrag) {
    case DropMode::IntoOwnBranch:
    case DropMode::IntoBranch:
        return insertTileRow(to, 0);
    case DropMode::IntoChannel:
        return isChannelLevel(to) ? insertTileRow(to, 0) : QModelIndex();
    case DropMode::Before:
        return insertTileRow(to.parent(), to.row());
    case DropMode::After:
        return insertTileRow(to.parent(), to.row() + 1);
    default:
        return QModelIndex();
    }
}

bool ActionManager::copyTile(const QModelIndex &from, const QModelIndex &to)
{
    if (!from.isValid() || !to.isValid()) {
        ask(Prompter::Icon::Warning, tr("Create insert index"),
            tr("Error, new tile is not create or invalid index from!"), { tr("Ok") });
        return false;
    }
    // Every tile is copied whole: its kind and its record, which holds all it stores.
    const auto copyRecord = [this](const QModelIndex &source, const QModelIndex &target) {
        m_model->setData(target, source.data(TileRole::TypeTile), TileRole::TypeTile);
        m_model->setData(target, source.data(TileRole::AllData), TileRole::AllData);
    };
    copyRecord(from, to);
    if (m_model->rowCount(from) == 0)
        return true;
    const bool withChildren
        = ask(Prompter::Icon::Warning, tr("Childs"), tr("Do you want copy childs?"), { tr("Yes"), tr("No") }) == Yes;
    if (!withChildren)
        return true;
    // The target is a fresh row outside the source's subtree, so inserting below it never
    // changes what is still to be read; the walk uses a stack of its own for deep branches.
    QVector<QPair<QPersistentModelIndex, QPersistentModelIndex>> open { { from, to } };
    while (!open.isEmpty()) {
        const auto pair = open.takeLast();
        const int rows = m_model->rowCount(pair.first);
        for (int row = 0; row < rows; ++row) {
            const QModelIndex sourceChild = m_model->index(row, 0, pair.first);
            const QModelIndex targetChild = insertTileRow(pair.second, row);
            if (!sourceChild.isValid() || !targetChild.isValid())
                return false;
            copyRecord(sourceChild, targetChild);
            if (m_model->rowCount(sourceChild) > 0)
                open.append({ sourceChild, targetChild });
        }
    }
    return true;
}

bool ActionManager::drag(const QModelIndex &indexTileFrom, const QModelIndex &indexTileTo, TypeDragAndDrop typeDrag)
{
    if (typeDrag == DropMode::None || !m_model)
        return false;
    if (isRememberedEnd(indexTileFrom) || isRememberedEnd(indexTileTo))
        resetConture();
    if (!indexTileFrom.isValid())
        return false;

    // The contour ends are read before any row moves, and every index is held persistently, so
    // that each names the same tile after the insertion and the removal.
    const QPair<QModelIndex, QModelIndex> ends = VyxItem::contourEnds(m_model);
    const QPersistentModelIndex end1(ends.first);
    const QPersistentModelIndex end2(ends.second);
    const QPersistentModelIndex source(indexTileFrom);
    const QPersistentModelIndex sourceParent(indexTileFrom.parent());

    const QPersistentModelIndex created(createInsertIndex(indexTileFrom, indexTileTo, typeDrag));
    if (!created.isValid()) {
        ask(Prompter::Icon::Critical, tr("Create insert index"), tr("Error, new tile is not create!"), { tr("Ok") });
        return false;
    }
    if (isAtOrBelow(created, source)) {
        m_model->removeRow(created.row(), created.parent());
        ask(Prompter::Icon::Warning, tr("Drag and drop"), tr("Error, lopped child and parent."), { tr("Ok") });
        return false;
    }

    // The contours follow the move when it touches the parent of an end (the source is an end,
    // leaves an end's parent or joins it); any other move clears them.
    const QPersistentModelIndex newParent(created.parent());
    const bool sourceIsEnd = (end1.isValid() && source == end1) || (end2.isValid() && source == end2);
    const auto touches = [&](const QPersistentModelIndex &end) {
        return end.isValid() && (end.parent() == sourceParent || end.parent() == newParent);
    };
    const bool followMove = sourceIsEnd || touches(end1) || touches(end2);

    if (!copyTile(source, created)) {
        if (created.isValid())
            m_model->removeRow(created.row(), created.parent());
        return false;
    }
    // The source's children go with it, so a copy without them drops them.
    const bool removed = source.isValid() && m_model->removeRow(source.row(), source.parent());

    const QModelIndex top = controllerIndex();
    if (top.isValid()) {
        resetConture();
        if (followMove) {
            // Written only now that the rows have settled. An end keeps its tile, unless its
            // parent took the moved tile: then, as when the moved tile was an end, the last
            // child of that parent ends the loop.
            const QModelIndex last = m_model->index(m_model->rowCount(newParent) - 1, 0, newParent);
            for (const QPersistentModelIndex &end : { end1, end2 }) {
                if (end.isValid()) {
                    const QModelIndex tile = end.parent() == newParent ? last : QModelIndex(end);
                    m_model->setData(top, QVariant::fromValue(tile), VyxRole::SetContour);
                }
            }
            if (sourceIsEnd && last.isValid())
                m_model->setData(top, QVariant::fromValue(last), VyxRole::SetContour);
        }
    }
    return removed;
}

// ---- contours ----

void ActionManager::addConture(const QModelIndex &index)
{
    for (QModelIndex current = index.parent(); m_model && current.isValid(); current = current.parent()) {
        if (itemKind(current) == TreeItem::VyxItem) {
            m_model->setData(current, QVariant::fromValue(index), VyxRole::SetContour);
            break;
        }
    }
    requestUpdate();
}

void ActionManager::removeConture(const QModelIndex &index)
{
    for (QModelIndex current = index.parent(); m_model && current.isValid(); current = current.parent()) {
        if (itemKind(current) == TreeItem::VyxItem) {
            m_model->setData(current, QVariant::fromValue(index), VyxRole::RemoveContour);
            break;
        }
    }
    requestUpdate();
}

void ActionManager::resetConture()
{
    const QModelIndex top = controllerIndex();
    if (top.isValid())
        m_model->setData(top, 0, VyxRole::ClearContours);
}

void ActionManager::checkEqualConture(const QModelIndex &index)
{
    if (isRememberedEnd(index))
        resetConture();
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
    return cable.nameCable.isEmpty() && cable.size == 0.0 && cable.capacity == 0.0 && cable.resistance == 0.0
        && cable.length == 0.0;
}

namespace {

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

// The kind of a unit: what single tiles and groups share.
void writeUnitKind(QAbstractItemModel *model, const QModelIndex &tile, const TileItem::DataAddressUnitStruct &unit)
{
    model->setData(tile, int(TileItem::TileAddressUnit), TileRole::TypeTile);
    model->setData(tile, unit.name, TileRole::Name);
    model->setData(tile, unit.icon, TileRole::Icon);
    model->setData(tile, unit.consumption, TileRole::Consumption);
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
            preset.length = 10.0;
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
        Prompter::Message question;
        question.icon = Prompter::Icon::Question;
        question.title = tr("Select several AU");
        question.text = tr("Select several items. Add more sensors to the circuit or to group?");
        question.buttons = QStringList { tr("Several AU"), tr("To group") };
        question.escapeButton = -1;
        const int answer = Prompter::current()->ask(question);
        grouped = answer == 1;
        // Closing the box adds nothing when several kinds were chosen; one kind then goes in
        // unit by unit.
        if (!grouped && answer != 0 && units.size() > 1)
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
            writeUnitKind(m_model, tile, unit);
            m_model->setData(tile, unit.count, TileRole::Count);
            m_model->setData(tile, unit.countBusyAddress, TileRole::CountBusyAddress);
            m_model->setData(tile, unit.hasInsulator, TileRole::HasInsulator);
            m_model->setData(tile, unit.show, TileRole::Show);
            m_model->setData(tile, unit.busyAddressesStr, TileRole::BusyAddressesStr);
            m_model->setData(tile, unit.typeAU, TileRole::TypeAU);
            if (!unit.label.isEmpty())
                m_model->setData(tile, unit.label, TileRole::Label);
            else
                setDefaultNameAU(tile);
            m_model->setData(tile, cable.nameCable, TileRole::NameCable);
            m_model->setData(tile, cable.size, TileRole::Size);
            m_model->setData(tile, cable.length, TileRole::LengthUnclamped);
            m_model->setData(tile, cable.resistance, TileRole::Resistance);
            m_model->setData(tile, cable.capacity, TileRole::Capacity);
            made.append(QPersistentModelIndex(tile));
        }
        return true;
    }

    // One tile per unit, each right after the one before, so record and unit order are kept.
    QModelIndex previous;
    for (const TileItem::DataAddressUnitStruct &unit : units) {
        for (int n = 0; n < unit.count; ++n) {
            const QModelIndex tile = previous.isValid() ? insertTileRow(previous.parent(), previous.row() + 1)
                                                        : insertByPlace(QModelIndex(anchor), place);
            if (!tile.isValid()) {
                Prompter::show(
                    Prompter::Icon::Critical, nullptr, tr("Error"), tr("New index is not create."), tr("Ok"));
                return true;
            }
            writeUnitKind(m_model, tile, unit);
            m_model->setData(tile, unit.countBusyAddress, TileRole::CountBusyAddress);
            m_model->setData(tile, unit.hasInsulator, TileRole::HasInsulator);
            m_model->setData(tile, unit.show, TileRole::Show);
            m_model->setData(tile, unit.typeAU, TileRole::TypeAU);
            m_model->setData(tile, unit.busyAddressesStr, TileRole::BusyAddressesStr);
            m_model->setData(tile, 1, TileRole::Count);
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

    QVector<TileItem::DataAddressUnitStruct> units;
    qint64 requested = 0;
    for (const AddSensorDialog::SelectedUnit &chosen : dialog->selectedUnits()) {
        units.append(unitRecord(chosen));
        requested += qint64(chosen.count) * chosen.countAddress;
    }
    if (!checkAddressLimit(anchor, int(qBound<qint64>(0, requested, std::numeric_limits<int>::max())), 0))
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

    QVector<TileItem::DataAddressUnitStruct> units;
    qint64 requested = 0;
    for (const AddSensorDialog::SelectedUnit &chosen : dialog->selectedUnits()) {
        units.append(unitRecord(chosen));
        requested += qint64(chosen.count) * chosen.countAddress;
    }
    // Both sides in addresses: what the new units take against what the old tile frees.
    const qint64 removed = addressesOf(old.data(TileRole::AddressUnitData).value<TileItem::DataAddressUnitStruct>());
    const auto clamp = [](qint64 value) { return int(qBound<qint64>(0, value, std::numeric_limits<int>::max())); };
    if (!checkAddressLimit(old, clamp(requested), clamp(removed)))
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
    TileItem::DataLineStruct cable;
    cable.nameCable = index.data(TileRole::NameCable).toString();
    cable.size = index.data(TileRole::Size).toDouble();
    cable.resistance = index.data(TileRole::Resistance).toDouble();
    cable.capacity = index.data(TileRole::Capacity).toDouble();
    cable.length = index.data(TileRole::Length).toDouble();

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
    m_model->setData(line, chosen.nameCable, TileRole::NameCable);
    m_model->setData(line, chosen.size, TileRole::Size);
    m_model->setData(line, chosen.resistance, TileRole::Resistance);
    m_model->setData(line, chosen.capacity, TileRole::Capacity);
    m_model->setData(line, chosen.length, TileRole::Length);
    resetConture();
    requestUpdate();
}
