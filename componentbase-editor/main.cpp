#include "messageboxprompter.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Pellmark"));
    MessageBoxPrompter prompter;
    Prompter::install(&prompter);

    QLabel window(QObject::tr("Pellmark: the editor window is not built yet."));
    window.setWindowTitle(QStringLiteral("Pellmark"));
    window.setMinimumSize(480, 160);
    window.setAlignment(Qt::AlignCenter);
    window.show();
    return app.exec();
}
