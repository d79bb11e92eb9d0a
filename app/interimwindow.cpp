/*
 * Shows an opened solution file in a main window. A combo box picks a project, each line
 * controller of that project gets a tab with a TileViewWidget over its own VORNViewModel, and a
 * docked property panel edits the selected tile. openFile replaces the solution model and
 * showProject rebuilds the tabs and line models. clearTabs runs before either step because the
 * panel, the views and their models refer to items of the solution. Tabs follow the order of the
 * project's controllers, so a tab index doubles as the controller's row under the project.
 */
#include "interimwindow.h"

#include "apppaths.h"
#include "currenttileparam.h"
#include "limereportworker.h"
#include "modelsolution.h"
#include "outlaywidget.h"
#include "projectitem.h"
#include "prompter.h"
#include "qttreepropertybrowser.h"
#include "receiver.h"
#include "solutionitem.h"
#include "tileviewwidget.h"
#include "vornviewmodel.h"
#include "vyxitem.h"

#include <QComboBox>
#include <QDockWidget>
#include <QFileInfo>
#include <QLabel>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

InterimWindow::InterimWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_settings(AppPaths::settingsFilePath(), QSettings::IniFormat)
    , m_clipboard(new QList<QPersistentModelIndex>)
{
    setWindowIcon(QIcon(AppPaths::resolve(QStringLiteral("./Resources/IconWindow/vyx_calc_icon.ico"))));
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    m_projects = new QComboBox(central);
    m_tabs = new QTabWidget(central);
    m_emptyLine = new QLabel(central);
    m_emptyLine->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_projects);
    layout->addWidget(m_tabs, 1);
    // The tabs and the empty-line label share the stretch, and updateState keeps only one of them
    // visible.
    layout->addWidget(m_emptyLine, 1);
    setCentralWidget(central);
    resize(1024, 720);

    m_panel = new CurrentTileParam(this);
    m_panel->hide();
    auto *dock = new QDockWidget(tr("Properties"), this);
    dock->setObjectName(QStringLiteral("propertiesDock"));
    // With no dock features, the properties dock cannot be closed, moved or floated.
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    dock->setWidget(m_panel->propertyBrowser());
    addDockWidget(Qt::RightDockWidgetArea, dock);
    // Property edits are forwarded to the view of the edited controller through changeTileParam.
    connect(m_panel, &CurrentTileParam::addCommandChangeParam, this, &InterimWindow::changeTileParam);
    connect(m_panel, &CurrentTileParam::controllerEdited, this, [this] { setWindowModified(true); });
    connect(m_tabs, &QTabWidget::currentChanged, this, &InterimWindow::showCurrentController);

    connect(m_projects, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &InterimWindow::showProject);
    // F5 to F8, Undo and Ctrl+Y act on the current tab's view and do nothing when no tab exists.
    connect(new QShortcut(QKeySequence(Qt::Key_F5), this), &QShortcut::activated, this,
        &InterimWindow::toggleCalculateMode);
    connect(
        new QShortcut(QKeySequence(Qt::Key_F6), this), &QShortcut::activated, this, &InterimWindow::toggleDamageMode);
    connect(new QShortcut(QKeySequence::Undo, this), &QShortcut::activated, this, [this] {
        if (TileViewWidget *view = currentView())
            view->undo();
    });
    connect(new QShortcut(QKeySequence(Qt::Key_F7), this), &QShortcut::activated, this, &InterimWindow::showOrder);
    connect(new QShortcut(QKeySequence(Qt::Key_F8), this), &QShortcut::activated, this, &InterimWindow::showReport);
    connect(new QShortcut(QKeySequence(Qt::CTRL + Qt::Key_Y), this), &QShortcut::activated, this, [this] {
        if (TileViewWidget *view = currentView())
            view->redo();
    });
    // With no solution yet, this shows the "No solution is open." label and the bare title.
    updateState();
}

InterimWindow::~InterimWindow()
{
    // The views hold the line models, which hold items of the solution.
    clearTabs();
}

void InterimWindow::openFile(const QString &path)
{
    // Tabs are cleared before the solution is reset, because the line models hold items of the
    // solution.
    clearTabs();
    m_projects->clear();
    m_solution.reset();
    // Only a case-sensitive "svorn" suffix is loaded. Any other suffix shows a warning and leaves
    // no solution.
    if (QFileInfo(path).suffix() != QLatin1String("svorn")) {
        Prompter::show(Prompter::Icon::Warning, nullptr, tr("Warning"), tr("This file format is not supported"),
            tr("Ok"), AppPaths::resolve(QStringLiteral("./Resources/IconWindow/actionOpen.png")));
    } else {
        // When loading fails, the scoped pointer deletes the half-read model and m_solution stays
        // null.
        QScopedPointer<ModelSolution> solution(new ModelSolution);
        // A failed load has shown why; what it read halfway is dropped.
        if (solution->loadFromFile(path))
            m_solution.swap(solution);
    }
    m_panel->clear();
    // The panel receives a null model when no solution is open.
    m_panel->setModel(m_solution.data());
    setWindowModified(false);
    if (m_solution) {
        const QModelIndex top = m_solution->index(0, 0);
        // The blocker stops each addItem from calling showProject, so showProject runs once at the
        // end, even when no solution exists.
        const QSignalBlocker blocker(m_projects);
        for (int row = 0; row < m_solution->rowCount(top); ++row)
            m_projects->addItem(m_solution->index(row, 0, top).data(ProjectRole::Name).toString());
    }
    showProject(0);
}

TileViewWidget *InterimWindow::currentView() const
{
    return qobject_cast<TileViewWidget *>(m_tabs->currentWidget());
}

