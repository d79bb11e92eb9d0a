/*
 * Tests the report engine end to end against an SQLite fixture. Before each test, init builds a
 * fresh database of three controllers. The shipped language templates are then copied with that
 * database's path written in, and the engine loads, lays out, exports or previews them. Preview
 * tests hand the engine a dialog runner in place of a modal loop; it clicks toolbar buttons and
 * returns Rejected, so no dialog blocks. File requests and error boxes go through the fixture's
 * prompter, whose queued answers and recorded requests the tests read back.
 */
#include "reportengine.h"
#include "reportpreviewdialog.h"
#include "testfixture.h"

#include <QAction>
#include <QBuffer>
#include <QDomDocument>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QToolBar>
#include <QTranslator>
#include <QtTest>

namespace {

// A named connection lets createDatabase remove it afterwards without touching the default one.
// removeDatabase only works cleanly once every QSqlDatabase handle on it is gone, hence the inner
// scope there.
const QString FixtureConnection = QStringLiteral("reportFixture");
// Enough rows of the first controller's used cables to run over a page.
constexpr int LongTableRows = 90;

// One row of vorn and its children; cableRows is how many vorn_used_cables rows it gets, and zero
// also picks the no-consumer result text and skips the sum and recommended-cable rows.
struct Controller
{
    QString name;
    QByteArray picture;
    int cableRows;
};

// The 600 by 300 size matches the widthPicture and heightPicture values inserted beside it.
QByteArray pngPicture()
{
    QImage image(600, 300, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::darkBlue, 6));
    painter.drawLine(20, 150, 580, 150);
    painter.drawRect(40, 100, 120, 100);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The tables a report database holds, the text columns declared TEXT.
const char *const Tables[] = {
    ("CREATE TABLE vorn (id_vorn INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, name TEXT, count_connected_au int,"
     "max_count_address int,max_down_of_voltage TEXT,max_sum_capacity TEXT,max_sum_resistance TEXT,"
     "max_sum_consumption_au TEXT,factor_temp TEXT,temp_of_envorenment TEXT,picture BLOB,widthPicture int,"
     "heightPicture int)"),
    ("CREATE TABLE vorn_calculation(id_vorn int,sum_capacity TEXT,sum_resistance TEXT,sum_consumption TEXT,"
     "busy_address int,result_text TEXT)"),
    "CREATE TABLE vorn_recomended_cables(id_vorn int,name TEXT,diameter TEXT,resistance TEXT,capacity TEXT)",
    "CREATE TABLE vorn_sum_used_cables(id_vorn int,name TEXT,diameter TEXT,length TEXT)",
    "CREATE TABLE vorn_used_cables(id_vorn int,name TEXT,diameter TEXT,length TEXT)",
};

// Values bind positionally in list order. On failure it logs the SQL with the driver's error and
// returns false, so callers can chain statements with && and stop at the first failure.
bool exec(QSqlQuery &query, const QString &sql, const QVariantList &values = {})
{
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (query.exec())
        return true;
    qWarning() << sql << query.lastError().text();
    return false;
}

// The three controllers of the fixture: a long scheme whose name is markup, an empty scheme whose
// picture is no PNG, and a short one with a Cyrillic name.
QList<Controller> controllers()
{
    // Only the first controller has enough cable rows to run its table over a page; the second
    // tests an empty scheme with bytes no decoder reads as a picture.
    return { { QStringLiteral("<b>x</b>"), pngPicture(), LongTableRows },
        { QStringLiteral("007"), QByteArray("not a picture"), 0 }, { QStringLiteral("Линия 3"), pngPicture(), 2 } };
}

// Returns false if the database can't be opened or any statement fails; ok is threaded through so
// nothing runs after the first failure.
bool createDatabase(const QString &path)
{
    bool ok = true;
    {
        // Every handle on the connection lives inside this block so removeDatabase below finds
        // none left.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), FixtureConnection);
        database.setDatabaseName(path);
        ok = database.open();
        QSqlQuery query(database);
        // With ok false from a failed open, the && skips every CREATE.
        for (const char *table : Tables)
            ok = ok && exec(query, QString::fromLatin1(table));
        const QList<Controller> list = controllers();
        for (int i = 0; ok && i < list.size(); ++i) {
            const Controller &c = list.at(i);
            // Ids are taken as 1, 2, 3 because the AUTOINCREMENT table is new and rows go in in
            // list order; the child tables refer to vorn by these ids.
            const int id = i + 1;
            ok = exec(query,
                     QStringLiteral(
                         "INSERT INTO vorn (name, count_connected_au, max_count_address, max_down_of_voltage,"
                         " max_sum_capacity, max_sum_resistance, max_sum_consumption_au, factor_temp,"
                         " temp_of_envorenment, picture, widthPicture, heightPicture)"
                         " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     { c.name, 4, 127, QStringLiteral("2.5"), QStringLiteral("1"), QStringLiteral("200"),
                         QStringLiteral("120"), QStringLiteral("1.0393"), QStringLiteral("30"), c.picture, 600, 300 })
                && exec(query, QStringLiteral("INSERT INTO vorn_calculation VALUES (?, ?, ?, ?, ?, ?)"),
                    { id, QStringLiteral("0.25"), QStringLiteral("12.5"), QStringLiteral("3.6"), 4,
                        c.cableRows ? QStringLiteral("Calculation is correct.")
                                    : QStringLiteral("In the scheme there is no consumer AU.") });
            // Row r is named piece r+1 with length 10+r, so piece 1 has length 10;
            // shippedTemplates checks piece k against length 9+k.
            for (int r = 0; ok && r < c.cableRows; ++r) {
                ok = exec(query, QStringLiteral("INSERT INTO vorn_used_cables VALUES (?, ?, ?, ?)"),
                    { id, QStringLiteral("KSPV 2x0.8 piece %1").arg(r + 1), QStringLiteral("0.8"),
                        QString::number(10 + r) });
            }
            // The empty scheme gets no totals and no recommended cables, leaving those bands
            // without rows.
            if (ok && c.cableRows) {
                ok = exec(query, QStringLiteral("INSERT INTO vorn_sum_used_cables VALUES (?, ?, ?, ?)"),
                         { id, QStringLiteral("KSPV 2x0.8"), QStringLiteral("0.8"), QStringLiteral("5445") })
                    && exec(query, QStringLiteral("INSERT INTO vorn_recomended_cables VALUES (?, ?, ?, ?, ?)"),
                        { id, QStringLiteral("KSPV 2x0.8"), QStringLiteral("0.8"), QStringLiteral("73.2"),
                            QStringLiteral("60") });
            }
        }
        // Closed before the block ends so the handle is released before removeDatabase.
        database.close();
    }
    QSqlDatabase::removeDatabase(FixtureConnection);
    return ok;
}

// A copy of a template with its database path written in, as the program's report writer does.
bool patchedTemplate(const QString &source, const QString &database, const QString &target)
{
    // Returns false if the source can't be read, isn't XML, or the copy can't be written or comes
    // out empty.
    QFile in(source);
    QDomDocument document;
    if (!in.open(QIODevice::ReadOnly) || !document.setContent(&in))
        return false;
    QDomElement element = document.firstChildElement(QStringLiteral("Report"));
    // Walks down taking the first child of each name in turn, ending at databaseName, whose text
    // node is replaced below.
    for (const char *name : { "object", "datasourcesManager", "connections", "item", "databaseName" })
        element = element.firstChildElement(QLatin1String(name));
    element.firstChild().setNodeValue(database);
    QFile out(target);
    return out.open(QIODevice::WriteOnly | QIODevice::Text) && out.write(document.toByteArray(1)) > 0;
}

// Looks the action up by its objectName.
QAction *action(QDialog *dialog, const char *name)
{
    return dialog->findChild<QAction *>(QLatin1String(name));
}

// Clicks the toolbar button Qt made for the action, so the test goes through the same widget a
// user presses. QVERIFY here returns only from this helper: the test is marked failed, but the
// caller goes on.
void click(QDialog *dialog, const char *name)
{
    QToolBar *toolBar = dialog->findChild<QToolBar *>();
    QWidget *button = toolBar ? toolBar->widgetForAction(action(dialog, name)) : nullptr;
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

// An empty string when the label is missing, so comparisons fail instead of dereferencing null.
QString pageLabel(QDialog *dialog)
{
    auto *label = dialog->findChild<QLabel *>(QStringLiteral("pageLabel"));
    return label ? label->text() : QString();
}

// Checks the file's first five bytes against the PDF header.
bool isPdf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-";
}

} // namespace

