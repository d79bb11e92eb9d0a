#include "managersession.h"
#include "modelfixture.h"
#include "solutionmanager.h"
#include "solutionrecovery.h"
#include "testfiles.h"
#include "testfixture.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QtTest>

using namespace ModelFixture;
using namespace ManagerSession;

// Autosave copies of the projects a session changed, and their recovery after a crash, among
// files named like copies that belong to someone else.
class TestRecovery : public TestFixture
{
    Q_OBJECT
private slots:
    void backupsOfOthersStay_data();
    void backupsOfOthersStay();
    void restoreWithoutEveryCopyChangesNothing_data();
    void restoreWithoutEveryCopyChangesNothing();
    void restoreReadsARepeatedEntryOnce();
    void autosaveCopiesChangedProjects_data();
    void autosaveCopiesChangedProjects();
    void autosaveKeepsEarlierCopies();
    void autosaveLeavesCopiesItDidNotWrite_data();
    void autosaveLeavesCopiesItDidNotWrite();

private:
    QString settingsFile() const { return tempPath(QStringLiteral("settings.ini")); }
    // The solution "Sol" in the named folder of the temporary folder, one controller "c" in each project.
    QString writeSolution(const QString &folderName, const QStringList &projects)
    {
        return ManagerSession::writeSolution(tempPath(folderName), projects);
    }
};

void TestRecovery::backupsOfOthersStay_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("recoveryAnswer"); // -1: no backup of this solution, so no question
    QTest::newRow("opened and closed unchanged") << QStringLiteral("close") << -1;
    QTest::newRow("saved") << QStringLiteral("save") << -1;
    QTest::newRow("autosaved, then saved") << QStringLiteral("edit, save") << -1;
    QTest::newRow("autosaved, then discarded") << QStringLiteral("edit, discard") << -1;
    QTest::newRow("project removed") << QStringLiteral("remove Q") << -1;
    QTest::newRow("recovery declined") << QString() << 1;
    QTest::newRow("recovery accepted") << QString() << 0;
}

// Files named like backups that this solution did not write: the backups of another solution
// that crashed, and a user's file. Nothing this solution does deletes or changes them.
void TestRecovery::backupsOfOthersStay()
{
    QFETCH(QString, action);
    QFETCH(int, recoveryAnswer);
    // Solution B lists X and crashed after an autosave; solution A lists P, Q and, by an absolute
    // path, B's X. Beside A's Q lies a user's file named like Q's backup.
    const QString pathB = writeSolution(QStringLiteral("a/b"), { QStringLiteral("X") });
    {
        Session crashed(settingsFile());
        QVERIFY(crashed.manager.openSolutionPath(pathB));
        crashed.edit(QStringLiteral("B's edit"));
    }
    const QString pathA = writeSolution(QStringLiteral("a"), { QStringLiteral("P"), QStringLiteral("Q") });
    QVERIFY(writeFile(pathA,
        QStringLiteral("<?svorn version=\"1.0\"?>\n<SolutionVyx Name=\"Sol\">\n"
                       "<Project projectPath=\"./P.pvorn\"/>\n<Project projectPath=\"./Q.pvorn\"/>\n"
                       "<Project projectPath=\"%1\"/>\n</SolutionVyx>\n")
            .arg(tempPath(QStringLiteral("a/b/X.pvorn")))
            .toUtf8()));
    QVERIFY(writeFile(tempPath(QStringLiteral("a/~Q.pvorn")), "mine"));
    const QStringList others { QStringLiteral("a/b/~X.pvorn"), QStringLiteral("a/b/~Sol.svorn"),
        QStringLiteral("a/~Q.pvorn") };
    QMap<QString, QByteArray> before;
    for (const QString &file : others) {
        QVERIFY2(QFile::exists(tempPath(file)), qPrintable(file));
        before.insert(file, readFile(tempPath(file)));
    }
    if (recoveryAnswer >= 0) {
        Session crashed(settingsFile());
        QVERIFY(crashed.manager.openSolutionPath(pathA));
        crashed.edit(QStringLiteral("A's edit"));
        QVERIFY(QFile::exists(tempPath(QStringLiteral("a/~P.pvorn"))));
        QVERIFY(QFile::exists(tempPath(QStringLiteral("a/~Sol.svorn"))));
    }
    prompter().reset();

    Session session(settingsFile());
    if (recoveryAnswer >= 0)
        prompter().answers.enqueue(recoveryAnswer);
    QVERIFY(session.manager.openSolutionPath(pathA));
    QCOMPARE(session.projectNames(), (QStringList { QStringLiteral("P"), QStringLiteral("Q"), QStringLiteral("X") }));
    if (action.startsWith(QLatin1String("edit"))) {
        session.edit(QStringLiteral("renamed"));
        QVERIFY(QFile::exists(tempPath(QStringLiteral("a/~P.pvorn"))));
    }
    if (action == QLatin1String("close")) {
        QCOMPARE(session.manager.closeSolutionWithQuestion(), int(SolutionManager::Discard));
    } else if (action.endsWith(QLatin1String("save"))) {
        session.manager.saveAll();
        QVERIFY(!session.manager.isModified());
    } else if (action.endsWith(QLatin1String("discard"))) {
        prompter().answers.enqueue(1);
        QCOMPARE(session.manager.closeSolutionWithQuestion(), int(SolutionManager::Discard));
    } else if (action == QLatin1String("remove Q")) {
        session.manager.removeProject(session.project(1));
        QVERIFY(!QFile::exists(tempPath(QStringLiteral("a/Q.pvorn"))));
    }

    for (const QString &file : others)
        QCOMPARE(readFile(tempPath(file)), before.value(file));
    // What this solution wrote, or its own backup listed, is gone.
    QVERIFY(!QFile::exists(tempPath(QStringLiteral("a/~P.pvorn"))));
    QVERIFY(!QFile::exists(tempPath(QStringLiteral("a/~Sol.svorn"))));
    if (recoveryAnswer == 0) {
        QVERIFY(session.events.contains(QStringLiteral("restored")));
        QVERIFY(readFile(tempPath(QStringLiteral("a/P.pvorn"))).contains("A's edit"));
    }
}

