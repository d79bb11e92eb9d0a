/*
 * Checks LimeReportWorker, which fills an SQLite report database with one run of every controller
 * in a solution model, stores each controller's scheme picture as PNG, patches a report template
 * to use that database and runs the preview. Most tests lay out the three-controller fixture with
 * loadSolution, call buildDatabase or runReport, then read the tables back through a connection of
 * their own with rows, allRows and firstPicture. Hooks take the place of screen and user:
 * setPictureFunction supplies a fixed image, setDialogRunner counts previews, setProgress plugs in
 * ReportProgress subclasses that cancel, press Cancel or process events at chosen steps, and the
 * fixture's prompter records every box.
 */
#include "limereportworker.h"
#include "modelfixture.h"
#include "testfixture.h"

#include "apppaths.h"
#include "calculatevyx.h"
#include "componentbasefile.h"
#include "componentbaselocation.h"
#include "modelsolution.h"
#include "reportengine.h"
#include "reportprogress.h"
#include "vyxitem.h"
#include "xmlfile.h"

#include <QAction>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QImage>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopedPointer>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <QtTest>

#include <sys/stat.h>

namespace {

// The fixture's three controller names as they appear in vorn.name; AgentName, all digits, shows
// that names stay text.
const QString NormalName = QStringLiteral("Normal");
const QString EmptyName = QStringLiteral("Empty");
const QString AgentName = QStringLiteral("007");

// What a fake picture function draws for every controller.
QImage fakePicture()
{
    // 3 by 2 red pixels. The expected vorn rows carry widthPicture 3 and heightPicture 2, and the
    // stored PNG must decode back to exactly this image.
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(Qt::red);
    return image;
}

// For example, repeated(2, "x") gives {"x", "x"}; a count of 0 or less gives an empty list.
QStringList repeated(int count, const QString &text)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts.append(text);
    return texts;
}

// The body is placed inside a Report root under an XML declaration, so each data row writes only
// what differs.
QByteArray templateText(const QString &body)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Report>%1</Report>\n").arg(body).toUtf8();
}

// Answers every step until the one it cancels at, and counts what is asked after that.
class CancellingProgress : public ReportProgress
{
public:
    CancellingProgress(Stage stage, int step)
        : m_stage(stage)
        , m_step(step)
    {
    }
    // Calls made after the refusal. The tests expect 0, so the worker must ask nothing once told
    // to stop.
    int afterCancel = 0;

protected:
    // Refuses from the first report of the given stage whose done is at least step, and at every
    // report after, whatever its stage. afterCancel is incremented before m_stopped is set, so the
    // stopping call itself is not counted. For Pictures and step 1: done 0 passes, done 1 refuses,
    // and any later call counts.
    bool report(Stage stage, int done, int) override
    {
        if (m_stopped)
            ++afterCancel;
        if (stage == m_stage && done >= m_step)
            m_stopped = true;
        return !m_stopped;
    }

private:
    Stage m_stage;
    int m_step;
    bool m_stopped = false;
};

// Lets every event through at every step, as the progress dialog does when it is not in a hurry.
class EventsProgress : public ReportProgress
{
protected:
    // processEvents delivers whatever is queued, such as an edit posted with Qt::QueuedConnection,
    // between the worker's steps.
    bool report(Stage, int, int) override
    {
        QCoreApplication::processEvents();
        return true;
    }
};

// The report's own progress dialog, whose Cancel the user presses right after the dialog has
// shown a given step: the step's work then runs with the press waiting to be seen.
class PressingProgress : public ReportProgressDialog
{
public:
    // done counts from the start of the stage, or back from its total when fromEnd.
    PressingProgress(Stage stage, int done, bool fromEnd)
        : m_stage(stage)
        , m_done(done)
        , m_fromEnd(fromEnd)
    {
    }
    bool pressed = false;

protected:
    // The base dialog reports first, so a press happens only on a step it let go on, after it has
    // shown that step. With fromEnd, done is matched against total minus m_done: for a total of 3
    // and m_done 1 the press comes at done 2. total > 0 keeps a stage with no total from matching.
    // pressed is set once, so no later step clicks again.
    bool report(Stage stage, int done, int total) override
    {
        const bool go = ReportProgressDialog::report(stage, done, total);
        const bool step = m_fromEnd ? total > 0 && done == total - m_done : done == m_done;
        if (!pressed && go && stage == m_stage && step) {
            pressed = true;
            // The dialog's first QPushButton child is taken as Cancel. A missing dialog or button
            // leaves the step without a click, though pressed is already set.
            QPushButton *cancel = dialog() ? dialog()->findChild<QPushButton *>() : nullptr;
            if (cancel)
                QTest::mouseClick(cancel, Qt::LeftButton);
        }
        return go;
    }

private:
    Stage m_stage;
    int m_done;
    bool m_fromEnd;
};

} // namespace

class TestLimeReportWorker : public TestFixture
{
    Q_OBJECT
private slots:
    void tablesHoldOneRunOfEveryController_data();
    void tablesHoldOneRunOfEveryController();
    void unitCountIsTheCalculations();
    void controllerTooDeepToCopyIsReportedAsItIs();
    void patchesTheTemplate_data();
    void patchesTheTemplate();
    void previewsTheTemplateOfTheLanguage_data();
    void previewsTheTemplateOfTheLanguage();
    void failuresShowNoPreview_data();
    void failuresShowNoPreview();
    void failedFillLeavesNoRows();
    void schemePictureIsBoundedAndTransparent();
    void schemePicturePages_data();
    void schemePicturePages();
    void picturesAreTheDrawnSchemes_data();
    void picturesAreTheDrawnSchemes();
    void brokenBaseIsReportedOncePerRun();
    void wholeReportReachesThePdf();
    void cancelShowsNothing_data();
    void cancelShowsNothing();
    void cancelPressedInEveryStage_data();
    void cancelPressedInEveryStage();
    void editsPostedWhileBuildingMissTheReport_data();
    void editsPostedWhileBuildingMissTheReport();

private:
    // The solution of the three controllers above, copied to the temporary folder, with a base
    // of three cables in the data folder; null when the fixture could not be laid out.
    ModelSolution *loadSolution(const QString &name = QStringLiteral("report"));
    bool writeBase();
    // Copies the build's templates named (en, ru) into the application folder of the test, beside
    // the build's pictures.
    bool useTemplates(const QStringList &languages);
    // Every row of a query on the report database, columns joined by "|".
    static QStringList rows(const QString &statement);
    // Every row of the five tables.
    static QStringList allRows();
    // The first controller's picture as the database holds it: its bytes and its size.
    static QByteArray firstPicture(QSize *size = nullptr);
    QStringList shownMessages();
    // A solution of one project with the controller element given, in the temporary folder.
    bool writeSolution(const QString &name, const QString &controller);
};

