/*
 * Times the report in stages: the database built without pictures, every scheme drawn and encoded,
 * the preview's road to a painted first page, and the whole report exported as PDF, with its
 * layout and write timed inside. A floor then paints the same slices the report's pages used
 * straight into a second PDF. Everything is written to a temporary data folder while a recording
 * prompter answers every box. A failed step returns its name with the recorded box texts instead
 * of printing.
 */
#include "reportcommand.h"

#include "calccommand.h"

#include "timing.h"

#include "apppaths.h"
#include "limereportworker.h"
#include "modelsolution.h"
#include "pictureencoding.h"
#include "prompter.h"
#include "reportengine.h"
#include "reportpng.h"
#include "reportprogress.h"
#include "schemepicture.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace {

// The most memory the process has held so far, in MiB; -1 where the system does not tell.
long peakMemoryMib()
{
#ifdef Q_OS_UNIX
    rusage usage {};
    // ru_maxrss is taken as KiB and divided by 1024, so 524288 gives 512.
    if (getrusage(RUSAGE_SELF, &usage) == 0)
        return usage.ru_maxrss / 1024;
#endif
    return -1;
}

// Records every box; the report shows one only when something failed.
class RecordingPrompter : public Prompter
{
public:
    QStringList shown;
    // Keeps each box as "title: text" for the error text and answers with its escape button, as if
    // the user dismissed it, so no step waits on input.
    int ask(const Message &message) override
    {
        shown << message.title + QStringLiteral(": ") + message.text;
        return message.escapeButton;
    }
    // Every file request is declined with an empty name.
    QString openFileName(const FileRequest &) override { return QString(); }
    QString saveFileName(const FileRequest &) override { return QString(); }
    QString existingDirectory(const FileRequest &) override { return QString(); }
};

// Notes when the first step is reported, as a progress dialog would show it, and never cancels.
class FirstStepProgress : public ReportProgress
{
public:
    explicit FirstStepProgress(const QElapsedTimer &clock)
        : m_clock(clock)
    {
    }
    // Stays -1 until the first report, then holds the clock's elapsed ms from that call; later
    // calls leave it.
    qint64 firstMs = -1;

protected:
    bool report(Stage, int, int) override
    {
        if (firstMs < 0)
            firstMs = m_clock.elapsed();
        return true;
    }

private:
    // Held by reference, so the clock must outlive this object; the preview keeps both in one
    // lambda.
    const QElapsedTimer &m_clock;
};

// The report's floor: every scheme drawn once, on white, and the parts of it that the report's
// pages show (pages[p] for page p) painted straight into a PDF writer, with no database and no
// PNG; false when the file could not be written.
bool paintFloor(const QVector<QModelIndex> &controllers, const QVector<QVector<ReportPages::PictureSlice>> &pages,
    const QString &path)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(300);
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    painter.setRenderHint(QPainter::LosslessImageRendering);
    // The report's page: A4 at 96 units to the inch, with its margin of 15 mm.
    const double pageWidth = 210 / 25.4 * 96;
    const double margin = 15 / 25.4 * 96;
    // The page is 210 / 25.4 * 96 ≈ 793.7 units wide with a margin of ≈ 56.7. At 300 dpi with no
    // margins, writer.width() is about 2480 pixels, so scale ≈ 3.12 maps report units to device
    // pixels.
    const double scale = writer.width() / pageWidth;
    bool first = true;
    // picture is the controller's position and is matched against slice.picture, so the slices
    // must number pictures in controller order.
    for (int picture = 0; picture < controllers.size(); ++picture) {
        // The scheme drawn as the report draws it, a strip of pages at a time, on the page's white.
        SchemePicture scheme(controllers.at(picture), nullptr);
        scheme.measure();
        QImage strip;
        int stripTop = 0;
        for (const QVector<ReportPages::PictureSlice> &page : pages) {
            // rows becomes the union of this picture's source rectangles on the page, clipped to
            // the scheme; a page without any is skipped.
            QRect rows;
            for (const ReportPages::PictureSlice &slice : page) {
                if (slice.picture == picture)
                    rows |= slice.source.toRect() & QRect(QPoint(), scheme.size());
            }
            if (rows.isEmpty())
                continue;
            // A strip is redrawn only when the page's rows leave it. With a strip from 0 that is
            // 1200 high, rows 1000 to 1500 draw a new strip from 1000 that is 501 high.
            if (strip.isNull() || rows.top() < stripTop || rows.bottom() >= stripTop + strip.height()) {
                stripTop = rows.top();
                // Dropping the old strip first frees it before the next is drawn, so two strips
                // are never held together.
                strip = QImage();
                strip = scheme.rows(stripTop, rows.height(), QImage::Format_RGB32, Qt::white);
            }
            // The writer starts with one page, so only the later pages call newPage.
            if (!first && !writer.newPage())
                return false;
            first = false;
            // The transform is rebuilt on each page: scale, then margin, so slice.target is in
            // report units from the margin's corner.
            painter.resetTransform();
            painter.scale(scale, scale);
            painter.translate(margin, margin);
            for (const ReportPages::PictureSlice &slice : page) {
                if (slice.picture == picture)
                    painter.drawImage(slice.target, strip, slice.source.translated(0, -stripTop));
            }
        }
    }
    return painter.end();
}

