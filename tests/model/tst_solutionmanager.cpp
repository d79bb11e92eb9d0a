/*
 * Exercises SolutionManager against real files in the fixture's temporary folder. Each test writes
 * a solution with writeSolution, opens it through a Session, edits it, and then checks four
 * things: the files on disk, the model, the recorded session events and the messages that
 * prompter() collected. Dialog answers are queued on prompter() before the call that asks. A
 * FullDisk object is scoped around the single call whose save the data rows expect to fail.
 * Autosave backups carry a "~" before the file name, and the tests pin down when they appear, when
 * they are removed and how a later opening restores them. The wizard and controller dialogs are
 * replaced by runner lambdas set on the manager, which fill the record and report acceptance.
 */
#include "managersession.h"
#include "modelfixture.h"
#include "solutionmanager.h"
#include "solutionrecovery.h"
#include "testfiles.h"
#include "testfixture.h"
#include "wizardrecord.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>

using namespace ModelFixture;
using namespace ManagerSession;

class TestSolutionManager : public TestFixture
{
    Q_OBJECT
private slots:
    // Each *_data slot declares columns and rows. QtTest then runs the slot of the same name once
    // per row, and that slot reads the values with QFETCH.
    void closeQuestion_data();
    void closeQuestion();
    void saveAllKeepsChangesUntilASaveSucceeds();
    void removeProjectDeletesFilesOnlyAfterTheSave_data();
    void removeProjectDeletesFilesOnlyAfterTheSave();
    void wizard_data();
    void wizard();
    void wizardTargetsRefuse_data();
    void wizardTargetsRefuse();
    void relativeProjectPath_data();
    void relativeProjectPath();
    void autosave_data();
    void autosave();
    void recovery_data();
    void recovery();
    void restoreRefusesAModelInUse();
    void openClosesBeforeTheFileDialog();
    void controllerRecordReachesTheRoles();

private:
    // The settings file lies in the same temporary folder as the solutions. The listing in
    // wizard() is filtered by "vorn", which leaves this file out of the comparison.
    QString settingsFile() const { return tempPath(QStringLiteral("settings.ini")); }
    // Writes the solution "Sol" with one controller "c" in each project.
    QString writeSolution(const QString &folderName, const QStringList &projects);
};

// For folder "s" and projects {"P"}, the tests then read s/Sol.svorn through the returned path and
// s/P.pvorn beside it.
QString TestSolutionManager::writeSolution(const QString &folderName, const QStringList &projects)
{
    return ManagerSession::writeSolution(tempPath(folderName), projects);
}

void TestSolutionManager::closeQuestion_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("answer"); // the button pressed; -1: the box closed without one
    QTest::addColumn<bool>("saveFails");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("backupsKept");
    // The answers 0, 1 and 2 index the Save, Discard and Cancel buttons in the order the question
    // lists them.
    const int none = -1;
    // An unchanged solution closes as if discarded: the result is Discard, the solution closes,
    // nothing is written and the backups are gone.
    QTest::newRow("unchanged: no question")
        << false << none << false << int(SolutionManager::Discard) << true << false << false;
    QTest::newRow("Save") << true << 0 << false << int(SolutionManager::Save) << true << true << false;
    // Worked row: Save (0) is pressed but the save fails. The close turns into Cancel, the
    // solution stays open, the project file keeps its old bytes and both backups remain; a second
    // message titled "Save" follows the question.
    QTest::newRow("Save failing") << true << 0 << true << int(SolutionManager::Cancel) << false << false << true;
    QTest::newRow("Discard") << true << 1 << false << int(SolutionManager::Discard) << true << false << false;
    QTest::newRow("Cancel") << true << 2 << false << int(SolutionManager::Cancel) << false << false << true;
    // Closing the box without a button counts as Cancel, the same as the escape button checked at
    // the end.
    QTest::newRow("closed without a choice")
        << true << none << false << int(SolutionManager::Cancel) << false << false << true;
}

