/*
 * Tests the start page's list of recent solutions and the start page tab in the main window. List
 * tests fill the list's own model with fill() and read it back with rowsOf(), and a pin set is
 * held as a bitmask where bit i stands for row i. Mouse tests use a shown list from makeShownList,
 * and setMenuRunner and setFolderOpener replace the context menu and the file browser, so no real
 * menu or browser opens. Window tests build the main window with the fixture's newWindow and check
 * what the settings file carries from one window to the next. init sets the list's capacity to 10
 * and turns the start page on for each test.
 */
#include "formhelpers.h"
#include "mainwindowfixture.h"

#include "apppaths.h"
#include "listviewrecent.h"
#include "modelsolution.h"
#include "propertiesapplication.h"
#include "rightclicklistrecent.h"
#include "solutionmanager.h"
#include "startpagewidget.h"
#include "ui_vyxcalc.h"
#include "vyxcalc.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

// One row as the tests compare it: its display text and its PathRole and PinnedRole data.
struct Row
{
    QString name;
    QString path;
    bool pinned = false;
};

// Reads column 0 of each row in model order, so a comparison also checks the order of the rows.
QList<Row> rowsOf(const QStandardItemModel *model)
{
    QList<Row> rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        rows.append({ index.data().toString(), index.data(ListViewRecent::PathRole).toString(),
            index.data(ListViewRecent::PinnedRole).toBool() });
    }
    return rows;
}

QStringList namesOf(const QStandardItemModel *model)
{
    QStringList names;
    for (const Row &row : rowsOf(model))
        names << row.name;
    return names;
}

// Rows "S0" ... "S<count - 1>" at "/solutions/S<i>/S<i>.svorn", row i pinned when its bit is set.
void fill(ListViewRecent &list, int count, quint32 pinnedRows = 0)
{
    QStandardItemModel *model = list.viewModel();
    // Clears any rows first, so the model holds exactly count rows afterwards.
    model->setRowCount(0);
    for (int row = 0; row < count; ++row) {
        const QString name = QStringLiteral("S") + QString::number(row);
        auto *item = new QStandardItem(name);
        item->setData(
            QString(QStringLiteral("/solutions/") + name + QLatin1Char('/') + name + QStringLiteral(".svorn")),
            ListViewRecent::PathRole);
        // Bit i of pinnedRows pins row i; for example, 0x4 pins only S2.
        item->setData(bool(pinnedRows & (1u << row)), ListViewRecent::PinnedRole);
        model->appendRow(item);
    }
}

} // namespace

class TestStartPage : public MainWindowFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void addRecentElement_data();
    void addRecentElement();
    void releases_data();
    void releases();
    void contextMenu_data();
    void contextMenu();
    void openContainingFolder_data();
    void openContainingFolder();
    void recentListSurvivesRestart();
    void storedListHasOneEntryPerFile_data();
    void storedListHasOneEntryPerFile();
    void startPageTabIsNeverDoubled();
    void startUpOptionsWrittenWhenHidden();

private:
    void makeWindow();
    // A shown list with rows spaced apart, so that rows are not 16 pixels high.
    void makeShownList(int rows);

    // The list used by the mouse tests; cleanup resets it before the fixture cleans up.
    std::unique_ptr<ListViewRecent> m_list;
};

void TestStartPage::init()
{
    MainWindowFixture::init();
    QSettings settings(AppPaths::settingsFilePath(), QSettings::IniFormat);
    // A capacity of 10 matches the full lists of ten rows in addRecentElement_data.
    settings.setValue(QStringLiteral("Startup/CountSolutionSaved"), 10);
    settings.setValue(QStringLiteral("Startup/Show"), true);
}

void TestStartPage::cleanup()
{
    m_list.reset();
    MainWindowFixture::cleanup();
}

void TestStartPage::makeWindow()
{
    // Waits until the window is exposed, so later clicks and tab checks reach a mapped window.
    newWindow();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestStartPage::makeShownList(int rows)
{
    m_list.reset(new ListViewRecent);
    m_list->setSpacing(5);
    fill(*m_list, rows);
    m_list->resize(200, 300);
    m_list->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_list.get()));
    // Checked here, so a spacing that did not take effect fails this helper rather than a later
    // click.
    QVERIFY(m_list->visualRect(m_list->viewModel()->index(1, 0)).top() != 16);
}

