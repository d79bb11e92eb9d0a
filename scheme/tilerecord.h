// A tile and the tiles below it as plain records: what a command keeps of tiles it takes out of
// the tree or copies, and writes back as new rows, holding no index into the tree meanwhile.
#pragma once

#include "editingtypes.h"
#include "tileitem.h"

#include <QModelIndex>
#include <QVector>

#include <functional>

class QAbstractItemModel;

struct TileRecord
{
    int kind = TileItem::TileNotSet;
    TileItem::AllDataTile data;
    QVector<TileRecord> children;

    // The tile at index with the children that keep accepts, at every depth (all without keep).
    static TileRecord read(const QModelIndex &index, const std::function<bool(const QModelIndex &)> &keep = {});
    // The record and its children as new rows, the top one at row under parent; the top row, or
    // an invalid index when parent can hold no tile.
    QModelIndex insert(QAbstractItemModel *model, const QModelIndex &parent, int row) const;

    // One empty row at row under parent; invalid unless parent is a channel or a tile (a row
    // under the controller would be a third channel).
    static QModelIndex insertRow(QAbstractItemModel *model, const QModelIndex &parent, int row);
    // The row of a new tile by its place relative to anchor; invalid when none can be made.
    static QModelIndex insertByPlace(QAbstractItemModel *model, const QModelIndex &anchor, PlaceOnScheme place);
};
