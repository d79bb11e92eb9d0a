// What every reader of the programs' XML files does with a file built to make XML readers slow.
#include "componentbasefile.h"
#include "limereportworker.h"
#include "modelsolution.h"
#include "reportengine.h"
#include "testfiles.h"
#include "testfixture.h"

#include <QFile>
#include <QtTest>

namespace {

// Each value picks one loading path in attributeFloodRefused; Project and TemplateCopy reach the
// same document through another program step than a direct load.
enum class Reader { Solution, Project, Base, ReportTemplate, TemplateCopy };

// Collects every message logged while a reader runs, because some readers report a refusal only
// through the Qt log and not through their return value.
QStringList g_log;

// Keeps the text whatever the message type, so warnings and debug output are searched alike.
void collect(QtMsgType, const QMessageLogContext &, const QString &text)
{
    g_log.append(text);
}

// count attributes on one line, as a flood would carry them.
QByteArray attributes(int count)
{
    QByteArray text;
    // Names run a0, a1, ..., so no two repeat; for example, attributes(2) gives ` a0="1" a1="1"`.
    for (int i = 0; i < count; ++i)
        text += " a" + QByteArray::number(i) + "=\"1\"";
    return text;
}

} // namespace

Q_DECLARE_METATYPE(Reader)

class TestReaders : public TestFixture
{
    Q_OBJECT
private slots:
    void attributeFloodRefused_data();
    void attributeFloodRefused();
};

void TestReaders::attributeFloodRefused_data()
{
    QTest::addColumn<Reader>("reader");
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("accepted");
    // %1 stands for the attributes; the element that carries them starts at line 2, column 5.
    const QByteArray solution = "<?svorn version=\"1.0\"?>\n    <SolutionVyx Name=\"s\"%1/>";
    // Here the flooded element is the Sensor; the test loads this file as a project through a
    // solution that refers to it.
    const QByteArray project = "<Project Name=\"p\"><VYX name=\"v\"><Channel name=\"c\">\n    <Sensor name=\"u\"%1/>"
                               "</Channel><Channel/></VYX></Project>";
    const QByteArray base = "<ComponentsBase><Cables>\n    <Cable Name=\"K\"%1/></Cables><Sensors/></ComponentsBase>";
    const QByteArray report = "<Report><object><datasourcesManager><connections><item><databaseName>db</databaseName>"
                              "</item></connections><queries>\n    <query name=\"v\"%1>SELECT * FROM vorn</query>"
                              "</queries></datasourcesManager><page/></object></Report>";
    const struct
    {
        const char *name;
        Reader reader;
        QByteArray document;
    } readers[] = {
        { "solution", Reader::Solution, solution },
        { "project", Reader::Project, project },
        { "base", Reader::Base, base },
        { "report template", Reader::ReportTemplate, report },
        { "report template copy", Reader::TemplateCopy, report },
    };
    // With the element's own attribute, 255 added makes 256 in all and must load, while 256 added
    // makes 257 and must be refused.
    for (const auto &row : readers) {
        QTest::addRow("%s, as many as allowed", row.name) << row.reader << row.document << 255 << true;
        QTest::addRow("%s, one too many", row.name) << row.reader << row.document << 256 << false;
        QTest::addRow("%s, a flood", row.name) << row.reader << row.document << 20000 << false;
    }
}

// Each of these elements already carries one attribute of its own.
void TestReaders::attributeFloodRefused()
{
    QFETCH(Reader, reader);
    QFETCH(QByteArray, document);
    QFETCH(int, count);
    QFETCH(bool, accepted);
    const QByteArray bytes = QByteArray(document).replace("%1", attributes(count));
    const QString file = tempPath(QStringLiteral("file.xml"));
    QVERIFY(writeFile(file, bytes));

    g_log.clear();
    // The previous handler is restored right after the read, so only messages from this read are
    // collected.
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    bool read = false;
    QString reason;
    switch (reader) {
    case Reader::Solution: {
        ModelSolution model;
        read = model.loadFromFile(file);
        break;
    }
    case Reader::Project: {
        const QString solution = tempPath(QStringLiteral("s.svorn"));
        // The file becomes p.pvorn beside a solution that points to it by a relative path; the
        // read counts as accepted only if the solution loads and no project failed.
        QFile::rename(file, tempPath(QStringLiteral("p.pvorn")));
        QVERIFY(writeFile(solution,
            "<?svorn version=\"1.0\"?><SolutionVyx Name=\"s\"><Project projectPath=\"./p.pvorn\"/>"
            "</SolutionVyx>"));
        ModelSolution model;
        read = model.loadFromFile(solution) && model.failedProjects().isEmpty();
        break;
    }
    case Reader::Base:
        read = ComponentBaseFile::load(file).ok();
        break;
    case Reader::ReportTemplate: {
        ReportEngine engine(nullptr);
        read = engine.loadFromFile(file, false);
        reason = engine.lastError();
        break;
    }
    case Reader::TemplateCopy:
        // Copies the template to copy.xml with r.db as its database; the result is whether the
        // copy succeeded.
        read = LimeReportWorker::patchReportTemplate(file, tempPath(QStringLiteral("r.db")), tempPath("copy.xml"));
        break;
    }
    qInstallMessageHandler(previous);

    QCOMPARE(read, accepted);
    if (!accepted) {
        const QString where = QStringLiteral("line 2, column 5: an element with more than 256 attributes");
        // Only the report engine fills reason, so the position is looked for there or in the
        // collected log; on failure both are printed.
        QVERIFY2(reason.contains(where) || !g_log.filter(where).isEmpty(), qPrintable(g_log.join('\n') + reason));
    }
}

QTEST_MAIN(TestReaders)
#include "tst_readers.moc"
