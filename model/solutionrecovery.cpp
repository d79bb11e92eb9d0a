#include "solutionrecovery.h"

#include "modelsolution.h"
#include "projectitem.h"
#include "prompter.h"
#include "solutionbackup.h"
#include "solutionitem.h"
#include "solutionmanager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QVector>

namespace {

void removeFile(const QString &path)
{
    const QFileInfo info(path);
    if (info.isFile() || info.isSymLink())
        QFile::remove(path);
}

ProjectItem *projectAt(const QModelIndex &index)
{
    return static_cast<ProjectItem *>(index.internalPointer());
}

} // namespace

SolutionRecovery::SolutionRecovery(SolutionManager *manager)
    : m_manager(manager)
{
}

void SolutionRecovery::setModel(ModelSolution *model)
{
    m_model = model;
    m_changed.clear();
    m_copied.clear();
    m_told.clear();
}

void SolutionRecovery::setSettings(QSettings *settings)
{
    m_settings = settings;
    // Taken within the range Options offers, so what runs is what the dialog shows.
    m_steps = settings ? qBound(0, settings->value(QStringLiteral("Main/AutosaveSteps"), 0).toInt(), 99) : 0;
}

void SolutionRecovery::markChanged(const QModelIndex &index)
{
    if (!m_model || !index.isValid() || !qobject_cast<const VORNViewModel *>(index.model()))
        return;
    const auto *item = static_cast<const TreeItem *>(index.internalPointer());
    while (item && item->type() != TreeItem::ProjectItem)
        item = item->parent();
    if (item && item->parent() == m_model->solutionItem())
        m_changed.insert(item);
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
    // work on, keeps its names throughout. A project unchanged since the last autosave keeps the
    // copy written then, or is read from its own file.
    QVector<SolutionBackup::Blocked> blocked;
    const QString error = SolutionBackup::write(*solution, m_changed, m_copied, m_written, blocked);
    if (!error.isEmpty()) {
        Prompter::show(Prompter::Icon::Warning, nullptr, QCoreApplication::translate("ModelSolution", "Save"), error,
            QCoreApplication::translate("ModelSolution", "Ok"));
        return;
    }
    // What could not be copied is tried again at the next autosave, once the file in the way is gone.
    QSet<const TreeItem *> pending;
    for (const SolutionBackup::Blocked &copy : qAsConst(blocked)) {
        if (!copy.project) {
            pending = m_changed;
            break;
        }
        pending.insert(copy.project);
    }
    m_changed = pending;
    tellBlocked(blocked);
}

void SolutionRecovery::tellBlocked(const QVector<SolutionBackup::Blocked> &blocked)
{
    for (const SolutionBackup::Blocked &copy : blocked) {
        if (m_told.contains(copy.file))
            continue;
        m_told.insert(copy.file);
        const QString file = QDir::toNativeSeparators(copy.file);
        const QString text = copy.project
            ? tr("The file %1 was not written by this autosave and is left as it is. The edits of the project "
                 "\"%2\" are not autosaved until that file is recovered or removed.")
                  .arg(file, copy.project->data(ProjectRole::Name).toString())
            : tr("The file %1 was not written by this autosave and is left as it is. The edits of this solution "
                 "are not autosaved until that file is recovered or removed.")
                  .arg(file);
        Prompter::show(Prompter::Icon::Warning, nullptr, tr("Autosave"), text, tr("Ok"));
    }
}

void SolutionRecovery::reset()
{
    m_counter = 0;
    removeBackups();
    m_changed.clear();
    m_copied.clear();
}

QString SolutionRecovery::backupSolutionFile() const
{
    if (!m_model || m_model->solutionItem()->data(SolutionRole::Folder).toString().isEmpty())
        return QString();
    return m_model->solutionItem()->filePath(SolutionBackup::prefix());
}

void SolutionRecovery::removeBackups()
{
    // A file that a project of the solution now reads is the user's.
    const QSet<QString> own = m_model ? SolutionBackup::ownFiles(*m_model->solutionItem()) : QSet<QString>();
    for (const QString &path : qAsConst(m_written)) {
        if (!own.contains(SolutionBackup::fileKey(path)))
            removeFile(path);
    }
    m_written.clear();
}

