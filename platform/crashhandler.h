// The crash filter: on a fatal signal it writes "CrashDumpVyx-YYYYMMDDhhmmssmmm.dmp" (signal,
// faulting address, process and thread id, backtrace), then lets the signal end the process.
#pragma once

#include <QString>

// Installs the filter for SIGSEGV, SIGBUS, SIGILL, SIGFPE and SIGABRT. The dump goes into
// folder; when folder is empty, into the working directory the process has when it crashes.
// Returns false when the filter could not be installed.
bool installCrashDumpFilter(const QString &folder = QString());
