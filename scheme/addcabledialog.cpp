/*
 * Shows the cables of the component base in a sortable table (name, size, resistance, capacity)
 * and gives back the chosen row together with the typed length as one line record. The constructor
 * builds the view, the length validator and the button links, then puts in an empty model and
 * fills it through loadBase. checkSharedBase, and a base found stale by m_base, lead to
 * reloadBase, which swaps in a fresh model; m_selection has to be fetched from the view again
 * after each swap. The extra button only decides whether the resistance and capacity columns are
 * shown.
 */
#include "addcabledialog.h"

#include "ui_addcableform.h"

#include "columnsinsight.h"

#include "apppaths.h"
#include "basecablelist.h"
#include "basegenerations.h"
#include "componentbasefile.h"
#include "linecable.h"
#include "prompter.h"

#include <QHeaderView>
#include <QIcon>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>

namespace {

// The order of the model's columns; ColumnCount sizes every new model, and ResistanceColumn
// through the last column are the ones hidden while the extra button is off.
enum Column { NameColumn, SizeColumn, ResistanceColumn, CapacityColumn, ColumnCount };

// Wide enough for most names, narrow enough to leave the size in sight.
const int NameColumnMaxWidth = 250;

QString boxIcon()
{
    return AppPaths::resolve(QStringLiteral("./Resources/IconWindow/line_icon.png"));
}

ComponentBaseFile::FailureTexts baseTexts()
{
    return { AddCableDialog::tr("File base is not open!"), AddCableDialog::tr("Document base cables is not opening!"),
        AddCableDialog::tr("Error"), AddCableDialog::tr("Ok"), boxIcon() };
}

// Cells hold text, so the number is parsed back from it; an empty or non-numeric cell reads as 0,
// and setCurrentCable's exact comparisons hold only when the text reads back to the record's
// value.
double cellNumber(const QStandardItemModel *model, int row, int column)
{
    return model->index(row, column).data().toString().toDouble();
}

} // namespace

AddCableDialog::AddCableDialog(QWidget *parent)
    : QDialog(parent)
    , m_form(new Ui::AddCableForm)
{
    m_form->setupUi(this);
    setWindowIcon(QIcon(AppPaths::resolve(QStringLiteral("line_icon.png"))));

    m_view = new QTableView(this);
    m_view->setObjectName(QStringLiteral("cableView"));
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->verticalHeader()->hide();
    m_view->horizontalHeader()->setStretchLastSection(true);
    // No sort indicator until the user sorts: the rows come in the order of the file.
    m_view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_view->setSortingEnabled(true);
    m_form->cableViewLayout->addWidget(m_view);

    // Accepts digits with at most one dot and a fraction, e.g. "12", "12.5", ".5" and the empty
    // text. With no sign allowed the length can't be negative, and empty text reads as 0 in
    // currentCable.
    m_form->lenthEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*(\\.\\d*)?")), m_form->lenthEdit));

    connect(m_form->buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_form->buttonAdd, &QPushButton::clicked, this, &AddCableDialog::acceptCheckData);
    connect(m_form->extraButton, &QPushButton::toggled, this, &AddCableDialog::openExtraSettings);

    // setModel has to run before loadBase, because it sets m_model and m_selection, which loadBase
    // and every selection method use; these are the same three steps as reloadBase.
    setModel(new QStandardItemModel(0, ColumnCount, this));
    m_base.markLoaded();
    loadBase();

    resize(400, 250);
    // Stays hidden until the owner calls setGroupMessageVisible.
    m_form->labelShowMessageAUGroup->hide();
}

AddCableDialog::~AddCableDialog() = default;

void AddCableDialog::setGenerations(BaseGenerations *generations)
{
    m_base.setGenerations(generations);
}

bool AddCableDialog::checkSharedBase()
{
    bool stale = false;
    // check reports staleness through its argument; the table is rebuilt only when stale is set,
    // and the result of the read is returned either way.
    const bool read = m_base.check(stale);
    if (stale)
        reloadBase();
    return read;
}

bool AddCableDialog::loadBaseCables(const QString &path)
{
    return BaseCableList::append(path, baseTexts(), m_model, nullptr);
}

void AddCableDialog::clearCableSelection()
{
    // Only the selection goes; the length text stays as it was.
    m_selection->clearSelection();
}

