/*
 * The main window. It owns the solution model, the explorer tree, the properties panel, the
 * solution manager, the options, the about window and the start page, and wires their signals
 * together in makeConnections. Each open controller has an OpenTabRecord that pairs a persistent
 * index into the solution model with a TileViewWidget tab, which owns its own VORNViewModel.
 * Records are found by the controller's internal pointer, so an index from either model reaches
 * the same tab. Tabs close through closeRecord, which cuts the view's connections before deleting
 * it. Closing a solution swaps in a fresh model only after every tab is gone, and dialogs run
 * through m_dialogRunner, which is read at each run.
 */
#include "vyxcalc.h"

#include "aboutwindow.h"
#include "addvyxdialog.h"
#include "apppaths.h"
#include "currenttileparam.h"
#include "editorlauncher.h"
#include "limereportworker.h"
#include "magicwizard.h"
#include "modelsolution.h"
#include "outlaywidget.h"
#include "prompter.h"
#include "propertiesapplication.h"
#include "qttreepropertybrowser.h"
#include "receiver.h"
#include "solutionmanager.h"
#include "startpagewidget.h"
#include "startup.h"
#include "tileviewwidget.h"
#include "treeitem.h"
#include "treeviewsolutionexplorer.h"
#include "ui_vyxcalc.h"
#include "vornviewmodel.h"
#include "vyxcalcformextras.h"
#include "vyxitem.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QDockWidget>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QScopedPointer>
#include <QSettings>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>
#include <utility>

namespace {

// Settings keys; the two Startup keys are the ones the start page's check boxes write.
const QString OpenSelectedKey = QStringLiteral("SolutionExplorer/OpenSelectedVORN");
const QString StandardIconKey = QStringLiteral("Main/ShowStandardIcon");
const QString ShowStartPageKey = QStringLiteral("Startup/Show");
const QString CloseStartPageKey = QStringLiteral("Startup/CloseAfterLoad");

} // namespace

VyxCalc::VyxCalc(QWidget *parent, const QString &baseChangedKey)
    : QMainWindow(parent)
    , m_form(new Ui::VyxCalcClass)
    , m_baseChanged(baseChangedKey)
    , m_clipboard(new QList<QPersistentModelIndex>)
{
    // The form is built first, because everything below puts widgets into its docks and tabs.
    m_form->setupUi(this);
    setupFormExtras(*m_form);
    setWindowIcon(QIcon(AppPaths::resolve(QStringLiteral("./Resources/IconWindow/vyx_calc_icon.ico"))));

    // The model is made before the explorer and the panel that are handed it; m_model owns it, not
    // they.
    m_model.reset(new ModelSolution);
    // Made without a parent; adding it to the dock's contents gives it one.
    m_explorer = new TreeViewSolutionExplorer;
    m_form->dockWidgetContents->addWidget(m_explorer);
    m_explorer->setModel(m_model.get());
    m_explorer->setFrameShape(QFrame::NoFrame);
    m_form->tabWidget->setTabsClosable(true);

    m_panel.reset(new CurrentTileParam);
    m_form->propertiesDockWidget->setWidget(m_panel->propertyBrowser());
    QToolButton *selectButton = m_form->buttonSelectOpenedVORN;
    selectButton->setIcon(QIcon(AppPaths::resolve(QStringLiteral("./Resources/IconAction/iconSelectOpenedVORN.png"))));
    selectButton->setIconSize(selectButton->size());
    m_panel->setModel(m_model.get());
    // The calculate dock starts hidden, and closeAllTabs hides it again.
    m_form->dockWidgetCalculateView->hide();

    m_manager = new SolutionManager(this);
    m_manager->setMainTreeModel(m_model.get());
    // Read at the time of each run, so that a runner set later also drives these dialogs.
    const DialogRunner run = [this](QDialog *dialog) { return m_dialogRunner(dialog); };
    m_manager->setWizardRunner(MagicWizard::runner(run));
    m_manager->setControllerRunner(AddVyxDialog::runner(run));

    m_options.reset(new PropertiesApplication);
    // m_settings is borrowed from the options object and shared with the manager and the start
    // page.
    m_settings = m_options->settings();
    m_manager->setSettings(m_settings);
    m_about.reset(new AboutWindow);
    m_startPage.reset(new StartPageWidget);
    m_startPage->setSettings(m_settings);
    // New entries reach the stored list even while the page is not shown.
    m_startPage->setRecentModel(m_options->recentModel());
    m_editor = new EditorLauncher(this, this);

    // The connections need every object above. The language is set after them, which also
    // retranslates the form.
    makeConnections();
    changeLanguage(m_options->getLanguage());

    // Show-on-start is read only here and after a solution is closed.
    if (m_settings->value(ShowStartPageKey).toBool())
        addStartPageToTab();
    if (m_settings->value(OpenSelectedKey).toBool())
        selectButton->setChecked(true);

    // Without the segment the editor cannot report a saved base; the window works on without it.
    BaseChangedFlag::report(m_baseChanged.create());
}

