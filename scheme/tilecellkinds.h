// What a cell of the drawn scheme stands for, as the view's input handlers ask it.
#pragma once

#include "qtile.h"
#include "treeitem.h"

#include <QModelIndex>

namespace TileCells {

// The connector between a node and its branch corner: no tile of its own.
inline bool isConnector(const QTile *cell)
{
    return cell->kind() == QTile::Horizontal;
}

inline bool isCorner(const QTile *cell)
{
    return cell->kind() == QTile::CornerLeft || cell->kind() == QTile::CornerRight;
}

inline bool isNodeCell(const QTile *cell)
{
    return cell->kind() == QTile::NodeLeft || cell->kind() == QTile::NodeRight;
}

// A channel's first cell.
inline bool isChannelCell(const QTile *cell)
{
    return cell->index().data(TreeItem::RoleItemType).toInt() == TreeItem::ChannelItem;
}

// A tile of the tree (an address-unit group, a node or a line), not a channel or the controller.
inline bool isTile(const QModelIndex &index)
{
    return index.data(TreeItem::RoleItemType).toInt() == TreeItem::TileItem;
}

} // namespace TileCells
