#include "autosavecommand.h"

#include "timing.h"

#include "modelsolution.h"
#include "solutionitem.h"
#include "solutionmanager.h"

#include <QFile>
#include <QSettings>

QString printAutosaveTimings(ModelSolution &model, const QString &settingsFile, int repeat)
{
    QSettings settings(settingsFile, QSettings::IniFormat);
    settings.setValue(QStringLiteral("Main/AutosaveSteps"), 1);
    SolutionManager manager;
    manager.setMainTreeModel(&model);
    manager.setSettings(&settings);
    const QString backup = manager.recovery().backupSolutionFile();

    // Once each before timing, so that both find the files and folders in the same state.
    QString error = model.solutionItem()->save();
    if (!error.isEmpty())
        return error;
    manager.someVyxEdited(true);
    if (!QFile::exists(backup))
        return QStringLiteral("The autosave wrote no backup: %1").arg(backup);

    const Timing save = measure(repeat, [&] {
        const QString saveError = model.solutionItem()->save();
        if (error.isEmpty())
            error = saveError;
    });
    const Timing autosave = measure(repeat, [&] { manager.someVyxEdited(true); });
    if (!error.isEmpty())
        return error;
    printTiming(QStringLiteral("autosave"), autosave);
    printTiming(QStringLiteral("save"), save);
    printRatio(QStringLiteral("autosave_vs_save_ratio"), autosave.medianMs, save.medianMs);
    manager.recovery().removeBackups();
    return QString();
}
