/*
 * Tests the main window by driving its menus, actions, explorer signals and close path, with a
 * fixture that builds the window and a fake prompter that records each message and hands out
 * queued answers. Each test calls makeWindow, whose dialog runner records each dialog's class name
 * and answers it through answerCreation with the current m_controllerName. Most tests then call
 * createSolution, which runs the wizard from the Create action and leaves one solution with one
 * project and one controller under the temp path. The state the tests share (m_controllerName,
 * m_dialogsRun and the wizard's last path in the settings file) is reset in init before each test
 * function. Each data-driven test reads its rows from the _data slot of the same name.
 */
#include "formhelpers.h"
#include "listviewrecent.h"
#include "mainwindowfixture.h"
#include "startpagewidget.h"

#include "aboutwindow.h"
#include "addvyxdialog.h"
#include "apppaths.h"
#include "currenttileparam.h"
#include "magicwizard.h"
#include "modelsolution.h"
#include "outlaywidget.h"
#include "projectitem.h"
#include "propertiesapplication.h"
#include "qttreepropertybrowser.h"
#include "solutionitem.h"
#include "solutionmanager.h"
#include "treeitem.h"
#include "treeviewsolutionexplorer.h"
#include "ui_vyxcalc.h"
#include "vyxcalc.h"
#include "vyxitem.h"

#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolBar>
#include <QtTest>

#include <memory>

namespace {

// Joins the texts of a menu or tool bar into one list, with "|" standing for each separator, so a
// whole menu is checked by one comparison; for example the File menu gives "Create", "Open", "|",
// "Close solution" and so on.
QStringList texts(const QList<QAction *> &actions)
{
    QStringList list;
    for (const QAction *action : actions)
        list << (action->isSeparator() ? QStringLiteral("|") : action->text());
    return list;
}

// A file dialog that, as the real one, runs the event loop while it is open: the window lays out
// what it shows meanwhile.
class DialogLoopPrompter : public FakePrompter
{
public:
    // Runs pending events before handing back the queued file name, so whatever the window lays
    // out while a file dialog is open happens here too, as it would during a real modal dialog.
    QString openFileName(const FileRequest &request) override
    {
        QCoreApplication::processEvents();
        return FakePrompter::openFileName(request);
    }
};

// Reads the name role of column 0 for each child row of the project, in row order; a project with
// no controllers gives an empty list.
QStringList controllerNames(const ModelSolution &model, const QModelIndex &project)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(project); ++row)
        names << model.index(row, 0, project).data(VyxRole::Name).toString();
    return names;
}

} // namespace

// Qt Test runs each private slot as a test function, calls init before each one, and for a slot
// with a matching _data slot runs it once per row of that table.
class TestMainWindow : public MainWindowFixture
{
    Q_OBJECT
private slots:
    void init();

    void buildsTheForm();
    void createsThroughTheWizard();
    void addsAndSavesControllers();
    void closeQuestion_data();
    void closeQuestion();
    void closingEndsTheProgram_data();
    void closingEndsTheProgram();
    void removals_data();
    void removals();
    void dialogsRunThroughTheRunner();
    void openFile_data();
    void openFile();
    void explorerShowsTheOpenedSolution_data();
    void explorerShowsTheOpenedSolution();
    void switchesLanguage();
    void autosaveStepsFollowTheSettings_data();
    void autosaveStepsFollowTheSettings();

private:
    // A window in English whose dialogs are answered by the script below.
    void makeWindow();
    // A new solution "Solution 1" with "Project 1" and its controller "VORN A", through the menu.
    void createSolution();
    // The folder the wizard's "Solution 1" is expected in, under the fixture's temp path; the
    // tests look for "Solution 1.svorn" inside it.
    QString solutionFolder() const { return tempPath(QStringLiteral("Solution 1")); }

    // The name the controller dialog is given next; the classes of the dialogs run, in order.
    QString m_controllerName;
    QStringList m_dialogsRun;
};