void TestSolutionManager::closeQuestion()
{
    QFETCH(bool, modified);
    QFETCH(int, answer);
    QFETCH(bool, saveFails);
    QFETCH(int, result);
    QFETCH(bool, closed);
    QFETCH(bool, saved);
    QFETCH(bool, backupsKept);

    const QString path = writeSolution(QStringLiteral("s"), { QStringLiteral("P") });
    Session session(settingsFile());
    QVERIFY(session.manager.openSolutionPath(path));
    // The edit writes the "~" backups. someVyxEdited then sets the modified flag from the row, so
    // in the unchanged row backups exist on disk while the manager sees nothing to save.
    session.edit(QStringLiteral("renamed"));
    session.manager.someVyxEdited(modified);
    const QString backup = tempPath(QStringLiteral("s/~Sol.svorn"));
    QVERIFY(QFile::exists(backup));
    QVERIFY(QFile::exists(tempPath(QStringLiteral("s/~P.pvorn"))));
    // Kept to prove that a close which does not save leaves the project file byte for byte as it
    // was.
    const QByteArray before = readFile(tempPath(QStringLiteral("s/P.pvorn")));
    // Cleared so that only the events raised by the close itself are compared.
    session.events.clear();
    prompter().answers.enqueue(answer);

    int answered = 0;
    {
        FullDisk disk(saveFails);
        answered = session.manager.closeSolutionWithQuestion();
    }

    QCOMPARE(answered, result);
    QCOMPARE(session.events.contains(QStringLiteral("solutionIsClose")), closed);
    QCOMPARE(readFile(tempPath(QStringLiteral("s/P.pvorn"))).contains("renamed"), saved);
    if (!saved)
        QCOMPARE(readFile(tempPath(QStringLiteral("s/P.pvorn"))), before);
    QCOMPARE(QFile::exists(backup), backupsKept);
    QCOMPARE(QFile::exists(tempPath(QStringLiteral("s/~P.pvorn"))), backupsKept);
    // A refused close leaves the solution loaded and still modified.
    if (!closed) {
        QCOMPARE(session.projectNames(), QStringList { QStringLiteral("P") });
        QVERIFY(session.manager.isModified());
    }

    const QList<Prompter::Message> questions = prompter().messages;
    // Example: a modified solution whose save fails yields two messages, the question and the
    // failure report; an unmodified one yields none.
    QCOMPARE(questions.size(), modified ? (saveFails ? 2 : 1) : 0);
    if (!modified)
        return;
    const Prompter::Message &question = questions.first();
    QCOMPARE(question.title, QStringLiteral("Calculation VORN"));
    QCOMPARE(question.text, QStringLiteral("The solution has been modified."));
    QCOMPARE(question.informativeText, QStringLiteral("Do you want to save your changes?"));
    QCOMPARE(question.buttons,
        (QStringList { QStringLiteral("Save"), QStringLiteral("Discard"), QStringLiteral("Cancel") }));
    // Save is the default button and Cancel, at index 2, is the escape button.
    QCOMPARE(question.defaultButton, 0);
    QCOMPARE(question.escapeButton, 2);
    QVERIFY(question.windowIcon.endsWith(QStringLiteral("Resources/IconWindow/actionSaveAll.png")));
    if (saveFails)
        QCOMPARE(questions.last().title, QStringLiteral("Save"));
}

void TestSolutionManager::saveAllKeepsChangesUntilASaveSucceeds()
{
    const QString path = writeSolution(QStringLiteral("s"), { QStringLiteral("P") });
    Session session(settingsFile());
    QVERIFY(session.manager.openSolutionPath(path));
    session.edit(QStringLiteral("renamed"));
    const QString backup = tempPath(QStringLiteral("s/~P.pvorn"));
    QVERIFY(QFile::exists(backup));

    {
        // A failed saveAll must keep the modified flag, the backups of both the solution and the
        // project, and the old project file.
        FullDisk disk(true);
        session.manager.saveAll();
    }
    QVERIFY(session.manager.isModified());
    QVERIFY(QFile::exists(backup));
    QVERIFY(QFile::exists(tempPath(QStringLiteral("s/~Sol.svorn"))));
    QVERIFY(!readFile(tempPath(QStringLiteral("s/P.pvorn"))).contains("renamed"));

    // Without FullDisk the same call succeeds, clears the flag and removes both backups.
    session.manager.saveAll();
    QVERIFY(!session.manager.isModified());
    QVERIFY(!QFile::exists(backup));
    QVERIFY(!QFile::exists(tempPath(QStringLiteral("s/~Sol.svorn"))));
    QVERIFY(readFile(tempPath(QStringLiteral("s/P.pvorn"))).contains("renamed"));

    // Counting starts again after the save: the next edit is a whole step away from a backup.
    session.settings.setValue(QStringLiteral("Main/AutosaveSteps"), 2);
    // setSettings hands the changed step count to the manager before the next edit.
    session.manager.setSettings(&session.settings);
    session.edit(QStringLiteral("again"));
    QVERIFY(!QFile::exists(backup));
}