VyxCalc::~VyxCalc()
{
    qDebug("~VyxCalc() and savePropertyToFile()");
    // The views show line models over items of the solution model.
    closeAllTabs();
}

void VyxCalc::makeConnections()
{
    Ui_VyxCalcClass *form = m_form.get();
    connect(m_explorer, &TreeViewSolutionExplorer::createSolution, m_manager, &SolutionManager::createProjectWizard);
    connect(m_explorer, &TreeViewSolutionExplorer::saveSolution, m_manager, &SolutionManager::saveAll);
    connect(
        m_explorer, &TreeViewSolutionExplorer::closeSolution, m_manager, &SolutionManager::closeSolutionWithQuestion);
    connect(m_explorer, &TreeViewSolutionExplorer::addVORN, m_manager, &SolutionManager::addVyx);
    connect(m_explorer, &TreeViewSolutionExplorer::editParamsVORN, m_manager, &SolutionManager::editParamVyx);
    // Three handlers follow the same edit request, and Qt calls them in connection order. So the
    // manager's dialog has run before the tab name, the limits and the panel are refreshed.
    connect(m_explorer, &TreeViewSolutionExplorer::editParamsVORN, this, &VyxCalc::updateNameTab);
    // The dialog may have changed limits the scheme and the panel show.
    connect(m_explorer, &TreeViewSolutionExplorer::editParamsVORN, this, &VyxCalc::limitsEdited);
    connect(m_explorer, &TreeViewSolutionExplorer::editParamsVORN, m_panel.get(), &CurrentTileParam::showChangesOf);
    connect(m_explorer, &TreeViewSolutionExplorer::addProject, m_manager, &SolutionManager::createProjectWizard);
    // One click reaches two slots: the panel shows the row, and viewTabWithCheck may open its tab.
    connect(m_explorer, &QAbstractItemView::clicked, m_panel.get(),
        QOverload<const QModelIndex &>::of(&CurrentTileParam::updatePropertyFromBrowser));
    connect(m_explorer, &TreeViewSolutionExplorer::removeProject, this, &VyxCalc::closeVORNFromProjectIndex);
    connect(m_explorer, &TreeViewSolutionExplorer::removeVORN, this,
        [this](const QModelIndex &index) { closeVORNTabFromIndex(index); });
    connect(m_explorer, &QAbstractItemView::doubleClicked, this, &VyxCalc::viewTab);
    connect(m_explorer, &QAbstractItemView::clicked, this, &VyxCalc::viewTabWithCheck);
    // Limits typed into the panel are written into the model at once.
    connect(m_panel.get(), &CurrentTileParam::controllerEdited, m_manager,
        [this](const QModelIndex &controller) { m_manager->vyxEdited(controller); });
    connect(m_panel.get(), &CurrentTileParam::controllerEdited, this, &VyxCalc::limitsEdited);

    connect(m_panel.get(), &CurrentTileParam::addCommandChangeParam, this, &VyxCalc::checkUpdateParamVORN);

    connect(m_manager, &SolutionManager::solutionIsClose, this, &VyxCalc::resetModel);
    connect(m_manager, &SolutionManager::viewTab, this, &VyxCalc::viewTab);
    // Loading or creating a solution closes the start page only when the setting says so; a
    // restore always closes it.
    connect(m_manager, &SolutionManager::loaded, this, &VyxCalc::closeStartPageAfterLoad);
    connect(m_manager, &SolutionManager::createdProj, this, &VyxCalc::closeStartPageAfterLoad);
    connect(m_manager, &SolutionManager::restored, this, &VyxCalc::closeStartPage);
    connect(m_manager, &SolutionManager::recentProj, m_startPage.get(), &StartPageWidget::addRecentElement);
    connect(m_startPage.get(), &StartPageWidget::createProject, m_manager, &SolutionManager::createProjectWizard);
    connect(m_startPage.get(), &StartPageWidget::openSolution, m_manager, &SolutionManager::openSolution);
    connect(
        m_startPage.get(), &StartPageWidget::openSolutionFromFilePath, m_manager, &SolutionManager::openSolutionPath);
    connect(form->actionStartPage, &QAction::triggered, this, &VyxCalc::addStartPageToTab);

    connect(form->actionCreateProject, &QAction::triggered, m_manager, &SolutionManager::createProjectWizard);
    // Goes through the window rather than straight to the manager, so the window is activated once
    // the dialog is done.
    connect(form->actionOpenSolution, &QAction::triggered, this, &VyxCalc::openSolution);
    connect(form->actionCloseSolution, &QAction::triggered, m_manager, &SolutionManager::closeSolutionWithQuestion);
    connect(form->actionSaveAll, &QAction::triggered, m_manager, &SolutionManager::saveAll);
    connect(form->actionOutLay, &QAction::triggered, this, &VyxCalc::runOutLay);
    connect(form->actionView_Voltage_Down, &QAction::triggered, this, &VyxCalc::clickCalculateVyx);
    connect(form->actionReport, &QAction::triggered, this, &VyxCalc::createAndViewReport);
    connect(form->tabWidget, &QTabWidget::tabCloseRequested, this, &VyxCalc::closeTab);
    connect(form->tabWidget, &QTabWidget::currentChanged, this, &VyxCalc::updateCurrentFromTab);
    connect(form->actionOptions, &QAction::triggered, this, &VyxCalc::runOptions);
    connect(m_options.get(), &PropertiesApplication::saved, this, &VyxCalc::loadNewProperty);
    connect(form->actionUndo, &QAction::triggered, this, &VyxCalc::undo);
    connect(form->actionRedo, &QAction::triggered, this, &VyxCalc::redo);
    connect(form->actionExit, &QAction::triggered, this, &VyxCalc::exitProgram);
    connect(form->toolBoxCalculation, &QToolBox::currentChanged, this, &VyxCalc::changeInformationType);
    connect(form->buttonSelectOpenedVORN, &QToolButton::toggled, this, &VyxCalc::saveStateOpenSelectedVORNbutton);
    connect(form->actionAbout, &QAction::triggered, m_about.get(), &QWidget::show);
    connect(form->actionComponent_Manager, &QAction::triggered, this, &VyxCalc::startAnotherThreadPK);
}