void TestStartPage::addRecentElement_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<quint32>("pinnedRows");
    QTest::addColumn<QString>("name");
    // The new element's path as it comes; empty: "/solutions/NAME/NAME.svorn".
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<quint32>("expectedPinned");

    // Pins are bitmasks like pinnedRows; the expected names are the whole list after the add, top
    // first.
    QTest::newRow("new one on top") << 2 << 0u << "N" << QString() << QStringList { "N", "S0", "S1" } << 0u;
    // S2 is pinned (0x4) and moves to the top, so its pin moves to bit 0 (0x1).
    QTest::newRow("known one moved up with its pin")
        << 3 << 0x4u << "S2" << QString() << QStringList { "S2", "S0", "S1" } << 0x1u;
    // 0x1FE pins rows 1 to 8 and leaves rows 0 and 9 free; S9 is dropped, N goes on top and each
    // pin moves down one row: 0x1FE << 1 = 0x3FC.
    QTest::newRow("full: last unpinned row makes room")
        << 10 << 0x3FEu - 0x200u << "N" << QString()
        << QStringList { "N", "S0", "S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8" } << 0x3FCu;
    // Only row 0 is free, and it is never dropped, so the list stays as it was and N is not added.
    QTest::newRow("full: rows 1 to 9 pinned, new one dropped")
        << 10 << 0x3FEu << "N" << QString()
        << QStringList { "S0", "S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8", "S9" } << 0x3FEu;
    // 0x3FC pins rows 2 to 9; S1 is the last free row other than row 0, so it goes, and the pins
    // of S2 to S9 stay on rows 2 to 9.
    QTest::newRow("full: row 0 never makes room")
        << 10 << 0x3FEu - 0x2u << "N" << QString()
        << QStringList { "N", "S0", "S2", "S3", "S4", "S5", "S6", "S7", "S8", "S9" } << 0x3FCu;
    // The same file, however its path is spelled, is one row; a new one is kept by its clean path.
    QTest::newRow("known one by a path with a doubled slash")
        << 3 << 0x4u << "S2"
        << "/solutions//S2/S2.svorn" << QStringList { "S2", "S0", "S1" } << 0x1u;
    // Both the "." segment and the doubled slash resolve to S2's path, so S2 moves instead of
    // being added twice.
    QTest::newRow("known one by a path through \".\"")
        << 3 << 0x4u << "S2"
        << "/solutions/./S2//S2.svorn" << QStringList { "S2", "S0", "S1" } << 0x1u;
    // The new row must hold the cleaned path; the path check in addRecentElement tests this.
    QTest::newRow("new one by a path with a doubled slash")
        << 2 << 0u << "N"
        << "/solutions//N/N.svorn" << QStringList { "N", "S0", "S1" } << 0u;
}

void TestStartPage::addRecentElement()
{
    QFETCH(int, rows);
    QFETCH(quint32, pinnedRows);
    QFETCH(QString, name);
    QFETCH(QString, path);
    QFETCH(QStringList, expected);
    QFETCH(quint32, expectedPinned);

    ListViewRecent list;
    fill(list, rows, pinnedRows);
    RecentElement element;
    element.name = name;
    // An empty path column means the path that fill() would give a row of that name.
    element.path = path.isEmpty()
        ? QStringLiteral("/solutions/") + name + QLatin1Char('/') + name + QStringLiteral(".svorn")
        : path;
    list.addRecentElement(element);

    QCOMPARE(namesOf(list.viewModel()), expected);
    quint32 pinned = 0;
    const QList<Row> result = rowsOf(list.viewModel());
    // Each row's path must be the clean one derived from its name, so a row stored by a messy
    // spelling fails here.
    for (int row = 0; row < result.size(); ++row) {
        if (result.at(row).pinned)
            pinned |= 1u << row;
        QCOMPARE(result.at(row).path,
            QStringLiteral("/solutions/") + result.at(row).name + QLatin1Char('/') + result.at(row).name
                + QStringLiteral(".svorn"));
    }
    QCOMPARE(pinned, expectedPinned);
}

void TestStartPage::releases_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("inPinColumn");
    QTest::addColumn<quint32>("expectedPinned");
    QTest::addColumn<QString>("opened");

    // A pin column click toggles only that row's pin and opens nothing.
    QTest::newRow("pin of row 2") << 2 << true << 0x4u << "";
    QTest::newRow("pin of row 1") << 1 << true << 0x2u << "";
    QTest::newRow("text of row 2 opens it") << 2 << false << 0u << "/solutions/S2/S2.svorn";
    // Row 3 does not exist: the click lands in the pin column 30 pixels below the last row, where
    // there is no index.
    QTest::newRow("pin column below the rows") << 3 << true << 0u << "";
}

