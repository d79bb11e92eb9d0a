// The life of the open solution: the close question, opening, creating, adding and removing
// projects and line controllers, saving, the modified flag, and the autosave it drives.
#pragma once

#include "controllerrecord.h"
#include "recentelement.h"
#include "solutionrecovery.h"
#include "wizardrecord.h"

#include <QModelIndex>
#include <QObject>

class ModelSolution;
class QSettings;
class QStandardItemModel;

class SolutionManager : public QObject
{
    Q_OBJECT
public:
    // Answers of closeSolutionWithQuestion(): no solution was open, or the values of the message
    // box buttons QMessageBox::Save, QMessageBox::Discard and QMessageBox::Cancel.
    enum CloseAnswer : int { NoSolution = 0, Save = 0x00000800, Discard = 0x00800000, Cancel = 0x00400000 };

    explicit SolutionManager(QObject *parent = nullptr);
    ~SolutionManager() override;

    // The wizard and the line-controller dialog; without a runner they are never shown.
    void setWizardRunner(const WizardRunner &runner) { m_wizardRunner = runner; }
    void setControllerRunner(const ControllerRunner &runner) { m_controllerRunner = runner; }

    ModelSolution *model() const { return m_model; }
    bool isModified() const { return m_modified; }
    SolutionRecovery &recovery() { return m_recovery; }

    // A new solution from the wizard's record: its folder, first project and first controller.
    void createSolution(const WizardRecord &result);
    // The stored path of a project in folder: "./" in the solution's folder, "./" and the
    // relative folder with "/" on the same drive, else folder itself.
    QString relativeProjectPath(const QString &folder) const;
    // The wizard's project templates; the caller owns the model.
    static QStandardItemModel *templateModel();
    void applyWizardResult(const WizardRecord &result);

signals:
    void solutionIsClose();
    void viewTab(QModelIndex index);
    void loaded();
    void createdProj();
    void recentProj(RecentElement element);
    void restored();

public slots:
    void setMainTreeModel(ModelSolution *model);
    void createProjectWizard();
    void removeProject(QModelIndex index);
    void openSolution();
    bool openSolutionPath(QString path);
    int closeSolutionWithQuestion();
    void saveAll();
    QModelIndex addVyx(QModelIndex index);
    void editParamVyx(QModelIndex index);
    void removeVyx(QModelIndex index);
    void someVyxEdited(bool flag);
    // An edit of the line controller at index (an index of any model naming it), made in its tab,
    // the panel or the order dialog: its project goes into the next autosave, then someVyxEdited.
    void vyxEdited(const QModelIndex &controller, bool flag = true);
    void setSettings(QSettings *settings);

private:
    bool solutionOpen() const;
    // Saves through the model; a successful save makes the backups needless.
    bool saveModel();
    void openPath(const QString &path, bool recentFirst);
    // "Projects" in the working directory (the program's folder): new solutions go there at first.
    static QString defaultWizardPath();
    QString lastWizardPath() const;

    ModelSolution *m_model = nullptr;
    bool m_modified = false;
    QSettings *m_settings = nullptr;
    SolutionRecovery m_recovery;
    WizardRunner m_wizardRunner;
    ControllerRunner m_controllerRunner;
};
