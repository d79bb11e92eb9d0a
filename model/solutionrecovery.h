// Autosave of the open solution under "~" names every few edits, and its recovery on opening.
#pragma once

#include "solutionbackup.h"

#include <QCoreApplication>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

class ModelSolution;
class QModelIndex;
class QSettings;
class SolutionManager;
class TreeItem;

class SolutionRecovery
{
    Q_DECLARE_TR_FUNCTIONS(SolutionRecovery)
public:
    enum class Result { NotRestored, Restored, RestoreFailed };

    explicit SolutionRecovery(SolutionManager *manager);

    void setModel(ModelSolution *model);
    // Reads the number of edits per autosave from "Main/AutosaveSteps" (0 or missing: off).
    void setSettings(QSettings *settings);

    // The project of index (an index of any model naming a project or an item below one) has
    // changed: the next autosave writes its copy.
    void markChanged(const QModelIndex &index);
    // Counts one edit; every N-th writes the copies of the projects changed since the last one,
    // and the copy of the solution file. A file of a copy's name that this object did not write is
    // left alone: the user is told once, and that copy is tried again at the next autosave.
    void autosaveStep();
    // Counts from 0 again and deletes the backups.
    void reset();
    // Deletes the files that this object's autosave wrote since the last reset; never a file it
    // only finds by its name.
    void removeBackups();

    // After a solution was opened: offers to restore it when its backup exists. Yes restores it;
    // No deletes the copies that the backup lists, and the backup.
    Result checkRecover();
    // Replaces the model with the solution of the backup at backupPath and saves it under its own
    // names. On failure the backups stay and false is returned; when a copy that the backup lists
    // is missing, nothing is changed at all.
    bool restore(const QString &backupPath);

    // The backup copy of the open solution's file; empty while no solution is open.
    QString backupSolutionFile() const;
    int stepsPerAutosave() const { return m_steps; }

    // True for a model as the main window makes it: no name, no folder, no project. Loading adds
    // to what a model holds, so only such a model may load a solution.
    static bool isFresh(const ModelSolution *model);

private:
    Result restoreFrom(const QString &backupPath);
    // Deletes the copies that the backup solution file lists, then that file.
    static void removeListed(const QString &backupPath, const QStringList &copies);
    void refuseRestore();
    // Tells the user, once for each file, which copies an autosave leaves alone.
    void tellBlocked(const QVector<SolutionBackup::Blocked> &blocked);

    int m_counter = 0;
    int m_steps = 0;
    ModelSolution *m_model = nullptr;
    QSettings *m_settings = nullptr;
    SolutionManager *m_manager;
    // Projects (compared, never followed) changed since the last autosave, and those whose copy
    // was written since the last save: the backup solution file lists the copy for these.
    QSet<const TreeItem *> m_changed;
    QSet<const TreeItem *> m_copied;
    // What the autosave wrote since the last reset.
    QStringList m_written;
    // The files in the way of a copy that the user has been told of, for the open solution.
    QSet<QString> m_told;
};
