/*
 * Builds the main window's widgets in code: actions with icons, a central tab widget, the menus
 * and toolbar, and three docks for properties, calculation results and the solution explorer.
 * setupUi creates every object the struct points to and hands each one a Qt parent, either
 * directly or through a layout, so Qt deletes them with the window. It ends by calling
 * retranslateUi, which needs all those objects to exist. retranslateUi can run again later to
 * replace every caption, tooltip and shortcut with the strings of the current translator under the
 * "VyxCalcClass" context.
 */
#include "vyxcalcform.h"

#include "apppaths.h"

#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One light background shared by the tab widget and every dock, so the panes match.
const QString Background = QStringLiteral("background-color:#fafafa");

// Every dock goes through here, so all three share the same features and background; the caller
// sets sizes and contents.
QDockWidget *makeDock(QMainWindow *window, const char *name)
{
    auto *dock = new QDockWidget(window);
    dock->setObjectName(QLatin1String(name));
    // Docks may be moved, never closed or floated: the window has no way to bring one back.
    dock->setFeatures(QDockWidget::DockWidgetMovable);
    dock->setStyleSheet(Background);
    return dock;
}

// Each label below is made here, so each one carries the object name given to it.
QLabel *makeLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// Captions wrap, so their height depends on their width; this is why the tool box re-lays out a
// page after showing it.
QLabel *makeCaption(QWidget *parent, const char *name)
{
    QLabel *label = makeLabel(parent, name);
    label->setWordWrap(true);
    return label;
}

// The fixed 72-pixel width and frame keep every figure in one column, whatever the length of its
// caption.
QLabel *makeValueLabel(QWidget *parent, const char *name)
{
    QLabel *label = makeLabel(parent, name);
    label->setFrameShape(QFrame::StyledPanel);
    label->setFixedWidth(72);
    return label;
}

// A colour swatch without text: the style sheet gives its colour, and the limits keep it at least
// 22 wide and at most 22 high.
QLabel *makeSwatch(QWidget *parent, const char *name, const char *styleSheet)
{
    QLabel *swatch = makeLabel(parent, name);
    swatch->setMaximumHeight(22);
    swatch->setMinimumWidth(22);
    swatch->setStyleSheet(QLatin1String(styleSheet));
    return swatch;
}

} // namespace

// Each file name is resolved under Resources/IconAction/ and added to a single QIcon; an empty
// list leaves the action without an icon.
QAction *Ui_VyxCalcClass::makeAction(QMainWindow *window, const char *name, const QStringList &iconFiles)
{
    auto *action = new QAction(window);
    action->setObjectName(QLatin1String(name));
    if (!iconFiles.isEmpty()) {
        QIcon icon;
        // All files are added for Normal mode and Off state with no given size, so none is tied to
        // the action's checked state.
        for (const QString &file : iconFiles)
            icon.addFile(
                AppPaths::resolve(QStringLiteral("Resources/IconAction/") + file), QSize(), QIcon::Normal, QIcon::Off);
        action->setIcon(icon);
    }
    return action;
}