void VyxCalc::closeEvent(QCloseEvent *event)
{
    // Closing asks about the solution first, and Cancel keeps the window open.
    if (m_manager->closeSolutionWithQuestion() == SolutionManager::Cancel) {
        event->ignore();
        return;
    }
    event->accept();
    // The program ends with this window. A window of no parent left up (the About window, the
    // Options dialog, a menu) would keep it running with nothing to come back to, holding the
    // single-instance lock that turns every later start away.
    QList<QPointer<QWidget>> others;
    // The windows are collected first and closed after, because closing one may change the list
    // being walked. QPointer skips a widget that an earlier close has already deleted.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget != this && !widget->parentWidget() && widget->isVisible())
            others.append(widget);
    }
    for (const QPointer<QWidget> &widget : qAsConst(others)) {
        if (widget)
            widget->close();
    }
}

void VyxCalc::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_form->retranslateUi(this);
    QMainWindow::changeEvent(event);
}

void VyxCalc::changeLanguage(int language)
{
    QString file;
    // 0 and 1 are the only languages known here; any other value leaves the translator and the
    // texts as they are.
    if (language == 0)
        file = QStringLiteral("vyx_ru.qm");
    else if (language == 1)
        file = QStringLiteral("vyx_en.qm");
    else
        return;
    // The translator is installed even when the file fails to load; the failure is only logged.
    if (m_translator.load(AppPaths::resolve(file)))
        qDebug().noquote() << file + QStringLiteral(" is loaded");
    else
        qWarning().noquote() << file + QStringLiteral(" is not loaded");
    // Installed last, so that it comes before the translators installed at start-up.
    QCoreApplication::removeTranslator(&m_translator);
    QCoreApplication::installTranslator(&m_translator);
    qDebug("Installed Translator");
    // The form's texts are set directly here as well.
    m_form->retranslateUi(this);
}