// Runs before every test function, so a controller name or dialog list changed by one test never
// reaches the next.
void TestMainWindow::init()
{
    MainWindowFixture::init();
    m_controllerName = QStringLiteral("VORN A");
    m_dialogsRun.clear();
    QSettings settings(AppPaths::settingsFilePath(), QSettings::IniFormat);
    // Points the wizard's remembered folder at the temp path, so solutions created through the
    // wizard are written there and not where an earlier run left them.
    settings.setValue(QStringLiteral("MagicWizard/LastPathMagicWizard"), tempPath());
}

void TestMainWindow::makeWindow()
{
    newWindow();
    // Dialogs the window would run modally go to this runner instead; the class name is recorded
    // before answering, so tests can check which dialogs ran and in what order.
    m_window->setDialogRunner([this](QDialog *dialog) {
        m_dialogsRun << QLatin1String(dialog->metaObject()->className());
        return answerCreation(dialog, m_controllerName);
    });
    m_window->show();
    // Waits until the window is on screen, so later clicks at visual rectangles and visibility
    // checks act on laid-out widgets.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestMainWindow::createSolution()
{
    // The Create Project action is expected to run the wizard and then the controller dialog, in
    // that order, with no message shown on the way.
    m_window->form()->actionCreateProject->trigger();
    QCOMPARE(m_dialogsRun, QStringList({ QStringLiteral("MagicWizard"), QStringLiteral("AddVyxDialog") }));
    // The first message's text is printed only on failure; value(0) keeps this from indexing an
    // empty list.
    QVERIFY2(prompter().messages.isEmpty(), qPrintable(prompter().messages.value(0).text));
}

void TestMainWindow::buildsTheForm()
{
    makeWindow();
    Ui_VyxCalcClass *form = m_window->form();
    QCOMPARE(m_window->windowTitle(), QStringLiteral("VORN Calculate"));
    QCOMPARE(texts(m_window->menuBar()->actions()),
        QStringList(
            { QStringLiteral("File"), QStringLiteral("Start"), QStringLiteral("Tools"), QStringLiteral("Help") }));
    QCOMPARE(texts(form->menuFile->actions()),
        QStringList(
            { QStringLiteral("Create"), QStringLiteral("Open"), QStringLiteral("|"), QStringLiteral("Close solution"),
                QStringLiteral("|"), QStringLiteral("Save all"), QStringLiteral("|"), QStringLiteral("Exit") }));
    QCOMPARE(texts(form->menuCreate->actions()), QStringList({ QStringLiteral("Project...") }));
    QCOMPARE(texts(form->menuStart->actions()),
        QStringList({ QStringLiteral("Pellmark.."), QStringLiteral("|"), QStringLiteral("Report.."),
            QStringLiteral("OutLay.."), QStringLiteral("|"), QStringLiteral("Calculate..") }));
    QCOMPARE(
        texts(form->menuTools->actions()), QStringList({ QStringLiteral("Options"), QStringLiteral("Start Page") }));
    QCOMPARE(texts(form->menuHelp->actions()), QStringList({ QStringLiteral("About..") }));
    QCOMPARE(texts(form->mainToolBar->actions()),
        QStringList({ QStringLiteral("Project..."), QStringLiteral("Open"), QStringLiteral("|"),
            QStringLiteral("Save all"), QStringLiteral("Close solution"), QStringLiteral("|"), QStringLiteral("Undo"),
            QStringLiteral("Redo"), QStringLiteral("|"), QStringLiteral("Calculate.."), QStringLiteral("Pellmark.."),
            QStringLiteral("OutLay.."), QStringLiteral("Report..") }));
    QCOMPARE(form->actionSaveAll->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    QCOMPARE(form->actionOutLay->shortcut(), QKeySequence(QStringLiteral("Ctrl+F7")));
    QCOMPARE(form->actionUndo->toolTip(), QStringLiteral("Undo the last action."));
    QVERIFY(form->actionView_Voltage_Down->isCheckable());
    QVERIFY(!form->actionOpenSolution->icon().isNull());
    QVERIFY(form->actionOptions->icon().isNull());

    // Each of the three docks may only be moved: none can be closed or floated.
    for (QDockWidget *dock : { form->propertiesDockWidget, form->dockWidgetCalculateView, form->dockWidget })
        QCOMPARE(dock->features(), QDockWidget::DockWidgetMovable);
    QCOMPARE(m_window->dockWidgetArea(form->dockWidget), Qt::LeftDockWidgetArea);
    QCOMPARE(m_window->dockWidgetArea(form->propertiesDockWidget), Qt::RightDockWidgetArea);
    QCOMPARE(form->dockWidget->windowTitle(), QStringLiteral("Solution explorer"));
    QVERIFY(form->dockWidget->isAncestorOf(m_window->explorer()));
    QVERIFY(m_window->explorer()->isVisible());
    QCOMPARE(form->propertiesDockWidget->widget(), m_window->panel()->propertyBrowser());
    // The calculation view dock starts hidden, and no document tab is open before a solution is.
    QVERIFY(!form->dockWidgetCalculateView->isVisible());
    QCOMPARE(form->tabWidget->count(), 0);
    QVERIFY(form->tabWidget->tabsClosable());
    QVERIFY(m_window->baseChangedFlag().isCreated());
    QVERIFY(prompter().messages.isEmpty());
}

void TestMainWindow::createsThroughTheWizard()
{
    makeWindow();
    createSolution();
    ModelSolution *model = m_window->model();
    // The explorer, the solution manager and the properties panel all work on one and the same
    // model.
    QCOMPARE(m_window->explorer()->model(), model);
    QCOMPARE(m_window->solutionManager()->model(), model);
    QCOMPARE(m_window->panel()->model(), model);
    const QModelIndex top = model->index(0, 0);
    QCOMPARE(top.data(SolutionRole::Name).toString(), QStringLiteral("Solution 1"));
    QCOMPARE(project().data(ProjectRole::Name).toString(), QStringLiteral("Project 1"));
    QCOMPARE(controllerNames(*model, project()), QStringList({ QStringLiteral("VORN A") }));
    // Creating through the wizard writes the solution file at once, before any Save.
    QVERIFY(QFile::exists(solutionFolder() + QStringLiteral("/Solution 1.svorn")));
    // What the explorer shows is what the user sees: the controller under the project.
    m_window->explorer()->expandAll();
    const QModelIndex controller = model->index(0, 0, project());
    // A valid visual rectangle after expandAll shows that the controller row is laid out under its
    // project in the tree.
    QVERIFY(m_window->explorer()->visualRect(controller).isValid());
}

void TestMainWindow::addsAndSavesControllers()
{
    makeWindow();
    createSolution();
    // Set before the signal, so the runner's answer to the controller dialog names the second
    // controller.
    m_controllerName = QStringLiteral("VORN B");
    // Emitted directly, as the explorer's context menu would, to add a controller to the project.
    emit m_window->explorer()->addVORN(project());
    QCOMPARE(m_dialogsRun.last(), QStringLiteral("AddVyxDialog"));
    QCOMPARE(controllerNames(*m_window->model(), project()),
        QStringList({ QStringLiteral("VORN A"), QStringLiteral("VORN B") }));

    m_window->form()->actionSaveAll->trigger();
    QVERIFY(prompter().messages.isEmpty());
    // A separate model reads the saved file back: index(0, 0) is the solution, and its first child
    // is the project.
    ModelSolution readBack;
    QVERIFY(readBack.loadFromFile(solutionFolder() + QStringLiteral("/Solution 1.svorn")));
    QCOMPARE(controllerNames(readBack, readBack.index(0, 0, readBack.index(0, 0))),
        QStringList({ QStringLiteral("VORN A"), QStringLiteral("VORN B") }));
}

void TestMainWindow::closeQuestion_data()
{
    // answer is the button chosen in the close question: 0 save, 1 discard, 2 cancel, -1 the
    // question closed with no choice.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("saveFails");
    QTest::addColumn<bool>("closed");
    // controllersOnDisk is how many controllers the saved file should hold afterwards; -1 means
    // the file is not read back, since the folder was removed.
    QTest::addColumn<int>("controllersOnDisk");

    QTest::newRow("save") << 0 << false << true << 2;
    // The failed save keeps the window open and adds an error message after the question.
    QTest::newRow("save fails") << 0 << true << false << -1;
    QTest::newRow("discard") << 1 << false << true << 1;
    QTest::newRow("cancel") << 2 << false << false << 1;
    QTest::newRow("closed without a choice") << -1 << false << false << 1;
}

void TestMainWindow::closeQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, saveFails);
    QFETCH(bool, closed);
    QFETCH(int, controllersOnDisk);

    makeWindow();
    createSolution();
    // Saving here leaves one controller on disk; the second one added next stays unsaved, so only
    // a save on close brings the count on disk to 2.
    m_window->form()->actionSaveAll->trigger();
    m_controllerName = QStringLiteral("VORN B");
    emit m_window->explorer()->addVORN(project());
    if (saveFails)
        QVERIFY(QDir(solutionFolder()).removeRecursively());

    prompter().answers.enqueue(answer);
    // close() returns whether the close was accepted, which must match whether the window is gone.
    QCOMPARE(m_window->close(), closed);
    QCOMPARE(m_window->isVisible(), !closed);
    // The close question is always the first message shown.
    QCOMPARE(prompter().messages.first().title, QStringLiteral("Calculation VORN"));
    QCOMPARE(prompter().messages.size(), saveFails ? 2 : 1);
    if (!closed) {
        // The window still holds the changed solution.
        QCOMPARE(controllerNames(*m_window->model(), project()).size(), 2);
        QVERIFY(m_window->solutionManager()->isModified());
    }
    if (controllersOnDisk >= 0) {
        ModelSolution readBack;
        QVERIFY(readBack.loadFromFile(solutionFolder() + QStringLiteral("/Solution 1.svorn")));
        QCOMPARE(readBack.rowCount(readBack.index(0, 0, readBack.index(0, 0))), controllersOnDisk);
    }
}

