#include "crashhandler.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

// Everything the filter touches is prepared here beforehand: inside a signal handler only
// async-signal-safe calls are allowed (no allocation, no locks, no stdio, no Qt).
namespace {

const int kHandledSignals[] = { SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT };

char g_folder[4096];
// Local time is derived from the UTC clock with the offset taken at installation: the
// time-zone functions of the C library take locks.
long long g_utcOffsetS = 0;
// Room to run the filter when the crash is a stack overflow.
char g_alternateStack[64 * 1024];

// A fixed buffer written to a file descriptor, for text and numbers.
class DumpWriter
{
public:
    explicit DumpWriter(int fd)
        : m_fd(fd)
    {
    }
    ~DumpWriter() { flush(); }

    void text(const char *s)
    {
        while (*s)
            put(*s++);
    }
    void decimal(unsigned long long value, int minDigits = 1)
    {
        char digits[24];
        int n = 0;
        do {
            digits[n++] = char('0' + value % 10);
            value /= 10;
        } while (value != 0 && n < int(sizeof(digits)));
        for (int i = n; i < minDigits; ++i)
            put('0');
        while (n > 0)
            put(digits[--n]);
    }
    void signedDecimal(long long value)
    {
        if (value < 0) {
            put('-');
            decimal(0ULL - static_cast<unsigned long long>(value));
        } else {
            decimal(static_cast<unsigned long long>(value));
        }
    }
    void hex(unsigned long long value)
    {
        text("0x");
        for (int shift = 60; shift >= 0; shift -= 4)
            put("0123456789abcdef"[(value >> shift) & 0xf]);
    }
    void flush()
    {
        const char *p = m_buffer;
        while (m_used > 0) {
            const ssize_t written = ::write(m_fd, p, size_t(m_used));
            if (written <= 0)
                break;
            p += written;
            m_used -= int(written);
        }
        m_used = 0;
    }

private:
    void put(char c)
    {
        if (m_used == int(sizeof(m_buffer)))
            flush();
        m_buffer[m_used++] = c;
    }

    int m_fd;
    char m_buffer[512];
    int m_used = 0;
};

const char *signalName(int signal)
{
    switch (signal) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGILL:
        return "SIGILL";
    case SIGFPE:
        return "SIGFPE";
    case SIGABRT:
        return "SIGABRT";
    default:
        return "signal";
    }
}

// Appends text to a path buffer, never past its end.
void appendPath(char *path, size_t size, size_t &used, const char *text)
{
    while (*text && used + 1 < size)
        path[used++] = *text++;
    path[used] = '\0';
}

void appendDigits(char *path, size_t size, size_t &used, long long value, int digits)
{
    char buffer[8];
    for (int i = digits - 1; i >= 0; --i) {
        buffer[i] = char('0' + value % 10);
        value /= 10;
    }
    buffer[digits] = '\0';
    appendPath(path, size, used, buffer);
}

// "CrashDumpVyx-YYYYMMDDhhmmssmmm.dmp" of the current local time, behind the prepared folder.
void dumpPath(char *path, size_t size)
{
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    const long long local = now.tv_sec + g_utcOffsetS;
    long long days = local / 86400;
    long long seconds = local % 86400;
    if (seconds < 0) {
        seconds += 86400;
        --days;
    }
    // Civil date from days since 1970-01-01 (proleptic Gregorian calendar).
    const long long z = days + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long dayOfEra = z - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long shiftedMonth = (5 * dayOfYear + 2) / 153;
    const long long day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const long long month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    const long long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);

    size_t used = 0;
    path[0] = '\0';
    appendPath(path, size, used, g_folder);
    appendPath(path, size, used, "CrashDumpVyx-");
    appendDigits(path, size, used, year, 4);
    appendDigits(path, size, used, month, 2);
    appendDigits(path, size, used, day, 2);
    appendDigits(path, size, used, seconds / 3600, 2);
    appendDigits(path, size, used, seconds / 60 % 60, 2);
    appendDigits(path, size, used, seconds % 60, 2);
    appendDigits(path, size, used, now.tv_nsec / 1000000, 3);
    appendPath(path, size, used, ".dmp");
}

void crashDumpFilter(int signal, siginfo_t *info, void *)
{
    const int savedErrno = errno;
    char path[sizeof(g_folder) + 64];
    dumpPath(path, sizeof(path));
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) {
        {
            DumpWriter out(fd);
            out.text("Signal: ");
            out.decimal(unsigned(signal));
            out.text(" (");
            out.text(signalName(signal));
            out.text(")\nCode: ");
            out.signedDecimal(info ? info->si_code : 0);
            // Only a fault the kernel reports has an address; a sent signal (abort, kill) has none.
            out.text("\nAddress: ");
            if (info && info->si_code > 0)
                out.hex(reinterpret_cast<unsigned long long>(info->si_addr));
            else
                out.text("none");
            out.text("\nProcess id: ");
            out.decimal(unsigned(::getpid()));
            out.text("\nThread id: ");
            out.decimal(static_cast<unsigned long long>(::syscall(SYS_gettid)));
            out.text("\nBacktrace:\n");
        }
        void *frames[128];
        const int count = backtrace(frames, 128);
        backtrace_symbols_fd(frames, count, fd);
        ::close(fd);
    }
    errno = savedErrno;
    // The disposition is the default again (SA_RESETHAND): the signal now ends the process as
    // it would have without the filter, once the handler returns.
    raise(signal);
}

} // namespace

bool installCrashDumpFilter(const QString &folder)
{
    QByteArray prefix;
    if (!folder.isEmpty())
        prefix = QFile::encodeName(QDir(folder).absolutePath()) + '/';
    if (size_t(prefix.size()) >= sizeof(g_folder))
        return false;
    std::memcpy(g_folder, prefix.constData(), size_t(prefix.size()));
    g_folder[prefix.size()] = '\0';
    g_utcOffsetS = QDateTime::currentDateTime().offsetFromUtc();

    // The first backtrace() loads the unwinder, which allocates: do it now, not in the filter.
    void *warmUp[4];
    backtrace(warmUp, 4);

    stack_t current {};
    if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE)) {
        stack_t alternate {};
        alternate.ss_sp = g_alternateStack;
        alternate.ss_size = sizeof(g_alternateStack);
        sigaltstack(&alternate, nullptr);
    }

    struct sigaction action
    {
    };
    action.sa_sigaction = crashDumpFilter;
    action.sa_flags = int(SA_SIGINFO | SA_RESETHAND | SA_ONSTACK);
    sigemptyset(&action.sa_mask);
    bool ok = true;
    for (const int signal : kHandledSignals)
        ok = sigaction(signal, &action, nullptr) == 0 && ok;
    return ok;
}
