/*
 * Resolves row paths against the manager's model, starting from the model's first top-level row.
 * Adds a helper that takes back a row an insertion created, found from the anchor and the place
 * used.
 */
#include "command.h"

#include "actionmanager.h"
#include "tileitem.h"
#include "vornviewmodel.h"

Command::~Command() = default;

QModelIndex Command::indexFromPath(const RowPath &path) const
{
    // With no manager, or a manager without a model, every path resolves to an invalid index.
    const VORNViewModel *model = m_manager ? m_manager->model() : nullptr;
    if (!model)
        return QModelIndex();
    return RowPaths::indexAt(model, model->index(0, 0), path);
}

RowPath Command::pathFromIndex(const QModelIndex &index)
{
    return RowPaths::pathOf(index);
}

QModelIndex AddTileCommand::indexFromPath(int n) const
{
    // Out-of-range numbers, negative ones included, give an invalid index rather than failing.
    if (n < 0 || n >= m_paths.size())
        return QModelIndex();
    return Command::indexFromPath(m_paths.at(n));
}

void AddTileCommand::removeInserted(const QModelIndex &anchor, PlaceOnScheme place)
{
    if (!m_manager)
        return;
    VORNViewModel *model = m_manager->model();
    QModelIndex parent;
    int row = -1;
    switch (place) {
    case Place::FirstChild:
        parent = anchor;
        row = 0;
        break;
    case Place::Before:
        parent = anchor.parent();
        row = anchor.row() - 1;
        break;
    case Place::After:
        parent = anchor.parent();
        row = anchor.row() + 1;
        break;
    // Any other place leaves row at -1, so nothing is removed, but the update is still requested.
    default:
        break;
    }
    // Only a tile: beside a channel the row would be the other channel.
    const QModelIndex inserted = (model && anchor.isValid()) ? model->index(row, 0, parent) : QModelIndex();
    if (inserted.data(TreeItem::RoleItemType).toInt() == TreeItem::TileItem)
        model->removeRow(row, parent);
    m_manager->requestUpdate();
}
