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
    m_readAhead.setMaxThreadCount(1);
    m_history.append(m_manager->saveState());
}

Receiver::~Receiver()
{
    // The reading names the controller item; it ends before anything of this tab goes.
    m_prepared.waitForFinished();
}

void Receiver::prepareUndo()
{
    if (m_index == 0 || m_index > m_history.size())
        return;
    const QByteArray &bytes = m_history.at(m_index - 1);
    if (m_preparedBytes.constData() == bytes.constData() && !m_preparedBytes.isNull())
        return;
    m_prepared.waitForFinished();
    m_preparedBytes = bytes;
    m_prepared = QtConcurrent::run(&m_readAhead, m_manager->stateReader(bytes));
}

bool Receiver::restore(int position)
{
    const QByteArray &bytes = m_history.at(position);
    // The entry's bytes are shared with what was read ahead only when they are the same entry.
    if (!m_preparedBytes.isNull() && m_preparedBytes.constData() == bytes.constData()) {
        const ActionManager::ReadState read = m_prepared.result();
        m_preparedBytes = QByteArray();
        m_prepared = QFuture<ActionManager::ReadState>();
        return m_manager->applyState(read);
    }
    return m_manager->restoreState(bytes);
}

void Receiver::runCommand(QSharedPointer<Command> command)
{
    command->setManager(m_manager);
    {
        // However many operations the command runs, the view rebuilds once.
        const UpdateHold hold(m_manager);
        command->execute();
    }
    const QByteArray snapshot = m_manager->saveState();
    if (snapshot.isEmpty())
        return;
    if (m_index < m_history.size() - 1)
        m_history.resize(m_index + 1);
    m_history.append(snapshot);
    ++m_index;
    prepareUndo();
    emit edited(true);
}

void Receiver::undo()
{
    if (m_history.isEmpty() || m_index == 0)
        return;
    restore(m_index - 1);
    --m_index;
    prepareUndo();
    afterRestore();
}

void Receiver::redo()
{
    if (m_history.isEmpty() || m_index == m_history.size() - 1)
        return;
    restore(m_index + 1);
    ++m_index;
    prepareUndo();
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
    for (const QByteArray &snapshot : m_history)
        bytes += snapshot.size();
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
    runCommand(QSharedPointer<Command>(new ChangeFromTileParam(tile, label, value)));
}
