/*
 * The main window of the component-base editor. It has two tabs, cables and address-unit kinds,
 * and each has a QStandardItemModel shown in a table plus a read-only RecordPanel for the selected
 * row. New and Edit run an entry dialog through m_runner, refuse a record that matches an existing
 * row, and write the model; Remove drops the current row. At start the base file is loaded into
 * both models. Save builds a base from the models' rows and writes it into the writer folder once
 * mayOverwrite allows it. m_modified marks unsaved edits for closeEvent. m_baseOnDisk,
 * m_baseDamaged and m_damagedCopy carry what was learned about the file on disk.
 */
#include "pellmark.h"

#include "addressunittypes.h"
#include "basechangedflag.h"
#include "baserows.h"
#include "browsercolumns.h"
#include "componentbasefile.h"
#include "componentbaselocation.h"
#include "editorresources.h"
#include "newcablewizard.h"
#include "newsensorwizard.h"
#include "prompter.h"
#include "recordpanel.h"
#include "ui_pellmark.h"

#include "qtvariantproperty.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLocale>
#include <QStandardItemModel>

namespace {

// Every box of the window has one Ok button and the window icon; only the icon kind, title and
// text vary.
void showBox(Prompter::Icon icon, const QString &title, const QString &text)
{
    Prompter::show(icon, nullptr, title, text, Pellmark::tr("Ok"), EditorResources::windowIconPath());
}

} // namespace

Pellmark::Pellmark(QWidget *parent, const QStringList &arguments)
    : QMainWindow(parent)
    , m_form(new Ui::PellmarkClass)
    , m_runner(execDialogRunner())
{
    // The command-line arguments are accepted but not used.
    Q_UNUSED(arguments)
    m_form->setupUi(this);
    setWindowIcon(EditorResources::windowIcon());

    setupCableTab();
    setupSensorTab();

    // The base is loaded after both tabs exist, since loading fills their models, and before the
    // sort indicators are set to match the order it leaves.
    loadStartBase();

    connectSorting(m_form->cableTableView);
    connectSorting(m_form->sensorTableView);
    // The cables come sorted by name from the load; the kinds keep the file's order.
    m_form->cableTableView->horizontalHeader()->setSortIndicator(BaseRows::CableName, Qt::AscendingOrder);
    // Section -1 names no column, so the kinds' header shows no indicator at start.
    m_form->sensorTableView->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);

    connect(m_form->save_pushButton, &QPushButton::clicked, this, &Pellmark::saveAllBase);
    connect(m_form->cancel_pushButton, &QPushButton::clicked, this, &QWidget::close);
}

// The wizard members are non-null only while runEntryDialog is running one. Deleting them here
// covers the window going away during that run; deleting a null pointer does nothing.
Pellmark::~Pellmark()
{
    delete m_cableWizard;
    delete m_sensorWizard;
}

QTableView *Pellmark::cableTable() const
{
    return m_form->cableTableView;
}

QTableView *Pellmark::sensorTable() const
{
    return m_form->sensorTableView;
}

void Pellmark::setDialogRunner(const DialogRunner &runner)
{
    // An empty runner falls back to exec(), so runEntryDialog can always call m_runner.
    m_runner = runner ? runner : execDialogRunner();
}

