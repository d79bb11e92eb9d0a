// A helper process for the start-up tests: takes the single-instance lock, or crashes with the
// crash filter (and the log) installed.
//   platformchild lock LOCKFILE        prints "locked" and holds the lock until stdin closes,
//                                      or prints "refused" and exits with 255
//   platformchild segv FOLDER          dereferences a null pointer
//   platformchild fatal FOLDER         logs into FOLDER/messages.log, then qFatal
#include "crashhandler.h"
#include "messagelog.h"
#include "singleinstance.h"

#include <QString>

#include <cstdio>
#include <cstring>

// A real fault, not one the sanitizers catch first.
__attribute__((no_sanitize("address", "undefined"))) static void writeThroughNull()
{
    volatile int *nothing = nullptr;
    *nothing = 1;
}

int main(int argc, char *argv[])
{
    if (argc != 3)
        return 2;
    const QString argument = QString::fromLocal8Bit(argv[2]);
    if (std::strcmp(argv[1], "lock") == 0) {
        SingleInstance instance(argument);
        if (!instance.tryLock()) {
            std::fputs("refused\n", stdout);
            return 255;
        }
        std::fputs("locked\n", stdout);
        std::fflush(stdout);
        while (std::fgetc(stdin) != EOF) { }
        return 0;
    }
    if (std::strcmp(argv[1], "segv") == 0) {
        installCrashDumpFilter(argument);
        writeThroughNull();
        return 0;
    }
    if (std::strcmp(argv[1], "fatal") == 0) {
        installCrashDumpFilter(argument);
        openLogFile(QStringLiteral("child\n"), argument);
        qFatal("fatal test message");
    }
    return 2;
}
