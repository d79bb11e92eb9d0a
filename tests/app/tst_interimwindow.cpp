/*
 * Drives InterimWindow through opening solution files, switching projects, function keys, the
 * property panel and the order and report dialogs. Each test copies the two-line solution into the
 * temporary folder with copyTwoLines, opens it, and checks the tabs, title, visible widgets, each
 * tab's undo history and the messages recorded by the fixture's prompter. Tests that raise a
 * dialog hand it to setDialogRunner, whose lambda inspects or drives it and returns its result
 * code instead of running it modally. shownMessages writes the temporary folder as "%1", so
 * expected texts hold no machine-specific path.
 */
#include "currenttileparam.h"
#include "interimwindow.h"
#include "limereportworker.h"
#include "outlaywidget.h"
#include "qtvariantproperty.h"
#include "qtvariantpropertymanager.h"
#include "receiver.h"
#include "testfixture.h"
#include "tileitem.h"
#include "tileviewwidget.h"
#include "vornviewmodel.h"
#include "vyxitem.h"

#include <QComboBox>
#include <QDir>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

class TestInterimWindow : public TestFixture
{
    Q_OBJECT
private slots:
    void openFile_data();
    void openFile();
    void projectListPicksTheTabs();
    void keysToggleTheCurrentView();
    void panelFollowsTheTabs();
    void orderReplacementIsAStepOfItsTab();
    void reportPreviewOpens();

private:
    // The shown group's sub-property whose untranslated label is given.
    static QtVariantProperty *shownProperty(const CurrentTileParam *panel, const QString &label);
    // Copies the solution of two line controllers into the temporary folder; returns its path.
    QString copyTwoLines();
    static QStringList tabTexts(const QTabWidget *tabs);
    QStringList shownMessages();
};

// The solution and its project file are both copied under their own names, each found with
// QFINDTESTDATA. An empty result means test data was missing or a copy failed. QFile::copy never
// overwrites, so a second call into the same folder also fails. Every caller checks the result
// with QVERIFY.
QString TestInterimWindow::copyTwoLines()
{
    for (const QString &name : { QStringLiteral("two-lines.svorn"), QStringLiteral("two-lines.pvorn") }) {
        const QString source = QFINDTESTDATA(name);
        if (source.isEmpty() || !QFile::copy(source, tempPath(name)))
            return QString();
    }
    return tempPath(QStringLiteral("two-lines.svorn"));
}

QStringList TestInterimWindow::tabTexts(const QTabWidget *tabs)
{
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i)
        texts.append(tabs->tabText(i));
    return texts;
}

// Each message as "title|text", the temporary folder written as "%1".
QStringList TestInterimWindow::shownMessages()
{
    QStringList shown;
    for (const Prompter::Message &message : qAsConst(prompter().messages)) {
        QString text = message.text;
        // The replace works on a local copy, so the recorded message is unchanged; a text naming
        // <temp>/absent.pvorn becomes "%1/absent.pvorn", as the "project fails" row expects.
        shown.append(message.title + QLatin1Char('|') + text.replace(tempPath(), QStringLiteral("%1")));
    }
    return shown;
}

void TestInterimWindow::openFile_data()
{
    QTest::addColumn<QString>("fileName");
    // What the file holds; a null array writes no file.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("directory");
    // The file the reader warns about, if any.
    QTest::addColumn<QString>("warnedFile");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<QString>("title");

    const QString notOpen = QStringLiteral("Load from file|File not open!");
    const QString noSolution = QStringLiteral("Tarrow");
    QTest::newRow("missing file") << "missing.svorn" << QByteArray() << false << "missing.svorn"
                                  << QStringList { notOpen } << QStringList() << noSolution;
    QTest::newRow("directory") << "folder.svorn" << QByteArray() << true << "folder.svorn" << QStringList { notOpen }
                               << QStringList() << noSolution;
    // A document cut off mid-element: the file opens but does not parse, and the reader warns
    // about it.
    QTest::newRow("broken xml") << "broken.svorn" << QByteArray("<?svorn version=\"1.0\"?><SolutionVyx><Project")
                                << false << "broken.svorn"
                                << QStringList { QStringLiteral("Load from file|Dom document not open!") }
                                << QStringList() << noSolution;
    // This project file exists, copied by copyTwoLines, but is refused by its kind, so no warning
    // is expected and warnedFile is empty.
    QTest::newRow("other file kind") << "two-lines.pvorn" << QByteArray() << false << QString()
                                     << QStringList { QStringLiteral("Warning|This file format is not supported") }
                                     << QStringList() << noSolution;
    // The solution parses but names a project that is not there: the box lists the unread project
    // and no tab opens, yet the title already carries the solution's name.
    QTest::newRow("project fails")
        << "absent.svorn"
        << QByteArray("<?svorn version=\"1.0\"?><SolutionVyx><Project projectPath=\"./absent.pvorn\"/></SolutionVyx>")
        << false << "absent.pvorn"
        << QStringList { QStringLiteral("Load from file|These projects could not be read; their files will not be "
                                        "overwritten:\n%1/absent.pvorn: File not open!") }
        << QStringList() << "Tarrow - absent";
    QTest::newRow("good solution") << "two-lines.svorn" << QByteArray() << false << QString() << QStringList()
                                   << QStringList { QStringLiteral("North wing"), QStringLiteral("South wing") }
                                   << "Tarrow - two-lines";
}