void TestMainWindow::closingEndsTheProgram_data()
{
    // Which other window is up when the main window is closed: the About window, the Options
    // dialog or the start page's recent-list context menu.
    QTest::addColumn<QString>("open");
    QTest::newRow("About") << "About";
    QTest::newRow("Options") << "Options";
    QTest::newRow("the start page's menu") << "menu";
}

// Whatever else is up when the main window closes (and its question is answered Discard), the
// program ends: no window is left that would keep it running.
void TestMainWindow::closingEndsTheProgram()
{
    QFETCH(QString, open);

    makeWindow();
    createSolution();
    m_controllerName = QStringLiteral("VORN B");
    emit m_window->explorer()->addVORN(project());
    // The solution must be modified, so that closing asks the question answered below.
    QVERIFY(m_window->solutionManager()->isModified());
    // Closed while the other window is up, as a user closes it then.
    QString leftUp;
    // Queues Discard (1) for the close question, closes the main window and records the class name
    // of the other window if it is still visible afterwards.
    const auto closeWindow = [&](QWidget *up) {
        QVERIFY(QTest::qWaitForWindowExposed(up));
        prompter().answers.enqueue(1);
        QVERIFY(m_window->close());
        if (up->isVisible())
            leftUp = QLatin1String(up->metaObject()->className());
    };

    if (open == QLatin1String("About")) {
        m_window->form()->actionAbout->trigger();
        closeWindow(m_window->aboutWindow());
    } else if (open == QLatin1String("Options")) {
        // The runner shows the Options dialog and closes the main window while it is up, then
        // rejects the dialog as a user closing it would.
        m_window->setDialogRunner([&](QDialog *dialog) {
            dialog->show();
            closeWindow(dialog);
            return int(QDialog::Rejected);
        });
        m_window->form()->actionOptions->trigger();
    } else {
        m_window->form()->actionStartPage->trigger();
        ListViewRecent *recent = m_window->startPage()->recentList();
        // The recent list holds one entry, the solution just created.
        QCOMPARE(recent->model()->rowCount(), 1);
        // The menu runner pops the menu up and closes the main window while it is open; returning
        // nullptr means no menu entry was chosen.
        recent->setMenuRunner([&](QMenu *menu, const QPoint &at) -> QAction * {
            menu->popup(at);
            closeWindow(menu);
            return nullptr;
        });
        // A right press on the first recent entry opens its context menu through the runner above.
        QTest::mousePress(recent->viewport(), Qt::RightButton, Qt::NoModifier,
            recent->visualRect(recent->model()->index(0, 0)).center());
    }

    QVERIFY(!m_window->isVisible());
    // The close question is the only message; nothing else may ask anything during the close.
    QCOMPARE(prompter().messages.size(), 1);
    QCOMPARE(leftUp, QString());
    // With no window up the application's event loop ends.
    for (QWidget *widget : QApplication::topLevelWidgets())
        QVERIFY2(!widget->isVisible(), widget->metaObject()->className());
}