void TestStartPage::releases()
{
    QFETCH(int, row);
    QFETCH(bool, inPinColumn);
    QFETCH(quint32, expectedPinned);
    QFETCH(QString, opened);

    makeShownList(3);
    QSignalSpy opens(m_list.get(), &ListViewRecent::openRecentSolutionSignal);
    QPoint at;
    if (row < 3) {
        const QModelIndex index = m_list->viewModel()->index(row, 0);
        // The text click lands 40 pixels right of the row's center, away from the pin.
        at = inPinColumn ? m_list->pinRect(index).center() : m_list->visualRect(index).center() + QPoint(40, 0);
    } else {
        const QRect last = m_list->visualRect(m_list->viewModel()->index(2, 0));
        // A point 4 pixels in from the left edge and 30 pixels below the last row.
        at = QPoint(last.left() + 4, last.bottom() + 30);
    }
    QTest::mouseClick(m_list->viewport(), Qt::LeftButton, Qt::NoModifier, at);

    quint32 pinned = 0;
    const QList<Row> rows = rowsOf(m_list->viewModel());
    for (int i = 0; i < rows.size(); ++i)
        pinned |= rows.at(i).pinned ? 1u << i : 0u;
    QCOMPARE(pinned, expectedPinned);
    QCOMPARE(opens.size(), opened.isEmpty() ? 0 : 1);
    if (!opened.isEmpty())
        QCOMPARE(opens.at(0).at(0).toString(), opened);
    // No release, whether it hits a row or not, may leave a current index behind.
    QVERIFY(!m_list->currentIndex().isValid());
}

void TestStartPage::contextMenu_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QStringList>("expectedNames");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<int>("folderOpens");

    const QStringList all { "S0", "S1", "S2" };
    // None makes the runner return null, as when the menu is closed without a choice.
    QTest::newRow("dismissed") << int(RightClickListRecent::None) << all << "" << 0;
    QTest::newRow("open") << int(RightClickListRecent::Open) << all << "/solutions/S1/S1.svorn" << 0;
    QTest::newRow("open containing folder") << int(RightClickListRecent::OpenContainingFolder) << all << "" << 1;
    // Remove takes out only row 1, the row clicked.
    QTest::newRow("remove") << int(RightClickListRecent::Remove) << QStringList { "S0", "S2" } << "" << 0;
}

void TestStartPage::contextMenu()
{
    QFETCH(int, choice);
    QFETCH(QStringList, expectedNames);
    QFETCH(QString, opened);
    QFETCH(int, folderOpens);

    makeShownList(3);
    // Row 1's folder exists, so that opening it reaches the file browser.
    QVERIFY(QDir().mkpath(tempPath(QStringLiteral("S1"))));
    // Row 1 is pointed at a real file under the temp folder, so the folder check passes and no
    // prompt appears.
    m_list->viewModel()->setData(
        m_list->viewModel()->index(1, 0), tempPath(QStringLiteral("S1/S1.svorn")), ListViewRecent::PathRole);
    if (!opened.isEmpty())
        opened = tempPath(QStringLiteral("S1/S1.svorn"));

    QStringList menuTexts;
    // Stands in for running the menu: it records the recent menu's action texts and returns the
    // action that the row chose; any other menu gets null.
    m_list->setMenuRunner([&](QMenu *menu, const QPoint &) -> QAction * {
        auto *recentMenu = qobject_cast<RightClickListRecent *>(menu);
        if (!recentMenu)
            return nullptr;
        for (QAction *action : menu->actions())
            menuTexts << action->text();
        switch (choice) {
        case RightClickListRecent::Open:
            return recentMenu->openAction();
        case RightClickListRecent::OpenContainingFolder:
            return recentMenu->openFolderAction();
        case RightClickListRecent::Remove:
            return recentMenu->removeAction();
        default:
            return nullptr;
        }
    });
    QList<QUrl> folders;
    // Records each requested folder and reports success, so no real file browser starts.
    m_list->setFolderOpener([&](const QUrl &url) {
        folders << url;
        return true;
    });
    QSignalSpy opens(m_list.get(), &ListViewRecent::openRecentSolutionSignal);

    const QPoint at = m_list->visualRect(m_list->viewModel()->index(1, 0)).center();
    QTest::mouseClick(m_list->viewport(), Qt::RightButton, Qt::NoModifier, at);

    QCOMPARE(menuTexts, (QStringList { "Open recent", "Open containing folder", "Remove from list" }));
    QCOMPARE(namesOf(m_list->viewModel()), expectedNames);
    // The right button's release opens nothing by itself.
    QCOMPARE(opens.size(), opened.isEmpty() ? 0 : 1);
    if (!opened.isEmpty())
        QCOMPARE(opens.at(0).at(0).toString(), opened);
    // The opened URL is the folder that holds the solution file, not the file itself.
    QCOMPARE(folders.size(), folderOpens);
    if (folderOpens)
        QCOMPARE(folders.at(0), QUrl::fromLocalFile(tempPath(QStringLiteral("S1"))));
    // The folder exists and the opener succeeds, so no choice may raise a prompt.
    QVERIFY(prompter().messages.isEmpty());
}