void VyxCalc::exitProgram()
{
    close();
}

void VyxCalc::startAnotherThreadPK()
{
    m_editor->start(Startup::language());
}

void VyxCalc::openSolution()
{
    m_manager->openSolution();
    // Brings the window to the front after the open dialog.
    activateWindow();
}

void VyxCalc::openFile(const QString &path)
{
    // Decided by the suffix alone, compared with case: a file named a.SVORN is refused.
    if (QFileInfo(path).suffix() == QLatin1String("svorn")) {
        m_manager->openSolutionPath(path);
        return;
    }
    Prompter::show(Prompter::Icon::Warning, this, tr("Warning"), tr("This file format is not supported"), tr("Ok"),
        AppPaths::resolve(QStringLiteral("./Resources/IconWindow/actionOpen.png")));
}

void VyxCalc::closeVORNTabFromIndex(const QModelIndex &index, bool noQuestion)
{
    // noQuestion skips the prompt when the caller has already asked, as closeVORNFromProjectIndex
    // does.
    if (!noQuestion) {
        const Prompter::Message question = Prompter::question(Prompter::Icon::Question, this, tr("Remove VORN"),
            tr("VORN item will be deleted, continue?"), { tr("Yes"), tr("No") });
        // 0 is the first button, Yes; any other answer leaves everything as it was.
        if (Prompter::current()->ask(question) != 0)
            return;
    }
    if (!index.isValid())
        return;
    // The tab goes before the model row, because its line model is built over that row.
    const int record = recordOfController(index);
    if (record >= 0)
        closeRecord(record);
    // The panel may show the controller or one of its tiles.
    m_panel->clear();
    m_manager->removeVyx(index);
    // The panel and the dock show the controller of the tab now in front.
    if (!m_records.isEmpty())
        updateCurrentFromTab(m_form->tabWidget->currentIndex());
}

void VyxCalc::closeVORNFromProjectIndex(const QModelIndex &projectIndex)
{
    const Prompter::Message question = Prompter::question(Prompter::Icon::Question, this, tr("Remove project"),
        tr("Removal project entails the removal of the project file, continue?"), { tr("Yes"), tr("Cancel") },
        AppPaths::resolve(QStringLiteral("./Resources/IconWindow/remove_tile_action.png")));
    // Any answer but Yes, or a project index no longer valid, stops here.
    if (Prompter::current()->ask(question) != 0 || !projectIndex.isValid())
        return;
    m_panel->clear();
    // Persistent, so it still names the project while its rows are removed.
    const QPersistentModelIndex project = projectIndex;
    // Rows are removed from the last one up, so the rows still to visit keep their numbers: with
    // rows 0 to 2, row 2 goes first, then 1, then 0.
    for (int row = m_model->rowCount(project) - 1; row >= 0; --row)
        closeVORNTabFromIndex(m_model->index(row, 0, project), true);
    // Checked again, since the removals ran in between.
    if (project.isValid())
        m_manager->removeProject(project);
}