void TestRecovery::restoreWithoutEveryCopyChangesNothing_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("stillOpen"); // the solution stays open as the user has it
    QTest::newRow("copy missing") << QStringLiteral("missing") << true;
    QTest::newRow("copy is a folder") << QStringLiteral("folder") << true;
    QTest::newRow("copy not well-formed") << QStringLiteral("broken") << false;
}

void TestRecovery::restoreWithoutEveryCopyChangesNothing()
{
    QFETCH(QString, damage);
    QFETCH(bool, stillOpen);
    const QString path = writeSolution(QStringLiteral("s"), { QStringLiteral("P"), QStringLiteral("Q") });
    {
        Session crashed(settingsFile());
        QVERIFY(crashed.manager.openSolutionPath(path));
        crashed.edit(QStringLiteral("edited P"));
        crashed.edit(QStringLiteral("edited Q"), 1);
    }
    const QString copy = tempPath(QStringLiteral("s/~P.pvorn"));
    QVERIFY(QFile::remove(copy));
    if (damage == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(copy));
    else if (damage == QLatin1String("broken"))
        QVERIFY(writeFile(copy, "<Project Name=\"~P\">"));
    QMap<QString, QByteArray> before;
    for (const QString &file : filesBelow(tempPath(QStringLiteral("s"))))
        before.insert(file, readFile(tempPath(QStringLiteral("s/") + file)));
    prompter().reset();

    Session session(settingsFile());
    prompter().answers.enqueue(0);
    QVERIFY(session.manager.openSolutionPath(path));

    QStringList titles;
    for (const Prompter::Message &message : qAsConst(prompter().messages))
        titles << message.title;
    QVERIFY2(titles.contains(QStringLiteral("Error restore")), qPrintable(titles.join(QLatin1Char(','))));
    QCOMPARE(filesBelow(tempPath(QStringLiteral("s"))), before.keys());
    for (const QString &file : before.keys())
        QCOMPARE(readFile(tempPath(QStringLiteral("s/") + file)), before.value(file));
    if (stillOpen) {
        QVERIFY(!session.events.contains(QStringLiteral("restored")));
        QCOMPARE(session.projectNames(), (QStringList { QStringLiteral("P"), QStringLiteral("Q") }));
        QVERIFY(!session.manager.isModified());
    } else {
        QVERIFY(session.projectNames().isEmpty());
    }
}