// Each file is found with QFINDTESTDATA and copied under its own name; QFile::copy never
// overwrites. The caller owns the returned model, and every test holds it in a QScopedPointer. On
// a failed load the model is deleted here.
ModelSolution *TestLimeReportWorker::loadSolution(const QString &name)
{
    for (const QString &file : QStringList { name + QStringLiteral(".svorn"), name + QStringLiteral(".pvorn") }) {
        const QString source = QFINDTESTDATA(file);
        if (source.isEmpty() || !QFile::copy(source, tempPath(file)))
            return nullptr;
    }
    if (!writeBase())
        return nullptr;
    auto *model = new ModelSolution;
    if (!model->loadFromFile(tempPath(name + QStringLiteral(".svorn")))) {
        delete model;
        return nullptr;
    }
    return model;
}

// The cables are saved in the fixture's data folder under the file name ComponentBaseLocation
// gives. The last three numbers of each entry come back in vorn_recomended_cables as diameter,
// resistance and capacity; for example, 1e3 comes back as 1.5|12.1|70.
bool TestLimeReportWorker::writeBase()
{
    ComponentBase base;
    base.cables = {
        { QStringLiteral("Thick 2x10"), QStringLiteral("10"), 10, 2, 90 },
        { QStringLiteral("1e3"), QStringLiteral("1.5"), 1.5, 12.1, 70 },
        // Far too much resistance for any scheme with a line.
        { QStringLiteral("Bad"), QStringLiteral("0.5"), 0.5, 10000, 40 },
    };
    return ComponentBaseFile::save(dataFolder() + QLatin1Char('/') + ComponentBaseLocation::fileName(), base).ok();
}

// The copies go into app/report under the temporary folder, one vorn_report_<language>.lrxml from
// the build's application folder per language. AppPaths is then pointed at this folder, so only
// the listed languages can be found. Returns false as soon as a folder, copy or link fails.
bool TestLimeReportWorker::useTemplates(const QStringList &languages)
{
    const QString app = tempPath(QStringLiteral("app"));
    if (!QDir().mkpath(app + QStringLiteral("/report")))
        return false;
    for (const QString &language : languages) {
        const QString name = QStringLiteral("/report/vorn_report_%1.lrxml").arg(language);
        if (!QFile::copy(appDir() + name, app + name))
            return false;
    }
    AppPaths::setApplicationDir(app);
    // The scheme's pictures as the build drew them.
    return QFile::link(appDir() + QStringLiteral("/Resources"), app + QStringLiteral("/Resources"));
}

// A named connection of its own reads what the worker left in the file. Failures become rows, "not
// open: ..." or "failed: ...", so a comparison with expected rows shows the database's error.
// Every value is read as a string, so a boolean expression comes back as "1".
QStringList TestLimeReportWorker::rows(const QString &statement)
{
    QStringList found;
    const QString connection = QStringLiteral("test_report_reader");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(LimeReportWorker::databasePath());
        if (!db.open())
            found << QStringLiteral("not open: ") + db.lastError().text();
        QSqlQuery query(db);
        if (!query.exec(statement))
            found << QStringLiteral("failed: ") + query.lastError().text();
        while (query.next()) {
            QStringList columns;
            for (int i = 0; i < query.record().count(); ++i)
                columns << query.value(i).toString();
            found << columns.join(QLatin1Char('|'));
        }
    }
    // The inner scope destroys the query and database handles before the connection is removed; Qt
    // warns when a connection is removed while still in use.
    QSqlDatabase::removeDatabase(connection);
    return found;
}

// Reads the lowest id_vorn row: the picture blob, plus its stated width and height into size when
// one is passed. Returns an empty array when the database cannot be opened or holds no row.
QByteArray TestLimeReportWorker::firstPicture(QSize *size)
{
    QByteArray png;
    const QString connection = QStringLiteral("test_report_picture");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(LimeReportWorker::databasePath());
        QSqlQuery query(db);
        if (db.open()
            && query.exec(QStringLiteral("SELECT picture, widthPicture, heightPicture FROM vorn ORDER BY "
                                         "id_vorn"))
            && query.next()) {
            png = query.value(0).toByteArray();
            if (size)
                *size = QSize(query.value(1).toInt(), query.value(2).toInt());
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return png;
}

// Each table name is followed by its rows in insertion order, so two runs compare as one list. For
// the fixture that is 5 names and 21 rows.
QStringList TestLimeReportWorker::allRows()
{
    QStringList found;
    for (const char *table :
        { "vorn", "vorn_calculation", "vorn_recomended_cables", "vorn_used_cables", "vorn_sum_used_cables" })
        found << table << rows(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QLatin1String(table)));
    return found;
}

QStringList TestLimeReportWorker::shownMessages()
{
    QStringList shown;
    for (const Prompter::Message &message : qAsConst(prompter().messages))
        shown.append(message.title + QLatin1Char('|') + message.text);
    return shown;
}

