/*
 * Builds a tile's context menu from eight actions made once per menu, each carrying its code as
 * data. setTilePath empties the menu and adds only the actions the chosen cells allow. It decides
 * by the cell's graphic kind, the item's type, its place in its parent and whether it is an end of
 * the contour. Paste is offered only while some clipboard index is still valid. Choosing an action
 * stores its code, and Resize line also signals at once.
 */
#include "menurightclicktile.h"

#include "apppaths.h"
#include "qtile.h"
#include "tileitem.h"
#include "treeitem.h"
#include "vyxitem.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>

namespace {

QVector<QIcon> *g_clickIcons = nullptr;

// Loaded by the first menu and kept while the application lives; pictures must not outlive it.
const QVector<QIcon> &clickIcons()
{
    if (!g_clickIcons) {
        g_clickIcons = new QVector<QIcon>;
        for (const char *name : { "resise_line_action", "rechange_ad_action", "copy_tile_action", "paste_tile_action",
                 "remove_tile_action" }) {
            g_clickIcons->append(QIcon(
                AppPaths::resolve(QStringLiteral("./Resources/ClickTileActions/%1.png").arg(QLatin1String(name)))));
        }
        qAddPostRoutine([] {
            delete g_clickIcons;
            g_clickIcons = nullptr;
        });
    }
    return *g_clickIcons;
}

int itemKind(const QModelIndex &index)
{
    // Returns -1 for an index without item-type data, an invalid one included, so it matches no
    // item kind.
    const QVariant kind = index.data(TreeItem::RoleItemType);
    return kind.isValid() ? kind.toInt() : -1;
}

} // namespace

MenuRightClickTile::MenuRightClickTile(const QModelIndexList &clipboard, QWidget *parent)
    : QMenu(parent)
{
    for (const QModelIndex &index : clipboard)
        m_clipboard.append(QPersistentModelIndex(index));
    createActions();
}

void MenuRightClickTile::createActions()
{
    const QVector<QIcon> &icons = clickIcons();
    const auto make = [this](int code, const QString &text, const QIcon &icon) {
        auto *action = new QAction(icon, text, this);
        action->setData(code);
        connect(action, &QAction::triggered, this, &MenuRightClickTile::setTypeAction);
        return action;
    };
    // Icon positions: 0 resize, 1 rechange, 2 copy, 3 paste (shared by both paste actions), 4
    // remove; the loop actions get none.
    m_resizeLine = make(ResizeLine, tr("Resize line"), icons.value(0));
    m_rechangeAddressUnit = make(RechangeAddressUnit, tr("Rechange address unit"), icons.value(1));
    m_copy = make(Copy, tr("Copy\tCtrl+C"), icons.value(2));
    m_paste = make(Paste, tr("Paste\tCtrl+V"), icons.value(3));
    m_pasteToCorner = make(PasteToCorner, tr("Paste\tCtrl+V"), icons.value(3));
    m_remove = make(Remove, tr("Remove\tDelete"), icons.value(4));
    m_loop = make(Loop, tr("Looped"), QIcon());
    m_removeLoop = make(RemoveLoop, tr("Remove looped"), QIcon());
}

bool MenuRightClickTile::clipboardHoldsTiles() const
{
    // Tiles removed since they were copied are gone from the clipboard.
    for (const QPersistentModelIndex &index : m_clipboard) {
        if (index.isValid())
            return true;
    }
    return false;
}

bool MenuRightClickTile::setTilePath(const QVector<QTile *> &cells)
{
    m_typeAction = None;
    removeOffered();
    if (cells.isEmpty())
        return false;
    // Several cells get only copy and remove, and only when every cell still names an item; one
    // dead cell refuses the whole menu.
    if (cells.size() > 1) {
        for (const QTile *cell : cells) {
            if (!cell || !cell->index().isValid())
                return false;
        }
        addAction(m_copy);
        addAction(m_remove);
        return true;
    }
    // A refused single cell leaves the menu empty before false is returned.
    if (!setOneCell(cells.first())) {
        removeOffered();
        return false;
    }
    return true;
}

void MenuRightClickTile::removeOffered()
{
    // clear() would delete the menu's own actions.
    for (QAction *action : actions())
        removeAction(action);
}

bool MenuRightClickTile::setOneCell(const QTile *cell)
{
    if (!cell)
        return false;
    const QModelIndex index = cell->index();
    const QModelIndex parent = index.parent();
    // The contour's two end items; a cell on either is offered removal of the loop instead of
    // making one.
    const QPair<QModelIndex, QModelIndex> ends = VyxItem::contourEnds(m_model);
    const bool isEnd = index.isValid() && (index == ends.first || index == ends.second);

    // A channel cell is judged by its item before its graphic kind: only an empty channel offers a
    // loop action, and nothing else.
    if (index.isValid() && itemKind(index) == TreeItem::ChannelItem) {
        if (index.model()->rowCount(index) > 0)
            return false;
        addAction(isEnd ? m_removeLoop : m_loop);
        return true;
    }
    switch (cell->kind()) {
    case QTile::Vertical:
    case QTile::NodeLeft:
    case QTile::NodeRight:
    case QTile::AddressUnit: {
        // Needs a live item inside a parent that is not of the VyxItem kind; otherwise no menu is
        // shown.
        if (!index.isValid() || !parent.isValid() || itemKind(parent) == TreeItem::VyxItem)
            return false;
        const int tileType = index.data(TileRole::TypeTile).toInt();
        const bool line = tileType == TileItem::TileLine;
        const bool unit = tileType == TileItem::TileAddressUnit;
        if (line)
            addAction(m_resizeLine);
        if (unit)
            addAction(m_rechangeAddressUnit);
        // Only the last line or address unit of its parent can start or end a loop: with 4 rows
        // under the parent, row 3 qualifies.
        if ((line || unit) && index.row() == index.model()->rowCount(parent) - 1)
            addAction(isEnd ? m_removeLoop : m_loop);
        addAction(m_copy);
        if (clipboardHoldsTiles())
            addAction(m_paste);
        addAction(m_remove);
        return true;
    }
    case QTile::CornerLeft:
    case QTile::CornerRight:
        // Corners offer paste-to-corner and remove, and the paste needs only one live clipboard
        // tile.
        if (!index.isValid() || !parent.isValid())
            return false;
        if (clipboardHoldsTiles())
            addAction(m_pasteToCorner);
        addAction(m_remove);
        return true;
    // Horizontal connectors and any other kind get no menu.
    default:
        return false;
    }
}

void MenuRightClickTile::setTypeAction()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    m_typeAction = action->data().toInt();
    // The other codes are only stored, for typeAction().
    if (m_typeAction == ResizeLine)
        emit rechangeLine();
}
