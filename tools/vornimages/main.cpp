// vornimages: draws every picture of both programs into the given application directory.
#include "iconsets.h"
#include "imagesink.h"
#include "tileimages.h"
#include "typeicons.h"

#include <QGuiApplication>
#include <QTextStream>

// Exits with 2 on wrong usage, 1 if any file failed and 0 when every file was written.
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments();
    // arguments() includes the program name, so exactly one user argument, the application
    // directory, is accepted.
    if (args.size() != 2) {
        err << "usage: vornimages APPLICATION_DIR\n";
        return 2;
    }
    ImageSink sink(args.at(1));
    // All three sets always run, even after earlier failures; their errors are printed together at
    // the end.
    TileImages::writeAll(sink);
    TypeIcons::writeAll(sink);
    IconSets::writeAll(sink);
    for (const QString &e : sink.errors())
        err << "vornimages: " << e << '\n';
    return sink.errors().isEmpty() ? 0 : 1;
}
