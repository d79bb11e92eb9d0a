// The commands that make a tile the looped end of its channel, and clear the contour ending there.
#pragma once

#include "command.h"

#include <QPersistentModelIndex>

class AddConture : public Command
{
public:
    explicit AddConture(const QModelIndex &tile);
    bool execute() override;
    void undo() override;
    void redo() override;

private:
    QPersistentModelIndex m_tile;
    RowPath m_path;
};

class RemoveConture : public Command
{
public:
    explicit RemoveConture(const QModelIndex &tile);
    bool execute() override;
    void undo() override;
    void redo() override;

private:
    QPersistentModelIndex m_tile;
    RowPath m_path;
};
