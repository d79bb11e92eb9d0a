#include "reportcommand.h"

#include "calccommand.h"

#include "timing.h"

#include "apppaths.h"
#include "limereportworker.h"
#include "modelsolution.h"
#include "prompter.h"
#include "reportengine.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// Records every box; the report shows one only when something failed.
class RecordingPrompter : public Prompter
{
public:
    QStringList shown;
    int ask(const Message &message) override
    {
        shown << message.title + QStringLiteral(": ") + message.text;
        return message.escapeButton;
    }
    QString openFileName(const FileRequest &) override { return QString(); }
    QString saveFileName(const FileRequest &) override { return QString(); }
    QString existingDirectory(const FileRequest &) override { return QString(); }
};

} // namespace

QString printReportTimings(ModelSolution &model, int repeat)
{
    QTemporaryDir data;
    if (!data.isValid())
        return QStringLiteral("No temporary folder for the report.");
    AppPaths::setDataFolder(data.path());
    RecordingPrompter prompter;
    Prompter::install(&prompter);
    QString error;
    const auto fail = [&](const QString &step) {
        if (error.isEmpty())
            error = step
                + (prompter.shown.isEmpty() ? QString()
                                            : QStringLiteral(": ") + prompter.shown.join(QStringLiteral("; ")));
    };

    const Timing db = measure(repeat, [&] {
        LimeReportWorker worker;
        worker.setModel(&model);
        worker.setPictureFunction([](const QModelIndex &) { return QImage(); });
        if (!worker.buildDatabase())
            fail(QStringLiteral("report_db"));
    });

    const QVector<QModelIndex> controllers = controllersOf(model);
    qint64 pngBytes = 0;
    const Timing pictures = measure(repeat, [&] {
        LimeReportWorker worker;
        worker.setModel(&model);
        for (const QModelIndex &controller : controllers) {
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            worker.renderScheme(controller).save(&buffer, "PNG");
            pngBytes += png.size();
        }
    });

    int pages = 0;
    const QString pdf = data.filePath(QStringLiteral("report.pdf"));
    const Timing whole = measure(1, [&] {
        LimeReportWorker worker;
        worker.setModel(&model);
        if (!worker.buildDatabase()) {
            fail(QStringLiteral("report_pdf"));
            return;
        }
        ReportEngine engine(nullptr);
        if (!engine.loadFromFile(LimeReportWorker::templateCopyPath(true), false) || !engine.exportToPdf(pdf)) {
            fail(QStringLiteral("report_pdf: ") + engine.lastError());
            return;
        }
        pages = engine.pageCount();
    });

    Prompter::install(nullptr);
    AppPaths::setDataFolder(QString());
    if (!error.isEmpty())
        return error;
    printTiming(QStringLiteral("report_db"), db);
    printTiming(QStringLiteral("report_pictures"), pictures);
    printTiming(QStringLiteral("report_pdf"), whole);
    QTextStream(stdout) << "report_controllers " << controllers.size() << '\n'
                        << "report_png_kib " << pngBytes / 1024 / qMax(1, repeat) << '\n'
                        << "report_pages " << pages << '\n'
                        << "report_pdf_kib " << QFileInfo(pdf).size() / 1024 << '\n';
    return QString();
}