// tempPath, appDir and prompter come from TestFixture.
class TestReportEngine : public TestFixture
{
    Q_OBJECT

private:
    // Set afresh by init for each test; missingDatabase repoints it before building a template, so
    // the template names a file that doesn't exist.
    QString m_database;

    // The template of the language, made to read the fixture's database.
    QString shippedTemplate(const QString &language)
    {
        const QString name = QStringLiteral("vorn_report_%1.lrxml").arg(language);
        const QString target = tempPath(name);
        // Sources are read from the report folder beside the program; an empty result means
        // reading or patching failed.
        if (!patchedTemplate(appDir() + QStringLiteral("/report/") + name, m_database, target))
            return QString();
        return target;
    }

    // A short write counts as failure and yields an empty path.
    QString writeTemplate(const QByteArray &text)
    {
        const QString path = tempPath(QStringLiteral("own.lrxml"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            return QString();
        return path;
    }

private slots:
    // Runs before each test function, so every test reads its own freshly built database.
    void init()
    {
        TestFixture::init();
        m_database = tempPath(QStringLiteral("vorn_report.db"));
        QVERIFY(createDatabase(m_database));
    }

    void shippedTemplates_data()
    {
        QTest::addColumn<QString>("language");
        // firstFooter keeps its %1, which the test fills with the page count.
        QTest::addColumn<QString>("firstFooter");
        QTest::addColumn<QString>("usedHeader");
        QTest::newRow("English") << "en"
                                 << "Page 1 of %1"
                                 << "Name\tSize, mm\tLength, m";
        QTest::newRow("Russian") << "ru" << QStringLiteral("Страница 1 из %1")
                                 << QStringLiteral("Наименование\tДиаметр жилы, мм\tДлина, м");
    }

    void shippedTemplates()
    {
        QFETCH(QString, language);
        QFETCH(QString, firstFooter);
        QFETCH(QString, usedHeader);
        const QString path = shippedTemplate(language);
        QVERIFY(!path.isEmpty());
        ReportEngine engine(nullptr);
        QVERIFY2(engine.loadFromFile(path, false), qPrintable(engine.lastError()));
        // Export runs with an uneditable result, so the pages are checked exactly as laid out.
        engine.setResultEditable(false);
        const QString pdf = tempPath(QStringLiteral("report.pdf"));
        QVERIFY2(engine.exportToPdf(pdf), qPrintable(engine.lastError()));
        QVERIFY(isPdf(pdf));

        // One string per page, lines split by newlines and cells by tabs.
        const QStringList pages = engine.pageTexts();
        QCOMPARE(pages.size(), engine.pageCount());
        // At least four pages: one for each of the three controllers, plus at least one more where
        // the long table runs over.
        QVERIFY(pages.size() >= 4);
        // With five pages the English footer expected is "Page 1 of 5".
        QVERIFY2(pages.first().contains(firstFooter.arg(pages.size())), qPrintable(pages.first()));
        // Each controller starts its own page, its name as the first line, markup kept as text.
        QStringList firstLines;
        for (const QString &page : pages)
            firstLines.append(page.section(QLatin1Char('\n'), 0, 0));
        for (const Controller &controller : controllers())
            QVERIFY2(firstLines.contains(controller.name), qPrintable(controller.name));
        // Every page with rows of the long table starts them under the table's header.
        int pagesWithRows = 0;
        // On every page that holds rows of the long table, the header must come before the first
        // of them, so the header repeats after each page break.
        for (const QString &page : pages) {
            const int row = page.indexOf(QLatin1String("KSPV 2x0.8 piece"));
            if (row < 0)
                continue;
            ++pagesWithRows;
            const int header = page.indexOf(usedHeader);
            QVERIFY2(header >= 0 && header < row, qPrintable(page));
        }
        QVERIFY(pagesWithRows >= 2);
        const QString all = pages.join(QLatin1Char('\n'));
        // For r = 1 this looks for "KSPV 2x0.8 piece 1", a tab, 0.8, a tab and 10, so each row
        // appears once with its length.
        for (int r = 1; r <= LongTableRows; ++r)
            QVERIFY(all.contains(QStringLiteral("KSPV 2x0.8 piece %1\t0.8\t%2").arg(r).arg(9 + r)));
    }

    void loadErrors_data()
    {
        QTest::addColumn<QByteArray>("text");
        // reason need only be a substring of lastError.
        QTest::addColumn<QString>("reason");
        // A template with a database, the queries and the page given.
        const auto report = [](const QByteArray &queries, const QByteArray &page) -> QByteArray {
            return "<Report><object><datasourcesManager><connections><item><databaseName>db</databaseName>"
                   "</item></connections><queries>"
                + queries + "</queries></datasourcesManager><page>" + page + "</page></object></Report>";
        };
        const QByteArray query = "<query name=\"v\">SELECT * FROM vorn</query>";
        // An empty text writes no file, so the engine is given a path that doesn't exist.
        QTest::newRow("missing file") << QByteArray() << "cannot be read";
        QTest::newRow("not XML") << QByteArray("<Report><object>") << "line";
        QTest::newRow("DOCTYPE") << QByteArray("<!DOCTYPE Report [<!ENTITY a \"b\">]><Report/>") << "DOCTYPE";
        // 1001 nested elements, one past the depth the expected message names.
        QTest::newRow("too deep") << QByteArray("<x>").repeated(1001) + QByteArray("</x>").repeated(1001)
                                  << "deeper than 1000";
        QTest::newRow("unknown element") << report(query, "<band dataSource=\"v\"><chart/></band>")
                                         << "unknown element <chart>";
        QTest::newRow("no databaseName") << QByteArray("<Report><object><page/></object></Report>")
                                         << "no database is named";
        QTest::newRow("not a SELECT") << report("<query name=\"v\">DELETE FROM vorn</query>", "")
                                      << "is not one SELECT";
        QTest::newRow("band without query") << report(query, "<band dataSource=\"w\"/>") << "is no master query";
    }

    void loadErrors()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, reason);
        const QString path = text.isEmpty() ? tempPath(QStringLiteral("missing.lrxml")) : writeTemplate(text);
        ReportEngine engine(nullptr);
        QVERIFY(!engine.loadFromFile(path));
        QVERIFY2(engine.lastError().contains(reason), qPrintable(engine.lastError()));
        // A failed load leaves no pages.
        QCOMPARE(engine.pageCount(), 0);
    }

