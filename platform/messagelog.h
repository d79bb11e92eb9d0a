// The message log: every qDebug/qInfo/qWarning/qCritical/qFatal line goes to standard output and
// into "messages.log" behind a marker of its kind. Safe to call from any thread.
#pragma once

#include <QString>
#include <QtGlobal>

// The marker written in front of a message of this kind, "(II) " for debug and info.
const char *logPrefix(QtMsgType type);

// Opens "messages.log" in folder (empty: the working directory) for appending, writes the
// header with buildText and installs logMessageHandler. False when the file cannot be opened:
// then nothing is installed and messages keep their previous path.
bool openLogFile(const QString &buildText, const QString &folder = QString());

// The installed handler: prefix and text to standard output, then the same line to the log.
void logMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);

// Orderly shutdown: the last log lines, the file closed and the previous handler back.
void closeLogFile();
