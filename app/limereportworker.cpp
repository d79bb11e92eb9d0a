/*
 * Builds the solution's report and shows its preview. runReport supplies a progress dialog when
 * none is set, then run calls buildDatabase and loads a patched template into a new ReportEngine
 * for the preview. buildDatabase copies the solution, rewrites both templates so that they name
 * the database file, recreates the tables and fills them in one transaction. Inserts writes one
 * set of rows per line controller, one controller behind the drawing of the next picture. Each
 * step returns the text of its failure box, empty on success, and fail turns that text into a box
 * unless the user cancelled.
 */
#include "limereportworker.h"

#include "apppaths.h"
#include "basereading.h"
#include "cablelengthsummary.h"
#include "calculatevyx.h"
#include "componentbasefile.h"
#include "componentbaselocation.h"
#include "modelsolution.h"
#include "pictureencoding.h"
#include "prompter.h"
#include "reportengine.h"
#include "reportprogress.h"
#include "solutioncopy.h"
#include "vyxitem.h"
#include "xmlfile.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QScopedPointer>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTemporaryDir>

namespace {

// The boxes of the report keep these texts in every language: they are not translated.
const QString ErrorTitle = QStringLiteral("Error");
const QString ErrorToCreateOrder = QStringLiteral("Error to create order!");
// These are prefixes: the database's own error text is appended to them, as in AppendDataError +
// lastError().text().
const QString SqlNotOpenError = QStringLiteral("SQL is not open! ");
const QString CreateTablesError = QStringLiteral("CreateTables error! ");
const QString AppendDataError = QStringLiteral("AppendData error! ");

// Text columns are declared TEXT, so that a name such as "007" or "1e3" is kept as written; the
// figures keep the types the report's queries know them by.
const char *const CreateStatements[] = {
    "CREATE TABLE vorn (id_vorn INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, name TEXT, count_connected_au "
    "int,max_count_address int,max_down_of_voltage QString,max_sum_capacity QString,max_sum_resistance "
    "QString,max_sum_consumption_au QString,factor_temp QString,temp_of_envorenment QString,picture "
    "QByteArray,widthPicture int,heightPicture int)",
    "CREATE TABLE vorn_calculation(id_vorn int,sum_capacity QString,sum_resistance QString,sum_consumption "
    "QString,busy_address int,result_text TEXT)",
    "CREATE TABLE vorn_recomended_cables(id_vorn int,name TEXT,diameter QString,resistance QString,capacity "
    "QString)",
    "CREATE TABLE vorn_sum_used_cables(id_vorn int,name TEXT,diameter QString,length QString)",
    "CREATE TABLE vorn_used_cables(id_vorn int,name TEXT,diameter QString,length QString)",
};

// "sqlite_sequence" cannot be dropped; its row for "vorn" goes with that table, so the ids of a
// new run start at 1 again.
const char *const DropStatements[] = {
    "DROP TABLE vorn",
    "DROP TABLE vorn_calculation",
    "DROP TABLE vorn_recomended_cables",
    "DROP TABLE vorn_sum_used_cables",
    "DROP TABLE vorn_used_cables",
    "DROP TABLE sqlite_sequence",
};

// id_vorn is assigned by AUTOINCREMENT, and the tables are recreated on each run, so the first
// controller gets id 1. This matches the id that fillTables passes explicitly to the other four
// tables as long as the rows go in in order.
const char *const InsertVorn
    = "INSERT INTO vorn (name, count_connected_au, max_count_address, max_down_of_voltage, max_sum_capacity, "
      "max_sum_resistance, max_sum_consumption_au, factor_temp, temp_of_envorenment, picture, widthPicture, "
      "heightPicture)VALUES (:name, :count_connected_au, :max_count_address, :max_down_of_voltage, "
      ":max_sum_capacity, :max_sum_resistance, :max_sum_consumption_au, :factor_temp, :temp_of_envorenment, "
      ":picture, :widthPicture, :heightPicture );";
const char *const InsertRecommended = "INSERT INTO vorn_recomended_cables (id_vorn, name, diameter, resistance, "
                                      "capacity)VALUES (:id_vorn, :name, :diameter, :resistance, :capacity);";
const char *const InsertCalculation
    = "INSERT INTO vorn_calculation (id_vorn, sum_capacity, sum_resistance, sum_consumption, busy_address, "
      "result_text)VALUES (:id_vorn, :sum_capacity, :sum_resistance, :sum_consumption, :busy_address, "
      ":result_text );";
const char *const InsertUsed = "INSERT INTO vorn_used_cables (id_vorn, name, diameter, length)VALUES (:id_vorn, "
                               ":name, :diameter, :length);";
const char *const InsertSumUsed = "INSERT INTO vorn_sum_used_cables (id_vorn, name, diameter, length)VALUES "
                                  "(:id_vorn, :name, :diameter, :length);";

// The wait cursor while the database is built; boxes are shown after it is gone.
class WaitCursor
{
public:
    // The override cursor is only set in a GUI application; under a plain QCoreApplication nothing
    // is set, and m_active tells the destructor not to restore a cursor that was never pushed.
    WaitCursor()
        : m_active(qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr)
    {
        if (m_active)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WaitCursor()
    {
        if (m_active)
            QApplication::restoreOverrideCursor();
    }
    // A copy would restore the override cursor a second time when it is destroyed.
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;

private:
    bool m_active;
};

// Every grandchild of the solution in column 0, project by project and then row by row. For
// example, projects with 2 and 3 controllers give 5 indexes, the first project's two first.
QVector<QModelIndex> controllersOf(const QAbstractItemModel &model, const QModelIndex &solution)
{
    QVector<QModelIndex> controllers;
    for (int p = 0; p < model.rowCount(solution); ++p) {
        const QModelIndex project = model.index(p, 0, solution);
        for (int k = 0; k < model.rowCount(project); ++k)
            controllers.append(model.index(k, 0, project));
    }
    return controllers;
}

} // namespace

// The five inserts of one fill, prepared once. Each writes one table's rows of a controller and,
// like every step of the worker, returns the text of the box that tells its failure, empty when
// it succeeded.
class LimeReportWorker::Inserts
{
public:
    // The queries are only bound to db here; prepare() must succeed before any of the write
    // methods is used.
    explicit Inserts(const QSqlDatabase &db)
        : m_vorn(db)
        , m_recommended(db)
        , m_calculation(db)
        , m_used(db)
        , m_sumUsed(db)
    {
    }

