/*
 * Turns a drop into undoable commands. DragAndDrop lets the manager's drag do the move and watches
 * rowsInserted for the first row it inserts. It keeps the tile's path and subtree from before and
 * after the move, so undo and redo swap one for the other by path. DragAndDropMulti refuses a drop
 * below one of the dragged tiles; otherwise it copies the tiles to the target and then removes
 * them, all under one update hold.
 */
#include "draganddropcommands.h"

#include "actionmanager.h"
#include "addtilecommands.h"
#include "copytilecommand.h"
#include "prompter.h"
#include "qtile.h"
#include "updatehold.h"
#include "vornviewmodel.h"

DragAndDrop::DragAndDrop(const QModelIndex &from, const QModelIndex &to, TypeDragAndDrop mode)
    : m_from(from)
    , m_to(to)
    , m_mode(mode)
{
}

bool DragAndDrop::execute()
{
    // Cleared first, so a failed or unrecognised drop leaves empty paths, and undo and redo then
    // do nothing.
    m_fromPath.clear();
    m_toPath.clear();
    VORNViewModel *model = m_manager->model();
    if (!model)
        return false;
    const RowPath fromPath = pathFromIndex(m_from);
    const TileRecord before = TileRecord::read(m_from);
    // The first row the drop inserts is the moved tile; its children follow.
    QPersistentModelIndex moved;
    bool inserted = false;
    const QMetaObject::Connection watch
        = QObject::connect(model, &QAbstractItemModel::rowsInserted, [&](const QModelIndex &parent, int first) {
              if (!inserted)
                  moved = model->index(first, 0, parent);
              inserted = true;
          });
    const bool result = m_manager->drag(QModelIndex(m_from), QModelIndex(m_to), m_mode);
    QObject::disconnect(watch);
    // The drag itself asks for no rebuild, but the view shows the moved tile only after one.
    m_manager->requestUpdate();
    // A move is recorded only when the drag succeeded, a row was inserted and the source index
    // went invalid because its row was removed; otherwise no paths are kept.
    if (result && moved.isValid() && !m_from.isValid()) {
        m_fromPath = fromPath;
        m_before = before;
        m_toPath = pathFromIndex(moved);
        m_after = TileRecord::read(moved);
    }
    return result;
}

void DragAndDrop::replace(const RowPath &remove, const RowPath &insertAt, const TileRecord &record)
{
    // An empty path means execute recorded no move.
    if (remove.isEmpty() || insertAt.isEmpty())
        return;
    VORNViewModel *model = m_manager->model();
    const QModelIndex old = indexFromPath(remove);
    if (!old.isValid())
        return;
    // The row is removed first, so the insertion path is resolved against the tree without it: for
    // insertAt {0, 1, 3} the record goes in at row 3 under the tile at path {0, 1}.
    model->removeRow(old.row(), old.parent());
    record.insert(model, indexFromPath(insertAt.mid(0, insertAt.size() - 1)), insertAt.last());
    m_manager->requestUpdate();
}

void DragAndDrop::undo()
{
    replace(m_toPath, m_fromPath, m_before);
}

void DragAndDrop::redo()
{
    replace(m_fromPath, m_toPath, m_after);
}

DragAndDropMulti::DragAndDropMulti(const QModelIndexList &selection, QTile *target)
    : m_targetKind(target ? target->kind() : -1)
    , m_target(target ? target->index() : QModelIndex())
{
    for (const QModelIndex &tile : selection)
        m_tiles.append(tile);
}

bool DragAndDropMulti::contains(const QModelIndex &index) const
{
    return index.isValid() && m_tiles.contains(QPersistentModelIndex(index));
}

bool DragAndDropMulti::isLoop() const
{
    // Copies that go into a dragged node would be removed with it.
    if (contains(m_target) && CopyTileCommand::copiesInto(m_targetKind, m_target))
        return true;
    // Walks up from the target's parent, so dropping into the branch of a dragged node N finds N
    // among the ancestors.
    for (QModelIndex ancestor = m_target.parent(); ancestor.isValid(); ancestor = ancestor.parent()) {
        if (contains(ancestor))
            return true;
    }
    return false;
}

bool DragAndDropMulti::execute()
{
    if (isLoop()) {
        Prompter::Message message = Prompter::question(
            Prompter::Icon::Warning, nullptr, tr("Drag and drop"), tr("Error, lopped child and parent."), { tr("Ok") });
        message.fixedSizeDialog = true;
        Prompter::current()->ask(message);
        return false;
    }
    QModelIndexList tiles;
    for (const QPersistentModelIndex &tile : qAsConst(m_tiles))
        tiles.append(tile);
    // Both commands get the same plain indexes before anything changes; the copy runs first, then
    // the removal of the originals.
    CopyTileCommand copy(tiles, m_targetKind, m_target);
    RemoveItem removal(tiles);
    copy.setManager(m_manager);
    removal.setManager(m_manager);
    // Held until return, so copying and removing lead to a single rebuild.
    const UpdateHold hold(m_manager);
    // A drop that copied nothing removes nothing.
    if (!copy.execute() || copy.createdCount() == 0)
        return false;
    return removal.execute();
}