void Pellmark::setupCableTab()
{
    m_cablePanel = new RecordPanel(tr("Cable Properities"), m_form->cableTab);
    m_cableName = m_cablePanel->addValue(QVariant::String, tr("Name"));
    m_cableSize = m_cablePanel->addValue(QVariant::Double, tr("Size, mm"));
    m_cableResistance = m_cablePanel->addValue(QVariant::Double, tr("Resistance, Ohm/km"));
    m_cableCapacity = m_cablePanel->addValue(QVariant::Double, tr("Capacity, nF/km"));
    m_cablePanel->setFixedWidth(300);
    BrowserColumns::fitNames(m_cablePanel, 185);
    // The panel stays disabled and shows no record until a row is selected; currentCableProperties
    // turns it on.
    m_cablePanel->setEnabled(false);
    m_cablePanel->setRecordShown(false);
    m_form->cableTabLayout->addWidget(m_cablePanel);

    m_cableModel = new QStandardItemModel(0, BaseRows::CableColumnCount, this);
    m_cableModel->setHorizontalHeaderLabels(
        { tr("Name"), tr("Size, mm"), tr("Resistance, Ohm/km"), tr("Capacity, nF/km") });
    QTableView *table = m_form->cableTableView;
    table->setModel(m_cableModel);
    // The selection model is set before the connection below, so the slot is tied to the selection
    // model the table actually uses.
    table->setSelectionModel(new QItemSelectionModel(m_cableModel, this));
    // The table shows only the name and size; resistance and capacity are seen in the panel.
    table->setColumnHidden(BaseRows::CableResistance, true);
    table->setColumnHidden(BaseRows::CableCapacity, true);
    setupTable(table);
    // Whole rows are selected, and the selection slots read the row of the first selected index.
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this, &Pellmark::currentCableProperties);

    connect(m_form->newCable_pushButton, &QPushButton::clicked, this, &Pellmark::appendNewCable);
    connect(m_form->editCable_pushButton, &QPushButton::clicked, this, &Pellmark::editCable);
    connect(m_form->removeCable_pushButton, &QPushButton::clicked, this, &Pellmark::removeCurrentCable);
    // Edit and Remove start disabled, since no row is selected yet.
    setCableButtonsEnabled(false);
}

void Pellmark::setupSensorTab()
{
    m_sensorPanel = new RecordPanel(tr("Address Unit Properities"), m_form->sensorTab);
    m_sensorName = m_sensorPanel->addValue(QVariant::String, tr("Name"));
    m_sensorConsumption = m_sensorPanel->addValue(QVariant::Double, tr("Consumption, mA"));
    // The address count is a text value. The panel sets it from QString::number and clears it to
    // an empty string, so a cleared panel shows nothing instead of 0.
    m_sensorAddressCount = m_sensorPanel->addValue(QVariant::String, tr("Max count address, pcs"));
    m_sensorInsulator = m_sensorPanel->addValue(QVariant::Bool, tr("Has insulator"));
    m_sensorIconPath = m_sensorPanel->addValue(QVariant::String, tr("PathIcon"));
    m_sensorType = m_sensorPanel->addValue(QtVariantPropertyManager::enumTypeId(), tr("Type AU"));
    RecordPanel::setEnumValue(m_sensorType, AddressUnitTypes::typeList(), 1);
    m_sensorPanel->setFixedWidth(300);
    BrowserColumns::fitNames(m_sensorPanel, 185);
    m_sensorPanel->setEnabled(false);
    m_sensorPanel->setRecordShown(false);
    m_form->sensorTabLayout->addWidget(m_sensorPanel);

    m_sensorModel = new QStandardItemModel(0, BaseRows::SensorColumnCount, this);
    m_sensorModel->setHorizontalHeaderLabels({ tr("Sensor"), tr("Consumption, mA"), tr("Max count address"),
        tr("Has insulator"), tr("Icon"), tr("Type AU") });
    QTableView *table = m_form->sensorTableView;
    table->setModel(m_sensorModel);
    table->setSelectionModel(new QItemSelectionModel(m_sensorModel, this));
    // The icons are drawn at 128 pixels; at the table's default size they could not be told apart.
    table->setIconSize(QSize(24, 24));
    // Every column from consumption up to the last is hidden; the columns before it stay in the
    // table and the panel shows the rest.
    for (int column = BaseRows::SensorConsumption; column < BaseRows::SensorColumnCount; ++column)
        table->setColumnHidden(column, true);
    setupTable(table);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this, &Pellmark::currentSensorProperties);

    connect(m_form->newSensor_pushButton, &QPushButton::clicked, this, &Pellmark::appendNewSensor);
    connect(m_form->editSensor_pushButton, &QPushButton::clicked, this, &Pellmark::editSensor);
    connect(m_form->removeSensor_pushButton, &QPushButton::clicked, this, &Pellmark::removeCurrentSensor);
    setSensorButtonsEnabled(false);
}

void Pellmark::setupTable(QTableView *table)
{
    // Cells are never edited in place; every change goes through an entry dialog.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab and Shift+Tab go on to the buttons, so the window can be used from the keyboard alone; the
    // arrow keys move the selection.
    table->setTabKeyNavigation(false);
    // Edited numbers are held as numbers: show them with a decimal point, as the file's texts are.
    table->setLocale(QLocale::c());
    // The name takes the width the numbers leave, so a long one is cut short with "..." (its tooltip
    // shows it whole) instead of pushing the other columns out of sight.
    table->setTextElideMode(Qt::ElideRight);
    table->setWordWrap(false);
    QHeaderView *header = table->horizontalHeader();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Every column fits its contents except column 0, which takes the width left over.
    header->setSectionResizeMode(0, QHeaderView::Stretch);
}