void InterimWindow::showProject(int row)
{
    clearTabs();
    if (m_solution) {
        const QModelIndex project = m_solution->index(row, 0, m_solution->index(0, 0));
        for (int k = 0; k < m_solution->rowCount(project); ++k) {
            const QModelIndex controller = m_solution->index(k, 0, project);
            // Each tab gets its own line model, stored in m_lineModels at the same position as its
            // tab.
            auto *lineModel = new VORNViewModel(controller);
            m_lineModels.append(lineModel);
            auto *view = new TileViewWidget;
            view->setClipboard(m_clipboard);
            view->setSettings(&m_settings);
            view->setModel(lineModel);
            connect(view, &TileViewWidget::selectCurrentIndexTile, m_panel, &CurrentTileParam::currentIndex);
            connect(view, &TileViewWidget::resetCurrentTile, m_panel, &CurrentTileParam::clear);
            // Only edits reported as real changes mark the window as modified.
            connect(view, &TileViewWidget::edited, this, [this](bool changed) {
                if (changed)
                    setWindowModified(true);
            });
            m_tabs->addTab(view, controller.data(VyxRole::Name).toString());
        }
    }
    updateState();
}

void InterimWindow::clearTabs()
{
    // The panel may show a tile of a line model that goes with its tab.
    if (m_panel)
        m_panel->clear();
    // Views are deleted before their line models, since each view uses its model.
    while (m_tabs->count() > 0) {
        QWidget *view = m_tabs->widget(0);
        m_tabs->removeTab(0);
        delete view;
    }
    qDeleteAll(m_lineModels);
    m_lineModels.clear();
}

void InterimWindow::updateState()
{
    // The project box is shown only when there is more than one project to choose from.
    m_projects->setVisible(m_projects->count() > 1);
    m_tabs->setVisible(m_tabs->count() > 0);
    m_emptyLine->setVisible(m_tabs->count() == 0);
    m_emptyLine->setText(m_solution ? tr("This project has no line controllers.") : tr("No solution is open."));
    QString title = QStringLiteral("Tarrow");
    if (m_solution)
        title += QStringLiteral(" - ") + m_solution->index(0, 0).data(SolutionRole::Name).toString();
    // The "[*]" placeholder is where setWindowModified shows the modified marker.
    setWindowTitle(title + QStringLiteral("[*]"));
}

void InterimWindow::toggleCalculateMode()
{
    if (TileViewWidget *view = currentView())
        view->viewVoltageDown(!view->isCalculateMode());
}

void InterimWindow::toggleDamageMode()
{
    // 1 - mode switches between 0 and 1: 0 becomes 1, and 1 becomes 0.
    if (TileViewWidget *view = currentView())
        view->setDamageMode(1 - view->damageMode());
}

void InterimWindow::showCurrentController()
{
    TileViewWidget *view = currentView();
    const int tab = m_tabs->currentIndex();
    // The bounds check on m_lineModels keeps the tab index valid as a controller row.
    if (!view || !m_solution || tab < 0 || tab >= m_lineModels.size()) {
        m_panel->clear();
        return;
    }
    // The tabs stand in the order of the project's controllers.
    const QModelIndex project = m_solution->index(
        m_projects->currentIndex() < 0 ? 0 : m_projects->currentIndex(), 0, m_solution->index(0, 0));
    m_panel->updatePropertyFromBrowser(m_solution->index(tab, 0, project));
}

TileViewWidget *InterimWindow::viewOf(const QModelIndex &controller) const
{
    // The same controller is row 0 of its tab's line model and another row in the solution model:
    // it is found by its item, not by its index.
    if (!controller.isValid())
        return nullptr;
    for (int i = 0; i < m_tabs->count() && i < m_lineModels.size(); ++i) {
        auto *view = qobject_cast<TileViewWidget *>(m_tabs->widget(i));
        // Each line model's row 0 is compared with the controller by internal pointer.
        if (view && m_lineModels.at(i)->index(0, 0).internalPointer() == controller.internalPointer())
            return view;
    }
    return nullptr;
}

void InterimWindow::changeTileParam(
    const QModelIndex &controller, const QModelIndex &tile, const QString &label, const QVariant &value)
{
    if (TileViewWidget *view = viewOf(controller))
        emit view->changeFromTileParam(tile, label, value);
}

void InterimWindow::schemeChangedOutside(const QModelIndex &controller)
{
    setWindowModified(true);
    // Tells the view's receiver that its scheme changed outside the view.
    if (TileViewWidget *view = viewOf(controller))
        view->receiver()->recordOutsideChange();
}

void InterimWindow::showOrder()
{
    if (!m_solution)
        return;
    // The dialog lives on the stack and runs through m_dialogRunner. While it runs, its
    // schemeChanged signals reach schemeChangedOutside, and it is destroyed when showOrder
    // returns.
    OutlayWidget dialog(this);
    dialog.connectCableSignals(m_solution.data());
    const int tab = m_tabs->currentIndex();
    const QModelIndex project = m_solution->index(qMax(0, m_projects->currentIndex()), 0, m_solution->index(0, 0));
    // When no tab exists, no controller is preset in the dialog.
    if (tab >= 0)
        dialog.setCurrentIndex(m_solution->index(tab, 0, project));
    connect(&dialog, &OutlayWidget::schemeChanged, this, &InterimWindow::schemeChangedOutside);
    m_dialogRunner(&dialog);
    // The panel may show figures the replacement has changed.
    showCurrentController();
}

void InterimWindow::showReport()
{
    if (!m_solution)
        return;
    // The worker is also local to this call and uses the window's settings and dialog runner.
    LimeReportWorker worker;
    worker.setSettings(&m_settings);
    worker.setModel(m_solution.data());
    worker.setDialogRunner(m_dialogRunner);
    worker.runReport();
}
