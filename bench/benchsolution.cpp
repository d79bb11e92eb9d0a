/*
 * Loads a solution and reports problems as text instead of message boxes, and can repoint a loaded
 * solution and its projects at another folder. load returns the solution's own error if there is
 * one; otherwise it returns the failed projects' texts joined by newlines, or an empty string.
 * moveSolution sets the solution folder to outDir and gives each project that has a folder a
 * stored path below outDir, built by storedPathBelow and created on disk.
 */
#include "benchsolution.h"

#include "modelsolution.h"
#include "projectitem.h"
#include "solutionitem.h"

#include <QDir>

namespace {

// The stored path below outDir for a project folder: the same relative folder for one below the
// solution's folder, "./outside" followed by the absolute folder for any other.
QString storedPathBelow(const QString &solutionFolder, const QString &projectFolder)
{
    // Examples with the solution in /a. Project /a/p gives "p", so the result is "./p/". Project
    // /a gives ".", so the result is "./". Project /b/q gives "../b/q", so the result is
    // "./outside/b/q/".
    const QString relative = QDir(solutionFolder).relativeFilePath(projectFolder);
    if (relative.isEmpty() || relative == QLatin1String("."))
        return QStringLiteral("./");
    if (relative.startsWith(QLatin1String("..")) || QDir::isAbsolutePath(relative))
        return QStringLiteral("./outside") + QDir::cleanPath(QDir(projectFolder).absolutePath()) + QLatin1Char('/');
    return QStringLiteral("./") + relative + QLatin1Char('/');
}

} // namespace

QString load(ModelSolution &model, const QString &path)
{
    const QString error = model.solutionItem()->load(path);
    if (!error.isEmpty())
        return error;
    const QStringList failed = model.solutionItem()->failedProjects();
    return failed.isEmpty() ? QString() : failed.join(QLatin1Char('\n'));
}

void moveSolution(ModelSolution &model, const QString &outDir)
{
    QDir().mkpath(outDir);
    const QModelIndex top = model.index(0, 0);
    // The old folder is read before it is overwritten, because project paths are measured against
    // it.
    const QString solutionFolder = top.data(SolutionRole::Folder).toString();
    model.setData(top, QDir(outDir).absolutePath(), SolutionRole::Folder);
    for (int row = 0; row < model.rowCount(top); ++row) {
        const QModelIndex project = model.index(row, 0, top);
        const QString folder = project.data(ProjectRole::Folder).toString();
        // A project without a folder keeps its stored path and gets no folder under outDir.
        if (folder.isEmpty())
            continue;
        const QString stored = storedPathBelow(solutionFolder, folder);
        QDir(outDir).mkpath(stored);
        model.setData(project, stored, ProjectRole::StoredPath);
    }
}
