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
    // Starts reading, on another thread, the snapshot an undo would restore, so that the undo
    // waits only for the tree to take it and the view to be rebuilt.
    void prepareUndo();
    bool restore(int position);

    QVector<QByteArray> m_history;
    ActionManager *m_manager;
    int m_index = 0;
    // The snapshot being read ahead: its bytes (shared with the history entry), and the reading,
    // on a thread of its own: the shared pool may be taken by tasks that wait for a long time.
    QByteArray m_preparedBytes;
    QThreadPool m_readAhead;
    QFuture<ActionManager::ReadState> m_prepared;
};