void TestMainWindow::removals_data()
{
    QTest::addColumn<bool>("wholeProject");
    // The answer to the removal question: 0 confirms; 1 is Cancel for a project and No for a
    // controller; -1 closes the question with no choice.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("removed");

    QTest::newRow("project, yes") << true << 0 << true;
    QTest::newRow("project, cancel") << true << 1 << false;
    QTest::newRow("project, closed without a choice") << true << -1 << false;
    QTest::newRow("controller, yes") << false << 0 << true;
    QTest::newRow("controller, no") << false << 1 << false;
}

void TestMainWindow::removals()
{
    QFETCH(bool, wholeProject);
    QFETCH(int, answer);
    QFETCH(bool, removed);

    makeWindow();
    createSolution();
    ModelSolution *model = m_window->model();
    const QString projectFile = project().data(ProjectRole::FilePath).toString();
    QVERIFY(QFile::exists(projectFile));
    TreeViewSolutionExplorer *explorer = m_window->explorer();
    explorer->expandAll();
    const QModelIndex controller = model->index(0, 0, project());
    // Clicking the controller selects it, so the properties panel shows its group before the
    // removal.
    QTest::mouseClick(explorer->viewport(), Qt::LeftButton, {}, explorer->visualRect(controller).center());
    QVERIFY(m_window->panel()->shownGroup());

    // The panel must not show an item while it is taken out of the model.
    QList<bool> panelEmptyOnRemoval;
    // Records, for each row removal the model announces, whether the panel had already let go of
    // its group at that moment.
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
        [&] { panelEmptyOnRemoval << (m_window->panel()->shownGroup() == nullptr); });
    // The answer is queued before the signal, since the removal asks its question at once.
    prompter().answers.enqueue(answer);
    if (wholeProject)
        emit explorer->removeProject(project());
    else
        emit explorer->removeVORN(controller);

    QCOMPARE(prompter().messages.size(), 1);
    QCOMPARE(prompter().messages.first().title,
        wholeProject ? QStringLiteral("Remove project") : QStringLiteral("Remove VORN"));
    // A refused removal must not announce any row removal, must keep the controller and must leave
    // the panel showing it.
    if (!removed) {
        QVERIFY(panelEmptyOnRemoval.isEmpty());
        QCOMPARE(controllerNames(*model, project()), QStringList({ QStringLiteral("VORN A") }));
        QVERIFY(m_window->panel()->shownGroup());
        return;
    }
    QVERIFY(!panelEmptyOnRemoval.isEmpty());
    // Every announced removal found the panel already empty, not just the first one.
    QVERIFY(!panelEmptyOnRemoval.contains(false));
    QVERIFY(!m_window->panel()->shownGroup());
    if (wholeProject) {
        // Removing the project leaves the solution without projects and deletes the project's file
        // from disk.
        QCOMPARE(model->rowCount(model->index(0, 0)), 0);
        QVERIFY(!QFile::exists(projectFile));
    } else {
        QCOMPARE(model->rowCount(project()), 0);
        // Removing a controller keeps the project and its file but marks the solution as modified.
        QVERIFY(m_window->solutionManager()->isModified());
    }
}

