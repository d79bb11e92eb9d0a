/*
 * Keeps a tab's undo history as packed snapshots of the manager's state. Each command runs through
 * runCommand under an update hold. The resulting state text is packed on a one-thread pool and
 * appended as a future, and m_index marks the current entry. Undo and redo restore the
 * neighbouring entry and move m_index. Meanwhile prepareRead starts reading the entry the next
 * undo needs, so restore can apply it without reading it then.
 */
#include "receiver.h"

#include "actionmanager.h"
#include "addtilecommands.h"
#include "changefromtileparam.h"
#include "contourcommands.h"
#include "copytilecommand.h"
#include "draganddropcommands.h"
#include "rechangelengthcable.h"
#include "unitcommands.h"
#include "updatehold.h"

#include <QtConcurrent>

Receiver::Receiver(ActionManager *manager)
    : m_manager(manager)
{
    // One thread runs the tasks in the order given, so an entry's packing ends before a read of it
    // starts; entry 0 is the state at construction.
    m_worker.setMaxThreadCount(1);
    append(m_manager->stateText());
}

Receiver::~Receiver()
{
    // A reading names the controller item; it ends before anything of this tab goes.
    m_worker.waitForDone();
}

void Receiver::append(const QString &text)
{
    // Returns at once; result() on the future waits for the packing.
    m_history.append(QtConcurrent::run(&m_worker, &ActionManager::packState, text));
}

void Receiver::prepareRead(int position)
{
    if (position < 0 || position >= m_history.size())
        return;
    const QFuture<QByteArray> entry = m_history.at(position);
    // A read already started for this same entry is kept.
    if (m_preparedFrom == entry)
        return;
    m_preparedFrom = entry;
    // The entry was packed by a task that came before this one on the same thread.
    m_prepared
        = QtConcurrent::run(&m_worker, [read = m_manager->stateReader(), entry] { return read(entry.result()); });
}

bool Receiver::restore(int position)
{
    const QFuture<QByteArray> entry = m_history.at(position);
    // Taking the prepared result waits for its read to finish; without a prepared read, the entry
    // is unpacked and restored here.
    if (m_preparedFrom == entry) {
        const ActionManager::ReadState read = m_prepared.result();
        m_preparedFrom = QFuture<QByteArray>();
        m_prepared = QFuture<ActionManager::ReadState>();
        return m_manager->applyState(read);
    }
    return m_manager->restoreState(entry.result());
}

void Receiver::runCommand(QSharedPointer<Command> command)
{
    command->setManager(m_manager);
    {
        // However many operations the command runs, the view rebuilds once. The snapshot an undo
        // of this command restores, the one now current, is read meanwhile.
        const UpdateHold hold(m_manager);
        command->execute();
        // Prepares the entry that will precede the new one: with m_index 3, entry 3 is read while
        // entry 4 is appended, so the undo of this command finds it ready.
        prepareRead(m_index);
    }
    const QString snapshot = m_manager->stateText();
    // A command that leaves no state text adds no entry and reports no edit.
    if (snapshot.isEmpty())
        return;
    // Redo entries are dropped: with 5 entries and m_index 2 after two undos, the history shrinks
    // to 3 and the new snapshot becomes entry 3.
    if (m_index < m_history.size() - 1)
        m_history.resize(m_index + 1);
    append(snapshot);
    ++m_index;
    emit edited(true);
}

void Receiver::undo()
{
    if (m_history.isEmpty() || m_index == 0)
        return;
    restore(m_index - 1);
    --m_index;
    // After moving back, the entry prepared is the one the next undo will restore.
    prepareRead(m_index - 1);
    afterRestore();
}

void Receiver::redo()
{
    if (m_history.isEmpty() || m_index == m_history.size() - 1)
        return;
    restore(m_index + 1);
    ++m_index;
    // After moving forward, undo would restore m_index - 1, so that entry is prepared.
    prepareRead(m_index - 1);
    afterRestore();
}

void Receiver::afterRestore()
{
    m_manager->requestUpdate();
    // The tiles the panel and the view's selection named are gone with the restore, and the
    // solution now differs from what was saved.
    emit resetCurrentTile();
    emit edited(true);
}

qint64 Receiver::historyBytes() const
{
    qint64 bytes = 0;
    // Waits for every pending packing before summing sizes.
    for (const QFuture<QByteArray> &snapshot : m_history)
        bytes += snapshot.result().size();
    return bytes;
}

void Receiver::addAddressUnit(const QModelIndex &tile, PlaceOnScheme place)
{
    runCommand(QSharedPointer<Command>(new AddAddressUnit(tile, place)));
    emit resetCurrentTile();
}

void Receiver::rechangeAddressUnit(const QModelIndex &tile)
{
    runCommand(QSharedPointer<Command>(new RechangeAddressUnit(tile)));
    emit resetCurrentTile();
}

void Receiver::rechangeLine(const QModelIndex &tile)
{
    runCommand(QSharedPointer<Command>(new RechangeLine(tile)));
    emit resetCurrentTile();
}

void Receiver::addConture(const QModelIndex &tile)
{
    runCommand(QSharedPointer<Command>(new AddConture(tile)));
    emit resetCurrentTile();
}

void Receiver::addLine(const QModelIndex &tile, PlaceOnScheme place)
{
    runCommand(QSharedPointer<Command>(new AddLine(tile, place)));
    emit resetCurrentTile();
}

void Receiver::addNode(const QModelIndex &tile, PlaceOnScheme place)
{
    runCommand(QSharedPointer<Command>(new AddNode(tile, place)));
    emit resetCurrentTile();
}

void Receiver::dragAndDropMulti(const QModelIndexList &selection, QTile *target)
{
    runCommand(QSharedPointer<Command>(new DragAndDropMulti(selection, target)));
    emit resetCurrentTile();
}

void Receiver::dragAndDrop(const QModelIndex &from, const QModelIndex &to, TypeDragAndDrop mode)
{
    runCommand(QSharedPointer<Command>(new DragAndDrop(from, to, mode)));
    emit resetCurrentTile();
}

void Receiver::copyTiles(const QModelIndexList &tiles, QTile *target)
{
    runCommand(QSharedPointer<Command>(new CopyTileCommand(tiles, target)));
    emit resetCurrentTile();
}

void Receiver::rechangeLengthCable()
{
    runCommand(QSharedPointer<Command>(new RechangeLengthCable));
    emit resetCurrentTile();
}

void Receiver::recordOutsideChange()
{
    // A change made outside any command is recorded by running RechangeLengthCable through
    // runCommand, which appends the state text as a new entry when there is one; a rebuild is then
    // requested.
    runCommand(QSharedPointer<Command>(new RechangeLengthCable));
    m_manager->requestUpdate();
    emit resetCurrentTile();
}

void Receiver::removeConture(const QModelIndex &tile)
{
    runCommand(QSharedPointer<Command>(new RemoveConture(tile)));
    emit resetCurrentTile();
}

void Receiver::removeItems(const QModelIndexList &tiles)
{
    runCommand(QSharedPointer<Command>(new RemoveItem(tiles)));
    emit resetCurrentTile();
}

void Receiver::changeFromTileParam(const QModelIndex &tile, const QString &label, const QVariant &value)
{
    // Unlike the other commands, no resetCurrentTile follows, so the current tile is not reset.
    runCommand(QSharedPointer<Command>(new ChangeFromTileParam(tile, label, value)));
}
