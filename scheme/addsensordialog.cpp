/*
 * Lists the address-unit kinds of the component base as table rows, each with a checkable name, an
 * editable count and read-only details, and gives the choice back as SelectedUnit records. A kind
 * is chosen when its count is above 0; failing that, the lowest selected row counts as one unit. A
 * mouse selection turns a zero count into 1. The extra button shows or hides the detail columns
 * and the label and address fields, and swaps between two sets of column widths stored in
 * QSettings. A change of the base, found through m_base, swaps in a new model and reads the rows
 * again.
 */
#include "addsensordialog.h"

#include "ui_addsensorform.h"

#include "columnsinsight.h"
#include "comboboxitemdelegate1.h"
#include "qstandarditemmodelproxycheck.h"

#include "addressunitkind.h"
#include "addressunittypes.h"
#include "apppaths.h"
#include "basegenerations.h"
#include "basereading.h"
#include "componentbasefile.h"
#include "kindicon.h"
#include "prompter.h"

#include <QHeaderView>
#include <QIcon>
#include <QLocale>
#include <QSettings>
#include <QTableView>

#include <algorithm>

namespace {

// Name and count take their numbers from the model class and the rest follow in order;
// ConsumptionColumn through TypeColumn are the extra columns hidden while the button is off.
enum Column {
    NameColumn = QStandardItemModelProxyCheck::NameColumn,
    CountColumn = QStandardItemModelProxyCheck::CountColumn,
    ConsumptionColumn,
    AddressColumn,
    InsulatorColumn,
    IconColumn,
    TypeColumn,
    ColumnCount
};

QString windowIconPath()
{
    return AppPaths::resolve(QStringLiteral("Resources/IconWindow/au_icon.png"));
}

ComponentBaseFile::FailureTexts baseTexts()
{
    return { AddSensorDialog::tr("File base is not open!"),
        AddSensorDialog::tr("Document base with address units is not opening!"), AddSensorDialog::tr("Error"),
        AddSensorDialog::tr("Ok"), windowIconPath() };
}

// Wide enough for most names, narrow enough to leave the count in sight.
const int NameColumnMaxWidth = 250;

// Selectable and enabled but not editable; the count item adds ItemIsEditable and the name item
// adds ItemIsUserCheckable.
const Qt::ItemFlags ReadOnly = Qt::ItemIsSelectable | Qt::ItemIsEnabled;

// A number of the base as the table shows it: the shortest text that reads back as the same number.
QString numberText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QStandardItem *readOnlyItem(const QString &text)
{
    auto *item = new QStandardItem(text);
    item->setFlags(ReadOnly);
    return item;
}

QString widthKey(const QString &layout, int section)
{
    // For example, layout WithExtra and section 2 give "dialogSens/standardWin/columnWidth(2)".
    return QStringLiteral("dialogSens/%1/columnWidth(%2)").arg(layout).arg(section);
}

// The layout with the extra columns keeps its widths under the first name, the one without
// them under the second.
const QString WithExtra = QStringLiteral("standardWin");
const QString WithoutExtra = QStringLiteral("additionallyWin");

} // namespace

AddSensorDialog::AddSensorDialog(QWidget *parent)
    : QDialog(parent)
    , m_form(new Ui::AddSensorForm)
{
    m_form->setupUi(this);
    setWindowIcon(QIcon(windowIconPath()));

    m_view = new UnitTableView(this);
    m_view->setObjectName(QStringLiteral("unitView"));
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several kinds can be picked at once; selectedUnits returns a record for each row with a
    // count.
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->verticalHeader()->hide();
    m_view->horizontalHeader()->setStretchLastSection(true);
    // No sort indicator until the user sorts: the rows come in the order of the file.
    m_view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_view->setSortingEnabled(true);
    m_delegate = new ComboBoxItemDelegate1(m_view);
    m_view->setItemDelegate(m_delegate);
    m_form->tableLayout->addWidget(m_view);

    connect(m_form->buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_form->buttonAdd, &QPushButton::clicked, this, &AddSensorDialog::acceptCheckData);
    // clicked, not toggled: the setChecked calls in setUnitForEdit and clearSelection don't fire
    // it, so those methods set the label field's state themselves.
    connect(m_form->checkBoxShowLabel, &QCheckBox::clicked, this, &AddSensorDialog::setEnabledLabel);
    connect(m_form->extraButton, &QPushButton::toggled, this, &AddSensorDialog::togglededExtraSettings);

    setModel(new QStandardItemModelProxyCheck(this));
    m_base.markLoaded();
    loadBaseFiles();
}

AddSensorDialog::~AddSensorDialog() = default;

void AddSensorDialog::setGenerations(BaseGenerations *generations)
{
    m_base.setGenerations(generations);
}

