// The undo history of one line controller's tab: each edit runs one command once and keeps a
// snapshot of the whole controller; undo and redo restore snapshots.
#pragma once

#include "actionmanager.h"
#include "editingtypes.h"

#include <QByteArray>
#include <QFuture>
#include <QModelIndex>
#include <QObject>
#include <QSharedPointer>
#include <QThreadPool>
#include <QVector>

class ActionManager;
class Command;
class QTile;

class Receiver : public QObject
{
    Q_OBJECT
public:
    // Takes the scheme as it is now as the history's first entry.
    explicit Receiver(ActionManager *manager);
    ~Receiver() override;

    void addAddressUnit(const QModelIndex &tile, PlaceOnScheme place);
    void addConture(const QModelIndex &tile);
    void addLine(const QModelIndex &tile, PlaceOnScheme place);
    void addNode(const QModelIndex &tile, PlaceOnScheme place);
    void dragAndDropMulti(const QModelIndexList &selection, QTile *target);
    void dragAndDrop(const QModelIndex &from, const QModelIndex &to, TypeDragAndDrop mode);
    void copyTiles(const QModelIndexList &tiles, QTile *target);
    // The length typed on the scheme has already been written to the line.
    void rechangeLengthCable();
    // Someone else has changed the scheme in place (the order dialog's whole-scheme cable
    // replacement): it is drawn and becomes a step, so that an undo goes back to before it.
    void recordOutsideChange();
    void removeConture(const QModelIndex &tile);
    void removeItems(const QModelIndexList &tiles);
    void rechangeAddressUnit(const QModelIndex &tile);
    void rechangeLine(const QModelIndex &tile);

    void runCommand(QSharedPointer<Command> command);
    void undo();
    void redo();

    // The history: its number of snapshots, the one that matches the scheme, and the bytes kept.
    int size() const { return m_history.size(); }
    int index() const { return m_index; }
    qint64 historyBytes() const;

signals:
    void edited(bool changed);
    void resetCurrentTile();

public slots:
    void changeFromTileParam(const QModelIndex &tile, const QString &label, const QVariant &value);

private:
    // After a snapshot came back: the view rebuilds, the panel and the selection let go.
    void afterRestore();
    // Starts reading, on another thread, the snapshot at position, the one an undo would
    // restore, so that the undo waits only for the tree to take it and the view to be rebuilt.
    void prepareRead(int position);
    bool restore(int position);

    // Appends the snapshot of text, packed on the history's thread.
    void append(const QString &text);

    // Each snapshot is packed, and the one an undo would restore read ahead, on a thread of the
    // history's own (the shared pool may be taken by tasks that wait for a long time). One
    // thread takes the tasks in turn, so a snapshot is packed before it is read.
    QThreadPool m_worker;
    QVector<QFuture<QByteArray>> m_history;
    ActionManager *m_manager;
    int m_index = 0;
    // The history entry read ahead, and the reading.
    QFuture<QByteArray> m_preparedFrom;
    QFuture<ActionManager::ReadState> m_prepared;
};
