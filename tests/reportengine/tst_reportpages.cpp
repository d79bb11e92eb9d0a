#include "reportengine.h"
#include "reportpictures.h"
#include "reportpng.h"
#include "reportprogress.h"
#include "testfixture.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

namespace {

const QString Connection = QStringLiteral("pagesFixture");
const QString Caption = QStringLiteral("Cables used in the scheme");
const QString Totals = QStringLiteral("Cable totals");
// The text area of an A4 page with margins of 15 mm, at 96 units per inch.
const QSizeF Area(210 / 25.4 * 96 - 2 * 15 / 25.4 * 96, 297 / 25.4 * 96 - 2 * 15 / 25.4 * 96);

// A report of one band per controller: its name, its scheme, then two captioned tables.
const QByteArray Template = R"(<Report><object><datasourcesManager><connections><item>
<databaseName>pages.db</databaseName></item></connections><queries>
<query name="vorn">SELECT * FROM vorn ORDER BY id_vorn</query>
<query name="used" master="vorn" key="id_vorn">SELECT * FROM used</query>
</queries></datasourcesManager><page marginMm="15" fontSize="10"><band dataSource="vorn">
<title field="name"/>
<heading>Scheme</heading>
<picture data="picture" width="width" height="height"/>
<table dataSource="used" caption="Cables used in the scheme"><column title="Name" field="name"/>
<column title="Length, m" field="length" format="g"/></table>
<table dataSource="used" caption="Cable totals"><column title="Total" field="name"/></table>
</band><pageFooter>Page %1 of %2</pageFooter></page></object></Report>)";

// drawnAt: the share of its natural size the picture is drawn at, as it states.
QByteArray png(const QSize &size, double drawnAt = 1)
{
    QImage image(size, QImage::Format_ARGB32);
    image.setDotsPerMeterX(qRound(96 / 0.0254 * drawnAt));
    image.setDotsPerMeterY(qRound(96 / 0.0254 * drawnAt));
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::darkBlue, 4));
    painter.drawRect(QRect(QPoint(), size).adjusted(2, 2, -2, -2));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Controllers "Line 1".."Line n", each with its picture and rows "Line k piece r".
bool createDatabase(const QString &path, int controllers, const QSize &picture, int rows, double drawnAt = 1)
{
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Connection);
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery query(db);
        ok = ok
            && query.exec(QStringLiteral("CREATE TABLE vorn (id_vorn INTEGER PRIMARY KEY, name TEXT, picture BLOB, "
                                         "width int, height int)"))
            && query.exec(QStringLiteral("CREATE TABLE used (id_vorn int, name TEXT, length TEXT)"));
        const QByteArray bytes = picture.isEmpty() ? QByteArray() : png(picture, drawnAt);
        for (int c = 1; ok && c <= controllers; ++c) {
            query.prepare(QStringLiteral("INSERT INTO vorn VALUES (?, ?, ?, ?, ?)"));
            for (const QVariant &value :
                QVariantList { c, QStringLiteral("Line %1").arg(c), bytes, picture.width(), picture.height() })
                query.addBindValue(value);
            ok = query.exec();
            for (int r = 1; ok && r <= rows; ++r) {
                query.prepare(QStringLiteral("INSERT INTO used VALUES (?, ?, ?)"));
                query.addBindValue(c);
                query.addBindValue(QStringLiteral("Line %1 piece %2").arg(c).arg(r));
                query.addBindValue(QString::number(r * 1.5));
                ok = query.exec();
            }
        }
        if (!ok)
            qWarning() << query.lastError().text();
        db.close();
    }
    QSqlDatabase::removeDatabase(Connection);
    return ok;
}

// Every text a painter hands to its device, drawn or clipped away: what a PDF file holds and a
// text extractor finds in it.
class TextEngine : public QPaintEngine
{
public:
    TextEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }
    QStringList texts;
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override { }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override { }
    void drawPath(const QPainterPath &) override { }
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override { }
    void drawRects(const QRectF *, int) override { }
    void drawLines(const QLineF *, int) override { }
    void drawTextItem(const QPointF &, const QTextItem &item) override { texts.append(item.text()); }
    Type type() const override { return QPaintEngine::User; }
};