// Actions are created first because the menus and toolbar at the end add those same objects; docks
// and layouts are built before retranslateUi sets their texts.
void Ui_VyxCalcClass::setupUi(QMainWindow *window)
{
    // A name the caller already gave the window is kept; only an unnamed window gets the default.
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("VyxCalcClass"));
    // Start size; the menu bar geometry below uses the same 1031 width.
    window->resize(1031, 617);

    actionOpenSolution = makeAction(window, "actionOpenSolution", { QStringLiteral("actionOpen.png") });
    actionSaveAll = makeAction(
        window, "actionSaveAll", { QStringLiteral("actionSaveAll.png"), QStringLiteral("actionSave.png") });
    actionCloseSolution = makeAction(window, "actionCloseSolution", { QStringLiteral("actionClose.png") });
    actionExit = makeAction(window, "actionExit", { QStringLiteral("actionClose.png") });
    actionCreateProject = makeAction(window, "actionCreateProject", { QStringLiteral("actionCreateProject.png") });
    actionComponent_Manager = makeAction(window, "actionComponent_Manager", { QStringLiteral("resistor.png") });
    actionView_Voltage_Down = makeAction(
        window, "actionView_Voltage_Down", { QStringLiteral("calculate.png"), QStringLiteral("calculateOn.png") });
    // Checkable so the calculate-mode code can show whether the tab in front is in calculate mode;
    // it unchecks the action whenever no scheme tab is in front.
    actionView_Voltage_Down->setCheckable(true);
    actionOutLay = makeAction(window, "actionOutLay", { QStringLiteral("actionOutlay.png") });
    actionOptions = makeAction(window, "actionOptions", {});
    actionStartPage = makeAction(window, "actionStartPage", {});
    actionUndo = makeAction(window, "actionUndo", { QStringLiteral("undo.png") });
    actionRedo = makeAction(window, "actionRedo", { QStringLiteral("redo.png") });
    actionAbout = makeAction(window, "actionAbout", {});
    actionReport = makeAction(window, "actionReport", { QStringLiteral("actionLimereport.png") });

    centralWidget = new QWidget(window);
    centralWidget->setObjectName(QStringLiteral("centralWidget"));
    auto *centralLayout = new QHBoxLayout(centralWidget);
    centralLayout->setObjectName(QStringLiteral("horizontalLayout"));
    tabWidget = new QTabWidget(centralWidget);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    tabWidget->setStyleSheet(Background);
    // Tabs can be closed and reordered by the user, so a tab's index says nothing lasting about
    // which scheme it shows.
    tabWidget->setTabsClosable(true);
    tabWidget->setMovable(true);
    centralLayout->addWidget(tabWidget);
    window->setCentralWidget(centralWidget);

    menuBar = new QMenuBar(window);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    menuBar->setGeometry(QRect(0, 0, 1031, 21));
    menuFile = new QMenu(menuBar);
    menuFile->setObjectName(QStringLiteral("menuFile"));
    menuCreate = new QMenu(menuFile);
    menuCreate->setObjectName(QStringLiteral("menuCreate"));
    menuStart = new QMenu(menuBar);
    menuStart->setObjectName(QStringLiteral("menuStart"));
    menuTools = new QMenu(menuBar);
    menuTools->setObjectName(QStringLiteral("menuTools"));
    menuHelp = new QMenu(menuBar);
    menuHelp->setObjectName(QStringLiteral("menuHelp"));
    window->setMenuBar(menuBar);

    mainToolBar = new QToolBar(window);
    mainToolBar->setObjectName(QStringLiteral("mainToolBar"));
    window->addToolBar(Qt::TopToolBarArea, mainToolBar);
    statusBar = new QStatusBar(window);
    statusBar->setObjectName(QStringLiteral("statusBar"));
    window->setStatusBar(statusBar);

    // The properties dock gets no contents here.
    propertiesDockWidget = makeDock(window, "propertiesDockWidget");
    window->addDockWidget(Qt::RightDockWidgetArea, propertiesDockWidget);

    dockWidgetCalculateView = makeDock(window, "dockWidgetCalculateView");
    // The minimum and maximum heights are both 360, so the calculate dock's height is fixed while
    // its width can grow from 280.
    dockWidgetCalculateView->setMinimumSize(280, 360);
    dockWidgetCalculateView->setMaximumHeight(360);
    auto *calculateContents = new QWidget(dockWidgetCalculateView);
    calculateContents->setObjectName(QStringLiteral("dockWidgetCalculateContents"));
    auto *calculateLayout = new QVBoxLayout(calculateContents);
    // Page 0 is the short result and page 1 the detail; the calculate-mode code passes these same
    // indices to the view as its damage mode, so adding or reordering pages changes what it asks
    // for.
    toolBoxCalculation = new QToolBox(calculateContents);
    toolBoxCalculation->setObjectName(QStringLiteral("toolBoxCalculation"));
    pageResult = new QWidget(toolBoxCalculation);
    pageResult->setObjectName(QStringLiteral("pageResult"));
    auto *resultLayout = new QVBoxLayout(pageResult);
    labelInformation = makeLabel(pageResult, "labelInformation");
    labelInformation->setWordWrap(true);
    resultLayout->addWidget(labelInformation);
    toolBoxCalculation->addItem(pageResult, QString());

    pageResultDetail = new QWidget(toolBoxCalculation);
    pageResultDetail->setObjectName(QStringLiteral("pageResultDetail"));
    auto *detailLayout = new QVBoxLayout(pageResultDetail);
    // This layout has no parent until it is added to the detail page's layout further down.
    auto *form = new QVBoxLayout;
    labelCaptionCountAU = makeCaption(pageResultDetail, "labelCaptionCountAU");
    labelCalculateCountAU = makeValueLabel(pageResultDetail, "labelCalculateCountAU");
    labelCaptionCurrentCountAddress = makeCaption(pageResultDetail, "labelCaptionCurrentCountAddress");
    labelCurrentCountAddress = makeValueLabel(pageResultDetail, "labelCurrentCountAddress");
    labelCaptionMaxCountAddress = makeCaption(pageResultDetail, "labelCaptionMaxCountAddress");
    labelMaxCountAddress = makeValueLabel(pageResultDetail, "labelMaxCountAddress");
    labelCaptionCapacity = makeCaption(pageResultDetail, "labelCaptionCapacity");
    labelCalculateCapacity = makeValueLabel(pageResultDetail, "labelCalculateCapacity");
    labelCaptionResistance = makeCaption(pageResultDetail, "labelCaptionResistance");
    labelCalculateResistance = makeValueLabel(pageResultDetail, "labelCalculateResistance");
    labelCaptionPowerAU = makeCaption(pageResultDetail, "labelCaptionPowerAU");
    labelCalculatePowerAU = makeValueLabel(pageResultDetail, "labelCalculatePowerAU");
    labelCaptionTemperature = makeCaption(pageResultDetail, "labelCaptionTemperature");
    labelTemperature = makeValueLabel(pageResultDetail, "labelTemperature");
    // The list order is the top-to-bottom order of the rows.
    const QList<QPair<QLabel *, QLabel *>> figures = { { labelCaptionCountAU, labelCalculateCountAU },
        { labelCaptionCurrentCountAddress, labelCurrentCountAddress },
        { labelCaptionMaxCountAddress, labelMaxCountAddress }, { labelCaptionCapacity, labelCalculateCapacity },
        { labelCaptionResistance, labelCalculateResistance }, { labelCaptionPowerAU, labelCalculatePowerAU },
        { labelCaptionTemperature, labelTemperature } };
    for (const auto &figure : figures) {
        auto *row = new QHBoxLayout;
        // The caption takes all spare width; the value keeps its fixed width and sits at the top,
        // so a caption that wraps to two lines keeps its figure beside its first line.
        row->addWidget(figure.first, 1);
        row->addWidget(figure.second, 0, Qt::AlignTop);
        form->addLayout(row);
    }
    detailLayout->addLayout(form);
    line = new QFrame(pageResultDetail);
    line->setObjectName(QStringLiteral("line"));
    line->setMinimumWidth(200);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    detailLayout->addWidget(line);
    // Legend rows pair a swatch in column 0 with wrapping text in column 1; only column 1
    // stretches.
    auto *legend = new QGridLayout;
    label_7 = makeSwatch(pageResultDetail, "label_7", "background-color: rgb(205, 251, 179);");
    label_5 = makeLabel(pageResultDetail, "label_5");
    label_8 = makeSwatch(pageResultDetail, "label_8", "background-color: rgb(229, 196, 196);");
    label_6 = makeLabel(pageResultDetail, "label_6");
    label_13 = makeSwatch(pageResultDetail, "label_13", "background-color: rgb(0, 0, 0);");
    label_14 = makeLabel(pageResultDetail, "label_14");
    label_12 = makeSwatch(pageResultDetail, "label_12", "background-color: rgb(248, 148, 11);");
    label_15 = makeLabel(pageResultDetail, "label_15");
    // The label_13/label_14 and label_12/label_15 rows are the ones the calculate-mode code hides
    // unless the view reports a breakage contour.
    const QList<QPair<QLabel *, QLabel *>> rows
        = { { label_7, label_5 }, { label_8, label_6 }, { label_13, label_14 }, { label_12, label_15 } };
    for (int row = 0; row < rows.size(); ++row) {
        rows.at(row).second->setWordWrap(true);
        legend->addWidget(rows.at(row).first, row, 0);
        legend->addWidget(rows.at(row).second, row, 1);
    }
    legend->setColumnStretch(1, 1);
    detailLayout->addLayout(legend);
    // The stretch keeps the figures and legend packed at the top of the page.
    detailLayout->addStretch();
    toolBoxCalculation->addItem(pageResultDetail, QString());
    // The short result page is open first.
    toolBoxCalculation->setCurrentIndex(0);
    // The tool box resizes a page in its scroll area while the page is hidden, and the page's layout,
    // whose captions wrap, keeps the old height; it is redone once the page is shown.
    QObject::connect(toolBoxCalculation, &QToolBox::currentChanged, toolBoxCalculation, [box = toolBoxCalculation] {
        QTimer::singleShot(0, box, [box] {
            // currentWidget() is null when the tool box has no pages, and a page may have no
            // layout; either case is skipped.
            if (QWidget *page = box->currentWidget(); page && page->layout()) {
                // Invalidating first drops the cached size hints; activate() then lays the page
                // out again at its now visible width.
                page->layout()->invalidate();
                page->layout()->activate();
            }
        });
    });
    calculateLayout->addWidget(toolBoxCalculation);
    dockWidgetCalculateView->setWidget(calculateContents);
    window->addDockWidget(Qt::RightDockWidgetArea, dockWidgetCalculateView);

    // Explorer dock: a button row at the top, a separator, then a layout that fills the rest.
    dockWidget = makeDock(window, "dockWidget");
    dockWidget->setMinimumSize(239, 247);
    dockWidgetExplorerContents = new QWidget(dockWidget);
    dockWidgetExplorerContents->setObjectName(QStringLiteral("dockWidgetExplorerContents"));
    auto *explorerLayout = new QVBoxLayout(dockWidgetExplorerContents);
    // Zero outer margins and tight spacing leave the explorer the most room; only the button row
    // gets a small inset.
    explorerLayout->setContentsMargins(0, 0, 0, 0);
    explorerLayout->setSpacing(2);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(2, 2, 2, 0);
    buttonSelectOpenedVORN = new QToolButton(dockWidgetExplorerContents);
    buttonSelectOpenedVORN->setObjectName(QStringLiteral("buttonSelectOpenedVORN"));
    buttonSelectOpenedVORN->setFixedSize(20, 20);
    // The button is checkable, so it stays on until the user clicks it again.
    buttonSelectOpenedVORN->setCheckable(true);
    buttonRow->addWidget(buttonSelectOpenedVORN);
    buttonRow->addStretch();
    explorerLayout->addLayout(buttonRow);
    line_2 = new QFrame(dockWidgetExplorerContents);
    line_2->setObjectName(QStringLiteral("line_2"));
    line_2->setFrameShape(QFrame::HLine);
    line_2->setFrameShadow(QFrame::Sunken);
    explorerLayout->addWidget(line_2);
    // This layout is left empty here; stretch 1 gives it all the height the button row and
    // separator leave.
    dockWidgetContents = new QVBoxLayout;
    dockWidgetContents->setObjectName(QStringLiteral("dockWidgetContents"));
    explorerLayout->addLayout(dockWidgetContents, 1);
    dockWidget->setWidget(dockWidgetExplorerContents);
    window->addDockWidget(Qt::LeftDockWidgetArea, dockWidget);

    // Menu order in the bar: File, Start, Tools, Help.
    menuBar->addAction(menuFile->menuAction());
    menuBar->addAction(menuStart->menuAction());
    menuBar->addAction(menuTools->menuAction());
    menuBar->addAction(menuHelp->menuAction());
    // The Create submenu comes first in File; its only entry is the project action.
    menuFile->addAction(menuCreate->menuAction());
    menuFile->addAction(actionOpenSolution);
    menuFile->addSeparator();
    menuFile->addAction(actionCloseSolution);
    menuFile->addSeparator();
    menuFile->addAction(actionSaveAll);
    menuFile->addSeparator();
    menuFile->addAction(actionExit);
    menuCreate->addAction(actionCreateProject);
    menuStart->addAction(actionComponent_Manager);
    menuStart->addSeparator();
    menuStart->addAction(actionReport);
    menuStart->addAction(actionOutLay);
    menuStart->addSeparator();
    menuStart->addAction(actionView_Voltage_Down);
    menuTools->addAction(actionOptions);
    menuTools->addAction(actionStartPage);
    menuHelp->addAction(actionAbout);

    // The toolbar reuses the same action objects as the menus, so the text, shortcut, enabled and
    // checked state are shared between the two.
    mainToolBar->addAction(actionCreateProject);
    mainToolBar->addAction(actionOpenSolution);
    mainToolBar->addSeparator();
    mainToolBar->addAction(actionSaveAll);
    mainToolBar->addAction(actionCloseSolution);
    mainToolBar->addSeparator();
    mainToolBar->addAction(actionUndo);
    mainToolBar->addAction(actionRedo);
    mainToolBar->addSeparator();
    mainToolBar->addAction(actionView_Voltage_Down);
    mainToolBar->addAction(actionComponent_Manager);
    mainToolBar->addAction(actionOutLay);
    mainToolBar->addAction(actionReport);

    // Must come after every object above exists, since it sets text on each of them.
    retranslateUi(window);
    // No tab exists yet, so -1 leaves the tab widget with no current tab.
    tabWidget->setCurrentIndex(-1);
}