void TestInterimWindow::openFile()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(bool, directory);
    QFETCH(QString, warnedFile);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, tabs);
    QFETCH(QString, title);

    const QString good = copyTwoLines();
    QVERIFY(!good.isEmpty());
    const QString path = tempPath(fileName);
    if (directory)
        QVERIFY(QDir().mkpath(path));
    // QByteArray() is null and writes nothing; any row with content writes it at the path and
    // checks that every byte was written.
    if (!content.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }

    // A solution is open first: what fails to open must also let go of its tabs.
    InterimWindow window;
    window.openFile(good);
    QCOMPARE(window.tabs()->count(), 2);
    // The expected warning is anchored at the start and names the escaped full path, so a '.' in
    // the path matches only itself. QtTest fails the test if an expected message never arrives.
    if (!warnedFile.isEmpty()) {
        const QString warned = QRegularExpression::escape(tempPath(warnedFile));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QLatin1Char('^') + warned + QStringLiteral(": ")));
    }
    window.openFile(path);
    QCOMPARE(shownMessages(), messages);
    QCOMPARE(tabTexts(window.tabs()), tabs);
    // The title holds the place of the changed mark.
    QCOMPARE(window.windowTitle().remove(QStringLiteral("[*]")), title);
    QCOMPARE(window.projectList()->isVisibleTo(&window), false);
    // The window's first QLabel child is expected visible exactly when the second open left no
    // tabs.
    QCOMPARE(window.findChild<QLabel *>()->isVisibleTo(&window), tabs.isEmpty());
    if (tabs.isEmpty())
        QVERIFY(!window.currentView());
    else
        QCOMPARE(window.currentView(), window.tabs()->widget(0));

    // The window stays usable.
    window.openFile(good);
    QCOMPARE(window.tabs()->count(), 2);
}

// A second project with one controller is written beside the copied pair, along with a solution
// listing both. The chooser's current row decides which project's controllers fill the tabs.
void TestInterimWindow::projectListPicksTheTabs()
{
    const QString good = copyTwoLines();
    QVERIFY(!good.isEmpty());
    QFile project(tempPath(QStringLiteral("one-line.pvorn")));
    QVERIFY(project.open(QIODevice::WriteOnly));
    // One controller with two channels and no project Name, so its chooser label is expected to be
    // the file's base name, "one-line".
    project.write("<Project><VYX name=\"East wing\"><Channel/><Channel/></VYX></Project>");
    project.close();
    QFile solution(tempPath(QStringLiteral("wings.svorn")));
    QVERIFY(solution.open(QIODevice::WriteOnly));
    solution.write("<?svorn version=\"1.0\"?><SolutionVyx><Project projectPath=\"./two-lines.pvorn\"/>"
                   "<Project projectPath=\"./one-line.pvorn\"/></SolutionVyx>");
    solution.close();

    InterimWindow window;
    window.openFile(solution.fileName());
    QVERIFY(prompter().messages.isEmpty());
    QCOMPARE(window.projectList()->isVisibleTo(&window), true);
    QCOMPARE(window.projectList()->count(), 2);
    QCOMPARE(window.projectList()->itemText(1), QStringLiteral("one-line"));
    QCOMPARE(tabTexts(window.tabs()), (QStringList { QStringLiteral("North wing"), QStringLiteral("South wing") }));
    // Choosing the second project replaces both tabs with its single one; choosing the first again
    // brings its two back.
    window.projectList()->setCurrentIndex(1);
    QCOMPARE(tabTexts(window.tabs()), QStringList { QStringLiteral("East wing") });
    window.projectList()->setCurrentIndex(0);
    QCOMPARE(window.tabs()->count(), 2);
}