void TestLimeReportWorker::tablesHoldOneRunOfEveryController_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QStringList>("expected");

    // Rows follow the fixture's controllers: Normal has 4 connected units, Empty 0, and 007 2 with
    // its own lower limits. Every row has the fixed picture's 3 by 2 size, and the last column is
    // 1 because the PNG is not empty.
    QTest::newRow("controllers in order, limits as text, the picture and its size")
        << "SELECT id_vorn, name, count_connected_au, max_count_address, max_down_of_voltage, max_sum_capacity, "
           "max_sum_resistance, max_sum_consumption_au, factor_temp, temp_of_envorenment, widthPicture, "
           "heightPicture, length(picture) > 0 FROM vorn ORDER BY rowid"
        << QStringList { "1|Normal|4|127|3|1|100|100|1|0|3|2|1", "2|Empty|0|127|3|1|100|100|1|0|3|2|1",
               "3|007|2|64|2.5|0.5|80|50|1|0|3|2|1" };
    // 21 rows: 3 controllers, 3 calculations, 6 used, 2 summed and 7 recommended cables. Each name
    // is stored as text even when it looks like a number, such as 007 or 1e3.
    QTest::newRow("names stay text")
        << "SELECT typeof(name) FROM vorn UNION ALL SELECT typeof(result_text) FROM vorn_calculation UNION ALL "
           "SELECT typeof(name) FROM vorn_used_cables UNION ALL SELECT typeof(name) FROM vorn_sum_used_cables "
           "UNION ALL SELECT typeof(name) FROM vorn_recomended_cables"
        << repeated(21, QStringLiteral("text"));
    // Rounding to six places keeps the comparison free of floating-point tails. The empty
    // controller gets zeros and its own result text.
    QTest::newRow("one calculation per controller")
        << "SELECT id_vorn, round(sum_capacity, 6), round(sum_resistance, 6), round(sum_consumption, 6), "
           "busy_address, result_text FROM vorn_calculation ORDER BY rowid"
        << QStringList { "1|0.004|3.2|2|4|All values are normal. The cable can be used for this scheme.",
               "2|0|0|0|0|Scheme is empty, the calculation is not possible",
               "3|0.00098|0.3388|0.6|4|All values are normal. The cable can be used for this scheme." };
    // Normal's two pieces of 5 are kept as separate rows; the empty controller has none.
    QTest::newRow("cable pieces, a group's once per segment")
        << "SELECT id_vorn, name, diameter, length FROM vorn_used_cables ORDER BY id_vorn, length"
        << QStringList { "1|Old cable|1|5", "1|Old cable|1|5", "1|Old cable|1|30", "1|Old cable|1|40", "3|1e3|1.5|4",
               "3|1e3|1.5|10" };
    // Per controller and cable: 5 + 5 + 30 + 40 = 80 for Normal, and 4 + 10 = 14 for 007.
    QTest::newRow("lengths summed per cable")
        << "SELECT id_vorn, name, diameter, length FROM vorn_sum_used_cables ORDER BY rowid"
        << QStringList { "1|Old cable|1|80", "3|1e3|1.5|14" };
    // Bad fits only the empty controller, giving 2 + 3 + 2 = 7 rows. Names sort by byte value, so
    // 1e3 comes before Bad and Thick 2x10.
    QTest::newRow("the cables that fit each controller")
        << "SELECT id_vorn, name, diameter, resistance, capacity FROM vorn_recomended_cables ORDER BY id_vorn, name"
        << QStringList { "1|1e3|1.5|12.1|70", "1|Thick 2x10|10|2|90", "2|1e3|1.5|12.1|70", "2|Bad|0.5|10000|40",
               "2|Thick 2x10|10|2|90", "3|1e3|1.5|12.1|70", "3|Thick 2x10|10|2|90" };
}

// The worker's connection exists while the worker lives and is gone once it is destroyed, as the
// contains checks around the scope show. Building twice must leave one run, not two, in every
// table.
void TestLimeReportWorker::tablesHoldOneRunOfEveryController()
{
    QFETCH(QString, statement);
    QFETCH(QStringList, expected);

    QScopedPointer<ModelSolution> model(loadSolution());
    QVERIFY(model);
    QString connection;
    {
        LimeReportWorker worker;
        worker.setModel(model.data());
        worker.setPictureFunction([](const QModelIndex &) { return fakePicture(); });
        connection = worker.connectionName();
        QVERIFY(QSqlDatabase::contains(connection));
        QVERIFY(worker.buildDatabase());
        QVERIFY(worker.buildDatabase());
    }
    QVERIFY(!QSqlDatabase::contains(connection));
    QCOMPARE(shownMessages(), QStringList());
    QCOMPARE(rows(statement), expected);
    // The stored PNG decodes back to fakePicture's pixels once converted to the same format.
    QCOMPARE(QImage::fromData(firstPicture(), "PNG").convertToFormat(QImage::Format_ARGB32), fakePicture());
}

// The report is made from a copy taken through the undo history's snapshot, which refuses tiles
// nested deeper than any file holds; the solution in memory may hold them all the same.
void TestLimeReportWorker::controllerTooDeepToCopyIsReportedAsItIs()
{
    // The solution is built in memory, with no file behind it.
    ModelSolution model;
    model.setData(model.index(0, 0), QStringLiteral("s"), SolutionRole::Name);
    const QModelIndex project = ModelFixture::addProject(model, QStringLiteral("p"));
    const QModelIndex deep = ModelFixture::addController(model, project, QStringLiteral("deep"));
    // 33 differs from the fixture's 127 and 64, so the row shows that this controller's own value
    // was written.
    model.setData(deep, 33, VyxRole::MaxCountAddress);
    QModelIndex tile = model.index(0, 0, deep);
    // Each new line is added under the last, so the chain is XmlFile::MaxDepth tiles deep below
    // the controller's first child.
    for (int level = 0; level < XmlFile::MaxDepth; ++level)
        tile = ModelFixture::addTile(model, tile, TileItem::TileLine);
    LimeReportWorker worker;
    worker.setModel(&model);
    worker.setPictureFunction([](const QModelIndex &) { return QImage(); });
    QVERIFY(worker.buildDatabase());
    QCOMPARE(shownMessages(), QStringList());
    // The controller is still written, with no box shown.
    QCOMPARE(rows(QStringLiteral("SELECT name, max_count_address FROM vorn")), QStringList { "deep|33" });
}

void TestLimeReportWorker::unitCountIsTheCalculations()
{
    QScopedPointer<ModelSolution> model(loadSolution());
    QVERIFY(model);
    LimeReportWorker worker;
    worker.setModel(model.data());
    worker.setPictureFunction([](const QModelIndex &) { return QImage(); });
    QVERIFY(worker.buildDatabase());

    // The units written are compared with a fresh CalculateVyx run on each controller, calling
    // prepareChannel before results. The numbers 4, 0 and 2 match the first
    // tablesHoldOneRunOfEveryController row.
    QStringList expected;
    const QModelIndex project = model->index(0, 0, model->index(0, 0));
    for (int row = 0; row < model->rowCount(project); ++row) {
        const QModelIndex controller = model->index(row, 0, project);
        CalculateVyx calc(model.data());
        calc.prepareChannel(controller);
        expected << QString::number(calc.results(controller).unitCount);
    }
    QCOMPARE(expected, QStringList({ "4", "0", "2" }));
    QCOMPARE(rows(QStringLiteral("SELECT count_connected_au FROM vorn ORDER BY id_vorn")), expected);
}

void TestLimeReportWorker::patchesTheTemplate_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<bool>("patched");

    // The rows place databaseName in the connection's own item, in a second item, or outside
    // connections; only the first placement is patched.
    const QString connection = QStringLiteral("<object><datasourcesManager><connections>%1</connections>"
                                              "</datasourcesManager></object>");
    QTest::newRow("good template") << templateText(
        connection.arg("<item><name>vorn</name><databaseName>C:/old/vorn_report.db</databaseName></item>"))
                                   << true;
    // An empty element is still patched.
    QTest::newRow("empty database name") << templateText(
        connection.arg("<item><name>vorn</name><databaseName/></item>"))
                                         << true;
    QTest::newRow("no database name") << templateText(connection.arg("<item><name>vorn</name></item>")) << false;
    QTest::newRow("database name of a second connection only") << templateText(
        connection.arg("<item><name>vorn</name></item><item><databaseName>other.db</databaseName></item>"))
                                                               << false;
    QTest::newRow("database name elsewhere")
        << templateText("<databaseName>other.db</databaseName>" + connection.arg("<item/>")) << false;
    // Unparseable input is refused, and no target is written.
    QTest::newRow("not XML") << QByteArray("<Report><object>") << false;
}

