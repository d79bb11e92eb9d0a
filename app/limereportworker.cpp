#include "limereportworker.h"

#include "apppaths.h"
#include "basereading.h"
#include "cablelengthsummary.h"
#include "calculatevyx.h"
#include "componentbasefile.h"
#include "componentbaselocation.h"
#include "prompter.h"
#include "reportengine.h"
#include "reportprogress.h"
#include "tileviewwidget.h"
#include "vornviewmodel.h"
#include "vyxitem.h"
#include "xmlfile.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QPainter>
#include <QScopedPointer>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <cmath>

namespace {

const QString ErrorTitle = QStringLiteral("Error");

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
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;

private:
    bool m_active;
};

void showError(const QString &text)
{
    Prompter::show(Prompter::Icon::Critical, nullptr, ErrorTitle, text, QStringLiteral("OK"));
}

// The five inserts of one fill, prepared once.
struct Inserts
{
    explicit Inserts(const QSqlDatabase &db)
        : vorn(db)
        , recommended(db)
        , calculation(db)
        , used(db)
        , sumUsed(db)
    {
    }
    QSqlQuery vorn;
    QSqlQuery recommended;
    QSqlQuery calculation;
    QSqlQuery used;
    QSqlQuery sumUsed;
};

// Logs the failed statement's error by table as the log has always named it.
QString failed(const char *table, const QSqlQuery &query)
{
    const QString error = query.lastError().text();
    qDebug().noquote() << QStringLiteral("INSERT INTO %1 error!").arg(QLatin1String(table)) << error;
    return error;
}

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
    ReportProgress *const given = m_progress;
    if (!m_progress) {
        ownProgress.reset(new ReportProgressDialog(QApplication::activeWindow()));
        m_progress = ownProgress.data();
    }
    const bool shown = run();
    if (m_engine)
        m_engine->setProgress(given);
    m_progress = given;
    return shown;
}

bool LimeReportWorker::run()
{
    // A box goes up only once the progress dialog is gone.
    const auto fail = [this] {
        if (m_progress)
            m_progress->finish();
        showError(QStringLiteral("Error to create order!"));
        return false;
    };
    if (!buildDatabase()) {
        if (!m_cancelled)
            showError(QStringLiteral("Error to create order!"));
        return false;
    }
    delete m_engine;
    m_engine = new ReportEngine(this);
    if (m_dialogRunner)
        m_engine->setDialogRunner(m_dialogRunner);
    m_engine->setProgress(m_progress);
    const bool english = m_settings && m_settings->value(QStringLiteral("Main/Language")).toInt() != 0;
    const bool patched = english ? m_englishPatched : m_russianPatched;
    // A copy that was not written would show a template pointing at another database, or none.
    if (!patched || !m_engine->loadFromFile(templateCopyPath(english), false)) {
        if (patched)
            qDebug().noquote() << "Report template not loaded:" << m_engine->lastError();
        return fail();
    }
    m_engine->setResultEditable(false);
    if (!m_engine->previewReport(ReportEngine::PreviewBarsUserSetting)) {
        m_cancelled = m_engine->wasCancelled();
        if (m_cancelled)
            return false;
        qDebug().noquote() << "Report not built:" << m_engine->lastError();
        return fail();
    }
    return true;
}

bool LimeReportWorker::buildDatabase()
{
    QString error;
    m_cancelled = false;
    if (m_progress) {
        m_progress->reset();
        m_progress->advance(ReportProgress::Stage::Database, 0, 0);
    }
    {
        WaitCursor wait;
        const QString folder = AppPaths::dataFolder();
        QDir().mkpath(folder);
        const QString database = databasePath();
        m_englishPatched = patchReportTemplate(
            AppPaths::resolve(QStringLiteral("./report/vorn_report_en.lrxml")), database, templateCopyPath(true));
        m_russianPatched = patchReportTemplate(
            AppPaths::resolve(QStringLiteral("./report/vorn_report_ru.lrxml")), database, templateCopyPath(false));

        error = openAndCreateTables();
        if (error.isEmpty() && !fillDatabase())
            error = QStringLiteral("AppendData error! ") + m_fillError;
        // The engine reads the file through a connection of its own.
        QSqlDatabase::database(m_connectionName, false).close();
    }
    m_cancelled = m_progress && m_progress->cancelled();
    if (m_progress && (m_cancelled || !error.isEmpty()))
        m_progress->finish();
    if (m_cancelled)
        return false;
    if (error.isEmpty())
        return true;
    showError(error);
    return false;
}