void AddSensorDialog::setSettings(QSettings *settings)
{
    m_settings = settings;
}

bool AddSensorDialog::checkBaseChanged()
{
    bool stale = false;
    const bool read = m_base.check(stale);
    if (stale)
        reloadBase();
    return read;
}

bool AddSensorDialog::loadBase(const QString &path)
{
    const ComponentBaseFile::ReadResult read = ComponentBaseFile::readKinds(path);
    // Rows are added only when acceptRead accepts the result; otherwise the table is left as it
    // was and false is returned.
    if (!ComponentBaseFile::acceptRead(read, baseTexts(), true))
        return false;
    appendKinds(read);
    return true;
}

void AddSensorDialog::appendKinds(const ComponentBaseFile::ReadResult &read)
{
    // invalidKinds holds positions in kinds, which is why the loop goes by index.
    for (int i = 0; i < read.base.kinds.size(); ++i) {
        // Kinds with unreadable numbers are left out, as the calculation leaves them out.
        if (read.invalidKinds.contains(i))
            continue;
        const AddressUnitKind &kind = read.base.kinds.at(i);
        // The icon follows m_standardIcons as it stands when the row is listed; setStandardIcons
        // redraws it later.
        auto *name = new QStandardItem(kindIcon(kind.iconPath, kind.typeCode), kind.name);
        // A name longer than its column is cut short; the tooltip shows it whole.
        name->setToolTip(kind.name);
        name->setFlags(ReadOnly | Qt::ItemIsUserCheckable);
        name->setCheckState(Qt::Unchecked);
        auto *count = new QStandardItem;
        // The count is kept as an int in EditRole, which is how selectedUnits and
        // changeCurrentSelection read it.
        count->setData(0, Qt::EditRole);
        count->setFlags(ReadOnly | Qt::ItemIsEditable);
        // The items follow the Column order. The insulator is stored as "1" or "0" and read back
        // with toInt; the type is stored as its caption and turned back into a code by
        // rowTypeCode.
        m_model->appendRow({ name, count, readOnlyItem(numberText(kind.consumptionMa)),
            readOnlyItem(QString::number(kind.maxAddressCount)),
            readOnlyItem(kind.hasInsulator ? QStringLiteral("1") : QStringLiteral("0")), readOnlyItem(kind.iconPath),
            readOnlyItem(AddressUnitTypes::caption(kind.typeCode)) });
    }
}

void AddSensorDialog::setUnitForEdit(const TileItem::AllDataTile &tile)
{
    clearSelection();
    const TileItem::DataAddressUnitStruct &unit = tile.addressUnit;
    const TileItem::DataLineStruct &line = tile.line;
    // A tile whose every field is at its default counts as empty, and it leaves the dialog as
    // clearSelection left it.
    const bool empty = tile.typeTile == TileItem::TileNotSet && unit.name.isEmpty() && unit.icon.isEmpty()
        && unit.busyAddressesStr.isEmpty() && unit.label.isEmpty() && unit.consumption == 0.0
        && unit.countBusyAddress == 0 && unit.count == 0 && unit.typeAU == 0 && line.nameCable.isEmpty()
        && line.size == 0.0 && line.capacity == 0.0 && line.resistance == 0.0 && line.length == 0.0
        && !tile.contourIndex.isValid();
    if (empty)
        return;

    m_form->checkBoxShowLabel->setChecked(unit.show);
    m_form->lineEditLabel->setText(unit.label);
    m_form->lineEditLabel->setEnabled(unit.show);
    m_form->lineEditAddresses->setText(unit.busyAddressesStr);
    // Every matching row gets the tile's count and is added to the selection (Select, not
    // ClearAndSelect). The count is set first, so changeCurrentSelection leaves it, unless it is
    // 0, in which case it becomes 1.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->index(row, NameColumn).data().toString() != unit.name
            || m_model->index(row, ConsumptionColumn).data().toString().toDouble() != unit.consumption
            || m_model->index(row, AddressColumn).data().toString().toInt() != unit.countBusyAddress
            || m_model->index(row, IconColumn).data().toString() != unit.icon || recordTypeCode(row) != unit.typeAU)
            continue;
        m_model->setData(m_model->index(row, CountColumn), unit.count, Qt::EditRole);
        m_selection->select(m_model->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

void AddSensorDialog::clearSelection()
{
    for (int row = 0; row < m_model->rowCount(); ++row) {
        // Counts and checks are reset before the selection is cleared; clearing selects nothing,
        // so changeCurrentSelection sets no count.
        m_model->setData(m_model->index(row, CountColumn), 0, Qt::EditRole);
        m_model->setData(m_model->index(row, NameColumn), Qt::Unchecked, Qt::CheckStateRole);
    }
    m_selection->clearSelection();
    m_form->checkBoxShowLabel->setChecked(false);
    m_form->lineEditLabel->clear();
    // The field is left enabled even though the checkbox was just unchecked.
    m_form->lineEditLabel->setEnabled(true);
}

void AddSensorDialog::setStandardIcons(bool standard)
{
    // The rows got the icons of the current choice when they were listed; reading every kind's
    // picture again would cost as much as drawing the scheme.
    if (standard == m_standardIcons)
        return;
    m_standardIcons = standard;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QString path = m_model->index(row, IconColumn).data().toString();
        // rowTypeCode, not recordTypeCode: a row without a type keeps its own code for the icon
        // choice.
        m_model->setData(m_model->index(row, NameColumn), kindIcon(path, rowTypeCode(row)), Qt::DecorationRole);
    }
}

