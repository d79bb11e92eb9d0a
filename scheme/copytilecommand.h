// The command that pastes tiles at a cell of the scheme: the copy of the tile clipboard, and the
// first half of a multi-tile drop.
#pragma once

#include "command.h"
#include "tilerecord.h"

#include <QList>
#include <QPersistentModelIndex>

class QTile;

class CopyTileCommand : public Command
{
public:
    // Reads the target cell's graphic kind and tile now: the cell dies with the next rebuild.
    CopyTileCommand(const QModelIndexList &tiles, QTile *target);
    CopyTileCommand(const QModelIndexList &tiles, int targetKind, const QModelIndex &target);

    bool execute() override;
    void undo() override;
    void redo() override;

    // Whether tiles pasted at a cell of this graphic kind go into the target (the start of a
    // node's branch, the top of a channel) rather than after it.
    static bool copiesInto(int graphicKind, const QModelIndex &target);
    // The rows the last execute() created, chain nodes included.
    int createdCount() const { return m_createdPaths.size(); }

private:
    // Listed tiles hang below a group: the first ancestor of a listed tile that is not listed.
    struct Group
    {
        QPersistentModelIndex parent;
        // The group's listed children in row order, each with its listed descendants.
        QVector<TileRecord> records;
    };

    void copyAfter(const QModelIndex &row, const Group &group);
    void copyInto(const QModelIndex &row, const Group &group);
    QModelIndex createNode(const QModelIndex &parent, int row);

    QList<QPersistentModelIndex> m_tiles;
    int m_targetKind = -1;
    QPersistentModelIndex m_target;
    QVector<RowPath> m_copiedPaths;
    QVector<RowPath> m_createdPaths;
    int m_groupCount = 0;
    QVector<Group> m_groups;
    // The rows created while execute() runs; their paths are taken once all are in place.
    QList<QPersistentModelIndex> m_created;
};
