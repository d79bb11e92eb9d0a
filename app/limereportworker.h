// The solution's report: an SQLite database of every line controller's limits, results, scheme
// picture and cables, the report templates pointed at it, and the report engine's preview.
#pragma once

#include "dialogrunner.h"
#include "schemepicture.h"

#include <QImage>
#include <QModelIndex>
#include <QObject>
#include <QString>

#include <functional>

class PictureEncoding;
class QAbstractItemModel;
class QSettings;
class ReportEngine;
class ReportProgress;

class LimeReportWorker : public QObject
{
    Q_OBJECT
public:
    using PictureFunction = std::function<QImage(const QModelIndex &)>;

    LimeReportWorker();
    ~LimeReportWorker() override;

    // Not owned; read for "Main/Language" and "Main/ShowStandardIcon".
    void setSettings(QSettings *settings);
    // The solution model, not owned.
    void setModel(QAbstractItemModel *model);
    // How each controller's picture is drawn; an empty function restores the scheme as
    // SchemePicture draws it. It is given the controller of the solution the report is made from.
    void setPictureFunction(const PictureFunction &picture);
    // How large the scheme pictures are drawn, and how; as SchemePicture has it unless set.
    void setPictureLimits(const SchemePicture::Limits &limits) { m_pictureLimits = limits; }
    // How the engine runs its preview dialog; exec() unless set.
    void setDialogRunner(const DialogRunner &runner);
    // Told how the database, the pictures, the layout and a PDF export go, and asked whether to
    // go on; not owned. Unset, runReport() shows a progress dialog with Cancel.
    void setProgress(ReportProgress *progress);
    // Whether the last run stopped because the user cancelled it (no box is shown then).
    bool wasCancelled() const { return m_cancelled; }

    // Builds the database and shows the preview; false (after an "Error" box) when there is
    // nothing to show.
    bool runReport();
    // Patches both templates, then drops, creates and fills the tables, each failure with its
    // box; false on failure.
    bool buildDatabase();
    // A copy of the template at source whose connection names databasePath, written to target.
    static bool patchReportTemplate(const QString &source, const QString &databasePath, const QString &target);
    // The files of the report, in the data folder.
    static QString databasePath();
    static QString templateCopyPath(bool english);
    // The engine of the last run; null before the first.
    ReportEngine *engine() const { return m_engine; }
    // The worker's own database connection, removed with the worker.
    QString connectionName() const { return m_connectionName; }

private:
    class Inserts;

    // Every step below returns the text of the box that tells its failure, empty on success.
    bool run();
    // Ends a failed run: the progress goes, then the box with text unless the user cancelled;
    // false.
    bool fail(const QString &text);
    // Opens the database and takes the tables.
    QString openAndCreateTables();
    QString createTables();
    // One row set per line controller of model in solution order, in one transaction; nothing
    // when the user cancels.
    QString fillTables(QAbstractItemModel *model);
    // Draws the controller's picture and hands its rows to encoding as picture; false when the
    // user cancelled.
    bool drawPicture(PictureEncoding &encoding, const QModelIndex &controller, const SchemePicture::GoOn &goOn,
        int *picture, QSize *pixels) const;
    // The controller's rows, with its picture's bytes and size.
    QString insertController(Inserts &inserts, QAbstractItemModel &model, const QModelIndex &controller, int id,
        const QString &baseFile, const QByteArray &png, const QSize &pixels);
    // The component base for every controller's suitable-cable search of one fill: a copy of the
    // cables read once, so that every search gets the same list; empty when there is none.
    QString snapshotCableBase(const QString &folder) const;

    QSettings *m_settings = nullptr;
    QAbstractItemModel *m_model = nullptr;
    PictureFunction m_picture;
    SchemePicture::Limits m_pictureLimits;
    DialogRunner m_dialogRunner;
    ReportProgress *m_progress = nullptr;
    bool m_cancelled = false;
    QString m_connectionName;
    ReportEngine *m_engine = nullptr;
    bool m_englishPatched = false;
    bool m_russianPatched = false;
};