void TestSolutionManager::removeProjectDeletesFilesOnlyAfterTheSave_data()
{
    QTest::addColumn<bool>("saveFails");
    QTest::newRow("save succeeds") << false;
    QTest::newRow("save fails") << true;
}

void TestSolutionManager::removeProjectDeletesFilesOnlyAfterTheSave()
{
    QFETCH(bool, saveFails);
    const QString path = writeSolution(QStringLiteral("s"), { QStringLiteral("P"), QStringLiteral("Q") });
    Session session(settingsFile());
    QVERIFY(session.manager.openSolutionPath(path));
    // Index 1 edits project Q, so its backup ~Q.pvorn exists before the removal.
    session.edit(QStringLiteral("renamed"), 1);
    const QString file = tempPath(QStringLiteral("s/Q.pvorn"));
    const QString backup = tempPath(QStringLiteral("s/~Q.pvorn"));
    QVERIFY(QFile::exists(backup));
    // Saved to show that a failed save leaves the solution file byte-identical.
    const QByteArray solutionBefore = readFile(path);

    {
        FullDisk disk(saveFails);
        // session.project(1) is Q; its removal and the save that follows run inside the FullDisk
        // scope.
        session.manager.removeProject(session.project(1));
    }

    // The model drops Q whether or not the save succeeds.
    QCOMPARE(session.projectNames(), QStringList { QStringLiteral("P") });
    // The solution file on disk lists the project exactly as long as its file is there.
    QCOMPARE(QFile::exists(file), saveFails);
    QCOMPARE(QFile::exists(backup), saveFails);
    QCOMPARE(readFile(path).contains("Q.pvorn"), saveFails);
    if (saveFails)
        QCOMPARE(readFile(path), solutionBefore);
    // Removing Q never touches the remaining project's file.
    QVERIFY(QFile::exists(tempPath(QStringLiteral("s/P.pvorn"))));
}

void TestSolutionManager::wizard_data()
{
    // The rows use mode 0 for a new solution and 1 for adding a project to the open solution,
    // matching the comparisons with WizardRecord::NewSolution and AddToSolution in wizard().
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("createFolder");
    QTest::addColumn<bool>("saveFails");
    QTest::addColumn<bool>("cancelClose");
    QTest::addColumn<QStringList>("files");
    // These are the files of the solution opened before the wizard; every row expects them to
    // survive.
    const QStringList open { QStringLiteral("open/P.pvorn"), QStringLiteral("open/Sol.svorn") };
    // With createFolder the new solution and its project go into loc/New; without it they go
    // straight into loc.
    QTest::newRow("new solution in its own folder")
        << 0 << true << false << false
        << (open + QStringList { QStringLiteral("loc/New/New.svorn"), QStringLiteral("loc/New/Project.pvorn") });
    QTest::newRow("new solution in the location")
        << 0 << false << false << false
        << (open + QStringList { QStringLiteral("loc/New.svorn"), QStringLiteral("loc/Project.pvorn") });
    // A failed save or a cancelled close leaves only the files of the open solution.
    QTest::newRow("new solution failing to save") << 0 << true << true << false << open;
    QTest::newRow("new solution, close question cancelled") << 0 << true << false << true << open;
    QStringList added { QStringLiteral("open/P.pvorn"), QStringLiteral("open/Project.pvorn"),
        QStringLiteral("open/Sol.svorn") };
    // createFolder has no effect when adding to the open solution: both rows expect Project.pvorn
    // next to Sol.svorn.
    QTest::newRow("project added, folder flag ignored") << 1 << true << false << false << added;
    QTest::newRow("project added") << 1 << false << false << false << added;
    QTest::newRow("project added, failing to save") << 1 << false << true << false << open;
}