    QString prepare()
    {
        // Each query is paired with its statement and with the table name that the log and the
        // failure text use.
        const std::pair<QSqlQuery *, std::pair<const char *, const char *>> queries[] = {
            { &m_vorn, { InsertVorn, "vorn" } },
            { &m_recommended, { InsertRecommended, "vorn_recomended_cables" } },
            { &m_calculation, { InsertCalculation, "vorn_calculation" } },
            { &m_used, { InsertUsed, "vorn_used_cables" } },
            { &m_sumUsed, { InsertSumUsed, "vorn_sum_used_cables" } },
        };
        for (const auto &query : queries) {
            // The first failed prepare stops the loop. fillTables then sees the error, builds no
            // controller list and writes nothing.
            if (!query.first->prepare(QLatin1String(query.second.first)))
                return failed(*query.first, query.second.second);
        }
        return QString();
    }

    QString vorn(const QAbstractItemModel &model, const QModelIndex &controller, int unitCount, const QByteArray &png,
        const QSize &pixels)
    {
        // Every limit is read from the model as text, so the columns declared QString get the same
        // text the model gives for that role.
        const auto text = [&](int role) { return model.data(controller, role).toString(); };
        m_vorn.bindValue(QStringLiteral(":name"), text(VyxRole::Name));
        m_vorn.bindValue(QStringLiteral(":count_connected_au"), unitCount);
        m_vorn.bindValue(QStringLiteral(":max_count_address"), text(VyxRole::MaxCountAddress));
        m_vorn.bindValue(QStringLiteral(":max_down_of_voltage"), text(VyxRole::VoltageDown));
        m_vorn.bindValue(QStringLiteral(":max_sum_capacity"), text(VyxRole::Capacity));
        m_vorn.bindValue(QStringLiteral(":max_sum_resistance"), text(VyxRole::SumResistance));
        m_vorn.bindValue(QStringLiteral(":max_sum_consumption_au"), text(VyxRole::SumConsumption));
        m_vorn.bindValue(QStringLiteral(":factor_temp"), text(VyxRole::TemperatureFactor));
        m_vorn.bindValue(QStringLiteral(":temp_of_envorenment"), text(VyxRole::Temperature));
        m_vorn.bindValue(QStringLiteral(":picture"), png);
        m_vorn.bindValue(QStringLiteral(":widthPicture"), pixels.width());
        m_vorn.bindValue(QStringLiteral(":heightPicture"), pixels.height());
        return run(m_vorn, "vorn");
    }