void TestLimeReportWorker::patchesTheTemplate()
{
    QFETCH(QByteArray, source);
    QFETCH(bool, patched);

    const QString sourcePath = tempPath(QStringLiteral("source.lrxml"));
    const QString target = tempPath(QStringLiteral("target.lrxml"));
    QFile file(sourcePath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(source);
    file.close();
    // The database path holds a space, which must be written into the element unchanged.
    const QString database = tempPath(QStringLiteral("dir with space/vorn_report.db"));

    // The return value and the target file agree: a refusal writes no copy.
    QCOMPARE(LimeReportWorker::patchReportTemplate(sourcePath, database, target), patched);
    QCOMPARE(QFile::exists(target), patched);
    if (!patched)
        return;
    QDomDocument written;
    QFile copy(target);
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QVERIFY(written.setContent(&copy));
    const QDomNodeList names = written.elementsByTagName(QStringLiteral("databaseName"));
    // Exactly one databaseName, now the new path, and the connection keeps the name vorn.
    QCOMPARE(names.size(), 1);
    QCOMPARE(names.at(0).toElement().text(), database);
    QCOMPARE(written.elementsByTagName(QStringLiteral("name")).at(0).toElement().text(), QStringLiteral("vorn"));
}

void TestLimeReportWorker::previewsTheTemplateOfTheLanguage_data()
{
    QTest::addColumn<QVariant>("language");
    // The only template in the application folder.
    QTest::addColumn<QString>("present");
    QTest::addColumn<bool>("previewed");

    // Main/Language 1 selects English, 0 selects Russian, and an absent key selects Russian. A
    // missing template ends in the error box and no preview.
    QTest::newRow("English chosen, English there") << QVariant(1) << "en" << true;
    QTest::newRow("English chosen, Russian there") << QVariant(1) << "ru" << false;
    QTest::newRow("Russian chosen, Russian there") << QVariant(0) << "ru" << true;
    QTest::newRow("Russian chosen, English there") << QVariant(0) << "en" << false;
    QTest::newRow("no language, Russian there") << QVariant() << "ru" << true;
    QTest::newRow("no language, English there") << QVariant() << "en" << false;
}

void TestLimeReportWorker::previewsTheTemplateOfTheLanguage()
{
    QFETCH(QVariant, language);
    QFETCH(QString, present);
    QFETCH(bool, previewed);

    QScopedPointer<ModelSolution> model(loadSolution());
    QVERIFY(model);
    QVERIFY(useTemplates({ present }));
    QSettings settings(AppPaths::settingsFilePath(), QSettings::IniFormat);
    // The key is written only for rows with a language, so the last two rows leave it unset.
    if (language.isValid())
        settings.setValue(QStringLiteral("Main/Language"), language);

    int previews = 0;
    LimeReportWorker worker;
    worker.setSettings(&settings);
    worker.setModel(model.data());
    worker.setPictureFunction([](const QModelIndex &) { return fakePicture(); });
    worker.setDialogRunner([&](QDialog *) {
        ++previews;
        return int(QDialog::Rejected);
    });
    // runReport returns whether the preview ran.
    QCOMPARE(worker.runReport(), previewed);
    QCOMPARE(previews, previewed ? 1 : 0);
    QCOMPARE(
        shownMessages(), previewed ? QStringList() : QStringList { QStringLiteral("Error|Error to create order!") });
}

void TestLimeReportWorker::failuresShowNoPreview_data()
{
    QTest::addColumn<QString>("setup");
    // The start of each message shown: the database's own error text follows.
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("previewed");

    // The database path is a folder with something in it. The open fails, and the folder's content
    // must survive.
    QTest::newRow("a folder in the database's place")
        << "folder" << QStringList { "Error|SQL is not open! ", "Error|Error to create order!" } << false;
    // A file of non-database bytes does not stop the report: it is replaced and previewed, and the
    // three names can be read from it afterwards.
    QTest::newRow("junk bytes in the database file") << "junk" << QStringList() << true;
    // The database would be made, or read, wherever the link leads.
    QTest::newRow("a dangling link in the database's place")
        << "dangling link" << QStringList { "Error|SQL is not open! ", "Error|Error to create order!" } << false;
    QTest::newRow("a link to a file in the database's place")
        << "link" << QStringList { "Error|SQL is not open! ", "Error|Error to create order!" } << false;
    QTest::newRow("a FIFO in the database's place")
        << "fifo" << QStringList { "Error|SQL is not open! ", "Error|Error to create order!" } << false;
    // A model with no solution row fails when data is appended.
    QTest::newRow("no solution") << "no solution"
                                 << QStringList { "Error|AppendData error! ", "Error|Error to create order!" } << false;
}

void TestLimeReportWorker::failuresShowNoPreview()
{
    QFETCH(QString, setup);
    QFETCH(QStringList, messages);
    QFETCH(bool, previewed);

    // A model without the solution's row stands for a window with no solution open.
    QScopedPointer<QAbstractItemModel> model(setup == QLatin1String("no solution")
            ? new QStandardItemModel
            : static_cast<QAbstractItemModel *>(loadSolution()));
    QVERIFY(model);
    QVERIFY(useTemplates({ QStringLiteral("ru") }));
    const QString database = LimeReportWorker::databasePath();
    if (setup == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(database + QStringLiteral("/inside")));
    // The path the links lead to. It is created only for the link row, as an empty file that must
    // stay empty.
    const QString elsewhere = tempPath(QStringLiteral("elsewhere.db"));
    // The database's folder must exist before a link or FIFO can be made in it.
    QVERIFY(QDir().mkpath(QFileInfo(database).path()));
    if (setup == QLatin1String("dangling link"))
        QVERIFY(QFile::link(elsewhere, database));
    if (setup == QLatin1String("link")) {
        QFile file(elsewhere);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(QFile::link(elsewhere, database));
    }
    if (setup == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(database).constData(), 0600), 0);
    if (setup == QLatin1String("junk")) {
        QFile file(database);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
    }

    int previews = 0;
    LimeReportWorker worker;
    worker.setModel(model.data());
    worker.setPictureFunction([](const QModelIndex &) { return fakePicture(); });
    worker.setDialogRunner([&](QDialog *) {
        ++previews;
        return int(QDialog::Rejected);
    });
    QCOMPARE(worker.runReport(), previewed);
    QCOMPARE(previews, previewed ? 1 : 0);
    const QStringList shown = shownMessages();
    // The counts must match first. Then each shown text must begin with its expected start, since
    // the database's own error text follows.
    QCOMPARE(shown.size(), messages.size());
    for (int i = 0; i < shown.size(); ++i)
        QVERIFY2(shown.at(i).startsWith(messages.at(i)), qPrintable(shown.at(i)));
    // Whatever sat at the database's place is left as it was: the folder's content, the link's
    // missing target and the linked file's empty body.
    if (setup == QLatin1String("folder"))
        QVERIFY(QFileInfo::exists(database + QStringLiteral("/inside")));
    if (setup == QLatin1String("dangling link"))
        QVERIFY(!QFileInfo::exists(elsewhere));
    if (setup == QLatin1String("link"))
        QCOMPARE(QFileInfo(elsewhere).size(), 0);
    if (setup == QLatin1String("junk"))
        QCOMPARE(rows(QStringLiteral("SELECT name FROM vorn ORDER BY id_vorn")),
            QStringList({ NormalName, EmptyName, AgentName }));
}

