#include "apppaths.h"
#include "messageboxprompter.h"

#include <QApplication>
#include <QDir>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tarrow"));
    MessageBoxPrompter prompter;
    Prompter::install(&prompter);
    // The component-base editor saves into this folder and never creates it itself.
    QDir().mkpath(AppPaths::dataFolder());

    QLabel window(QObject::tr("Tarrow: the main window is not built yet."));
    window.setWindowTitle(QStringLiteral("Tarrow"));
    window.setMinimumSize(480, 160);
    window.setAlignment(Qt::AlignCenter);
    window.show();
    return app.exec();
}