void VyxCalc::resetModel()
{
    // Tabs go first, because their line models are built over items of the model about to be
    // deleted.
    closeAllTabs();
    m_currentLine = QPersistentModelIndex();
    // The panel holds indexes of the old model.
    m_panel->clear();
    // The new model is put in place before the old one is deleted.
    std::unique_ptr<ModelSolution> old = std::exchange(m_model, std::make_unique<ModelSolution>());
    // The view makes a selection model for each model and leaves the old one to its caller.
    QItemSelectionModel *oldSelection = m_explorer->selectionModel();
    m_explorer->setModel(m_model.get());
    if (oldSelection)
        oldSelection->deleteLater();
    m_panel->setModel(m_model.get());
    m_manager->setMainTreeModel(m_model.get());
    m_panel->clear();
    // The old model is deleted only now, after the explorer, the panel and the manager have all
    // been given the new one.
    old.reset();
    if (m_settings->value(ShowStartPageKey).toBool())
        addStartPageToTab();
}

void VyxCalc::closeStartPageAfterLoad()
{
    // The explorer is pointed at the manager's model whenever the two differ.
    if (m_explorer->model() != m_manager->model())
        m_explorer->setModel(m_manager->model());
    if (m_settings->value(CloseStartPageKey).toBool())
        closeStartPage();
}

void VyxCalc::addStartPageToTab()
{
    // The recent model is set again each time the page is added.
    m_startPage->setRecentModel(m_options->recentModel());
    QTabWidget *tabs = m_form->tabWidget;
    int tab = tabs->indexOf(m_startPage.get());
    // The page is added only once; a second request just brings it to the front.
    if (tab < 0)
        tab = tabs->addTab(m_startPage.get(), tr("Start Page"));
    tabs->setCurrentIndex(tab);
}

void VyxCalc::closeStartPage()
{
    QTabWidget *tabs = m_form->tabWidget;
    const int tab = tabs->indexOf(m_startPage.get());
    // Removing the tab keeps the page, since m_startPage owns it and it can be added again.
    if (tab >= 0)
        tabs->removeTab(tab);
}

void VyxCalc::saveStateOpenSelectedVORNbutton(bool checked)
{
    m_settings->setValue(OpenSelectedKey, checked);
}

void VyxCalc::runOptions()
{
    // Changes made in the options reach the window through the saved signal, which loadNewProperty
    // handles.
    m_dialogRunner(m_options.get());
}

QModelIndex VyxCalc::explorerController() const
{
    const QModelIndex current = m_explorer->currentIndex();
    // Only a controller row counts; a project row, a solution row or no selection gives an invalid
    // index.
    if (current.data(TreeItem::RoleItemType).toInt() != TreeItem::VyxItem)
        return QModelIndex();
    return current;
}

void VyxCalc::runOutLay()
{
    // Deleted when this method returns, after the dialog has run.
    QScopedPointer<OutlayWidget> dialog(new OutlayWidget);
    dialog->connectCableSignals(m_model.get());
    // The controller last shown through viewTab comes first; the tree's current row is used only
    // when that index is no longer valid.
    const QModelIndex controller = m_currentLine.isValid() ? QModelIndex(m_currentLine) : explorerController();
    if (controller.isValid())
        dialog->setCurrentIndex(controller);
    connect(dialog.data(), &OutlayWidget::schemeChanged, this, &VyxCalc::schemeChangedOutside);
    m_dialogRunner(dialog.data());
    // The panel may show figures the replacement has changed.
    if (m_records.isEmpty()) {
        const QModelIndex shown = explorerController();
        if (shown.isValid())
            m_panel->updatePropertyFromBrowser(shown);
    } else {
        updateCurrentFromTab(m_form->tabWidget->currentIndex());
    }
}

