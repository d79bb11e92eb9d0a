// What every edit command shares: the editing actions it runs on, and row paths, the form in
// which commands name a tile across a rebuild of the tree.
#pragma once

#include "editingtypes.h"
#include "rowpath.h"

#include <QModelIndex>
#include <QVector>

class ActionManager;

class Command
{
public:
    virtual ~Command();

    // Applies the edit for the first time; undo() and redo() work from what the command kept.
    virtual bool execute() = 0;
    // Every command has these, but nothing in the program calls them: the history restores snapshots.
    virtual void undo() = 0;
    virtual void redo() = 0;

    ActionManager *manager() const { return m_manager; }
    void setManager(ActionManager *manager) { m_manager = manager; }

    // The tile at a row path from the manager's line controller; invalid when a step leaves the tree.
    QModelIndex indexFromPath(const RowPath &path) const;
    // The rows from the line controller down to a tile; empty for the controller, an invalid
    // index or one with no controller above it.
    static RowPath pathFromIndex(const QModelIndex &index);

protected:
    ActionManager *m_manager = nullptr;
};

// The commands that insert or remove rows.
class AddTileCommand : public Command
{
public:
    // Path number n of the list; invalid when the list holds no such path.
    QModelIndex indexFromPath(int n) const;
    using Command::indexFromPath;
    // Removes the row that an insertion at anchor by place created, then the manager emits update().
    void removeInserted(const QModelIndex &anchor, PlaceOnScheme place);

protected:
    QVector<RowPath> m_paths;
};
