/*
 * Copies listed tiles to a target cell. First it sorts them into groups by their nearest unlisted
 * ancestor and reads each group's records. Then it inserts them beside or into the target, or
 * along a chain of new nodes when there are several groups. Paths of the copied and created rows
 * are kept. undo() removes the created rows from their paths, and redo() resolves the copied paths
 * and runs execute() again.
 */
#include "copytilecommand.h"

#include "actionmanager.h"
#include "qtile.h"
#include "updatehold.h"
#include "vornviewmodel.h"

#include <QSet>

#include <algorithm>

namespace {

bool isTile(const QModelIndex &index)
{
    return index.isValid() && index.data(TreeItem::RoleItemType).toInt() == TreeItem::TileItem;
}

bool isNode(const QModelIndex &index)
{
    return isTile(index) && index.data(TileRole::TypeTile).toInt() == TileItem::TileNode;
}

bool isNodeCell(int graphicKind)
{
    return graphicKind == QTile::NodeLeft || graphicKind == QTile::NodeRight;
}

bool isCornerCell(int graphicKind)
{
    return graphicKind == QTile::CornerLeft || graphicKind == QTile::CornerRight;
}

} // namespace

// A null target gives kind -1 and an invalid index, so execute() returns false.
CopyTileCommand::CopyTileCommand(const QModelIndexList &tiles, QTile *target)
    : CopyTileCommand(tiles, target ? target->kind() : -1, target ? target->index() : QModelIndex())
{
}

CopyTileCommand::CopyTileCommand(const QModelIndexList &tiles, int targetKind, const QModelIndex &target)
    : m_targetKind(targetKind)
    , m_target(target)
{
    for (const QModelIndex &tile : tiles)
        m_tiles.append(tile);
}

bool CopyTileCommand::copiesInto(int graphicKind, const QModelIndex &target)
{
    // A node takes pasted tiles inside it only at a corner cell. Otherwise only a channel takes
    // them inside.
    if (isNode(target))
        return isCornerCell(graphicKind);
    return target.data(TreeItem::RoleItemType).toInt() == TreeItem::ChannelItem;
}

bool CopyTileCommand::execute()
{
    m_copiedPaths.clear();
    m_createdPaths.clear();
    m_created.clear();
    m_groups.clear();
    m_groupCount = 0;
    QSet<QModelIndex> listed;
    for (const QPersistentModelIndex &tile : qAsConst(m_tiles)) {
        if (!isTile(tile))
            continue;
        // The paths are recorded even when execute() then fails, so that redo() can find the tiles
        // again.
        m_copiedPaths.append(pathFromIndex(tile));
        listed.insert(tile);
    }
    if (!m_target.isValid() || !m_manager)
        return false;

    // Everything is read before the first row goes in: a copy may land beside or inside the
    // tiles it copies.
    const auto keep = [&listed](const QModelIndex &child) { return listed.contains(child); };
    for (const QPersistentModelIndex &tile : qAsConst(m_tiles)) {
        if (!isTile(tile))
            continue;
        QModelIndex parent = tile.parent();
        // Climbs past listed ancestors: a listed tile under a listed parent falls into the same
        // group as that parent.
        while (listed.contains(parent))
            parent = parent.parent();
        auto known = std::find_if(
            m_groups.cbegin(), m_groups.cend(), [&parent](const Group &group) { return group.parent == parent; });
        if (known != m_groups.cend())
            continue;
        Group group;
        group.parent = parent;
        const QAbstractItemModel *model = parent.model();
        // Walks the parent's rows in order, so each group's records keep the order of the tree.
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex child = model->index(row, 0, parent);
            if (listed.contains(child))
                group.records.append(TileRecord::read(child, keep));
        }
        m_groups.append(group);
    }
    m_groupCount = m_groups.size();

    const QModelIndex target(m_target);
    const bool nodeTarget = isNode(target);
    const bool into = copiesInto(m_targetKind, target);
    const UpdateHold hold(m_manager);
    // With one group and a node target at neither a corner nor a node cell, nothing is inserted,
    // yet the command still succeeds.
    if (m_groupCount == 1) {
        if (into)
            copyInto(target, m_groups.first());
        else if (!nodeTarget || isNodeCell(m_targetKind))
            copyAfter(target, m_groups.first());
    } else if (m_groupCount > 1) {
        // A chain of new nodes carries the groups: the first group after the first node, each
        // further one after a node in the branch of the one before, the last in the last node.
        if (nodeTarget && !into && !isNodeCell(m_targetKind))
            return false;
        // For three groups: group 0 goes after node 1, node 2 becomes node 1's first child, group
        // 1 goes after node 2, and group 2 goes inside node 2. With two groups the loop is
        // skipped, and group 1 goes inside node 1.
        QPersistentModelIndex node = into ? createNode(target, 0) : createNode(target.parent(), target.row() + 1);
        if (!node.isValid())
            return false;
        copyAfter(node, m_groups.first());
        for (int i = 1; i < m_groupCount - 1; ++i) {
            const QPersistentModelIndex next = createNode(node, 0);
            if (!next.isValid())
                break;
            copyAfter(next, m_groups.at(i));
            node = next;
        }
        copyInto(node, m_groups.last());
    }
    // The paths are read only now: later insertions shift rows, and the persistent indexes follow
    // those moves where stored paths would not.
    for (const QPersistentModelIndex &created : qAsConst(m_created)) {
        if (created.isValid())
            m_createdPaths.append(pathFromIndex(created));
    }
    m_created.clear();
    m_manager->resetConture();
    m_manager->requestUpdate();
    return true;
}

QModelIndex CopyTileCommand::createNode(const QModelIndex &parent, int row)
{
    const QModelIndex node = TileRecord::insertRow(m_manager->model(), parent, row);
    if (node.isValid()) {
        // The new row becomes a node by its tile type; it is recorded as created so undo() removes
        // it too.
        m_manager->model()->setData(node, TileItem::TileNode, TileRole::TypeTile);
        m_created.append(node);
    }
    return node;
}

void CopyTileCommand::copyAfter(const QModelIndex &row, const Group &group)
{
    const QModelIndex parent = row.parent();
    // Records go in one after another right below the given row, so their order is kept.
    int next = row.row() + 1;
    for (const TileRecord &record : group.records) {
        const QModelIndex created = record.insert(m_manager->model(), parent, next++);
        if (created.isValid())
            m_created.append(created);
    }
}

void CopyTileCommand::copyInto(const QModelIndex &row, const Group &group)
{
    int next = 0;
    for (const TileRecord &record : group.records) {
        const QModelIndex created = record.insert(m_manager->model(), row, next++);
        if (created.isValid())
            m_created.append(created);
    }
}

void CopyTileCommand::undo()
{
    QList<QPersistentModelIndex> created;
    // All paths are resolved before any removal, so an earlier removal cannot shift the rows a
    // later path points to.
    for (const RowPath &path : qAsConst(m_createdPaths))
        created.append(indexFromPath(path));
    const UpdateHold hold(m_manager);
    // Reverse order takes a chain node's contents out before the node itself. The validity check
    // skips rows already gone with one removed before them.
    for (int i = created.size() - 1; i >= 0; --i) {
        if (created.at(i).isValid())
            m_manager->removeTile(QModelIndex(created.at(i)), false);
    }
    m_manager->requestUpdate();
}

void CopyTileCommand::redo()
{
    // The target stays as it was held; only the copied tiles are found again from their paths.
    m_tiles.clear();
    for (const RowPath &path : qAsConst(m_copiedPaths))
        m_tiles.append(indexFromPath(path));
    execute();
}
