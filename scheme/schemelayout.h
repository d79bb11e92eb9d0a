// Where the cells of a line controller's scheme stand on the grid: the channels' trunks, the
// node branches stepping outward, and the branches pushed apart until no two cells coincide.
#pragma once

#include <QModelIndex>
#include <QPoint>
#include <QVector>

class QAbstractItemModel;

struct LayoutCell
{
    int kind = 0; // QTile::Kind
    QPoint grid; // the cell's grid position
    QModelIndex index; // the tile (or channel) the cell draws
    int node = -1; // for a node's connector or corner: the number of the node's own cell in the list
};

struct SchemeLayoutResult
{
    // A channel's cells, then each tile's in row order; a node's own cell, its connector, its
    // corner and the connectors its pushes added, then its branch.
    QVector<LayoutCell> cells;
    // Where each group and each line stood before any branch was pushed (the extent grows by these).
    QVector<QPoint> extentPoints;
};

namespace SchemeLayout {

// The cells of the first two channels below the controller index of model.
//
// A branch that has a cell on a position that a cell of a later sibling's branch takes is pushed
// two columns outward, its connector run two cells longer; every such branch moves once per
// round, all against the positions at the round's start, and the rounds go on until no two cells
// coincide. The rounds are followed on the branches' row profiles, and a branch whose cells did not
// change is not looked at again, so that the cost follows the cells drawn rather than the rounds
// times the cells.
SchemeLayoutResult layout(const QAbstractItemModel *model, const QModelIndex &controller);

} // namespace SchemeLayout