QString LimeReportWorker::openAndCreateTables()
{
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    const QString path = databasePath();
    // SQLite follows a link, and creates the missing target of a dangling one, wherever it points;
    // a FIFO would block it. Only a regular file, or none, is the report's database.
    const QFileInfo present(path);
    if ((present.exists() || present.isSymLink()) && (!present.isFile() || present.isSymLink()))
        return QStringLiteral("SQL is not open! ") + QDir::toNativeSeparators(path)
            + QStringLiteral(" is not a regular file");
    db.setDatabaseName(path);
    QString error;
    if (!db.open())
        error = QStringLiteral("SQL is not open! ") + db.lastError().text();
    else
        error = createTables();
    if (error.isEmpty())
        return error;

    // The file is only a cache of the last report: a damaged one is replaced. Anything else in
    // its place (a folder, a link) is the user's and stays.
    const QFileInfo info(path);
    if (!info.isFile() || info.isSymLink())
        return error;
    db.close();
    qDebug().noquote() << "Report database replaced:" << error;
    if (!QFile::remove(path))
        return error;
    if (!db.open())
        return QStringLiteral("SQL is not open! ") + db.lastError().text();
    return createTables();
}

QString LimeReportWorker::createTables()
{
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    QSqlQuery query(db);
    for (const char *statement : DropStatements)
        query.exec(QLatin1String(statement));
    for (const char *statement : CreateStatements) {
        if (!query.exec(QLatin1String(statement)))
            return QStringLiteral("CreateTables error! ") + query.lastError().text();
    }
    return QString();
}

QString LimeReportWorker::snapshotCableBase(const QString &folder) const
{
    const ComponentBaseFile::FailureTexts texts = CalculateVyx::baseFailureTexts();
    const BaseReading::Outcome base = BaseReading::userOrStarter(BaseReading::Content::Cables, &texts);
    if (!base.usable())
        return QString();

    ComponentBase cables;
    cables.cables = base.read.usableCables();
    const QString path = folder + QLatin1Char('/') + ComponentBaseLocation::fileName();
    return ComponentBaseFile::save(path, cables).ok() ? path : QString();
}

