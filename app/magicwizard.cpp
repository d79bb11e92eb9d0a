/*
 * Runs the "Create Project" dialog: a template tree picks a category, whose types fill a
 * three-column type table, and the fields below take the project's name and either a new solution
 * or the open one. The combo box's index is itself the mode, so rechangeAddProjectIn, enteredData
 * and the name slots all read it as a WizardRecord value. Pressing OK runs checkDataProjectWizard,
 * which validates enteredData, has WizardTargets make the folder and files, and only then accepts.
 * runner wraps this sequence and hands back wizardData, which adds what was made.
 */
#include "magicwizard.h"
#include "ui_changetypewizard.h"

#include "apppaths.h"
#include "modelsolution.h"
#include "projectitem.h"
#include "prompter.h"
#include "tableviewtypeproject.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QItemSelectionModel>
#include <QStandardItemModel>

namespace {

const char *const WizardIcon = "./Resources/IconWindow/add_proj_icon.png";
const char *const LocationIcon = "./Resources/IconWindow/vyx_icon.png";

// The texts of WizardTargets, which it translates as the wizard's own; named here so that the
// translation tools find them in that context.
[[maybe_unused]] const char *const TargetTexts[] = {
    QT_TRANSLATE_NOOP(
        "MagicWizard", "A name may not be \".\" or \"..\", nor hold \"/\", \"\\\" or control characters."),
    QT_TRANSLATE_NOOP("MagicWizard", "Solution file already exists. Please select a different name or location."),
    QT_TRANSLATE_NOOP("MagicWizard", "Project file already exists. Please select a different name or location."),
    QT_TRANSLATE_NOOP("MagicWizard", "There are not enough rights to create the file."),
};

// Every cell of the type table is made here, so none of them can be edited in place.
QStandardItem *readOnlyItem(const QString &text = QString())
{
    auto *item = new QStandardItem(text);
    item->setEditable(false);
    return item;
}

} // namespace

