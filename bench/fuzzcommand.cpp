/*
 * Drives the fuzz run: each chosen reader gets one fixture folder, and each input copies that
 * fixture into its own sandbox, damages the copy with its own seeded generator and starts this
 * same executable with "fuzz-one" to read it. Up to jobs children run at once. A polling loop
 * collects each child when it ends, or kills it once it passes the timeout. finish sorts the
 * outcome into crash, hang or data loss, prints the findings, optionally keeps the sandbox and
 * then deletes it. Data loss means a change anywhere in the sandbox outside "out", or a child that
 * exits with FuzzReaders::DataLost. A table per reader closes the run, and any finding makes the
 * exit code 1.
 */
#include "fuzzcommand.h"

#include "fuzzinputs.h"
#include "fuzzreaders.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <memory>

namespace {

// Wall-clock limit per child, counted from its start; hang findings print it in whole seconds
// (5000 / 1000 = 5).
constexpr int TimeoutMs = 5000;

// Only the first occurrence of name counts; a flag given as the last argument has no value and
// yields fallback, e.g. {"fuzz", "--count"} gives "250".
QString option(const QStringList &args, const QString &name, const QString &fallback)
{
    const int i = args.indexOf(name);
    return (i >= 0 && i + 1 < args.size()) ? args.at(i + 1) : fallback;
}

// What stands at each path below a folder, links not followed: its kind, and for a regular file its
// size and digest, for a link its target.
QMap<QString, QString> snapshot(const QString &root, const QString &skip)
{
    // Keys are paths relative to root, so two snapshots of one sandbox compare key by key, and
    // QMap's order makes differences list them sorted.
    QMap<QString, QString> entries;
    QDirIterator it(
        root, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(root).relativeFilePath(path);
        // The "/" check skips the folder itself and everything below it, yet keeps a sibling such
        // as "outfile" that only shares the prefix.
        if (relative == skip || relative.startsWith(skip + QLatin1Char('/')))
            continue;
        const QFileInfo info(path);
        QString state;
        // Links are tested first because isDir and isFile follow them; a link is recorded by its
        // target alone, so whatever it points to is never opened.
        if (info.isSymLink()) {
            state = QStringLiteral("link ") + info.symLinkTarget();
        } else if (info.isDir()) {
            state = QStringLiteral("folder");
        } else if (info.isFile()) {
            QFile file(path);
            QCryptographicHash hash(QCryptographicHash::Sha1);
            // A file that cannot be opened still gets a line, with its size and the digest of no
            // data.
            if (file.open(QIODevice::ReadOnly))
                hash.addData(&file);
            state = QStringLiteral("file %1 %2").arg(info.size()).arg(QString::fromLatin1(hash.result().toHex()));
        } else {
            // FIFOs, sockets and devices are recorded by kind only; opening a FIFO to digest it
            // would wait for a writer.
            state = QStringLiteral("special");
        }
        entries.insert(relative, state);
    }
    return entries;
}

// The changes between two snapshots, one a line: what was changed or removed, what was added.
QStringList differences(const QMap<QString, QString> &before, const QMap<QString, QString> &after)
{
    // An empty result means every path outside the skipped folder kept its kind, size, digest or
    // link target.
    QStringList changes;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key()))
            changes << QStringLiteral("removed ") + it.key();
        else if (after.value(it.key()) != it.value())
            changes << QStringLiteral("changed ") + it.key();
    }
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (!before.contains(it.key()))
            changes << QStringLiteral("written ") + it.key();
    }
    return changes;
}

// Tallies per reader. A hang is never also a crash (else-if in finish), but one input can count as
// both a crash and data loss.
struct Counts
{
    int inputs = 0;
    int crashes = 0;
    int hangs = 0;
    int dataLoss = 0;
};

// One input on its way: its sandbox, what stood there before, and the child reading it.
struct Run
{
    QString reader;
    int index = 0;
    QString mutation;
    QString sandbox;
    QMap<QString, QString> before;
    // Held by pointer because QProcess cannot be copied or moved, while Run objects sit in a
    // vector.
    std::unique_ptr<QProcess> process;
    // Started right after the process, so the timeout covers only the child's run, not the sandbox
    // setup.
    QElapsedTimer clock;
};

// Recursive copy that recreates links with the same target instead of following them; entries that
// are neither link, folder nor file, such as FIFOs, are skipped. ok is combined after each call,
// so a failure does not stop the remaining entries from being copied.
bool copyTree(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    bool ok = true;
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        const QString target = to + QLatin1Char('/') + info.fileName();
        if (info.isSymLink())
            ok = QFile::link(info.symLinkTarget(), target) && ok;
        else if (info.isDir())
            ok = copyTree(path, target) && ok;
        else if (info.isFile())
            ok = QFile::copy(path, target) && ok;
    }
    return ok;
}

} // namespace

