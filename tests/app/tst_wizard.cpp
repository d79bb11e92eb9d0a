/*
 * Qt Test cases that drive the project wizard through the solution manager, then drive the
 * solution explorer tree, checking created files, refusal warnings, stored paths and settings, key
 * shortcuts and context menus. Session joins a real SolutionManager to a ModelSolution and an INI
 * QSettings, and swaps in scripted wizard and controller runners so that no dialog waits for a
 * person. A case sets Session::page, then calls createProjectWizard, and the runner runs that
 * script before pressing OK or Cancel. Refusal cases build a MagicWizard directly over a solution
 * made by fillSolution and read the warnings the fixture's prompter recorded. Explorer cases fill
 * the same tree shape and watch the signals fired by keys or by a menu scripted through
 * scriptedMenu, while entries() compares the temporary folder before and after.
 */
#include "formhelpers.h"
#include "magicwizard.h"
#include "testfiles.h"
#include "testfixture.h"
#include "treeviewsolutionexplorer.h"

#include "modelsolution.h"
#include "projectitem.h"
#include "solutionitem.h"
#include "solutionmanager.h"
#include "vyxitem.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopedPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Expected warning text for every name refused for being "." or "..", or for holding a slash, a
// backslash or a control character; many rows of refusesInput_data share it.
const QString Refused
    = QStringLiteral("A name may not be \".\" or \"..\", nor hold \"/\", \"\\\" or control characters.");
// Expected warning when the solution's own folder cannot be made because a folder or file of that
// name is already in the location.
const QString NoRights = QStringLiteral("There are not enough rights to create the file.");

// What a test does on the wizard's page before it presses OK or Cancel.
using PageScript = std::function<void(MagicWizard *)>;

// The solution manager as the main window holds it, the wizard run through its pages.
struct Session
{
    // Held by unique_ptr because the solutionIsClose handler replaces it with a fresh model; top()
    // and projectNames() read through the current pointer, so they always see the live tree.
    std::unique_ptr<ModelSolution> model { new ModelSolution };
    // An INI file under the temporary folder, so the wizard's last location can be seeded and read
    // back in isolation.
    QSettings settings;
    // Default-constructed, then given the model and settings in the constructor body; as a later
    // member it is destroyed before both of them.
    SolutionManager manager;
    // Optional script run on the wizard before the button press; when empty, the wizard's defaults
    // are accepted as shown.
    PageScript page;
    // Picks okButton when true and cancelButton when false; cancelCreatesNothing sets it false.
    bool pressOk = true;
    // What the wizard answered the last time it was accepted.
    WizardRecord given;

    // Seeds LastPathMagicWizard with location, so the wizard opens there; defaultLocation passes
    // an empty string and so leaves the wizard to choose its own default.
    explicit Session(const QString &settingsFile, const QString &location)
        : settings(settingsFile, QSettings::IniFormat)
    {
        settings.setValue(QStringLiteral("MagicWizard/LastPathMagicWizard"), location);
        manager.setMainTreeModel(model.get());
        manager.setSettings(&settings);
        // When the manager closes the solution, a new empty model takes the old one's place (reset
        // deletes the old one) and is handed to the manager again, so the next wizard run fills a
        // clean tree.
        QObject::connect(&manager, &SolutionManager::solutionIsClose, [this] {
            model.reset(new ModelSolution);
            manager.setMainTreeModel(model.get());
        });
        // Stands in for the controller dialog: every request is answered with the name "VORN 1"
        // and success.
        manager.setControllerRunner(
            [](const QString &, const QModelIndex &, const QModelIndex &, ControllerRecord &record) {
                record.name = QStringLiteral("VORN 1");
                return true;
            });
        // The callback assumes the runner hands it a MagicWizard. It runs page, clicks one button,
        // and returns the result the wizard holds after that click.
        const WizardRunner wizard = MagicWizard::runner([this](QDialog *dialog) {
            auto *wizard = static_cast<MagicWizard *>(dialog);
            if (page)
                page(wizard);
            // If the wizard refuses an OK click, result() is not Accepted, the runner reports
            // failure, and given keeps its earlier value.
            QTest::mouseClick(child<QPushButton>(wizard, pressOk ? "okButton" : "cancelButton"), Qt::LeftButton);
            return wizard->result();
        });
        // Wrapping the runner records only accepted answers in given, so a case can compare
        // exactly what the wizard returned.
        manager.setWizardRunner([this, wizard](const WizardRequest &request, WizardRecord &result) {
            const bool accepted = wizard(request, result);
            if (accepted)
                given = result;
            return accepted;
        });
    }

    QModelIndex top() const { return model->index(0, 0); }
    // Names of the solution's direct children in row order; after fillSolution with A and B, this
    // gives ["A", "B"].
    QStringList projectNames() const
    {
        QStringList names;
        for (int row = 0; row < model->rowCount(top()); ++row)
            names << model->index(row, 0, top()).data(ProjectRole::Name).toString();
        return names;
    }
};