// Pictures are drawn between the controllers of the fill, so dropping a table during the second
// picture makes a later write fail.
void TestLimeReportWorker::failedFillLeavesNoRows()
{
    QScopedPointer<ModelSolution> model(loadSolution());
    QVERIFY(model);
    LimeReportWorker worker;
    worker.setModel(model.data());
    int drawn = 0;
    // The second controller's picture takes away a table that the fill still writes to.
    worker.setPictureFunction([&](const QModelIndex &) {
        if (++drawn == 2)
            QSqlQuery(QStringLiteral("DROP TABLE vorn_used_cables"), QSqlDatabase::database(worker.connectionName()));
        return fakePicture();
    });
    QVERIFY(!worker.buildDatabase());
    const QStringList shown = shownMessages();
    // The failure shows exactly one AppendData box, and that box names the dropped table.
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().startsWith(QLatin1String("Error|AppendData error! ")), qPrintable(shown.first()));
    QVERIFY2(shown.first().contains(QLatin1String("vorn_used_cables")), qPrintable(shown.first()));
    // All three counts must be 0. No row of the first controller is kept, and vorn_used_cables can
    // be read again.
    QCOMPARE(rows(QStringLiteral("SELECT count(*) FROM vorn UNION ALL SELECT count(*) FROM vorn_calculation UNION "
                                 "ALL SELECT count(*) FROM vorn_used_cables")),
        QStringList({ "0", "0", "0" }));
}

// Each write must put at least one byte, and the && chain stops at the first failure. The solution
// names the project by a path relative to itself, and both carry name as Name.
bool TestLimeReportWorker::writeSolution(const QString &name, const QString &controller)
{
    QFile project(tempPath(name + QStringLiteral(".pvorn")));
    QFile solution(tempPath(name + QStringLiteral(".svorn")));
    return project.open(QIODevice::WriteOnly)
        && project.write(QStringLiteral("<Project Name=\"%1\">%2</Project>").arg(name, controller).toUtf8()) > 0
        && solution.open(QIODevice::WriteOnly)
        && solution.write(QStringLiteral("<?svorn version=\"1.0\"?><SolutionVyx Name=\"%1\"><Project "
                                         "projectPath=\"./%1.pvorn\"/></SolutionVyx>")
                              .arg(name)
                              .toUtf8())
        > 0;
}

void TestLimeReportWorker::schemePicturePages_data()
{
    QTest::addColumn<QString>("controller");
    QTest::addColumn<bool>("onePage");

    const QString line
        = QStringLiteral("<Line nameCable=\"c\" size=\"1\" resistance=\"20\" capacity=\"50\" length=\"10\"/>");
    const auto group = [](int room) {
        return QStringLiteral("<Sensor name=\"Smoke detector\" label=\"room %1\" count=\"10\" consumption=\"0.5\" "
                              "countBusyAddress=\"1\"/>")
            .arg(room);
    };
    // Thirty addresses and two nodes: drawn, the scheme is a little larger than a page.
    QTest::newRow("a little larger than a page")
        << QStringLiteral("<VYX name=\"Thirty\"><Channel name=\"1\">%1<Node>%1%2</Node>%1<Node>%1%3</Node>%1%4"
                          "</Channel><Channel name=\"2\"/></VYX>")
               .arg(line, group(1), group(2), group(3))
        << true;
    // Sixty lines in a row with one group at the end: too tall for one page at half size, so the
    // scheme must continue over pages.
    QTest::newRow("a tall column") << QStringLiteral("<VYX name=\"Tall\"><Channel name=\"1\">%1%2</Channel><Channel "
                                                     "name=\"2\"/></VYX>")
                                          .arg(line.repeated(60), group(1))
                                   << false;
}

// A scheme that fits a page at no less than half its size is shown on one page; a larger one
// continues over pages at no less than half its size; and no page shows only empty margin.
void TestLimeReportWorker::schemePicturePages()
{
    QFETCH(QString, controller);
    QFETCH(bool, onePage);
    QVERIFY(writeSolution(QStringLiteral("pages"), controller));
    ModelSolution model;
    QVERIFY(model.loadFromFile(tempPath(QStringLiteral("pages.svorn"))));
    QVERIFY(useTemplates({ QStringLiteral("en") }));
    LimeReportWorker worker;
    worker.setModel(&model);
    // No picture function is set, so the worker draws the scheme itself.
    QVERIFY(worker.buildDatabase());
    const QImage picture = QImage::fromData(firstPicture(), "PNG").convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!picture.isNull());

    ReportEngine engine(nullptr);
    QVERIFY2(engine.loadFromFile(LimeReportWorker::templateCopyPath(true), false), qPrintable(engine.lastError()));
    int pages = 0;
    for (int page = 0; page < engine.pageCount(); ++page) {
        const QVector<ReportPages::PictureSlice> slices = engine.pictureSlices(page);
        // Only pages that hold at least one slice of the picture are counted.
        pages += slices.isEmpty() ? 0 : 1;
        for (const ReportPages::PictureSlice &slice : slices) {
            // A slice's scale is its target width over its source width. For example, 300 source
            // pixels drawn 150 wide give 0.5, the least allowed; 1e-9 allows rounding just above
            // 1.
            const double scale = slice.target.width() / slice.source.width();
            QVERIFY2(scale >= 0.5 && scale <= 1.0 + 1e-9, qPrintable(QString::number(scale)));
            // The source is clipped to the picture and scanned for any pixel that is not fully
            // transparent; the loops stop at the first one found.
            const QRect source = slice.source.toAlignedRect() & picture.rect();
            bool drawn = false;
            for (int y = source.top(); !drawn && y <= source.bottom(); ++y) {
                for (int x = source.left(); !drawn && x <= source.right(); ++x)
                    drawn = qAlpha(picture.pixel(x, y)) != 0;
            }
            QVERIFY2(drawn, qPrintable(QStringLiteral("page %1 shows only empty margin").arg(page + 1)));
        }
    }
    if (onePage)
        QCOMPARE(pages, 1);
    else
        QVERIFY2(pages > 1, qPrintable(QString::number(pages)));
}

