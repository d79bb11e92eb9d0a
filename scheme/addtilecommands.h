// The commands that add a node or a line beside a tile, and the one that removes tiles.
#pragma once

#include "command.h"
#include "tileitem.h"
#include "tilerecord.h"

#include <QPersistentModelIndex>

// Path 0 of these is the anchor as it stood before the insertion, path 1 as it stands after
// (one row lower for a tile inserted before it); both are kept only when a row was created.
class AddNode : public AddTileCommand
{
public:
    AddNode(const QModelIndex &tile, PlaceOnScheme place);
    bool execute() override;
    void undo() override;
    void redo() override;

private:
    QPersistentModelIndex m_anchor;
    PlaceOnScheme m_place;
};

class AddLine : public AddTileCommand
{
public:
    AddLine(const QModelIndex &tile, PlaceOnScheme place);
    bool execute() override;
    void undo() override;
    void redo() override;

private:
    QPersistentModelIndex m_anchor;
    PlaceOnScheme m_place;
    TileItem::DataLineStruct m_line;
};

// Removes the listed tiles, a listed node with its whole branch, each tile once and without a
// question. A tile below one removed before is gone with it. The paths and records are those of
// each removal as it happened, so that undo puts the tiles back in the reverse order.
class RemoveItem : public AddTileCommand
{
public:
    explicit RemoveItem(const QModelIndexList &tiles);
    bool execute() override;
    void undo() override;
    void redo() override;

private:
    // Persistent: a removal moves or frees the items of tiles still to be removed.
    QList<QPersistentModelIndex> m_tiles;
    QVector<TileRecord> m_records;
};
