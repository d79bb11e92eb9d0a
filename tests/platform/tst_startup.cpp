/*
 * Exercises start-up pieces: SingleInstance's lock file against other processes, the crash-dump
 * filter and message log through the platformchild helper and in-process, Startup's command-line
 * file resolution, and language reading and translation loading. Lock and crash tests start
 * platformchild from the test binary's own folder, so it must be built there. Log tests pair each
 * openLogFile with closeLogFile, then read messages.log from the fixture's temp folder, to which
 * every start appends.
 */
#include "apppaths.h"
#include "messagelog.h"
#include "singleinstance.h"
#include "startup.h"
#include "testfixture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QThread>
#include <QTranslator>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

QString childPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/platformchild");
}

// A missing or unreadable file gives an empty list; a trailing newline does not add an empty last
// line.
QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// A child process holding the single-instance lock until its stdin closes.
class LockHolder
{
public:
    // Waits up to ten seconds for the child's first line; true only for "locked", false for
    // "refused" or silence.
    bool start(const QString &lockPath)
    {
        m_process.start(childPath(), { QStringLiteral("lock"), lockPath });
        if (!m_process.waitForStarted() || !m_process.waitForReadyRead(10000))
            return false;
        return m_process.readLine().trimmed() == "locked";
    }
    void release()
    {
        // Closing stdin ends the child's read loop, so it exits normally and gives up the lock.
        m_process.closeWriteChannel();
        m_process.waitForFinished();
    }
    void kill()
    {
        // An abrupt end that leaves the lock file behind, as a crash would.
        m_process.kill();
        m_process.waitForFinished();
    }
    QProcess &process() { return m_process; }
    // Kills a child still running after a failed check returned early, so no process outlives the
    // test.
    ~LockHolder()
    {
        if (m_process.state() != QProcess::NotRunning)
            kill();
    }

private:
    QProcess m_process;
};

// Collects the text of messages for the handler test; cleared there before use.
QStringList g_probeMessages;
void probeHandler(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_probeMessages << message;
}

} // namespace

class TestStartup : public TestFixture
{
    Q_OBJECT
private slots:
    void secondInstanceRefusedWhileFirstRuns_data()
    {
        QTest::addColumn<int>("lockAgeHours");
        QTest::newRow("fresh lock") << 0;
        // A long run never refreshes its lock: its age alone must not make it stale.
        QTest::newRow("lock held for hours") << 5;
    }
    void secondInstanceRefusedWhileFirstRuns()
    {
        QFETCH(int, lockAgeHours);
        const QString lockPath = tempPath(QStringLiteral("run/tarrow.lock"));
        LockHolder first;
        QVERIFY(first.start(lockPath));
        if (lockAgeHours > 0) {
            QFile lockFile(lockPath);
            QVERIFY(lockFile.open(QIODevice::ReadOnly));
            QVERIFY(lockFile.setFileTime(
                QDateTime::currentDateTime().addSecs(-3600 * lockAgeHours), QFileDevice::FileModificationTime));
        }

        // An in-process attempt is refused with an empty errorText: a held lock is a refusal, not
        // an error.
        SingleInstance second(lockPath);
        QVERIFY(!second.tryLock());
        QVERIFY(second.errorText().isEmpty());
        // A separate process is refused too and exits normally with code 255.
        QProcess third;
        third.start(childPath(), { QStringLiteral("lock"), lockPath });
        QVERIFY(third.waitForFinished());
        QCOMPARE(third.exitStatus(), QProcess::NormalExit);
        QCOMPARE(third.exitCode(), 255);

        first.release();
        // Once the first holder exits, the same object can lock.
        QVERIFY(second.tryLock());
    }

    void lockOfKilledInstanceIsTakenOver()
    {
        const QString lockPath = tempPath(QStringLiteral("tarrow.lock"));
        LockHolder crashed;
        QVERIFY(crashed.start(lockPath));
        crashed.kill();
        // The lock file outlives the killed holder, yet the next instance takes it: the file's
        // presence alone does not block a start.
        QVERIFY(QFile::exists(lockPath));

        SingleInstance next(lockPath);
        QVERIFY(next.tryLock());
        QVERIFY(next.isLocked());
    }

