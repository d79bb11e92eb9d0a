// Starting another program without a shell, waiting for it and asking whether a process id
// still runs.
#pragma once

#include <QString>
#include <QStringList>

namespace Processes {

struct Started
{
    // 0 when the program could not be started.
    qint64 pid = 0;
    // The system's error number when it could not be started (e.g. ENOENT), else 0.
    int errorCode = 0;
};

// Starts the program with the arguments as they are (no shell), with this process's environment
// and working directory. The new process is a child of this one and is not stopped when this one
// ends; waitFor() collects it once it has ended.
Started start(const QString &program, const QStringList &arguments);

// True when the process has ended within timeoutMs (0: just look, -1: wait for as long as it
// runs). A child of this process is collected, so its id is free afterwards.
bool waitFor(qint64 pid, int timeoutMs);

// True while a process with this id exists and has not ended (a child that ended but was not yet
// collected counts as ended).
bool isRunning(qint64 pid);

} // namespace Processes