void TestSolutionManager::wizard()
{
    QFETCH(int, mode);
    QFETCH(bool, createFolder);
    QFETCH(bool, saveFails);
    QFETCH(bool, cancelClose);
    QFETCH(QStringList, files);
    // Sorted because the rows put the "open/" files first, while "loc/..." precedes "open/..." in
    // the sorted listing compared below.
    files.sort();

    // loc must exist before the wizard runs, because WizardTargets::create refuses a missing
    // location (see wizardTargetsRefuse).
    QDir().mkpath(tempPath(QStringLiteral("loc")));
    const QString path = writeSolution(QStringLiteral("open"), { QStringLiteral("P") });
    // A step count of 0 turns autosave off, as the "off" autosave row shows, so no "~" files join
    // the listing.
    Session session(settingsFile(), 0);
    QVERIFY(session.manager.openSolutionPath(path));
    const QByteArray solutionBefore = readFile(path);
    // Marks the open solution modified and queues Cancel (2) for the close question that starting
    // a new solution asks.
    if (cancelClose) {
        session.manager.someVyxEdited(true);
        prompter().answers.enqueue(2);
    }
    WizardRequest given;
    // The runner records the request and starts the result from the current or the new solution
    // record. It then fills in the names and accepts only when WizardTargets::create returned no
    // error, which means the target files already exist before the manager saves.
    session.manager.setWizardRunner([&](const WizardRequest &request, WizardRecord &result) {
        given = request;
        result = mode == WizardRecord::AddToSolution ? request.currentSolution : request.newSolution;
        result.mode = mode;
        result.createFolder = createFolder;
        result.projectName = QStringLiteral("Project");
        if (mode == WizardRecord::NewSolution) {
            result.location = tempPath(QStringLiteral("loc"));
            result.solutionName = QStringLiteral("New");
        }
        // As the wizard does before it accepts.
        return WizardTargets::create(result).isEmpty();
    });

    {
        FullDisk disk(saveFails);
        session.manager.createProjectWizard();
    }

    // The request must describe the solution that was open before the wizard ran, with its folder
    // ending in a slash.
    QVERIFY(given.solutionOpen);
    QCOMPARE(given.currentSolution.location, tempPath(QStringLiteral("open/")));
    QCOMPARE(given.currentSolution.solutionName, QStringLiteral("Sol"));
    QCOMPARE(filesBelow(tempPath()).filter(QStringLiteral("vorn")), files);
    // Whatever stays was written by the manager: no empty file is left behind.
    for (const QString &file : files)
        QVERIFY2(!readFile(tempPath(file)).isEmpty(), qPrintable(file));
    // The loc/New folder exists exactly when its solution file stayed, so a failed or cancelled
    // wizard removes the folder it made as well.
    QCOMPARE(
        QFileInfo::exists(tempPath(QStringLiteral("loc/New"))), files.contains(QStringLiteral("loc/New/New.svorn")));
    // The open solution's file changes only by listing the added project.
    if (mode == WizardRecord::AddToSolution && !saveFails) {
        QVERIFY(readFile(path).contains("projectPath=\"./Project.pvorn\""));
        QVERIFY(readFile(path).contains("projectPath=\"./P.pvorn\""));
        QCOMPARE(session.projectNames(), (QStringList { QStringLiteral("P"), QStringLiteral("Project") }));
        // The added project arrives with one child row.
        QCOMPARE(session.model->rowCount(session.project(1)), 1);
        QVERIFY(session.manager.isModified());
    } else if (mode == WizardRecord::AddToSolution || cancelClose) {
        QCOMPARE(readFile(path), solutionBefore);
    }
    // Only a new solution that saved replaces the model's contents with "New" and its single
    // project.
    if (mode == WizardRecord::NewSolution && !saveFails && !cancelClose) {
        QCOMPARE(session.top().data(SolutionRole::Name).toString(), QStringLiteral("New"));
        QCOMPARE(session.projectNames(), QStringList { QStringLiteral("Project") });
        QVERIFY(session.events.contains(QStringLiteral("createdProj")));
    }
}