    void unusableLockFileIsNamed()
    {
        // A regular file where the lock's folder should be makes the lock unusable; the error must
        // name the lock file.
        QFile blocker(tempPath(QStringLiteral("file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        SingleInstance instance(tempPath(QStringLiteral("file/tarrow.lock")));
        QVERIFY(!instance.tryLock());
        QVERIFY(instance.errorText().contains(QStringLiteral("tarrow.lock")));
    }

    void crashWritesDump_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("signalLine");
        QTest::addColumn<QString>("addressLine");
        QTest::addColumn<QString>("logLine");
        // The segv row expects the zero fault address; the fatal row instead expects SIGABRT and
        // the fatal message as the last log line.
        QTest::newRow("null pointer") << "segv"
                                      << "Signal: 11 (SIGSEGV)"
                                      << "Address: 0x0000000000000000" << QString();
        QTest::newRow("fatal message") << "fatal"
                                       << "Signal: 6 (SIGABRT)" << QString() << "(FF) fatal test message";
    }
    void crashWritesDump()
    {
        QFETCH(QString, mode);
        QFETCH(QString, signalLine);
        QFETCH(QString, addressLine);
        QFETCH(QString, logLine);
        const QString folder = tempPath(QStringLiteral("dumps"));
        QVERIFY(QDir().mkpath(folder));

        QProcess child;
        child.start(childPath(), { mode, folder });
        QVERIFY(child.waitForStarted());
        // Read while running, because processId() gives 0 once the process has ended.
        const qint64 pid = child.processId();
        QVERIFY(child.waitForFinished());
        // The filter hands the signal on: the process still dies of it.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        const QStringList dumps = QDir(folder).entryList({ QStringLiteral("*.dmp") }, QDir::Files);
        QCOMPARE(dumps.size(), 1);
        // 17 digits, parsed below as yyyyMMddHHmmsszzz: 4+2+2+2+2+2+3.
        const QRegularExpressionMatch name
            = QRegularExpression(QStringLiteral("^CrashDumpVyx-(\\d{17})\\.dmp$")).match(dumps.first());
        QVERIFY2(name.hasMatch(), qPrintable(dumps.first()));
        const QDateTime stamp = QDateTime::fromString(name.captured(1), QStringLiteral("yyyyMMddHHmmsszzz"));
        QVERIFY(stamp.isValid());
        // The stamp must lie within two minutes of now, in either direction.
        QVERIFY2(qAbs(stamp.secsTo(QDateTime::currentDateTime())) < 120, qPrintable(name.captured(1)));

        const QStringList lines = readLines(QDir(folder).filePath(dumps.first()));
        QVERIFY(lines.contains(signalLine));
        if (!addressLine.isEmpty())
            QVERIFY(lines.contains(addressLine));
        QVERIFY(lines.contains(QStringLiteral("Process id: ") + QString::number(pid)));
        QVERIFY(lines.filter(QRegularExpression(QStringLiteral("^Thread id: \\d+$"))).size() == 1);
        const int backtrace = lines.indexOf(QStringLiteral("Backtrace:"));
        // Greater than 0 means the Backtrace header was found, after at least one line.
        QVERIFY(backtrace > 0);
        // At least one frame after the header must name the helper binary; a failure prints the
        // whole dump.
        QVERIFY2(!lines.mid(backtrace + 1).filter(QStringLiteral("platformchild")).isEmpty(),
            qPrintable(lines.join(QLatin1Char('\n'))));

        if (!logLine.isEmpty())
            QCOMPARE(readLines(QDir(folder).filePath(QStringLiteral("messages.log"))).last(), logLine);
    }

    void logPrefixes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("prefix");
        // Debug and info share the (II) marker.
        QTest::newRow("debug") << int(QtDebugMsg) << "(II) ";
        QTest::newRow("info") << int(QtInfoMsg) << "(II) ";
        QTest::newRow("warning") << int(QtWarningMsg) << "(WW) ";
        QTest::newRow("critical") << int(QtCriticalMsg) << "(EE) ";
        QTest::newRow("fatal") << int(QtFatalMsg) << "(FF) ";
    }
    void logPrefixes()
    {
        QFETCH(int, type);
        QFETCH(QString, prefix);
        const auto messageType = QtMsgType(type);
        QCOMPARE(QString::fromLatin1(logPrefix(messageType)), prefix);
        if (messageType == QtFatalMsg)
            return; // written by the crash test's child, which it ends

        // Opening succeeds in the temp folder; the non-ASCII text below checks that messages.log
        // is written as UTF-8.
        QVERIFY(openLogFile(QStringLiteral("build"), tempPath()));
        const QString text = QStringLiteral("Проверка ") + prefix;
        QMessageLogger logger;
        switch (messageType) {
        case QtDebugMsg:
            logger.debug().noquote() << text;
            break;
        case QtInfoMsg:
            logger.info().noquote() << text;
            break;
        case QtWarningMsg:
            logger.warning().noquote() << text;
            break;
        default:
            logger.critical().noquote() << text;
            break;
        }
        closeLogFile();
        const QStringList lines = readLines(tempPath(QStringLiteral("messages.log")));
        // Second to last because closeLogFile appends its own closing line after the message.
        QCOMPARE(lines.value(lines.size() - 2), prefix + text);
    }

    void logHeaderOnEachStart()
    {
        const QString build = QStringLiteral("Vyx 1.0\nBuilt on Jan 17 2022 at 11:07:19.\nBased on Qt 5.9.9.\n");
        // One start writes a blank line, the build text split into lines, a blank line, the
        // two-line marker legend, and the open, message and close lines.
        const QStringList oneStart { QString(), QStringLiteral("Vyx 1.0"),
            QStringLiteral("Built on Jan 17 2022 at 11:07:19."), QStringLiteral("Based on Qt 5.9.9."), QString(),
            QStringLiteral("Markers: (II) informational, (WW) warning,"),
            QStringLiteral("(EE) error, (FF) fatal error."), QStringLiteral("(II) Success opening log file"),
            QStringLiteral("(II) start app"), QStringLiteral("(II) Success closing log file") };
        // Two starts must leave both headers: the file is appended to, not truncated.
        for (int start = 0; start < 2; ++start) {
            QVERIFY(openLogFile(build, tempPath()));
            qDebug("start app");
            closeLogFile();
        }
        QCOMPARE(readLines(tempPath(QStringLiteral("messages.log"))), oneStart + oneStart);
    }

    void logWithoutFileLeavesHandler()
    {
        // A folder named messages.log makes the open fail.
        QVERIFY(QDir().mkpath(tempPath(QStringLiteral("messages.log"))));
        g_probeMessages.clear();
        // Keeps QtTest's handler so it can be restored before any check below.
        const QtMessageHandler testHandler = qInstallMessageHandler(probeHandler);
        const bool opened = openLogFile(QStringLiteral("build"), tempPath());
        qDebug("after");
        closeLogFile();
        qInstallMessageHandler(testHandler);
        QVERIFY(!opened);
        // After a failed open, messages still reach the previous handler without a marker, and
        // closeLogFile still reports closing.
        QCOMPARE(g_probeMessages, QStringList({ QStringLiteral("after"), QStringLiteral("Success closing log file") }));
    }

    void logFromSeveralThreadsKeepsLinesWhole()
    {
        const int threadCount = 8;
        const int linesPerThread = 300;
        const QString padding(300, QLatin1Char('x'));
        const QString stdoutPath = tempPath(QStringLiteral("stdout.txt"));
        QVERIFY(openLogFile(QStringLiteral("build"), tempPath()));

        // Flushes pending output so none of it lands in the capture file.
        std::fflush(stdout);
        // Stdout is duplicated, pointed at a file while the threads log, then restored, because
        // the log also echoes each message to stdout.
        const int savedStdout = ::dup(STDOUT_FILENO);
        const int captured = ::open(QFile::encodeName(stdoutPath).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        QVERIFY(savedStdout >= 0 && captured >= 0);
        ::dup2(captured, STDOUT_FILENO);
        std::vector<std::unique_ptr<QThread>> threads;
        for (int t = 0; t < threadCount; ++t) {
            // Eight threads log 300 lines each, every line over 300 characters, so interleaved
            // writes would split lines.
            threads.emplace_back(QThread::create([t, &padding] {
                for (int i = 0; i < linesPerThread; ++i)
                    qDebug().noquote() << QString(QStringLiteral("thread %1 line %2 ").arg(t).arg(i) + padding);
            }));
            threads.back()->start();
        }
        for (auto &thread : threads)
            thread->wait();
        std::fflush(stdout);
        ::dup2(savedStdout, STDOUT_FILENO);
        ::close(savedStdout);
        ::close(captured);
        closeLogFile();

        // A whole line is the marker, its thread and line numbers, and exactly 300 x's with
        // nothing after.
        const QRegularExpression whole(QStringLiteral("^\\(II\\) thread (\\d+) line (\\d+) x{300}$"));
        for (const QString &path : { tempPath(QStringLiteral("messages.log")), stdoutPath }) {
            QSet<QString> seen;
            for (const QString &line : readLines(path)) {
                // Header and open or close lines are skipped; only the threads' lines are checked.
                if (!line.startsWith(QStringLiteral("(II) thread")))
                    continue;
                QVERIFY2(whole.match(line).hasMatch(), qPrintable(path + QStringLiteral(": ") + line.left(80)));
                seen.insert(line);
            }
            // Every one of the 2400 lines must appear, and appear whole, in both the log and
            // stdout.
            QCOMPARE(seen.size(), threadCount * linesPerThread);
        }
    }

    void commandLineFile_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        // The working folder passed below is /home/u/work; relative names resolve against it.
        const QString program = QStringLiteral("/opt/vorn/Tarrow");
        QTest::newRow("no file") << QStringList { program } << QString();
        QTest::newRow("relative") << QStringList { program, "plans/a.svorn" } << "/home/u/work/plans/a.svorn";
        QTest::newRow("parent folder") << QStringList { program, "../b.svorn" } << "/home/u/b.svorn";
        QTest::newRow("absolute") << QStringList { program, "/srv/c.svorn" } << "/srv/c.svorn";
        // A name split at its blank into two arguments is joined without the blank: My and
        // Plan.svorn give MyPlan.svorn.
        QTest::newRow("blank split in two")
            << QStringList { program, "My", "Plan.svorn" } << "/home/u/work/MyPlan.svorn";
        // Backslashes become slashes, and a leading one makes the path absolute.
        QTest::newRow("backslashes") << QStringList { program, "plans\\d.svorn" } << "/home/u/work/plans/d.svorn";
        QTest::newRow("absolute with backslashes") << QStringList { program, "\\srv\\e.svorn" } << "/srv/e.svorn";
    }
    void commandLineFile()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        QCOMPARE(Startup::commandLineFile(arguments, QStringLiteral("/home/u/work")), expected);
    }

