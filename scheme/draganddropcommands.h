// The commands of a drop on the scheme: one tile moved by the view's drop modes, and a selection
// of tiles moved onto a cell (copied there, then removed where they were).
#pragma once

#include "command.h"
#include "tilerecord.h"

#include <QCoreApplication>
#include <QList>
#include <QPersistentModelIndex>

class QTile;

// Keeps the moved tile's path and subtree before the drop and after it, so that undo and redo
// put one back in place of the other.
class DragAndDrop : public Command
{
public:
    DragAndDrop(const QModelIndex &from, const QModelIndex &to, TypeDragAndDrop mode);
    bool execute() override;
    void undo() override;
    void redo() override;

private:
    // Takes out the tile at one path and puts record in at the other.
    void replace(const RowPath &remove, const RowPath &insertAt, const TileRecord &record);

    QPersistentModelIndex m_from;
    QPersistentModelIndex m_to;
    TypeDragAndDrop m_mode;
    RowPath m_fromPath;
    RowPath m_toPath;
    TileRecord m_before;
    TileRecord m_after;
};

// The whole drop is one step: its undo and redo are the history's snapshots.
class DragAndDropMulti : public Command
{
    Q_DECLARE_TR_FUNCTIONS(DragAndDropMulti)
public:
    // Reads the target cell's graphic kind and tile now: the cell dies with the next rebuild.
    DragAndDropMulti(const QModelIndexList &selection, QTile *target);
    bool execute() override;
    void undo() override { }
    void redo() override { }

    // Whether the drop would put tiles below one of themselves.
    bool isLoop() const;

private:
    bool contains(const QModelIndex &index) const;

    // Persistent: the copies go in before the dragged tiles are removed, and may move them.
    QList<QPersistentModelIndex> m_tiles;
    int m_targetKind = -1;
    QPersistentModelIndex m_target;
};