void TestStartPage::openContainingFolder_data()
{
    QTest::addColumn<bool>("folderExists");
    QTest::addColumn<bool>("openerWorks");
    // Index of the button pressed on the prompt; with the buttons Yes and No, 0 removes the row
    // and 1 keeps it.
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("expectedRows");
    // The icon of the one expected message, or -1 when no message may appear.
    QTest::addColumn<int>("expectedIcon");
    QTest::addColumn<int>("folderOpens");

    const int question = int(Prompter::Icon::Question);
    const int warning = int(Prompter::Icon::Warning);
    // Missing folder answered Yes: the opener is never called and the list drops from 2 rows to 1.
    QTest::newRow("missing, removed") << false << true << 0 << 1 << question << 0;
    QTest::newRow("missing, kept") << false << true << 1 << 2 << question << 0;
    // The folder exists but the opener fails: one call, both rows kept and a warning naming the
    // folder.
    QTest::newRow("present, browser fails") << true << false << 0 << 2 << warning << 1;
    QTest::newRow("present, opened") << true << true << 0 << 2 << -1 << 1;
}

void TestStartPage::openContainingFolder()
{
    QFETCH(bool, folderExists);
    QFETCH(bool, openerWorks);
    QFETCH(int, answer);
    QFETCH(int, expectedRows);
    QFETCH(int, expectedIcon);
    QFETCH(int, folderOpens);

    ListViewRecent list;
    fill(list, 2);
    const QString folder = tempPath(QStringLiteral("Solution"));
    if (folderExists)
        QVERIFY(QDir().mkpath(folder));
    const QModelIndex row = list.viewModel()->index(1, 0);
    list.viewModel()->setData(row, QString(folder + QStringLiteral("/Solution.svorn")), ListViewRecent::PathRole);
    int opens = 0;
    // Counts calls and succeeds only when openerWorks is set and the URL is the solution's own
    // folder.
    list.setFolderOpener([&](const QUrl &url) {
        ++opens;
        return openerWorks && url == QUrl::fromLocalFile(folder);
    });
    // The queued answer is used only if a question is asked; rows that show a warning or nothing
    // leave it unused.
    prompter().answers.enqueue(answer);

    list.openContainingFolder(row);

    QCOMPARE(opens, folderOpens);
    QCOMPARE(list.viewModel()->rowCount(), expectedRows);
    if (expectedIcon < 0) {
        QVERIFY(prompter().messages.isEmpty());
        return;
    }
    QCOMPARE(prompter().messages.size(), 1);
    const Prompter::Message &message = prompter().messages.first();
    QCOMPARE(int(message.icon), expectedIcon);
    QCOMPARE(message.title, QStringLiteral("Calculation VORN"));
    if (expectedIcon == int(Prompter::Icon::Question)) {
        QCOMPARE(message.text, QStringLiteral("A specified path does not exist, remove solution from list?"));
        QCOMPARE(message.buttons, (QStringList { "Yes", "No" }));
    } else {
        // Nothing to remove: the folder is there.
        QCOMPARE(message.buttons.size(), 1);
        QVERIFY(message.text.contains(QDir::toNativeSeparators(folder)));
    }
}

void TestStartPage::recentListSurvivesRestart()
{
    // Copies the two-lines fixture into the temp folder, so the solution opens from there.
    QVERIFY(copyTwoLines(tempPath()));
    const QString solution = tempPath(QStringLiteral("two-lines.svorn"));

    makeWindow();
    QTabWidget *tabs = m_window->form()->tabWidget;
    // The start page must be the current tab of a fresh window.
    QCOMPARE(tabs->currentWidget(), m_window->startPage());
    m_window->openFile(solution);
    QVERIFY2(prompter().messages.isEmpty(), qPrintable(prompter().messages.value(0).text));
    // The first window is gone before the second is built, so the second can know the solution
    // only from what the first stored.
    m_window.reset();

    makeWindow();
    const QList<Row> rows = rowsOf(m_window->startPage()->recentList()->viewModel());
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().name, QStringLiteral("two-lines"));
    QCOMPARE(rows.first().path, solution);

    // Clicking the row opens the solution again through the solution manager.
    QSignalSpy loaded(m_window->solutionManager(), &SolutionManager::loaded);
    ListViewRecent *list = m_window->startPage()->recentList();
    const QModelIndex first = list->viewModel()->index(0, 0);
    // Clicking the row must load the solution once and leave one row, so reopening does not add a
    // second row.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(first).center());
    QCOMPARE(loaded.size(), 1);
    QCOMPARE(rowsOf(list->viewModel()).size(), 1);
    QVERIFY(prompter().messages.isEmpty());
}