void TestSolutionManager::wizardTargetsRefuse_data()
{
    QTest::addColumn<QString>("projectName");
    QTest::addColumn<QString>("solutionName");
    QTest::addColumn<QString>("location");
    QTest::addColumn<bool>("accepted");
    const QString loc = QStringLiteral("loc");
    QTest::newRow("plain names") << QStringLiteral("Project 1") << QStringLiteral("Solution 1") << loc << true;
    QTest::newRow("empty project") << QString() << QStringLiteral("S") << loc << false;
    QTest::newRow("empty solution") << QStringLiteral("P") << QString() << loc << false;
    QTest::newRow("slash") << QStringLiteral("../P") << QStringLiteral("S") << loc << false;
    QTest::newRow("backslash") << QStringLiteral("P") << QStringLiteral("a\\b") << loc << false;
    QTest::newRow("dot") << QStringLiteral("P") << QStringLiteral(".") << loc << false;
    QTest::newRow("dot dot") << QStringLiteral("..") << QStringLiteral("S") << loc << false;
    QTest::newRow("control character") << QStringLiteral("P\nx") << QStringLiteral("S") << loc << false;
    // Dots are refused only when the whole name is "." or ".."; "P.1..2" is accepted.
    QTest::newRow("dots inside a name") << QStringLiteral("P.1..2") << QStringLiteral("S") << loc << true;
    // Taken.svorn and Taken.pvorn are written into loc below, so either name collides.
    QTest::newRow("solution file exists") << QStringLiteral("P") << QStringLiteral("Taken") << loc << false;
    QTest::newRow("project file exists") << QStringLiteral("Taken") << QStringLiteral("S") << loc << false;
    // tempPath("file") is a plain file written below, not a folder.
    QTest::newRow("location is a file") << QStringLiteral("P") << QStringLiteral("S") << QStringLiteral("file")
                                        << false;
    QTest::newRow("location missing") << QStringLiteral("P") << QStringLiteral("S") << QStringLiteral("missing")
                                      << false;
}

void TestSolutionManager::wizardTargetsRefuse()
{
    QFETCH(QString, projectName);
    QFETCH(QString, solutionName);
    QFETCH(QString, location);
    QFETCH(bool, accepted);
    QDir().mkpath(tempPath(QStringLiteral("loc")));
    // Each pre-existing file holds "mine", so a refused call can be shown not to overwrite it.
    for (const QString &file :
        { QStringLiteral("loc/Taken.svorn"), QStringLiteral("loc/Taken.pvorn"), QStringLiteral("file") }) {
        QFile taken(tempPath(file));
        QVERIFY(taken.open(QIODevice::WriteOnly));
        taken.write("mine");
    }
    const QStringList before = filesBelow(tempPath());

    WizardRecord record;
    record.projectName = projectName;
    record.solutionName = solutionName;
    record.location = tempPath(location);
    record.mode = WizardRecord::NewSolution;
    // create returns an empty string on success and an error text otherwise. On success it lists
    // what it made in record.createdFiles.
    const QString error = WizardTargets::create(record);

    QCOMPARE(error.isEmpty(), accepted);
    if (accepted) {
        QCOMPARE(record.createdFiles, WizardTargets::files(record));
        // Exactly two files appear, and they are the ones WizardTargets::files names for the
        // record.
        QCOMPARE(filesBelow(tempPath()).size(), before.size() + 2);
    } else {
        // A refusal records nothing, leaves the tree exactly as it was, and the colliding files
        // keep their contents.
        QVERIFY(record.createdFiles.isEmpty());
        QCOMPARE(filesBelow(tempPath()), before);
        for (const QString &file : { QStringLiteral("loc/Taken.svorn"), QStringLiteral("loc/Taken.pvorn") })
            QCOMPARE(readFile(tempPath(file)), QByteArray("mine"));
    }
}

void TestSolutionManager::relativeProjectPath_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("stored");
    // A folder equal to or below the solution's folder becomes "./" plus the rest with a trailing
    // slash, so "/data/sol/sub" gives "./sub/"; a path outside it, such as "C:/work", is stored
    // unchanged.
    QTest::newRow("the solution's folder") << QStringLiteral("/data/sol/") << QStringLiteral("./");
    QTest::newRow("without the final slash") << QStringLiteral("/data/sol") << QStringLiteral("./");
    QTest::newRow("a subfolder") << QStringLiteral("/data/sol/sub") << QStringLiteral("./sub/");
    QTest::newRow("another drive") << QStringLiteral("C:/work") << QStringLiteral("C:/work");
}

void TestSolutionManager::relativeProjectPath()
{
    QFETCH(QString, folder);
    QFETCH(QString, stored);
    ModelSolution model;
    // Row 0 holds the solution, and its Folder role is what the manager measures project paths
    // against.
    model.setData(model.index(0, 0), QStringLiteral("/data/sol/"), SolutionRole::Folder);
    SolutionManager manager;
    manager.setMainTreeModel(&model);
    QCOMPARE(manager.relativeProjectPath(folder), stored);
}

void TestSolutionManager::autosave_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("backedUpAfter"); // for each edit: 1 when that edit wrote the backups
    // With steps 0 no edit writes backups. With steps 3, only the third of four edits does, which
    // gives "0010".
    QTest::newRow("off") << 0 << QStringLiteral("0000");
    QTest::newRow("every edit") << 1 << QStringLiteral("1111");
    QTest::newRow("every third edit") << 3 << QStringLiteral("0010");
}

