/*
 * Turns a loaded template into a ReportDocument on the first call that needs pages, and reuses
 * that document for the preview, the PDF export, the page count, the page texts, painting and
 * picture slices until another template is loaded. Each engine adds its own SQLite connection when
 * it is made and removes it when it is destroyed. A progress object, when set, is reset and
 * finished around the layout, and again around the PDF export.
 */
#include "reportengine.h"

#include "reportdata.h"
#include "reportdocument.h"
#include "reportpreviewdialog.h"
#include "reportprogress.h"
#include "reporttemplate.h"

#include <QApplication>
#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>

namespace {

// Counts the engines made so far, so each gets its own connection name: the first is
// ReportEngine-1, the next ReportEngine-2.
QAtomicInt g_connections;

} // namespace

class ReportEnginePrivate
{
public:
    QString connectionName;
    QString templatePath;
    bool loaded = false;
    ReportTemplate::Template report;
    QScopedPointer<ReportDocument> document;
    QString lastError;
    bool cancelled = false;
    DialogRunner runner = execDialogRunner();
    ReportProgress *progress = nullptr;

    // The database path as the template names it; a relative one lies next to the template.
    QString databasePath() const { return QFileInfo(templatePath).absoluteDir().absoluteFilePath(report.databaseName); }

    // Builds the pages once and keeps them for every later call. The cancelled flag is cleared on
    // each call, the cached case included, so it tells only of the latest attempt. A failed data
    // load drops the half-made document.
    bool build()
    {
        cancelled = false;
        if (document)
            return true;
        if (!loaded) {
            lastError = QStringLiteral("no report template is loaded");
            return false;
        }
        if (progress) {
            progress->reset();
            progress->advance(ReportProgress::Stage::Layout, 0, 0);
        }
        document.reset(new ReportDocument);
        ReportData data;
        QString reason;
        if (!data.load(report, connectionName, databasePath(), document->pictures(), &reason)) {
            document.reset();
            lastError = reason;
            finishProgress();
            return false;
        }
        // A Cancel pressed while the last page was laid out still keeps the preview away.
        const bool built = document->build(report, data, progress);
        if (!finishProgress() || !built) {
            document.reset();
            cancelled = true;
            lastError = QStringLiteral("the report was cancelled");
        }
        return !cancelled;
    }

    // False when the user cancelled.
    bool finishProgress() { return !progress || progress->finish(); }
};

ReportEngine::ReportEngine(QObject *parent)
    : QObject(parent)
    , d(new ReportEnginePrivate)
{
    // A connection of the engine's own, so the program's default connection stays untouched.
    d->connectionName = QStringLiteral("ReportEngine-%1").arg(g_connections.fetchAndAddRelaxed(1) + 1);
    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), d->connectionName);
}

ReportEngine::~ReportEngine()
{
    // The name is copied first because d is destroyed before the connection is removed.
    const QString name = d->connectionName;
    d.reset();
    QSqlDatabase::removeDatabase(name);
}

bool ReportEngine::loadFromFile(const QString &path, bool autoLoadPreviewOnChange)
{
    Q_UNUSED(autoLoadPreviewOnChange)
    d->loaded = false;
    // Everything from an earlier template is dropped before reading, so a failed load leaves no
    // template loaded and no pages built.
    d->document.reset();
    d->report = ReportTemplate::Template();
    d->templatePath = path;
    QFile file(path);
    // A directory or a missing path fails here, as does a file that cannot be opened.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        d->lastError = QStringLiteral("the report template \"%1\" cannot be read").arg(path);
        return false;
    }
    QString reason;
    if (!ReportTemplate::parse(file.readAll(), d->report, &reason)) {
        d->lastError = QStringLiteral("the report template \"%1\" is not usable: %2").arg(path, reason);
        return false;
    }
    d->loaded = true;
    d->lastError.clear();
    return true;
}

void ReportEngine::setResultEditable(bool)
{
    // Kept for the caller's shape: the preview only ever shows the result, nothing in it edits.
}

bool ReportEngine::previewReport(int hints)
{
    if (!d->build())
        return false;
    ReportPreviewDialog dialog(d->document.data(), d->runner, QApplication::activeWindow());
    dialog.setProgress(d->progress);
    // The preview has no menu or status bar; its one tool bar keeps its place unless hidden.
    dialog.setToolBarVisible(!(hints & HidePreviewToolBar));
    d->runner(&dialog);
    return true;
}

bool ReportEngine::exportToPdf(const QString &path)
{
    if (!d->build())
        return false;
    QString reason;
    // Reset again after the build, which has already finished the progress for the layout.
    if (d->progress)
        d->progress->reset();
    const bool written = d->document->writePdf(path, &reason, d->progress);
    d->finishProgress();
    if (!written) {
        // Cancellation is read only from the progress: with none set, any failure is reported as a
        // write error.
        d->cancelled = d->progress && d->progress->cancelled();
        d->lastError = d->cancelled ? QStringLiteral("the PDF export was cancelled")
                                    : QStringLiteral("the PDF file \"%1\" could not be written: %2").arg(path, reason);
        return false;
    }
    return true;
}

int ReportEngine::pageCount()
{
    // Each of these builds on first use; when the build fails they answer with nothing, and
    // lastError() says why.
    return d->build() ? d->document->pageCount() : 0;
}

QStringList ReportEngine::pageTexts()
{
    return d->build() ? d->document->pageTexts() : QStringList();
}

void ReportEngine::paintPage(QPainter *painter, int index)
{
    if (d->build())
        d->document->paintPage(painter, index);
}

QVector<ReportPages::PictureSlice> ReportEngine::pictureSlices(int index)
{
    return d->build() ? d->document->pictureSlices(index) : QVector<ReportPages::PictureSlice>();
}

bool ReportEngine::wasCancelled() const
{
    return d->cancelled;
}

void ReportEngine::setProgress(ReportProgress *progress)
{
    d->progress = progress;
}

QString ReportEngine::lastError() const
{
    return d->lastError;
}

void ReportEngine::setDialogRunner(const DialogRunner &runner)
{
    // A null runner falls back to exec(), so a runner is always set.
    d->runner = runner ? runner : execDialogRunner();
}