int fuzzOne(const QStringList &args)
{
    // The child is started with "fuzz-one", the reader and the sandbox, so with the program name
    // it has four arguments.
    if (args.size() < 4)
        return 2;
    return FuzzReaders::run(args.at(2), args.at(3));
}

int fuzz(const QStringList &args)
{
    // A count that is not a number converts to 0 and is caught by the count < 1 check below.
    const int count = option(args, QStringLiteral("--count"), QStringLiteral("250")).toInt();
    const quint32 seed = option(args, QStringLiteral("--seed"), QStringLiteral("1")).toUInt();
    // A missing or non-numeric job count gives 0, raised to 1.
    const int jobs = qMax(1, option(args, QStringLiteral("--jobs"), QStringLiteral("4")).toInt());
    const QString only = option(args, QStringLiteral("--reader"), QString());
    const QString keep = option(args, QStringLiteral("--keep"), QString());
    QStringList readers = FuzzInputs::readers();
    if (!only.isEmpty())
        readers = QStringList { only };
    // Only the first reader is checked; that is enough, because readers is either the full list or
    // the single name from --reader.
    if (count < 1 || !FuzzInputs::readers().contains(readers.first())) {
        QTextStream(stderr) << "usage: vornbench fuzz [--count N] [--seed S] [--jobs J] [--reader "
                            << FuzzInputs::readers().join(QLatin1Char('|')) << "] [--keep DIR]\n";
        return 1;
    }

    // Removed with everything below it when fuzz returns; each sandbox is deleted as soon as its
    // input is finished.
    QTemporaryDir work;
    QTextStream out(stdout);
    QMap<QString, Counts> counts;
    // The fixtures are written once; each input starts from a copy.
    QMap<QString, FuzzInputs::Fixture> fixtures;
    for (const QString &reader : readers) {
        const QString dir = work.filePath(QStringLiteral("fixture-") + reader);
        QDir().mkpath(dir);
        // The returned Fixture tells mutate which file to damage and which named paths may be
        // replaced by links or FIFOs.
        fixtures.insert(reader, FuzzInputs::writeFixture(reader, dir));
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the child create GUI objects without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
    // Leak detection is appended to any options already set, with ":" between them, so leaks
    // reported at exit do not mark a clean read as a crash.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), asan + (asan.isEmpty() ? "" : ":") + "detect_leaks=0");

    // Queued reader by reader and index by index; children start in this order.
    QList<QPair<QString, int>> pending;
    for (const QString &reader : readers) {
        for (int i = 0; i < count; ++i)
            pending.append({ reader, i });
    }
    std::vector<std::unique_ptr<Run>> running;
    const auto finish = [&](Run &run, bool hung) {
        Counts &c = counts[run.reader];
        ++c.inputs;
        QStringList findings;
        // A killed child's error output is not read, so a hang is never also reported with a
        // sanitizer message.
        const QByteArray errors = hung ? QByteArray() : run.process->readAllStandardError();
        const bool sanitizer = errors.contains("ERROR: AddressSanitizer") || errors.contains("runtime error:")
            || errors.contains("ERROR: UndefinedBehaviorSanitizer");
        if (hung) {
            ++c.hangs;
            findings << QStringLiteral("hang (over %1 s)").arg(TimeoutMs / 1000);
        } else if (run.process->exitStatus() == QProcess::CrashExit || sanitizer
            || (run.process->exitCode() != 0 && run.process->exitCode() != FuzzReaders::DataLost)) {
            ++c.crashes;
            QString what = run.process->exitStatus() == QProcess::CrashExit
                ? QStringLiteral("signal")
                : QStringLiteral("exit %1").arg(run.process->exitCode());
            const int report = errors.indexOf("ERROR:");
            const int ubsan = errors.indexOf("runtime error:");
            // The AddressSanitizer report is preferred, then the UndefinedBehaviorSanitizer line;
            // at most 200 bytes are taken, and only up to the first newline.
            const int at = report >= 0 ? report : ubsan;
            if (at >= 0)
                what += QStringLiteral(": ") + QString::fromUtf8(errors.mid(at, 200)).section(QLatin1Char('\n'), 0, 0);
            findings << QStringLiteral("crash (%1)").arg(what);
        }
        // "out" is the child's working folder, so writes there are expected; any change in "in" or
        // "outside" counts as lost data, for hung children too.
        QStringList lost = differences(run.before, snapshot(run.sandbox, QStringLiteral("out")));
        if (!hung && run.process->exitCode() == FuzzReaders::DataLost)
            lost << QString::fromUtf8(run.process->readAllStandardOutput()).trimmed();
        if (!lost.isEmpty()) {
            ++c.dataLoss;
            findings << QStringLiteral("data loss (%1)").arg(lost.join(QStringLiteral("; ")));
        }
        for (const QString &finding : qAsConst(findings))
            out << "finding: " << run.reader << " #" << run.index << " [" << run.mutation << "]: " << finding << '\n';
        out.flush();
        // The kept copy keeps its links as links, so a findings folder shows the same damage the
        // reader saw.
        if (!findings.isEmpty() && !keep.isEmpty())
            copyTree(run.sandbox, keep + QStringLiteral("/%1-%2").arg(run.reader).arg(run.index));
        // Deleted whether or not anything was found.
        QDir(run.sandbox).removeRecursively();
    };

    while (!pending.isEmpty() || !running.empty()) {
        // Refills the running set up to jobs before polling again.
        while (!pending.isEmpty() && int(running.size()) < jobs) {
            const QPair<QString, int> next = pending.takeFirst();
            auto run = std::make_unique<Run>();
            run->reader = next.first;
            run->index = next.second;
            run->sandbox = work.filePath(QStringLiteral("%1-%2").arg(next.first).arg(next.second));
            // "outside" holds the targets that link mutations point to from "in".
            QDir().mkpath(run->sandbox + QStringLiteral("/out"));
            QDir().mkpath(run->sandbox + QStringLiteral("/outside"));
            copyTree(work.filePath(QStringLiteral("fixture-") + next.first), run->sandbox + QStringLiteral("/in"));
            // Every input has its own generator, so that one input can be made again alone.
            QRandomGenerator random(
                seed * 7919u + quint32(FuzzInputs::readers().indexOf(next.first)) * 1000003u + quint32(next.second));
            run->mutation = FuzzInputs::mutate(fixtures.value(next.first), run->sandbox + QStringLiteral("/in"),
                run->sandbox + QStringLiteral("/outside"), random);
            // Taken after the damage, so the mutation's own files, links and FIFOs form the
            // baseline and only the child's changes show up.
            run->before = snapshot(run->sandbox, QStringLiteral("out"));
            run->process = std::make_unique<QProcess>();
            run->process->setProcessEnvironment(environment);
            run->process->setWorkingDirectory(run->sandbox + QStringLiteral("/out"));
            run->process->start(
                QCoreApplication::applicationFilePath(), { QStringLiteral("fuzz-one"), next.first, run->sandbox });
            run->clock.start();
            running.push_back(std::move(run));
        }
        // Gives the children's QProcess objects up to 10 ms of the event loop before they are
        // polled.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        for (auto it = running.begin(); it != running.end();) {
            Run &run = **it;
            // A 1 ms wait that brings the process state up to date without holding up the other
            // children.
            run.process->waitForFinished(1);
            if (run.process->state() == QProcess::NotRunning) {
                finish(run, false);
                it = running.erase(it);
            } else if (run.clock.elapsed() > TimeoutMs) {
                run.process->kill();
                // Waits without a limit after the kill, so the child is gone before finish
                // snapshots and deletes its sandbox.
                run.process->waitForFinished(-1);
                finish(run, true);
                it = running.erase(it);
            } else {
                ++it;
            }
        }
        // A short pause keeps the loop from spinning while every child is still running.
        QThread::msleep(2);
    }

    out << QStringLiteral("%1 %2 %3 %4 %5\n")
               .arg(QStringLiteral("reader"), -14)
               .arg(QStringLiteral("inputs"), 7)
               .arg(QStringLiteral("crashes"), 8)
               .arg(QStringLiteral("hangs"), 6)
               .arg(QStringLiteral("data loss"), 10);
    bool found = false;
    for (const QString &reader : readers) {
        const Counts c = counts.value(reader);
        out << QStringLiteral("%1 %2 %3 %4 %5\n")
                   .arg(reader, -14)
                   .arg(c.inputs, 7)
                   .arg(c.crashes, 8)
                   .arg(c.hangs, 6)
                   .arg(c.dataLoss, 10);
        // Any crash, hang or data loss for any reader makes the exit code 1.
        found = found || c.crashes || c.hangs || c.dataLoss;
    }
    return found ? 1 : 0;
}