// A solution that lists one file twice reads the second entry not at all; restoring an edit of
// it must not bring that entry back as a second project on the file.
void TestRecovery::restoreReadsARepeatedEntryOnce()
{
    const QString path = writeSolution(QStringLiteral("s"), { QStringLiteral("Project 1") });
    QVERIFY(writeFile(path,
        "<?svorn version=\"1.0\"?>\n<SolutionVyx Name=\"Sol\">\n<Project projectPath=\"./Project 1.pvorn\"/>\n"
        "<Project projectPath=\"./Project 1.pvorn\"/>\n</SolutionVyx>\n"));
    {
        Session crashed(settingsFile());
        QVERIFY(crashed.manager.openSolutionPath(path));
        QCOMPARE(crashed.model->rowCount(crashed.project(1)), 0);
        crashed.edit(QStringLiteral("renamed"));
    }
    QVERIFY(QFile::exists(tempPath(QStringLiteral("s/~Sol.svorn"))));
    prompter().reset();

    Session session(settingsFile());
    prompter().answers.enqueue(0);
    QVERIFY(session.manager.openSolutionPath(path));

    QVERIFY(session.events.contains(QStringLiteral("restored")));
    QStringList titles;
    for (const Prompter::Message &message : qAsConst(prompter().messages))
        titles << message.title;
    QVERIFY2(!titles.contains(QStringLiteral("Save")), qPrintable(prompter().messages.last().text));
    QVERIFY(!session.manager.isModified());
    QCOMPARE(session.projectNames(), (QStringList { QStringLiteral("Project 1"), QStringLiteral("Project 1") }));
    QCOMPARE(session.model->index(0, 0, session.project(0)).data(VyxRole::Name).toString(), QStringLiteral("renamed"));
    QCOMPARE(session.model->rowCount(session.project(1)), 0);
    QVERIFY(readFile(tempPath(QStringLiteral("s/Project 1.pvorn"))).contains("renamed"));
    QCOMPARE(listedEntries(path),
        (QStringList { QStringLiteral("./Project 1.pvorn"), QStringLiteral("./Project 1.pvorn") }));
    QCOMPARE(filesBelow(tempPath(QStringLiteral("s"))),
        (QStringList { QStringLiteral("Project 1.pvorn"), QStringLiteral("Sol.svorn") }));
}

void TestRecovery::autosaveCopiesChangedProjects_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("copies"); // the project copies on disk after one autosave
    QTest::addColumn<QStringList>("listed"); // the entries of the solution's copy
    const QString p = QStringLiteral("./P.pvorn");
    const QString q = QStringLiteral("./Q.pvorn");
    const QString copyP = QStringLiteral("./~P.pvorn");
    const QString copyQ = QStringLiteral("./~Q.pvorn");
    QTest::newRow("nothing") << QStringLiteral("nothing") << QStringList() << QStringList { p, q };
    QTest::newRow("an edit in P's tab") << QStringLiteral("tab P") << QStringList { QStringLiteral("~P.pvorn") }
                                        << QStringList { copyP, q };
    QTest::newRow("a tile of Q's, in its line model")
        << QStringLiteral("tile Q") << QStringList { QStringLiteral("~Q.pvorn") } << QStringList { p, copyQ };
    QTest::newRow("edits in both") << QStringLiteral("tab P, tile Q")
                                   << QStringList { QStringLiteral("~P.pvorn"), QStringLiteral("~Q.pvorn") }
                                   << QStringList { copyP, copyQ };
    QTest::newRow("a controller added to Q")
        << QStringLiteral("add Q") << QStringList { QStringLiteral("~Q.pvorn") } << QStringList { p, copyQ };
    QTest::newRow("a controller of P edited in its dialog")
        << QStringLiteral("dialog P") << QStringList { QStringLiteral("~P.pvorn") } << QStringList { copyP, q };
    QTest::newRow("a controller of Q removed")
        << QStringLiteral("remove Q") << QStringList { QStringLiteral("~Q.pvorn") } << QStringList { p, copyQ };
}

