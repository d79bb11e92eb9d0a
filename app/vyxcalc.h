// Tarrow's main window: it keeps the program's long-lived objects, wires them together and asks the
// solution manager before it closes.
#pragma once

#include "basechangedflag.h"
#include "dialogrunner.h"
#include "tileviewwidget.h"

#include <QMainWindow>
#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QTranslator>
#include <QVector>

#include <memory>

class AboutWindow;
class CurrentTileParam;
class EditorLauncher;
class ModelSolution;
class PropertiesApplication;
class QSettings;
class SolutionManager;
class StartPageWidget;
class TreeViewSolutionExplorer;
struct VyxCalcResult;

namespace Ui {
class VyxCalcClass;
}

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

    Ui::VyxCalcClass *form() const { return m_form.get(); }
    ModelSolution *model() const { return m_model.get(); }
    TreeViewSolutionExplorer *explorer() const { return m_explorer; }
    CurrentTileParam *panel() const { return m_panel.get(); }
    SolutionManager *solutionManager() const { return m_manager; }
    PropertiesApplication *options() const { return m_options.get(); }
    AboutWindow *aboutWindow() const { return m_about.get(); }
    StartPageWidget *startPage() const { return m_startPage.get(); }
    const BaseChangedFlag &baseChangedFlag() const { return m_baseChanged; }
    // The scheme view of the current tab, or null.
    TileViewWidget *currentView() const;
    // The view of the tab that shows the controller (an index of any model naming its item), or null.
    TileViewWidget *viewOf(const QModelIndex &controller) const;
    TileClipboard tileClipboard() const { return m_clipboard; }
    EditorLauncher *editorLauncher() const { return m_editor; }

public slots:
    void exitProgram();
    void openSolution();
    // A file named on the command line: a solution is opened, anything else refused.
    void openFile(const QString &path);
    // Opens the line controller's scheme in a tab, or makes its open tab current.
    void viewTab(const QModelIndex &index);
    void viewTabWithCheck(const QModelIndex &index);
    void closeTab(int tab);
    void updateNameTab(const QModelIndex &index);
    void loadNewProperty();
    // A tile parameter changed in the panel becomes a step of the tab that shows its controller.
    void checkUpdateParamVORN(
        const QModelIndex &line, const QModelIndex &tile, const QString &name, const QVariant &value);
    void undo();
    void redo();
    // Calculate mode and the results dock (vyxcalccalculatemode.cpp).
    void clickCalculateVyx();
    void userCancelCalculateMode();
    // Brings the explorer, the results dock, the calculate action and the view in step with the tab.
    void updateCurrentFromTab(int tab);
    void changeInformationType(int page);
    void showCalculateResult(const VyxCalcResult &result);
    void closeVORNTabFromIndex(const QModelIndex &index, bool noQuestion = false);
    void closeVORNFromProjectIndex(const QModelIndex &projectIndex);
    void resetModel();
    void closeStartPageAfterLoad();
    // Shows the start page as the last tab, or makes its tab current when it has one.
    void addStartPageToTab();
    void closeStartPage();
    void saveStateOpenSelectedVORNbutton(bool checked);
    void runOutLay();
    void createAndViewReport();
    // Starts the component-base editor, or brings the running one forward.
    void startAnotherThreadPK();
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

    // One per open scheme tab; found by its view, as tabs move and close.
    struct OpenTabRecord
    {
        QPersistentModelIndex line;
        // Owns the line model it shows.
        TileViewWidget *view = nullptr;
        bool calculateMode = false;
    };
    int recordOfView(const QWidget *view) const;
    int recordOfController(const QModelIndex &controller) const;
    // Takes the record's tab away and deletes its view, with its line model.
    void closeRecord(int record);
    void closeAllTabs();
    // The controller's scheme was changed in place: its tab redraws it and keeps it as a step.
    void schemeChangedOutside(const QModelIndex &controller);
    // A limit typed into the panel: every tab of the controller draws its limits anew.
    void limitsEdited(const QModelIndex &controller);
    // A view built its scene again: when it is in front in calculate mode, the dock shows the
    // calculation the scene was drawn from.
    void viewRebuilt(TileViewWidget *view);

    // Ownership: what has a Qt parent is left to Qt; the rest is a std::unique_ptr declared before its users.
    std::unique_ptr<Ui::VyxCalcClass> m_form;
    std::unique_ptr<ModelSolution> m_model;
    // The line controller of the current tab.
    QPersistentModelIndex m_currentLine;
    QTranslator m_translator;
    TreeViewSolutionExplorer *m_explorer = nullptr;
    // Without a parent: its browser is what sits in the dock.
    std::unique_ptr<CurrentTileParam> m_panel;
    SolutionManager *m_manager = nullptr;
    std::unique_ptr<PropertiesApplication> m_options;
    // Owned by the options dialog.
    QSettings *m_settings = nullptr;
    BaseChangedFlag m_baseChanged;
    QVector<OpenTabRecord> m_records;
    // Copied tiles, shared by the tabs.
    TileClipboard m_clipboard;
    std::unique_ptr<AboutWindow> m_about;
    // Lives as long as the window; the tab widget holds it only while it is a tab.
    std::unique_ptr<StartPageWidget> m_startPage;
    EditorLauncher *m_editor = nullptr;
    DialogRunner m_dialogRunner = execDialogRunner();
};