    // A missing database is an error, never created; the preview is not shown.
    void missingDatabase()
    {
        // Set after init built the real database, so the patched template names a file that was
        // never made.
        m_database = tempPath(QStringLiteral("gone.db"));
        const QString path = shippedTemplate(QStringLiteral("en"));
        ReportEngine engine(nullptr);
        int runs = 0;
        engine.setDialogRunner([&runs](QDialog *) {
            ++runs;
            return int(QDialog::Rejected);
        });
        // Loading still succeeds; the missing database is only found when the report is built, and
        // it must not be created by opening it.
        QVERIFY(engine.loadFromFile(path));
        QVERIFY(!engine.previewReport());
        QVERIFY2(engine.lastError().contains(QLatin1String("does not exist")), qPrintable(engine.lastError()));
        QVERIFY(!engine.exportToPdf(tempPath(QStringLiteral("report.pdf"))));
        // The runner never ran, so no preview was shown.
        QCOMPARE(runs, 0);
        QVERIFY(!QFile::exists(m_database));
        QVERIFY(!QFile::exists(tempPath(QStringLiteral("report.pdf"))));
    }

    void previewNavigation()
    {
        ReportEngine engine(nullptr);
        QVERIFY(engine.loadFromFile(shippedTemplate(QStringLiteral("en"))));
        const int count = engine.pageCount();
        QStringList labels;
        double zoomBefore = 0;
        double zoomAfter = 0;
        engine.setDialogRunner([&](QDialog *dialog) {
            labels.append(pageLabel(dialog));
            // From page 1 the expected labels go to 2, 3, then the last page, count minus 1 and 1;
            // the final previous press on page 1 leaves it at 1.
            for (const char *name : { "nextPageAction", "nextPageAction", "lastPageAction", "previousPageAction",
                     "firstPageAction", "previousPageAction" }) {
                click(dialog, name);
                labels.append(pageLabel(dialog));
            }
            // The runner is handed the preview dialog itself, so the cast reads its zoom directly.
            auto *preview = qobject_cast<ReportPreviewDialog *>(dialog);
            zoomBefore = preview->zoom();
            click(dialog, "zoomInAction");
            zoomAfter = preview->zoom();
            return int(QDialog::Rejected);
        });
        QVERIFY(engine.previewReport(ReportEngine::PreviewBarsUserSetting));
        const QString page = QStringLiteral("Page %1 of %2");
        QCOMPARE(labels,
            QStringList(
                { page.arg(1).arg(count), page.arg(2).arg(count), page.arg(3).arg(count), page.arg(count).arg(count),
                    page.arg(count - 1).arg(count), page.arg(1).arg(count), page.arg(1).arg(count) }));
        QVERIFY(zoomAfter > zoomBefore);
    }

