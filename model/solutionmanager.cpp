/*
 * Manages the life of the solution held in a ModelSolution: the close question, opening from a
 * file dialog or a path, creating from the wizard, adding, editing and removing projects and line
 * controllers, and saving. Every edit sets m_modified and is passed to the SolutionRecovery
 * member, which collects the changed projects, counts edits toward an autosave and drops its
 * backups after each successful save. setMainTreeModel and setSettings hand the model and settings
 * to both objects, and most steps need the model to be set first. Opening and creating load only
 * into a fresh model. Dialogs come through Prompter or the wizard and controller runners.
 */
#include "solutionmanager.h"

#include "apppaths.h"
#include "channelitem.h"
#include "modelsolution.h"
#include "projectitem.h"
#include "prompter.h"
#include "solutionitem.h"
#include "tileitem.h"
#include "vyxitem.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QPersistentModelIndex>
#include <QSet>
#include <QSettings>
#include <QStandardItemModel>

namespace {

// The folder last chosen in the wizard; it is also where the open dialog starts.
const QString LastPathKey = QStringLiteral("MagicWizard/LastPathMagicWizard");

// An absolute, cleaned path, so two spellings of one file compare equal, e.g. "P/../a.pvorn" and
// "a.pvorn".
QString cleanKey(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

// The recovery gets this manager so that a restore can emit its solutionIsClose.
SolutionManager::SolutionManager(QObject *parent)
    : QObject(parent)
    , m_recovery(this)
{
}

SolutionManager::~SolutionManager() = default;

void SolutionManager::setMainTreeModel(ModelSolution *model)
{
    m_model = model;
    // setModel also clears the recovery's sets of changed and copied projects, so a new model
    // starts with no pending autosave.
    m_recovery.setModel(model);
}

void SolutionManager::setSettings(QSettings *settings)
{
    m_settings = settings;
    m_recovery.setSettings(settings);
}

// A fresh model's top row has neither a display text nor a folder, so it counts as closed.
bool SolutionManager::solutionOpen() const
{
    if (!m_model)
        return false;
    const QModelIndex top = m_model->index(0, 0);
    return !top.data(SolutionRole::Display).toString().isEmpty()
        && !top.data(SolutionRole::Folder).toString().isEmpty();
}

// The backups are reset only after a successful save, so a failed save keeps them.
bool SolutionManager::saveModel()
{
    if (!m_model->save())
        return false;
    m_recovery.reset();
    return true;
}

// flag sets the modified state, and false clears it, yet every call counts one autosave step.
void SolutionManager::someVyxEdited(bool flag)
{
    m_modified = flag;
    m_recovery.autosaveStep();
}

void SolutionManager::vyxEdited(const QModelIndex &controller, bool flag)
{
    m_recovery.markChanged(controller);
    someVyxEdited(flag);
}

// Returns NoSolution, Save, Discard or Cancel, and emits solutionIsClose for every answer but
// Cancel. An unmodified solution closes without a question and its backups are deleted.
int SolutionManager::closeSolutionWithQuestion()
{
    if (!solutionOpen()) {
        emit solutionIsClose();
        return NoSolution;
    }
    if (!m_modified) {
        m_recovery.reset();
        emit solutionIsClose();
        return Discard;
    }

    // A box closed without a choice keeps the solution, as Cancel does.
    Prompter::Message message = Prompter::question(Prompter::Icon::Question, nullptr, tr("Calculation VORN"),
        tr("The solution has been modified."), { tr("Save"), tr("Discard"), tr("Cancel") },
        AppPaths::resolve(QStringLiteral("Resources/IconWindow/actionSaveAll.png")));
    message.informativeText = tr("Do you want to save your changes?");
    const int answer = Prompter::current()->ask(message);
    if (answer == 0) {
        // On failure the model has shown why, and the changes exist only in this solution now.
        if (!saveModel())
            return Cancel;
    } else if (answer == 1) {
        // Discarded edits need no backup.
        m_recovery.reset();
    } else {
        return Cancel;
    }
    // Later calls then close without asking again.
    m_modified = false;
    emit solutionIsClose();
    return answer == 0 ? Save : Discard;
}

void SolutionManager::openSolution()
{
    if (closeSolutionWithQuestion() == Cancel)
        return;
    const QString fallback = QDir::currentPath() + QStringLiteral("/Project");
    // Without settings, or without a stored value, the dialog starts in "Project" under the
    // working directory.
    const QString startFolder = m_settings ? m_settings->value(LastPathKey, fallback).toString() : fallback;
    Prompter::FileRequest request;
    request.caption = tr("Open solution");
    request.dir = startFolder;
    request.filter = tr("File solution (*.svorn)");
    const QString path = Prompter::current()->openFileName(request);
    if (path.isEmpty())
        return;
    openPath(path, false);
}

// Only a null path is refused here. An empty one still closes the solution. The result is true
// once the close was not cancelled, even when loading fails.
bool SolutionManager::openSolutionPath(QString path)
{
    if (path.isNull())
        return false;
    if (closeSolutionWithQuestion() == Cancel)
        return false;
    openPath(path, true);
    return true;
}

void SolutionManager::openPath(const QString &path, bool recentFirst)
{
    m_modified = false;
    if (!SolutionRecovery::isFresh(m_model)) {
        // Nobody replaced the closed solution's model; loading into it would mix two solutions.
        qWarning().noquote() << "Not opened, the solution model is still in use:" << path;
        return;
    }
    // A failed load is announced as a closed solution.
    if (!m_model->loadFromFile(path)) {
        emit solutionIsClose();
        return;
    }
    const RecentElement recent = m_model->recentElement();
    // A path opened directly reports the recent entry before loaded; the file dialog reports it
    // after.
    if (recentFirst) {
        emit recentProj(recent);
        emit loaded();
    } else {
        emit loaded();
        emit recentProj(recent);
    }
    // A found backup leads to a question. NotRestored leaves the solution unmodified.
    const SolutionRecovery::Result result = m_recovery.checkRecover();
    if (result == SolutionRecovery::Result::NotRestored)
        return;
    // A failed restore leaves the restored content, or nothing, unsaved; the backups stay.
    m_modified = result == SolutionRecovery::Result::RestoreFailed;
    emit restored();
}

QString SolutionManager::defaultWizardPath()
{
    return QDir::currentPath() + QStringLiteral("/Projects");
}

QString SolutionManager::lastWizardPath() const
{
    // A missing or empty stored folder falls back to the default wizard folder.
    const QString stored = m_settings ? m_settings->value(LastPathKey).toString() : QString();
    return stored.isEmpty() ? defaultWizardPath() : stored;
}

void SolutionManager::createProjectWizard()
{
    if (!m_wizardRunner || !m_model)
        return;
    // The template model lives only while the wizard runs.
    QScopedPointer<QStandardItemModel> templates(templateModel());
    WizardRequest request;
    request.templateModel = templates.data();
    request.solutionModel = m_model;
    request.solutionOpen = solutionOpen();
    request.defaultLocation = defaultWizardPath();
    request.newSolution.projectName = tr("Project 1");
    request.newSolution.location = lastWizardPath();
    request.newSolution.solutionName = tr("Solution 1");
    request.newSolution.mode = WizardRecord::NewSolution;
    request.newSolution.createFolder = true;
    // The second record, for adding to the open solution, is filled only while one is open.
    if (request.solutionOpen) {
        const QModelIndex top = m_model->index(0, 0);
        request.currentSolution.projectName = tr("Project 1");
        request.currentSolution.location = top.data(SolutionRole::Folder).toString();
        request.currentSolution.solutionName = top.data(SolutionRole::Name).toString();
        request.currentSolution.mode = WizardRecord::AddToSolution;
    }

    WizardRecord result;
    // The runner returns false when the wizard was cancelled.
    if (!m_wizardRunner(request, result))
        return;
    // The close question comes here so that Cancel still backs out. The later calls in
    // applyWizardResult and createSolution then find nothing modified and ask nothing.
    if (result.mode == WizardRecord::NewSolution && closeSolutionWithQuestion() == Cancel) {
        WizardTargets::removeUnused(result);
        return;
    }
    applyWizardResult(result);
    // What a failed save or a cancelled controller left unwritten.
    WizardTargets::removeUnused(result);
}

void SolutionManager::applyWizardResult(const WizardRecord &result)
{
    // A non-empty text names a problem. It is shown, and nothing is created.
    const QString nameError = WizardTargets::checkNames(result);
    if (!nameError.isEmpty()) {
        Prompter::show(Prompter::Icon::Warning, nullptr, tr("Warning"), nameError, tr("Ok"));
        return;
    }
    if (result.mode == WizardRecord::NewSolution) {
        closeSolutionWithQuestion();
        createSolution(result);
    } else if (result.mode == WizardRecord::AddToSolution) {
        if (solutionOpen()) {
            const QModelIndex top = m_model->index(0, 0);
            const int row = m_model->rowCount(top);
            // The project is appended after the last one. Its index is persistent because addVyx
            // inserts rows and shows a dialog.
            if (m_model->insertRows(row, 1, top)) {
                const QPersistentModelIndex project = m_model->index(row, 0, top);
                m_model->setData(project, result.projectName, ProjectRole::Name);
                // The folder the wizard made the project's file in.
                m_model->setData(project, relativeProjectPath(WizardTargets::folder(result)), ProjectRole::StoredPath);
                // The new project is saved before its controller is added. A failed save is not
                // checked here.
                saveModel();
                addVyx(project);
            }
        }
        // Set even when no solution was open or the insert failed.
        m_modified = true;
    }
    if (m_settings) {
        // The location is stored cleaned, for lastWizardPath and the open dialog.
        m_settings->setValue(LastPathKey, QDir::cleanPath(result.location));
        m_settings->sync();
    }
}

void SolutionManager::createSolution(const WizardRecord &result)
{
    closeSolutionWithQuestion();
    if (!SolutionRecovery::isFresh(m_model)) {
        qWarning().noquote() << "Not created, the solution model is still in use:" << result.solutionName;
        return;
    }
    const QString folder = WizardTargets::folder(result);
    // Made only when the wizard asked for a new folder.
    if (result.createFolder)
        QDir(result.location).mkdir(result.solutionName);
    const QModelIndex top = m_model->index(0, 0);
    m_model->setData(top, result.solutionName, SolutionRole::Name);
    m_model->setData(top, folder, SolutionRole::Folder);
    m_model->insertRows(0, 1, top);
    const QPersistentModelIndex project = m_model->index(0, 0, top);
    m_model->setData(project, result.projectName, ProjectRole::Name);
    // The first project lies in the solution's own folder.
    m_model->setData(project, QStringLiteral("./"), ProjectRole::StoredPath);
    // The controller dialog may be cancelled, and then viewTab gets an invalid index.
    const QPersistentModelIndex controller = addVyx(project);
    // After a failed save the solution is announced closed and not reported as created or recent.
    if (!saveModel()) {
        emit solutionIsClose();
        return;
    }
    emit createdProj();
    emit recentProj(m_model->recentElement());
    emit viewTab(controller);
}

// Example: solution folder "C:/S" and folder "C:/S/P" give "./P/"; "D:/X" has another first
// character and is returned unchanged. No open solution gives an empty string.
QString SolutionManager::relativeProjectPath(const QString &folder) const
{
    if (!m_model || !m_model->index(0, 0).isValid())
        return QString();
    const QString solutionFolder = m_model->index(0, 0).data(SolutionRole::Folder).toString();
    if (folder == solutionFolder)
        return QStringLiteral("./");
    // Matching first characters stand for the same drive.
    if (!folder.isEmpty() && !solutionFolder.isEmpty() && folder.at(0) == solutionFolder.at(0)) {
        const QString relative = QDir(solutionFolder).relativeFilePath(folder);
        if (relative.isEmpty() || relative == QLatin1String("."))
            return QStringLiteral("./");
        return QStringLiteral("./") + relative + QLatin1Char('/');
    }
    return folder;
}

QStandardItemModel *SolutionManager::templateModel()
{
    // Three levels: a "Template" root, one category and one leaf. The leaf carries the icon under
    // Qt::UserRole and has no flags, so it cannot be selected.
    auto *model = new QStandardItemModel;
    auto *top = new QStandardItem(tr("Template"));
    top->setData(QFont(), Qt::FontRole);
    top->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    auto *category = new QStandardItem(tr("Q7315-Vyx"));
    category->setData(QFont(), Qt::FontRole);
    category->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren);
    auto *type = new QStandardItem(tr("Calculate VORN"));
    type->setData(QFont(), Qt::FontRole);
    type->setData(QIcon(AppPaths::resolve(QStringLiteral("Resources/IconAction/logo.ico"))), Qt::UserRole);
    type->setFlags(Qt::NoItemFlags);
    category->appendRow(type);
    top->appendRow(category);
    model->appendRow(top);
    return model;
}

// index may be in any column of a project row, and that project must sit directly under the
// solution.
QModelIndex SolutionManager::addVyx(QModelIndex index)
{
    if (!m_model || !m_controllerRunner)
        return QModelIndex();
    const QPersistentModelIndex project = index.sibling(index.row(), 0);
    if (!project.isValid() || project.parent() != m_model->index(0, 0))
        return QModelIndex();
    ControllerRecord record;
    // The project is checked again because the dialog may have ended with its row gone.
    if (!m_controllerRunner(tr("Add VORN"), project, QModelIndex(), record) || !project.isValid())
        return QModelIndex();
    const int row = m_model->rowCount(project);
    if (!m_model->insertRows(row, 1, project))
        return QModelIndex();
    const QModelIndex vyx = m_model->index(row, 0, project);
    m_model->setData(vyx, record.name, VyxRole::Name);
    m_model->setData(vyx, record.countSens, VyxRole::CountSens);
    m_model->setData(vyx, record.maxCountAddress, VyxRole::MaxCountAddress);
    m_model->setData(vyx, record.voltageDownV, VyxRole::VoltageDown);
    m_model->setData(vyx, record.capacityUf, VyxRole::Capacity);
    m_model->setData(vyx, record.resistanceOhm, VyxRole::SumResistance);
    m_model->setData(vyx, record.consumptionMa, VyxRole::SumConsumption);
    m_model->setData(vyx, record.material.temperatureCoefficient, VyxRole::TemperatureCoefficient);
    m_model->setData(vyx, record.material.temperature, VyxRole::Temperature);
    m_model->setData(vyx, QVariant::fromValue(record.defaultCable), VyxRole::DefaultLineData);
    // Each new controller gets two channels.
    m_model->insertRows(0, 1, vyx);
    m_model->setData(m_model->index(0, 0, vyx), QStringLiteral("Chanal 1"), ChannelRole::Name);
    m_model->insertRows(1, 1, vyx);
    m_model->setData(m_model->index(1, 0, vyx), QStringLiteral("Chanal 2"), ChannelRole::Name);
    // The project, not the controller, is marked, so the next autosave copies that project.
    m_recovery.markChanged(project);
    m_modified = true;
    return vyx;
}

// Only a line controller item is edited. The record is filled from the model so that the dialog
// shows the current values.
void SolutionManager::editParamVyx(QModelIndex index)
{
    if (!m_model || !index.isValid() || index.data(TreeItem::RoleItemType).toInt() != TreeItem::VyxItem)
        return;
    ControllerRecord record;
    record.maxCountAddress = index.data(VyxRole::MaxCountAddress).toInt();
    record.material.temperature = index.data(VyxRole::Temperature).toDouble();
    record.material.temperatureCoefficient = index.data(VyxRole::TemperatureCoefficient).toDouble();
    record.consumptionMa = index.data(VyxRole::SumConsumption).toDouble();
    record.resistanceOhm = index.data(VyxRole::SumResistance).toDouble();
    record.capacityUf = index.data(VyxRole::Capacity).toDouble();
    record.voltageDownV = index.data(VyxRole::VoltageDown).toDouble();
    record.countSens = index.data(VyxRole::CountSens).toInt();
    record.name = index.data(VyxRole::Name).toString();
    record.defaultCable = index.data(VyxRole::DefaultLineData).value<TileItem::DataLineStruct>();
    const QPersistentModelIndex controller = index;
    const QModelIndex project = index.parent();
    // A controller without a project is reported and left alone.
    if (!project.isValid()) {
        Prompter::show(Prompter::Icon::Critical, nullptr, tr("Edit VORN dialog"),
            tr("Project by selecting VORN is not valid!"), tr("Ok"));
        return;
    }
    if (!m_controllerRunner || !m_controllerRunner(tr("Edit VORN"), project, controller, record)
        || !controller.isValid())
        return;
    m_model->setData(controller, record.name, VyxRole::Name);
    m_model->setData(controller, record.voltageDownV, VyxRole::VoltageDown);
    m_model->setData(controller, record.capacityUf, VyxRole::Capacity);
    m_model->setData(controller, record.resistanceOhm, VyxRole::SumResistance);
    m_model->setData(controller, record.consumptionMa, VyxRole::SumConsumption);
    m_model->setData(controller, record.material.temperatureCoefficient, VyxRole::TemperatureCoefficient);
    m_model->setData(controller, record.material.temperature, VyxRole::Temperature);
    m_model->setData(controller, record.maxCountAddress, VyxRole::MaxCountAddress);
    m_model->setData(controller, QVariant::fromValue(record.defaultCable), VyxRole::DefaultLineData);
    // No autosave step is counted here, only the change mark.
    m_recovery.markChanged(controller);
    m_modified = true;
}

void SolutionManager::removeVyx(QModelIndex index)
{
    if (!m_model || !index.isValid() || index.data(TreeItem::RoleItemType).toInt() != TreeItem::VyxItem)
        return;
    // Marked before removal, while the index still leads to its project.
    m_recovery.markChanged(index);
    m_model->removeRows(index.row(), 1, index.parent());
    m_modified = true;
}

void SolutionManager::removeProject(QModelIndex index)
{
    if (!m_model || !index.isValid() || index.data(TreeItem::RoleItemType).toInt() != TreeItem::ProjectItem)
        return;
    // The path is read before the row goes and the index no longer names it.
    const QString file = index.data(ProjectRole::FilePath).toString();
    m_model->removeRows(index.row(), 1, index.parent());
    // The files go only once the solution no longer lists the project; the save deletes the
    // copies that this run's autosave wrote, the project's among them.
    if (!saveModel()) {
        // The row is gone from the model but not saved, so the project file stays.
        m_modified = true;
        return;
    }
    // A file that a remaining project still reads (an entry listed twice) stays.
    QSet<QString> inUse;
    const QModelIndex top = m_model->index(0, 0);
    for (int row = 0; row < m_model->rowCount(top); ++row)
        inUse.insert(cleanKey(m_model->index(row, 0, top).data(ProjectRole::FilePath).toString()));
    // Only an existing regular ".pvorn" file that no remaining project reads is deleted.
    if (!file.isEmpty() && file.endsWith(QLatin1String(".pvorn")) && !inUse.contains(cleanKey(file))
        && QFileInfo(file).isFile())
        QFile::remove(file);
}

void SolutionManager::saveAll()
{
    // A solution without projects is not saved.
    if (!m_model || m_model->rowCount(m_model->index(0, 0)) == 0)
        return;
    if (saveModel())
        m_modified = false;
}