void VyxCalc::createAndViewReport()
{
    // The worker lives only for this call, and its dialogs run through the same runner.
    LimeReportWorker worker;
    worker.setSettings(m_settings);
    worker.setModel(m_model.get());
    worker.setDialogRunner(m_dialogRunner);
    worker.runReport();
}

TileViewWidget *VyxCalc::currentView() const
{
    // Null while the start page, or no tab, is in front.
    return qobject_cast<TileViewWidget *>(m_form->tabWidget->currentWidget());
}

int VyxCalc::recordOfView(const QWidget *view) const
{
    for (int i = 0; i < m_records.size(); ++i) {
        // A null view matches nothing.
        if (view && m_records.at(i).view == view)
            return i;
    }
    return -1;
}

int VyxCalc::recordOfController(const QModelIndex &controller) const
{
    // A controller is one row of the solution model and the top row of its tab's line model: it is
    // known by its item, whatever model or row the index names.
    if (!controller.isValid() || !controller.internalPointer())
        return -1;
    for (int i = 0; i < m_records.size(); ++i) {
        const QPersistentModelIndex &line = m_records.at(i).line;
        // Records whose line index is no longer valid are skipped, so they match nothing.
        if (line.isValid() && line.internalPointer() == controller.internalPointer())
            return i;
    }
    return -1;
}

TileViewWidget *VyxCalc::viewOf(const QModelIndex &controller) const
{
    const int record = recordOfController(controller);
    return record < 0 ? nullptr : m_records.at(record).view;
}

void VyxCalc::viewTab(const QModelIndex &index)
{
    // Only controller rows open a tab.
    if (index.data(TreeItem::RoleItemType).toInt() != TreeItem::VyxItem)
        return;
    // Remembered even when the tab is already open, for runOutLay.
    m_currentLine = index;
    QTabWidget *tabs = m_form->tabWidget;
    const int open = recordOfController(index);
    if (open >= 0) {
        // If the tab is already open it is only brought to the front; there is never a second tab
        // for the same controller.
        tabs->setCurrentWidget(m_records.at(open).view);
        return;
    }

    OpenTabRecord record;
    record.line = index;
    record.view = new TileViewWidget;
    TileViewWidget *view = record.view;
    // Built over the controller's index; below, it gets the view as its parent.
    auto *lineModel = new VORNViewModel(index);
    {
        // The scene is built once, with the settings.
        const TileViewWidget::BuildHold hold(view);
        view->setModel(lineModel);
        // Owned by the view, as its last child: its parts that use the model are deleted before it.
        lineModel->setParent(view);
        view->setSettings(m_settings);
        view->setStandardIcons(m_settings->value(StandardIconKey).toBool());
        view->setClipboard(m_clipboard);
    }
    // Recorded before addTab and setCurrentWidget, so that the handlers of currentChanged find the
    // record.
    m_records.append(record);
    tabs->addTab(view, index.data(VyxRole::Name).toString());
    tabs->setCurrentWidget(view);

    connect(view, &TileViewWidget::userOffCalculateMode, this, [this, view] {
        // The view that left calculate mode need not be the current one.
        const int own = recordOfView(view);
        if (own >= 0)
            m_records[own].calculateMode = false;
        updateCurrentFromTab(m_form->tabWidget->currentIndex());
    });
    connect(view, &TileViewWidget::rebuilt, this, [this, view] { viewRebuilt(view); });
    connect(view, &TileViewWidget::selectCurrentIndexTile, m_panel.get(), &CurrentTileParam::currentIndex);
    // A persistent copy, captured by the lambda, so edits still name the controller after the rows
    // around it move.
    const QPersistentModelIndex line = record.line;
    connect(view, &TileViewWidget::edited, m_manager, [this, line](bool flag) { m_manager->vyxEdited(line, flag); });
    connect(view, &TileViewWidget::resetCurrentTile, m_panel.get(), &CurrentTileParam::clear);
    // closeRecord cuts this connection from the panel to the view, along with the view's own
    // connections.
    connect(m_panel.get(), &CurrentTileParam::newValue, view, &TileViewWidget::updateLabel);
}