// F5 and F6 act on the current tab's view only. F5 toggles calculate mode, and two presses of F6
// take the damage mode from 0 to 1 and back to 0.
void TestInterimWindow::keysToggleTheCurrentView()
{
    const QString good = copyTwoLines();
    QVERIFY(!good.isEmpty());
    InterimWindow window;
    window.openFile(good);
    // The window is shown and made active before keys are sent, since key clicks on an inactive
    // window may not reach its shortcuts.
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The second tab is made current, so the first tab shows that the keys did not touch a view
    // that was not current.
    window.tabs()->setCurrentIndex(1);
    TileViewWidget *view = window.currentView();
    QVERIFY(view);
    TileViewWidget *other = qobject_cast<TileViewWidget *>(window.tabs()->widget(0));

    QTest::keyClick(&window, Qt::Key_F5);
    QVERIFY(view->isCalculateMode());
    QTest::keyClick(&window, Qt::Key_F6);
    QCOMPARE(view->damageMode(), 1);
    QTest::keyClick(&window, Qt::Key_F6);
    QCOMPARE(view->damageMode(), 0);
    QTest::keyClick(&window, Qt::Key_F5);
    QVERIFY(!view->isCalculateMode());
    QVERIFY(!other->isCalculateMode());
    QCOMPARE(other->damageMode(), 0);
    QCOMPARE(shownMessages(), QStringList());
}

// Only the direct sub-properties of the group the panel shows are searched. They are matched by
// propertyId rather than by the shown name, so the result does not depend on the language. Returns
// null when no group is shown or no label matches.
QtVariantProperty *TestInterimWindow::shownProperty(const CurrentTileParam *panel, const QString &label)
{
    QtProperty *group = panel->shownGroup();
    if (!group)
        return nullptr;
    for (QtProperty *property : group->subProperties()) {
        if (property->propertyId() == label)
            return panel->propertyManager()->variantProperty(property);
    }
    return nullptr;
}

void TestInterimWindow::panelFollowsTheTabs()
{
    const QString good = copyTwoLines();
    QVERIFY(!good.isEmpty());
    InterimWindow window;
    window.openFile(good);
    CurrentTileParam *panel = window.panel();

    // The second tab's controller is the project's second: row 1 there, row 0 in its tab.
    window.tabs()->setCurrentIndex(1);
    QVERIFY(panel->shownGroup());
    QCOMPARE(panel->shownGroup()->propertyName(), QStringLiteral("VORN param"));
    QVERIFY(!window.isWindowModified());

    TileViewWidget *view = window.currentView();
    const QModelIndex controller = view->model()->index(0, 0);
    // The first child of the controller's first child; the TypeTile check below confirms it is a
    // line.
    const QModelIndex line = view->model()->index(0, 0, view->model()->index(0, 0, controller));
    QCOMPARE(line.data(TileRole::TypeTile).toInt(), int(TileItem::TileLine));
    // Emitting the view's own signal selects the tile as the scheme would, and the panel switches
    // to the line's group.
    emit view->selectCurrentIndexTile({ line });
    QCOMPARE(panel->shownGroup()->propertyName(), QStringLiteral("Line param"));

    // A tile's change is a step of its tab's history.
    QtVariantProperty *length = shownProperty(panel, QStringLiteral("Length, m"));
    QVERIFY(length);
    length->setValue(42.0);
    QCOMPARE(line.data(TileRole::Length).toDouble(), 42.0);
    // After this one edit the tab's receiver holds 2 entries. One undo takes the length back to
    // 15, its value before the edit.
    QCOMPARE(view->receiver()->size(), 2);
    QVERIFY(window.isWindowModified());
    view->undo();
    QCOMPARE(
        view->model()->index(0, 0, view->model()->index(0, 0, controller)).data(TileRole::Length).toDouble(), 15.0);

    // A controller's limit is written at once and marks the solution changed.
    window.setWindowModified(false);
    // Leaving the tab and coming back shows the controller's group again in place of the line's.
    window.tabs()->setCurrentIndex(0);
    window.tabs()->setCurrentIndex(1);
    QCOMPARE(panel->shownGroup()->propertyName(), QStringLiteral("VORN param"));
    QtVariantProperty *resistance = shownProperty(panel, QStringLiteral("Max total resistance VORN (R), Ohm"));
    QVERIFY(resistance);
    resistance->setValue(250.0);
    QCOMPARE(controller.data(VyxRole::SumResistance).toDouble(), 250.0);
    QVERIFY(window.isWindowModified());
    QCOMPARE(shownMessages(), QStringList());
}

