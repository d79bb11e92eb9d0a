/*
 * Starts programs with posix_spawn and follows process ids through waitpid, kill and /proc.
 * waitFor polls every 10 ms. It collects a child through reapChild and, for an id that is not its
 * child, asks isRunning.
 */
#include "processes.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

extern char **environ;

namespace Processes {

Started start(const QString &program, const QStringList &arguments)
{
    Started result;
    const QByteArray path = QFile::encodeName(program);
    // storage owns the bytes that argv points into, so it must live until posix_spawn returns.
    // argv ends with the null pointer the new program's argument list needs.
    std::vector<QByteArray> storage;
    storage.reserve(std::size_t(arguments.size()) + 1);
    storage.push_back(path);
    for (const QString &argument : arguments)
        storage.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &item : storage)
        argv.push_back(item.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    // posix_spawn returns its error number rather than setting errno. On failure pid stays 0 in
    // the result.
    const int error = posix_spawn(&pid, path.constData(), nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        result.errorCode = error;
        return result;
    }
    result.pid = pid;
    return result;
}

namespace {

// 1: ended (and collected), 0: runs, -1: not a child of this process.
int reapChild(qint64 pid)
{
    int status = 0;
    pid_t answer;
    do
        answer = waitpid(static_cast<pid_t>(pid), &status, WNOHANG);
    while (answer < 0 && errno == EINTR);
    if (answer == static_cast<pid_t>(pid))
        return 1;
    if (answer == 0)
        return 0;
    return -1;
}

} // namespace

bool waitFor(qint64 pid, int timeoutMs)
{
    if (pid <= 0)
        return true;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const int child = reapChild(pid);
        // An id that is not a child of this process counts as ended once isRunning says so.
        if (child == 1 || (child == -1 && !isRunning(pid)))
            return true;
        if (timeoutMs >= 0 && clock.elapsed() >= timeoutMs)
            return false;
        QThread::msleep(10);
    }
}

bool isRunning(qint64 pid)
{
    if (pid <= 0)
        return false;
    // EPERM means the process exists but may not be signalled, so it still counts as running.
    if (kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM)
        return false;
    // An ended process stays in the table until its parent collects it; the state letter after
    // the command name in parentheses says so.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray text = stat.readAll();
    // The last ')' is used because the command name may hold ')' itself. For "12 (a) b) Z …" the
    // letter two places on is 'Z'.
    const int close = text.lastIndexOf(')');
    // When the stat file is too short to hold a state letter, the process is taken to be running.
    if (close < 0 || close + 2 >= text.size())
        return true;
    const char state = text.at(close + 2);
    return state != 'Z' && state != 'X';
}

} // namespace Processes