void TestLimeReportWorker::picturesAreTheDrawnSchemes_data()
{
    QTest::addColumn<qint64>("naturalPixels");
    QTest::addColumn<qint64>("wholePixels");
    QTest::addColumn<double>("scale");

    // The column is about 3 million pixels at its natural size; the limits make it small or large.
    QTest::newRow("natural size, drawn whole") << qint64(16000000) << qint64(24000000) << 1.0;
    QTest::newRow("half size, drawn whole") << qint64(1000000) << qint64(24000000) << 0.5;
    QTest::newRow("half size, drawn in bands") << qint64(1000000) << qint64(100000) << 0.5;
}

// The database holds each picture's PNG bytes: decoded, they are the scheme as it is drawn, at the
// size they state, however the picture was drawn and packed.
void TestLimeReportWorker::picturesAreTheDrawnSchemes()
{
    QFETCH(qint64, naturalPixels);
    QFETCH(qint64, wholePixels);
    QFETCH(double, scale);
    const QString line
        = QStringLiteral("<Line nameCable=\"c\" size=\"1\" resistance=\"20\" capacity=\"50\" length=\"10\"/>");
    // Forty lines, then a node of three lines and a group of three sensors, then three more lines,
    // and a second channel of three lines.
    QVERIFY(writeSolution(QStringLiteral("column"),
        QStringLiteral("<VYX name=\"Column\"><Channel name=\"1\">%1<Node>%2<Sensor name=\"s\" label=\"room\" "
                       "count=\"3\" consumption=\"1\"/></Node>%2</Channel><Channel name=\"2\">%2</Channel></VYX>")
            .arg(line.repeated(40), line.repeated(3))));
    ModelSolution model;
    QVERIFY(model.loadFromFile(tempPath(QStringLiteral("column.svorn"))));
    SchemePicture::Limits limits;
    limits.naturalPixels = naturalPixels;
    limits.wholePixels = wholePixels;
    // Bands, and so the pieces packed on their own, of a few dozen rows.
    limits.bandPixels = 20000;

    LimeReportWorker worker;
    worker.setModel(&model);
    // The same limits go to the worker and to the reference drawing below.
    worker.setPictureLimits(limits);
    QVERIFY(worker.buildDatabase());
    QSize stored;
    const QImage decoded = QImage::fromData(firstPicture(&stored), "PNG").convertToFormat(QImage::Format_ARGB32);
    // The reference is drawn straight from the model: solution, project, first controller.
    SchemePicture drawn(model.index(0, 0, model.index(0, 0, model.index(0, 0))), nullptr, limits);
    QVERIFY(drawn.measure());
    // measure fixes the scale the limits allow, which is checked against the row before the whole
    // image is drawn.
    QCOMPARE(drawn.scale(), scale);
    const QImage expected = drawn.whole(QImage::Format_ARGB32);
    QCOMPARE(decoded.size(), stored);
    QCOMPARE(decoded.size(), expected.size());
    // Where a pixel is partly transparent its colour is kept without the transparency, which
    // Qt's conversion may round the other way.
    for (int y = 0; y < decoded.height(); ++y) {
        for (int x = 0; x < decoded.width(); ++x) {
            const QRgb got = decoded.pixel(x, y);
            const QRgb drawnPixel = expected.pixel(x, y);
            // Alpha must match exactly; each colour channel may differ by one.
            const bool same = qAlpha(got) == qAlpha(drawnPixel) && qAbs(qRed(got) - qRed(drawnPixel)) <= 1
                && qAbs(qGreen(got) - qGreen(drawnPixel)) <= 1 && qAbs(qBlue(got) - qBlue(drawnPixel)) <= 1;
            if (!same)
                QFAIL(qPrintable(QStringLiteral("pixel %1, %2: %3 instead of %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(got, 8, 16, QLatin1Char('0'))
                                     .arg(drawnPixel, 8, 16, QLatin1Char('0'))));
        }
    }
    // The PNG's resolution follows the scale. 96 dots per inch is 96 / 0.0254 per metre, so 3780
    // at scale 1 and qRound(1889.76) = 1890 at 0.5.
    QCOMPARE(decoded.dotsPerMeterX(), qRound(96 / 0.0254 * scale));
}

void TestLimeReportWorker::schemePictureIsBoundedAndTransparent()
{
    // One controller whose first channel is a column of lines taller than many pages.
    QString lines;
    // Sixty lines of length 1 in the first channel, then a sensor, with an empty second channel.
    for (int i = 0; i < 60; ++i)
        lines += QStringLiteral("<Line nameCable=\"c\" size=\"1\" resistance=\"20\" capacity=\"50\" length=\"1\"/>");
    QFile project(tempPath(QStringLiteral("tall.pvorn")));
    QVERIFY(project.open(QIODevice::WriteOnly));
    project.write(QStringLiteral("<Project Name=\"tall\"><VYX name=\"Tall\"><Channel name=\"1\">%1<Sensor "
                                 "name=\"s\" count=\"1\" consumption=\"1\"/></Channel><Channel name=\"2\"/></VYX>"
                                 "</Project>")
                      .arg(lines)
                      .toUtf8());
    project.close();
    QFile solution(tempPath(QStringLiteral("tall.svorn")));
    QVERIFY(solution.open(QIODevice::WriteOnly));
    solution.write("<?svorn version=\"1.0\"?><SolutionVyx Name=\"tall\"><Project projectPath=\"./tall.pvorn\"/>"
                   "</SolutionVyx>");
    solution.close();
    ModelSolution model;
    QVERIFY(model.loadFromFile(tempPath(QStringLiteral("tall.svorn"))));

    LimeReportWorker worker;
    worker.setModel(&model);
    QVERIFY(worker.buildDatabase());
    QSize stored;
    const QImage image = QImage::fromData(firstPicture(&stored), "PNG");
    const int width = stored.width();
    const int height = stored.height();
    QCOMPARE(image.size(), QSize(width, height));
    // Far below the size drawn at half, the column keeps its natural size, one cell to 128
    // pixels, so that its labels print readably.
    QVERIFY(qint64(width) * height <= SchemePicture::Limits().naturalPixels);
    // 60 lines at 128 pixels each means at least 7680 rows of pixels.
    QVERIFY2(height >= 60 * 128, qPrintable(QStringLiteral("%1 x %2").arg(width).arg(height)));
    QVERIFY2(height > 2 * width, qPrintable(QStringLiteral("%1 x %2").arg(width).arg(height)));
    QVERIFY(image.hasAlphaChannel());
    // The trunk is drawn; the column beside it, left of the controller's first channel, is not.
    int opaque = 0;
    int clear = 0;
    // Every seventh pixel in each direction is sampled, counting the fully opaque and the fully
    // clear ones; both kinds must occur.
    for (int y = 0; y < image.height(); y += 7) {
        for (int x = 0; x < image.width(); x += 7) {
            const int alpha = qAlpha(image.pixel(x, y));
            opaque += alpha == 255;
            clear += alpha == 0;
        }
    }
    QVERIFY(opaque > 0);
    QVERIFY(clear > 0);
    QCOMPARE(qAlpha(image.pixel(image.width() - 1, image.height() / 2)), 0);
}

void TestLimeReportWorker::brokenBaseIsReportedOncePerRun()
{
    QScopedPointer<ModelSolution> model(loadSolution());
    QVERIFY(model);
    QFile base(dataFolder() + QLatin1Char('/') + ComponentBaseLocation::fileName());
    QVERIFY(base.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // A base with sensors and no cables, written over the one loadSolution saved.
    base.write("<Base><Sensors/></Base>");
    base.close();

    LimeReportWorker worker;
    worker.setModel(model.data());
    worker.setPictureFunction([](const QModelIndex &) { return fakePicture(); });
    // Each build shows the box once more: one after the first run, two after the second.
    for (int run = 1; run <= 2; ++run) {
        QVERIFY(worker.buildDatabase());
        QCOMPARE(shownMessages(), repeated(run, QStringLiteral("Error|Document base with cables is not opening!")));
    }
    // The starter base stands in for the broken one.
    const QStringList starter = rows(QStringLiteral("SELECT DISTINCT id_vorn FROM vorn_recomended_cables"));
    QVERIFY(!starter.isEmpty());
}

void TestLimeReportWorker::wholeReportReachesThePdf()
{
    QScopedPointer<ModelSolution> model(loadSolution());
    QVERIFY(model);
    QVERIFY(useTemplates({ QStringLiteral("en") }));
    LimeReportWorker worker;
    worker.setModel(model.data());
    worker.setPictureFunction([](const QModelIndex &) { return fakePicture(); });
    QVERIFY(worker.buildDatabase());

    ReportEngine engine(nullptr);
    QVERIFY2(engine.loadFromFile(LimeReportWorker::templateCopyPath(true), false), qPrintable(engine.lastError()));
    const QString pdf = tempPath(QStringLiteral("report.pdf"));
    // The export must write a non-empty PDF whose page texts include each controller's name and
    // the recommended cable 1e3.
    QVERIFY2(engine.exportToPdf(pdf), qPrintable(engine.lastError()));
    QVERIFY(QFileInfo(pdf).size() > 0);
    const QString text = engine.pageTexts().join(QLatin1Char('\n'));
    for (const QString &name : { NormalName, EmptyName, AgentName, QStringLiteral("1e3") })
        QVERIFY2(text.contains(name), qPrintable(name));
    QVERIFY(!text.contains(QLatin1String("secret")));

    // Without its database the report is not built, and no empty database is made in its place.
    QVERIFY(QFile::remove(LimeReportWorker::databasePath()));
    ReportEngine again(nullptr);
    QVERIFY(again.loadFromFile(LimeReportWorker::templateCopyPath(true), false));
    // The same template, loaded again without its database, refuses to export and reports an
    // error.
    QVERIFY(!again.exportToPdf(tempPath(QStringLiteral("again.pdf"))));
    QVERIFY(!again.lastError().isEmpty());
    QVERIFY(!QFile::exists(LimeReportWorker::databasePath()));
}

void TestLimeReportWorker::cancelShowsNothing_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("pictures");
    QTest::addColumn<QStringList>("controllers");
    // pictures is the number of drawings expected, and -1 skips that check; controllers is the
    // expected vorn row count, and an empty list skips it. A cancel at the first picture draws
    // none, so that step is reported before its drawing; a cancel at the second draws exactly one.
    QTest::newRow("database") << int(ReportProgress::Stage::Database) << 0 << 0 << QStringList { "0" };
    QTest::newRow("first picture") << int(ReportProgress::Stage::Pictures) << 0 << 0 << QStringList { "0" };
    QTest::newRow("second picture") << int(ReportProgress::Stage::Pictures) << 1 << 1 << QStringList { "0" };
    QTest::newRow("layout") << int(ReportProgress::Stage::Layout) << 0 << -1 << QStringList();
}

// Cancel at any step ends the run there: no further step, no box, no preview, and no half-filled
// tables.
void TestLimeReportWorker::cancelShowsNothing()
{
    QFETCH(int, stage);
    QFETCH(int, step);
    QFETCH(int, pictures);
    QFETCH(QStringList, controllers);
    QScopedPointer<ModelSolution> model(loadSolution());
    QVERIFY(model);
    QVERIFY(useTemplates({ QStringLiteral("ru") }));
    // The stage arrives as an int from the data table and is cast back.
    CancellingProgress progress(ReportProgress::Stage(stage), step);
    int drawn = 0;
    int previews = 0;
    LimeReportWorker worker;
    worker.setModel(model.data());
    worker.setProgress(&progress);
    worker.setPictureFunction([&drawn](const QModelIndex &) {
        ++drawn;
        return fakePicture();
    });
    worker.setDialogRunner([&previews](QDialog *) {
        ++previews;
        return int(QDialog::Rejected);
    });
    // runReport fails and wasCancelled tells why. Nothing is asked after the refusal, and neither
    // a box nor a preview appears.
    QVERIFY(!worker.runReport());
    QVERIFY(worker.wasCancelled());
    QCOMPARE(progress.afterCancel, 0);
    QCOMPARE(previews, 0);
    QCOMPARE(shownMessages(), QStringList());
    if (pictures >= 0)
        QCOMPARE(drawn, pictures);
    if (!controllers.isEmpty())
        QCOMPARE(rows(QStringLiteral("SELECT count(*) FROM vorn")), controllers);
}

void TestLimeReportWorker::cancelPressedInEveryStage_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<int>("done");
    QTest::addColumn<bool>("fromEnd");
    const int database = int(ReportProgress::Stage::Database);
    const int pictures = int(ReportProgress::Stage::Pictures);
    const int layout = int(ReportProgress::Stage::Layout);
    const int pdf = int(ReportProgress::Stage::Pdf);
    QTest::newRow("building the database") << database << 0 << false;
    QTest::newRow("drawing the first scheme") << pictures << 0 << false;
    // fromEnd counts back from the stage's total: done 1 presses at total minus 1, and done 0
    // presses at total itself, once the last step is reached.
    QTest::newRow("drawing the last scheme") << pictures << 1 << true;
    QTest::newRow("reading the database for the pages") << layout << 0 << false;
    QTest::newRow("after the last page is laid out") << layout << 0 << true;
    QTest::newRow("writing the first page of the PDF file") << pdf << 0 << false;
    QTest::newRow("writing the last page of the PDF file") << pdf << 1 << true;
}