void Pellmark::connectSorting(QTableView *table)
{
    QHeaderView *header = table->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    // The header turns its indicator before it reports the click: sort the way it now shows.
    connect(header, &QHeaderView::sectionClicked, table,
        [table, header](int section) { table->sortByColumn(section, header->sortIndicatorOrder()); });
}

void Pellmark::setCableButtonsEnabled(bool enabled)
{
    m_form->editCable_pushButton->setEnabled(enabled);
    m_form->removeCable_pushButton->setEnabled(enabled);
}

void Pellmark::setSensorButtonsEnabled(bool enabled)
{
    m_form->editSensor_pushButton->setEnabled(enabled);
    m_form->removeSensor_pushButton->setEnabled(enabled);
}

QString Pellmark::baseDirectory()
{
    return ComponentBaseLocation::writerFolder();
}

void Pellmark::loadStartBase()
{
    // userBase is the file that saving writes; path is the file fileToRead picks for reading in
    // the base directory.
    const QString userBase = ComponentBaseLocation::writerFilePath();
    const QString path = ComponentBaseLocation::fileToRead(baseDirectory());
    // The user's file is remembered even when another file is read, so that mayOverwrite compares
    // later save targets against it.
    m_baseOnDisk.remember(userBase);
    // A failed read of any file other than userBase ends here. Only a failure on the user's own
    // file leads to the damaged-base handling below.
    if (loadBase(path) || path != userBase)
        return;

    // The user's records must survive: keep the file as it is, show the starter base instead of a
    // mixture, and save over the file only when the user agrees.
    m_baseDamaged = true;
    QString reason;
    // keepDamagedCopy returns the copy's path, or an empty path with reason filled in when no copy
    // was made. This message and mayOverwrite both choose their text by which of the two it is.
    m_damagedCopy = BaseFileGuard::keepDamagedCopy(userBase, &reason);
    const QString file = QDir::toNativeSeparators(userBase);
    const QString text = m_damagedCopy.isEmpty()
        ? tr("The component base %1 could not be read, and no copy of it could be kept (%2). Pellmark shows "
             "the starter base and will not save over the file without asking.")
              .arg(file, reason)
        : tr("The component base %1 could not be read. It is kept as %2. Pellmark shows the starter base and "
             "will not save over the file without asking.")
              .arg(file, QDir::toNativeSeparators(m_damagedCopy));
    showBox(Prompter::Icon::Warning, tr("Load model from file"), text);
    // A NoSensors failure leaves the cables already in the model, so both models are emptied
    // before the starter base goes in.
    m_cableModel->removeRows(0, m_cableModel->rowCount());
    m_sensorModel->removeRows(0, m_sensorModel->rowCount());
    // The starter load's result is not checked; loadBase reports any failure itself.
    loadBase(ComponentBaseLocation::starterFilePath());
}

void Pellmark::reportLoadFailure(const QString &path, const QString &text)
{
    showBox(Prompter::Icon::Critical, tr("Load model from file"),
        text + QLatin1Char('\n') + QDir::toNativeSeparators(path));
}

// Returns true only when cables and kinds were both loaded. Missing returns false without a
// message. Any other error except NoSensors is reported and adds nothing. NoSensors adds and sorts
// the cables, then reports and returns false.
bool Pellmark::loadBase(const QString &path)
{
    const ComponentBaseFile::ReadResult result = ComponentBaseFile::load(path);
    if (result.status == ComponentBaseFile::ReadStatus::Missing)
        return false;
    if (result.status != ComponentBaseFile::ReadStatus::Ok
        && result.status != ComponentBaseFile::ReadStatus::NoSensors) {
        reportLoadFailure(path, result.errorText());
        return false;
    }

    for (const CableRecord &cable : result.base.cables)
        m_cableModel->appendRow(BaseRows::cableRow(cable));
    // The rows are sorted by name once all are appended, matching the indicator the constructor
    // sets.
    m_cableModel->sort(BaseRows::CableName, Qt::AscendingOrder);
    if (result.status == ComponentBaseFile::ReadStatus::NoSensors) {
        reportLoadFailure(path, result.errorText());
        return false;
    }
    for (const AddressUnitKind &kind : result.base.kinds)
        m_sensorModel->appendRow(BaseRows::sensorRow(kind));

    // Records with bad numbers are still loaded and the call still succeeds; they are only listed
    // in a warning, one per line.
    if (!result.invalidRecords.isEmpty()) {
        showBox(Prompter::Icon::Warning, tr("Load model from file"),
            tr("These records of %1 hold negative, unreadable or infinite numbers; Tarrow leaves them out of its "
               "calculations until they are corrected:")
                    .arg(QDir::toNativeSeparators(path))
                + QLatin1Char('\n') + result.invalidRecords.join(QLatin1Char('\n')));
    }
    return true;
}