void SolutionRecovery::removeListed(const QString &backupPath, const QStringList &copies)
{
    for (const QString &copy : copies)
        removeFile(copy);
    removeFile(backupPath);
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
    const Prompter::Message question = Prompter::question(Prompter::Icon::Question, nullptr, tr("Recover Solution"),
        tr("By location solutions found files recovery after completion of critical applications. "
           "Restore solution?"),
        { tr("Yes"), tr("No") });
    if (Prompter::current()->ask(question) != 0) {
        const QStringList copies
            = SolutionBackup::listedCopies(backup, SolutionBackup::ownFiles(*m_model->solutionItem()), nullptr);
        removeListed(backup, copies);
        return Result::NotRestored;
    }
    return restoreFrom(backup);
}

void SolutionRecovery::refuseRestore()
{
    Prompter::show(Prompter::Icon::Critical, nullptr, tr("Error restore"),
        tr("File repairing damaged. Project is not opened."), tr("Ok"));
}

bool SolutionRecovery::restore(const QString &backupPath)
{
    return restoreFrom(backupPath) == Result::Restored;
}

SolutionRecovery::Result SolutionRecovery::restoreFrom(const QString &backupPath)
{
    // Which entries are copies is known only beside the solution's own files: an entry that names
    // a project's own file is that project unchanged, whatever its name.
    QString error;
    const QStringList copies = m_model
        ? SolutionBackup::listedCopies(backupPath, SolutionBackup::ownFiles(*m_model->solutionItem()), &error)
        : QStringList();
    bool complete = m_model && error.isEmpty();
    for (const QString &copy : copies)
        complete = complete && QFileInfo(copy).isFile();
    if (!complete) {
        // A restore without every copy would save a solution that names copies, or lose edits:
        // the solution stays as it was opened, and so does every file.
        refuseRestore();
        return Result::NotRestored;
    }
    QSet<QString> copyKeys;
    for (const QString &copy : copies)
        copyKeys.insert(SolutionBackup::fileKey(copy));

    // The main window answers with a new, empty model, handed to this object before emit returns.
    emit m_manager->solutionIsClose();
    if (!isFresh(m_model)) {
        refuseRestore();
        return Result::RestoreFailed;
    }
    const auto fail = [this] {
        refuseRestore();
        // What a failed load left is no solution to save over the backups.
        emit m_manager->solutionIsClose();
        return Result::RestoreFailed;
    };
    if (!m_model->loadFromFile(backupPath))
        return fail();
    const QModelIndex top = m_model->index(0, 0);
    const int projects = m_model->rowCount(top);
    if (projects == 0)
        return fail();
    QVector<bool> restored(projects, false);
    for (int row = 0; row < projects; ++row) {
        const ProjectItem *project = projectAt(m_model->index(row, 0, top));
        restored[row] = copyKeys.contains(SolutionBackup::fileKey(project->filePath()));
        if (restored.at(row) && project->loadFailed())
            return fail();
    }

    const QString solutionName = top.data(SolutionRole::Name).toString();
    if (solutionName.startsWith(SolutionBackup::prefix()))
        m_model->setData(top, solutionName.mid(1), SolutionRole::Name);
    for (int row = 0; row < projects; ++row) {
        if (restored.at(row)) {
            const QModelIndex project = m_model->index(row, 0, top);
            m_model->setData(project, project.data(ProjectRole::Name).toString().mid(1), ProjectRole::Name);
        }
    }
    // A solution that lists one file twice reads it once; its copy lists that file for the entry
    // kept unread, which must stay unread beside the restored project.
    QSet<QString> files;
    for (int row = 0; row < projects; ++row) {
        const QModelIndex index = m_model->index(row, 0, top);
        ProjectItem *project = projectAt(index);
        const QString key = SolutionBackup::fileKey(project->filePath());
        if (key.isEmpty())
            continue;
        if (!files.contains(key)) {
            files.insert(key);
            continue;
        }
        if (project->loadFailed())
            continue;
        // No autosave lists a copy twice: a backup that does was made by hand.
        if (restored.at(row))
            return fail();
        m_model->removeRows(0, m_model->rowCount(index), index);
        project->setDuplicate();
    }

    if (!m_model->save())
        return Result::RestoreFailed;
    removeListed(backupPath, copies);
    reset();
    return Result::Restored;
}
