/*
 * Times the autosave of a loaded solution against a full save, then times the autosave after a
 * one-tile edit against saving the single project that edit touched. A SolutionManager is built
 * over the model, reading an INI settings file in which Main/AutosaveSteps is set to 1. Projects
 * are marked changed through the manager's recovery object, and someVyxEdited or vyxEdited
 * triggers the autosave. One untimed save and autosave run first and must leave the backup file.
 * The first save error is returned, the edited tile is put back, and backups are removed only when
 * everything succeeded.
 */
#include "autosavecommand.h"

#include "timing.h"

#include "modelsolution.h"
#include "projectitem.h"
#include "solutionitem.h"
#include "solutionmanager.h"
#include "tileitem.h"

#include <QFile>
#include <QSettings>

namespace {

// The first line tile below parent, depth first; invalid when there is none.
QModelIndex firstLine(const QAbstractItemModel &model, const QModelIndex &parent)
{
    // The search is pre-order. Each row is tested before its subtree, and the whole subtree is
    // searched before the next row. Example: with rows A (not a line, with a line child A1) then B
    // (a line), A1 is returned, not B.
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        if (index.data(TileRole::TypeTile).toInt() == TileItem::TileLine)
            return index;
        const QModelIndex below = firstLine(model, index);
        if (below.isValid())
            return below;
    }
    return QModelIndex();
}

} // namespace

QString printAutosaveTimings(ModelSolution &model, const QString &settingsFile, int repeat)
{
    QSettings settings(settingsFile, QSettings::IniFormat);
    settings.setValue(QStringLiteral("Main/AutosaveSteps"), 1);
    SolutionManager manager;
    manager.setMainTreeModel(&model);
    manager.setSettings(&settings);
    const QString backup = manager.recovery().backupSolutionFile();
    const QModelIndex top = model.index(0, 0);
    // Every project changed: the autosave copies the whole solution.
    const auto changeAll = [&] {
        for (int row = 0; row < model.rowCount(top); ++row)
            manager.recovery().markChanged(model.index(row, 0, top));
    };

    // Once each before timing, so that both find the files and folders in the same state.
    QString error = model.solutionItem()->save();
    // A failed warm-up save ends the command here, before any backup check or timing.
    if (!error.isEmpty())
        return error;
    changeAll();
    manager.someVyxEdited(true);
    if (!QFile::exists(backup))
        return QStringLiteral("The autosave wrote no backup: %1").arg(backup);

    // error keeps only the first failing save's text. A later failure never overwrites it, and the
    // check waits until timing is done so every repeat still runs.
    const Timing save = measure(repeat, [&] {
        const QString saveError = model.solutionItem()->save();
        if (error.isEmpty())
            error = saveError;
    });
    // changeAll goes to measure together with the autosave call, so the recovery object sees every
    // project as changed for the autosaves being timed.
    const Timing autosave = measure(
        repeat, [&] { manager.someVyxEdited(true); }, changeAll);
    if (!error.isEmpty())
        return error;
    printTiming(QStringLiteral("autosave"), autosave);
    printTiming(QStringLiteral("save"), save);
    printRatio(QStringLiteral("autosave_vs_save_ratio"), autosave.medianMs, save.medianMs);

    // One tile of the first project's first controller changed, as one edit in its tab does.
    const QModelIndex project = model.index(0, 0, top);
    const QModelIndex controller = model.index(0, 0, project);
    const QModelIndex line = firstLine(model, controller);
    if (!line.isValid())
        return QStringLiteral("The first line controller has no line to edit");
    // The original length is read once. Later edits are built from it, and it is written back
    // after timing.
    const double length = line.data(TileRole::Length).toDouble();
    int edits = 0;
    // The new length alternates so each call really changes the data. Example: with length 10, the
    // edits write 11, 10, 11, 10 as edits counts 1, 2, 3, 4.
    const auto editTile = [&] { model.setData(line, length + (++edits % 2), TileRole::Length); };
    const Timing oneEdit = measure(
        repeat, [&] { manager.vyxEdited(controller); }, editTile);
    // The cast relies on the model keeping a ProjectItem pointer behind each project row's index.
    const auto *projectItem = static_cast<const ProjectItem *>(project.internalPointer());
    const Timing projectSave = measure(repeat, [&] {
        const QString saveError = projectItem->save();
        if (error.isEmpty())
            error = saveError;
    });
    // The tile is restored before the error check, so it is put back even when a project save
    // failed.
    model.setData(line, length, TileRole::Length);
    if (!error.isEmpty())
        return error;
    printTiming(QStringLiteral("autosave_one_edit_ms"), oneEdit);
    printTiming(QStringLiteral("project_save"), projectSave);
    printRatio(QStringLiteral("autosave_one_edit_vs_project_save_ratio"), oneEdit.medianMs, projectSave.medianMs);
    // Reached only when no error occurred. An early return leaves the backups in place.
    manager.recovery().removeBackups();
    return QString();
}
