// Tarrow's stand-in main window: one scheme tab per line controller of a project of the solution
// named on the command line.
#pragma once

#include "dialogrunner.h"
#include "tileviewwidget.h"

#include <QMainWindow>
#include <QScopedPointer>
#include <QSettings>
#include <QVector>

class CurrentTileParam;
class ModelSolution;
class QComboBox;
class QLabel;
class QTabWidget;
class VORNViewModel;

class InterimWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit InterimWindow(QWidget *parent = nullptr);
    ~InterimWindow() override;

    // Opens a solution file; what cannot be opened is reported and leaves the window empty.
    void openFile(const QString &path);

    QTabWidget *tabs() const { return m_tabs; }
    QComboBox *projectList() const { return m_projects; }
    // The view of the current tab, or null.
    TileViewWidget *currentView() const;
    CurrentTileParam *panel() const { return m_panel; }
    // How the order dialog is run: exec() unless a test sets another.
    void setDialogRunner(const DialogRunner &runner) { m_dialogRunner = runner; }
    // The order dialog on the solution, at the current tab's controller (F7).
    void showOrder();
    // The report of the whole solution in its preview (F8).
    void showReport();

private:
    void showProject(int row);
    void clearTabs();
    void updateState();
    void toggleCalculateMode();
    void toggleDamageMode();
    // The panel shows the controller of the current tab.
    void showCurrentController();
    // The tab that shows the controller (an index of any model naming the same item), or null.
    TileViewWidget *viewOf(const QModelIndex &controller) const;
    // The controller's scheme was changed in place: its tab draws it and keeps it as a step.
    void schemeChangedOutside(const QModelIndex &controller);
    // A tile parameter changed in the panel goes to the history of the tab that shows its controller.
    void changeTileParam(
        const QModelIndex &controller, const QModelIndex &tile, const QString &label, const QVariant &value);

    QSettings m_settings;
    // Copied tiles, shared by the tabs.
    TileClipboard m_clipboard;
    QScopedPointer<ModelSolution> m_solution;
    // One per tab; they outlive the views that show them.
    QVector<VORNViewModel *> m_lineModels;
    QComboBox *m_projects = nullptr;
    QTabWidget *m_tabs = nullptr;
    QLabel *m_emptyLine = nullptr;
    CurrentTileParam *m_panel = nullptr;
    DialogRunner m_dialogRunner = execDialogRunner();
};