// Cancel pressed in any stage of the report, up to its preview and through the PDF export that
// the preview starts, stops it: no box, and no PDF file.
void TestLimeReportWorker::cancelPressedInEveryStage()
{
    QFETCH(int, stage);
    QFETCH(int, done);
    QFETCH(bool, fromEnd);
    QScopedPointer<ModelSolution> model(loadSolution());
    QVERIFY(model);
    QVERIFY(useTemplates({ QStringLiteral("en") }));
    QSettings settings(AppPaths::settingsFilePath(), QSettings::IniFormat);
    // English, to match the one template copied.
    settings.setValue(QStringLiteral("Main/Language"), 1);
    const QString pdf = tempPath(QStringLiteral("report.pdf"));
    // The path is queued for any file question the export asks.
    prompter().fileAnswers.enqueue(pdf);

    PressingProgress progress(ReportProgress::Stage(stage), done, fromEnd);
    int previews = 0;
    LimeReportWorker worker;
    worker.setSettings(&settings);
    worker.setModel(model.data());
    worker.setProgress(&progress);
    worker.setPictureFunction([](const QModelIndex &) { return fakePicture(); });
    // Inside the preview the runner triggers its export action, so the Pdf stage runs while the
    // preview is open.
    worker.setDialogRunner([&previews](QDialog *dialog) {
        ++previews;
        if (QAction *action = dialog->findChild<QAction *>(QStringLiteral("exportPdfAction")))
            action->trigger();
        return int(QDialog::Rejected);
    });
    const bool shown = worker.runReport();
    QVERIFY(progress.pressed);
    QCOMPARE(shownMessages(), QStringList());
    QVERIFY(!QFile::exists(pdf));
    // The progress dialog is gone whichever stage was cancelled.
    QVERIFY(!progress.dialog());
    // A cancel before the preview ends the run. A cancel during the export comes after the preview
    // has already run once, and only the file is missing.
    if (stage != int(ReportProgress::Stage::Pdf)) {
        QVERIFY(!shown);
        QVERIFY(worker.wasCancelled());
        QCOMPARE(previews, 0);
    } else {
        QCOMPARE(previews, 1);
    }
}