void TestSolutionManager::autosave()
{
    QFETCH(int, steps);
    QFETCH(QString, backedUpAfter);
    const QString path = writeSolution(QStringLiteral("s"), { QStringLiteral("P") });
    Session session(settingsFile(), steps);
    QVERIFY(session.manager.openSolutionPath(path));
    const QByteArray projectBefore = readFile(tempPath(QStringLiteral("s/P.pvorn")));
    const QByteArray solutionBefore = readFile(path);
    const QString backup = tempPath(QStringLiteral("s/~Sol.svorn"));
    // Counts dataChanged to prove that writing backups under "~" names never passes through the
    // live model.
    QSignalSpy changes(session.model.get(), &QAbstractItemModel::dataChanged);

    for (int i = 0; i < backedUpAfter.size(); ++i) {
        // Removed before each edit so the check below sees only what this edit wrote.
        QFile::remove(backup);
        const QString name = QStringLiteral("edit %1").arg(i);
        // This is the controller "c" that writeSolution put in project P.
        const QModelIndex controller = session.model->index(0, 0, session.project(0));
        session.model->setData(controller, name, VyxRole::Name);
        // Cleared after setData, whose own dataChanged must not count; only signals from vyxEdited
        // remain.
        changes.clear();
        session.manager.vyxEdited(controller);
        QCOMPARE(QFile::exists(backup), backedUpAfter.at(i) == QLatin1Char('1'));
        // The live model is never renamed, not even for a moment.
        QCOMPARE(changes.count(), 0);
        if (QFile::exists(backup)) {
            // The backups rename the solution and the project with a "~", the solution backup
            // points at the project backup, and the project backup carries this edit's name.
            QVERIFY(readFile(backup).contains("Name=\"~Sol\""));
            QVERIFY(readFile(backup).contains("projectPath=\"./~P.pvorn\""));
            const QByteArray project = readFile(tempPath(QStringLiteral("s/~P.pvorn")));
            QVERIFY(project.contains("Name=\"~P\""));
            QVERIFY(project.contains(name.toUtf8()));
        }
    }
    // After all edits the model names and the original files are unchanged, yet the solution still
    // counts as modified.
    QCOMPARE(session.top().data(SolutionRole::Name).toString(), QStringLiteral("Sol"));
    QCOMPARE(session.projectNames(), QStringList { QStringLiteral("P") });
    QCOMPARE(readFile(tempPath(QStringLiteral("s/P.pvorn"))), projectBefore);
    QCOMPARE(readFile(path), solutionBefore);
    QVERIFY(session.manager.isModified());
}

void TestSolutionManager::recovery_data()
{
    QTest::addColumn<bool>("saveFails");
    QTest::newRow("restored and saved") << false;
    QTest::newRow("restored, saving fails") << true;
}