bool LimeReportWorker::fillDatabase()
{
    m_fillError.clear();
    const QModelIndex solution = m_model ? m_model->index(0, 0) : QModelIndex();
    if (!solution.isValid()) {
        qDebug() << "Solution is not open!";
        return false;
    }
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    if (!db.transaction()) {
        m_fillError = db.lastError().text();
        return false;
    }
    QTemporaryDir baseFolder;
    const QString baseFile = baseFolder.isValid() ? snapshotCableBase(baseFolder.path()) : QString();

    Inserts q(db);
    const auto prepare = [&](QSqlQuery &query, const char *statement, const char *table) {
        if (query.prepare(QLatin1String(statement)))
            return true;
        m_fillError = failed(table, query);
        return false;
    };
    bool ok = prepare(q.vorn, InsertVorn, "vorn") && prepare(q.recommended, InsertRecommended, "vorn_recomended_cables")
        && prepare(q.calculation, InsertCalculation, "vorn_calculation")
        && prepare(q.used, InsertUsed, "vorn_used_cables") && prepare(q.sumUsed, InsertSumUsed, "vorn_sum_used_cables");
    const auto run = [&](QSqlQuery &query, const char *table) {
        if (query.exec())
            return true;
        m_fillError = failed(table, query);
        return false;
    };

    const PictureFunction picture
        = m_picture ? m_picture : [this](const QModelIndex &controller) { return renderScheme(controller); };
    const QVector<QModelIndex> controllers = ok ? controllersOf(*m_model, solution) : QVector<QModelIndex>();
    int id = 1;
    for (const QModelIndex &controller : controllers) {
        // A cancelled fill is rolled back: the tables stay empty rather than half filled.
        if (!ReportProgress::step(m_progress, ReportProgress::Stage::Pictures, id - 1, controllers.size())) {
            ok = false;
            break;
        }
        const QImage image = picture(controller);
        const QByteArray png = encodePicture(image);
        qDebug().noquote() << "countBufferSize" << png.size();

        CalculateVyx calc(m_model);
        calc.prepareChannel(controller);
        const VyxCalcResult result = calc.results(controller);
        // Taken before the search, which leaves the drops of its last cable behind.
        const QMap<QModelIndex, double> drops = calc.dropsOrdinary();

        const auto text = [&](int role) { return m_model->data(controller, role).toString(); };
        q.vorn.bindValue(QStringLiteral(":name"), text(VyxRole::Name));
        q.vorn.bindValue(QStringLiteral(":count_connected_au"), result.unitCount);
        q.vorn.bindValue(QStringLiteral(":max_count_address"), text(VyxRole::MaxCountAddress));
        q.vorn.bindValue(QStringLiteral(":max_down_of_voltage"), text(VyxRole::VoltageDown));
        q.vorn.bindValue(QStringLiteral(":max_sum_capacity"), text(VyxRole::Capacity));
        q.vorn.bindValue(QStringLiteral(":max_sum_resistance"), text(VyxRole::SumResistance));
        q.vorn.bindValue(QStringLiteral(":max_sum_consumption_au"), text(VyxRole::SumConsumption));
        q.vorn.bindValue(QStringLiteral(":factor_temp"), text(VyxRole::TemperatureFactor));
        q.vorn.bindValue(QStringLiteral(":temp_of_envorenment"), text(VyxRole::Temperature));
        q.vorn.bindValue(QStringLiteral(":picture"), png);
        q.vorn.bindValue(QStringLiteral(":widthPicture"), image.width());
        q.vorn.bindValue(QStringLiteral(":heightPicture"), image.height());
        if (!(ok = run(q.vorn, "vorn")))
            break;

        if (!baseFile.isEmpty()) {
            const QStandardItemModel *suitable = calc.suitableCables(controller, baseFile);
            for (int row = 0; ok && row < suitable->rowCount(); ++row) {
                const auto cell = [&](int column) { return suitable->index(row, column).data(Qt::EditRole); };
                q.recommended.bindValue(QStringLiteral(":id_vorn"), id);
                q.recommended.bindValue(QStringLiteral(":name"), cell(0).toString());
                q.recommended.bindValue(QStringLiteral(":diameter"), cell(1).toString().toDouble());
                q.recommended.bindValue(QStringLiteral(":resistance"), cell(2).toString().toDouble());
                q.recommended.bindValue(QStringLiteral(":capacity"), cell(3).toString().toDouble());
                ok = run(q.recommended, "vorn_recomended_cables");
            }
            if (!ok)
                break;
        }

        q.calculation.bindValue(QStringLiteral(":id_vorn"), id);
        q.calculation.bindValue(QStringLiteral(":sum_capacity"), result.capacitanceUf);
        q.calculation.bindValue(QStringLiteral(":sum_resistance"), result.resistanceOhm);
        q.calculation.bindValue(QStringLiteral(":sum_consumption"), result.consumptionMa);
        q.calculation.bindValue(QStringLiteral(":busy_address"), result.occupiedAddresses);
        q.calculation.bindValue(QStringLiteral(":result_text"), result.message);
        if (!(ok = run(q.calculation, "vorn_calculation")))
            break;

        CableLengthSummary summary;
        summary.setDrops(controller, m_model, drops);
        const QVector<CableLengthSummary::Piece> pieces = summary.pieces();
        for (int i = 0; ok && i < pieces.size(); ++i) {
            q.used.bindValue(QStringLiteral(":id_vorn"), id);
            q.used.bindValue(QStringLiteral(":name"), pieces.at(i).name);
            q.used.bindValue(QStringLiteral(":diameter"), pieces.at(i).sizeMm);
            q.used.bindValue(QStringLiteral(":length"), pieces.at(i).lengthM);
            ok = run(q.used, "vorn_used_cables");
        }
        const QVector<CableLengthSummary::Total> totals = summary.totals();
        for (int i = 0; ok && i < totals.size(); ++i) {
            q.sumUsed.bindValue(QStringLiteral(":id_vorn"), id);
            q.sumUsed.bindValue(QStringLiteral(":name"), totals.at(i).name);
            q.sumUsed.bindValue(QStringLiteral(":diameter"), totals.at(i).sizeMm);
            q.sumUsed.bindValue(QStringLiteral(":length"), totals.at(i).lengthM);
            ok = run(q.sumUsed, "vorn_sum_used_cables");
        }
        if (!ok)
            break;
        ++id;
    }

    if (ok && !db.commit()) {
        m_fillError = db.lastError().text();
        ok = false;
    }
    if (!ok)
        db.rollback();
    return ok;
}