void TestMainWindow::dialogsRunThroughTheRunner()
{
    makeWindow();
    createSolution();
    // Cleared so that only the dialogs opened by the actions below are recorded.
    m_dialogsRun.clear();
    Ui_VyxCalcClass *form = m_window->form();
    form->actionOptions->trigger();
    form->actionOutLay->trigger();
    // Options and OutLay both go through the runner, in trigger order; the About window does not,
    // so it is not in this list.
    QCOMPARE(m_dialogsRun, QStringList({ QStringLiteral("PropertiesApplication"), QStringLiteral("OutlayWidget") }));

    QVERIFY(!m_window->aboutWindow()->isVisible());
    form->actionAbout->trigger();
    QVERIFY(m_window->aboutWindow()->isVisible());
    m_window->aboutWindow()->close();

    // Exit must close the solution once, signalled by solutionIsClose, and hide the window.
    QSignalSpy closed(m_window->solutionManager(), &SolutionManager::solutionIsClose);
    form->actionExit->trigger();
    QCOMPARE(closed.count(), 1);
    QVERIFY(!m_window->isVisible());
}

void TestMainWindow::openFile_data()
{
    // name is relative to the temp path; fromMenu chooses File, Open with the name queued as the
    // file dialog's answer, otherwise openFile is called directly as for a command-line argument.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<bool>("opened");

    QTest::newRow("named on the command line") << QStringLiteral("Solution 1/Solution 1.svorn") << false << true;
    QTest::newRow("from the menu") << QStringLiteral("Solution 1/Solution 1.svorn") << true << true;
    // Only the exact lower-case suffix is accepted: a copy with a capitalised suffix, and a folder
    // whose name merely contains ".svorn", are both refused.
    QTest::newRow("suffix in capitals") << QStringLiteral("Solution 1/Solution 1.SVORN") << false << false;
    QTest::newRow("dot in the folder name") << QStringLiteral("a.svorn/readme") << false << false;
}