bool Pellmark::saveBase(const QString &fileName)
{
    // The base is built from the models' rows in their current order. A header click sorts the
    // model itself, so the file keeps the order shown.
    ComponentBase base;
    for (int row = 0; row < m_cableModel->rowCount(); ++row)
        base.cables.append(BaseRows::cableRecord(m_cableModel, row));
    for (int row = 0; row < m_sensorModel->rowCount(); ++row)
        base.kinds.append(BaseRows::kindRecord(m_sensorModel, row));

    const QString title = tr("Save model to file");
    const QString folder = baseDirectory();
    // The folder is checked before mayOverwrite, so no replace question is asked for a file that
    // could not be written.
    if (!QFileInfo(folder).isDir()) {
        // Tarrow makes its data folder at its first start; the editor never does.
        showBox(Prompter::Icon::Critical, title,
            tr("The base cannot be saved: the folder %1 does not exist. Tarrow creates it when it starts; start "
               "Tarrow once, then save again.")
                .arg(QDir::toNativeSeparators(folder)));
        return false;
    }
    const QString path = folder + QLatin1Char('/') + fileName;
    // Declining the replace question returns false and leaves m_modified as it was.
    if (!mayOverwrite(path))
        return false;
    const ComponentBaseFile::SaveResult result = ComponentBaseFile::save(path, base);
    if (!result.ok()) {
        // Nothing was written: the changes stay marked as unsaved.
        showBox(
            Prompter::Icon::Critical, title, result.errorText() + QLatin1Char('\n') + QDir::toNativeSeparators(path));
        return false;
    }
    // Only after a good write is the new file remembered and the damaged mark cleared. The next
    // save then asks only if the file changes on disk.
    m_baseOnDisk.remember(path);
    m_baseDamaged = false;
    showBox(Prompter::Icon::Information, title, tr("Saved"));
    m_modified = false;
    return true;
}

bool Pellmark::mayOverwrite(const QString &path)
{
    // Only a save to the remembered file can ask, since both changed and damaged require the paths
    // to match. If both hold, the changed-on-disk text wins. Example: same path, unchanged on
    // disk, damaged, no copy kept gives the second text.
    const bool known = m_baseOnDisk.path() == path;
    const bool changed = known && m_baseOnDisk.changedOnDisk();
    const bool damaged = known && m_baseDamaged;
    if (!changed && !damaged)
        return true;
    Prompter::Message question = Prompter::question(Prompter::Icon::Warning, nullptr, tr("Save model to file"),
        QString(), { tr("Replace"), tr("Cancel") }, EditorResources::windowIconPath());
    // Replacing a base on disk is not what a stray Return should do.
    question.defaultButton = 1;
    const QString file = QDir::toNativeSeparators(path);
    if (changed) {
        question.text = tr("The component base %1 has been changed since Pellmark read it, perhaps by another "
                           "copy of Pellmark. Replace it with the base shown here?")
                            .arg(file);
    } else if (m_damagedCopy.isEmpty()) {
        question.text = tr("The component base %1 could not be read when Pellmark started, and no copy of it "
                           "was kept. Replace it with the base shown here?")
                            .arg(file);
    } else {
        question.text = tr("The component base %1 could not be read when Pellmark started; a copy is kept as %2. "
                           "Replace it with the base shown here?")
                            .arg(file, QDir::toNativeSeparators(m_damagedCopy));
    }
    // ask returns the pressed button's index, so only Replace (0) allows the save; Cancel or any
    // other result refuses it.
    return Prompter::current()->ask(question) == 0;
}

