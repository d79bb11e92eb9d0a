// What the new-project wizard is given and returns, and the files it makes for the solution manager.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class ModelSolution;
class QAbstractItemModel;

struct WizardRecord
{
    enum Mode : int { NewSolution = 0, AddToSolution = 1 };

    QString projectName;
    QString location; // a folder
    QString solutionName;
    int mode = NewSolution;
    bool createFolder = false; // a folder named after the new solution inside the location
    // What WizardTargets::create() made, so that what nobody wrote to can be taken away again.
    QStringList createdFiles;
    QString createdFolder;
};

struct WizardRequest
{
    QAbstractItemModel *templateModel = nullptr;
    ModelSolution *solutionModel = nullptr;
    WizardRecord newSolution; // the defaults of a new solution
    WizardRecord currentSolution; // the open solution's data, when one is open
    bool solutionOpen = false;
    // Where new solutions go unless the user chose another place; made when it is missing.
    QString defaultLocation;
};

// Runs the wizard modally; true, with result filled, when it was accepted.
using WizardRunner = std::function<bool(const WizardRequest &request, WizardRecord &result)>;

// Where a wizard record puts its files. A new solution gets its solution file and its first
// project's file; a project added to the open solution gets only its own file, in the location
// itself, which is the folder the solution manager gives the project.
namespace WizardTargets {

QString folder(const WizardRecord &record);
QString solutionFile(const WizardRecord &record);
QString projectFile(const WizardRecord &record);

// The files the record makes: the solution and project files, or the project file alone.
QStringList files(const WizardRecord &record);

// An error text when the names of the record cannot name our files: an empty name, "." or "..",
// or one holding "/", "\" or a control character, which would lead out of the folder or name
// another file than the one shown; empty when they can.
QString checkNames(const WizardRecord &record);

// Refuses names as checkNames() does and files that exist already, then makes the folder and
// the empty files, listing them in the record. Any failure takes back what was made and gives
// the error text; an empty text on success.
QString create(WizardRecord &record);

// Removes the files the record made that are still empty, then its folder when that is empty.
void removeUnused(const WizardRecord &record);

} // namespace WizardTargets