void VyxCalc::viewTabWithCheck(const QModelIndex &index)
{
    if (m_form->buttonSelectOpenedVORN->isChecked())
        viewTab(index);
}

void VyxCalc::closeRecord(int record)
{
    // Taken out of the list first, so nothing that runs during the removal finds the record.
    const OpenTabRecord closing = m_records.takeAt(record);
    // Nothing the view still emits may reach the window, the panel or the solution manager.
    closing.view->disconnect(this);
    closing.view->disconnect(m_panel.get());
    closing.view->disconnect(m_manager);
    // The panel's signals to the view, such as newValue, are cut too.
    m_panel->disconnect(closing.view);
    // The panel may show a tile of the line model that goes with the tab.
    m_panel->clear();
    QTabWidget *tabs = m_form->tabWidget;
    const int tab = tabs->indexOf(closing.view);
    if (tab >= 0)
        tabs->removeTab(tab);
    // Deleting the view also deletes its line model, which is its child.
    delete closing.view;
}

void VyxCalc::closeTab(int tab)
{
    // The start page has no record and is only removed.
    if (m_form->tabWidget->widget(tab) == m_startPage.get()) {
        closeStartPage();
        return;
    }
    const int record = recordOfView(m_form->tabWidget->widget(tab));
    if (record >= 0)
        closeRecord(record);
}

void VyxCalc::closeAllTabs()
{
    // Blocked so that currentChanged does not run updateCurrentFromTab for every tab removed.
    const QSignalBlocker blocker(m_form->tabWidget);
    // The last record goes first, so takeAt moves no other record.
    while (!m_records.isEmpty())
        closeRecord(m_records.size() - 1);
    // clear() removes the tabs that have no record, such as the start page.
    m_form->tabWidget->clear();
    // The clipboard the views shared may hold indexes into the closed tabs' models.
    m_clipboard->clear();
    m_form->actionView_Voltage_Down->setChecked(false);
    m_form->dockWidgetCalculateView->hide();
}

void VyxCalc::updateNameTab(const QModelIndex &index)
{
    // A controller with no open tab has nothing to rename.
    const int record = recordOfController(index);
    if (record < 0)
        return;
    QTabWidget *tabs = m_form->tabWidget;
    tabs->setTabText(tabs->indexOf(m_records.at(record).view), index.data(VyxRole::Name).toString());
}

void VyxCalc::loadNewProperty()
{
    // The number of edits per autosave holds from the next edit.
    m_manager->setSettings(m_settings);
    const bool standardIcons = m_settings->value(StandardIconKey).toBool();
    for (const OpenTabRecord &record : qAsConst(m_records)) {
        // A change of the icons rebuilds the scene by itself; any other setting is drawn again here.
        if (record.view->standardIcons() != standardIcons)
            record.view->setStandardIcons(standardIcons);
        else
            record.view->repaint();
    }
}

// The panel's change goes to the view of that controller's tab; with no tab open it goes nowhere.
void VyxCalc::checkUpdateParamVORN(
    const QModelIndex &line, const QModelIndex &tile, const QString &name, const QVariant &value)
{
    if (TileViewWidget *view = viewOf(line))
        emit view->changeFromTileParam(tile, name, value);
}

// An edit made outside the view marks the controller as edited, and the open view, if there is
// one, records the change through its receiver.
void VyxCalc::schemeChangedOutside(const QModelIndex &controller)
{
    m_manager->vyxEdited(controller);
    if (TileViewWidget *view = viewOf(controller))
        view->receiver()->recordOutsideChange();
}

void VyxCalc::undo()
{
    // Undo and redo act on the scheme in front; with the start page in front, or no tab, they do
    // nothing.
    if (TileViewWidget *view = currentView())
        view->undo();
}

void VyxCalc::redo()
{
    if (TileViewWidget *view = currentView())
        view->redo();
}