// A solution "Sol" in folder with the projects named, each with one controller.
void fillSolution(ModelSolution &model, const QString &folder, const QStringList &projects)
{
    const QModelIndex top = model.index(0, 0);
    model.setData(top, QStringLiteral("Sol"), SolutionRole::Name);
    model.setData(top, folder, SolutionRole::Folder);
    for (const QString &name : projects) {
        // Appending at rowCount keeps the projects in the order given; for { "A", "B" }, A lands
        // at row 0 and B at row 1.
        const int row = model.rowCount(top);
        model.insertRows(row, 1, top);
        const QModelIndex project = model.index(row, 0, top);
        model.setData(project, name, ProjectRole::Name);
        model.setData(project, QStringLiteral("./"), ProjectRole::StoredPath);
        model.insertRows(0, 1, project);
        const QModelIndex vyx = model.index(0, 0, project);
        model.setData(vyx, QString(name + QStringLiteral(" VORN")), VyxRole::Name);
        model.insertRows(0, 2, vyx);
    }
}

// The menu as a test runs it: the entries offered, and the one chosen by its text.
struct MenuScript
{
    // Text of the action to return; if no action has this text, the runner returns null.
    QString choice;
    // Texts of every action across all runs, in menu order; runs are never cleared between menus.
    QStringList offered;
    // Counts menu openings, so a case can check that one right-click opened exactly one menu.
    int runs = 0;
};

// Returns a MenuRunner that records the menu's texts and returns the matching action instead of
// showing the menu. If texts repeat, the last match wins. script is captured as a raw pointer, so
// it must outlive the runner.
MenuRunner scriptedMenu(MenuScript *script)
{
    return [script](QMenu *menu, const QPoint &) -> QAction * {
        ++script->runs;
        QAction *chosen = nullptr;
        for (QAction *action : menu->actions()) {
            script->offered << action->text();
            if (action->text() == script->choice)
                chosen = action;
        }
        return chosen;
    };
}

} // namespace

// Each test slot is paired with a _data table; QTest runs every row as its own case. The fixture's
// tempPath(), prompter() and readFile() give the temporary folder, the record of warnings and file
// dialogs, and file contents.
class TestWizard : public TestFixture
{
    Q_OBJECT
private slots:
    void createsThroughItsPage_data();
    void createsThroughItsPage();
    void refusesInput_data();
    void refusesInput();
    void cancelCreatesNothing();
    void pathsAreStoredClean_data();
    void pathsAreStoredClean();
    void defaultLocation_data();
    void defaultLocation();
    void browseFillsTheLocation();
    void listsTypes_data();
    void listsTypes();

    void explorerKeys_data();
    void explorerKeys();
    void explorerShortcutsStayInTheExplorer_data();
    void explorerShortcutsStayInTheExplorer();
    void explorerMenuByKind_data();
    void explorerMenuByKind();

private:
    // Every file and folder below the temporary folder, relative to it, sorted.
    QStringList entries() const;
};