MagicWizard::MagicWizard(QAbstractItemModel *templateModel)
    : QDialog(nullptr)
    , m_form(new Ui::ChangeTypeWizard)
    , m_templateModel(templateModel)
    , m_typeModel(new QStandardItemModel(this))
{
    m_form->setupUi(this);
    setWindowIcon(QIcon(AppPaths::resolve(QLatin1String(WizardIcon))));

    m_typeTable = new TableViewTypeProject(this);
    m_typeTable->setModel(m_typeModel);
    // Index 0 puts the type table ahead of whatever horizontalLayout_3 already holds, and that
    // layout exists only once setupUi has run.
    m_form->horizontalLayout_3->insertWidget(0, m_typeTable);

    m_form->smallIconsButton->setIcon(
        QIcon(AppPaths::resolve(QStringLiteral("Resources/IconAction/smallIconsButton.png"))));
    m_form->mediumIconsButton->setIcon(
        QIcon(AppPaths::resolve(QStringLiteral("Resources/IconAction/mediumIconsButton.png"))));
    // The two size buttons act as a pair (see checkedIconSize) and start on the medium size. These
    // calls run before the toggled connections, so no slot fires yet.
    m_form->smallIconsButton->setChecked(false);
    m_form->mediumIconsButton->setChecked(true);
    // Set before stateChanged is connected, so checkCreateDir does not run for this start value.
    m_form->createDirCheckBox->setChecked(true);

    m_form->templateView->setModel(m_templateModel);
    // The selection model is parented to the dialog and connected below before the first select,
    // so that select already fills the type table.
    m_templateSelection = new QItemSelectionModel(m_templateModel, this);
    m_form->templateView->setSelectionModel(m_templateSelection);

    connect(m_form->okButton, &QPushButton::clicked, this, &MagicWizard::checkDataProjectWizard);
    connect(m_form->cancelButton, &QPushButton::clicked, this, &MagicWizard::reject);
    connect(m_form->browseLocationButton, &QPushButton::clicked, this, &MagicWizard::browseLocation);
    connect(m_form->createDirCheckBox, &QCheckBox::stateChanged, this, &MagicWizard::checkCreateDir);
    connect(m_form->nameProjectLine, &QLineEdit::textEdited, this, &MagicWizard::setTextSolutionName);
    connect(m_form->smallIconsButton, &QToolButton::toggled, this, &MagicWizard::checkedIconSize);
    connect(m_form->mediumIconsButton, &QToolButton::toggled, this, &MagicWizard::checkedIconSize);
    connect(m_form->changeInToSolutionComboBox, QOverload<int>::of(&QComboBox::activated), this,
        &MagicWizard::rechangeAddProjectIn);
    connect(m_templateSelection, &QItemSelectionModel::selectionChanged, this, &MagicWizard::changeTreeItem);
    connect(m_form->searchTemplateLine, &QLineEdit::textEdited, this, &MagicWizard::find);

    // Trace: selecting the first category emits selectionChanged, and changeTreeItem sees an index
    // whose parent is valid and whose grandparent is not, so it lists that category's types.
    // firstType below is therefore valid whenever the category has a type. With a null template
    // model nothing is selected and the table stays empty.
    if (m_templateModel) {
        const QModelIndex top = m_templateModel->index(0, 0);
        const QModelIndex firstCategory = m_templateModel->index(0, 0, top);
        if (firstCategory.isValid())
            m_templateSelection->select(firstCategory, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        m_form->templateView->expand(top);
    }
    const QModelIndex firstType = m_typeModel->index(0, 0);
    if (firstType.isValid()) {
        // Columns 0 to 2 are the whole first row: icon, name and category.
        m_typeTable->selectionModel()->select(
            QItemSelection(firstType, m_typeModel->index(0, 2)), QItemSelectionModel::Select);
    }
    m_typeTable->setFocus();
}

MagicWizard::~MagicWizard() = default;

void MagicWizard::setSolutionModel(ModelSolution *model)
{
    m_solutionModel = model;
}

void MagicWizard::setNewSolutionData(const WizardResult &record)
{
    m_newSolution = record;
}

void MagicWizard::setCurrentSolutionData(const WizardResult &record)
{
    m_currentSolution = record;
}

void MagicWizard::setSolutionOpen(bool open)
{
    // Always returns to the new-solution mode first, which fills the fields from m_newSolution, so
    // setNewSolutionData must come before this call; runner keeps that order. With open false the
    // combo stays disabled, and the open solution's mode cannot be reached.
    rechangeAddProjectIn(WizardRecord::NewSolution);
    m_form->changeInToSolutionComboBox->setEnabled(open);
    m_form->changeInToSolutionComboBoxLabel->setEnabled(open);
}

MagicWizard::WizardResult MagicWizard::enteredData() const
{
    WizardResult record;
    record.projectName = m_form->nameProjectLine->text();
    // Any index other than AddToSolution, including -1 for an empty combo, counts as a new
    // solution.
    record.mode = m_form->changeInToSolutionComboBox->currentIndex() == WizardRecord::AddToSolution
        ? WizardRecord::AddToSolution
        : WizardRecord::NewSolution;
    if (record.mode == WizardRecord::AddToSolution) {
        // The project goes where the open solution is, the folder the solution manager will
        // store for it, whatever the disabled fields were left showing.
        record.location = m_currentSolution.location;
        record.solutionName = m_currentSolution.solutionName;
        // A project added to the open solution never asks for a folder of its own, whatever the
        // check box shows.
        record.createFolder = false;
    } else {
        record.location = m_form->locationLine->text();
        record.solutionName = m_form->solutionNameLine->text();
        record.createFolder = m_form->createDirCheckBox->isChecked();
    }
    return record;
}

MagicWizard::WizardResult MagicWizard::wizardData() const
{
    // The fields are read again here, so this is the form as it stands now. The created folder and
    // files stay empty unless checkDataProjectWizard got as far as create.
    WizardResult record = enteredData();
    record.createdFiles = m_createdFiles;
    record.createdFolder = m_createdFolder;
    return record;
}

WizardRunner MagicWizard::runner(const DialogRunner &dialogRunner)
{
    return [dialogRunner](const WizardRequest &request, WizardRecord &result) {
        // The wizard lives only for this call, and the models it is given come from the request.
        MagicWizard wizard(request.templateModel);
        wizard.setSolutionModel(request.solutionModel);
        wizard.setNewSolutionData(request.newSolution);
        // Without an open solution m_currentSolution keeps its default value. The combo that could
        // show it stays disabled.
        if (request.solutionOpen)
            wizard.setCurrentSolutionData(request.currentSolution);
        wizard.setSolutionOpen(request.solutionOpen);
        wizard.setDefaultLocation(request.defaultLocation);
        // Both are checked: what dialogRunner returns and the result stored on the dialog, which
        // only the accept in checkDataProjectWizard sets, after the files exist. On cancel, result
        // is left untouched.
        if (dialogRunner(&wizard) != QDialog::Accepted || wizard.result() != QDialog::Accepted)
            return false;
        result = wizard.wizardData();
        return true;
    };
}

void MagicWizard::fillFrom(const WizardResult &record)
{
    m_form->locationLine->setText(record.location);
    m_form->solutionNameLine->setText(record.solutionName);
    m_form->nameProjectLine->setText(record.projectName);
}

void MagicWizard::rechangeAddProjectIn(int mode)
{
    // Anything but the two modes, such as -1 from an emptied combo, is dropped before it is used
    // as an index below.
    if (mode != WizardRecord::NewSolution && mode != WizardRecord::AddToSolution)
        return;
    const bool newSolution = mode == WizardRecord::NewSolution;
    // Keeps the combo in step when the call comes from setSolutionOpen. setCurrentIndex does not
    // emit activated, so this does not call itself again.
    m_form->changeInToSolutionComboBox->setCurrentIndex(mode);
    m_form->createDirCheckBox->setEnabled(true);
    m_form->locationLine->setEnabled(newSolution);
    m_form->locationLineLabel->setEnabled(newSolution);
    m_form->browseLocationButton->setEnabled(newSolution);
    m_form->solutionNameLineLabel->setEnabled(newSolution);
    // Without a folder of its own the solution is named after the project as it is typed.
    m_form->solutionNameLine->setEnabled(newSolution && m_form->createDirCheckBox->isChecked());
    // The fields are overwritten from the stored record of the mode, so switching modes discards
    // whatever was typed in them.
    fillFrom(newSolution ? m_newSolution : m_currentSolution);
}

// Unchecked always disables the solution name, and checked enables it only in the new-solution
// mode. The partly checked state changes nothing.
void MagicWizard::checkCreateDir(int state)
{
    // The open solution's name is not the user's to change.
    if (state == Qt::Unchecked)
        m_form->solutionNameLine->setEnabled(false);
    else if (state == Qt::Checked)
        m_form->solutionNameLine->setEnabled(
            m_form->changeInToSolutionComboBox->currentIndex() == WizardRecord::NewSolution);
}

void MagicWizard::checkedIconSize(bool checked)
{
    // Trace: medium is checked and the user checks small. Small toggles true while medium is also
    // true, so medium is unchecked. That toggle comes back with sender medium and false, finds
    // small true, which differs, and stops. A caller other than the two buttons leaves other null.
    QToolButton *other = nullptr;
    if (sender() == m_form->smallIconsButton)
        other = m_form->mediumIconsButton;
    else if (sender() == m_form->mediumIconsButton)
        other = m_form->smallIconsButton;
    // The other button's own toggle comes back here and finds this one already right.
    if (other && other->isChecked() == checked)
        other->setChecked(!checked);
}

void MagicWizard::setTextSolutionName(const QString &text)
{
    // Bound to textEdited, so only typing copies the project name into the solution name, and only
    // in the new-solution mode; text set by fillFrom is not copied.
    if (m_form->changeInToSolutionComboBox->currentIndex() == WizardRecord::NewSolution)
        m_form->solutionNameLine->setText(text);
}

QList<QModelIndex> MagicWizard::categories() const
{
    QList<QModelIndex> list;
    if (!m_templateModel)
        return list;
    // The categories are the children of the template model's first top-level row; later top-level
    // rows are not read.
    const QModelIndex top = m_templateModel->index(0, 0);
    for (int row = 0; row < m_templateModel->rowCount(top); ++row)
        list.append(m_templateModel->index(row, 0, top));
    return list;
}

void MagicWizard::setMessageRow(const QString &text)
{
    // The message sits in the name column between an empty icon cell and an empty category cell.
    // None of the three can be selected, so it can never be taken as a chosen type.
    auto *message = readOnlyItem(text);
    message->setSelectable(false);
    auto *icon = readOnlyItem();
    icon->setSelectable(false);
    auto *category = readOnlyItem();
    category->setSelectable(false);
    m_typeModel->appendRow({ icon, message, category });
}

void MagicWizard::listTypes(const QList<QModelIndex> &categories, const QString &filter, const QString &emptyText)
{
    // Every refill starts from an empty model and ends with updateColumns on the table.
    m_typeModel->clear();
    for (const QModelIndex &category : categories) {
        const QString categoryName = category.data(Qt::DisplayRole).toString();
        for (int row = 0; row < m_templateModel->rowCount(category); ++row) {
            const QModelIndex type = m_templateModel->index(row, 0, category);
            const QString name = type.data(Qt::DisplayRole).toString();
            // An empty filter is contained in every name, so all types are listed. With "ab", a
            // type named "Cable" matches because case is ignored.
            if (!name.contains(filter, Qt::CaseInsensitive))
                continue;
            auto *icon = readOnlyItem();
            // The type's icon comes from the template model's Qt::UserRole and is shown as the
            // first column's decoration.
            icon->setData(type.data(Qt::UserRole).value<QIcon>(), Qt::DecorationRole);
            m_typeModel->appendRow({ icon, readOnlyItem(name), readOnlyItem(categoryName) });
        }
    }
    // An empty emptyText means no message row: changeTreeItem passes one, so a category without
    // types shows an empty table.
    if (m_typeModel->rowCount() == 0 && !emptyText.isEmpty())
        setMessageRow(emptyText);
    m_typeTable->updateColumns();
}

void MagicWizard::changeTreeItem(const QItemSelection &selected, const QItemSelection &)
{
    if (selected.indexes().isEmpty())
        return;
    // Only the first selected index counts. A top-level row gets a prompt instead of types, and a
    // category, the child of a top-level row, lists all its types unfiltered. Deeper rows leave
    // the table as it was.
    const QModelIndex index = selected.indexes().first();
    if (!index.parent().isValid()) {
        m_typeModel->clear();
        setMessageRow(tr("Please choose a project type, and verify that a matching template is selected."));
        m_typeTable->updateColumns();
    } else if (!index.parent().parent().isValid()) {
        listTypes({ index }, QString(), QString());
    }
}

void MagicWizard::find(const QString &text)
{
    // A search covers every category, not only the one selected in the tree.
    listTypes(categories(), text, tr("No items found"));
}

void MagicWizard::browseLocation()
{
    Prompter::FileRequest request;
    request.parent = this;
    request.caption = tr("New project directory");
    request.dir = m_form->locationLine->text();
    // With an empty location field the chooser opens on the Desktop folder under the home
    // directory.
    if (request.dir.isEmpty())
        request.dir = QDir::homePath() + QStringLiteral("/Desktop");
    const QString folder = Prompter::current()->existingDirectory(request);
    // An empty answer means the chooser was cancelled, and the field keeps its text.
    if (!folder.isEmpty())
        m_form->locationLine->setText(folder);
    // The chooser can leave the wizard behind, so it is restored from minimized, raised and
    // activated.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

void MagicWizard::warn(const QString &text, const QString &windowIcon)
{
    // Without an icon of its own, the warning window uses the wizard's icon. Either path is
    // resolved through AppPaths.
    const QString icon = windowIcon.isEmpty() ? QLatin1String(WizardIcon) : windowIcon;
    Prompter::show(Prompter::Icon::Warning, this, tr("Warning"), text, tr("Ok"), AppPaths::resolve(icon));
}

bool MagicWizard::projectNameTaken(const QString &name) const
{
    // Without a solution model, or once the QPointer has gone null, no name counts as taken.
    if (!m_solutionModel)
        return false;
    const QModelIndex top = m_solutionModel->index(0, 0);
    for (int row = 0; row < m_solutionModel->rowCount(top); ++row) {
        // The names are compared exactly, so "Pump" and "pump" do not clash.
        if (m_solutionModel->index(row, 0, top).data(ProjectRole::Name).toString() == name)
            return true;
    }
    return false;
}

void MagicWizard::checkDataProjectWizard()
{
    // The checks run in a fixed order, and each failure warns and returns with the dialog still
    // open. Only the last step writes to disk, so rejected input leaves no files behind.
    WizardResult record = enteredData();
    if (record.projectName.isEmpty()) {
        warn(tr("Please input project name, or click \"Cancel\""));
        return;
    }
    if (record.location.isEmpty()) {
        warn(tr("Please input location directory, or click \"Cancel\""));
        return;
    }
    // A fresh installation has no folder for its default location yet.
    const bool defaultLocation
        = !m_defaultLocation.isEmpty() && QDir::cleanPath(record.location) == QDir::cleanPath(m_defaultLocation);
    // Only the default location is made when missing; any other missing folder fails the isDir
    // check below. A failed mkpath also ends in that warning.
    if (defaultLocation && !QFileInfo::exists(record.location))
        QDir().mkpath(record.location);
    if (!QFileInfo(record.location).isDir()) {
        warn(tr("Location not exist. Please input another location directory, or click \"Cancel\""),
            QLatin1String(LocationIcon));
        m_form->locationLine->setFocus();
        return;
    }
    // In AddToSolution mode the name comes from the open solution, so only a new solution needs
    // one typed.
    if (record.mode == WizardRecord::NewSolution && record.solutionName.isEmpty()) {
        warn(tr("Please input solution name, or click \"Cancel\""));
        return;
    }
    // The returned text is the warning to show, and an empty text means the names are accepted. It
    // runs before the duplicate lookup and before anything is created.
    const QString nameError = WizardTargets::checkNames(record);
    if (!nameError.isEmpty()) {
        warn(nameError);
        return;
    }
    // A new solution starts without projects, whatever the open one holds.
    if (record.mode == WizardRecord::AddToSolution && projectNameTaken(record.projectName)) {
        warn(tr("Project with the same name already exists, try to select another."));
        return;
    }
    // A non-empty text means creation failed; it is shown, and the dialog stays open.
    const QString error = WizardTargets::create(record);
    if (!error.isEmpty()) {
        warn(error);
        return;
    }
    // Kept so that wizardData can report what was made for this input.
    m_createdFiles = record.createdFiles;
    m_createdFolder = record.createdFolder;
    accept();
}
