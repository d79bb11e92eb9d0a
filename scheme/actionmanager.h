// The one object through which a tile view changes its line controller's scheme: adding, removing,
// moving and pasting tiles, contours, snapshots of the whole controller, and the two pop-up menus.
#pragma once

#include "basegenerations.h"
#include "cablerecord.h"
#include "dialogrunner.h"
#include "editingtypes.h"
#include "menurunner.h"
#include "tileitem.h"
#include "vyxitem.h"

#include <QByteArray>
#include <QModelIndex>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QScopedPointer>
#include <QStringList>
#include <QVector>

#include <functional>

class AddCableDialog;
class AddSensorDialog;
class QSettings;
class QStandardItemModel;
class QTile;
class VORNViewModel;
class VyxItem;

class ActionManager : public QObject
{
    Q_OBJECT
public:
    explicit ActionManager(QObject *parent = nullptr);
    ~ActionManager() override;

    void setModel(VORNViewModel *model);
    VORNViewModel *model() const { return m_model; }
    void setSettings(QSettings *settings);
    // How the two menus are run; exec() at the point unless a test sets another.
    void setMenuRunner(const MenuRunner &runner) { m_menuRunner = runner; }
    // How the address-unit and cable dialogs are run; exec() unless a test sets another.
    void setDialogRunner(const DialogRunner &runner) { m_dialogRunner = runner; }

    // The two dialogs, made on first use with the sizes and options kept in the settings, and
    // deleted with the manager.
    AddSensorDialog *addressUnitDialog();
    AddCableDialog *cableDialog();

    // Fills the cable model and the name list from a component base file; a missing file gives
    // false without a message, a damaged one says so.
    bool loadBaseCables(const QString &path);
    // The tiles that the last addAdressUnit() or rechangeSensor() made, in scheme order; indexes
    // that a later change removed have become invalid.
    const QList<QPersistentModelIndex> &lastAddedTiles() const { return m_lastAdded; }
    // The first cable of that name in the component base as it is on disk, read again after the
    // editor has saved; false when the base has none.
    bool baseCable(const QString &name, CableRecord *cable);
    // The addresses one address-unit record takes, by the calculation's rule.
    static qint64 addressesOf(const TileItem::DataAddressUnitStruct &unit);
    // A record with an empty name and size, capacity, resistance and length 0.
    static bool isEmptyCable(const TileItem::DataLineStruct &cable);

    // The whole line controller (its parameters, channels and tiles) as compressed text that owns
    // its data; empty when the model has no controller. Neither emits a signal: the caller
    // emits update().
    QByteArray saveState() const;
    // The two halves of saveState(): the text, written here, and its packing, which needs
    // nothing but the text and may run on another thread.
    QString stateText() const;
    static QByteArray packState(const QString &text);
    // Replaces the controller with a snapshot, bracketed by a reset of the model so that held
    // indexes become invalid; false, changing nothing, without a controller or with an
    // unreadable snapshot.
    bool restoreState(const QByteArray &snapshot);
    // The two halves of restoreState(). The reader it gives touches neither the model nor the
    // view, so it may run on another thread while this one goes on; applyState() runs here.
    struct ReadState
    {
        bool ok = false;
        VyxItem::Snapshot snapshot;
    };
    std::function<ReadState(const QByteArray &)> stateReader() const;
    bool applyState(const ReadState &read);

    // The plus menu at a global point: 1 add address unit, 2 add node, 3 add line, 0 none.
    int execMenuPlus(const QPoint &globalPos);
    // The tile menu for the cells at a global point, with a copy of the tile clipboard: the
    // chosen code 1 to 8, 0 when nothing was chosen or nothing is offered.
    int execMenuTile(const QVector<QTile *> &cells, const QPoint &globalPos, const QModelIndexList &clipboard);

    // True for a channel, or an index without a valid parent.
    static bool isChannelLevel(const QModelIndex &index);
    // Whether the scheme stays within the controller's maximum of addresses with added more and
    // removed fewer; a critical box says why not.
    bool checkAddressLimit(const QModelIndex &index, int added, int removed);
    // The addresses the tiles below an index take: count times addresses per unit of each group.
    int countAddresses(const QModelIndex &index) const;
    // The default label "AU" + the number of address-unit tiles of the scheme.
    void setDefaultNameAU(const QModelIndex &index);

