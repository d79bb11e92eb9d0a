#include "actionmanager.h"

#include "addcabledialog.h"
#include "addsensordialog.h"
#include "menuplusclick.h"
#include "menurightclicktile.h"

#include "apppaths.h"
#include "calculatevyx.h"
#include "linecable.h"
#include "prompter.h"
#include "qtile.h"
#include "vornviewmodel.h"
#include "vyxitem.h"
#include "xmlio.h"

#include <QSettings>
#include <QStandardItemModel>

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

// The scheme editor's questions come in a box of a fixed size.
int ask(Prompter::Icon icon, const QString &title, const QString &text, const QStringList &buttons,
    const QString &windowIcon = QString())
{
    Prompter::Message message = Prompter::question(icon, nullptr, title, text, buttons, windowIcon);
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

} // namespace

ActionManager::ActionManager(QObject *parent)
    : QObject(parent)
    , m_baseCables(new QStandardItemModel(this))
{
    loadUserOrStarterCables();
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
    return packState(stateText());
}

QString ActionManager::stateText() const
{
    const VyxItem *vyx = controllerItem();
    if (!vyx)
        return QString();
    // Written as text and encoded once. The text takes about the room the last one took, so it
    // is not moved as it grows.
    QString text;
    text.reserve(m_snapshotChars + m_snapshotChars / 8);
    TextSink sink(text);
    vyx->write(sink);
    m_snapshotChars = text.size();
    return text;
}

QByteArray ActionManager::packState(const QString &text)
{
    if (text.isEmpty())
        return QByteArray();
    // The fastest compression: a snapshot is taken at every edit.
    return qCompress(text.toUtf8(), 1);
}

bool ActionManager::restoreState(const QByteArray &snapshot)
{
    return applyState(stateReader()(snapshot));
}

std::function<ActionManager::ReadState(const QByteArray &)> ActionManager::stateReader() const
{
    // The controller item only makes the channels read (they name it as their parent); nothing
    // of it is read or changed.
    VyxItem *vyx = controllerItem();
    return [vyx](const QByteArray &snapshot) {
        ReadState read;
        if (!vyx || snapshot.isEmpty())
            return read;
        const QByteArray text = qUncompress(snapshot);
        // Read whole in one pass before the tree changes: a snapshot that cannot be read changes
        // nothing.
        read.ok = !text.isEmpty() && vyx->readSnapshot(text, read.snapshot);
        return read;
    };
}

bool ActionManager::applyState(const ReadState &read)
{
    VyxItem *vyx = controllerItem();
    if (!vyx || !read.ok)
        return false;
    m_model->beginReset();
    vyx->applySnapshot(read.snapshot);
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
    Prompter::show(Prompter::Icon::Critical, nullptr, tr("Create Item"),
        tr("Attempt to introduce an element of ") + QString::number(total) + tr(" exceeds the value of ")
            + QString::number(maximum) + tr(". Remove unnecessary elements and add necessary "),
        tr("Ok"));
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
    TileItem::DataLineStruct cable = controllerIndex().data(VyxRole::DefaultLineData).value<TileItem::DataLineStruct>();
    if (isEmptyCable(cable))
        cable.nameCable = tr("Calculated cable");
    // The default cable's own length is not the new line's.
    cable.length = LineCable::NewLengthM;

    const QModelIndex line = insertByPlace(index, place);
    if (!line.isValid())
        return TileItem::DataLineStruct();
    m_model->setData(line, int(TileItem::TileLine), TileRole::TypeTile);
    LineCable::write(m_model, line, cable);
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
    case QTile::Unknown:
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
    // The same places as a new tile's.
    switch (typeDrag) {
    case DropMode::IntoOwnBranch:
    case DropMode::IntoBranch:
        return insertByPlace(to, Place::FirstChild);
    case DropMode::IntoChannel:
        return isChannelLevel(to) ? insertByPlace(to, Place::FirstChild) : QModelIndex();
    case DropMode::Before:
        return insertByPlace(to, Place::Before);
    case DropMode::After:
        return insertByPlace(to, Place::After);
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
    setContourOfTile(index, VyxRole::SetContour);
}

void ActionManager::removeConture(const QModelIndex &index)
{
    setContourOfTile(index, VyxRole::RemoveContour);
}

void ActionManager::setContourOfTile(const QModelIndex &index, int role)
{
    for (QModelIndex current = index.parent(); m_model && current.isValid(); current = current.parent()) {
        if (itemKind(current) == TreeItem::VyxItem) {
            m_model->setData(current, QVariant::fromValue(index), role);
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