bool Pellmark::saveAllBase()
{
    // The file name comes from ComponentBaseLocation; saveBase joins it to baseDirectory().
    const bool saved = saveBase(ComponentBaseLocation::fileName());
    // Raised whatever the outcome: Tarrow then reads the base again, as it is on disk.
    BaseChangedFlag::report(BaseChangedFlag(m_baseChangedKey).raise());
    return saved;
}

template<typename Wizard, typename Data>
bool Pellmark::runEntryDialog(Wizard *&member, Wizard *dialog, Data (Wizard::*read)() const, Data &data)
{
    // The member points at the dialog for as long as it runs, so the destructor can delete it if
    // the window goes away meanwhile. It is cleared before returning.
    member = dialog;
    const bool accepted = m_runner(dialog) == QDialog::Accepted;
    // The record is read before the dialog is deleted, whether or not it was accepted; callers use
    // it only on accept.
    data = (dialog->*read)();
    delete dialog;
    member = nullptr;
    if (!accepted)
        m_modified = true;
    return accepted;
}

bool Pellmark::refuseDuplicate(const QString &title, QTableView *table, int existing)
{
    // existing is the row of a matching record, or negative when there is none.
    if (existing < 0)
        return false;
    showBox(Prompter::Icon::Information, title, tr("This item already exists!"));
    // The clashing row is selected and the table focused, so the user sees which record already
    // holds these values.
    table->selectRow(existing);
    table->setFocus();
    return true;
}

void Pellmark::appendNewCable()
{
    CableRecord data;
    if (!runEntryDialog(m_cableWizard, new NewCableWizard(this), &NewCableWizard::cableData, data))
        return;
    if (refuseDuplicate(tr("Append new cable"), m_form->cableTableView, BaseRows::findCable(m_cableModel, data)))
        return;
    // The new row goes at the end and the model is not sorted again, so it stays last until the
    // next header click.
    m_cableModel->appendRow(BaseRows::appendedCableRow(data));
    m_modified = true;
}

void Pellmark::editCable()
{
    // The current index, not the selection, picks the row; an invalid one means no row is current,
    // and nothing happens.
    const QModelIndex current = m_form->cableTableView->selectionModel()->currentIndex();
    if (!current.isValid())
        return;
    const int row = current.row();
    CableRecord data;
    if (!runEntryDialog(m_cableWizard, new NewCableWizard(BaseRows::cableRecord(m_cableModel, row)),
            &NewCableWizard::cableData, data))
        return;
    if (refuseDuplicate(tr("Edit cable"), m_form->cableTableView, BaseRows::findCable(m_cableModel, data)))
        return;
    // The row is overwritten in place and keeps its position in the table.
    BaseRows::writeCableRow(m_cableModel, row, data);
    m_modified = true;
    // The panel shows the row as it now is.
    currentCableProperties(m_form->cableTableView->selectionModel()->selection(), QItemSelection());
}

void Pellmark::removeCurrentCable()
{
    const QModelIndex current = m_form->cableTableView->selectionModel()->currentIndex();
    if (!current.isValid())
        return;
    // Removal asks nothing; it only marks the base as modified.
    m_cableModel->removeRow(current.row());
    m_modified = true;
}

void Pellmark::currentCableProperties(const QItemSelection &selected, const QItemSelection &deselected)
{
    Q_UNUSED(deselected)
    const QModelIndexList indexes = selected.indexes();
    if (indexes.isEmpty()) {
        clearCablePanel();
        return;
    }
    // Only the row of the first selected index is shown in the panel.
    const int row = indexes.first().row();
    m_cablePanel->setRecordShown(true);
    m_cablePanel->setEnabled(true);
    setCableButtonsEnabled(true);
    const CableRecord data = BaseRows::cableRecord(m_cableModel, row);
    m_cableName->setValue(data.name);
    // Each number is passed through float before it is shown, so the panel holds it at single
    // precision.
    m_cableSize->setValue(double(float(data.sizeMm)));
    m_cableResistance->setValue(double(float(data.resistanceOhmPerKm)));
    m_cableCapacity->setValue(double(float(data.capacityNfPerKm)));
}

