/*
 * Undoable commands for edits made through the address-unit and cable dialogs. Each execute runs
 * the dialog-driven action on the manager once and stores row paths and tile records, so undo and
 * redo rebuild the model from them without the dialog. The helpers pair each path with its record
 * and remove or reinsert in an order that keeps the stored rows correct. Undo and redo wrap their
 * changes in an UpdateHold, then reset the contour and request one update.
 */
#include "unitcommands.h"

#include "actionmanager.h"
#include "updatehold.h"
#include "vornviewmodel.h"

namespace {

// The paths of tiles that still stand, in scheme order, with their records.
void keepTiles(const QList<QPersistentModelIndex> &tiles, QVector<RowPath> &paths, QVector<TileRecord> &records)
{
    paths.clear();
    records.clear();
    // Tiles removed since the action ran are skipped, so paths and records stay aligned one to
    // one.
    for (const QPersistentModelIndex &tile : tiles) {
        if (!tile.isValid())
            continue;
        paths.append(Command::pathFromIndex(tile));
        records.append(TileRecord::read(tile));
    }
}

// The last path first, so that each removal leaves the rows of the others as they were.
void removeAt(const Command &command, ActionManager *manager, const QVector<RowPath> &paths)
{
    for (int i = paths.size() - 1; i >= 0; --i)
        manager->removeTile(command.indexFromPath(paths.at(i)), false);
}

// The first path first: each path names the row its tile had with the ones before it in place.
void insertAt(
    const Command &command, ActionManager *manager, const QVector<RowPath> &paths, const QVector<TileRecord> &records)
{
    // Stops at the shorter of the two vectors. The parent is the path without its last step, and
    // that last step is the row to insert at.
    for (int i = 0; i < paths.size() && i < records.size(); ++i) {
        const RowPath &path = paths.at(i);
        if (path.isEmpty())
            continue;
        records.at(i).insert(manager->model(), command.indexFromPath(path.mid(0, path.size() - 1)), path.last());
    }
}

} // namespace

AddAddressUnit::AddAddressUnit(const QModelIndex &tile, PlaceOnScheme place)
    : m_anchor(tile)
    , m_place(place)
{
}

bool AddAddressUnit::execute()
{
    m_tiles = m_manager->addAdressUnit(QModelIndex(m_anchor), m_place);
    keepTiles(m_manager->lastAddedTiles(), m_paths, m_records);
    // Succeeds only when the dialog added at least one tile.
    return !m_tiles.isEmpty();
}

void AddAddressUnit::undo()
{
    const UpdateHold hold(m_manager);
    removeAt(*this, m_manager, m_paths);
    m_manager->resetConture();
    m_manager->requestUpdate();
}

void AddAddressUnit::redo()
{
    const UpdateHold hold(m_manager);
    insertAt(*this, m_manager, m_paths, m_records);
    m_manager->resetConture();
    m_manager->requestUpdate();
}

RechangeAddressUnit::RechangeAddressUnit(const QModelIndex &tile)
    : m_tile(tile)
{
}

bool RechangeAddressUnit::execute()
{
    // Path and record are read before the replacement, because afterwards the tile may no longer
    // exist.
    m_path = pathFromIndex(m_tile);
    m_oldRecord = TileRecord::read(m_tile);
    m_previous = m_tile.data(TileRole::AddressUnitData).value<TileItem::DataAddressUnitStruct>();
    m_manager->rechangeSensor(QModelIndex(m_tile));
    // The old tile is gone when the replacement went through; its record is read from the tiles
    // that took its place.
    m_replaced = !m_tile.isValid();
    keepTiles(m_manager->lastAddedTiles(), m_newPaths, m_newRecords);
    // With no new tiles the unit is unchanged, so next equals previous.
    m_next = m_newRecords.isEmpty() ? m_previous : m_newRecords.first().data.addressUnit;
    return true;
}

void RechangeAddressUnit::undo()
{
    const UpdateHold hold(m_manager);
    // The new tiles go first, which brings the rows back to where they were when the old path was
    // read; only then does the old tile return at that path.
    removeAt(*this, m_manager, m_newPaths);
    if (m_replaced)
        insertAt(*this, m_manager, { m_path }, { m_oldRecord });
    m_manager->resetConture();
    m_manager->requestUpdate();
}

void RechangeAddressUnit::redo()
{
    const UpdateHold hold(m_manager);
    // The old tile leaves first, because the new paths were read after it had already gone.
    if (m_replaced)
        m_manager->removeTile(indexFromPath(m_path), false);
    insertAt(*this, m_manager, m_newPaths, m_newRecords);
    m_manager->resetConture();
    m_manager->requestUpdate();
}

RechangeLine::RechangeLine(const QModelIndex &tile)
    : m_tile(tile)
{
}

bool RechangeLine::execute()
{
    m_path = pathFromIndex(m_tile);
    m_previous = m_tile.data(TileRole::LineData).value<TileItem::DataLineStruct>();
    m_manager->rechangeLine(QModelIndex(m_tile));
    // Read again from the same persistent index once the dialog has written its choice.
    m_next = m_tile.data(TileRole::LineData).value<TileItem::DataLineStruct>();
    return true;
}

void RechangeLine::undo()
{
    write(m_previous);
}

void RechangeLine::redo()
{
    write(m_next);
}

void RechangeLine::write(const TileItem::DataLineStruct &line)
{
    // When the path no longer leads to a tile, nothing is written.
    const QModelIndex tile = indexFromPath(m_path);
    if (!tile.isValid())
        return;
    const UpdateHold hold(m_manager);
    m_manager->model()->setData(tile, QVariant::fromValue(line), TileRole::LineData);
    m_manager->resetConture();
    m_manager->requestUpdate();
}