QVector<AddSensorDialog::SelectedUnit> AddSensorDialog::selectedUnits() const
{
    const auto unitOf = [this](int row, int count) {
        SelectedUnit unit;
        unit.name = m_model->index(row, NameColumn).data().toString();
        unit.count = count;
        unit.consumption = m_model->index(row, ConsumptionColumn).data().toString().toDouble();
        unit.countAddress = m_model->index(row, AddressColumn).data().toString().toInt();
        unit.hasInsulator = m_model->index(row, InsulatorColumn).data().toString().toInt() != 0;
        unit.icon = m_model->index(row, IconColumn).data().toString();
        unit.typeAU = recordTypeCode(row);
        // The label, show flag and address text come from the dialog's fields, so each returned
        // unit shares them; the fields are read even while they are hidden.
        unit.label = m_form->lineEditLabel->text();
        unit.show = m_form->checkBoxShowLabel->isChecked();
        unit.busyAddressesStr = m_form->lineEditAddresses->text();
        return unit;
    };

    QVector<SelectedUnit> units;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const int count = m_model->index(row, CountColumn).data(Qt::EditRole).toInt();
        if (count > 0)
            units.append(unitOf(row, count));
    }
    // The fallback when no row has a count: for example, with rows 5 and 2 selected and every
    // count at 0, one unit of row 2 is returned.
    if (units.isEmpty()) {
        const QModelIndexList rows = m_selection->selectedRows();
        if (!rows.isEmpty()) {
            const auto first = std::min_element(rows.cbegin(), rows.cend(),
                [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
            units.append(unitOf(first->row(), 1));
        }
    }
    return units;
}

void AddSensorDialog::setExtraSettings(bool on)
{
    // No toggle signal: it would first store the widths shown now over those kept for the layout.
    {
        const QSignalBlocker blocker(m_form->extraButton);
        m_form->extraButton->setChecked(on);
    }
    applyExtraSettings(on);
}

bool AddSensorDialog::isExtraSettings() const
{
    return m_form->extraButton->isChecked();
}

void AddSensorDialog::acceptCheckData()
{
    bool checked = false;
    // Stops at the first checked row.
    for (int row = 0; row < m_model->rowCount() && !checked; ++row)
        checked = m_model->index(row, NameColumn).data(Qt::CheckStateRole).toInt() == Qt::Checked;
    // A checked row or any selection is enough, even when every count is 0; selectedUnits then
    // falls back to the lowest selected row.
    if (!checked && m_currentSelection.isEmpty()) {
        Prompter::show(Prompter::Icon::Warning, nullptr, tr("Warning"),
            tr("Please, select address unit or push \"Cancel\"."), tr("Ok"), windowIconPath());
        return;
    }
    accept();
}

void AddSensorDialog::changeCurrentSelection(const QItemSelection &selected, const QItemSelection &deselected)
{
    Q_UNUSED(deselected)
    m_currentSelection = m_selection->selection();
    // Rows picked with the mouse are the user's choice; keys that only move through the table
    // (Tab after typing a count, the arrow keys) pick no unit.
    if (m_view->isMovingByKeys())
        return;
    // With row selection, selected holds each column of each row; only the count cell is handled,
    // so each row is treated once.
    for (const QModelIndex &index : selected.indexes()) {
        if (index.column() != CountColumn)
            continue;
        // A selected row counts as one unit unless the user has given it a count.
        if (index.data(Qt::EditRole).toInt() == 0)
            m_model->setData(index, 1, Qt::EditRole);
    }
}

void AddSensorDialog::setEnabledLabel(bool enabled)
{
    m_form->lineEditLabel->setEnabled(enabled);
}

void AddSensorDialog::togglededExtraSettings(bool on)
{
    // on is the new state, so the widths are saved under the layout being left: turning on saves
    // them as WithoutExtra, and then applyExtraSettings restores WithExtra.
    saveColumnWidths(on ? WithoutExtra : WithExtra);
    applyExtraSettings(on);
}

void AddSensorDialog::setModel(QStandardItemModelProxyCheck *model)
{
    QStandardItemModelProxyCheck *old = m_model;
    m_model = model;
    // The columns have to exist before setHeaderData, which fails for sections outside the model.
    m_model->setColumnCount(ColumnCount);
    const QStringList headers { tr("Name"), tr("Count"), tr("Consumption, mA"), tr("Max address"), tr("Has insulator"),
        tr("Path icon"), tr("Type AU") };
    for (int column = 0; column < headers.size(); ++column)
        m_model->setHeaderData(column, Qt::Horizontal, headers.at(column), Qt::EditRole);
    m_view->setModel(m_model);
    // The view made a selection model for the new model; the old one goes with the old model.
    m_selection = m_view->selectionModel();
    m_currentSelection = QItemSelection();
    connect(m_selection, &QItemSelectionModel::selectionChanged, this, &AddSensorDialog::changeCurrentSelection);
    delete old;
}

void AddSensorDialog::loadBaseFiles()
{
    const ComponentBaseFile::FailureTexts texts = baseTexts();
    appendKinds(BaseReading::userOrStarter(BaseReading::Content::Kinds, &texts).read);
    // A table read again keeps the order the user sorted the old one in.
    const QHeaderView *header = m_view->horizontalHeader();
    if (header->sortIndicatorSection() >= 0)
        m_model->sort(header->sortIndicatorSection(), header->sortIndicatorOrder());
    m_view->resizeColumnToContents(NameColumn);
    m_view->setColumnWidth(NameColumn, std::min(m_view->columnWidth(NameColumn), NameColumnMaxWidth));
    // Only name and count are sized here; applyExtraSettings sizes the extra columns when they are
    // shown.
    m_view->resizeColumnToContents(CountColumn);
    // A new model shows every column: the hidden ones follow the button again.
    applyExtraSettings(isExtraSettings());
}

void AddSensorDialog::reloadBase()
{
    setModel(new QStandardItemModelProxyCheck(this));
    m_base.markLoaded();
    loadBaseFiles();
}

void AddSensorDialog::applyExtraSettings(bool on)
{
    // The address and label fields are shown only with the extra settings.
    for (QWidget *widget : std::initializer_list<QWidget *> { m_form->labelAddresses, m_form->lineEditAddresses,
             m_form->labelLabel, m_form->lineEditLabel, m_form->checkBoxShowLabel })
        widget->setVisible(on);
    for (int column = ConsumptionColumn; column < ColumnCount; ++column) {
        m_view->setColumnHidden(column, !on);
        if (on)
            m_view->resizeColumnToContents(column);
    }
    // This comes after the resize to contents, so a stored width overrides the content width
    // wherever one is stored.
    restoreColumnWidths(on ? WithExtra : WithoutExtra);
    if (isVisible())
        widenToShowColumns(m_view);
}

void AddSensorDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    widenToShowColumns(m_view);
}