// The panel is emptied and disabled and its buttons turned off, the same state as at start.
void Pellmark::clearCablePanel()
{
    m_cableName->setValue(QString());
    m_cableSize->setValue(0.0);
    m_cableResistance->setValue(0.0);
    m_cableCapacity->setValue(0.0);
    m_cablePanel->setEnabled(false);
    m_cablePanel->setRecordShown(false);
    setCableButtonsEnabled(false);
}

void Pellmark::appendNewSensor()
{
    NewSensorWizard::SensorData data;
    if (!runEntryDialog(m_sensorWizard, new NewSensorWizard(this), &NewSensorWizard::sensorData, data))
        return;
    if (refuseDuplicate(tr("Append new sensor"), m_form->sensorTableView, BaseRows::findKind(m_sensorModel, data)))
        return;
    m_sensorModel->appendRow(BaseRows::appendedSensorRow(data));
    m_modified = true;
}

void Pellmark::editSensor()
{
    const QModelIndex current = m_form->sensorTableView->selectionModel()->currentIndex();
    if (!current.isValid())
        return;
    const int row = current.row();
    NewSensorWizard::SensorData data;
    if (!runEntryDialog(m_sensorWizard, new NewSensorWizard(BaseRows::sensorData(m_sensorModel, row)),
            &NewSensorWizard::sensorData, data))
        return;
    if (refuseDuplicate(tr("Edit sensor"), m_form->sensorTableView, BaseRows::findKind(m_sensorModel, data)))
        return;
    BaseRows::writeSensorRow(m_sensorModel, row, data);
    m_modified = true;
    // Called again with the current selection, so the panel shows the rewritten row.
    currentSensorProperties(m_form->sensorTableView->selectionModel()->selection(), QItemSelection());
}

void Pellmark::removeCurrentSensor()
{
    const QModelIndex current = m_form->sensorTableView->selectionModel()->currentIndex();
    if (!current.isValid())
        return;
    m_sensorModel->removeRow(current.row());
    m_modified = true;
}

void Pellmark::currentSensorProperties(const QItemSelection &selected, const QItemSelection &deselected)
{
    Q_UNUSED(deselected)
    const QModelIndexList indexes = selected.indexes();
    if (indexes.isEmpty()) {
        clearSensorPanel();
        return;
    }
    const int row = indexes.first().row();
    m_sensorPanel->setRecordShown(true);
    m_sensorPanel->setEnabled(true);
    setSensorButtonsEnabled(true);
    const NewSensorWizard::SensorData data = BaseRows::sensorData(m_sensorModel, row);
    m_sensorName->setValue(data.name);
    m_sensorConsumption->setValue(double(data.consumptionMa));
    m_sensorAddressCount->setValue(QString::number(data.maxAddressCount));
    m_sensorInsulator->setValue(data.hasInsulator);
    m_sensorIconPath->setValue(data.iconPath);
    // setEnumValue gets the type list with the record's index; clearSensorPanel passes -1 for no
    // entry.
    RecordPanel::setEnumValue(m_sensorType, AddressUnitTypes::typeList(), data.typeIndex);
}

void Pellmark::clearSensorPanel()
{
    m_sensorName->setValue(QString());
    m_sensorConsumption->setValue(0.0);
    m_sensorAddressCount->setValue(QString());
    m_sensorInsulator->setValue(false);
    m_sensorIconPath->setValue(QString());
    RecordPanel::setEnumValue(m_sensorType, AddressUnitTypes::typeList(), -1);
    m_sensorPanel->setEnabled(false);
    m_sensorPanel->setRecordShown(false);
    setSensorButtonsEnabled(false);
}

void Pellmark::closeEvent(QCloseEvent *event)
{
    if (!m_modified) {
        event->accept();
        return;
    }
    const Prompter::Message question = Prompter::question(Prompter::Icon::Question, nullptr, tr("Close pellmark"),
        tr("Manager will be closed, save base component?"), { tr("Save"), tr("Not save"), tr("Cancel") },
        EditorResources::windowIconPath());
    // ask returns the button index: 0 is Save and 1 is Not save. Cancel and any other result keep
    // the window open.
    switch (Prompter::current()->ask(question)) {
    case 0:
        // A failed save keeps the window open, so that no edit is lost.
        if (saveAllBase())
            event->accept();
        else
            event->ignore();
        break;
    case 1:
        event->accept();
        break;
    default:
        event->ignore();
        break;
    }
}
