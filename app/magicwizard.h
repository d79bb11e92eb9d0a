// The modal "Create Project" wizard: a project template, the new project's name and either a
// new solution for it or the open solution. It checks the input and makes the folder and the
// empty files before it accepts; the solution manager writes them.
#pragma once

#include "dialogrunner.h"
#include "wizardrecord.h"

#include <QDialog>
#include <QPointer>
#include <QScopedPointer>

class ModelSolution;
class QAbstractItemModel;
class QItemSelection;
class QItemSelectionModel;
class QModelIndex;
class QStandardItemModel;
class TableViewTypeProject;

namespace Ui {
class ChangeTypeWizard;
}

class MagicWizard : public QDialog
{
    Q_OBJECT
public:
    using WizardResult = WizardRecord;

    // The template tree stays the caller's and must outlive the wizard.
    explicit MagicWizard(QAbstractItemModel *templateModel);
    ~MagicWizard() override;

    // The open solution, whose project names a project added to it may not repeat.
    void setSolutionModel(ModelSolution *model);
    void setNewSolutionData(const WizardResult &record);
    void setCurrentSolutionData(const WizardResult &record);
    void setSolutionOpen(bool open);
    // The wizard's own default location, made when it is chosen and missing.
    void setDefaultLocation(const QString &location) { m_defaultLocation = location; }
    // What was entered, with the folder and files made on acceptance.
    WizardResult wizardData() const;

    // The solution manager's way to run the wizard: built from the request, run by dialogRunner,
    // and answered only when the wizard accepted itself, that is once its files exist.
    static WizardRunner runner(const DialogRunner &dialogRunner = execDialogRunner());

public slots:
    void browseLocation();
    void checkCreateDir(int state);
    void checkedIconSize(bool checked);
    void rechangeAddProjectIn(int mode);
    void setTextSolutionName(const QString &text);
    void changeTreeItem(const QItemSelection &selected, const QItemSelection &deselected);
    void find(const QString &text);
    void checkDataProjectWizard();

private:
    WizardResult enteredData() const;
    void fillFrom(const WizardResult &record);
    void warn(const QString &text, const QString &windowIcon = QString());
    bool projectNameTaken(const QString &name) const;
    // The type model: every type of these categories whose name holds filter (any case), or
    // one row of emptyText when there is none.
    void listTypes(const QList<QModelIndex> &categories, const QString &filter, const QString &emptyText);
    QList<QModelIndex> categories() const;
    void setMessageRow(const QString &text);

    QScopedPointer<Ui::ChangeTypeWizard> m_form;
    TableViewTypeProject *m_typeTable = nullptr;
    QAbstractItemModel *m_templateModel = nullptr;
    QStandardItemModel *m_typeModel = nullptr;
    QItemSelectionModel *m_templateSelection = nullptr;
    WizardResult m_currentSolution;
    WizardResult m_newSolution;
    QString m_defaultLocation;
    QPointer<ModelSolution> m_solutionModel;
    // The folder and files that the accepted input made.
    QStringList m_createdFiles;
    QString m_createdFolder;
};
