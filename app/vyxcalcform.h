// The form of Tarrow's main window: actions, menus, tool bar, the tab area and the three docks.
#pragma once

#include <QStringList>

class QAction;
class QDockWidget;
class QFrame;
class QLabel;
class QMainWindow;
class QMenu;
class QMenuBar;
class QStatusBar;
class QTabWidget;
class QToolBar;
class QToolBox;
class QToolButton;
class QVBoxLayout;
class QWidget;

// Every pointer starts as nullptr. setupFormExtras dereferences the actions and toolBoxCalculation
// directly, so it must run only after setupUi(window) has filled them.
class Ui_VyxCalcClass
{
public:
    // setupFormExtras gives icons to most of these actions from files under Resources/IconAction.
    // actionOptions, actionStartPage and actionAbout get none there. actionSaveAll and
    // actionView_Voltage_Down each get two files, and the icon picks between them by size.
    QAction *actionOpenSolution = nullptr;
    QAction *actionSaveAll = nullptr;
    QAction *actionCloseSolution = nullptr;
    QAction *actionExit = nullptr;
    QAction *actionCreateProject = nullptr;
    QAction *actionComponent_Manager = nullptr;
    QAction *actionView_Voltage_Down = nullptr;
    QAction *actionOutLay = nullptr;
    QAction *actionOptions = nullptr;
    QAction *actionStartPage = nullptr;
    QAction *actionUndo = nullptr;
    QAction *actionRedo = nullptr;
    QAction *actionAbout = nullptr;
    QAction *actionReport = nullptr;

    QWidget *centralWidget = nullptr;
    QTabWidget *tabWidget = nullptr;
    QMenuBar *menuBar = nullptr;
    QMenu *menuFile = nullptr;
    QMenu *menuCreate = nullptr;
    QMenu *menuStart = nullptr;
    QMenu *menuTools = nullptr;
    QMenu *menuHelp = nullptr;
    QToolBar *mainToolBar = nullptr;
    QStatusBar *statusBar = nullptr;

    QDockWidget *propertiesDockWidget = nullptr;
    QDockWidget *dockWidgetCalculateView = nullptr;
    // setupFormExtras connects currentChanged of this tool box to a relayout of the newly current
    // page. The relayout is queued with a zero-delay timer, so it runs after the page is shown and
    // its wrapping captions get their proper height back.
    QToolBox *toolBoxCalculation = nullptr;
    QWidget *pageResult = nullptr;
    QWidget *pageResultDetail = nullptr;
    QLabel *labelInformation = nullptr;
    QLabel *labelCaptionCountAU = nullptr;
    QLabel *labelCalculateCountAU = nullptr;
    QLabel *labelCaptionCurrentCountAddress = nullptr;
    QLabel *labelCurrentCountAddress = nullptr;
    QLabel *labelCaptionMaxCountAddress = nullptr;
    QLabel *labelMaxCountAddress = nullptr;
    QLabel *labelCaptionCapacity = nullptr;
    QLabel *labelCalculateCapacity = nullptr;
    QLabel *labelCaptionResistance = nullptr;
    QLabel *labelCalculateResistance = nullptr;
    QLabel *labelCaptionPowerAU = nullptr;
    QLabel *labelCalculatePowerAU = nullptr;
    QLabel *labelCaptionTemperature = nullptr;
    QLabel *labelTemperature = nullptr;
    QFrame *line = nullptr;
    QLabel *label_5 = nullptr;
    QLabel *label_6 = nullptr;
    QLabel *label_14 = nullptr;
    QLabel *label_15 = nullptr;
    QLabel *label_7 = nullptr;
    QLabel *label_8 = nullptr;
    QLabel *label_13 = nullptr;
    QLabel *label_12 = nullptr;

    QDockWidget *dockWidget = nullptr;
    QWidget *dockWidgetExplorerContents = nullptr;
    QToolButton *buttonSelectOpenedVORN = nullptr;
    QFrame *line_2 = nullptr;
    // The main window puts the solution explorer here.
    QVBoxLayout *dockWidgetContents = nullptr;

    void setupUi(QMainWindow *window);
    void retranslateUi(QMainWindow *window);

private:
    QAction *makeAction(QMainWindow *window, const char *name, const QStringList &iconFiles);
};

namespace Ui {
// Ui::VyxCalcClass adds no members to Ui_VyxCalcClass.
class VyxCalcClass : public Ui_VyxCalcClass
{
};
} // namespace Ui