// Recursive walk that includes hidden entries. settings.ini, data and data/Tarrow are removed from
// the list, so only what the cases and the wizard make is compared. Sorting makes the result
// independent of the iterator's order.
QStringList TestWizard::entries() const
{
    QStringList list;
    QDirIterator it(tempPath(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        list << QDir(tempPath()).relativeFilePath(it.next());
    list.removeAll(QStringLiteral("settings.ini"));
    list.removeAll(QStringLiteral("data"));
    list.removeAll(QStringLiteral("data/Tarrow"));
    list.sort();
    return list;
}

// mode is 0 for a new solution and 1 for adding to the open one, compared against
// WizardRecord::NewSolution and AddToSolution. Expected entries include the loc folder itself.
void TestWizard::createsThroughItsPage_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("ownFolder");
    // A new solution elsewhere was refused before the mode changed.
    QTest::addColumn<bool>("refusedFirst");
    QTest::addColumn<QString>("projectName");
    QTest::addColumn<QString>("expectedSolution");
    QTest::addColumn<QStringList>("expectedEntries");

    QTest::newRow("new solution in its own folder")
        << 0 << true << false << QStringLiteral("Main") << QStringLiteral("Main")
        << QStringList { QStringLiteral("loc"), QStringLiteral("loc/Main"), QStringLiteral("loc/Main/Main.pvorn"),
               QStringLiteral("loc/Main/Main.svorn") };
    QTest::newRow("new solution in the location")
        << 0 << false << false << QStringLiteral("Main") << QStringLiteral("Main")
        << QStringList { QStringLiteral("loc"), QStringLiteral("loc/Main.pvorn"), QStringLiteral("loc/Main.svorn") };
    // The first solution is made with the defaults; the project goes beside its files.
    const QStringList added { QStringLiteral("loc"), QStringLiteral("loc/Solution 1"),
        QStringLiteral("loc/Solution 1/Project 1.pvorn"), QStringLiteral("loc/Solution 1/Second.pvorn"),
        QStringLiteral("loc/Solution 1/Solution 1.svorn") };
    // A first run with the defaults makes "Solution 1" holding "Project 1". The added project's
    // file then goes beside those files, in the solution's folder.
    QTest::newRow("project added to the open solution")
        << 1 << true << false << QStringLiteral("Second") << QStringLiteral("Solution 1") << added;
    // The refused attempt made the folder "other" itself, so "other" is the only extra entry; the
    // refused OK left nothing behind.
    QTest::newRow("project added after a refused new solution")
        << 1 << true << true << QStringLiteral("Second") << QStringLiteral("Solution 1")
        << (QStringList(added) << QStringLiteral("other"));
}

void TestWizard::createsThroughItsPage()
{
    QFETCH(int, mode);
    QFETCH(bool, ownFolder);
    QFETCH(bool, refusedFirst);
    QFETCH(QString, projectName);
    QFETCH(QString, expectedSolution);
    QFETCH(QStringList, expectedEntries);

    const QString location = tempPath(QStringLiteral("loc"));
    QVERIFY(QDir().mkpath(location));
    Session session(tempPath(QStringLiteral("settings.ini")), location);
    // In add mode, a first run with an empty page accepts every default, so a solution "Solution
    // 1" with "Project 1" is open before the scripted run.
    if (mode == WizardRecord::AddToSolution) {
        session.manager.createProjectWizard();
        QCOMPARE(session.projectNames(), QStringList { QStringLiteral("Project 1") });
    }

    QString solutionNameShown;
    // Captures by reference; the script only runs inside createProjectWizard below, while these
    // locals still live.
    session.page = [&](MagicWizard *wizard) {
        auto *modes = child<QComboBox>(wizard, "changeInToSolutionComboBox");
        // The mode combo is enabled only when a solution is open, which in these rows is add mode.
        QCOMPARE(modes->isEnabled(), mode == WizardRecord::AddToSolution);
        QCOMPARE(child<QLineEdit>(wizard, "locationLine")->text(), location);
        // A project name holding "/" is refused with one warning and the dialog stays unaccepted.
        // The script then keeps working on the same dialog, so the later OK is the one that
        // succeeds.
        if (refusedFirst) {
            QVERIFY(QDir().mkpath(tempPath(QStringLiteral("other"))));
            typeInto(child<QLineEdit>(wizard, "locationLine"), tempPath(QStringLiteral("other")));
            typeInto(child<QLineEdit>(wizard, "nameProjectLine"), QStringLiteral("a/b"));
            QTest::mouseClick(child<QPushButton>(wizard, "okButton"), Qt::LeftButton);
            QCOMPARE(prompter().messages.size(), 1);
            QVERIFY(wizard->result() != QDialog::Accepted);
        }
        // Down moves the combo from index 0 to index 1, which is add mode. The location field then
        // turns disabled, because the project goes into the open solution's folder.
        if (mode == WizardRecord::AddToSolution) {
            modes->setFocus();
            QTest::keyClick(modes, Qt::Key_Down);
            QCOMPARE(modes->currentIndex(), 1);
            QVERIFY(!child<QLineEdit>(wizard, "locationLine")->isEnabled());
        }
        // Rows with ownFolder false expect the files directly in loc, so this click clears the
        // own-folder checkbox.
        if (!ownFolder)
            QTest::mouseClick(child<QCheckBox>(wizard, "createDirCheckBox"), Qt::LeftButton);
        typeInto(child<QLineEdit>(wizard, "nameProjectLine"), projectName);
        // Read after the project name is typed, because a new solution's name follows the project
        // name as it is typed.
        solutionNameShown = child<QLineEdit>(wizard, "solutionNameLine")->text();
    };
    session.manager.createProjectWizard();

    // A new solution is named after its project as it is typed; an open one keeps its name.
    QCOMPARE(solutionNameShown, expectedSolution);
    QCOMPARE(session.given.mode, mode);
    QCOMPARE(session.given.projectName, projectName);
    QCOMPARE(session.given.solutionName, expectedSolution);
    // A new solution writes two files (.pvorn and .svorn); adding to a solution writes only the
    // .pvorn.
    QCOMPARE(session.given.createdFiles.size(), mode == WizardRecord::AddToSolution ? 1 : 2);
    expectedEntries.sort();
    QCOMPARE(entries(), expectedEntries);
    // endsWith("vorn") matches both .pvorn and .svorn, so every file the wizard wrote must have
    // content.
    for (const QString &entry : expectedEntries) {
        if (entry.endsWith(QLatin1String("vorn")))
            QVERIFY2(!readFile(tempPath(entry)).isEmpty(), qPrintable(entry + QStringLiteral(" left empty")));
    }
    QCOMPARE(session.top().data(SolutionRole::Name).toString(), expectedSolution);
    QVERIFY(session.projectNames().contains(projectName));
    if (mode == WizardRecord::AddToSolution) {
        // The manager stores the project in the folder the wizard made its file in.
        const QString solutionFile = tempPath(QStringLiteral("loc/Solution 1/Solution 1.svorn"));
        // The solution file refers to the added project by a path relative to the solution's own
        // folder.
        QVERIFY(readFile(solutionFile).contains("projectPath=\"./Second.pvorn\""));
    }
}

void TestWizard::pathsAreStoredClean_data()
{
    QTest::addColumn<int>("mode");
    // The location as the wizard shows it, after the temporary folder.
    QTest::addColumn<QString>("typed");

    // typed is appended to tempPath(); for example, "//loc//" yields tempPath() + "//loc//" in the
    // field.
    QTest::newRow("new solution, trailing slash") << 0 << "/loc/";
    QTest::newRow("new solution, doubled slash") << 0 << "//loc//";
    QTest::newRow("new solution, dot segment") << 0 << "/./loc";
    // The open solution's folder is shown with its trailing slash.
    QTest::newRow("project added to the open solution") << 1 << "/loc/Solution 1/";
}

void TestWizard::pathsAreStoredClean()
{
    QFETCH(int, mode);
    QFETCH(QString, typed);
    QVERIFY(QDir().mkpath(tempPath(QStringLiteral("loc"))));
    Session session(tempPath(QStringLiteral("settings.ini")), tempPath(QStringLiteral("loc")));
    QStringList recent;
    QObject::connect(&session.manager, &SolutionManager::recentProj,
        [&recent](const RecentElement &element) { recent << element.path; });
    // In add mode, a first default run makes loc/Solution 1 with its files. recent is then
    // cleared, so only the second run's emissions count.
    if (mode == WizardRecord::AddToSolution)
        session.manager.createProjectWizard();
    recent.clear();

    session.page = [&](MagicWizard *wizard) {
        auto *location = child<QLineEdit>(wizard, "locationLine");
        // In add mode nothing is typed; switching the combo shows the open solution's folder with
        // its trailing slash, as in the last data row.
        if (mode == WizardRecord::AddToSolution) {
            auto *modes = child<QComboBox>(wizard, "changeInToSolutionComboBox");
            modes->setFocus();
            QTest::keyClick(modes, Qt::Key_Down);
        } else {
            typeInto(location, tempPath() + typed);
        }
        QCOMPARE(location->text(), tempPath() + typed);
        typeInto(child<QLineEdit>(wizard, "nameProjectLine"), QStringLiteral("Second"));
        // With the checkbox left checked, naming the solution "Solution 1" puts it in loc/Solution
        // 1, the same folder add mode uses, so the checks below serve both modes.
        if (mode == WizardRecord::NewSolution)
            typeInto(child<QLineEdit>(wizard, "solutionNameLine"), QStringLiteral("Solution 1"));
    };
    session.manager.createProjectWizard();

    const QString folder = tempPath(QStringLiteral("loc/Solution 1"));
    // Whatever was typed, the stored folder is the clean path with one trailing slash: "//loc//"
    // or "/./loc" both become tempPath() + "/loc/Solution 1/".
    QCOMPARE(session.top().data(SolutionRole::Folder).toString(), folder + QLatin1Char('/'));
    // Only a new solution emits recentProj, carrying the .svorn path; adding a project emits
    // nothing after the clear above.
    QCOMPARE(recent,
        mode == WizardRecord::NewSolution ? QStringList { folder + QStringLiteral("/Solution 1.svorn") }
                                          : QStringList());
    session.settings.sync();
    // A new solution stores the cleaned location it was made in (tempPath("loc"), with no trailing
    // slash); add mode stores the solution's folder without its slash.
    QCOMPARE(session.settings.value(QStringLiteral("MagicWizard/LastPathMagicWizard")).toString(),
        mode == WizardRecord::NewSolution ? tempPath(QStringLiteral("loc")) : folder);
}

void TestWizard::refusesInput_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("projectName");
    QTest::addColumn<QString>("solutionName");
    // Relative to the temporary folder; an empty string leaves the location field empty instead.
    QTest::addColumn<QString>("location"); // below the temporary folder
    QTest::addColumn<bool>("ownFolder");
    QTest::addColumn<QString>("message");

    const QString loc = QStringLiteral("loc");
    const QString s = QStringLiteral("S");
    const QString p = QStringLiteral("P");
    QTest::newRow("empty project name") << 0 << QString() << s << loc << true
                                        << QStringLiteral("Please input project name, or click \"Cancel\"");
    QTest::newRow("empty location") << 0 << p << s << QString() << true
                                    << QStringLiteral("Please input location directory, or click \"Cancel\"");
    QTest::newRow("missing location")
        << 0 << p << s << QStringLiteral("missing") << true
        << QStringLiteral("Location not exist. Please input another location directory, or click \"Cancel\"");
    QTest::newRow("empty solution name") << 0 << p << QString() << loc << true
                                         << QStringLiteral("Please input solution name, or click \"Cancel\"");
    QTest::newRow("slash in the project name") << 0 << QStringLiteral("../P") << s << loc << true << Refused;
    QTest::newRow("backslash in the project name") << 0 << QStringLiteral("a\\b") << s << loc << true << Refused;
    QTest::newRow("control character in the project name")
        << 0 << QStringLiteral("P\tx") << s << loc << true << Refused;
    QTest::newRow("project named dot") << 0 << QStringLiteral(".") << s << loc << true << Refused;
    QTest::newRow("project named dot dot") << 0 << QStringLiteral("..") << s << loc << true << Refused;
    QTest::newRow("solution named dot dot") << 0 << p << QStringLiteral("..") << loc << false << Refused;
    QTest::newRow("slash in the solution name") << 0 << p << QStringLiteral("x/y") << loc << true << Refused;
    // loc already holds Taken.svorn and Taken.pvorn. With ownFolder false the files would go
    // directly into loc, so the name "Taken" collides.
    QTest::newRow("solution file exists")
        << 0 << p << QStringLiteral("Taken") << loc << false
        << QStringLiteral("Solution file already exists. Please select a different name or location.");
    QTest::newRow("project file exists")
        << 0 << QStringLiteral("Taken") << s << loc << false
        << QStringLiteral("Project file already exists. Please select a different name or location.");
    // With the checkbox checked, the solution's folder would be loc/Folder, which already exists,
    // or loc/Taken.svorn, which is a file.
    QTest::newRow("solution folder exists") << 0 << p << QStringLiteral("Folder") << loc << true << NoRights;
    QTest::newRow("a file where the solution folder goes")
        << 0 << p << QStringLiteral("Taken.svorn") << loc << true << NoRights;
    // The open solution "Sol" in loc holds the projects A and B.
    QTest::newRow("name of the open solution's second project")
        << 1 << QStringLiteral("B") << s << loc << true
        << QStringLiteral("Project with the same name already exists, try to select another.");
    // A project added to the open solution in loc would be loc/Taken.pvorn, which already exists.
    QTest::newRow("project file beside the open solution")
        << 1 << QStringLiteral("Taken") << s << loc << true
        << QStringLiteral("Project file already exists. Please select a different name or location.");
    QTest::newRow("slash in a project added") << 1 << QStringLiteral("sub/P") << s << loc << true << Refused;
}