class TextDevice : public QPaintDevice
{
public:
    QPaintEngine *paintEngine() const override { return &m_engine; }
    QStringList texts() const { return m_engine.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return 794;
        case PdmHeight:
            return 1123;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 1000;
        }
    }

private:
    mutable TextEngine m_engine;
};

// The texts a page paints.
QStringList paintedTexts(ReportEngine &engine, int page)
{
    TextDevice device;
    QPainter painter(&device);
    engine.paintPage(&painter, page);
    painter.end();
    return device.texts();
}

// Answers every step until the one it is told to cancel at.
class CancellingProgress : public ReportProgress
{
public:
    CancellingProgress(Stage stage, int step)
        : m_stage(stage)
        , m_step(step)
    {
    }
    int afterCancel = 0;
    int steps = 0;

protected:
    bool report(Stage stage, int done, int) override
    {
        if (m_cancelledOnce)
            ++afterCancel;
        ++steps;
        if (stage == m_stage && done >= m_step)
            m_cancelledOnce = true;
        return !m_cancelledOnce;
    }

private:
    Stage m_stage;
    int m_step;
    bool m_cancelledOnce = false;
};

// A picture of colours, wholly, partly and not at all transparent, in stripes of every kind.
QImage stripes(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const int alpha = (x / 7) % 3 == 0 ? 0 : (x / 7) % 3 == 1 ? 255 : (y * 5 + x) % 256;
            image.setPixel(x, y, qRgba((x * 3) % 256, (y * 7) % 256, (x + y) % 256, alpha));
        }
    }
    return image;
}

// The picture as PNG, packed in pieces of the given rows.
QByteArray packed(const QImage &image, int rows, double scale = 1)
{
    ReportPng::Writer writer(image.size(), scale);
    for (int top = 0; top < image.height(); top += rows)
        writer.add(ReportPng::pack(image, QRect(0, top, image.width(), qMin(rows, image.height() - top))));
    return writer.finish();
}

// Within 1 of each other in every colour: rounding may differ.
bool near(const QImage &one, const QImage &other)
{
    if (one.size() != other.size())
        return false;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            if (qAbs(qRed(a) - qRed(b)) > 1 || qAbs(qGreen(a) - qGreen(b)) > 1 || qAbs(qBlue(a) - qBlue(b)) > 1)
                return false;
        }
    }
    return true;
}

} // namespace

