/*
 * Undoable commands that add a node or line tile next to or under an anchor tile, and that remove
 * tiles, through the manager. Because rows shift as the model changes, each command records row
 * paths instead of indexes: the anchor's path before and after the insertion, or the path of each
 * removed tile. execute does the first run and records them; undo and redo find the tiles again
 * from those paths.
 */
#include "addtilecommands.h"

#include "actionmanager.h"
#include "updatehold.h"
#include "vornviewmodel.h"

#include <algorithm>

namespace {

// The anchor's paths before and after an insertion by place, when the insertion made a row.
template<typename Insert>
QVector<RowPath> trackInsertion(const QPersistentModelIndex &anchor, PlaceOnScheme place, Insert insert)
{
    // FirstChild inserts under the anchor itself; every other place inserts beside it, under its
    // parent.
    const QPersistentModelIndex parent = place == Place::FirstChild ? QModelIndex(anchor) : anchor.parent();
    const int rowsBefore = parent.isValid() ? parent.model()->rowCount(parent) : 0;
    const RowPath before = Command::pathFromIndex(anchor);
    insert();
    // No paths when the parent or anchor is gone or no row was added; for example, 3 rows before
    // and 3 after give an empty list.
    if (!parent.isValid() || !anchor.isValid() || parent.model()->rowCount(parent) <= rowsBefore)
        return {};
    // Path 0 is the anchor before the insertion and path 1 after it; they differ when the new row
    // lands above the anchor and pushes it down.
    return { before, Command::pathFromIndex(anchor) };
}

} // namespace

AddNode::AddNode(const QModelIndex &tile, PlaceOnScheme place)
    : m_anchor(tile)
    , m_place(place)
{
}

bool AddNode::execute()
{
    m_paths = trackInsertion(m_anchor, m_place, [this] { m_manager->addNode(QModelIndex(m_anchor), m_place); });
    return true;
}

void AddNode::undo()
{
    removeInserted(indexFromPath(1), m_place);
}

void AddNode::redo()
{
    // Redo inserts again at the anchor's path from before the first insertion.
    m_manager->addNode(indexFromPath(0), m_place);
}

AddLine::AddLine(const QModelIndex &tile, PlaceOnScheme place)
    : m_anchor(tile)
    , m_place(place)
{
}

bool AddLine::execute()
{
    m_paths
        = trackInsertion(m_anchor, m_place, [this] { m_line = m_manager->addLine(QModelIndex(m_anchor), m_place); });
    return true;
}

void AddLine::undo()
{
    removeInserted(indexFromPath(1), m_place);
}

void AddLine::redo()
{
    VORNViewModel *model = m_manager->model();
    // Redo builds the line itself: it inserts the row, then sets its type, then its line data.
    const QModelIndex line = TileRecord::insertByPlace(model, indexFromPath(0), m_place);
    if (!line.isValid())
        return;
    model->setData(line, TileItem::TileLine, TileRole::TypeTile);
    model->setData(line, QVariant::fromValue(m_line), TileRole::LineData);
    m_manager->resetConture();
    m_manager->requestUpdate();
}

RemoveItem::RemoveItem(const QModelIndexList &tiles)
{
    for (const QModelIndex &tile : tiles)
        m_tiles.append(tile);
}

bool RemoveItem::execute()
{
    m_records.clear();
    m_paths.clear();
    // From the highest row down, so that a removal leaves the rows of the others under the same
    // parent as they were.
    QList<QPersistentModelIndex> sorted = m_tiles;
    // Descending order, so that within one parent the highest row goes first; stable_sort keeps
    // equal indexes in their given order.
    std::stable_sort(sorted.begin(), sorted.end(),
        [](const QPersistentModelIndex &a, const QPersistentModelIndex &b) { return b < a; });
    const UpdateHold hold(m_manager);
    for (const QPersistentModelIndex &tile : qAsConst(sorted)) {
        if (!tile.isValid())
            continue;
        const RowPath path = pathFromIndex(tile);
        const TileRecord record = TileRecord::read(tile);
        m_manager->removeTile(QModelIndex(tile), false);
        // A tile still valid after removeTile was not removed, so it is not recorded.
        if (tile.isValid())
            continue;
        m_paths.append(path);
        m_records.append(record);
    }
    return true;
}

void RemoveItem::undo()
{
    VORNViewModel *model = m_manager->model();
    const UpdateHold hold(m_manager);
    // The paths were recorded highest row first, so going backwards reinserts the lowest row first
    // and each row returns to its recorded number; for example, rows removed as 4 then 1 come back
    // as 1 then 4.
    for (int i = m_paths.size() - 1; i >= 0; --i) {
        const RowPath &path = m_paths.at(i);
        const QModelIndex parent = indexFromPath(path.mid(0, path.size() - 1));
        m_records.at(i).insert(model, parent, path.last());
    }
    m_manager->requestUpdate();
}

void RemoveItem::redo()
{
    const UpdateHold hold(m_manager);
    // Redo removes in the recorded order, highest first, so each path is still right when it is
    // used.
    for (int i = 0; i < m_paths.size(); ++i)
        m_manager->removeTile(indexFromPath(m_paths.at(i)), false);
}