void TestMainWindow::openFile()
{
    QFETCH(QString, name);
    QFETCH(bool, fromMenu);
    QFETCH(bool, opened);

    makeWindow();
    createSolution();
    // The copy makes the capitalised file exist, so only its suffix can be the reason it is
    // refused.
    QFile::copy(
        solutionFolder() + QStringLiteral("/Solution 1.svorn"), solutionFolder() + QStringLiteral("/Solution 1.SVORN"));
    m_window->form()->actionCloseSolution->trigger();
    // Clears what the prompter recorded so far, so the checks below see only messages from the
    // open.
    prompter().reset();
    // After closing, the first top-level index has no rows below it.
    QCOMPARE(m_window->model()->rowCount(m_window->model()->index(0, 0)), 0);

    if (fromMenu) {
        prompter().fileAnswers.enqueue(tempPath(name));
        m_window->form()->actionOpenSolution->trigger();
        QCOMPARE(prompter().fileRequests.size(), 1);
    } else {
        m_window->openFile(tempPath(name));
    }
    const ModelSolution *model = m_window->model();
    // A refused open leaves the model without a solution, so the name read at index(0, 0) is an
    // empty string.
    QCOMPARE(model->index(0, 0).data(SolutionRole::Name).toString(), opened ? QStringLiteral("Solution 1") : QString());
    QCOMPARE(m_window->explorer()->model(), model);
    if (opened) {
        QVERIFY(prompter().messages.isEmpty());
    } else {
        QCOMPARE(prompter().messages.size(), 1);
        QCOMPARE(prompter().messages.first().text, QStringLiteral("This file format is not supported"));
    }
}