    // The engine's own translation is built next to the program and carries the preview's texts.
    void russianPreview()
    {
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral("limereport_ru.qm"), appDir()));
        QCoreApplication::installTranslator(&translator);
        ReportEngine engine(nullptr);
        QVERIFY(engine.loadFromFile(shippedTemplate(QStringLiteral("ru"))));
        QString label;
        engine.setDialogRunner([&label](QDialog *dialog) {
            label = pageLabel(dialog);
            return int(QDialog::Rejected);
        });
        const bool shown = engine.previewReport();
        // Removed before the checks, since a failing QVERIFY returns at once and would leave the
        // translator installed for later tests.
        QCoreApplication::removeTranslator(&translator);
        QVERIFY(shown);
        // The label comes from the translation file, not from the template.
        QCOMPARE(label, QStringLiteral("Страница 1 из %1").arg(engine.pageCount()));
    }

    void exportFromPreview_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("written");
        QTest::addColumn<int>("errors");
        // An answer without a suffix is written with .pdf added; a folder that doesn't exist gives
        // one error message; an empty answer is a cancelled file request and writes nothing.
        QTest::newRow("suffix added") << "out"
                                      << "out.pdf" << 0;
        QTest::newRow("unwritable") << "no/such/folder/out.pdf"
                                    << "" << 1;
        QTest::newRow("cancelled") << ""
                                   << "" << 0;
    }

    void exportFromPreview()
    {
        QFETCH(QString, answer);
        QFETCH(QString, written);
        QFETCH(int, errors);
        ReportEngine engine(nullptr);
        QVERIFY(engine.loadFromFile(shippedTemplate(QStringLiteral("en"))));
        // Exactly one answer is queued because the export asks for one file; an empty answer is
        // queued as a null string.
        prompter().fileAnswers.enqueue(answer.isEmpty() ? QString() : tempPath(answer));
        engine.setDialogRunner([](QDialog *dialog) {
            click(dialog, "exportPdfAction");
            return int(QDialog::Rejected);
        });
        QVERIFY(engine.previewReport());
        QCOMPARE(prompter().fileRequests.size(), 1);
        QCOMPARE(prompter().fileRequests.first().caption, QStringLiteral("Export PDF"));
        QCOMPARE(prompter().messages.size(), errors);
        if (!written.isEmpty())
            QVERIFY(isPdf(tempPath(written)));
        // Any PDF left in the temporary folder would show that a failed or cancelled export still
        // wrote a file.
        QCOMPARE(QDir(tempPath()).entryList({ QStringLiteral("*.pdf") }, QDir::Files).isEmpty(), written.isEmpty());
    }

    // The print dialog runs through the runner; the pages go to the printer it was given.
    void printFromPreview()
    {
        ReportEngine engine(nullptr);
        QVERIFY(engine.loadFromFile(shippedTemplate(QStringLiteral("en"))));
        const QString printed = tempPath(QStringLiteral("printed.pdf"));
        bool asked = false;
        // The runner runs twice: first for the preview, where it clicks print, then, nested inside
        // that click, for the print dialog the engine opens through the same runner.
        engine.setDialogRunner([&](QDialog *dialog) {
            if (auto *print = qobject_cast<QPrintDialog *>(dialog)) {
                asked = true;
                // PDF output to a file lets the test check the printed pages without a real
                // printer.
                print->printer()->setOutputFormat(QPrinter::PdfFormat);
                print->printer()->setOutputFileName(printed);
                return int(QDialog::Accepted);
            }
            click(dialog, "printAction");
            return int(QDialog::Rejected);
        });
        QVERIFY(engine.previewReport());
        QVERIFY(asked);
        QVERIFY(isPdf(printed));
        // The print produced no error message.
        QVERIFY(prompter().messages.isEmpty());
    }
};

QTEST_MAIN(TestReportEngine)
#include "tst_reportengine.moc"