void TestRecovery::autosaveCopiesChangedProjects()
{
    QFETCH(QString, change);
    QFETCH(QStringList, copies);
    QFETCH(QStringList, listed);
    const QString path = writeSolution(QStringLiteral("s"), { QStringLiteral("P"), QStringLiteral("Q") });
    Session session(settingsFile());
    QVERIFY(session.manager.openSolutionPath(path));
    const QModelIndex controllerP = session.model->index(0, 0, session.project(0));
    const QModelIndex controllerQ = session.model->index(0, 0, session.project(1));

    // Edits that count an autosave step report the controller; the manager's own changes of a
    // project do not count one, so one more edit step follows them.
    bool stepped = false;
    if (change.contains(QLatin1String("tab P"))) {
        session.model->setData(controllerP, QStringLiteral("edited"), VyxRole::Name);
        session.manager.vyxEdited(controllerP);
        stepped = true;
    }
    if (change.contains(QLatin1String("tile Q"))) {
        VORNViewModel line(controllerQ);
        const QModelIndex channel = line.index(0, 0, line.index(0, 0));
        const QModelIndex tile = addLine(line, channel, QStringLiteral("cable"), 12);
        session.manager.vyxEdited(tile);
        stepped = true;
    }
    if (change == QLatin1String("add Q"))
        QVERIFY(session.manager.addVyx(session.project(1)).isValid());
    if (change == QLatin1String("dialog P"))
        session.manager.editParamVyx(controllerP);
    if (change == QLatin1String("remove Q"))
        session.manager.removeVyx(controllerQ);
    if (!stepped)
        session.manager.someVyxEdited(true);

    QStringList written = filesBelow(tempPath(QStringLiteral("s"))).filter(QRegularExpression(QStringLiteral("^~")));
    QVERIFY(written.removeOne(QStringLiteral("~Sol.svorn")));
    QCOMPARE(written, copies);
    QCOMPARE(listedEntries(tempPath(QStringLiteral("s/~Sol.svorn"))), listed);
    QVERIFY(readFile(tempPath(QStringLiteral("s/~Sol.svorn"))).contains("Name=\"~Sol\""));
}

// An autosave lists the copies of the projects changed since the last save, also those it does
// not write again; a restore brings back every edit.
void TestRecovery::autosaveKeepsEarlierCopies()
{
    const QString path = writeSolution(QStringLiteral("s"), { QStringLiteral("P"), QStringLiteral("Q") });
    const QString copyP = tempPath(QStringLiteral("s/~P.pvorn"));
    {
        Session crashed(settingsFile());
        QVERIFY(crashed.manager.openSolutionPath(path));
        crashed.edit(QStringLiteral("edited P"));
        QVERIFY(QFile::exists(copyP));
        QVERIFY(!QFile::exists(tempPath(QStringLiteral("s/~Q.pvorn"))));
        // Marks the copy, which the next autosave must leave as it is.
        QVERIFY(writeFile(copyP, readFile(copyP) + "<!-- kept -->\n"));
        crashed.edit(QStringLiteral("edited Q"), 1);
        QVERIFY(readFile(copyP).endsWith("<!-- kept -->\n"));
        QVERIFY(readFile(tempPath(QStringLiteral("s/~Q.pvorn"))).contains("edited Q"));
        QCOMPARE(listedEntries(tempPath(QStringLiteral("s/~Sol.svorn"))),
            (QStringList { QStringLiteral("./~P.pvorn"), QStringLiteral("./~Q.pvorn") }));
    }
    prompter().reset();

    Session session(settingsFile());
    prompter().answers.enqueue(0);
    QVERIFY(session.manager.openSolutionPath(path));
    QVERIFY(session.events.contains(QStringLiteral("restored")));
    QCOMPARE(session.projectNames(), (QStringList { QStringLiteral("P"), QStringLiteral("Q") }));
    QVERIFY(readFile(tempPath(QStringLiteral("s/P.pvorn"))).contains("edited P"));
    QVERIFY(readFile(tempPath(QStringLiteral("s/Q.pvorn"))).contains("edited Q"));
    QCOMPARE(filesBelow(tempPath(QStringLiteral("s"))),
        (QStringList { QStringLiteral("P.pvorn"), QStringLiteral("Q.pvorn"), QStringLiteral("Sol.svorn") }));
}

void TestRecovery::autosaveLeavesCopiesItDidNotWrite_data()
{
    // Who else holds a file named like a copy of the solution A: another solution B listing A's project
    // P, which crashed with its edit in "~P.pvorn"; a project "~P" of A beside P; a copy of A's solution
    // file that appears while A is open (another user's program, say).
    QTest::addColumn<QString>("other");
    QTest::addColumn<QStringList>("projects"); // A's projects; P is the first
    QTest::addColumn<QString>("kept"); // the file in the way, named in the notice
    QTest::addColumn<QStringList>("ours"); // the copies A's autosave writes
    QTest::addColumn<bool>("crash"); // A ends in a crash and declines its recovery; else it discards
    const QStringList pq { QStringLiteral("P"), QStringLiteral("Q") };
    const QStringList pAndTilde { QStringLiteral("P"), QStringLiteral("~P") };
    const QStringList oursQ { QStringLiteral("~Q.pvorn"), QStringLiteral("~Sol.svorn") };
    const QStringList oursTilde { QStringLiteral("~Sol.svorn"), QStringLiteral("~~P.pvorn") };
    QTest::newRow("another solution's copy, discarded")
        << QStringLiteral("solution B") << pq << QStringLiteral("~P.pvorn") << oursQ << false;
    QTest::newRow("another solution's copy, crashed and declined")
        << QStringLiteral("solution B") << pq << QStringLiteral("~P.pvorn") << oursQ << true;
    QTest::newRow("a project named ~P, discarded")
        << QStringLiteral("project") << pAndTilde << QStringLiteral("~P.pvorn") << oursTilde << false;
    QTest::newRow("a project named ~P, crashed and declined")
        << QStringLiteral("project") << pAndTilde << QStringLiteral("~P.pvorn") << oursTilde << true;
    QTest::newRow("a copy of the solution file")
        << QStringLiteral("solution copy") << pq << QStringLiteral("~Sol.svorn") << QStringList() << false;
}