    void translationsByLanguage_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("files");
        const QStringList russian { "qtbase_ru.qm", "vyx_ru.qm", "limereport_ru.qm" };
        // A missing or 0 setting means Russian, which brings three translation files; 1 means
        // English with one file, and 2 none.
        QTest::newRow("missing") << QString() << 0 << russian;
        QTest::newRow("russian") << "0" << 0 << russian;
        QTest::newRow("english") << "1" << 1 << QStringList { "vyx_en.qm" };
        QTest::newRow("other") << "2" << 2 << QStringList();
    }
    void translationsByLanguage()
    {
        QFETCH(QString, stored);
        QFETCH(int, language);
        QFETCH(QStringList, files);
        // Translations are looked up in the application folder, which this variable supplies.
        if (appDir().isEmpty())
            QSKIP("VORN_APP_DIR is not set");
        // A null stored value leaves the key unset, for the missing row.
        if (!stored.isNull()) {
            QSettings settings(AppPaths::settingsFilePath(), QSettings::IniFormat);
            settings.setValue(QStringLiteral("Main/Language"), stored);
        }
        QCOMPARE(Startup::readLanguage(AppPaths::settingsFilePath()), language);

        QTranslator qt;
        QTranslator program;
        QTranslator reportEngine;
        Startup::loadTranslations(language, qt, program, reportEngine);
        QStringList loaded;
        for (const QTranslator *translator : { &qt, &program, &reportEngine }) {
            // A translator has a file path only when a file was loaded into it.
            if (!translator->filePath().isEmpty())
                loaded << QFileInfo(translator->filePath()).fileName();
        }
        // A file the application directory lacks is simply not loaded.
        QStringList expected;
        // The expected list keeps only the files present in the application folder.
        for (const QString &file : files) {
            if (QFile::exists(QDir(appDir()).filePath(file)))
                expected << file;
        }
        // Russian must load at least the program's own translation.
        QVERIFY(language != 0 || expected.contains(QStringLiteral("vyx_ru.qm")));
        QCOMPARE(loaded, expected);
    }
};

// A QCoreApplication suffices, since no widget is created.
QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