void TestStartPage::storedListHasOneEntryPerFile_data()
{
    // Entries as "name|path|pinned", newest first.
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("shown");

    // Two spellings of one file: the first has a doubled slash, the second is clean.
    const QString doubled = QStringLiteral("Building C|/s/School//Building C/Building C.svorn");
    const QString clean = QStringLiteral("Building C|/s/School/Building C/Building C.svorn");
    const QString other = QStringLiteral("School|/s/School/School.svorn|0");
    // The newest entry is the doubled one, yet the one row left holds the clean path.
    QTest::newRow("a doubled slash") << QStringList { doubled + "|0", clean + "|0", other }
                                     << QStringList { clean + "|0", other };
    // The pin of the older duplicate carries over to the row that is kept.
    QTest::newRow("the older one pinned")
        << QStringList { other, clean + "|0", doubled + "|1" } << QStringList { other, clean + "|1" };
    QTest::newRow("a dot segment") << QStringList { "S|/s/./S/S.svorn|0", "S|/s/S/S.svorn|0" }
                                   << QStringList { "S|/s/S/S.svorn|0" };
}

void TestStartPage::storedListHasOneEntryPerFile()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, shown);
    {
        QSettings settings(AppPaths::settingsFilePath(), QSettings::IniFormat);
        settings.beginWriteArray(QStringLiteral("Startup/RecentProjects"));
        for (int i = 0; i < stored.size(); ++i) {
            const QStringList fields = stored.at(i).split(QLatin1Char('|'));
            settings.setArrayIndex(i);
            settings.setValue(QStringLiteral("Name Solution"), fields.at(0));
            settings.setValue(QStringLiteral("Path Solution"), fields.at(1));
            // Only the text "1" stores true; "0" stores false.
            settings.setValue(QStringLiteral("Check Solution"), fields.at(2) == QLatin1String("1"));
        }
        settings.endArray();
    }
    makeWindow();
    QStringList rows;
    for (const Row &row : rowsOf(m_window->startPage()->recentList()->viewModel()))
        rows << row.name + QLatin1Char('|') + row.path + QLatin1Char('|') + QLatin1Char(row.pinned ? '1' : '0');
    QCOMPARE(rows, shown);
}

void TestStartPage::startPageTabIsNeverDoubled()
{
    makeWindow();
    QTabWidget *tabs = m_window->form()->tabWidget;
    // A fresh window has only the start page tab.
    QCOMPARE(tabs->count(), 1);
    tabs->addTab(new QWidget, QStringLiteral("Other"));
    tabs->setCurrentIndex(1);

    // The start page is already open, so its action must select the tab and not add another.
    m_window->form()->actionStartPage->trigger();
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->currentWidget(), m_window->startPage());
    QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("Start Page"));

    // After the tab is closed, the same action must add it back once and make it current.
    m_window->closeTab(tabs->indexOf(m_window->startPage()));
    QCOMPARE(tabs->indexOf(m_window->startPage()), -1);
    m_window->form()->actionStartPage->trigger();
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->currentWidget(), m_window->startPage());
}

void TestStartPage::startUpOptionsWrittenWhenHidden()
{
    {
        // The scope closes this settings object before the window reads the file.
        QSettings settings(AppPaths::settingsFilePath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Startup/CloseAfterLoad"), true);
    }
    makeWindow();
    StartPageWidget *page = m_window->startPage();
    // Show is true from init and CloseAfterLoad from the write above, so both boxes start checked.
    QVERIFY(page->checkShowStartup()->isChecked());
    QVERIFY(page->checkCloaseAfterLoad()->isChecked());
    page->checkShowStartup()->click();
    page->checkCloaseAfterLoad()->click();
    // Both boxes are unchecked and the page is closed; the values are read back from a new
    // settings object on the file.
    m_window->closeStartPage();

    QSettings settings(AppPaths::settingsFilePath(), QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("Startup/Show")).toBool(), false);
    QCOMPARE(settings.value(QStringLiteral("Startup/CloseAfterLoad")).toBool(), false);
}

QTEST_MAIN(TestStartPage)
#include "tst_startpage.moc"