void AddSensorDialog::saveColumnWidths(const QString &layout) const
{
    if (!m_settings)
        return;
    const QHeaderView *header = m_view->horizontalHeader();
    // Hidden sections are stored too, with their hidden size; restoreColumnWidths skips those
    // zeros.
    for (int section = 0; section < header->count(); ++section)
        m_settings->setValue(widthKey(layout, section), header->sectionSize(section));
}

void AddSensorDialog::restoreColumnWidths(const QString &layout)
{
    if (!m_settings)
        return;
    QHeaderView *header = m_view->horizontalHeader();
    for (int section = 0; section < header->count(); ++section) {
        // A missing key (a layout never shown) or a hidden column's 0 keeps the width: a width
        // of 0 would hide the column.
        const int width = m_settings->value(widthKey(layout, section)).toInt();
        if (width > 0 && !header->isSectionHidden(section))
            header->resizeSection(section, width);
    }
}

QIcon AddSensorDialog::kindIcon(const QString &iconPath, int typeCode) const
{
    // Without the standard choice, the kind's own picture path is used. With it, the standard
    // picture for the type is used, and an empty icon when there is none.
    if (!m_standardIcons)
        return KindIcon::icon(iconPath, typeCode);
    const QString standard = KindIcon::standardPicturePath(typeCode);
    return standard.isEmpty() ? QIcon() : QIcon(standard);
}

int AddSensorDialog::rowTypeCode(int row) const
{
    const QString caption = m_model->index(row, TypeColumn).data().toString();
    // An empty caption gives NoType, and a caption not in typeList gives -1 from indexOf.
    return caption.isEmpty() ? AddressUnitKind::NoType : AddressUnitTypes::typeList().indexOf(caption);
}

int AddSensorDialog::recordTypeCode(int row) const
{
    // A tile has no "no type": a kind without one is recorded with the first type.
    return std::max(0, rowTypeCode(row));
}