// A crash after an autosave: the next opening restores the backups into a new model.
void TestSolutionManager::recovery()
{
    QFETCH(bool, saveFails);
    // ~Q's own name starts with "~", and Broken's file is replaced below with text that is not a
    // project.
    const QString path
        = writeSolution(QStringLiteral("s"), { QStringLiteral("P"), QStringLiteral("~Q"), QStringLiteral("Broken") });
    const QByteArray broken("not a project");
    {
        QFile file(tempPath(QStringLiteral("s/Broken.pvorn")));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(broken);
    }
    {
        // This session is destroyed at the end of the block without saving, leaving the edit's
        // backups behind as a crash would.
        Session crashed(settingsFile());
        QVERIFY(crashed.manager.openSolutionPath(path));
        crashed.edit(QStringLiteral("renamed"));
    }
    // The project that could not be read, and the one not changed, are listed with their own
    // files; the latter keeps the "~" of its own name when it is restored.
    QVERIFY(readFile(tempPath(QStringLiteral("s/~Sol.svorn"))).contains("projectPath=\"./Broken.pvorn\""));
    QVERIFY(readFile(tempPath(QStringLiteral("s/~Sol.svorn"))).contains("projectPath=\"./~Q.pvorn\""));
    // Only the edited project gets a backup, so no ~~Q.pvorn or ~Broken.pvorn is expected.
    const QStringList backups { QStringLiteral("s/~P.pvorn"), QStringLiteral("s/~Sol.svorn") };
    for (const QString &backup : backups)
        QVERIFY2(QFile::exists(tempPath(backup)), qPrintable(backup));

    // Drops the crashed session's messages so the titles below come from this opening alone.
    prompter().reset();
    Session session(settingsFile());
    bool opened = false;
    {
        FullDisk disk(saveFails);
        // Opening finds ~Sol.svorn beside the solution; the save that follows the restore runs
        // inside the FullDisk scope.
        opened = session.manager.openSolutionPath(path);
    }
    QVERIFY(opened);

    QStringList titles;
    for (const Prompter::Message &message : qAsConst(prompter().messages))
        titles << message.title;
    QVERIFY(titles.contains(QStringLiteral("Recover Solution")));
    // The original solution is loaded first, then closed again before the backup is restored into
    // a new model.
    QCOMPARE(session.events,
        (QStringList { QStringLiteral("solutionIsClose"), QStringLiteral("recentProj"), QStringLiteral("loaded"),
            QStringLiteral("solutionIsClose"), QStringLiteral("restored") }));
    // The new model holds the restored solution alone, named as the user named it.
    QCOMPARE(session.top().data(SolutionRole::Name).toString(), QStringLiteral("Sol"));
    QCOMPARE(
        session.projectNames(), (QStringList { QStringLiteral("P"), QStringLiteral("~Q"), QStringLiteral("Broken") }));
    QCOMPARE(session.model->index(0, 0, session.project(0)).data(VyxRole::Name).toString(), QStringLiteral("renamed"));
    QCOMPARE(readFile(tempPath(QStringLiteral("s/Broken.pvorn"))), broken);
    // A successful save clears the modified flag and removes both backups; a failed one keeps all
    // three as they were.
    QCOMPARE(session.manager.isModified(), saveFails);
    for (const QString &backup : backups)
        QCOMPARE(QFile::exists(tempPath(backup)), saveFails);
    if (saveFails)
        return;
    QVERIFY(readFile(tempPath(QStringLiteral("s/P.pvorn"))).contains("renamed"));
    // After a successful save the folder holds only the four original files, with Broken's
    // unchanged and P's carrying the edit.
    QCOMPARE(filesBelow(tempPath(QStringLiteral("s"))),
        (QStringList { QStringLiteral("Broken.pvorn"), QStringLiteral("P.pvorn"), QStringLiteral("Sol.svorn"),
            QStringLiteral("~Q.pvorn") }));
}

void TestSolutionManager::restoreRefusesAModelInUse()
{
    const QString path = writeSolution(QStringLiteral("s"), { QStringLiteral("P") });
    Session session(settingsFile());
    QVERIFY(session.manager.openSolutionPath(path));
    session.edit(QStringLiteral("renamed"));
    const QString backup = tempPath(QStringLiteral("s/~Sol.svorn"));
    QVERIFY(QFile::exists(backup));
    // With replaceModel false, the restore must refuse and change nothing.
    session.replaceModel = false;
    prompter().reset();

    // restore returns false; the open solution, its folder and the backup all stay, and one "Error
    // restore" message reports it.
    QVERIFY(!session.manager.recovery().restore(backup));

    QCOMPARE(session.projectNames(), QStringList { QStringLiteral("P") });
    QCOMPARE(session.top().data(SolutionRole::Folder).toString(), tempPath(QStringLiteral("s/")));
    QVERIFY(QFile::exists(backup));
    QCOMPARE(prompter().messages.size(), 1);
    QCOMPARE(prompter().messages.first().title, QStringLiteral("Error restore"));
}

void TestSolutionManager::openClosesBeforeTheFileDialog()
{
    const QString path = writeSolution(QStringLiteral("s"), { QStringLiteral("P") });
    Session session(settingsFile(), 0);
    QVERIFY(session.manager.openSolutionPath(path));
    // Marked modified so that each openSolution first asks the close question.
    session.manager.someVyxEdited(true);

    // Cancel keeps the solution and asks for no file.
    prompter().answers.enqueue(2);
    session.manager.openSolution();
    QVERIFY(prompter().fileRequests.isEmpty());
    QCOMPARE(session.projectNames(), QStringList { QStringLiteral("P") });
    QVERIFY(session.manager.isModified());

    // Discard closes first; a cancelled file dialog then leaves no solution.
    prompter().answers.enqueue(1);
    session.events.clear();
    session.manager.openSolution();
    QCOMPARE(prompter().fileRequests.size(), 1);
    QCOMPARE(prompter().fileRequests.first().caption, QStringLiteral("Open solution"));
    QCOMPARE(prompter().fileRequests.first().filter, QStringLiteral("File solution (*.svorn)"));
    QCOMPARE(session.events, QStringList { QStringLiteral("solutionIsClose") });
    QVERIFY(session.projectNames().isEmpty());

    prompter().fileAnswers.enqueue(path);
    session.events.clear();
    // With the path queued, the events arrive as close, loaded, recentProj; the recovering open in
    // recovery() raises recentProj before loaded instead.
    session.manager.openSolution();
    QCOMPARE(session.events,
        (QStringList { QStringLiteral("solutionIsClose"), QStringLiteral("loaded"), QStringLiteral("recentProj") }));
    QCOMPARE(session.projectNames(), QStringList { QStringLiteral("P") });
}

