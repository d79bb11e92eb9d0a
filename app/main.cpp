#include "apppaths.h"
#include "crashhandler.h"
#include "messageboxprompter.h"
#include "messagelog.h"
#include "singleinstance.h"
#include "startup.h"
#include "vyxcalc.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QTextCodec>
#include <QTranslator>

// Built before any translator exists, so it always reads in English.
static const QString buildText
    = QCoreApplication::translate("main", "%1 %2\nBuilt on Jan 17 2022 at 11:07:19.\nBased on Qt %3.\n")
          .arg(QStringLiteral("Vyx"), QStringLiteral("1.0"), QStringLiteral("5.9.9"));

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tarrow"));

    SingleInstance instance;
    if (!instance.tryLock()) {
        // Another Tarrow runs: leave at once and show nothing. Only a lock that cannot be used
        // at all is worth a line, or the program would refuse every start without a word.
        if (!instance.errorText().isEmpty())
            qWarning().noquote() << instance.errorText();
        return -1;
    }

    installCrashDumpFilter();
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    // The log and a relative file argument belong to the directory the program was started in.
    const QString startDir = QDir::currentPath();
    openLogFile(buildText);
    qDebug("start app");
    QDir::setCurrent(QCoreApplication::applicationDirPath());

    // The component-base editor saves into this folder and never creates it itself.
    QDir().mkpath(AppPaths::dataFolder());

    qDebug("Create Translator files");
    QTranslator qtTranslator;
    QTranslator programTranslator;
    QTranslator reportTranslator;
    Startup::setLanguage(Startup::readLanguage(AppPaths::settingsFilePath()));
    Startup::loadTranslations(Startup::language(), qtTranslator, programTranslator, reportTranslator);
    QCoreApplication::installTranslator(&qtTranslator);
    QCoreApplication::installTranslator(&programTranslator);
    QCoreApplication::installTranslator(&reportTranslator);

    MessageBoxPrompter prompter;
    Prompter::install(&prompter);

    int result = 0;
    {
        VyxCalc window;
        window.show();
        const QStringList arguments = QCoreApplication::arguments();
        if (arguments.size() > 1) {
            qDebug("Arg size > 1");
            window.openFile(Startup::commandLineFile(arguments, startDir));
        }
        result = app.exec();
        qDebug("app exec close");
        closeLogFile();
    }
    Prompter::install(nullptr);
    return result;
}
