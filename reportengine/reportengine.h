// Our report engine: reads a report template of our own XML format that names an SQLite database
// and its queries, builds the pages from the rows, and shows them in a modal preview that pages,
// zooms, prints and exports PDF. It knows no more than the programs' report needs.
#pragma once

#include "dialogrunner.h"
#include "reportpager.h"

#include <QObject>
#include <QScopedPointer>
#include <QString>
#include <QStringList>

class ReportEnginePrivate;
class QPainter;
class ReportProgress;

class ReportEngine : public QObject
{
    Q_OBJECT
public:
    // Preview hints: which of the preview's bars are shown; 8 keeps them as the user last set them.
    enum PreviewHint {
        ShowAllPreviewBars = 0,
        HidePreviewToolBar = 1,
        HidePreviewMenuBar = 2,
        HidePreviewStatusBar = 4,
        PreviewBarsUserSetting = 8,
    };

    explicit ReportEngine(QObject *parent);
    ~ReportEngine() override;

    // Reads a template; false with lastError() when it is missing, no template of ours, or holds
    // an element the engine does not know. The flag is kept for the call's shape.
    bool loadFromFile(const QString &path, bool autoLoadPreviewOnChange = false);
    // Has no effect: the preview is always read-only.
    void setResultEditable(bool editable);
    // Builds the pages and shows the modal preview; false with lastError() when the report could
    // not be built or its building was cancelled (nothing is shown then).
    bool previewReport(int hints = PreviewBarsUserSetting);

    // Builds the pages if needed and writes them as PDF through a safe save; a cancelled export
    // leaves no file.
    bool exportToPdf(const QString &path);
    // The number of pages, and the plain text of each, as built from the template's data.
    int pageCount();
    QStringList pageTexts();
    // Paints page index (from 0) as the preview shows it, at 96 units per inch.
    void paintPage(QPainter *painter, int index);
    // The parts of pictures that page index (from 0) shows.
    QVector<ReportPages::PictureSlice> pictureSlices(int index);
    QString lastError() const;
    // Whether the last build or export stopped because the user cancelled it.
    bool wasCancelled() const;

    // Told how the layout and the PDF export go, and asked whether to go on; not owned, null
    // for none.
    void setProgress(ReportProgress *progress);

    // How the preview dialog is run: exec() unless a test sets another.
    void setDialogRunner(const DialogRunner &runner);

private:
    QScopedPointer<ReportEnginePrivate> d;
};
