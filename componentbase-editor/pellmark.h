// Main window of the component-base editor: the cables and address-unit kinds as two tabs of tables
// with read-only property panels, the entry dialogs, saving and the question on close.
#pragma once

#include "basechangedflag.h"
#include "basefileguard.h"
#include "dialogrunner.h"

#include <QMainWindow>
#include <QScopedPointer>
#include <QStringList>

class NewCableWizard;
class NewSensorWizard;
class QItemSelection;
class QStandardItemModel;
class QTableView;
class QtVariantProperty;
class RecordPanel;

namespace Ui {
class PellmarkClass;
}

class Pellmark : public QMainWindow
{
    Q_OBJECT
public:
    // The argument list is accepted for the program's start-up and not used.
    explicit Pellmark(QWidget *parent = nullptr, const QStringList &arguments = QStringList());
    ~Pellmark() override;

    // Tarrow's per-user data folder, where the base is written; never created here.
    static QString baseDirectory();

    // Appends the file's records to the tables; false (after its message, if any) when the
    // file is missing or not read whole.
    bool loadBase(const QString &path);
    // Writes both tables into the base folder with a backup; true when saved. Asks first when the
    // file there is not the one read (another program saved it meanwhile, or it could not be read).
    bool saveBase(const QString &fileName);
    // Where a copy of the user's base was kept because it could not be read; empty when it was read.
    QString damagedCopyPath() const { return m_damagedCopy; }

    bool isModified() const { return m_modified; }
    // How the entry dialogs are run (exec() unless a test sets another).
    void setDialogRunner(const DialogRunner &runner);
    // The key of the base-changed flag raised after each save (the programs' own unless a test sets another).
    void setBaseChangedKey(const QString &key) { m_baseChangedKey = key; }

    QStandardItemModel *cableModel() const { return m_cableModel; }
    QStandardItemModel *sensorModel() const { return m_sensorModel; }
    QTableView *cableTable() const;
    QTableView *sensorTable() const;
    RecordPanel *cablePanel() const { return m_cablePanel; }
    RecordPanel *sensorPanel() const { return m_sensorPanel; }

public slots:
    void appendNewCable();
    void editCable();
    void removeCurrentCable();
    void currentCableProperties(const QItemSelection &selected, const QItemSelection &deselected);
    void appendNewSensor();
    void editSensor();
    void removeCurrentSensor();
    void currentSensorProperties(const QItemSelection &selected, const QItemSelection &deselected);
    // Saves the base, then raises the base-changed flag; true when the base was saved.
    bool saveAllBase();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Reads the user's base, else the starter base; a user's base that cannot be read is kept.
    void loadStartBase();
    void reportLoadFailure(const QString &path, const QString &text);
    // Asks before a save replaces a file that is not the one read; true when the save may go on.
    bool mayOverwrite(const QString &path);
    void setupCableTab();
    void setupSensorTab();
    void setupTable(QTableView *table);
    void connectSorting(QTableView *table);
    void setCableButtonsEnabled(bool enabled);
    void setSensorButtonsEnabled(bool enabled);
    void clearCablePanel();
    void clearSensorPanel();
    // Runs an entry dialog held in member while it is open, reads its record and deletes it;
    // false when it was cancelled, which also counts as a change of the base.
    template<typename Wizard, typename Data>
    bool runEntryDialog(Wizard *&member, Wizard *dialog, Data (Wizard::*read)() const, Data &data);
    // When there is an existing row equal to the entered record, selects it after saying so; true then.
    bool refuseDuplicate(const QString &title, QTableView *table, int existing);

    QScopedPointer<Ui::PellmarkClass> m_form;
    DialogRunner m_runner;
    QString m_baseChangedKey = BaseChangedFlag::defaultKey();
    bool m_modified = false;
    BaseFileGuard m_baseOnDisk;
    // Set while the user's base, which could not be read, has not been replaced with the user's consent.
    bool m_baseDamaged = false;
    QString m_damagedCopy;

    QStandardItemModel *m_cableModel = nullptr;
    QStandardItemModel *m_sensorModel = nullptr;
    RecordPanel *m_cablePanel = nullptr;
    RecordPanel *m_sensorPanel = nullptr;
    QtVariantProperty *m_cableName = nullptr;
    QtVariantProperty *m_cableSize = nullptr;
    QtVariantProperty *m_cableResistance = nullptr;
    QtVariantProperty *m_cableCapacity = nullptr;
    QtVariantProperty *m_sensorName = nullptr;
    QtVariantProperty *m_sensorConsumption = nullptr;
    QtVariantProperty *m_sensorAddressCount = nullptr;
    QtVariantProperty *m_sensorInsulator = nullptr;
    QtVariantProperty *m_sensorIconPath = nullptr;
    QtVariantProperty *m_sensorType = nullptr;

    // The entry dialog being answered, created for each append or edit.
    NewCableWizard *m_cableWizard = nullptr;
    NewSensorWizard *m_sensorWizard = nullptr;
};