// An autosave never overwrites or deletes a copy it did not write. It says so once, naming the file,
// and goes on autosaving what it may.
void TestRecovery::autosaveLeavesCopiesItDidNotWrite()
{
    QFETCH(QString, other);
    QFETCH(QStringList, projects);
    QFETCH(QString, kept);
    QFETCH(QStringList, ours);
    QFETCH(bool, crash);
    const QString pathA = writeSolution(QStringLiteral("s"), projects);
    if (other == QLatin1String("solution B")) {
        const QString pathB = writeSolution(QStringLiteral("s/b"), { QStringLiteral("X") });
        QVERIFY(writeFile(pathB,
            QStringLiteral("<?svorn version=\"1.0\"?>\n<SolutionVyx Name=\"Sol\">\n<Project projectPath=\"%1\"/>\n"
                           "</SolutionVyx>\n")
                .arg(tempPath(QStringLiteral("s/P.pvorn")))
                .toUtf8()));
        Session crashed(settingsFile());
        QVERIFY(crashed.manager.openSolutionPath(pathB));
        crashed.edit(QStringLiteral("B's edit"));
        QVERIFY(readFile(tempPath(QStringLiteral("s/~P.pvorn"))).contains("B's edit"));
    }
    const QString folder = tempPath(QStringLiteral("s"));
    QMap<QString, QByteArray> before;
    const auto files = [&] {
        QMap<QString, QByteArray> now;
        for (const QString &file : filesBelow(folder))
            now.insert(file, readFile(folder + QLatin1Char('/') + file));
        return now;
    };
    prompter().reset();

    std::unique_ptr<Session> session(new Session(settingsFile()));
    QVERIFY(session->manager.openSolutionPath(pathA));
    if (other == QLatin1String("solution copy"))
        QVERIFY(writeFile(tempPath(QStringLiteral("s/~Sol.svorn")), "someone else's copy"));
    before = files();
    session->edit(QStringLiteral("A's edit"));
    session->edit(QStringLiteral("A's second edit"));
    session->edit(QStringLiteral("edit of the other project"), 1);

    QCOMPARE(prompter().messages.size(), 1);
    const Prompter::Message notice = prompter().messages.at(0);
    QCOMPARE(notice.icon, Prompter::Icon::Warning);
    QCOMPARE(notice.title, QStringLiteral("Autosave"));
    QVERIFY2(
        notice.text.contains(QDir::toNativeSeparators(tempPath(QStringLiteral("s/")) + kept)), qPrintable(notice.text));
    const QMap<QString, QByteArray> autosaved = files();
    QStringList written;
    for (auto it = autosaved.cbegin(); it != autosaved.cend(); ++it) {
        if (!before.contains(it.key()))
            written << it.key();
        else
            QVERIFY2(it.value() == before.value(it.key()), qPrintable(it.key()));
    }
    QCOMPARE(written, ours);
    QCOMPARE(autosaved.size(), before.size() + ours.size());

    prompter().reset();
    if (crash) {
        session.reset();
        session.reset(new Session(settingsFile()));
        prompter().answers.enqueue(1);
        QVERIFY(session->manager.openSolutionPath(pathA));
        QCOMPARE(prompter().messages.size(), 1);
        QCOMPARE(prompter().messages.at(0).title, QStringLiteral("Recover Solution"));
    } else {
        prompter().answers.enqueue(1);
        QCOMPARE(session->manager.closeSolutionWithQuestion(), int(SolutionManager::Discard));
    }
    // What A wrote is gone; everything else is as it was, byte for byte.
    QCOMPARE(files(), before);
}

QTEST_GUILESS_MAIN(TestRecovery)
#include "tst_recovery.moc"