bool LimeReportWorker::patchReportTemplate(const QString &source, const QString &databasePath, const QString &target)
{
    QDomDocument document(QStringLiteral("mydocument"));
    QString reason;
    if (!XmlFile::readDocument(source, document, &reason)) {
        qDebug().noquote() << "Report template" << source << "not read:" << reason;
        return false;
    }
    if (document.elementsByTagName(QStringLiteral("databaseName")).isEmpty())
        return false;
    QDomElement element = document.firstChildElement(QStringLiteral("Report"));
    for (const char *name : { "object", "datasourcesManager", "connections", "item", "databaseName" })
        element = element.firstChildElement(QLatin1String(name));
    // Only the first connection is the report's; a database name anywhere else is not ours to set.
    if (element.isNull()) {
        qDebug().noquote() << "Report template" << source << "has no connection's database name";
        return false;
    }
    while (element.hasChildNodes())
        element.removeChild(element.firstChild());
    element.appendChild(document.createTextNode(databasePath));

    if (!XmlFile::saveFile(target, document.toByteArray(1), &reason)) {
        qDebug() << "Failed to open file for writing.";
        qDebug().noquote() << target << reason;
        return false;
    }
    return true;
}

QByteArray LimeReportWorker::encodePicture(const QImage &image)
{
    QByteArray png;
    if (image.isNull())
        return png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The fastest compression: a scheme is mostly empty, and a picture at its natural size is
    // large enough for the finer levels to cost seconds each.
    image.save(&buffer, "PNG", PngQuality);
    return png;
}

QImage LimeReportWorker::renderScheme(const QModelIndex &controller) const
{
    // One view at a time: it lives only while its picture is drawn.
    VORNViewModel lineModel(controller);
    TileViewWidget view;
    view.setSettings(m_settings);
    view.setStandardIcons(m_settings && m_settings->value(QStringLiteral("Main/ShowStandardIcon")).toBool());
    view.setModel(&lineModel);

    QGraphicsScene *scene = view.scene();
    const QRectF bounds = scene->itemsBoundingRect();
    const double pixels = bounds.width() * bounds.height();
    const double scale = pixels > MaxPicturePixels ? std::sqrt(MaxPicturePixels / pixels) : 1.0;
    const QSize size(qMax(1, int(bounds.width() * scale)), qMax(1, int(bounds.height() * scale)));
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    if (bounds.isEmpty())
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, scale < 1.0);
    scene->render(&painter, QRectF(image.rect()), bounds, Qt::KeepAspectRatio);
    return image;
}
