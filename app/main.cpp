#include "apppaths.h"
#include "basechangedflag.h"
#include "interimwindow.h"
#include "messageboxprompter.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tarrow"));
    MessageBoxPrompter prompter;
    Prompter::install(&prompter);
    // The component-base editor saves into this folder and never creates it itself.
    QDir().mkpath(AppPaths::dataFolder());
    // The editor raises this flag after each save; it lives as long as the program.
    BaseChangedFlag baseChanged(BaseChangedFlag::defaultKey());
    BaseChangedFlag::report(baseChanged.create());

    InterimWindow window;
    window.show();
    // The arguments after the program name form one path; a Windows path's backslashes become slashes.
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1)
        window.openFile(arguments.mid(1).join(QString()).replace(QLatin1Char('\\'), QLatin1Char('/')));
    return app.exec();
}