    QString recommended(int id, const QStandardItemModel &suitable)
    {
        for (int row = 0; row < suitable.rowCount(); ++row) {
            const auto cell = [&](int column) { return suitable.index(row, column).data(Qt::EditRole).toString(); };
            m_recommended.bindValue(QStringLiteral(":id_vorn"), id);
            m_recommended.bindValue(QStringLiteral(":name"), cell(0));
            m_recommended.bindValue(QStringLiteral(":diameter"), cell(1).toDouble());
            m_recommended.bindValue(QStringLiteral(":resistance"), cell(2).toDouble());
            m_recommended.bindValue(QStringLiteral(":capacity"), cell(3).toDouble());
            const QString error = run(m_recommended, "vorn_recomended_cables");
            if (!error.isEmpty())
                return error;
        }
        return QString();
    }

    QString calculation(int id, const VyxCalcResult &result)
    {
        m_calculation.bindValue(QStringLiteral(":id_vorn"), id);
        m_calculation.bindValue(QStringLiteral(":sum_capacity"), result.capacitanceUf);
        m_calculation.bindValue(QStringLiteral(":sum_resistance"), result.resistanceOhm);
        m_calculation.bindValue(QStringLiteral(":sum_consumption"), result.consumptionMa);
        m_calculation.bindValue(QStringLiteral(":busy_address"), result.occupiedAddresses);
        m_calculation.bindValue(QStringLiteral(":result_text"), result.message);
        return run(m_calculation, "vorn_calculation");
    }

    // A piece and a total are written alike, each to its own table.
    template<typename Row> QString cables(int id, const QVector<Row> &rows, bool totals)
    {
        // The same bindings serve both tables: totals picks the summed-cable query, otherwise the
        // per-piece query. Row must have name, sizeMm and lengthM.
        QSqlQuery &query = totals ? m_sumUsed : m_used;
        for (const Row &row : rows) {
            query.bindValue(QStringLiteral(":id_vorn"), id);
            query.bindValue(QStringLiteral(":name"), row.name);
            query.bindValue(QStringLiteral(":diameter"), row.sizeMm);
            query.bindValue(QStringLiteral(":length"), row.lengthM);
            const QString error = run(query, totals ? "vorn_sum_used_cables" : "vorn_used_cables");
            if (!error.isEmpty())
                return error;
        }
        return QString();
    }

private:
    QSqlQuery m_vorn;
    QSqlQuery m_recommended;
    QSqlQuery m_calculation;
    QSqlQuery m_used;
    QSqlQuery m_sumUsed;

    // Runs the already bound query; a failure is logged and turned into the AppendDataError text.
    static QString run(QSqlQuery &query, const char *table) { return query.exec() ? QString() : failed(query, table); }