void TestInterimWindow::orderReplacementIsAStepOfItsTab()
{
    const QString good = copyTwoLines();
    QVERIFY(!good.isEmpty());
    InterimWindow window;
    window.openFile(good);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.tabs()->setCurrentIndex(1);
    TileViewWidget *view = window.currentView();
    const QModelIndex controller = view->model()->index(0, 0);
    // The first line's cable name is looked up afresh at each call rather than held as an index,
    // since the replacement and the undo change the tiles.
    const auto firstCable = [&] {
        return view->model()->index(0, 0, view->model()->index(0, 0, controller)).data(TileRole::NameCable).toString();
    };
    QCOMPARE(firstCable(), QStringLiteral("Test cable"));

    // In the order dialog, opened at the current tab's controller, the first recommended cable is
    // put on the whole scheme.
    QString picked;
    int runs = 0;
    // The runner takes the place of exec(). It finds the table and Apply button by object name,
    // selects the first recommended row whole, records its first cell and clicks Apply. If
    // anything is missing it rejects, leaving picked empty so the QVERIFY below fails.
    window.setDialogRunner([&](QDialog *dialog) {
        ++runs;
        auto *order = qobject_cast<OutlayWidget *>(dialog);
        auto *table = order ? order->findChild<QTableView *>(QStringLiteral("recommendedView")) : nullptr;
        auto *apply = order ? order->findChild<QPushButton *>(QStringLiteral("applyButton")) : nullptr;
        if (!table || !apply || !table->model() || table->model()->rowCount() == 0)
            return int(QDialog::Rejected);
        picked = table->model()->index(0, 0).data().toString();
        table->selectionModel()->select(
            table->model()->index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // The answer is queued before the click, since anything the click asks is answered while
        // click() runs.
        prompter().answers.enqueue(0);
        apply->click();
        return int(QDialog::Accepted);
    });
    QTest::keyClick(&window, Qt::Key_F7);
    QCOMPARE(runs, 1);
    QVERIFY(!picked.isEmpty());
    QCOMPARE(firstCable(), picked);
    QVERIFY(window.isWindowModified());
    // The tab keeps the replacement as a step: an undo goes back to before it.
    QCOMPARE(view->receiver()->size(), 2);
    view->undo();
    QCOMPARE(firstCable(), QStringLiteral("Test cable"));
    // The other tab's scheme is untouched.
    auto *other = qobject_cast<TileViewWidget *>(window.tabs()->widget(0));
    const QModelIndex otherLine = other->model()->index(0, 0, other->model()->index(0, 0, other->model()->index(0, 0)));
    QCOMPARE(otherLine.data(TileRole::NameCable).toString(), QStringLiteral("Test cable"));
}

// F8 builds the report and runs exactly one dialog, the preview, which the runner rejects at once.
// No box is shown, and the report database exists afterwards at LimeReportWorker::databasePath.
void TestInterimWindow::reportPreviewOpens()
{
    const QString good = copyTwoLines();
    QVERIFY(!good.isEmpty());
    InterimWindow window;
    window.openFile(good);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QStringList shown;
    window.setDialogRunner([&shown](QDialog *dialog) {
        shown.append(QString::fromLatin1(dialog->metaObject()->className()));
        return int(QDialog::Rejected);
    });
    QTest::keyClick(&window, Qt::Key_F8);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shownMessages(), QStringList());
    QVERIFY(QFileInfo::exists(LimeReportWorker::databasePath()));
}

QTEST_MAIN(TestInterimWindow)
#include "tst_interimwindow.moc"
