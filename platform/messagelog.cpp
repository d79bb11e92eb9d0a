#include "messagelog.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QTextStream>

#include <cstdio>

namespace {

// Indexed by QtDebugMsg, QtWarningMsg, QtCriticalMsg and QtFatalMsg.
const char *const kPrefixes[] = { "(II) ", "(WW) ", "(EE) ", "(FF) " };

QFile *g_logFile = nullptr;
QTextStream *g_logStream = nullptr;
QtMessageHandler g_previousHandler = nullptr;
bool g_handlerInstalled = false;
// One line at a time, on standard output and in the file alike.
QMutex g_logMutex;
// A message raised while this thread writes one (by the stream itself) must not wait for the
// lock this thread already holds.
thread_local bool t_inHandler = false;

} // namespace

const char *logPrefix(QtMsgType type)
{
    const int index = int(type);
    if (index >= 0 && index < int(sizeof(kPrefixes) / sizeof(kPrefixes[0])))
        return kPrefixes[index];
    // Informational messages (and any kind a later Qt adds) read as the debug ones do.
    return kPrefixes[QtDebugMsg];
}

bool openLogFile(const QString &buildText, const QString &folder)
{
    const QString fileName = QStringLiteral("messages.log");
    auto *file = new QFile(folder.isEmpty() ? fileName : QDir(folder).filePath(fileName));
    if (!file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        delete file;
        return false;
    }
    auto *stream = new QTextStream(file);
    stream->setCodec("UTF-8");
    *stream << Qt::endl << buildText << Qt::endl;
    *stream << "Markers: (II) informational, (WW) warning," << Qt::endl;
    *stream << "(EE) error, (FF) fatal error." << Qt::endl;
    {
        QMutexLocker locker(&g_logMutex);
        delete g_logStream;
        delete g_logFile;
        g_logFile = file;
        g_logStream = stream;
    }
    const QtMessageHandler previous = qInstallMessageHandler(logMessageHandler);
    if (!g_handlerInstalled)
        g_previousHandler = previous;
    g_handlerInstalled = true;
    qDebug("Success opening log file");
    return true;
}

void logMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    Q_UNUSED(context)
    const char *prefix = logPrefix(type);
    const QByteArray text = message.toUtf8();
    if (t_inHandler) {
        std::fputs(prefix, stderr);
        std::fwrite(text.constData(), 1, size_t(text.size()), stderr);
        std::fputc('\n', stderr);
        return;
    }
    t_inHandler = true;
    {
        QMutexLocker locker(&g_logMutex);
        std::fputs(prefix, stdout);
        std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
        if (g_logStream && g_logStream->device())
            *g_logStream << prefix << message << Qt::endl;
    }
    t_inHandler = false;
}

void closeLogFile()
{
    qDebug("Success closing log file");
    {
        QMutexLocker locker(&g_logMutex);
        delete g_logStream;
        g_logStream = nullptr;
        delete g_logFile;
        g_logFile = nullptr;
    }
    if (g_handlerInstalled)
        qInstallMessageHandler(g_previousHandler);
    g_handlerInstalled = false;
    g_previousHandler = nullptr;
}
