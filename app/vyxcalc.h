// Tarrow's main window: it keeps the program's long-lived objects, wires them together and asks the
// solution manager before it closes.
#pragma once

#include "basechangedflag.h"
#include "dialogrunner.h"

#include <QMainWindow>
#include <QModelIndex>
#include <QScopedPointer>
#include <QTranslator>

#include <memory>

class AboutWindow;
class CurrentTileParam;
class ModelSolution;
class PropertiesApplication;
class QSettings;
class SolutionManager;
class TreeViewSolutionExplorer;
class Ui_VyxCalcClass;

class VyxCalc : public QMainWindow
{
    Q_OBJECT
public:
    // baseChangedKey names the segment through which the component-base editor reports a saved base.
    explicit VyxCalc(QWidget *parent = nullptr, const QString &baseChangedKey = BaseChangedFlag::defaultKey());
    ~VyxCalc() override;

    // How the window runs its modal dialogs (wizard, controller dialog, options, order, report
    // preview): exec() unless a test sets another.
    void setDialogRunner(const DialogRunner &runner) { m_dialogRunner = runner; }

    Ui_VyxCalcClass *form() const { return m_form.data(); }
    ModelSolution *model() const { return m_model; }
    TreeViewSolutionExplorer *explorer() const { return m_explorer; }
    CurrentTileParam *panel() const { return m_panel; }
    SolutionManager *solutionManager() const { return m_manager; }
    PropertiesApplication *options() const { return m_options.get(); }
    AboutWindow *aboutWindow() const { return m_about.get(); }
    const BaseChangedFlag &baseChangedFlag() const { return m_baseChanged; }

public slots:
    void exitProgram();
    void openSolution();
    // A file named on the command line: a solution is opened, anything else refused.
    void openFile(const QString &path);
    void closeVORNTabFromIndex(const QModelIndex &index, bool noQuestion = false);
    void closeVORNFromProjectIndex(const QModelIndex &projectIndex);
    void resetModel();
    void closeStartPageAfterLoad();
    void saveStateOpenSelectedVORNbutton(bool checked);
    void runOutLay();
    void createAndViewReport();
    // 0 Russian, 1 English; other values change nothing.
    void changeLanguage(int language);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void makeConnections();
    void runOptions();
    // The line controller selected in the explorer, or an invalid index.
    QModelIndex explorerController() const;

    QScopedPointer<Ui_VyxCalcClass> m_form;
    ModelSolution *m_model = nullptr;
    QTranslator m_translator;
    TreeViewSolutionExplorer *m_explorer = nullptr;
    CurrentTileParam *m_panel = nullptr;
    SolutionManager *m_manager = nullptr;
    std::unique_ptr<PropertiesApplication> m_options;
    // Owned by the options dialog.
    QSettings *m_settings = nullptr;
    BaseChangedFlag m_baseChanged;
    std::unique_ptr<AboutWindow> m_about;
    DialogRunner m_dialogRunner = execDialogRunner();
};
