/*
 * Works out where a new-project wizard record puts its solution and project files, checks the
 * names it holds, and creates the folder and empty files on disk. folder() is the base of every
 * path, so solutionFile(), projectFile() and files() share its cleaning. create() checks names
 * through checkNames(), refuses targets that exist, makes the optional solution folder, then
 * creates each path of files(), listing what it made in createdFiles and createdFolder.
 * removeUnused() takes back only what those lists name, and create() calls it itself when a file
 * cannot be made.
 */
#include "wizardrecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The wizard shows these texts; they are translated with its own.
QString wizardText(const char *text)
{
    return QCoreApplication::translate("MagicWizard", text);
}

bool isFileName(const QString &name)
{
    // Only the name itself is judged: "a.b" passes, while "a/b", ".." or a name holding a tab is
    // refused.
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QString notAName()
{
    return wizardText(QT_TRANSLATE_NOOP(
        "MagicWizard", "A name may not be \".\" or \"..\", nor hold \"/\", \"\\\" or control characters."));
}

} // namespace

namespace WizardTargets {

QString folder(const WizardRecord &record)
{
    // A location typed or stored with a trailing "/" would give paths with "//", which name the same
    // files as the clean ones but compare unequal: the recent list would show a solution twice.
    if (record.mode == WizardRecord::NewSolution && record.createFolder)
        return QDir::cleanPath(record.location + QLatin1Char('/') + record.solutionName);
    // A project added to a solution, or a new solution without its own folder, goes straight into
    // the location.
    return QDir::cleanPath(record.location);
}

QString solutionFile(const WizardRecord &record)
{
    return folder(record) + QLatin1Char('/') + record.solutionName + QStringLiteral(".svorn");
}

QString projectFile(const WizardRecord &record)
{
    return folder(record) + QLatin1Char('/') + record.projectName + QStringLiteral(".pvorn");
}

QStringList files(const WizardRecord &record)
{
    // The solution file comes first, so when the project file then fails, the solution file is
    // already listed and gets removed.
    if (record.mode == WizardRecord::AddToSolution)
        return { projectFile(record) };
    return { solutionFile(record), projectFile(record) };
}

QString checkNames(const WizardRecord &record)
{
    if (record.projectName.isEmpty())
        return wizardText(QT_TRANSLATE_NOOP("MagicWizard", "Please input project name, or click \"Cancel\""));
    if (!isFileName(record.projectName))
        return notAName();
    // A project added to an open solution makes no solution file, so its solution name is not
    // checked.
    if (record.mode == WizardRecord::AddToSolution)
        return QString();
    if (record.solutionName.isEmpty())
        return wizardText(QT_TRANSLATE_NOOP("MagicWizard", "Please input solution name, or click \"Cancel\""));
    return isFileName(record.solutionName) ? QString() : notAName();
}

QString create(WizardRecord &record)
{
    // Cleared first, so a failed call lists nothing from an earlier run and removeUnused() cannot
    // touch older files.
    record.createdFiles.clear();
    record.createdFolder.clear();
    const QString nameError = checkNames(record);
    if (!nameError.isEmpty())
        return nameError;
    // Both existence checks come before anything is made, so a refusal here leaves nothing to take
    // back.
    if (record.mode == WizardRecord::NewSolution && QFileInfo::exists(solutionFile(record)))
        return wizardText(QT_TRANSLATE_NOOP(
            "MagicWizard", "Solution file already exists. Please select a different name or location."));
    if (QFileInfo::exists(projectFile(record)))
        return wizardText(QT_TRANSLATE_NOOP(
            "MagicWizard", "Project file already exists. Please select a different name or location."));

    const QString noRights
        = wizardText(QT_TRANSLATE_NOOP("MagicWizard", "There are not enough rights to create the file."));
    if (record.mode == WizardRecord::NewSolution && record.createFolder) {
        // mkdir also fails when the folder exists already, so an existing folder is refused rather
        // than shared.
        if (!QDir(record.location).mkdir(record.solutionName))
            return noRights;
        // Set only after mkdir succeeded, so removeUnused() never takes away a folder this call
        // did not make.
        record.createdFolder = folder(record);
    }
    for (const QString &path : files(record)) {
        // NewOnly: a file that appeared since the check above is the user's, not ours to empty.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            // Removes the files made so far and the folder; the lists are then emptied so that the
            // caller cannot remove them a second time.
            removeUnused(record);
            record.createdFiles.clear();
            record.createdFolder.clear();
            return noRights;
        }
        record.createdFiles.append(path);
    }
    return QString();
}

void removeUnused(const WizardRecord &record)
{
    for (const QString &path : record.createdFiles) {
        const QFileInfo info(path);
        // A file someone has written to since it was made, or a link put in its place, is kept.
        if (info.isFile() && !info.isSymLink() && info.size() == 0)
            QFile::remove(path);
    }
    // rmdir takes only an empty folder.
    if (!record.createdFolder.isEmpty())
        QDir().rmdir(record.createdFolder);
}

} // namespace WizardTargets