void TestLimeReportWorker::editsPostedWhileBuildingMissTheReport_data()
{
    QTest::addColumn<QString>("edit");
    QTest::newRow("a later controller renamed") << "rename";
    QTest::newRow("a later controller's limit changed") << "limit";
    QTest::newRow("a later controller's line removed") << "tile";
    QTest::newRow("a later controller removed") << "controller";
    QTest::newRow("the project removed") << "project";
}

// The event loop runs between the pictures; an edit it delivers then reaches the solution, and
// the report still holds the solution as it was when the report started.
void TestLimeReportWorker::editsPostedWhileBuildingMissTheReport()
{
    QFETCH(QString, edit);
    QScopedPointer<ModelSolution> model(loadSolution());
    QVERIFY(model);
    // Both builds process events at each progress step, so the two runs differ only by the posted
    // edit.
    EventsProgress progress;
    {
        LimeReportWorker worker;
        worker.setModel(model.data());
        worker.setProgress(&progress);
        worker.setPictureFunction([](const QModelIndex &) { return fakePicture(); });
        QVERIFY(worker.buildDatabase());
    }
    const QStringList unedited = allRows();
    // 5 table names + 3 + 3 + 7 + 6 + 2 rows = 26.
    QCOMPARE(unedited.size(), 5 + 3 + 3 + 7 + 6 + 2);

    const QModelIndex project = model->index(0, 0, model->index(0, 0));
    // A persistent index follows the controller through edits and turns invalid when the
    // controller or its project is removed.
    const QPersistentModelIndex last = model->index(2, 0, project);
    bool posted = false;
    LimeReportWorker worker;
    worker.setModel(model.data());
    worker.setProgress(&progress);
    worker.setPictureFunction([&](const QModelIndex &) {
        // Only the first picture posts the edit. Being queued, it runs when EventsProgress next
        // processes events, while the build is still going.
        if (!posted) {
            posted = true;
            // Qt::QueuedConnection posts the lambda to the model's event queue instead of running
            // it now.
            QMetaObject::invokeMethod(
                model.data(),
                [&] {
                    if (edit == QLatin1String("rename"))
                        model->setData(last, QStringLiteral("Renamed"), VyxRole::Name);
                    else if (edit == QLatin1String("limit"))
                        model->setData(last, 1, VyxRole::MaxCountAddress);
                    else if (edit == QLatin1String("tile"))
                        model->removeRows(0, 1, model->index(0, 0, last));
                    else if (edit == QLatin1String("controller"))
                        model->removeRows(last.row(), 1, project);
                    else
                        model->removeRows(0, 1, model->index(0, 0));
                },
                Qt::QueuedConnection);
        }
        return fakePicture();
    });
    QVERIFY(worker.buildDatabase());
    QVERIFY(posted);
    // The edit was made while the report was built.
    if (edit == QLatin1String("rename"))
        QCOMPARE(last.data(VyxRole::Name).toString(), QStringLiteral("Renamed"));
    else if (edit == QLatin1String("controller") || edit == QLatin1String("project"))
        QVERIFY(!last.isValid());
    else if (edit == QLatin1String("tile"))
        QCOMPARE(model->rowCount(model->index(0, 0, last)), 1);
    QCOMPARE(shownMessages(), QStringList());
    // Yet every table matches the run made without an edit.
    QCOMPARE(allRows(), unedited);
}

QTEST_MAIN(TestLimeReportWorker)
#include "tst_limereportworker.moc"