void TestMainWindow::explorerShowsTheOpenedSolution_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("File, Open") << "menu";
    QTest::newRow("Ctrl+O") << "keys";
    QTest::newRow("recent list") << "recent";
    QTest::newRow("command line") << "command line";
}

void TestMainWindow::explorerShowsTheOpenedSolution()
{
    QFETCH(QString, way);
    makeWindow();
    // The window must be active for the Ctrl+O key click below to reach it.
    QVERIFY(showActive());
    createSolution();
    m_window->form()->actionCloseSolution->trigger();
    QCOMPARE(m_window->model()->rowCount(m_window->model()->index(0, 0)), 0);

    DialogLoopPrompter dialogs;
    Prompter::install(&dialogs);
    // Puts the fixture's prompter back when the test leaves, even when a failed check returns
    // early.
    const auto restore = qScopeGuard([this] { Prompter::install(&prompter()); });
    const QString path = solutionFolder() + QStringLiteral("/Solution 1.svorn");
    dialogs.fileAnswers.enqueue(path);
    if (way == QLatin1String("menu")) {
        m_window->form()->actionOpenSolution->trigger();
    } else if (way == QLatin1String("keys")) {
        QTest::keyClick(m_window.get(), Qt::Key_O, Qt::ControlModifier);
    } else if (way == QLatin1String("recent")) {
        ListViewRecent *recent = m_window->startPage()->recentList();
        // The recent list's first entry carries the path of the solution just closed.
        QCOMPARE(recent->model()->index(0, 0).data(ListViewRecent::PathRole).toString(), path);
        emit recent->clickOpenSolution(recent->model()->index(0, 0));
    } else {
        m_window->openFile(path);
    }
    QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.value(0).text));
    // Only File, Open and its shortcut ask for a file; the recent list and the command line supply
    // the path themselves.
    QCOMPARE(dialogs.fileRequests.size(), way == QLatin1String("menu") || way == QLatin1String("keys") ? 1 : 0);

    // Once the window has drawn again, the root shows its whole name, and the tree below it.
    QCoreApplication::processEvents();
    TreeViewSolutionExplorer *explorer = m_window->explorer();
    const QModelIndex root = m_window->model()->index(0, 0);
    QCOMPARE(root.data(SolutionRole::Name).toString(), QStringLiteral("Solution 1"));
    // The first column must be wider than the advance of the root's display text in the explorer's
    // font, so the name is not cut off.
    const int textWidth = explorer->fontMetrics().horizontalAdvance(root.data(Qt::DisplayRole).toString());
    QVERIFY2(explorer->columnWidth(0) > textWidth,
        qPrintable(QStringLiteral("%1 < %2").arg(explorer->columnWidth(0)).arg(textWidth)));
}

void TestMainWindow::switchesLanguage()
{
    makeWindow();
    Ui_VyxCalcClass *form = m_window->form();
    QCOMPARE(form->menuFile->title(), QStringLiteral("File"));

    // An application directory whose Russian file is a small one of our own.
    QVERIFY(QFile::copy(QStringLiteral(VORN_MAINWINDOW_QM), tempPath(QStringLiteral("vyx_ru.qm"))));
    AppPaths::setApplicationDir(tempPath());
    m_window->changeLanguage(0);
    QCOMPARE(form->menuFile->title(), QStringLiteral("Файл"));
    QCOMPARE(form->menuHelp->title(), QStringLiteral("Справка"));
    QCOMPARE(form->actionOpenSolution->text(), QStringLiteral("Открыть"));
    // Texts the small translation file does not cover stay in English.
    QCOMPARE(form->menuTools->title(), QStringLiteral("Tools"));

    m_window->changeLanguage(2);
    // Changing to index 2 does not bring the File title back to English.
    QCOMPARE(form->menuFile->title(), QStringLiteral("Файл"));

    // Without the window its translator is gone from the application.
    m_window.reset();
    // After the window is destroyed, translating its File text gives the English source again.
    QCOMPARE(QCoreApplication::translate("VyxCalcClass", "File"), QStringLiteral("File"));
}

