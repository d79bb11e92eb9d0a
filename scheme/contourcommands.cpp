/*
 * Each command keeps the tile's row path at execute(). undo() and redo() then find the tile again
 * from that path, since the persistent index may not outlive a rebuild. Adding and removing a
 * contour undo each other.
 */
#include "contourcommands.h"

#include "actionmanager.h"

AddConture::AddConture(const QModelIndex &tile)
    : m_tile(tile)
{
}

bool AddConture::execute()
{
    if (!m_tile.isValid())
        return false;
    // Taken before the manager acts, while the tile still has its place in the tree.
    m_path = pathFromIndex(m_tile);
    m_manager->addConture(QModelIndex(m_tile));
    return true;
}

void AddConture::undo()
{
    m_manager->removeConture(indexFromPath(m_path));
}

void AddConture::redo()
{
    m_manager->addConture(indexFromPath(m_path));
}

RemoveConture::RemoveConture(const QModelIndex &tile)
    : m_tile(tile)
{
}

bool RemoveConture::execute()
{
    if (!m_tile.isValid())
        return false;
    // Taken before the removal, while the tile is still where execute() found it.
    m_path = pathFromIndex(m_tile);
    m_manager->removeConture(QModelIndex(m_tile));
    return true;
}

void RemoveConture::undo()
{
    m_manager->addConture(indexFromPath(m_path));
}

void RemoveConture::redo()
{
    m_manager->removeConture(indexFromPath(m_path));
}
