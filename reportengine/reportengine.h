// Our report engine: reads a report template of our own XML format that names an SQLite database
// and its queries, builds the pages from the rows, and shows them in a modal preview that pages,
// zooms, prints and exports PDF. It knows no more than the programs' report needs.
#pragma once

#include "dialogrunner.h"

#include <QObject>
#include <QScopedPointer>
#include <QString>
#include <QStringList>

class ReportEnginePrivate;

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
    void setResultEditable(bool editable);
    // Builds the pages and shows the modal preview; false with lastError() when the report could
    // not be built (nothing is shown then).
    bool previewReport(int hints = PreviewBarsUserSetting);

    // Builds the pages if needed and writes them as PDF through a safe save.
    bool exportToPdf(const QString &path);
    // The number of pages, and the plain text of each, as built from the template's data.
    int pageCount();
    QStringList pageTexts();
    QString lastError() const;

    // How the preview dialog is run: exec() unless a test sets another.
    void setDialogRunner(const DialogRunner &runner);

private:
    QScopedPointer<ReportEnginePrivate> d;
};