// Every string goes through QCoreApplication::translate with the "VyxCalcClass" context, so
// calling this again after the translator changes replaces all of them at once.
void Ui_VyxCalcClass::retranslateUi(QMainWindow *window)
{
    window->setWindowTitle(QCoreApplication::translate("VyxCalcClass", "VORN Calculate"));
    actionOpenSolution->setText(QCoreApplication::translate("VyxCalcClass", "Open"));
    // Shortcuts are built from translated strings as well, so a translation can change a key
    // binding.
    actionOpenSolution->setShortcut(QKeySequence(QCoreApplication::translate("VyxCalcClass", "Ctrl+O")));
    actionSaveAll->setText(QCoreApplication::translate("VyxCalcClass", "Save all"));
    actionSaveAll->setShortcut(QKeySequence(QCoreApplication::translate("VyxCalcClass", "Ctrl+S")));
    actionCloseSolution->setText(QCoreApplication::translate("VyxCalcClass", "Close solution"));
    actionCloseSolution->setShortcut(QKeySequence(QCoreApplication::translate("VyxCalcClass", "Ctrl+Q")));
    actionExit->setText(QCoreApplication::translate("VyxCalcClass", "Exit"));
    actionCreateProject->setText(QCoreApplication::translate("VyxCalcClass", "Project..."));
    actionCreateProject->setShortcut(QKeySequence(QCoreApplication::translate("VyxCalcClass", "Ctrl+N")));
    actionComponent_Manager->setText(QCoreApplication::translate("VyxCalcClass", "Pellmark.."));
    actionComponent_Manager->setShortcut(QKeySequence(QCoreApplication::translate("VyxCalcClass", "Ctrl+M")));
    actionView_Voltage_Down->setText(QCoreApplication::translate("VyxCalcClass", "Calculate.."));
    actionView_Voltage_Down->setShortcut(QKeySequence(QCoreApplication::translate("VyxCalcClass", "F5")));
    actionOutLay->setText(QCoreApplication::translate("VyxCalcClass", "OutLay.."));
    actionOutLay->setShortcut(QKeySequence(QCoreApplication::translate("VyxCalcClass", "Ctrl+F7")));
    actionOptions->setText(QCoreApplication::translate("VyxCalcClass", "Options"));
    actionStartPage->setText(QCoreApplication::translate("VyxCalcClass", "Start Page"));
    actionUndo->setText(QCoreApplication::translate("VyxCalcClass", "Undo"));
    actionUndo->setToolTip(QCoreApplication::translate("VyxCalcClass", "Undo the last action."));
    actionUndo->setShortcut(QKeySequence(QCoreApplication::translate("VyxCalcClass", "Ctrl+Z")));
    actionRedo->setText(QCoreApplication::translate("VyxCalcClass", "Redo"));
    actionRedo->setToolTip(QCoreApplication::translate("VyxCalcClass", "Repetition undone action"));
    actionRedo->setShortcut(QKeySequence(QCoreApplication::translate("VyxCalcClass", "Ctrl+Y")));
    actionAbout->setText(QCoreApplication::translate("VyxCalcClass", "About.."));
    actionAbout->setShortcut(QKeySequence(QCoreApplication::translate("VyxCalcClass", "F1")));
    actionReport->setText(QCoreApplication::translate("VyxCalcClass", "Report.."));
    actionReport->setToolTip(QCoreApplication::translate("VyxCalcClass", "Report.."));
    actionReport->setShortcut(QKeySequence(QCoreApplication::translate("VyxCalcClass", "F7")));

    menuFile->setTitle(QCoreApplication::translate("VyxCalcClass", "File"));
    menuCreate->setTitle(QCoreApplication::translate("VyxCalcClass", "Create"));
    menuStart->setTitle(QCoreApplication::translate("VyxCalcClass", "Start"));
    menuTools->setTitle(QCoreApplication::translate("VyxCalcClass", "Tools"));
    menuHelp->setTitle(QCoreApplication::translate("VyxCalcClass", "Help"));
    mainToolBar->setWindowTitle(QCoreApplication::translate("VyxCalcClass", "Toolbar"));

    propertiesDockWidget->setWindowTitle(QCoreApplication::translate("VyxCalcClass", "Technical characteristics"));
    dockWidgetCalculateView->setWindowTitle(QCoreApplication::translate("VyxCalcClass", "Calculate"));
    dockWidget->setWindowTitle(QCoreApplication::translate("VyxCalcClass", "Solution explorer"));
    buttonSelectOpenedVORN->setToolTip(QCoreApplication::translate("VyxCalcClass", "Preview Selected Item"));

    // Pages are found by indexOf rather than by position, so each title stays with its page even
    // if the order of the pages changes.
    toolBoxCalculation->setItemText(
        toolBoxCalculation->indexOf(pageResult), QCoreApplication::translate("VyxCalcClass", "Result"));
    toolBoxCalculation->setItemText(toolBoxCalculation->indexOf(pageResultDetail),
        QCoreApplication::translate("VyxCalcClass", "Results in detail"));
    labelCaptionCountAU->setText(QCoreApplication::translate("VyxCalcClass", "Amount of added AU"));
    labelCaptionCurrentCountAddress->setText(QCoreApplication::translate("VyxCalcClass", "Current count address"));
    // The remaining-address figure this caption labels is shown as the remaining count followed by
    // the maximum in brackets.
    labelCaptionMaxCountAddress->setText(
        QCoreApplication::translate("VyxCalcClass", "Remaining count address (max value)"));
    labelCaptionCapacity->setText(QCoreApplication::translate("VyxCalcClass", "Total capacity of all cables, uF"));
    labelCaptionResistance->setText(
        QCoreApplication::translate("VyxCalcClass", "Total resistance of all the cables, Ohm"));
    labelCaptionPowerAU->setText(QCoreApplication::translate("VyxCalcClass", "Total current consumption AU, mA"));
    labelCaptionTemperature->setText(QCoreApplication::translate("VyxCalcClass", "Estimated value of temperature, °C"));
    // Only the legend's text labels get strings; the swatches beside them show colour alone.
    label_5->setText(QCoreApplication::translate("VyxCalcClass", "Voltage drop is normal"));
    label_6->setText(QCoreApplication::translate("VyxCalcClass", "Voltage drop is fail"));
    // This row and the next are visible only in calculate mode, and only when a breakage contour
    // exists.
    label_14->setText(QCoreApplication::translate("VyxCalcClass", "Voltage drop at the site of breakage VORN 1 (B)"));
    label_15->setText(QCoreApplication::translate("VyxCalcClass", "Voltage drop at the site of breakage VORN 2 (B)"));
}