class TestReportPages : public TestFixture
{
    Q_OBJECT

private:
    QString writeTemplate(const QString &database)
    {
        QByteArray text = Template;
        text.replace("pages.db", database.toUtf8());
        const QString path = tempPath(QStringLiteral("pages.lrxml"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            return QString();
        return path;
    }

    // A loaded engine on a fresh database of the given content.
    bool load(ReportEngine &engine, int controllers, const QSize &picture, int rows, double drawnAt = 1)
    {
        const QString database = tempPath(QStringLiteral("pages.db"));
        QFile::remove(database);
        if (!createDatabase(database, controllers, picture, rows, drawnAt))
            return false;
        const QString path = writeTemplate(database);
        return !path.isEmpty() && engine.loadFromFile(path);
    }

private slots:
    // Wherever the tables' captions fall, each text is on one page only, painted there once and
    // listed there once, and a caption is on the page of its table's first row.
    void eachTextOnceOnItsPage_data()
    {
        QTest::addColumn<int>("rows");
        // The rows move the second caption over the foot of the first page and the next.
        for (int rows = 20; rows <= 62; rows += 2)
            QTest::addRow("%d rows", rows) << rows;
    }

    void eachTextOnceOnItsPage()
    {
        QFETCH(int, rows);
        ReportEngine engine(nullptr);
        QVERIFY(load(engine, 2, QSize(600, 300), rows));
        const QStringList listed = engine.pageTexts();
        QCOMPARE(listed.size(), engine.pageCount());

        // text -> the pages that paint it, and the pages that list it, once per page.
        QHash<QString, QList<int>> paintedOn;
        QHash<QString, QList<int>> listedOn;
        for (int page = 0; page < engine.pageCount(); ++page) {
            for (const QString &text : paintedTexts(engine, page))
                paintedOn[text].append(page);
            for (const QString &line : listed.at(page).split(QLatin1Char('\n')))
                listedOn[line.section(QLatin1Char('\t'), 0, 0)].append(page);
        }
        for (int c = 1; c <= 2; ++c) {
            for (int r = 1; r <= rows; ++r) {
                const QString piece = QStringLiteral("Line %1 piece %2").arg(c).arg(r);
                // Once in each table.
                QCOMPARE(paintedOn.value(piece).size(), 2);
                QCOMPARE(listedOn.value(piece), paintedOn.value(piece));
            }
        }
        for (const QString &caption : { Caption, Totals }) {
            const QList<int> pages = paintedOn.value(caption);
            QCOMPARE(pages.size(), 2);
            QCOMPARE(listedOn.value(caption), pages);
            for (int c = 1; c <= 2; ++c) {
                const QString first = QStringLiteral("Line %1 piece 1").arg(c);
                const int firstRow
                    = caption == Caption ? paintedOn.value(first).first() : paintedOn.value(first).last();
                QVERIFY2(pages.contains(firstRow), qPrintable(caption));
            }
        }
        QCOMPARE(paintedOn.value(QStringLiteral("Scheme")).size(), 2);
    }

    // A picture larger than the page is shown at no less than half its size and continues on
    // the next pages, every part of it shown once and within the page's text area.
    void largePictureContinuesOverPages_data()
    {
        QTest::addColumn<QSize>("picture");
        // The share of its natural size the picture is drawn at.
        QTest::addColumn<double>("drawnAt");
        QTest::addColumn<int>("leastPages");
        QTest::newRow("fits") << QSize(600, 300) << 1.0 << 1;
        QTest::newRow("page high") << QSize(600, 1800) << 1.0 << 1;
        QTest::newRow("tall") << QSize(500, 6000) << 1.0 << 3;
        QTest::newRow("wide") << QSize(3000, 400) << 1.0 << 3;
        QTest::newRow("wide and tall") << QSize(1800, 3000) << 1.0 << 4;
        // At half its size it is a little wider than the page: it does not fit, and fills two
        // columns of pages instead of leaving a sliver on the second.
        QTest::newRow("a little too wide at half") << QSize(1400, 600) << 1.0 << 2;
        // Drawn at half its natural size, it stands for a picture twice as large.
        QTest::newRow("drawn at half, fits at half") << QSize(600, 300) << 0.5 << 1;
        QTest::newRow("drawn at half, tall") << QSize(300, 3000) << 0.5 << 3;
    }

    void largePictureContinuesOverPages()
    {
        QFETCH(QSize, picture);
        QFETCH(double, drawnAt);
        QFETCH(int, leastPages);
        ReportEngine engine(nullptr);
        QVERIFY(load(engine, 1, picture, 3, drawnAt));
        QList<int> pages;
        double area = 0;
        double scale = -1;
        for (int page = 0; page < engine.pageCount(); ++page) {
            for (const ReportPages::PictureSlice &slice : engine.pictureSlices(page)) {
                if (pages.isEmpty() || pages.last() != page)
                    pages.append(page);
                QVERIFY(QRectF(QPointF(), picture).contains(slice.source));
                QVERIFY2(QRectF(QPointF(), Area).adjusted(-0.5, -0.5, 0.5, 0.5).contains(slice.target),
                    qPrintable(QStringLiteral("page %1").arg(page)));
                // The share of its natural size the picture is shown at.
                const double sliceScale = slice.target.width() / slice.source.width() * drawnAt;
                QVERIFY2(sliceScale >= 0.5 - 0.01 && sliceScale <= 1.01, qPrintable(QString::number(sliceScale)));
                // On one page, it is as large as it may be: at its natural size, or as wide or as
                // high as the page allows.
                if (slice.source.size() == QSizeF(picture)) {
                    QVERIFY2(sliceScale > 0.99 || slice.target.width() > Area.width() - 0.5
                            || slice.target.height() > Area.height() - 48.5,
                        qPrintable(QString::number(sliceScale)));
                }
                QVERIFY(qAbs(slice.target.height() / slice.source.height() * drawnAt - sliceScale) < 0.01);
                if (scale < 0)
                    scale = sliceScale;
                QVERIFY(qAbs(sliceScale - scale) < 0.01);
                // A picture wider than the page fills every column of pages.
                if (slice.source.width() < picture.width() - 0.5)
                    QVERIFY2(
                        slice.target.width() > Area.width() - 0.5, qPrintable(QString::number(slice.target.width())));
                area += slice.source.width() * slice.source.height();
            }
        }
        // Every pixel once: the slices' areas add up to the picture's.
        QVERIFY2(qAbs(area - picture.width() * picture.height()) < 0.01 * picture.width() * picture.height(),
            qPrintable(QString::number(area)));
        QVERIFY2(pages.size() >= leastPages, qPrintable(QString::number(pages.size())));
        for (int i = 1; i < pages.size(); ++i)
            QCOMPARE(pages.at(i), pages.at(i - 1) + 1);
        // The heading stands on the page where the picture starts.
        QVERIFY(engine.pageTexts().at(pages.first()).contains(QLatin1String("Scheme")));
    }

    // Cancel stops the build or the export at once: nothing is shown, no PDF file is left.
    void cancelStopsAtOnce_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<int>("step");
        QTest::newRow("layout, first band") << int(ReportProgress::Stage::Layout) << 0;
        QTest::newRow("layout, later band") << int(ReportProgress::Stage::Layout) << 2;
        QTest::newRow("PDF, first page") << int(ReportProgress::Stage::Pdf) << 0;
        QTest::newRow("PDF, later page") << int(ReportProgress::Stage::Pdf) << 3;
    }

    void cancelStopsAtOnce()
    {
        QFETCH(int, stage);
        QFETCH(int, step);
        const auto cancelAt = ReportProgress::Stage(stage);
        ReportEngine engine(nullptr);
        QVERIFY(load(engine, 4, QSize(600, 300), 30));
        CancellingProgress progress(cancelAt, step);
        engine.setProgress(&progress);
        const QString pdf = tempPath(QStringLiteral("out/report.pdf"));
        QVERIFY(QDir().mkpath(tempPath(QStringLiteral("out"))));
        int previews = 0;
        engine.setDialogRunner([&previews](QDialog *) {
            ++previews;
            return int(QDialog::Rejected);
        });
        if (cancelAt == ReportProgress::Stage::Layout) {
            QVERIFY(!engine.previewReport());
            QCOMPARE(previews, 0);
        } else {
            QVERIFY(engine.pageCount() > step);
            QVERIFY(!engine.exportToPdf(pdf));
        }
        QVERIFY(engine.wasCancelled());
        QCOMPARE(progress.afterCancel, 0);
        QVERIFY(QDir(tempPath(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden).isEmpty());

        // Asked again without cancelling, the same engine builds and writes the whole report.
        engine.setProgress(nullptr);
        QVERIFY2(engine.exportToPdf(pdf), qPrintable(engine.lastError()));
        QVERIFY(!engine.wasCancelled());
        QVERIFY(QFileInfo(pdf).size() > 0);
    }

    // Cancel during an export from the preview leaves no file and needs no box.
    void previewExportCancelled()
    {
        ReportEngine engine(nullptr);
        QVERIFY(load(engine, 4, QSize(600, 300), 30));
        CancellingProgress progress(ReportProgress::Stage::Pdf, 1);
        engine.setProgress(&progress);
        QVERIFY(QDir().mkpath(tempPath(QStringLiteral("out"))));
        prompter().fileAnswers.enqueue(tempPath(QStringLiteral("out/report.pdf")));
        engine.setDialogRunner([](QDialog *dialog) {
            QAction *exportPdf = dialog->findChild<QAction *>(QStringLiteral("exportPdfAction"));
            if (exportPdf)
                exportPdf->trigger();
            return int(QDialog::Rejected);
        });
        QVERIFY(engine.previewReport());
        QCOMPARE(prompter().fileRequests.size(), 1);
        QVERIFY(progress.cancelled());
        QCOMPARE(progress.afterCancel, 0);
        QVERIFY(prompter().messages.isEmpty());
        QVERIFY(QDir(tempPath(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    // The parts of a picture that pages show, in whatever order they are asked for and read ahead
    // or not, are the picture's pixels over the page's white.
    void picturePartsOnWhite_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("strips in order") << QStringList { "0 0 300 100", "0 100 300 100", "0 200 300 57" };
        QTest::newRow("columns of one strip") << QStringList { "0 0 150 100", "150 0 150 100", "0 100 300 50" };
        QTest::newRow("strips that overlap") << QStringList { "0 0 300 100", "0 99 300 100", "0 150 300 107" };
        QTest::newRow("back to the top") << QStringList { "0 150 300 50", "0 0 300 50", "10 40 20 200" };
        QTest::newRow("read ahead while a column is shown") << QStringList { "0 0 150 100", "ahead 0 100 300 100",
            "150 0 150 100", "0 100 150 100", "150 100 150 100" };
        QTest::newRow("read ahead, then asked for something else")
            << QStringList { "ahead 0 100 300 100", "0 20 300 30", "0 100 300 100" };
        QTest::newRow("beyond the picture") << QStringList { "250 200 100 100" };
    }

    void picturePartsOnWhite()
    {
        QFETCH(QStringList, steps);
        const QImage picture = stripes(QSize(300, 257));
        QImage onWhite(picture.size(), QImage::Format_RGB32);
        onWhite.fill(Qt::white);
        QPainter painter(&onWhite);
        painter.drawImage(0, 0, picture);
        painter.end();

        ReportPictures pictures;
        QCOMPARE(pictures.add(QByteArray("no picture")), -1);
        const int id = pictures.add(packed(picture, 40));
        QCOMPARE(pictures.size(id), picture.size());
        for (const QString &step : steps) {
            QStringList words = step.split(QLatin1Char(' '));
            const bool ahead = words.first() == QLatin1String("ahead");
            if (ahead)
                words.removeFirst();
            const QRect rect(words.at(0).toInt(), words.at(1).toInt(), words.at(2).toInt(), words.at(3).toInt());
            if (ahead) {
                pictures.prepare(id, rect);
                continue;
            }
            const QImage part = pictures.part(id, rect);
            const QRect within = rect & picture.rect();
            QVERIFY2(near(part, onWhite.copy(within)), qPrintable(step));
        }
    }

    // A picture drawn at a share of its natural size says so; bytes cut short are no picture, and
    // damaged ones show nothing.
    void pictureScaleAndDamage()
    {
        const QImage picture = stripes(QSize(120, 90));
        ReportPictures pictures;
        const QByteArray half = packed(picture, 30, 0.5);
        const int id = pictures.add(half);
        QCOMPARE(pictures.scale(id), 0.5);
        QCOMPARE(QImage::fromData(half, "PNG").convertToFormat(QImage::Format_ARGB32_Premultiplied),
            picture.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        QCOMPARE(pictures.add(half.left(half.size() / 2)), -1);
        QByteArray damaged = half;
        for (int i = damaged.size() / 2; i < damaged.size() / 2 + 16; ++i)
            damaged[i] = char(~damaged.at(i));
        const int broken = pictures.add(damaged);
        QCOMPARE(pictures.size(broken), picture.size());
        QVERIFY(pictures.part(broken, QRect(0, 0, 120, 90)).isNull());
        QVERIFY(!pictures.part(id, QRect(0, 0, 120, 90)).isNull());
    }

    // The dialog is up from the first step with its Cancel, which stops the next step.
    void progressDialogCancels()
    {
        QWidget window;
        window.show();
        ReportProgressDialog progress(&window);
        QVERIFY(progress.advance(ReportProgress::Stage::Database, 0, 0));
        QProgressDialog *dialog = progress.dialog();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QVERIFY(progress.advance(ReportProgress::Stage::Pictures, 0, 10));
        QVERIFY2(dialog->labelText().contains(QLatin1String("1 of 10")), qPrintable(dialog->labelText()));
        auto *cancel = dialog->findChild<QPushButton *>();
        QVERIFY(cancel);
        QTest::mouseClick(cancel, Qt::LeftButton);
        QVERIFY(!progress.advance(ReportProgress::Stage::Pictures, 1, 10));
        QVERIFY(progress.cancelled());
        progress.finish();
        QVERIFY(!progress.dialog());
    }
};

QTEST_MAIN(TestReportPages)
#include "tst_reportpages.moc"