void TestMainWindow::autosaveStepsFollowTheSettings_data()
{
    QTest::addColumn<bool>("starter"); // the settings file the build lays out, else none
    QTest::addColumn<QString>("button"); // pressed in Options after setting 2 steps; empty: none
    QTest::addColumn<int>("answer"); // to the question whether to save, after Cancel
    QTest::addColumn<int>("stored"); // written to an otherwise empty settings file; 0: nothing
    QTest::addColumn<int>("steps");
    QTest::newRow("a fresh install") << true << QString() << -1 << 0 << 5;
    QTest::newRow("no settings") << false << QString() << -1 << 0 << 0;
    QTest::newRow("Apply") << true << QStringLiteral("saveButton") << -1 << 0 << 2;
    QTest::newRow("OK") << false << QStringLiteral("okButton") << -1 << 0 << 2;
    QTest::newRow("Cancel, then save") << true << QStringLiteral("cancelButton") << 0 << 0 << 2;
    QTest::newRow("Cancel, not saved") << true << QStringLiteral("cancelButton") << 1 << 0 << 5;
    // A stored value far above the spin box's range is read as 99 steps.
    QTest::newRow("stored beyond the spin box") << false << QString() << -1 << 2147483647 << 99;
}

// Autosave is on from the first start, and a number of steps set in Options holds from the next
// edit on.
void TestMainWindow::autosaveStepsFollowTheSettings()
{
    QFETCH(bool, starter);
    QFETCH(QString, button);
    QFETCH(int, answer);
    QFETCH(int, stored);
    QFETCH(int, steps);
    if (starter) {
        // QFINDTESTDATA resolves the path relative to the test's source and gives an empty string
        // when the file is not found.
        const QString starterFile = QFINDTESTDATA("../../data/settings.ini");
        QVERIFY(!starterFile.isEmpty());
        const QSettings given(starterFile, QSettings::IniFormat);
        QSettings settings(AppPaths::settingsFilePath(), QSettings::IniFormat);
        // Copies each key of the build's settings file into the settings file the window will
        // read.
        for (const QString &key : given.allKeys())
            settings.setValue(key, given.value(key));
    } else if (stored != 0) {
        // The temporary QSettings writes its value when it is destroyed at the end of this
        // statement.
        QSettings(AppPaths::settingsFilePath(), QSettings::IniFormat)
            .setValue(QStringLiteral("Main/AutosaveSteps"), stored);
    }
    makeWindow();
    if (!button.isEmpty()) {
        PropertiesApplication *options = m_window->options();
        options->show();
        QVERIFY(QTest::qWaitForWindowExposed(options));
        // The spin box is set to 2 before the button, so each button decides whether those 2 steps
        // are kept.
        child<QSpinBox>(options, "autosaveStepsSpin")->setValue(2);
        // Only the Cancel rows queue an answer, for the question whether to save the changed
        // options.
        if (answer >= 0)
            prompter().answers.enqueue(answer);
        QTest::mouseClick(child<QPushButton>(options, qPrintable(button)), Qt::LeftButton);
        options->hide();
    }
    // The steps the recovery uses are read here: 5 from the build's file, 0 with no settings, 2
    // once Apply, OK or Save after Cancel kept the change.
    QCOMPARE(m_window->solutionManager()->recovery().stepsPerAutosave(), steps);
}

// QTEST_MAIN supplies main() for this test, and the moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