void AddCableDialog::selectFirstCable()
{
    // Model row 0 is also the top row on screen, because sorting in the view sorts the model
    // itself (see loadBase).
    if (m_model->rowCount() > 0)
        m_selection->select(m_model->index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void AddCableDialog::setCurrentCable(const TileItem::DataLineStruct &cable)
{
    clearCableSelection();
    // An empty record leaves nothing selected and keeps the length text unchanged.
    if (LineCable::isEmpty(cable))
        return;
    // Six significant digits, so 12.3456789 shows as "12.3457", and currentCable then reads back
    // 12.3457.
    m_form->lenthEdit->setText(QString::number(cable.length, 'g', 6));
    for (int row = 0; row < m_model->rowCount(); ++row) {
        // A row matches only when the name and all three numbers are exactly equal. The first
        // match wins and any later duplicates are ignored; if no row matches, the selection stays
        // cleared while the length text is already set.
        if (m_model->index(row, NameColumn).data().toString() == cable.nameCable
            && cellNumber(m_model, row, SizeColumn) == cable.size
            && cellNumber(m_model, row, ResistanceColumn) == cable.resistance
            && cellNumber(m_model, row, CapacityColumn) == cable.capacity) {
            const QModelIndex index = m_model->index(row, 0);
            m_selection->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            // NoUpdate makes the row current without touching the selection just made, so keyboard
            // moves start from it.
            m_selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
            m_view->scrollTo(index);
            return;
        }
    }
}

TileItem::DataLineStruct AddCableDialog::currentCable() const
{
    TileItem::DataLineStruct cable;
    const QModelIndexList selected = m_selection->selectedIndexes();
    if (selected.isEmpty())
        return cable;
    // The view allows several rows to be selected; in that case the row of the first index in the
    // list is used.
    const int row = selected.first().row();
    cable.nameCable = m_model->index(row, NameColumn).data().toString();
    cable.size = cellNumber(m_model, row, SizeColumn);
    cable.resistance = cellNumber(m_model, row, ResistanceColumn);
    cable.capacity = cellNumber(m_model, row, CapacityColumn);
    cable.length = m_form->lenthEdit->text().toDouble();
    return cable;
}

void AddCableDialog::setGroupMessageVisible(bool visible)
{
    m_form->labelShowMessageAUGroup->setVisible(visible);
}

void AddCableDialog::setExtraSettings(bool on)
{
    {
        // The blocker keeps toggled from firing, so openExtraSettings runs once, and only through
        // the direct call below.
        const QSignalBlocker blocker(m_form->extraButton);
        m_form->extraButton->setChecked(on);
    }
    openExtraSettings(on);
}

bool AddCableDialog::isExtraSettings() const
{
    return m_form->extraButton->isChecked();
}

void AddCableDialog::setLengthText(const QString &text)
{
    m_form->lenthEdit->setText(text);
}

QString AddCableDialog::lengthText() const
{
    return m_form->lenthEdit->text();
}

void AddCableDialog::acceptCheckData()
{
    // Only a selection is required; the length text is not checked here.
    if (!m_selection->hasSelection()) {
        Prompter::show(Prompter::Icon::NoIcon, nullptr, tr("Warning"), tr("Please, select cable or push \"Cancel\"."),
            tr("Ok"), boxIcon());
        return;
    }
    accept();
}

void AddCableDialog::changeCurrentSelection(const QItemSelection &selected, const QItemSelection &deselected)
{
    Q_UNUSED(selected)
    Q_UNUSED(deselected)
}

void AddCableDialog::openExtraSettings(bool on)
{
    // Columns from resistance to the last are hidden while the button is off; name and size always
    // show.
    for (int column = ResistanceColumn; column < m_model->columnCount(); ++column)
        m_view->setColumnHidden(column, !on);
    if (on) {
        for (int column = SizeColumn; column < m_model->columnCount(); ++column)
            m_view->resizeColumnToContents(column);
        m_view->horizontalHeader()->setStretchLastSection(true);
        // Before the dialog is shown there is nothing to widen; showEvent does it then.
        if (isVisible())
            widenToShowColumns(m_view);
    }
}

void AddCableDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    widenToShowColumns(m_view);
}

void AddCableDialog::setModel(QStandardItemModel *model)
{
    // The old model is deleted only after the view has been switched to the new one and
    // m_selection has been taken again, so the view never refers to a deleted model; on the first
    // call old is null, and deleting it does nothing.
    QStandardItemModel *old = m_model;
    m_model = model;
    const QStringList headers { tr("Name"), tr("Size, mm"), tr("Resistance, Ohm/km"), tr("Capacity, nF/km") };
    for (int column = 0; column < headers.size(); ++column)
        m_model->setHeaderData(column, Qt::Horizontal, headers.at(column), Qt::EditRole);
    m_view->setModel(m_model);
    // The view made a selection model for the new model; the old one goes with the old model.
    m_selection = m_view->selectionModel();
    connect(m_selection, &QItemSelectionModel::selectionChanged, this, &AddCableDialog::changeCurrentSelection);
    delete old;
}

void AddCableDialog::loadBase()
{
    BaseCableList::appendUserOrStarter(baseTexts(), m_model, nullptr);
    // A table read again keeps the order the user sorted the old one in.
    const QHeaderView *header = m_view->horizontalHeader();
    // Section -1 (set in the constructor) means the user never sorted, so the file order is kept.
    if (header->sortIndicatorSection() >= 0)
        m_model->sort(header->sortIndicatorSection(), header->sortIndicatorOrder());
    // A name longer than its column is cut short; the tooltip shows it whole.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (QStandardItem *name = m_model->item(row, NameColumn))
            name->setToolTip(name->text());
    }
    m_view->resizeColumnToContents(NameColumn);
    // A name column measured at 400 is cut to 250, while one at 120 keeps its 120.
    m_view->setColumnWidth(NameColumn, std::min(m_view->columnWidth(NameColumn), NameColumnMaxWidth));
    for (int column = SizeColumn; column < m_model->columnCount(); ++column)
        m_view->resizeColumnToContents(column);
    // A new model shows every column: the hidden ones follow the button again.
    openExtraSettings(isExtraSettings());
}

void AddCableDialog::reloadBase()
{
    // The header keeps its sort indicator across the swap, so loadBase sorts the new rows the same
    // way.
    setModel(new QStandardItemModel(0, ColumnCount, this));
    m_base.markLoaded();
    loadBase();
}
