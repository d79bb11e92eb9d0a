/*
 * Tests a one-byte shared-memory flag. An owner creates the segment and zeroes it, other instances
 * under the same key set it to 1 on a save, and checkAndClear runs a reload callback once and
 * resets the byte to 0. init() gives every test function a fresh key. byteValue() attaches on its
 * own, without BaseChangedFlag, to read the byte that the flag code wrote. Errors reach the user
 * through the fixture's prompter, whose recorded messages the tests inspect.
 */
#include "basechangedflag.h"
#include "testfixture.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSharedMemory>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

// Each raise or check is made on a temporary BaseChangedFlag built on the spot, so it attaches
// afresh as a separate program would, while the named owner object keeps the segment alive for the
// whole test.
class TestBaseChangedFlag : public TestFixture
{
    Q_OBJECT

private:
    // A key of its own per test function and process, so that parallel test runs never meet.
    QString m_key;

    // Returns -1 when no segment exists under m_key. Otherwise it returns the first byte under the
    // segment's lock, so a concurrent writer cannot change it mid-read. The tests only compare the
    // result with 0 and 1.
    int byteValue() const
    {
        QSharedMemory memory(m_key);
        if (!memory.attach(QSharedMemory::ReadOnly))
            return -1;
        memory.lock();
        const int value = *static_cast<const char *>(memory.constData());
        memory.unlock();
        return value;
    }

private slots:
    void init()
    {
        TestFixture::init();
        // The function-static counter grows across every init() call, and together with the
        // process id it makes a key that no other test function or parallel run of this binary
        // uses.
        static int counter = 0;
        m_key = QStringLiteral("PellmarkSharedTest-%1-%2").arg(QCoreApplication::applicationPid()).arg(++counter);
    }

    // The flag key must follow the user's runtime folder, so two users of one machine never share
    // a flag.
    void usersOfOneMachineEachHaveTheirOwnFlag()
    {
        // Two users: two runtime folders, each the user's own.
        QTemporaryDir firstUser;
        QTemporaryDir secondUser;
        QVERIFY(firstUser.isValid() && secondUser.isValid());
        // Both the value and whether the variable is set are kept, because qgetenv alone cannot
        // tell an unset variable from one set to an empty value.
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        const bool hadRuntime = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
        // The guard puts the environment back even when a QCOMPARE below returns early.
        const auto restore = qScopeGuard([&] {
            if (hadRuntime)
                qputenv("XDG_RUNTIME_DIR", runtime);
            else
                qunsetenv("XDG_RUNTIME_DIR");
        });
        // keyOf points XDG_RUNTIME_DIR at the given folder before asking for defaultKey(), so the
        // key it returns is the one computed for that user.
        const auto keyOf = [](const QTemporaryDir &user) {
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(user.path()));
            return BaseChangedFlag::defaultKey();
        };

        // Both programs of one user find the one flag.
        const QString firstKey = keyOf(firstUser);
        // Asking twice for the same folder must give the same key, or a user's two programs would
        // never meet.
        QCOMPARE(keyOf(firstUser), firstKey);
        const QString secondKey = keyOf(secondUser);

        // Each user's Tarrow creates its flag, whichever started first.
        BaseChangedFlag firstTarrow(firstKey);
        QCOMPARE(firstTarrow.create(), BaseChangedFlag::Status::Ok);
        BaseChangedFlag secondTarrow(secondKey);
        QCOMPARE(secondTarrow.create(), BaseChangedFlag::Status::Ok);

