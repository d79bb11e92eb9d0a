#include "vyxcalc.h"

#include "aboutwindow.h"
#include "addvyxdialog.h"
#include "apppaths.h"
#include "currenttileparam.h"
#include "limereportworker.h"
#include "magicwizard.h"
#include "modelsolution.h"
#include "outlaywidget.h"
#include "prompter.h"
#include "propertiesapplication.h"
#include "qttreepropertybrowser.h"
#include "solutionmanager.h"
#include "treeitem.h"
#include "treeviewsolutionexplorer.h"
#include "vyxcalcform.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QDockWidget>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QPersistentModelIndex>
#include <QSettings>
#include <QTabWidget>
#include <QToolBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString OpenSelectedKey = QStringLiteral("SolutionExplorer/OpenSelectedVORN");

} // namespace

VyxCalc::VyxCalc(QWidget *parent, const QString &baseChangedKey)
    : QMainWindow(parent)
    , m_form(new Ui_VyxCalcClass)
    , m_baseChanged(baseChangedKey)
{
    m_form->setupUi(this);
    setWindowIcon(QIcon(AppPaths::resolve(QStringLiteral("./Resources/IconWindow/vyx_calc_icon.ico"))));

    m_model = new ModelSolution;
    m_explorer = new TreeViewSolutionExplorer;
    m_form->dockWidgetContents->addWidget(m_explorer);
    m_explorer->setModel(m_model);
    m_explorer->setFrameShape(QFrame::NoFrame);
    m_form->tabWidget->setTabsClosable(true);

    m_panel = new CurrentTileParam;
    m_form->propertiesDockWidget->setWidget(m_panel->propertyBrowser());
    QToolButton *selectButton = m_form->buttonSelectOpenedVORN;
    selectButton->setIcon(QIcon(AppPaths::resolve(QStringLiteral("./Resources/IconAction/iconSelectOpenedVORN.png"))));
    selectButton->setIconSize(selectButton->size());
    m_panel->setModel(m_model);
    m_form->dockWidgetCalculateView->hide();

    m_manager = new SolutionManager(this);
    m_manager->setMainTreeModel(m_model);
    // Read at the time of each run, so that a runner set later also drives these dialogs.
    const DialogRunner run = [this](QDialog *dialog) { return m_dialogRunner(dialog); };
    m_manager->setWizardRunner(MagicWizard::runner(run));
    m_manager->setControllerRunner(AddVyxDialog::runner(run));

    m_options.reset(new PropertiesApplication);
    m_settings = m_options->settings();
    m_manager->setSettings(m_settings);
    m_about.reset(new AboutWindow);

    makeConnections();
    changeLanguage(m_options->getLanguage());

    if (m_settings->value(OpenSelectedKey).toBool())
        selectButton->setChecked(true);

    // Without the segment the editor cannot report a saved base; the window works on without it.
    BaseChangedFlag::report(m_baseChanged.create());
}

VyxCalc::~VyxCalc()
{
    qDebug("~VyxCalc() and savePropertyToFile()");
    // The panel's browser sits in a dock, which goes with the window's children.
    delete m_panel;
    m_panel = nullptr;
    delete m_manager;
    m_manager = nullptr;
    delete m_model;
}

void VyxCalc::makeConnections()
{
    Ui_VyxCalcClass *form = m_form.data();
    connect(m_explorer, &TreeViewSolutionExplorer::createSolution, m_manager, &SolutionManager::createProjectWizard);
    connect(m_explorer, &TreeViewSolutionExplorer::saveSolution, m_manager, &SolutionManager::saveAll);
    connect(
        m_explorer, &TreeViewSolutionExplorer::closeSolution, m_manager, &SolutionManager::closeSolutionWithQuestion);
    connect(m_explorer, &TreeViewSolutionExplorer::addVORN, m_manager, &SolutionManager::addVyx);
    connect(m_explorer, &TreeViewSolutionExplorer::editParamsVORN, m_manager, &SolutionManager::editParamVyx);
    connect(m_explorer, &TreeViewSolutionExplorer::addProject, m_manager, &SolutionManager::createProjectWizard);
    connect(m_explorer, &QAbstractItemView::clicked, m_panel,
        QOverload<const QModelIndex &>::of(&CurrentTileParam::updatePropertyFromBrowser));
    connect(m_explorer, &TreeViewSolutionExplorer::removeProject, this, &VyxCalc::closeVORNFromProjectIndex);
    connect(m_explorer, &TreeViewSolutionExplorer::removeVORN, this,
        [this](const QModelIndex &index) { closeVORNTabFromIndex(index); });
    // Limits typed into the panel are written into the model at once.
    connect(m_panel, &CurrentTileParam::controllerEdited, m_manager, [this] { m_manager->someVyxEdited(true); });

    connect(m_manager, &SolutionManager::solutionIsClose, this, &VyxCalc::resetModel);
    connect(m_manager, &SolutionManager::loaded, this, &VyxCalc::closeStartPageAfterLoad);
    connect(m_manager, &SolutionManager::createdProj, this, &VyxCalc::closeStartPageAfterLoad);

    connect(form->actionCreateProject, &QAction::triggered, m_manager, &SolutionManager::createProjectWizard);
    connect(form->actionOpenSolution, &QAction::triggered, this, &VyxCalc::openSolution);
    connect(form->actionCloseSolution, &QAction::triggered, m_manager, &SolutionManager::closeSolutionWithQuestion);
    connect(form->actionSaveAll, &QAction::triggered, m_manager, &SolutionManager::saveAll);
    connect(form->actionOutLay, &QAction::triggered, this, &VyxCalc::runOutLay);
    connect(form->actionReport, &QAction::triggered, this, &VyxCalc::createAndViewReport);
    connect(form->actionOptions, &QAction::triggered, this, &VyxCalc::runOptions);
    connect(form->actionExit, &QAction::triggered, this, &VyxCalc::exitProgram);
    connect(form->buttonSelectOpenedVORN, &QToolButton::toggled, this, &VyxCalc::saveStateOpenSelectedVORNbutton);
    connect(form->actionAbout, &QAction::triggered, m_about.get(), &QWidget::show);
}

