/*
 * Starts the editor. It installs a message-box prompter, picks the translation files from the
 * command line or the settings, loads and installs them, then runs the main window. The prompter
 * is installed before the language is chosen, because an unknown code is reported through it. It
 * is removed after the event loop, before the stack object it points to goes away.
 */
#include "apppaths.h"
#include "languagechoice.h"
#include "messageboxprompter.h"
#include "pellmark.h"

#include <QApplication>
#include <QTextCodec>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    QApplication app(argc, argv);
    MessageBoxPrompter prompter;
    Prompter::install(&prompter);

    const LanguageChoice language
        = LanguageChoice::choose(QCoreApplication::arguments(), AppPaths::settingsFilePath(), [](const QString &code) {
              Prompter::show(Prompter::Icon::Critical, nullptr, QObject::tr("Pellmark failed to start"),
                  QObject::tr("Unknow selected language. languageInt = %1").arg(code), QObject::tr("Ok"));
          });

    // The translations lie in the application directory, wherever the program is started from.
    QTranslator qtTranslator;
    QTranslator appTranslator;
    if (!language.qtTranslation.isEmpty())
        qtTranslator.load(AppPaths::resolve(language.qtTranslation));
    if (!language.appTranslation.isEmpty())
        appTranslator.load(AppPaths::resolve(language.appTranslation));
    // The Qt translator is installed only if it loaded something. The application translator is
    // installed even when empty.
    if (!qtTranslator.isEmpty())
        QCoreApplication::installTranslator(&qtTranslator);
    QCoreApplication::installTranslator(&appTranslator);

    // The translators are installed before the window exists, so the tr() texts in its
    // constructors come out translated.
    Pellmark window(nullptr, QCoreApplication::arguments());
    window.show();
    const int result = QApplication::exec();
    Prompter::install(nullptr);
    return result;
}