    // Logs the failed statement's error by table as the log has always named it.
    static QString failed(const QSqlQuery &query, const char *table)
    {
        const QString error = query.lastError().text();
        qDebug().noquote() << QStringLiteral("INSERT INTO %1 error!").arg(QLatin1String(table)) << error;
        return AppendDataError + error;
    }
};

// The connection name carries this object's address in hex, so two workers alive at once never
// share a connection. The database name is only set by openAndCreateTables.
LimeReportWorker::LimeReportWorker()
    : QObject(nullptr)
    , m_connectionName(QStringLiteral("vorn_report_%1").arg(quintptr(this), 0, 16))
{
    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
}

LimeReportWorker::~LimeReportWorker()
{
    // The engine may read the database; it goes before the connection.
    delete m_engine;
    {
        // The handle lives in its own scope so that no QSqlDatabase copy is left when
        // removeDatabase runs; Qt warns about, and keeps, a connection that is still referenced.
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

void LimeReportWorker::setSettings(QSettings *settings)
{
    m_settings = settings;
}

void LimeReportWorker::setModel(QAbstractItemModel *model)
{
    m_model = model;
}

void LimeReportWorker::setPictureFunction(const PictureFunction &picture)
{
    m_picture = picture;
}

void LimeReportWorker::setDialogRunner(const DialogRunner &runner)
{
    m_dialogRunner = runner;
}

void LimeReportWorker::setProgress(ReportProgress *progress)
{
    m_progress = progress;
}

QString LimeReportWorker::databasePath()
{
    return AppPaths::dataFolder() + QStringLiteral("/vorn_report.db");
}

QString LimeReportWorker::templateCopyPath(bool english)
{
    return AppPaths::dataFolder()
        + (english ? QStringLiteral("/vorn_report_en.lrxml") : QStringLiteral("/vorn_report_ru.lrxml"));
}

bool LimeReportWorker::runReport()
{
    // The progress dialog with its Cancel is up from the first step, unless one is given.
    QScopedPointer<ReportProgressDialog> ownProgress;
    // The caller's progress, possibly null, is kept so it can be put back after the run.
    ReportProgress *const given = m_progress;
    if (!m_progress) {
        // The dialog belongs to this call: the scoped pointer deletes it when runReport returns.
        ownProgress.reset(new ReportProgressDialog(QApplication::activeWindow()));
        m_progress = ownProgress.data();
    }
    const bool shown = run();
    // The engine outlives this call. Without this it would keep a pointer to the dialog that has
    // just been deleted; it gets the caller's progress, or null, instead.
    if (m_engine)
        m_engine->setProgress(given);
    m_progress = given;
    return shown;
}

bool LimeReportWorker::run()
{
    if (!buildDatabase())
        return fail(ErrorToCreateOrder);
    // Each run gets a fresh engine; the previous run's engine, and its preview, goes here.
    delete m_engine;
    m_engine = new ReportEngine(this);
    if (m_dialogRunner)
        m_engine->setDialogRunner(m_dialogRunner);
    m_engine->setProgress(m_progress);
    // Any nonzero "Main/Language" means English. Without settings the Russian template is used.
    const bool english = m_settings && m_settings->value(QStringLiteral("Main/Language")).toInt() != 0;
    // The patch flags were set by the buildDatabase that has just run, for this database path.
    const bool patched = english ? m_englishPatched : m_russianPatched;
    // A copy that was not written would show a template pointing at another database, or none.
    if (!patched || !m_engine->loadFromFile(templateCopyPath(english), false)) {
        // Only a copy that was written and then failed to load has an engine error worth logging.
        if (patched)
            qDebug().noquote() << "Report template not loaded:" << m_engine->lastError();
        return fail(ErrorToCreateOrder);
    }
    m_engine->setResultEditable(false);
    if (!m_engine->previewReport(ReportEngine::PreviewBarsUserSetting)) {
        // A preview the user cancelled ends without a box, because fail checks m_cancelled.
        m_cancelled = m_engine->wasCancelled();
        if (!m_cancelled)
            qDebug().noquote() << "Report not built:" << m_engine->lastError();
        return fail(ErrorToCreateOrder);
    }
    return true;
}

bool LimeReportWorker::fail(const QString &text)
{
    // A box goes up only once the progress dialog is gone; a Cancel seen as it goes counts.
    if (m_progress && !m_progress->finish())
        m_cancelled = true;
    if (!m_cancelled)
        Prompter::show(Prompter::Icon::Critical, nullptr, ErrorTitle, text, QStringLiteral("OK"));
    return false;
}

bool LimeReportWorker::buildDatabase()
{
    QString error;
    // Cleared first, so that a cancellation left from an earlier run does not hide this run's box.
    m_cancelled = false;
    // The report is made from a copy taken before any event runs: whatever the events deliver
    // while it is built reaches the solution, never the report. A solution that cannot be copied
    // is read itself; the focus held back while the report runs keeps it as it is.
    const auto *solution = qobject_cast<const ModelSolution *>(m_model);
    // copySolution may give null; the fill then reads m_model itself.
    const std::unique_ptr<ModelSolution> copy = solution ? copySolution(*solution) : nullptr;
    if (m_progress) {
        // The progress starts again at the database stage for each build.
        m_progress->reset();
        m_progress->advance(ReportProgress::Stage::Database, 0, 0);
    }
    {
        // The cursor is restored when this block ends, before fail can show a box.
        WaitCursor wait;
        const QString folder = AppPaths::dataFolder();
        QDir().mkpath(folder);
        const QString database = databasePath();
        // Both templates are rewritten on every build, whatever the language, so either copy names
        // the current database file.
        m_englishPatched = patchReportTemplate(
            AppPaths::resolve(QStringLiteral("./report/vorn_report_en.lrxml")), database, templateCopyPath(true));
        m_russianPatched = patchReportTemplate(
            AppPaths::resolve(QStringLiteral("./report/vorn_report_ru.lrxml")), database, templateCopyPath(false));

        error = openAndCreateTables();
        if (error.isEmpty())
            error = fillTables(copy ? copy.get() : m_model);
        // The engine reads the file through a connection of its own.
        QSqlDatabase::database(m_connectionName, false).close();
    }
    // A Cancel pressed during the fill is read once the block is done. fillTables has already
    // rolled back, so the tables are left empty.
    m_cancelled = m_progress && m_progress->cancelled();
    // This returns true only if there is no error and no cancel. Otherwise fail runs; with an
    // empty error it only closes the progress, because m_cancelled suppresses the box.
    return (error.isEmpty() && !m_cancelled) || fail(error);
}

QString LimeReportWorker::openAndCreateTables()
{
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    const QString path = databasePath();
    // SQLite follows a link, and creates the missing target of a dangling one, wherever it points;
    // a FIFO would block it. Only a regular file, or none, is the report's database.
    const QFileInfo present(path);
    // A dangling link reports exists() as false, so isSymLink() is tested as well. A link, a
    // folder or a FIFO is refused, while a regular file or nothing at all passes.
    if ((present.exists() || present.isSymLink()) && (!present.isFile() || present.isSymLink()))
        return SqlNotOpenError + QDir::toNativeSeparators(path) + QStringLiteral(" is not a regular file");
    db.setDatabaseName(path);
    QString error;
    if (!db.open())
        error = SqlNotOpenError + db.lastError().text();
    else
        error = createTables();
    // Success returns the empty text at once; the rest only handles a failed open or a failed
    // create.
    if (error.isEmpty())
        return error;

    // The file is only a cache of the last report: a damaged one is replaced. Anything else in
    // its place (a folder, a link) is the user's and stays.
    const QFileInfo info(path);
    // The check is repeated after the failure. A path that is still not a regular file, including
    // one where nothing was created, keeps the original error.
    if (!info.isFile() || info.isSymLink())
        return error;
    // The connection is closed before the file is deleted; SQLite holds it open otherwise.
    db.close();
    qDebug().noquote() << "Report database replaced:" << error;
    if (!QFile::remove(path))
        return error;
    // Reopening on the removed path makes a new empty file, which then gets the tables.
    if (!db.open())
        return SqlNotOpenError + db.lastError().text();
    return createTables();
}

QString LimeReportWorker::createTables()
{
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    QSqlQuery query(db);
    // Drop failures are ignored: on the first run no table exists, and sqlite_sequence cannot be
    // dropped at all.
    for (const char *statement : DropStatements)
        query.exec(QLatin1String(statement));
    // The first failed CREATE stops the loop, and its error is returned.
    for (const char *statement : CreateStatements) {
        if (!query.exec(QLatin1String(statement)))
            return CreateTablesError + query.lastError().text();
    }
    return QString();
}

QString LimeReportWorker::snapshotCableBase(const QString &folder) const
{
    const ComponentBaseFile::FailureTexts texts = CalculateVyx::baseFailureTexts();
    // The user's base, or the starter one, is read; failure texts come from CalculateVyx. A base
    // that is not usable gives an empty path, so no recommended cables are written.
    const BaseReading::Outcome base = BaseReading::userOrStarter(BaseReading::Content::Cables, &texts);
    if (!base.usable())
        return QString();

    ComponentBase cables;
    // Only the usable cables are kept in the saved copy.
    cables.cables = base.read.usableCables();
    const QString path = folder + QLatin1Char('/') + ComponentBaseLocation::fileName();
    return ComponentBaseFile::save(path, cables).ok() ? path : QString();
}

QString LimeReportWorker::fillTables(QAbstractItemModel *model)
{
    // Row 0 of the model's root is taken as the solution item. A null or empty model gives an
    // invalid index and the AppendDataError box.
    const QModelIndex solution = model ? model->index(0, 0) : QModelIndex();
    if (!solution.isValid()) {
        qDebug() << "Solution is not open!";
        return AppendDataError;
    }
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    // Every row goes into one transaction, so that the rollback below can empty it all.
    if (!db.transaction())
        return AppendDataError + db.lastError().text();
    // The temporary folder, and the base copy saved in it, exist until fillTables returns, so
    // every controller's search uses them.
    QTemporaryDir baseFolder;
    const QString baseFile = baseFolder.isValid() ? snapshotCableBase(baseFolder.path()) : QString();

    Inserts inserts(db);
    QString error = inserts.prepare();
    // If preparing failed, the list stays empty and the loop condition already fails on the error.
    const QVector<QModelIndex> controllers = error.isEmpty() ? controllersOf(*model, solution) : QVector<QModelIndex>();
    // A controller's rows go in once its picture is encoded, while the next picture is drawn.
    PictureEncoding encoding;
    // -1 means no picture is waiting to be written.
    int waiting = -1;
    QSize waitingPixels;
    // The loop runs one step past the last controller to write the last pending one. With 3
    // controllers: i=0 draws c0; i=1 draws c1 and writes c0 with id 1; i=2 draws c2 and writes c1
    // with id 2; i=3 draws nothing and writes c2 with id 3.
    for (int i = 0; error.isEmpty() && i <= controllers.size(); ++i) {
        // A cancelled fill is rolled back: the tables stay empty rather than half filled.
        const auto goOn
            = [&] { return ReportProgress::step(m_progress, ReportProgress::Stage::Pictures, i, controllers.size()); };
        int drawing = -1;
        QSize pixels;
        // When drawPicture returns false the loop ends with no error text; the pending controller
        // is not written.
        if (i < controllers.size() && !drawPicture(encoding, controllers.at(i), goOn, &drawing, &pixels))
            break;
        if (waiting >= 0) {
            // take hands over the encoded bytes of the picture started on the previous step, which
            // belongs to controllers.at(i - 1).
            error = insertController(
                inserts, *model, controllers.at(i - 1), i, baseFile, encoding.take(waiting), waitingPixels);
        }
        // The picture just started becomes the pending one; drawing stays -1 on the extra last
        // step.
        waiting = drawing;
        waitingPixels = pixels;
    }

    const bool cancelled = m_progress && m_progress->cancelled();
    // The commit only runs on an error-free, uncancelled fill.
    if (error.isEmpty() && !cancelled && !db.commit())
        error = AppendDataError + db.lastError().text();
    // A failed commit, an insert error or a cancel all leave the tables as they were before the
    // transaction.
    if (!error.isEmpty() || cancelled)
        db.rollback();
    return error;
}

bool LimeReportWorker::drawPicture(PictureEncoding &encoding, const QModelIndex &controller,
    const SchemePicture::GoOn &goOn, int *picture, QSize *pixels) const
{
    // Asked first, so that a Cancel stops the fill before any drawing.
    if (!goOn())
        return false;
    if (m_picture) {
        QImage image = m_picture(controller);
        // Images already in either ARGB32 form are used as they are; any other format is converted
        // to ARGB32.
        if (image.format() != QImage::Format_ARGB32 && image.format() != QImage::Format_ARGB32_Premultiplied)
            image = image.convertToFormat(QImage::Format_ARGB32);
        *pixels = image.size();
        *picture = encoding.start(image.size(), 1);
        encoding.add(*picture, image, image.rect());
        return true;
    }
    // The scheme is drawn with the worker's settings and limits. encode gets goOn so that it can
    // stop part way, and a negative index means no picture.
    SchemePicture scheme(controller, m_settings, m_pictureLimits);
    *picture = scheme.encode(encoding, goOn);
    *pixels = scheme.size();
    return *picture >= 0;
}

QString LimeReportWorker::insertController(Inserts &inserts, QAbstractItemModel &model, const QModelIndex &controller,
    int id, const QString &baseFile, const QByteArray &png, const QSize &pixels)
{
    // The size of the encoded picture is logged for each controller.
    qDebug().noquote() << "countBufferSize" << png.size();
    CalculateVyx calc(&model);
    // The channel is prepared before results() is asked for.
    calc.prepareChannel(controller);
    const VyxCalcResult result = calc.results(controller);
    // Taken before the search, which leaves the drops of its last cable behind.
    const QMap<QModelIndex, double> drops = calc.dropsOrdinary();

    // A picture without bytes is stored as 0 by 0, so its size never describes a missing image.
    QString error = inserts.vorn(model, controller, result.unitCount, png, png.isEmpty() ? QSize(0, 0) : pixels);
    // Recommended cables are only searched when a base snapshot was saved.
    if (error.isEmpty() && !baseFile.isEmpty())
        error = inserts.recommended(id, *calc.suitableCables(controller, baseFile));
    if (error.isEmpty())
        error = inserts.calculation(id, result);
    // A failure in the first three tables skips the cable tables.
    if (!error.isEmpty())
        return error;
    CableLengthSummary summary;
    // The summary is built from the drops taken before the suitable-cable search.
    summary.setDrops(controller, &model, drops);
    error = inserts.cables(id, summary.pieces(), false);
    // Pieces are written first and totals second; the totals are skipped if the pieces failed.
    return error.isEmpty() ? inserts.cables(id, summary.totals(), true) : error;
}

bool LimeReportWorker::patchReportTemplate(const QString &source, const QString &databasePath, const QString &target)
{
    QDomDocument document(QStringLiteral("mydocument"));
    QString reason;
    if (!XmlFile::readDocument(source, document, &reason)) {
        qDebug().noquote() << "Report template" << source << "not read:" << reason;
        return false;
    }
    // A template without any databaseName element is refused without a log message.
    if (document.elementsByTagName(QStringLiteral("databaseName")).isEmpty())
        return false;
    QDomElement element = document.firstChildElement(QStringLiteral("Report"));
    // Each step takes the first child of that name, so only the first connection of the first
    // data-source manager is reached; a missing level leaves a null element.
    for (const char *name : { "object", "datasourcesManager", "connections", "item", "databaseName" })
        element = element.firstChildElement(QLatin1String(name));
    // Only the first connection is the report's; a database name anywhere else is not ours to set.
    if (element.isNull()) {
        qDebug().noquote() << "Report template" << source << "has no connection's database name";
        return false;
    }
    // Everything inside the element is replaced by one text node holding the path.
    while (element.hasChildNodes())
        element.removeChild(element.firstChild());
    element.appendChild(document.createTextNode(databasePath));

    // The copy is written with an indent of 1. A write failure returns false, and run then refuses
    // to load that language's copy.
    if (!XmlFile::saveFile(target, document.toByteArray(1), &reason)) {
        qDebug() << "Failed to open file for writing.";
        qDebug().noquote() << target << reason;
        return false;
    }
    return true;
}