        // A save by the second user's Pellmark reaches the second user's dialogs only.
        QTest::ignoreMessage(QtDebugMsg, "new value shared memmory:  1");
        // QtTest fails the test if the debug line declared just above is not emitted, so this also
        // checks that raise logs the new value.
        QCOMPARE(BaseChangedFlag(secondKey).raise(), BaseChangedFlag::Status::Ok);
        int firstReloads = 0;
        int secondReloads = 0;
        // The first user's flag was never raised, so its callback must not run, while the second
        // user's check sees the raise exactly once.
        QCOMPARE(BaseChangedFlag(firstKey).checkAndClear([&] { ++firstReloads; }), BaseChangedFlag::Status::Ok);
        QCOMPARE(BaseChangedFlag(secondKey).checkAndClear([&] { ++secondReloads; }), BaseChangedFlag::Status::Ok);
        QCOMPARE(firstReloads, 0);
        QCOMPARE(secondReloads, 1);
        QVERIFY(prompter().messages.isEmpty());
    }

    // create() must both succeed and start the byte at 0, and a second creator must be refused
    // while the first owner lives.
    void createClearsTheByte()
    {
        BaseChangedFlag owner(m_key);
        QCOMPARE(owner.create(), BaseChangedFlag::Status::Ok);
        QVERIFY(owner.isCreated());
        QCOMPARE(byteValue(), 0);
        // A second owner under the same key cannot create it while the first lives.
        BaseChangedFlag second(m_key);
        // The pattern matches the end of the system error text, which is expected to say the
        // segment already exists.
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("^Base-changed flag not created: .*already exists")));
        QCOMPARE(second.create(), BaseChangedFlag::Status::CreateFailed);
        // report() is static: it turns a status into one prompter message, which is checked for
        // its title and text.
        BaseChangedFlag::report(BaseChangedFlag::Status::CreateFailed);
        QCOMPARE(prompter().messages.size(), 1);
        QCOMPARE(prompter().messages.at(0).title, QStringLiteral("Error creating shred"));
        QCOMPARE(prompter().messages.at(0).text,
            QStringLiteral("Shared is not create. Application association Pellmark is not installed."));
    }

    // With no owner, there is no segment to attach to, so both raise and checkAndClear report
    // AttachFailed and the callback never runs.
    void raiseWithoutOwnerFailsToAttach()
    {
        QCOMPARE(BaseChangedFlag(m_key).raise(), BaseChangedFlag::Status::AttachFailed);
        int reloads = 0;
        QCOMPARE(BaseChangedFlag(m_key).checkAndClear([&] { ++reloads; }), BaseChangedFlag::Status::AttachFailed);
        QCOMPARE(reloads, 0);
        // An attach failure is reported as a critical message offering only an Ok button.
        BaseChangedFlag::report(BaseChangedFlag::Status::AttachFailed);
        QCOMPARE(prompter().messages.size(), 1);
        QCOMPARE(prompter().messages.at(0).icon, Prompter::Icon::Critical);
        QCOMPARE(prompter().messages.at(0).title, QStringLiteral("Error attach shared"));
        QCOMPARE(prompter().messages.at(0).text,
            QStringLiteral("Shared is not attach. Application association Pellmark is not installed."));
        QCOMPARE(prompter().messages.at(0).buttons, QStringList { QStringLiteral("Ok") });
    }

    // Raises are not counted: any number of them before a check leads to exactly one reload.
    void checkReloadsOnceAfterSavesAndClears()
    {
        BaseChangedFlag owner(m_key);
        QCOMPARE(owner.create(), BaseChangedFlag::Status::Ok);

        int reloads = 0;
        const auto reload = [&] { ++reloads; };
        // A freshly created flag holds 0, so the first check reloads nothing.
        QCOMPARE(BaseChangedFlag(m_key).checkAndClear(reload), BaseChangedFlag::Status::Ok);
        QCOMPARE(reloads, 0);

        // Two saves before a dialog opens: one reload.
        QTest::ignoreMessage(QtDebugMsg, "new value shared memmory:  1");
        QTest::ignoreMessage(QtDebugMsg, "new value shared memmory:  1");
        QCOMPARE(BaseChangedFlag(m_key).raise(), BaseChangedFlag::Status::Ok);
        QCOMPARE(BaseChangedFlag(m_key).raise(), BaseChangedFlag::Status::Ok);
        // The byte stays 1 after two raises, so raise sets it and does not add to it.
        QCOMPARE(byteValue(), 1);
        // The check runs the reload once and writes 0 back, which the next check relies on.
        QCOMPARE(BaseChangedFlag(m_key).checkAndClear(reload), BaseChangedFlag::Status::Ok);
        QCOMPARE(reloads, 1);
        QCOMPARE(byteValue(), 0);
        // The other dialog, opened next, finds nothing to reload.
        QCOMPARE(BaseChangedFlag(m_key).checkAndClear(reload), BaseChangedFlag::Status::Ok);
        QCOMPARE(reloads, 1);
        QVERIFY(prompter().messages.isEmpty());
    }

    // A segment left behind by a process that died must not stop a new owner from creating the
    // flag.
    void staleSegmentOfACrashedProcessDoesNotBlockCreation()
    {
        // A child creates the segment and dies without detaching, as a crashed Tarrow would.
        const QByteArray key = m_key.toUtf8();
        // The child is a separate process, so the segment it creates has another creator, as it
        // would after a crash.
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // The object is allocated with new and never deleted, and _exit skips destructors, so
            // the segment is never detached or removed.
            auto *memory = new QSharedMemory(QString::fromUtf8(key));
            const bool created = memory->create(1);
            // Exit code 0 tells the parent that the child's create succeeded.
            _exit(created ? 0 : 1);
        }
        int status = 0;
        // waitpid reaps the child. The checks below make sure it exited normally with code 0, so
        // the segment really exists.
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);

        {
            // The orphan is there: a plain create fails.
            QSharedMemory probe(m_key);
            // The segment outlives its creator: a plain QSharedMemory create under the same key
            // fails with AlreadyExists.
            QVERIFY(!probe.create(1));
            QCOMPARE(probe.error(), QSharedMemory::AlreadyExists);
        }

        BaseChangedFlag owner(m_key);
        // BaseChangedFlag::create must still succeed over the orphan and leave the byte at 0.
        QCOMPARE(owner.create(), BaseChangedFlag::Status::Ok);
        QCOMPARE(byteValue(), 0);
        QTest::ignoreMessage(QtDebugMsg, "new value shared memmory:  1");
        // The recovered segment works as a flag: a raise sets the byte to 1.
        QCOMPARE(BaseChangedFlag(m_key).raise(), BaseChangedFlag::Status::Ok);
        QCOMPARE(byteValue(), 1);
    }
};

// The main function builds a QCoreApplication without GUI, which applicationPid() in init() needs.
QTEST_GUILESS_MAIN(TestBaseChangedFlag)
#include "tst_basechangedflag.moc"