void TestWizard::refusesInput()
{
    QFETCH(int, mode);
    QFETCH(QString, projectName);
    QFETCH(QString, solutionName);
    QFETCH(QString, location);
    QFETCH(bool, ownFolder);
    QFETCH(QString, message);

    const QString loc = tempPath(QStringLiteral("loc"));
    // Sets up the collisions: a folder named Folder and two files holding "mine", so any overwrite
    // can be detected below.
    QVERIFY(QDir().mkpath(loc + QStringLiteral("/Folder")));
    for (const QString &name : { QStringLiteral("Taken.svorn"), QStringLiteral("Taken.pvorn") }) {
        QFile file(loc + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("mine");
    }
    // Snapshot taken before the wizard exists; a refusal must leave the folder exactly like this.
    const QStringList before = entries();

    // The scoped pointer deletes the template model once the wizard, declared later, has been
    // destroyed.
    QScopedPointer<QStandardItemModel> templates(SolutionManager::templateModel());
    ModelSolution solution;
    fillSolution(solution, loc + QLatin1Char('/'), { QStringLiteral("A"), QStringLiteral("B") });
    MagicWizard wizard(templates.data());
    wizard.setSolutionModel(&solution);
    // The open solution as the wizard sees it in add mode: "Sol" in loc, its projects A and B
    // coming from the model filled above.
    WizardRecord open;
    open.projectName = QStringLiteral("Project 1");
    open.location = loc + QLatin1Char('/');
    open.solutionName = QStringLiteral("Sol");
    open.mode = WizardRecord::AddToSolution;
    wizard.setCurrentSolutionData(open);
    wizard.setSolutionOpen(true);
    // Sets the mode directly instead of through the combo, so the rows need no keyboard input.
    wizard.rechangeAddProjectIn(mode);

    // Only a new solution takes a location, a solution name and the folder choice; add mode uses
    // the open solution's values.
    if (mode == WizardRecord::NewSolution) {
        // An empty row value must stay empty, not become tempPath("").
        child<QLineEdit>(&wizard, "locationLine")->setText(location.isEmpty() ? QString() : tempPath(location));
        child<QLineEdit>(&wizard, "solutionNameLine")->setText(solutionName);
        child<QCheckBox>(&wizard, "createDirCheckBox")->setChecked(ownFolder);
    }
    child<QLineEdit>(&wizard, "nameProjectLine")->setText(projectName);
    QTest::mouseClick(child<QPushButton>(&wizard, "okButton"), Qt::LeftButton);

    // A single OK click must produce exactly one warning, with the row's text, the title "Warning"
    // and the warning icon.
    QCOMPARE(prompter().messages.size(), 1);
    QCOMPARE(prompter().messages.first().text, message);
    QCOMPARE(prompter().messages.first().title, QStringLiteral("Warning"));
    // The missing location alone is told under the controller's icon.
    QVERIFY(prompter().messages.first().windowIcon.endsWith(
        QTest::currentDataTag() == QByteArray("missing location") ? "vyx_icon.png" : "add_proj_icon.png"));
    QVERIFY(prompter().messages.first().icon == Prompter::Icon::Warning);
    QVERIFY(wizard.result() != QDialog::Accepted);
    QCOMPARE(entries(), before);
    // The existing project file still holds "mine", so the refusal did not overwrite it.
    QCOMPARE(readFile(loc + QStringLiteral("/Taken.pvorn")), QByteArray("mine"));
}

// Pressing Cancel must emit no createdProj, write nothing besides loc, and show no warning.
void TestWizard::cancelCreatesNothing()
{
    const QString location = tempPath(QStringLiteral("loc"));
    QVERIFY(QDir().mkpath(location));
    Session session(tempPath(QStringLiteral("settings.ini")), location);
    session.pressOk = false;
    QSignalSpy created(&session.manager, &SolutionManager::createdProj);
    session.manager.createProjectWizard();
    QCOMPARE(created.count(), 0);
    QCOMPARE(entries(), QStringList { QStringLiteral("loc") });
    QVERIFY(prompter().messages.isEmpty());
}

void TestWizard::defaultLocation_data()
{
    QTest::addColumn<bool>("blocked"); // a file where the folder would go
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("expectedEntries");

    // The wizard makes Projects and then places Solution 1 with the default project inside it.
    QTest::newRow("missing: made") << false << QString()
                                   << QStringList { QStringLiteral("Projects"), QStringLiteral("Projects/Solution 1"),
                                          QStringLiteral("Projects/Solution 1/Project 1.pvorn"),
                                          QStringLiteral("Projects/Solution 1/Solution 1.svorn") };
    // A plain file named Projects blocks the folder, so the only entry is that file and the
    // missing-location warning is shown.
    QTest::newRow("cannot be made: refused")
        << true << QStringLiteral("Location not exist. Please input another location directory, or click \"Cancel\"")
        << QStringList { QStringLiteral("Projects") };
}

// The wizard's own default location, "Projects" in the program's folder, is made when it is
// missing; a location the user typed is never made.
void TestWizard::defaultLocation()
{
    QFETCH(bool, blocked);
    QFETCH(QString, message);
    QFETCH(QStringList, expectedEntries);

    // The temporary folder is made current; the location the wizard shows is then
    // tempPath("Projects"), checked below.
    QVERIFY(QDir::setCurrent(tempPath()));
    if (blocked) {
        QFile file(tempPath(QStringLiteral("Projects")));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // An empty seeded location leaves the wizard on its own default.
    Session session(tempPath(QStringLiteral("settings.ini")), QString());
    QString shown;
    session.page = [&](MagicWizard *wizard) { shown = child<QLineEdit>(wizard, "locationLine")->text(); };
    QSignalSpy created(&session.manager, &SolutionManager::createdProj);
    session.manager.createProjectWizard();

    QCOMPARE(shown, tempPath(QStringLiteral("Projects")));
    // One project is created when the folder could be made; none when the file blocks it and the
    // warning shows instead.
    QCOMPARE(created.count(), message.isEmpty() ? 1 : 0);
    QCOMPARE(prompter().messages.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(prompter().messages.first().text, message);
    QCOMPARE(entries(), expectedEntries);
}

void TestWizard::browseFillsTheLocation()
{
    QScopedPointer<QStandardItemModel> templates(SolutionManager::templateModel());
    MagicWizard wizard(templates.data());
    WizardRecord defaults;
    defaults.location = QStringLiteral("/start/here");
    wizard.setNewSolutionData(defaults);
    wizard.setSolutionOpen(false);
    auto *locationLine = child<QLineEdit>(&wizard, "locationLine");
    auto *browse = child<QPushButton>(&wizard, "browseLocationButton");

    // The fixture's prompter hands this queued answer to the next folder dialog.
    prompter().fileAnswers.enqueue(tempPath());
    QTest::mouseClick(browse, Qt::LeftButton);
    QCOMPARE(locationLine->text(), tempPath());
    QCOMPARE(prompter().fileRequests.size(), 1);
    QCOMPARE(prompter().fileRequests.first().caption, QStringLiteral("New project directory"));
    // The folder dialog opens in the wizard's current location, here the one set through
    // setNewSolutionData.
    QCOMPARE(prompter().fileRequests.first().dir, QStringLiteral("/start/here"));

    // A cancelled dialog keeps the location; an empty one starts on the desktop.
    locationLine->clear();
    // With no queued answer, the field stays empty, and the dialog starts from the home folder's
    // Desktop because the location was empty.
    QTest::mouseClick(browse, Qt::LeftButton);
    QCOMPARE(locationLine->text(), QString());
    QCOMPARE(prompter().fileRequests.last().dir, QDir::homePath() + QStringLiteral("/Desktop"));
}

void TestWizard::listsTypes_data()
{
    // QString("") is empty but not null: that row types nothing and checks the first category,
    // while the null QString() row selects the tree's top item.
    QTest::addColumn<QString>("search"); // null: the tree's top item is selected instead
    QTest::addColumn<QStringList>("names");

    QTest::newRow("at start, the first category") << QString("") << QStringList { QStringLiteral("Calculate VORN") };
    QTest::newRow("small letters find capitals")
        << QStringLiteral("vorn") << QStringList { QStringLiteral("Calculate VORN") };
    QTest::newRow("nothing matches") << QStringLiteral("zzz") << QStringList { QStringLiteral("No items found") };
    QTest::newRow("the top item")
        << QString()
        << QStringList { QStringLiteral(
               "Please choose a project type, and verify that a matching template is selected.") };
}

void TestWizard::listsTypes()
{
    QFETCH(QString, search);
    QFETCH(QStringList, names);

    QScopedPointer<QStandardItemModel> templates(SolutionManager::templateModel());
    MagicWizard wizard(templates.data());
    auto *table = wizard.findChild<QTableView *>();
    QVERIFY(table);
    // A null search selects the tree's first item, an empty one leaves the start state, and any
    // other text is typed into the search field.
    if (search.isNull()) {
        auto *tree = child<QTreeView>(&wizard, "templateView");
        tree->selectionModel()->select(templates->index(0, 0), QItemSelectionModel::ClearAndSelect);
    } else if (!search.isEmpty()) {
        QTest::keyClicks(child<QLineEdit>(&wizard, "searchTemplateLine"), search);
    }
    QStringList shown;
    // Column 1 holds the shown name; the table is expected to have exactly three columns.
    for (int row = 0; row < table->model()->rowCount(); ++row)
        shown << table->model()->index(row, 1).data().toString();
    QCOMPARE(shown, names);
    QCOMPARE(table->model()->columnCount(), 3);
    // For the "Calculate VORN" row, column 2 must hold the fixed text given here.
    if (names.first() == QLatin1String("Calculate VORN"))
        QCOMPARE(table->model()->index(0, 2).data().toString(), QStringLiteral("Q7315-Vyx"));
}

// ---- explorer ----

void TestWizard::explorerKeys_data()
{
    QTest::addColumn<int>("row"); // 0 the solution, 1 its project, 2 the project's controller
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // modifiers are kept as an int, so combinations such as Ctrl+Shift fit one column.
    QTest::addColumn<QString>("signal"); // empty: none

    const int ctrl = Qt::ControlModifier;
    QTest::newRow("Delete on a project") << 1 << int(Qt::Key_Delete) << 0 << QStringLiteral("removeProject");
    QTest::newRow("Delete on a controller") << 2 << int(Qt::Key_Delete) << 0 << QStringLiteral("removeVORN");
    // Delete on the solution fires nothing. Ctrl+Shift+S and Shift+Delete also fire nothing, so
    // extra modifiers must not trigger the plain shortcut.
    QTest::newRow("Delete on the solution") << 0 << int(Qt::Key_Delete) << 0 << QString();
    QTest::newRow("F2") << 2 << int(Qt::Key_F2) << 0 << QStringLiteral("editParamsVORN");
    QTest::newRow("Ctrl+D") << 1 << int(Qt::Key_D) << ctrl << QStringLiteral("addVORN");
    QTest::newRow("Ctrl+S") << 0 << int(Qt::Key_S) << ctrl << QStringLiteral("saveSolution");
    QTest::newRow("Ctrl+Q") << 0 << int(Qt::Key_Q) << ctrl << QStringLiteral("closeSolution");
    QTest::newRow("Ctrl+N") << 0 << int(Qt::Key_N) << ctrl << QStringLiteral("createSolution");
    QTest::newRow("Ctrl+Shift+S") << 0 << int(Qt::Key_S) << int(ctrl | Qt::ShiftModifier) << QString();
    QTest::newRow("Shift+Delete") << 1 << int(Qt::Key_Delete) << int(Qt::ShiftModifier) << QString();
}

void TestWizard::explorerKeys()
{
    QFETCH(int, row);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, signal);

    ModelSolution model;
    fillSolution(model, tempPath() + QLatin1Char('/'), { QStringLiteral("A") });
    const QModelIndex top = model.index(0, 0);
    // Indexed by the row column: the solution, project A, and its controller "A VORN".
    const QModelIndex targets[] = { top, model.index(0, 0, top), model.index(0, 0, model.index(0, 0, top)) };
    TreeViewSolutionExplorer explorer;
    explorer.setModel(&model);
    explorer.expandAll();
    explorer.setCurrentIndex(targets[row]);
    explorer.show();
    explorer.activateWindow();
    // Key events reach the tree only in an active window where the tree has focus.
    QVERIFY(QTest::qWaitForWindowActive(&explorer));
    explorer.setFocus();

    QStringList fired;
    QModelIndex firedIndex;
    // record(name) makes a slot that keeps its own label, captured by value, while fired and
    // firedIndex are shared by all slots.
    const auto record = [&](const QString &name) {
        return [&, name](const QModelIndex &index = QModelIndex()) {
            fired << name;
            firedIndex = index;
        };
    };
    connect(&explorer, &TreeViewSolutionExplorer::removeProject, this, record(QStringLiteral("removeProject")));
    connect(&explorer, &TreeViewSolutionExplorer::removeVORN, this, record(QStringLiteral("removeVORN")));
    connect(&explorer, &TreeViewSolutionExplorer::editParamsVORN, this, record(QStringLiteral("editParamsVORN")));
    connect(&explorer, &TreeViewSolutionExplorer::addVORN, this, record(QStringLiteral("addVORN")));
    connect(&explorer, &TreeViewSolutionExplorer::saveSolution, this, [&] { fired << QStringLiteral("saveSolution"); });
    connect(
        &explorer, &TreeViewSolutionExplorer::closeSolution, this, [&] { fired << QStringLiteral("closeSolution"); });
    connect(
        &explorer, &TreeViewSolutionExplorer::createSolution, this, [&] { fired << QStringLiteral("createSolution"); });
    // addProject is connected though no row expects it, so a key that fired it would show up in
    // fired and fail the comparison.
    connect(&explorer, &TreeViewSolutionExplorer::addProject, this, [&] { fired << QStringLiteral("addProject"); });

    QTest::keyClick(&explorer, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    // Exactly the named signal fires, once, or nothing fires when the row's signal is empty.
    QCOMPARE(fired, signal.isEmpty() ? QStringList() : QStringList { signal });
    // Signals that carry an index must carry the item that was current.
    if (firedIndex.isValid())
        QCOMPARE(firedIndex, targets[row]);
}

void TestWizard::explorerShortcutsStayInTheExplorer_data()
{
    QTest::addColumn<bool>("explorerFocused");
    QTest::addColumn<int>("removals");
    QTest::newRow("a tile view has the focus") << false << 0;
    QTest::newRow("the explorer has the focus") << true << 1;
}

// One window holds the explorer and a graphics view side by side, with a window-level Ctrl+S
// action.
void TestWizard::explorerShortcutsStayInTheExplorer()
{
    QFETCH(bool, explorerFocused);
    QFETCH(int, removals);

    ModelSolution model;
    fillSolution(model, tempPath() + QLatin1Char('/'), { QStringLiteral("A") });
    const QModelIndex project = model.index(0, 0, model.index(0, 0));
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *explorer = new TreeViewSolutionExplorer;
    auto *tiles = new QGraphicsView;
    tiles->setScene(new QGraphicsScene(tiles));
    tiles->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(explorer);
    layout->addWidget(tiles);
    explorer->setModel(&model);
    explorer->setCurrentIndex(project);
    // What a window shortcut takes never reaches the explorer on its release either.
    auto *windowSave = new QAction(&window);
    windowSave->setShortcut(QKeySequence(int(Qt::CTRL) | Qt::Key_S));
    window.addAction(windowSave);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // The cast gives both branches of the conditional the same type.
    QWidget *focused = explorerFocused ? static_cast<QWidget *>(explorer) : tiles;
    focused->setFocus();
    QTRY_VERIFY(focused->hasFocus());
    QSignalSpy removed(explorer, &TreeViewSolutionExplorer::removeProject);
    QSignalSpy explorerSaved(explorer, &TreeViewSolutionExplorer::saveSolution);
    QSignalSpy windowSaved(windowSave, &QAction::triggered);
    // Delete reaches the explorer only when the explorer has focus, giving 1 removal instead of 0.
    // Ctrl+S goes to the window action in both rows and never to the explorer's saveSolution.
    QTest::keyClick(focused, Qt::Key_Delete);
    QTest::keyClick(focused, Qt::Key_S, Qt::ControlModifier);

    QCOMPARE(removed.count(), removals);
    if (removals)
        QCOMPARE(removed.first().first().toModelIndex(), project);
    QCOMPARE(explorerSaved.count(), 0);
    QCOMPARE(windowSaved.count(), 1);
}

void TestWizard::explorerMenuByKind_data()
{
    QTest::addColumn<int>("row"); // 0 the solution, 1 its project, 2 the project's controller
    QTest::addColumn<bool>("solutionOpen");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("signal");

    QTest::newRow("open solution") << 0 << true
                                   << QStringList { QStringLiteral("Add project"), QStringLiteral("Save solution"),
                                          QStringLiteral("Close solution") }
                                   << QStringLiteral("Add project") << QStringLiteral("addProject");
    // Without fillSolution, the model holds no projects, and only "Create solution" is offered.
    QTest::newRow("no solution open") << 0 << false << QStringList { QStringLiteral("Create solution") }
                                      << QStringLiteral("Create solution") << QStringLiteral("createSolution");
    QTest::newRow("project") << 1 << true << QStringList { QStringLiteral("Add VORN"), QStringLiteral("Remove") }
                             << QStringLiteral("Remove") << QStringLiteral("removeProject");
    QTest::newRow("controller") << 2 << true << QStringList { QStringLiteral("Edit VORN"), QStringLiteral("Remove") }
                                << QStringLiteral("Remove") << QStringLiteral("removeVORN");
}

void TestWizard::explorerMenuByKind()
{
    QFETCH(int, row);
    QFETCH(bool, solutionOpen);
    QFETCH(QStringList, offered);
    QFETCH(QString, choice);
    QFETCH(QString, signal);

    ModelSolution model;
    if (solutionOpen)
        fillSolution(model, tempPath() + QLatin1Char('/'), { QStringLiteral("A") });
    const QModelIndex top = model.index(0, 0);
    const QModelIndex targets[] = { top, model.index(0, 0, top), model.index(0, 0, model.index(0, 0, top)) };
    TreeViewSolutionExplorer explorer;
    explorer.setModel(&model);
    explorer.expandAll();
    // Another item is current before the click; the clicked one becomes current.
    explorer.setCurrentIndex(row == 0 ? targets[solutionOpen ? 1 : 0] : top);
    explorer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&explorer));
    MenuScript menu;
    menu.choice = choice;
    // The scripted runner replaces the real menu and returns the action whose text equals choice.
    explorer.setMenuRunner(scriptedMenu(&menu));
    // Builds a SIGNAL-style signature: "2" is the prefix Qt's SIGNAL macro uses. Solution signals
    // take no arguments, and project or controller signals take a QModelIndex. For example, row 1
    // with removeProject gives "2removeProject(QModelIndex)".
    QSignalSpy spy(
        &explorer, QByteArray(QByteArray("2") + signal.toLatin1() + (row ? "(QModelIndex)" : "()")).constData());

    // A valid rect means the item is laid out on screen; expandAll above makes the controller row
    // visible.
    const QRect rect = explorer.visualRect(targets[row]);
    QVERIFY(rect.isValid());
    QTest::mouseClick(explorer.viewport(), Qt::RightButton, Qt::NoModifier, rect.center());

    // One right-click opens the menu once, offers the expected entries in order, makes the clicked
    // item current, and emits the chosen signal once, with the clicked item when it carries an
    // index.
    QCOMPARE(menu.runs, 1);
    QCOMPARE(menu.offered, offered);
    QCOMPARE(explorer.currentIndex(), targets[row]);
    QCOMPARE(spy.count(), 1);
    if (row)
        QCOMPARE(spy.first().first().toModelIndex(), targets[row]);
}

QTEST_MAIN(TestWizard)
#include "tst_wizard.moc"