void VyxCalc::closeEvent(QCloseEvent *event)
{
    if (m_manager->closeSolutionWithQuestion() == SolutionManager::Cancel)
        event->ignore();
    else
        event->accept();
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
    if (language == 0)
        file = QStringLiteral("vyx_ru.qm");
    else if (language == 1)
        file = QStringLiteral("vyx_en.qm");
    else
        return;
    if (m_translator.load(AppPaths::resolve(file)))
        qDebug().noquote() << file + QStringLiteral(" is loaded");
    else
        qWarning().noquote() << file + QStringLiteral(" is not loaded");
    // Installed last, so that it comes before the translators installed at start-up.
    QCoreApplication::removeTranslator(&m_translator);
    QCoreApplication::installTranslator(&m_translator);
    qDebug("Installed Translator");
    m_form->retranslateUi(this);
}

void VyxCalc::exitProgram()
{
    close();
}

void VyxCalc::openSolution()
{
    m_manager->openSolution();
    activateWindow();
}

void VyxCalc::openFile(const QString &path)
{
    if (QFileInfo(path).suffix() == QLatin1String("svorn")) {
        m_manager->openSolutionPath(path);
        return;
    }
    Prompter::show(Prompter::Icon::Warning, this, tr("Warning"), tr("This file format is not supported"), tr("Ok"),
        AppPaths::resolve(QStringLiteral("./Resources/IconWindow/actionOpen.png")));
}

void VyxCalc::closeVORNTabFromIndex(const QModelIndex &index, bool noQuestion)
{
    if (!noQuestion) {
        Prompter::Message message;
        message.icon = Prompter::Icon::Question;
        message.parent = this;
        message.title = tr("Remove VORN");
        message.text = tr("VORN item will be deleted, continue?");
        message.buttons = QStringList { tr("Yes"), tr("No") };
        message.escapeButton = 1;
        if (Prompter::current()->ask(message) != 0)
            return;
    }
    if (!index.isValid())
        return;
    // The panel may show the controller or one of its tiles.
    m_panel->clear();
    m_manager->removeVyx(index);
}

void VyxCalc::closeVORNFromProjectIndex(const QModelIndex &projectIndex)
{
    Prompter::Message message;
    message.icon = Prompter::Icon::Question;
    message.parent = this;
    message.title = tr("Remove project");
    message.text = tr("Removal project entails the removal of the project file, continue?");
    message.windowIcon = AppPaths::resolve(QStringLiteral("./Resources/IconWindow/remove_tile_action.png"));
    message.buttons = QStringList { tr("Yes"), tr("Cancel") };
    message.escapeButton = 1;
    if (Prompter::current()->ask(message) != 0 || !projectIndex.isValid())
        return;
    m_panel->clear();
    const QPersistentModelIndex project = projectIndex;
    for (int row = m_model->rowCount(project) - 1; row >= 0; --row)
        closeVORNTabFromIndex(m_model->index(row, 0, project), true);
    if (project.isValid())
        m_manager->removeProject(project);
}

void VyxCalc::resetModel()
{
    // The panel holds indexes of the old model.
    m_panel->clear();
    ModelSolution *old = m_model;
    m_model = new ModelSolution;
    // The view makes a selection model for each model and leaves the old one to its caller.
    QItemSelectionModel *oldSelection = m_explorer->selectionModel();
    m_explorer->setModel(m_model);
    if (oldSelection)
        oldSelection->deleteLater();
    m_panel->setModel(m_model);
    m_manager->setMainTreeModel(m_model);
    m_panel->clear();
    delete old;
}

void VyxCalc::closeStartPageAfterLoad()
{
    if (m_explorer->model() != m_manager->model())
        m_explorer->setModel(m_manager->model());
}

void VyxCalc::saveStateOpenSelectedVORNbutton(bool checked)
{
    m_settings->setValue(OpenSelectedKey, checked);
}

void VyxCalc::runOptions()
{
    m_dialogRunner(m_options.get());
}

QModelIndex VyxCalc::explorerController() const
{
    const QModelIndex current = m_explorer->currentIndex();
    if (current.data(TreeItem::RoleItemType).toInt() != TreeItem::VyxItem)
        return QModelIndex();
    return current;
}

void VyxCalc::runOutLay()
{
    QScopedPointer<OutlayWidget> dialog(new OutlayWidget);
    dialog->connectCableSignals(m_model);
    const QModelIndex controller = explorerController();
    if (controller.isValid())
        dialog->setCurrentIndex(controller);
    // A cable put on a whole scheme has changed the solution.
    connect(dialog.data(), &OutlayWidget::schemeChanged, m_manager, [this] { m_manager->someVyxEdited(true); });
    m_dialogRunner(dialog.data());
    // The panel may show figures the replacement has changed.
    const QModelIndex shown = explorerController();
    if (shown.isValid())
        m_panel->updatePropertyFromBrowser(shown);
}

void VyxCalc::createAndViewReport()
{
    LimeReportWorker worker;
    worker.setSettings(m_settings);
    worker.setModel(m_model);
    worker.setDialogRunner(m_dialogRunner);
    worker.runReport();
}