// The share of its natural size each picture of the report's database is drawn at, in the order
// of its rows.
QVector<double> pictureShares()
{
    QVector<double> shares;
    const QString connection = QStringLiteral("bench_pictures");
    {
        // db and query live in this block so both are gone before removeDatabase, which Qt warns
        // about while a connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(LimeReportWorker::databasePath());
        QSqlQuery query(db);
        // A share's index is its row's place in id_vorn order. An unreadable header gives 0, and a
        // failed open or query gives an empty vector.
        if (db.open() && query.exec(QStringLiteral("SELECT picture FROM vorn ORDER BY id_vorn"))) {
            while (query.next()) {
                ReportPng::Header header;
                shares.append(ReportPng::readHeader(query.value(0).toByteArray(), &header) ? header.scale : 0);
            }
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return shares;
}

} // namespace

QString printReportTimings(ModelSolution &model, int repeat)
{
    // The folder and its PDFs are deleted when data leaves scope at return; the data folder path
    // is reset to empty before that.
    QTemporaryDir data;
    if (!data.isValid())
        return QStringLiteral("No temporary folder for the report.");
    AppPaths::setDataFolder(data.path());
    RecordingPrompter prompter;
    Prompter::install(&prompter);
    QString error;
    // Only the first failure is kept, with every box recorded up to then, e.g. "report_db: Title:
    // text; Title: text".
    const auto fail = [&](const QString &step) {
        if (error.isEmpty())
            error = step
                + (prompter.shown.isEmpty() ? QString()
                                            : QStringLiteral(": ") + prompter.shown.join(QStringLiteral("; ")));
    };

    const Timing db = measure(repeat, [&] {
        LimeReportWorker worker;
        worker.setModel(&model);
        // The picture function returns an empty image, so report_db measures the database without
        // drawing any scheme.
        worker.setPictureFunction([](const QModelIndex &) { return QImage(); });
        if (!worker.buildDatabase())
            fail(QStringLiteral("report_db"));
    });

    const QVector<QModelIndex> controllers = controllersOf(model);
    qint64 pngBytes = 0;
    const Timing pictures = measure(repeat, [&] {
        // As the report draws and packs them: a picture is taken while the next one is drawn.
        PictureEncoding encoding;
        // waiting holds the id encode returned for the previous scheme. It is taken only after the
        // next encode starts, and the last is taken after the loop, so each picture adds its bytes
        // once per repeat.
        int waiting = -1;
        for (const QModelIndex &controller : controllers) {
            SchemePicture scheme(controller, nullptr);
            const int drawn = scheme.encode(encoding);
            if (waiting >= 0)
                pngBytes += encoding.take(waiting).size();
            waiting = drawn;
        }
        if (waiting >= 0)
            pngBytes += encoding.take(waiting).size();
    });

    // The preview's road: database and pictures, layout, the first page painted.
    qint64 firstProgressMs = -1;
    // Runs once, not repeat times, like the whole-report step below.
    const Timing preview = measure(1, [&] {
        QElapsedTimer clock;
        clock.start();
        FirstStepProgress progress(clock);
        LimeReportWorker worker;
        worker.setModel(&model);
        worker.setProgress(&progress);
        if (!worker.buildDatabase()) {
            fail(QStringLiteral("report_preview"));
            return;
        }
        ReportEngine engine(nullptr);
        engine.setProgress(&progress);
        // A template that fails to load or has no pages fails the step.
        if (!engine.loadFromFile(LimeReportWorker::templateCopyPath(true), false) || engine.pageCount() == 0) {
            fail(QStringLiteral("report_preview: ") + engine.lastError());
            return;
        }
        // 794 by 1123 is A4 at 96 pixels to the inch: 210 / 25.4 * 96 ≈ 793.7 and 297 / 25.4 * 96
        // ≈ 1122.5.
        QImage page(794, 1123, QImage::Format_ARGB32);
        QPainter painter(&page);
        engine.paintPage(&painter, 0);
        firstProgressMs = progress.firstMs;
    });

    int pages = 0;
    const QString pdf = data.filePath(QStringLiteral("report.pdf"));
    QVector<QVector<ReportPages::PictureSlice>> slices;
    double smallestShare = -1;
    Timing layout;
    Timing export_;
    const Timing whole = measure(1, [&] {
        LimeReportWorker worker;
        worker.setModel(&model);
        if (!worker.buildDatabase()) {
            fail(QStringLiteral("report_pdf"));
            return;
        }
        ReportEngine engine(nullptr);
        if (!engine.loadFromFile(LimeReportWorker::templateCopyPath(true), false)) {
            fail(QStringLiteral("report_pdf: ") + engine.lastError());
            return;
        }
        // pageCount is what report_layout times, and the export is timed apart from it, both
        // within whole.
        layout = measure(1, [&] { pages = engine.pageCount(); });
        export_ = measure(1, [&] {
            if (!engine.exportToPdf(pdf))
                fail(QStringLiteral("report_pdf: ") + engine.lastError());
        });
        // Every page's slices are kept so the floor paints exactly the parts the report printed.
        for (int page = 0; page < pages; ++page)
            slices.append(engine.pictureSlices(page));
        // The smallest share of its natural size that any part of a scheme is printed at.
        const QVector<double> shares = pictureShares();
        for (const QVector<ReportPages::PictureSlice> &onPage : qAsConst(slices)) {
            for (const ReportPages::PictureSlice &slice : onPage) {
                // Target width over source width, times the picture's stored scale. A 600-unit
                // target from a 1200-pixel source of a picture stored at 0.5 gives 0.25; a picture
                // past the shares gives 0.
                const double share = slice.target.width() / slice.source.width() * shares.value(slice.picture);
                // smallestShare stays -1 when the report has no slices.
                smallestShare = smallestShare < 0 ? share : qMin(smallestShare, share);
            }
        }
    });

    const QString floorPdf = data.filePath(QStringLiteral("floor.pdf"));
    const Timing floor = measure(1, [&] {
        // If the whole-report step failed, slices is empty and no scheme is painted; the earlier
        // error is still the one returned.
        if (!paintFloor(controllers, slices, floorPdf))
            fail(QStringLiteral("report_floor"));
    });

    Prompter::install(nullptr);
    AppPaths::setDataFolder(QString());
    // On any failure nothing is printed and the first step's error is returned.
    if (!error.isEmpty())
        return error;
    printTiming(QStringLiteral("report_db"), db);
    printTiming(QStringLiteral("report_pictures"), pictures);
    printTiming(QStringLiteral("report_pdf"), whole);
    printTiming(QStringLiteral("report_layout"), layout);
    printTiming(QStringLiteral("report_pdf_write"), export_);
    printTiming(QStringLiteral("report_preview_first_page"), preview);
    QTextStream(stdout) << "report_floor_ms " << QString::number(floor.medianMs, 'f', 3) << '\n';
    printRatio(QStringLiteral("report_vs_floor_ratio"), whole.medianMs, floor.medianMs);
    printRatio(QStringLiteral("report_preview_first_page_vs_floor_ratio"), preview.medianMs, floor.medianMs);
    // pngBytes adds up over every repeat, so dividing by repeat gives one pass's KiB.
    QTextStream(stdout) << "report_controllers " << controllers.size() << '\n'
                        << "report_png_kib " << pngBytes / 1024 / qMax(1, repeat) << '\n'
                        << "report_pages " << pages << '\n'
                        << "report_pdf_kib " << QFileInfo(pdf).size() / 1024 << '\n'
                        << "report_floor_pdf_kib " << QFileInfo(floorPdf).size() / 1024 << '\n'
                        << "report_first_progress_ms " << firstProgressMs << '\n'
                        << "report_smallest_picture_share " << QString::number(smallestShare, 'f', 3) << '\n'
                        << "report_peak_memory_mib " << peakMemoryMib() << '\n';
    // pages is at least 1 here, so a report with no pages divides by one.
    printRatio(QStringLiteral("report_pdf_ms_per_page"), whole.medianMs, qMax(1, pages));
    return QString();
}