void TestSolutionManager::controllerRecordReachesTheRoles()
{
    ModelSolution model;
    model.setData(model.index(0, 0), tempPath(), SolutionRole::Folder);
    const QModelIndex project = addProject(model, QStringLiteral("P"));
    SolutionManager manager;
    manager.setMainTreeModel(&model);
    ControllerRecord given;
    given.name = QStringLiteral("K1");
    given.countSens = 7;
    given.voltageDownV = 2.5;
    given.capacityUf = 0.25;
    given.resistanceOhm = 150;
    given.consumptionMa = 32.5;
    given.maxCountAddress = 99;
    given.defaultCable.nameCable = QStringLiteral("KSPV 2x0.5");
    given.defaultCable.size = 0.5;
    given.material = { 4.3, 25 };
    QStringList titles;
    ControllerRecord prefilled;
    // An invalid controller index means Add, so the runner fills the record with given. A valid
    // index means Edit, so the runner captures the prefilled record and then changes the name and
    // the sensor count.
    manager.setControllerRunner(
        [&](const QString &title, const QModelIndex &, const QModelIndex &controller, ControllerRecord &record) {
            titles << title;
            if (controller.isValid()) {
                prefilled = record;
                record.name = QStringLiteral("K2");
                record.countSens = 1;
            } else {
                record = given;
            }
            return true;
        });

    // addVyx returns the new controller's index, marks the solution modified and creates the
    // channel rows "Chanal 1" and "Chanal 2".
    const QModelIndex vyx = manager.addVyx(project);
    QVERIFY(vyx.isValid());
    QVERIFY(manager.isModified());
    QCOMPARE(model.rowCount(vyx), 2);
    QCOMPARE(model.index(0, 0, vyx).data(ChannelRole::Display).toString(), QStringLiteral("Chanal 1"));
    QCOMPARE(model.index(1, 0, vyx).data(ChannelRole::Display).toString(), QStringLiteral("Chanal 2"));
    // A controller is no project: no dialog, no row.
    QVERIFY(!manager.addVyx(vyx).isValid());
    // The refused addVyx never opened the dialog, so only one title was recorded.
    QCOMPARE(titles, QStringList { QStringLiteral("Add VORN") });

    manager.editParamVyx(vyx);
    QCOMPARE(titles.last(), QStringLiteral("Edit VORN"));
    // Each field the Add dialog set must come back in the record the Edit dialog receives.
    QCOMPARE(prefilled.name, given.name);
    QCOMPARE(prefilled.countSens, given.countSens);
    QCOMPARE(prefilled.voltageDownV, given.voltageDownV);
    QCOMPARE(prefilled.capacityUf, given.capacityUf);
    QCOMPARE(prefilled.resistanceOhm, given.resistanceOhm);
    QCOMPARE(prefilled.consumptionMa, given.consumptionMa);
    QCOMPARE(prefilled.maxCountAddress, given.maxCountAddress);
    QCOMPARE(prefilled.defaultCable.nameCable, given.defaultCable.nameCable);
    QCOMPARE(prefilled.defaultCable.size, given.defaultCable.size);
    QCOMPARE(prefilled.material.temperatureCoefficient, given.material.temperatureCoefficient);
    QCOMPARE(prefilled.material.temperature, given.material.temperature);
    QCOMPARE(vyx.data(VyxRole::Name).toString(), QStringLiteral("K2"));
    // The dialog never changes the count of sensors.
    QCOMPARE(vyx.data(VyxRole::CountSens).toInt(), 7);
}

// The wizard's template model carries an icon, which needs a GUI application.
QTEST_MAIN(TestSolutionManager)
#include "tst_solutionmanager.moc"
