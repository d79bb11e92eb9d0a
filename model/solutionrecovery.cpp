#include "solutionrecovery.h"

#include "modelsolution.h"
#include "projectitem.h"
#include "prompter.h"
#include "solutionitem.h"
#include "solutionmanager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>

namespace {

QString prefix()
{
    return QString(QLatin1Char(SolutionRecovery::BackupPrefix));
}

QString cleanKey(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// Names as the user gave them: only the backup's own prefix is taken off.
void stripPrefix(ModelSolution &model, const QModelIndex &index, int role)
{
    const QString name = index.data(role).toString();
    if (name.startsWith(QLatin1Char(SolutionRecovery::BackupPrefix)))
        model.setData(index, name.mid(1), role);
}

} // namespace

SolutionRecovery::SolutionRecovery(SolutionManager *manager)
    : m_manager(manager)
{
}

void SolutionRecovery::setModel(ModelSolution *model)
{
    m_model = model;
}

void SolutionRecovery::setSettings(QSettings *settings)
{
    m_settings = settings;
    m_steps = settings ? settings->value(QStringLiteral("Main/AutosaveSteps"), 0).toInt() : 0;
}

void SolutionRecovery::autosaveStep()
{
    if (m_steps <= 0 || !m_model)
        return;
    ++m_counter;
    if (m_counter % m_steps != 0)
        return;
    SolutionItem *solution = m_model->solutionItem();
    if (solution->childCount() == 0 || solution->data(SolutionRole::Folder).toString().isEmpty())
        return;
    // The copies are written under their own names; the model, which views and the user's save
    // work on, keeps its names throughout.
    const QString error = solution->save(prefix());
    if (!error.isEmpty()) {
        Prompter::show(Prompter::Icon::Warning, nullptr, QCoreApplication::translate("ModelSolution", "Save"), error,
            QCoreApplication::translate("ModelSolution", "Ok"));
    }
    // The backups stay visible "~" files: this system has no hidden attribute.
}

void SolutionRecovery::reset()
{
    m_counter = 0;
    removeBackups();
}

QString SolutionRecovery::backupSolutionFile() const
{
    if (!m_model || m_model->solutionItem()->data(SolutionRole::Folder).toString().isEmpty())
        return QString();
    return m_model->solutionItem()->filePath(prefix());
}

QStringList SolutionRecovery::backupFiles() const
{
    const QString solutionBackup = backupSolutionFile();
    if (solutionBackup.isEmpty())
        return {};
    const SolutionItem *solution = m_model->solutionItem();
    // A backup name can be the name of another project's own file ("~a" beside "a"): that file
    // is the user's, never a backup.
    QSet<QString> ownFiles;
    QStringList backups;
    for (int row = 0; row < solution->childCount(); ++row) {
        const auto *project = static_cast<const ProjectItem *>(solution->child(row).data());
        const QString own = project->filePath();
        if (!own.isEmpty())
            ownFiles.insert(cleanKey(own));
        const QString backup = project->filePath(prefix());
        if (!backup.isEmpty())
            backups.append(backup);
    }
    QStringList result;
    for (const QString &backup : qAsConst(backups)) {
        if (!ownFiles.contains(cleanKey(backup)))
            result.append(backup);
    }
    result.append(solutionBackup);
    return result;
}

void SolutionRecovery::removeBackups()
{
    for (const QString &path : backupFiles()) {
        const QFileInfo info(path);
        if (info.isFile() || info.isSymLink())
            QFile::remove(path);
    }
}

bool SolutionRecovery::isFresh(const ModelSolution *model)
{
    if (!model)
        return false;
    const SolutionItem *solution = model->solutionItem();
    return solution->childCount() == 0 && solution->data(SolutionRole::Folder).toString().isEmpty()
        && solution->data(SolutionRole::Name).toString().isEmpty();
}

SolutionRecovery::Result SolutionRecovery::checkRecover()
{
    const QString backup = backupSolutionFile();
    if (backup.isEmpty() || !QFileInfo(backup).isFile())
        return Result::NotRestored;
    Prompter::Message message;
    message.icon = Prompter::Icon::Question;
    message.title = tr("Recover Solution");
    message.text = tr("By location solutions found files recovery after completion of critical applications. "
                      "Restore solution?");
    message.buttons = QStringList { tr("Yes"), tr("No") };
    message.defaultButton = 0;
    message.escapeButton = 1;
    if (Prompter::current()->ask(message) != 0) {
        removeBackups();
        return Result::NotRestored;
    }
    return restore(backup) ? Result::Restored : Result::RestoreFailed;
}

void SolutionRecovery::refuseRestore()
{
    Prompter::show(Prompter::Icon::Critical, nullptr, tr("Error restore"),
        tr("File repairing damaged. Project is not opened."), tr("Ok"));
}

bool SolutionRecovery::restore(const QString &backupPath)
{
    // The main window answers with a new, empty model, handed to this object before emit returns.
    emit m_manager->solutionIsClose();
    if (!isFresh(m_model)) {
        refuseRestore();
        return false;
    }
    if (!m_model->loadFromFile(backupPath)) {
        refuseRestore();
        // What a failed load left is no solution to save over the backups.
        emit m_manager->solutionIsClose();
        return false;
    }
    const QModelIndex top = m_model->index(0, 0);
    const int projects = m_model->rowCount(top);
    if (projects == 0) {
        refuseRestore();
        emit m_manager->solutionIsClose();
        return false;
    }
    stripPrefix(*m_model, top, SolutionRole::Name);
    for (int row = 0; row < projects; ++row)
        stripPrefix(*m_model, m_model->index(row, 0, top), ProjectRole::Name);
    if (!m_model->save())
        return false;
    reset();
    return true;
}