    // A command that runs several operations brackets them with these, so the view rebuilds its
    // scene once: update() and resetRectSceneBorder() are held back until the outermost
    // endCommand(), which emits each once if any operation asked for it (the border first).
    // Brackets nest.
    void beginCommand();
    void endCommand();
    // Emits update() now, or at the end of the running command; commands call this rather than
    // emitting the signal themselves.
    void requestUpdate();

signals:
    void update();
    void resetRectSceneBorder();

public slots:
    // Runs the address-unit dialog and inserts what was chosen at the place relative to index:
    // returns the records of the tiles made, in the order they were made.
    QVector<TileItem::AllDataTile> addAdressUnit(const QModelIndex &index, PlaceOnScheme place);
    // Replaces the address-unit tile at index by what the dialog gives.
    void rechangeSensor(const QModelIndex &index);
    // Gives the line tile at index the cable and length chosen in the cable dialog.
    void rechangeLine(const QModelIndex &index);
    void addNode(const QModelIndex &index, PlaceOnScheme place);
    TileItem::DataLineStruct addLine(const QModelIndex &index, PlaceOnScheme place);
    void removeTile(const QModelIndex &index, bool flagQuestionChild = true);
    // Part of the manager's interface, but nothing in the program calls these two: pasting runs the copy command.
    QModelIndex insertPasteElem(QTile *tile);
    void pasteTile(const QModelIndexList &from, const QModelIndex &to);
    bool drag(const QModelIndex &indexTileFrom, const QModelIndex &indexTileTo, TypeDragAndDrop typeDrag);
    void addConture(const QModelIndex &index);
    void removeConture(const QModelIndex &index);
    void resetConture();
    // Part of the manager's interface, but nothing in the program calls it.
    void checkEqualConture(const QModelIndex &index);
    // The cable names and the cable model of the component base, read when the manager is made.
    QStringList nameListCable() const { return m_cableNames; }
    // Nothing in the program asks for the model; the panel's cable names come from nameListCable().
    QStandardItemModel *modelBaseCables() const { return m_baseCables; }

private:
    // Fills the cable model from the user's base, else the starter base, with the manager's boxes.
    void loadUserOrStarterCables();
    // The controller item behind index(0, 0); null without one.
    VyxItem *controllerItem() const;
    QModelIndex controllerIndex() const;
    // Inserts one empty row at row under parent; invalid when parent cannot hold tiles (only a
    // channel or a tile can: a row under the controller would be a third channel).
    QModelIndex insertTileRow(const QModelIndex &parent, int row);
    // The insert position of addNode and addLine.
    QModelIndex insertByPlace(const QModelIndex &index, PlaceOnScheme place);
    QModelIndex createInsertIndex(const QModelIndex &from, const QModelIndex &to, TypeDragAndDrop typeDrag);
    bool copyTile(const QModelIndex &from, const QModelIndex &to);
    bool isRememberedEnd(const QModelIndex &index) const;
    // Writes the tile with role on the controller above it (making or clearing the contour that
    // ends there), then asks for an update.
    void setContourOfTile(const QModelIndex &index, int role);
    void requestBorderReset();
    // The address-unit dialog run for adding or replacing, with its title; false when rejected.
    bool runAddressUnitDialog(const QString &title);
    // The tiles for the chosen records at the place relative to anchor, with the grouping
    // question and the cable dialog for groups: false when the operation stopped part-way.
    bool insertUnits(const QPersistentModelIndex &anchor, PlaceOnScheme place,
        const QVector<TileItem::DataAddressUnitStruct> &units, QList<QPersistentModelIndex> &made);
    // The cable of a group from the cable dialog; false when it was rejected.
    bool askGroupCable(
        const TileItem::DataAddressUnitStruct &unit, bool severalRecords, TileItem::DataLineStruct &cable);
    int runDialog(QDialog *dialog);

    VORNViewModel *m_model = nullptr;
    // Compared in drag() and checkEqualConture(), but nothing in the program assigns them: they stay invalid.
    QPersistentModelIndex m_contourEnd1;
    QPersistentModelIndex m_contourEnd2;
    QSettings *m_settings = nullptr;
    QStandardItemModel *m_baseCables = nullptr;
    QStringList m_cableNames;
    MenuRunner m_menuRunner = execMenuRunner();
    DialogRunner m_dialogRunner = execDialogRunner();
    QScopedPointer<AddSensorDialog> m_addressUnitDialog;
    QScopedPointer<AddCableDialog> m_cableDialog;
    QList<QPersistentModelIndex> m_lastAdded;
    // The cables of the base on disk, for a cable named in the panel; read on first use.
    QVector<CableRecord> m_diskCables;
    BaseCopy m_diskBase;
    bool m_diskCablesRead = false;
    int m_commandDepth = 0;
    bool m_updatePending = false;
    bool m_borderPending = false;
    // The length of the last snapshot's text, to make room for the next one.
    mutable int m_snapshotChars = 0;
};
