/*
 * Tests how solution (.svorn) and project (.pvorn) files are read and written: XmlFile's strict
 * check, readers and number formatting, the controller and tile readers, and ModelSolution's load
 * and save with the messages they leave in prompter(). The helpers in the anonymous namespace
 * build model chains, write nested project text and turn a model tree into comparable lines. Most
 * tests write files under tempPath(), load or save through ModelSolution, then compare rows,
 * failedProjects(), prompter() messages and the bytes left on disk. A warning a reader logs must
 * be registered with QTest::ignoreMessage before the call that logs it, so each test sets its
 * expectations first.
 */
#include "modelfixture.h"
#include "rowpath.h"
#include "testfiles.h"
#include "testfixture.h"
#include "xmlfile.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QScopeGuard>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <cmath>
#include <csignal>
#include <limits>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace ModelFixture;

namespace {

// Every role value of every item below index, one line each, for comparing two trees.
void describe(const QAbstractItemModel &model, const QModelIndex &index, QStringList &out, const QString &path)
{
    // Tile roles compared, in a fixed order; every value is turned into text and joined into one
    // line, so two trees compare equal only when each listed role matches.
    static const int tileRoles[] = { TileRole::Display, TileRole::NameCable, TileRole::Size, TileRole::Length,
        TileRole::TypeTile, TileRole::Capacity, TileRole::Resistance, TileRole::Consumption, TileRole::Count,
        TileRole::CountBusyAddress, TileRole::TypeAU, TileRole::Name, TileRole::Label, TileRole::Icon, TileRole::Show,
        TileRole::BusyAddressesStr, TileRole::HasInsulator };
    // Controller roles are compared as numbers with 7 significant digits, so 0.1 set in the model
    // and 0.10000000149011612 read back at single precision give the same text.
    static const int vyxRoles[] = { VyxRole::Name, VyxRole::CountSens, VyxRole::VoltageDown, VyxRole::Capacity,
        VyxRole::SumResistance, VyxRole::SumConsumption, VyxRole::TemperatureCoefficient, VyxRole::Temperature,
        VyxRole::MaxCountAddress };
    // The item's kind chooses which roles go into its line; solutions, projects and channels fall
    // to the last branch.
    const int kind = index.data(TreeItem::RoleItemType).toInt();
    QStringList values;
    if (kind == TreeItem::TileItem) {
        for (int role : tileRoles)
            values << index.data(role).toString();
    } else if (kind == TreeItem::VyxItem) {
        for (int role : vyxRoles)
            values << QString::number(index.data(role).toDouble(), 'g', 7);
        // The default line and both contour paths are compound values outside vyxRoles, so they
        // are unpacked here; only the cable name, resistance and length of the line are compared.
        const auto line = index.data(VyxRole::DefaultLineData).value<TileItem::DataLineStruct>();
        values << line.nameCable << QString::number(line.resistance, 'g', 7) << QString::number(line.length, 'g', 7);
        const auto paths = index.data(VyxRole::ConturePaths).value<VyxItem::ConturePaths>();
        values << RowPaths::contourText(paths.first) << RowPaths::contourText(paths.second);
    } else {
        // Solutions, projects and channels: the display text and the name where the item has one.
        values << index.data(Qt::DisplayRole).toString() << index.data(ProjectRole::Name).toString();
    }
    // Each line starts with the item's row path from the top, e.g. 0/1/0 for the first child of
    // the top item's second child, so equal values under different parents do not compare equal.
    out << path + QLatin1Char('|') + values.join(QLatin1Char('|'));
    // Children follow their parent depth-first in row order, so the two lists line up only when
    // both trees have the same shape.
    for (int row = 0; row < model.rowCount(index); ++row)
        describe(model, model.index(row, 0, index), out, path + QLatin1Char('/') + QString::number(row));
}

QStringList describe(const QAbstractItemModel &model)
{
    QStringList out;
    // The walk starts at the top item, row 0 below the invisible root, whose path is 0.
    describe(model, model.index(0, 0), out, QStringLiteral("0"));
    return out;
}

// A project file whose one controller holds lines nested depth levels deep.
QByteArray nestedProject(int depth)
{
    // The first channel holds depth Line elements, each inside the one before; with depth 3 the
    // innermost Line is element 6 deep counting Project, VYX and Channel. The second channel is
    // empty, as in the other project files here.
    return "<Project Name=\"p\"><VYX name=\"v\"><Channel>" + QByteArray("<Line>").repeated(depth)
        + QByteArray("</Line>").repeated(depth) + "</Channel><Channel/></VYX></Project>";
}

// A chain of count tiles under parent, each the only child of the one before; the last one.
QModelIndex addChain(QAbstractItemModel &model, const QModelIndex &parent, int count)
{
    // Starts from parent, so a count of 0 returns parent itself; each new line tile goes under the
    // one made before, giving a chain count levels deep.
    QModelIndex last = parent;
    for (int i = 0; i < count; ++i)
        last = addTile(model, last, TileItem::TileLine);
    return last;
}

// The projectPath attributes of a solution file, in order.
QStringList solutionEntries(const QString &path)
{
    // Read through XmlFile's strict reader; a refused file leaves the document without a root
    // element, and the list comes back empty.
    QDomDocument document;
    XmlFile::readDocument(path, document);
    QStringList entries;
    // Only Project children of the root are taken, in document order, so duplicates and the order
    // the file keeps both show in the list.
    for (QDomElement e = document.documentElement().firstChildElement(QStringLiteral("Project")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("Project")))
        entries << e.attribute(QStringLiteral("projectPath"));
    return entries;
}

// A warning of the strict reader, which starts with the file's name.
void expectReaderWarning(const QString &path)
{
    // The path is escaped so that dots and other special characters in the temporary folder match
    // literally, and the anchor and the colon restrict the match to warnings about this one file.
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(path) + QStringLiteral(": ")));
}

QDomElement vyxElement(const QString &attributes, const QString &channels = QString())
{
    QDomDocument document;
    // attributes go into the start tag and channels become its content, so attributes must be a
    // valid attribute list; an empty one leaves a bare VYX element.
    document.setContent(QStringLiteral("<VYX %1>%2</VYX>").arg(attributes, channels));
    return document.documentElement();
}

} // namespace

class TestFiles : public TestFixture
{
    Q_OBJECT
private slots:
    void strictReaders_data();
    void strictReaders();
    void onlyRegularFilesAreRead_data();
    void onlyRegularFilesAreRead();
    void roundTripOfFixtureSolution();
    void writtenDocumentFormat();
    void controllerReaderRules_data();
    void controllerReaderRules();
    void tileReaderRules_data();
    void tileReaderRules();
    void snapshotRestoreReplacesContours();
    void loadErrors_data();
    void loadErrors();
    void brokenProjectIsReportedAndKept();
    void unwritableProjectFolderKeepsSolutionFile();
    void fullDiskKeepsTheOldFile();
    void specialCharactersRoundTrip_data();
    void specialCharactersRoundTrip();
    void projectFileReading_data();
    void projectFileReading();
    void linkedProjectsJudgedByTheirTarget_data();
    void linkedProjectsJudgedByTheirTarget();
    void collidingEntriesAreKept();
    void hostileFiles_data();
    void hostileFiles();
    void tooDeepTilesAreRefusedAtSave_data();
    void tooDeepTilesAreRefusedAtSave();
    void projectFileIsResolvedOnce();
    void projectsOutsideTheFolderAreNamed();
    void nonFiniteNumbersAreNotRead_data();
    void nonFiniteNumbersAreNotRead();
    void writtenNumbersReadBack_data();
    void writtenNumbersReadBack();

private:
    // Fills a model with a solution of two projects, the second stored in ./sub/, each with one
    // controller built the same way. Only the folders are created; the returned path is the
    // solution file that a later save writes.
    QString buildFixture(ModelSolution &model);
};

void TestFiles::strictReaders_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("accepted");
    // MaxDepth elements nested in one another is the deepest accepted document; the rows that wrap
    // it in one more element go a single level past the limit.
    const QByteArray nested
        = QByteArray("<a>").repeated(XmlFile::MaxDepth) + QByteArray("</a>").repeated(XmlFile::MaxDepth);
    QTest::newRow("plain") << QByteArray("<a x=\"1\"><b/>text</a>") << true;
    // The five predefined entities and numeric references, a tab among them, are all allowed.
    QTest::newRow("predefined and character references")
        << QByteArray("<a x=\"&lt;&gt;&amp;&quot;&apos;&#x41;&#9;\">&#1234;</a>") << true;
    QTest::newRow("declaration, instruction, comment")
        << QByteArray("<?xml version=\"1.0\" standalone=\"yes\"?>"
                      "<?svorn version=\"1.0\"?><!-- c --><a/><!-- d -->")
        << true;
    QTest::newRow("prefixed names") << QByteArray("<p:a x:y=\"1\"/>") << true;
    QTest::newRow("nested to the limit") << nested << true;
    // One root element more than the nested to the limit row: MaxDepth + 1 levels, refused.
    QTest::newRow("nested past the limit") << "<r>" + nested + "</r>" << false;
    QTest::newRow("duplicate attribute") << QByteArray("<a x=\"1\" x=\"2\"/>") << false;
    QTest::newRow("undeclared entity") << QByteArray("<a x=\"&foo;\"/>") << false;
    QTest::newRow("doctype") << QByteArray("<!DOCTYPE a><a/>") << false;
    // A DOCTYPE is refused whatever it declares, so entities defined in it are never expanded,
    // however small or large.
    QTest::newRow("doctype with entity bomb") << QByteArray(
        "<!DOCTYPE a [<!ENTITY e \"xxxxxxxx\"><!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;\">]><a x=\"&f;\">&f;</a>")
                                              << false;
    QTest::newRow("external doctype") << QByteArray("<!DOCTYPE a SYSTEM \"/etc/hostname\"><a/>") << false;
    // The explicit length of 11 keeps the NUL byte and the rest of the tag, which a C string would
    // cut off at the NUL.
    QTest::newRow("NUL") << QByteArray("<a x=\"1\0\"/>", 11) << false;
    QTest::newRow("NUL reference") << QByteArray("<a x=\"1&#0;\"/>") << false;
    QTest::newRow("control character reference") << QByteArray("<a>&#1;</a>") << false;
    QTest::newRow("control character") << QByteArray("<a x=\"\x01\"/>") << false;
    QTest::newRow("non-character reference") << QByteArray("<a>&#xFFFE;</a>") << false;
    QTest::newRow("broken UTF-8") << QByteArray("<a x=\"\xC0\xAF\"/>") << false;
    // The duplicate attribute comes before the too-deep nesting; the row expects a refusal with a
    // reason whichever fault the reader stops on.
    QTest::newRow("deep after a broken start") << "<r x=\"1\" x=\"2\">" + nested + "</r>" << false;
    QTest::newRow("XML 1.1") << QByteArray("<?xml version=\"1.1\"?><a/>") << false;
    QTest::newRow("unknown encoding") << QByteArray("<?xml version=\"1.0\" encoding=\"x-none\"?><a/>") << false;
    // An empty file holds no document at all.
    QTest::newRow("empty") << QByteArray() << false;
}

// The check, the document reader and the stream reader agree on every file.
void TestFiles::strictReaders()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, accepted);
    QString reason;
    QCOMPARE(XmlFile::checkStrict(content, &reason), accepted);
    // reason is filled exactly when the check refuses, and stays empty for an accepted file.
    QCOMPARE(reason.isEmpty(), accepted);

    const QString path = tempPath(QStringLiteral("f.xml"));
    QVERIFY(writeFile(path, content));
    QDomDocument document;
    // The same reason variable is passed again, so any text left from the check would also break
    // the comparison on an accepted row.
    QCOMPARE(XmlFile::readDocument(path, document, &reason), accepted);
    // A refused file leaves the document without a root element, so no partial tree reaches the
    // caller.
    QCOMPARE(document.documentElement().isNull(), !accepted);

    // read and readStream return their failure as text, empty on success; both use the same
    // message for a refused file.
    const QString failure = accepted ? QString() : QStringLiteral("Dom document not open!");
    // Each refusing reader logs one warning that starts with the path and a line number,
    // registered just before the call that logs it.
    if (!accepted)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^%1: line \\d+").arg(path)));
    QCOMPARE(XmlFile::read(path, document), failure);
    if (!accepted)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^%1: line \\d+").arg(path)));
    // The callback does no checking of its own, so any refusal here comes from readStream itself.
    QCOMPARE(XmlFile::readStream(path, [](QXmlStreamReader &reader) { XmlFile::skipElement(reader, 1); }), failure);
}

void TestFiles::onlyRegularFilesAreRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("regular") << "regular" << true;
    QTest::newRow("missing") << "missing" << false;
    QTest::newRow("directory") << "directory" << false;
    QTest::newRow("FIFO") << "fifo" << false;
    QTest::newRow("endless device") << "device" << false;
}

void TestFiles::onlyRegularFilesAreRead()
{
    QFETCH(QString, kind);
    QFETCH(bool, accepted);
    // path is reused for every kind, except the device row, which reads the system's zero device
    // instead.
    QString path = tempPath(QStringLiteral("p.pvorn"));
    if (kind == QLatin1String("regular"))
        QVERIFY(writeFile(path, "<Project/>"));
    else if (kind == QLatin1String("directory"))
        QVERIFY(QDir().mkpath(path));
    else if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == QLatin1String("device"))
        path = QStringLiteral("/dev/zero");
    // Systems without that device skip the row rather than fail it.
    if (kind == QLatin1String("device") && !QFileInfo::exists(path))
        QSKIP("no /dev/zero here");

    QByteArray bytes;
    QString reason;
    QCOMPARE(XmlFile::readFile(path, bytes, &reason), accepted);
    QCOMPARE(reason.isEmpty(), accepted);
    QDomDocument document;
    // readDocument keeps the same rule as readFile for every kind of path.
    QCOMPARE(XmlFile::readDocument(path, document), accepted);
}

void TestFiles::fullDiskKeepsTheOldFile()
{
    const QString path = tempPath(QStringLiteral("Project.pvorn"));
    const QByteArray old("<Project Name=\"old\"/>\n");
    // The old content is saved first through the same function, so the failing save below has
    // something to keep.
    QVERIFY(XmlFile::saveFile(path, old));

    // Writing past the file size limit fails as a full disk does, for the superuser too; the
    // last bytes only reach the file when it is closed.
    rlimit saved {};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // A write past the file size limit raises SIGXFSZ, which by default ends the process; with the
    // signal ignored, the write fails with an error instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit drops to 8 bytes; the hard limit keeps its value, so raising the soft
    // limit back needs no privilege.
    small.rlim_cur = 8;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    QString reason;
    // 4096 bytes cannot fit under the 8-byte limit, so the save must fail.
    const bool written = XmlFile::saveFile(path, QByteArray(4096, 'x'), &reason);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY(!written);
    QVERIFY(!reason.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The old content survives byte for byte after the failed save.
    QCOMPARE(file.readAll(), old);
    // No temporary or partial file is left beside it; the folder holds only the original.
    QCOMPARE(QDir(tempPath()).entryList(QDir::Files), QStringList { QStringLiteral("Project.pvorn") });
}

QString TestFiles::buildFixture(ModelSolution &model)
{
    // Non-ASCII names for the folder, the solution and a project check that paths and text pass
    // through in UTF-8.
    const QString folder = tempPath(QStringLiteral("Решение"));
    // The sub folder must exist, because the second project is stored under ./sub/.
    QDir().mkpath(folder + QStringLiteral("/sub"));
    const QModelIndex top = model.index(0, 0);
    model.setData(top, QStringLiteral("Объект 1"), SolutionRole::Name);
    model.setData(top, folder, SolutionRole::Folder);

    const QModelIndex p1 = addProject(model, QStringLiteral("Корпус А"));
    // The third argument is where the project is stored, relative to the solution folder;
    // roundTripOfFixtureSolution finds its file there after saving.
    const QModelIndex p2 = addProject(model, QStringLiteral("Project 1.2"), QStringLiteral("./sub/"));
    // Both projects get identical content, so a mix-up between them would still be caught by the
    // row paths in describe.
    for (const QModelIndex &project : { p1, p2 }) {
        const QModelIndex vyx = addController(model, project, QStringLiteral("Линия 1"));
        model.setData(vyx, 2.5, VyxRole::VoltageDown);
        model.setData(vyx, 0.1, VyxRole::Capacity);
        model.setData(vyx, 100.0, VyxRole::SumResistance);
        model.setData(vyx, 80.0, VyxRole::SumConsumption);
        model.setData(vyx, 3.8, VyxRole::TemperatureCoefficient);
        model.setData(vyx, -10.0, VyxRole::Temperature);
        model.setData(vyx, 127, VyxRole::MaxCountAddress);
        model.setData(vyx, 12, VyxRole::CountSens);
        TileItem::DataLineStruct cable;
        cable.nameCable = QStringLiteral("Дравик КЛ 2х0,8");
        cable.size = 0.8;
        cable.resistance = 36.6;
        cable.capacity = 70;
        cable.length = 1;
        model.setData(vyx, QVariant::fromValue(cable), VyxRole::DefaultLineData);

        // addController leaves the controller with two channels, taken here by row.
        const QModelIndex ch0 = model.index(0, 0, vyx);
        const QModelIndex ch1 = model.index(1, 0, vyx);
        addLine(model, ch0, QStringLiteral("Дравик КЛ 2х0,8"), 120.5);
        // The group, with its count of 3, sits at row 1 of the first channel, after the line at
        // row 0.
        const QModelIndex group = addGroup(model, ch0, QStringLiteral("Ольвер ДД-3 дымовой"), 3);
        const QModelIndex node = addTile(model, group, TileItem::TileNode);
        addLine(model, node, QStringLiteral("Cable"), 0.1);
        const QModelIndex nested = addGroup(model, node, QStringLiteral("Relay"), 1);
        // The inner group turns off both flags that stay on for the outer one, so the round trip
        // sees both values of each.
        model.setData(nested, false, TileRole::HasInsulator);
        model.setData(nested, false, TileRole::Show);
        addLine(model, nested, QStringLiteral("Cable"), 33);
        addLine(model, ch1, QStringLiteral("Cable"), 7);
        const QModelIndex end1 = addGroup(model, ch1, QStringLiteral("End"), 2);

        // first is written as 1:0:0:0, as writtenDocumentFormat checks. end1.row() is 1, after the
        // line at row 0 of the second channel, so second is {1, 1}.
        VyxItem::ConturePaths paths;
        paths.first = { 1, 0, 0, 0 };
        paths.second = { end1.row(), 1 };
        model.setData(vyx, QVariant::fromValue(paths), VyxRole::ConturePaths);
    }
    // The solution file is named after the solution and placed in its folder.
    return folder + QStringLiteral("/Объект 1.svorn");
}

void TestFiles::roundTripOfFixtureSolution()
{
    ModelSolution model;
    const QString path = buildFixture(model);
    QVERIFY(model.save());
    // The project stored in ./sub/ is written into that subfolder.
    QVERIFY(QFile::exists(tempPath(QStringLiteral("Решение/sub/Project 1.2.pvorn"))));

    ModelSolution loaded;
    QVERIFY(loaded.loadFromFile(path));
    // A clean load shows no box at all.
    QVERIFY(prompter().messages.isEmpty());
    // Controller values come back at single precision: compare at 7 digits.
    QCOMPARE(describe(loaded), describe(model));

    // Saving the loaded solution again produces the same content.
    const QByteArray solutionBytes = readFile(path);
    // Only the solution file is compared, because its names and project paths come back unchanged.
    // Project files may differ: a value read back at single precision is written with more digits,
    // as writtenDocumentFormat shows.
    QVERIFY(loaded.save());
    QCOMPARE(readFile(path), solutionBytes);
}

void TestFiles::writtenDocumentFormat()
{
    ModelSolution model;
    const QString path = buildFixture(model);
    QVERIFY(model.save());

    const QByteArray solution = readFile(path);
    // The file opens with its own processing instruction instead of an XML declaration.
    QVERIFY(solution.startsWith("<?svorn version=\"1.0\"?>"));
    QVERIFY(!solution.contains("<?xml"));
    QDomDocument document;
    QVERIFY(document.setContent(solution));
    // The instruction is the first node, ahead of the root element.
    QVERIFY(document.firstChild().isProcessingInstruction());
    const QDomElement root = document.documentElement();
    QCOMPARE(root.tagName(), QStringLiteral("SolutionVyx"));
    QCOMPARE(root.attribute(QStringLiteral("Name")), QStringLiteral("Объект 1"));
    QDomElement project = root.firstChildElement(QStringLiteral("Project"));
    // Project paths are written relative to the solution folder with a leading ./, subfolder
    // included.
    QCOMPARE(project.attribute(QStringLiteral("projectPath")), QStringLiteral("./Корпус А.pvorn"));
    QCOMPARE(project.nextSiblingElement().attribute(QStringLiteral("projectPath")),
        QStringLiteral("./sub/Project 1.2.pvorn"));

    const QByteArray projectBytes = readFile(tempPath(QStringLiteral("Решение/Корпус А.pvorn")));
    // The project file starts without a UTF-8 byte-order mark.
    QVERIFY(!projectBytes.startsWith("\xEF\xBB\xBF"));
    // Elements are indented by four spaces per level.
    QVERIFY(projectBytes.contains("    <VYX"));
    QVERIFY(projectBytes.contains("Линия 1")); // UTF-8, not escaped
    QVERIFY(document.setContent(projectBytes));
    const QDomElement vyx = document.documentElement().firstChildElement(QStringLiteral("VYX"));
    // A value set as a double is written in its shortest form, and a whole one without a decimal
    // part, as the next line shows.
    QCOMPARE(vyx.attribute(QStringLiteral("capacity")), QStringLiteral("0.1"));
    QCOMPARE(vyx.attribute(QStringLiteral("temperature")), QStringLiteral("-10"));
    QCOMPARE(vyx.attribute(QStringLiteral("Conture1stCh")), QStringLiteral("1:0:0:0"));
    QCOMPARE(vyx.attribute(QStringLiteral("DefaultLineData_lenth")), QStringLiteral("1"));
    // ConnectedCount is never written to the file.
    QVERIFY(!vyx.hasAttribute(QStringLiteral("connectedCount")));
    const QDomElement line = vyx.firstChildElement(QStringLiteral("Channel")).firstChildElement();
    QCOMPARE(line.tagName(), QStringLiteral("Line"));
    QCOMPARE(line.attribute(QStringLiteral("length")), QStringLiteral("120.5"));
    // Tiles carry no contour path of their own; only the controller holds the paths.
    QVERIFY(!line.hasAttribute(QStringLiteral("conturePath")));
    const QDomElement sensor = line.nextSiblingElement();
    // hasInsulator is written as True and show as true; tileReaderRules shows that the reader
    // accepts only these spellings.
    QCOMPARE(sensor.attribute(QStringLiteral("hasInsulator")), QStringLiteral("True"));
    QCOMPARE(sensor.attribute(QStringLiteral("show")), QStringLiteral("true"));
    QCOMPARE(sensor.firstChildElement().tagName(), QStringLiteral("Node"));
    // A node tile is written with no attributes.
    QVERIFY(sensor.firstChildElement().attributes().isEmpty());

    // A value read back at single precision is written with 16 digits on the next save.
    ModelSolution loaded;
    QVERIFY(loaded.loadFromFile(path));
    // Top item, then its first project, then that project's first controller.
    const QModelIndex loadedVyx = loaded.index(0, 0, loaded.index(0, 0, loaded.index(0, 0)));
    QCOMPARE(loadedVyx.data(VyxRole::Capacity).toDouble(), 0.10000000149011612);
    QDomDocument again;
    // toXml builds the element in a separate document and touches no file.
    const QDomElement element = static_cast<VyxItem *>(loadedVyx.internalPointer())->toXml(again);
    // 16 significant digits: 0.10000000149011612 rounds to 0.1000000014901161.
    QCOMPARE(element.attribute(QStringLiteral("capacity")), QStringLiteral("0.1000000014901161"));
}

void TestFiles::controllerReaderRules_data()
{
    QTest::addColumn<QString>("attributes");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");
    // A missing name reads as an empty string.
    QTest::newRow("missing name") << "" << int(VyxRole::Name) << QVariant(QString());
    // Truncated toward zero: 127.9 becomes 127, not 128.
    QTest::newRow("max addresses truncated")
        << "maxCountAddress=\"127.9\"" << int(VyxRole::MaxCountAddress) << QVariant(127);
    // Text that is not a number gives 0.
    QTest::newRow("max addresses not a number")
        << "maxCountAddress=\"x\"" << int(VyxRole::MaxCountAddress) << QVariant(0);
    // Too large for an int: 1e30 is clamped to 2147483647, the largest 32-bit int.
    QTest::newRow("max addresses huge") << "maxCountAddress=\"1e30\"" << int(VyxRole::MaxCountAddress)
                                        << QVariant(2147483647);
    QTest::newRow("countSens") << "countSens=\"14\"" << int(VyxRole::CountSens) << QVariant(14);
    // 3.8 is kept at single precision and comes back as 3.799999952316284 when widened to double.
    QTest::newRow("float precision") << "temperatureCoefficient=\"3.8\"" << int(VyxRole::TemperatureCoefficient)
                                     << QVariant(3.799999952316284);
    QTest::newRow("limit not a number") << "voltageDown=\"abc\"" << int(VyxRole::VoltageDown) << QVariant(0.0);
    // The whole value must be a number, so 2,5 gives 0, neither 2 nor 2.5.
    QTest::newRow("comma is not a decimal point")
        << "voltageDown=\"2,5\"" << int(VyxRole::VoltageDown) << QVariant(0.0);
}

void TestFiles::controllerReaderRules()
{
    QFETCH(QString, attributes);
    QFETCH(int, role);
    QFETCH(QVariant, expected);
    // A controller with no parent: fromXml reads the element alone, without any model.
    VyxItem item(nullptr);
    item.fromXml(vyxElement(attributes));
    QCOMPARE(item.data(role), expected);
}

void TestFiles::tileReaderRules_data()
{
    QTest::addColumn<QString>("tile");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");
    // The insulator flag is true only for the exact text True; lowercase true leaves it false.
    QTest::newRow("insulator True") << "<Sensor hasInsulator=\"True\"/>" << int(TileRole::HasInsulator)
                                    << QVariant(true);
    QTest::newRow("insulator true") << "<Sensor hasInsulator=\"true\"/>" << int(TileRole::HasInsulator)
                                    << QVariant(false);
    // show is the other way round: only lowercase true sets it, and True keeps it false.
    QTest::newRow("show true") << "<Sensor show=\"true\"/>" << int(TileRole::Show) << QVariant(true);
    QTest::newRow("show True keeps false") << "<Sensor show=\"True\"/>" << int(TileRole::Show) << QVariant(false);
    // Both attributes are read, but the row checks only the consumption.
    QTest::newRow("sensor numbers") << "<Sensor consumption=\"0.35\" count=\"3\"/>" << int(TileRole::Consumption)
                                    << QVariant(0.35);
    // The expected kind codes are 0 for a Sensor, 2 for a Line and -1 for an unknown tag.
    QTest::newRow("sensor kind") << "<Sensor/>" << int(TileRole::TypeTile) << QVariant(0);
    // A node's name is always <Node>; its name attribute is ignored.
    QTest::newRow("node name") << "<Node name=\"x\" nameCable=\"y\"/>" << int(TileRole::Name)
                               << QVariant(QStringLiteral("<Node>"));
    // A node's cable name is reset to empty even when the file gives one.
    QTest::newRow("node cable reset") << "<Node nameCable=\"y\"/>" << int(TileRole::NameCable) << QVariant(QString());
    // A line's cable name comes only from nameCable, never from name.
    QTest::newRow("line without nameCable")
        << "<Line name=\"x\" length=\"12.5\"/>" << int(TileRole::NameCable) << QVariant(QString());
    // LengthUnclamped returns the length exactly as read.
    QTest::newRow("line length") << "<Line length=\"12.5\"/>" << int(TileRole::LengthUnclamped) << QVariant(12.5);
    QTest::newRow("line kind") << "<Line/>" << int(TileRole::TypeTile) << QVariant(2);
    // An unknown tag is still made into a tile; snapshotRestoreReplacesContours shows what happens
    // to it on writing.
    QTest::newRow("unknown tag") << "<Splitter name=\"x\"/>" << int(TileRole::TypeTile) << QVariant(-1);
}

void TestFiles::tileReaderRules()
{
    QFETCH(QString, tile);
    QFETCH(int, role);
    QFETCH(QVariant, expected);
    VyxItem item(nullptr);
    // The tile under test is the only child of the first of two channels.
    item.fromXml(vyxElement(QString(), QStringLiteral("<Channel name=\"c\">%1</Channel><Channel/>").arg(tile)));
    QCOMPARE(item.childCount(), 2);
    QCOMPARE(item.child(0)->childCount(), 1);
    QCOMPARE(item.child(0)->child(0)->data(role), expected);
}

void TestFiles::snapshotRestoreReplacesContours()
{
    VyxItem item(nullptr);
    // Besides the two channels, the element holds an unknown Other child and an unknown Splitter
    // tile with two children of its own.
    item.fromXml(vyxElement(QStringLiteral("Conture1stCh=\"2:0:1\" name=\"a\""),
        QStringLiteral("<Channel><Splitter><Line/><Node/></Splitter></Channel><Channel/><Other/>")));
    // The Other element beside the channels is ignored, so only two children are made.
    QCOMPARE(item.childCount(), 2);
    // Conture1stCh is split at the colons into rows: 2:0:1 becomes {2, 0, 1}.
    QCOMPARE(item.data(VyxRole::ConturePaths).value<VyxItem::ConturePaths>().first, (QVector<int> { 2, 0, 1 }));
    // The unknown tile keeps its children, but neither it nor they are written back.
    QCOMPARE(item.child(0)->child(0)->childCount(), 2);
    QDomDocument document;
    // The first channel is written empty: the Splitter and everything under it are dropped.
    QVERIFY(item.toXml(document).firstChildElement().firstChildElement().isNull());

    item.setData(VyxRole::ConnectedCount, 7);
    // loadFromXml replaces name, contours and channels from the new element. Without a
    // Conture1stCh, the first path becomes empty instead of keeping 2:0:1.
    item.loadFromXml(vyxElement(QStringLiteral("name=\"b\""), QStringLiteral("<Channel/><Channel/>")));
    QCOMPARE(item.data(VyxRole::Name).toString(), QStringLiteral("b"));
    QVERIFY(item.data(VyxRole::ConturePaths).value<VyxItem::ConturePaths>().first.isEmpty());
    // The old Splitter branch is gone: the first channel now has no children.
    QCOMPARE(item.child(0)->childCount(), 0);
    // ConnectedCount does not come from the element and keeps the 7 set before the restore.
    QCOMPARE(item.data(VyxRole::ConnectedCount).toInt(), 7);
}

void TestFiles::loadErrors_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("error");
    // What the box adds below the text after the file's path, on a line of its own; "-": no path either.
    QTest::addColumn<QString>("where");
    // With an empty path the box shows neither a path nor a position.
    QTest::newRow("empty path") << "en"
                                << "" << QByteArray() << "File name is empty!"
                                << "-";
    // A missing file gives the path, but no position line, since no XML was read.
    QTest::newRow("missing file") << "en"
                                  << "missing.svorn" << QByteArray() << "File not open!" << QString();
    const QByteArray cut("<SolutionVyx>\n<Project");
    QTest::newRow("not xml") << "en"
                             << "bad.svorn" << cut << "Dom document not open!"
                             << "line 2, column 8: Premature end of document.";
    // 200000 levels in one line, far past the limit; the reader stops at the first element too
    // deep.
    const QByteArray deep
        = "<SolutionVyx>" + QByteArray("<a>").repeated(200000) + QByteArray("</a>").repeated(200000) + "</SolutionVyx>";
    // The 13 characters of <SolutionVyx> and 1000 three-character <a> tags make 3013, where the
    // start tag one level past the limit ends.
    QTest::newRow("nested too deep") << "en"
                                     << "deep.svorn" << deep << "Dom document not open!"
                                     << "line 1, column 3013: elements nested deeper than 1000";

    // In Russian the box says where and why in Russian; only the XML reader's own text is Qt's.
    QTest::newRow("not xml, ru") << "ru"
                                 << "bad.svorn" << cut << "Dom document not open!"
                                 << QString::fromUtf8("строка 2, столбец 8: Неожиданный конец документа.");
    QTest::newRow("nested too deep, ru") << "ru"
                                         << "deep.svorn" << deep << "Dom document not open!"
                                         << QString::fromUtf8(
                                                "строка 1, столбец 3013: глубина вложенности элементов больше 1000");
    // <!DOCTYPE SolutionVyx> is 22 characters, so the refusal is placed at column 22.
    QTest::newRow("document type, ru")
        << "ru"
        << "doctype.svorn" << QByteArray("<!DOCTYPE SolutionVyx>\n<SolutionVyx/>") << "Dom document not open!"
        << QString::fromUtf8("строка 1, столбец 22: объявление типа документа (DOCTYPE) не допускается");
    // The loop runs from 0 to 256 and adds 257 empty attributes, one more than allowed.
    QByteArray flood("<SolutionVyx>\n <Project");
    for (int i = 0; i <= 256; ++i)
        flood += " a" + QByteArray::number(i) + "=\"\"";
    flood += "/></SolutionVyx>";
    QTest::newRow("too many attributes, ru")
        << "ru"
        << "flood.svorn" << flood << "Dom document not open!"
        << QString::fromUtf8("строка 2, столбец 2: элемент с более чем 256 атрибутами");
}

void TestFiles::loadErrors()
{
    QFETCH(QString, language);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(QString, error);
    QFETCH(QString, where);
    // The program's translations and Qt's, as Tarrow installs them.
    std::vector<std::unique_ptr<QTranslator>> translators;
    if (language == QLatin1String("ru")) {
        for (const char *file : { "qtbase_ru.qm", "vyx_ru.qm" }) {
            translators.push_back(std::make_unique<QTranslator>());
            // The file name doubles as the failure text, so a missing translation file is named in
            // the output.
            QVERIFY2(translators.back()->load(appDir() + QLatin1Char('/') + QLatin1String(file)), file);
            QCoreApplication::installTranslator(translators.back().get());
        }
    }
    // Declared after the vector, the guard runs first on every exit, failing checks included, so
    // each translator is removed before it is deleted and later tests run untranslated.
    const auto removeTranslators = qScopeGuard([&translators] {
        for (const auto &translator : translators)
            QCoreApplication::removeTranslator(translator.get());
    });
    // An empty file name yields an empty path, which is what the empty path row hands to
    // loadFromFile.
    const QString path = fileName.isEmpty() ? QString() : tempPath(fileName);
    // Rows without content write nothing, so the missing file stays absent.
    if (!content.isEmpty())
        QVERIFY(writeFile(path, content));
    // Only a load with a path logs a reader warning about a file.
    if (!path.isEmpty())
        expectReaderWarning(path);
    ModelSolution model;
    QVERIFY(!model.loadFromFile(path));
    // Each failed load shows exactly one box.
    QCOMPARE(prompter().messages.size(), 1);
    QCOMPARE(prompter().messages.at(0).title, QCoreApplication::translate("ModelSolution", "Load from file"));
    // The expected text is looked up in the QObject context, so in the Russian rows it is compared
    // in translation too.
    QCOMPARE(prompter().messages.at(0).text, QCoreApplication::translate("QObject", error.toUtf8().constData()));
    QCOMPARE(prompter().messages.at(0).icon, Prompter::Icon::Warning);
    QStringList informative;
    // The informative text is the path in native separators, then the position line on its own
    // line; - drops both, and an empty where drops only the position.
    if (where != QLatin1String("-"))
        informative << QDir::toNativeSeparators(path);
    if (!where.isEmpty() && where != QLatin1String("-"))
        informative << where;
    QCOMPARE(prompter().messages.at(0).informativeText, informative.join(QLatin1Char('\n')));
}

void TestFiles::brokenProjectIsReportedAndKept()
{
    // A project cut off inside its first controller tag, which cannot be read.
    const QByteArray broken("<Project Name=\"b\"><VYX");
    QVERIFY(writeFile(tempPath(QStringLiteral("good.pvorn")),
        "<Project Name=\"good\"><VYX name=\"v\"><Channel/><Channel/></VYX></Project>"));
    QVERIFY(writeFile(tempPath(QStringLiteral("broken.pvorn")), broken));
    // Four children: a good project, the broken one, a Project without a path and an unknown Other
    // element.
    QVERIFY(writeFile(tempPath(QStringLiteral("s.svorn")),
        "<?svorn version=\"1.0\"?><SolutionVyx Name=\"s\"><Project projectPath=\"./good.pvorn\"/>"
        "<Project projectPath=\"./broken.pvorn\"/><Project/><Other/></SolutionVyx>"));
    ModelSolution model;
    // The solution is opened by a relative name, which only resolves once the working folder is
    // the temporary folder.
    QDir::setCurrent(tempPath());
    expectReaderWarning(tempPath(QStringLiteral("broken.pvorn")));
    // The Project entry without a path logs this warning.
    QTest::ignoreMessage(QtWarningMsg, ": no file name");
    // A relative path is taken from the working folder, not from the root.
    QVERIFY(model.loadFromFile(QStringLiteral("s.svorn")));
    const QModelIndex top = model.index(0, 0);
    // Other is skipped, but the entry without a path stays as a third, unnamed project.
    QCOMPARE(model.rowCount(top), 3);
    QCOMPARE(model.rowCount(model.index(0, 0, top)), 1);
    // The broken project is kept as a row with no controllers.
    QCOMPARE(model.rowCount(model.index(1, 0, top)), 0);
    QCOMPARE(model.index(2, 0, top).data(ProjectRole::Name).toString(), QString());
    // Two failures, the broken file and the entry without a path, reported together in one box.
    QCOMPARE(model.failedProjects().size(), 2);
    QCOMPARE(prompter().messages.size(), 1);
    QVERIFY(prompter().messages.at(0).text.contains(QStringLiteral("broken.pvorn")));

    // Saving the solution leaves the broken project's file as the user had it.
    QVERIFY(model.save());
    // The broken project's file keeps its bytes, and its entry stays in the solution.
    QCOMPARE(readFile(tempPath(QStringLiteral("broken.pvorn"))), broken);
    QVERIFY(readFile(tempPath(QStringLiteral("s.svorn"))).contains("./broken.pvorn"));

    // Once the user gives the project a controller, saving it is deliberate.
    addController(model, model.index(1, 0, top), QStringLiteral("new"));
    QVERIFY(model.save());
    QVERIFY(readFile(tempPath(QStringLiteral("broken.pvorn"))).contains("new"));
}

void TestFiles::unwritableProjectFolderKeepsSolutionFile()
{
    ModelSolution model;
    const QString path = buildFixture(model);
    QVERIFY(model.save());
    const QByteArray before = readFile(path);

    // Renaming the solution would make save write Other.svorn, which shows whether the solution
    // file was reached.
    model.setData(model.index(0, 0), QStringLiteral("Other"), SolutionRole::Name);
    // The second project's folder becomes a file, so its project cannot be written.
    const QString sub = tempPath(QStringLiteral("Решение/sub"));
    QVERIFY(QDir(sub).removeRecursively());
    // sub becomes a plain file, so nothing can be written below it.
    QVERIFY(writeFile(sub, "not a folder"));
    const QModelIndex p2 = model.index(1, 0, model.index(0, 0));
    // The second project is also given a stored path below a folder that does not exist.
    model.setData(p2, QStringLiteral("/nonexistent/folder/"), ProjectRole::StoredPath);

    // Saving logs a warning for the file it cannot write.
    expectReaderWarning(QStringLiteral("/nonexistent/folder/Project 1.2.pvorn"));
    // The project failure stops the save, reported with File not open!.
    QVERIFY(!model.save());
    QCOMPARE(prompter().messages.last().title, QStringLiteral("Save"));
    QCOMPARE(prompter().messages.last().text, QStringLiteral("File not open!"));
    // Neither the old solution file nor one under the new name is written.
    QCOMPARE(readFile(path), before);
    QVERIFY(!QFile::exists(tempPath(QStringLiteral("Решение/Other.svorn"))));
}

void TestFiles::specialCharactersRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // All five markup characters and the ]]> sequence come back unchanged.
    QTest::newRow("markup") << "a&b<c>d\"e'f]]>"
                            << "a&b<c>d\"e'f]]>";
    // A reader turns line breaks and tabs inside attribute values into spaces unless they are
    // written as character references, so the row checks that each comes back exactly.
    QTest::newRow("white space") << " a\nb\tc\rd\r\n "
                                 << " a\nb\tc\rd\r\n ";
    QTest::newRow("non-ASCII") << QStringLiteral("Шлейф №1 😀") << QStringLiteral("Шлейф №1 😀");
    // Characters that XML 1.0 cannot hold are dropped, so the file can still be read.
    QTest::newRow("control character") << QStringLiteral("a\u0001b\u001F") << "ab";
    // The length of 3 keeps the NUL inside the string.
    QTest::newRow("NUL") << QString(QLatin1String("a\0b", 3)) << "ab";
    QTest::newRow("non-character") << QStringLiteral("a\uFFFEb\uFFFF") << "ab";
    // Unpaired high and low surrogates, dropped like the other characters that XML 1.0 cannot
    // hold.
    QTest::newRow("lone surrogate") << QString(QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b")
        + QChar(0xDC00)) << "ab";
}

void TestFiles::specialCharactersRoundTrip()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    ModelSolution model;
    const QModelIndex top = model.index(0, 0);
    model.setData(top, QStringLiteral("s"), SolutionRole::Name);
    model.setData(top, tempPath(), SolutionRole::Folder);
    // The same text is used as the controller name, the cable name, the channel name, the group
    // and its line, and three more group roles.
    const QModelIndex vyx = addController(model, addProject(model, QStringLiteral("p")), text);
    TileItem::DataLineStruct cable;
    cable.nameCable = text;
    model.setData(vyx, QVariant::fromValue(cable), VyxRole::DefaultLineData);
    const QModelIndex channel = model.index(0, 0, vyx);
    model.setData(channel, text, ChannelRole::Name);
    addLine(model, addGroup(model, channel, text, 1), text, 5);
    const QModelIndex group = model.index(0, 0, channel);
    // Label, icon and the busy-addresses text are stored as given.
    for (int role : { int(TileRole::Label), int(TileRole::Icon), int(TileRole::BusyAddressesStr) })
        model.setData(group, text, role);

    // The same checks run on the controller loaded from the file and on the one restored from a
    // snapshot.
    auto check = [&](const QModelIndex &loadedVyx) {
        QCOMPARE(loadedVyx.data(VyxRole::Name).toString(), expected);
        QCOMPARE(loadedVyx.data(VyxRole::DefaultLineData).value<TileItem::DataLineStruct>().nameCable, expected);
        const QModelIndex loadedChannel = loadedVyx.model()->index(0, 0, loadedVyx);
        // The channel name is read back through its Display role.
        QCOMPARE(loadedChannel.data(ChannelRole::Display).toString(), expected);
        const QModelIndex loadedGroup = loadedVyx.model()->index(0, 0, loadedChannel);
        for (int role :
            { int(TileRole::Name), int(TileRole::Label), int(TileRole::Icon), int(TileRole::BusyAddressesStr) })
            QCOMPARE(loadedGroup.data(role).toString(), expected);
        // The line under the group keeps the text as its cable name.
        QCOMPARE(loadedVyx.model()->index(0, 0, loadedGroup).data(TileRole::NameCable).toString(), expected);
    };

    QVERIFY(model.save());
    ModelSolution loaded;
    QVERIFY(loaded.loadFromFile(tempPath(QStringLiteral("s.svorn"))));
    QVERIFY(loaded.failedProjects().isEmpty());
    check(loaded.index(0, 0, loaded.index(0, 0, loaded.index(0, 0))));
    // A QCOMPARE inside the lambda returns only from the lambda, so the test stops here explicitly
    // before the snapshot part.
    if (QTest::currentTestFailed())
        return;

    // A snapshot serialised through the document must read back the same way.
    QDomDocument snapshot;
    // The controller's element becomes the snapshot's root.
    snapshot.appendChild(static_cast<VyxItem *>(vyx.internalPointer())->toXml(snapshot));
    QDomDocument parsed;
    // Round trip through text with 4-space indentation, parsed again by QDomDocument.
    QVERIFY(parsed.setContent(snapshot.toString(4)));
    // The snapshot is loaded back into the same controller, replacing its content.
    static_cast<VyxItem *>(vyx.internalPointer())->loadFromXml(parsed.documentElement());
    check(vyx);
}

void TestFiles::projectFileReading_data()
{
    const QByteArray good("<Project Name=\"p\"><VYX name=\"v\"><Channel><Line/></Channel><Channel/></VYX></Project>");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("controllers");
    // What the box names besides the file, where the file is refused; empty for a file that is read.
    QTest::addColumn<QString>("named");
    QTest::newRow("plain") << good << 1 << QString();
    // A UTF-8 byte-order mark before the document is accepted.
    QTest::newRow("byte-order mark") << "\xEF\xBB\xBF" + good << 1 << QString();
    QTest::newRow("declaration and comment")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- x -->" + good << 1 << QString();
    QTest::newRow("prefixed attribute") << QByteArray("<Project><VYX x:y=\"1\"><Channel/><Channel/></VYX></Project>")
                                        << 1 << QString();
    // An empty project file fails, but the solution still loads.
    QTest::newRow("empty file") << QByteArray() << 0 << "Premature end of document.";
    // Dropping the last 4 characters leaves </Proj, an unfinished end tag.
    QTest::newRow("truncated") << good.left(good.size() - 4) << 0 << "Premature end of document.";
    QTest::newRow("other root") << QByteArray("<SolutionVyx><VYX name=\"v\"/></SolutionVyx>") << 0
                                << "the root element is not <Project>";
    // Kept, it would be dropped with its subtree on the next save.
    QTest::newRow("no tile in a channel")
        << QByteArray("<Project><VYX><Channel><Splitter><Line/></Splitter></Channel><Channel/></VYX></Project>") << 0
        << "<Splitter> is no tile";
    QTest::newRow("no tile below a tile")
        << QByteArray("<Project><VYX><Channel><Node><Line/><Splitter/></Node></Channel><Channel/></VYX></Project>") << 0
        << "<Splitter> is no tile";
    // 500 nested lines are well inside the limit.
    QTest::newRow("deep branches") << nestedProject(500) << 1 << QString();
    // The deepest tile chain allowed is read whole.
    QTest::newRow("branches at the limit") << nestedProject(VyxItem::MaxTileDepth) << 1 << QString();
    // One level more is refused with the same text as a file past the general nesting limit.
    QTest::newRow("branches past the limit")
        << nestedProject(VyxItem::MaxTileDepth + 1) << 0 << "elements nested deeper than 1000";
    QTest::newRow("nested too deep") << nestedProject(200000) << 0 << "elements nested deeper than 1000";
    // An element the reader does not know is skipped, unless a part of the scheme stands below it.
    QTest::newRow("unknown element in the project")
        << QByteArray("<Project><Notes><a/></Notes><VYX><Channel><Line/></Channel><Channel/></VYX></Project>") << 1
        << QString();
    QTest::newRow("unknown element in a controller")
        << QByteArray("<Project><VYX><Notes/><Channel><Line/></Channel><Channel/></VYX></Project>") << 1 << QString();
    QTest::newRow("controller under an unknown tag")
        << QByteArray("<Project><VYX/><Vyx><Channel><Line/></Channel><Channel/></Vyx></Project>") << 0
        << "<Vyx> holds <Channel>";
    QTest::newRow("channel under an unknown tag")
        << QByteArray("<Project><VYX><Chanel><Line/></Chanel><Channel/></VYX></Project>") << 0
        << "<Chanel> holds <Line>";
    QTest::newRow("tile under an unknown tag in a controller")
        << QByteArray("<Project><VYX><Channel/><Old><Node><Line/></Node></Old></VYX></Project>") << 0
        << "<Old> holds <Node>";
    // Parts of the scheme where the reader takes none: skipped, they would be lost on the next save.
    QTest::newRow("unit before the first channel") << QByteArray(
        "<Project><VYX><Sensor name=\"x\" label=\"Room 5\" typeAU=\"2\"/><Channel><Line/></Channel>"
        "<Channel/></VYX></Project>") << 0 << "line 1, column 58: <Sensor> is out of place";
    QTest::newRow("leaf node beside the channels")
        << QByteArray("<Project><VYX><Channel><Line/></Channel><Channel/><Node/></VYX></Project>") << 0
        << "line 1, column 57: <Node> is out of place";
    QTest::newRow("line between the channels")
        << QByteArray("<Project><VYX><Channel/><Line nameCable=\"c\" length=\"5\"/><Channel/></VYX></Project>") << 0
        << "line 1, column 56: <Line> is out of place";
    QTest::newRow("unit in the project") << QByteArray(
        "<Project><Sensor name=\"x\"/><VYX><Channel/><Channel/></VYX></Project>")
                                         << 0 << "line 1, column 27: <Sensor> is out of place";
    QTest::newRow("channel in the project")
        << QByteArray("<Project><VYX><Channel/><Channel/></VYX><Channel name=\"c\"/></Project>") << 0
        << "line 1, column 59: <Channel> is out of place";
    QTest::newRow("controller in a controller")
        << QByteArray("<Project><VYX><Channel/><Channel/><VYX name=\"inner\"/></VYX></Project>") << 0
        << "line 1, column 53: <VYX> is out of place";
    // Depth is counted inside a skipped element too, so 2000 levels under Other still fail the
    // project.
    QTest::newRow("deep in a skipped element") << "<Project><Other>" + QByteArray("<a>").repeated(2000)
            + QByteArray("</a>").repeated(2000)
            + "</Other></Project>" << 0 << "elements nested deeper than 1000";
}

void TestFiles::projectFileReading()
{
    QFETCH(QByteArray, content);
    QFETCH(int, controllers);
    QFETCH(QString, named);
    // A non-empty named column marks a row whose project file must be refused.
    const bool failed = !named.isEmpty();
    QVERIFY(writeFile(tempPath(QStringLiteral("p.pvorn")), content));
    QVERIFY(writeFile(tempPath(QStringLiteral("s.svorn")),
        "<SolutionVyx Name=\"s\"><Project projectPath=\"./p.pvorn\"/></SolutionVyx>"));
    if (failed)
        expectReaderWarning(tempPath(QStringLiteral("p.pvorn")));
    ModelSolution model;
    // The solution loads even when its project fails; the failure only lands in failedProjects().
    QVERIFY(model.loadFromFile(tempPath(QStringLiteral("s.svorn"))));
    QCOMPARE(model.rowCount(model.index(0, 0, model.index(0, 0))), controllers);
    QCOMPARE(model.failedProjects().size(), failed ? 1 : 0);
    if (failed) {
        const QString text = prompter().messages.value(0).text;
        // The box names the project file and the reason from the row.
        QVERIFY2(text.contains(tempPath(QStringLiteral("p.pvorn"))), qPrintable(text));
        QVERIFY2(text.contains(named), qPrintable(text));
    }
    // A file that could not be read is the user's, and saving leaves it as it was.
    QVERIFY(model.save());
    if (failed)
        QCOMPARE(readFile(tempPath(QStringLiteral("p.pvorn"))), content);
}

void TestFiles::linkedProjectsJudgedByTheirTarget_data()
{
    // The entry, and where the link on its way leads: the file itself or, for the last row, its folder.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("linkTarget");
    QTest::addColumn<bool>("named");
    QTest::newRow("link to a file beside the folder") << "./link.pvorn"
                                                      << "../outside/p.pvorn" << true;
    QTest::newRow("link to a file in a subfolder") << "./link.pvorn"
                                                   << "sub/p.pvorn" << false;
    QTest::newRow("folder link leading out") << "./away/p.pvorn"
                                             << "../outside" << true;
}

void TestFiles::linkedProjectsJudgedByTheirTarget()
{
    QFETCH(QString, entry);
    QFETCH(QString, linkTarget);
    QFETCH(bool, named);
    const QByteArray project = "<Project Name=\"p\"><VYX name=\"v\"><Channel/><Channel/></VYX></Project>";
    for (const QString &folder : { QStringLiteral("sol/sub"), QStringLiteral("outside") }) {
        QVERIFY(QDir().mkpath(tempPath(folder)));
        QVERIFY(writeFile(tempPath(folder + QStringLiteral("/p.pvorn")), project));
    }
    QVERIFY(writeFile(tempPath(QStringLiteral("sol/p.pvorn")), project));
    // For an entry ending in p.pvorn the link is the folder that holds it, sol/away; otherwise it
    // is the file sol/link.pvorn.
    const QString link = QFileInfo(entry).fileName() == QLatin1String("p.pvorn")
        ? QFileInfo(tempPath(QStringLiteral("sol/") + entry)).absolutePath()
        : tempPath(QStringLiteral("sol/link.pvorn"));
    // A relative link, as a user makes one.
    QVERIFY(::symlink(QFile::encodeName(linkTarget).constData(), QFile::encodeName(link).constData()) == 0);
    QVERIFY(writeFile(tempPath(QStringLiteral("sol/s.svorn")),
        "<SolutionVyx Name=\"s\"><Project projectPath=\"" + entry.toUtf8() + "\"/></SolutionVyx>"));
    ModelSolution model;
    QVERIFY(model.loadFromFile(tempPath(QStringLiteral("sol/s.svorn"))));
    // Linked projects are read in every row; only the warning about leaving the folder depends on
    // the target.
    QVERIFY(model.failedProjects().isEmpty());
    const QStringList outside = model.solutionItem()->outsideProjects();
    // A project is named as outside only when the file the link leads to lies outside the solution
    // folder.
    QCOMPARE(outside.size(), named ? 1 : 0);
    QCOMPARE(prompter().messages.size(), named ? 1 : 0);
    if (named)
        QVERIFY2(outside.first().endsWith(tempPath(QStringLiteral("outside/p.pvorn"))), qPrintable(outside.first()));
}

void TestFiles::collidingEntriesAreKept()
{
    QVERIFY(writeFile(tempPath(QStringLiteral("p.pvorn")),
        "<Project Name=\"p\"><VYX name=\"old\"><Channel/><Channel/></VYX></Project>"));
    // Two entries for the same file, a missing folder that leads back to the same file, and a .txt
    // entry.
    const QStringList entries { QStringLiteral("./p.pvorn"), QStringLiteral("./p.pvorn"),
        QStringLiteral("./missing/p.pvorn"), QStringLiteral("./absent.txt") };
    QByteArray solution("<SolutionVyx Name=\"s\">");
    for (const QString &entry : entries)
        solution += "<Project projectPath=\"" + entry.toUtf8() + "\"/>";
    QVERIFY(writeFile(tempPath(QStringLiteral("s.svorn")), solution + "</SolutionVyx>"));
    // The warning names absent.pvorn, the name under which the ./absent.txt entry is looked for.
    expectReaderWarning(tempPath(QStringLiteral("absent.pvorn")));
    ModelSolution model;
    QVERIFY(model.loadFromFile(tempPath(QStringLiteral("s.svorn"))));
    const QModelIndex top = model.index(0, 0);
    // The later entries for the same file stay in the solution, unread.
    QCOMPARE(model.rowCount(top), 4);
    // Only the first entry for p.pvorn is read.
    QCOMPARE(model.rowCount(model.index(0, 0, top)), 1);
    QCOMPARE(model.rowCount(model.index(1, 0, top)), 0);
    // Three failures: the repeated entry, the entry through the missing folder and the absent
    // file.
    QCOMPARE(model.failedProjects().size(), 3);
    // The file that the entry led to, and the entry where it alone would not lead there.
    QCOMPARE(model.failedProjects().at(1),
        tempPath(QStringLiteral("p.pvorn")) + QStringLiteral(" (./missing/p.pvorn): ")
            + QStringLiteral("The file is already a project of the solution"));
    QVERIFY(prompter().messages.at(0).text.contains(model.failedProjects().at(1)));

    // A controller added to the one read project is saved next to the one that was read.
    addController(model, model.index(0, 0, top), QStringLiteral("new"));
    QVERIFY(model.save());
    const QByteArray saved = readFile(tempPath(QStringLiteral("p.pvorn")));
    QVERIFY(saved.contains("old"));
    QVERIFY(saved.contains("new"));
    // Every entry is written back exactly as it stood, duplicates and the .txt entry included.
    QCOMPARE(solutionEntries(tempPath(QStringLiteral("s.svorn"))), entries);
    // Saving does not create the absent project's file.
    QVERIFY(!QFile::exists(tempPath(QStringLiteral("absent.pvorn"))));

    // A second project that resolves to the same file stops the save before anything is written,
    // and so does an entry kept unread that the user gives a controller.
    const QModelIndex other = addProject(model, QStringLiteral("p"), QStringLiteral("./gone/"));
    addController(model, other, QStringLiteral("other"));
    // The save is refused before anything is written.
    QVERIFY(!model.save());
    QCOMPARE(prompter().messages.last().title, QStringLiteral("Save"));
    QVERIFY(prompter().messages.last().text.contains(QStringLiteral("p.pvorn")));
    QVERIFY(model.removeRows(other.row(), 1, top));
    // A controller given to the unread duplicate at row 1 refuses the save the same way.
    addController(model, model.index(1, 0, top), QStringLiteral("second"));
    QVERIFY(!model.save());
    QVERIFY(prompter().messages.last().text.contains(QStringLiteral("p.pvorn")));
    // After both refused saves, p.pvorn still holds what the first save wrote.
    QCOMPARE(readFile(tempPath(QStringLiteral("p.pvorn"))), saved);
}

void TestFiles::hostileFiles_data()
{
    QTest::addColumn<QByteArray>("solution");
    QTest::addColumn<QString>("projectFile");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("project");
    QTest::addColumn<QString>("error");
    // failed: the project is kept unread; logged: a reader warning about the solution or the
    // project is expected.
    QTest::addColumn<bool>("failed");
    QTest::addColumn<bool>("logged");
    const QByteArray solution("<SolutionVyx Name=\"s\"><Project projectPath=\"./p.pvorn\"/></SolutionVyx>");
    const QByteArray project("<Project Name=\"p\"><VYX name=\"v\"><Channel/><Channel/></VYX></Project>");
    const QByteArray bomb("<!DOCTYPE r [<!ENTITY a \"aaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]>");
    const QString p = QStringLiteral("p.pvorn");
    const QString file = QStringLiteral("file");
    const QString unread = QStringLiteral("Dom document not open!");
    // 50000 nested elements, far past the nesting limit.
    const QByteArray nested = QByteArray("<a>").repeated(50000) + QByteArray("</a>").repeated(50000);

    QTest::newRow("plain") << solution << p << file << project << QString() << false << false;
    // Any fault in the solution file fails the whole load with Dom document not open!.
    QTest::newRow("duplicate attribute in the solution")
        << QByteArray("<SolutionVyx Name=\"s\" Name=\"t\"><Project projectPath=\"./p.pvorn\"/></SolutionVyx>") << p
        << file << project << unread << false << true;
    QTest::newRow("undeclared entity in the solution")
        << QByteArray("<SolutionVyx Name=\"&s;\"><Project projectPath=\"./p.pvorn\"/></SolutionVyx>") << p << file
        << project << unread << false << true;
    QTest::newRow("entity bomb in the solution")
        << bomb + "<SolutionVyx Name=\"&b;\"><Project projectPath=\"./p.pvorn\"/></SolutionVyx>" << p << file << project
        << unread << false << true;
    QTest::newRow("NUL reference in a project path")
        << QByteArray("<SolutionVyx Name=\"s\"><Project projectPath=\"./p.pvorn&#0;.old\"/></SolutionVyx>") << p << file
        << project << unread << false << true;
    QTest::newRow("control character reference in a project path")
        << QByteArray("<SolutionVyx Name=\"s\"><Project projectPath=\"./p&#1;.pvorn\"/></SolutionVyx>") << p << file
        << project << unread << false << true;
    // A tab reference is allowed, so the solution loads and its entry names a file with a real tab
    // in it; the row expects that project to be counted as failed without a reader warning.
    QTest::newRow("tab in a project path")
        << QByteArray("<SolutionVyx Name=\"s\"><Project projectPath=\"./p&#9;.pvorn\"/></SolutionVyx>")
        << QStringLiteral("p\t.pvorn") << file << project << QString() << true << false;
    QTest::newRow("deep solution after a broken start")
        << "<SolutionVyx Name=\"s\" Name=\"s\">" + nested + "</SolutionVyx>" << p << file << project << unread << false
        << true;
    // Faults in a project file fail only that project; the solution still loads.
    QTest::newRow("entity bomb in a project")
        << solution << p << file << bomb + "<Project Name=\"&b;\"><VYX name=\"&b;\"/></Project>" << QString() << true
        << true;
    QTest::newRow("external document type in a project")
        << solution << p << file << "<!DOCTYPE Project SYSTEM \"/etc/hostname\">" + project << QString() << true
        << true;
    QTest::newRow("duplicate attribute in a project")
        << solution << p << file << QByteArray("<Project><VYX name=\"a\" name=\"b\"/></Project>") << QString() << true
        << true;
    QTest::newRow("project is a FIFO") << solution << p << QStringLiteral("fifo") << QByteArray() << QString() << true
                                       << true;
    QTest::newRow("project is a directory")
        << solution << p << QStringLiteral("directory") << QByteArray() << QString() << true << true;
    QTest::newRow("project is an endless device")
        << solution << p << QStringLiteral("device") << QByteArray() << QString() << true << true;
}

void TestFiles::hostileFiles()
{
    QFETCH(QByteArray, solution);
    QFETCH(QString, projectFile);
    QFETCH(QString, kind);
    QFETCH(QByteArray, project);
    QFETCH(QString, error);
    QFETCH(bool, failed);
    QFETCH(bool, logged);
    const QString projectPath = tempPath(projectFile);
    if (kind == QLatin1String("file")) {
        QVERIFY(writeFile(projectPath, project));
    } else if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(projectPath).constData(), 0600), 0);
    } else if (kind == QLatin1String("directory")) {
        QVERIFY(QDir().mkpath(projectPath));
    } else {
        if (!QFileInfo::exists(QStringLiteral("/dev/zero")))
            QSKIP("no /dev/zero here");
        // A link named p.pvorn that leads to /dev/zero, so the name alone looks like a regular
        // project file.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), projectPath));
    }
    const QString solutionPath = tempPath(QStringLiteral("s.svorn"));
    QVERIFY(writeFile(solutionPath, solution));
    // The warning is about the project when the solution loads, and about the solution file when
    // it does not.
    if (logged)
        expectReaderWarning(error.isEmpty() ? projectPath : solutionPath);

    ModelSolution model;
    // The load succeeds exactly when the row expects no error.
    QCOMPARE(model.loadFromFile(solutionPath), error.isEmpty());
    if (!error.isEmpty()) {
        QCOMPARE(prompter().messages.size(), 1);
        QCOMPARE(prompter().messages.at(0).text, error);
        return;
    }
    const QModelIndex top = model.index(0, 0);
    QCOMPARE(model.rowCount(top), 1);
    QCOMPARE(model.rowCount(model.index(0, 0, top)), failed ? 0 : 1);
    QCOMPARE(model.failedProjects().size(), failed ? 1 : 0);
    if (!failed)
        return;
    // What could not be read stays as it is, and stays in the solution as it was written there.
    const QStringList entries = solutionEntries(solutionPath);
    QVERIFY(model.save());
    QCOMPARE(solutionEntries(solutionPath), entries);
    // Only a regular file has content to compare; the FIFO, folder and device rows have none.
    if (kind == QLatin1String("file"))
        QCOMPARE(readFile(projectPath), project);
}

void TestFiles::tooDeepTilesAreRefusedAtSave_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("saved");
    QTest::newRow("at the limit") << int(VyxItem::MaxTileDepth) << true;
    QTest::newRow("one level deeper") << VyxItem::MaxTileDepth + 1 << false;
}

void TestFiles::tooDeepTilesAreRefusedAtSave()
{
    QFETCH(int, depth);
    QFETCH(bool, saved);
    ModelSolution model;
    const QModelIndex top = model.index(0, 0);
    model.setData(top, QStringLiteral("s"), SolutionRole::Name);
    model.setData(top, tempPath(), SolutionRole::Folder);
    // The shallow project comes first, so a save that wrote projects one by one would already have
    // written it.
    addController(model, addProject(model, QStringLiteral("a")), QStringLiteral("shallow"));
    const QModelIndex deep = addController(model, addProject(model, QStringLiteral("b")), QStringLiteral("deep"));
    // The chain hangs under the deep controller's second channel.
    addChain(model, model.index(1, 0, deep), depth);
    const QByteArray old("<SolutionVyx Name=\"s\"/>");
    QVERIFY(writeFile(tempPath(QStringLiteral("s.svorn")), old));
    // a.pvorn gets the same placeholder bytes as the solution, so any write to it shows.
    QVERIFY(writeFile(tempPath(QStringLiteral("a.pvorn")), old));

    QCOMPARE(model.save(), saved);
    if (!saved) {
        // Nothing is written, not even the projects before the deep one.
        QCOMPARE(prompter().messages.size(), 1);
        QCOMPARE(prompter().messages.at(0).title, QStringLiteral("Save"));
        // The box names the controller, in quotes, whose tiles are too deep.
        QVERIFY(prompter().messages.at(0).text.contains(QStringLiteral("\"deep\"")));
        QCOMPARE(readFile(tempPath(QStringLiteral("s.svorn"))), old);
        QCOMPARE(readFile(tempPath(QStringLiteral("a.pvorn"))), old);
        // The deep project's file is never created.
        QVERIFY(!QFile::exists(tempPath(QStringLiteral("b.pvorn"))));
        return;
    }
    // What was written reads back whole.
    ModelSolution loaded;
    QVERIFY(loaded.loadFromFile(tempPath(QStringLiteral("s.svorn"))));
    QVERIFY(loaded.failedProjects().isEmpty());
    // Top item, project b, its first controller, then the second channel; each step of the loop
    // goes one tile further down the chain.
    QModelIndex tile = loaded.index(1, 0, loaded.index(0, 0, loaded.index(1, 0, loaded.index(0, 0))));
    for (int level = 0; level < depth; ++level)
        tile = loaded.index(0, 0, tile);
    QVERIFY(tile.isValid());
    // The last tile of the chain has no children: nothing was added or lost.
    QCOMPARE(loaded.rowCount(tile), 0);
}

void TestFiles::projectFileIsResolvedOnce()
{
    QVERIFY(writeFile(tempPath(QStringLiteral("p.pvorn")),
        "<Project Name=\"p\"><VYX name=\"first\"><Channel/><Channel/></VYX></Project>"));
    // The entry points into sub, a folder that does not exist yet.
    QVERIFY(writeFile(tempPath(QStringLiteral("s.svorn")),
        "<SolutionVyx Name=\"s\"><Project projectPath=\"./sub/p.pvorn\"/></SolutionVyx>"));
    ModelSolution model;
    // The missing folder leads to the solution's own folder.
    QVERIFY(model.loadFromFile(tempPath(QStringLiteral("s.svorn"))));
    QVERIFY(model.failedProjects().isEmpty());
    const QModelIndex project = model.index(0, 0, model.index(0, 0));
    QCOMPARE(model.rowCount(project), 1);

    // The folder appears with another project in it while the solution is open.
    const QByteArray other("<Project Name=\"p\"><VYX name=\"other\"><Channel/><Channel/></VYX></Project>");
    // The folder and a different project appear only after the load.
    QVERIFY(QDir().mkpath(tempPath(QStringLiteral("sub"))));
    QVERIFY(writeFile(tempPath(QStringLiteral("sub/p.pvorn")), other));
    // The file path stays the one found at load time and is not looked up again.
    QCOMPARE(project.data(ProjectRole::FilePath).toString(), tempPath(QStringLiteral("p.pvorn")));
    addController(model, project, QStringLiteral("added"));
    QVERIFY(model.save());
    // The save writes the file the project was read from and leaves the new one untouched.
    QCOMPARE(readFile(tempPath(QStringLiteral("sub/p.pvorn"))), other);
    QVERIFY(readFile(tempPath(QStringLiteral("p.pvorn"))).contains("added"));
    // The entry keeps its original text.
    QCOMPARE(solutionEntries(tempPath(QStringLiteral("s.svorn"))), QStringList { QStringLiteral("./sub/p.pvorn") });
}

void TestFiles::projectsOutsideTheFolderAreNamed()
{
    const QByteArray project("<Project><VYX name=\"v\"><Channel/><Channel/></VYX></Project>");
    QVERIFY(QDir().mkpath(tempPath(QStringLiteral("solution"))));
    QVERIFY(QDir().mkpath(tempPath(QStringLiteral("other"))));
    QVERIFY(writeFile(tempPath(QStringLiteral("solution/in.pvorn")), project));
    QVERIFY(writeFile(tempPath(QStringLiteral("up.pvorn")), project));
    QVERIFY(writeFile(tempPath(QStringLiteral("other/far.pvorn")), project));
    // One project inside the solution folder, one in the parent folder through ../, and one in
    // another folder by absolute path.
    QVERIFY(writeFile(tempPath(QStringLiteral("solution/s.svorn")),
        "<SolutionVyx Name=\"s\"><Project projectPath=\"./in.pvorn\"/><Project projectPath=\"../up.pvorn\"/>"
        "<Project projectPath=\""
            + tempPath(QStringLiteral("other/far.pvorn")).toUtf8() + "\"/></SolutionVyx>"));
    ModelSolution model;
    QVERIFY(model.loadFromFile(tempPath(QStringLiteral("solution/s.svorn"))));
    QVERIFY(model.failedProjects().isEmpty());
    // Both outside projects are named in one warning box; the project inside the folder is not.
    QCOMPARE(prompter().messages.size(), 1);
    const Prompter::Message &warning = prompter().messages.at(0);
    QCOMPARE(warning.icon, Prompter::Icon::Warning);
    QCOMPARE(warning.title, QStringLiteral("Load from file"));
    QVERIFY(warning.text.contains(tempPath(QStringLiteral("up.pvorn"))));
    QVERIFY(warning.text.contains(tempPath(QStringLiteral("other/far.pvorn"))));
    QVERIFY(!warning.text.contains(QStringLiteral("in.pvorn")));
}

void TestFiles::nonFiniteNumbersAreNotRead_data()
{
    QTest::addColumn<QString>("controller");
    QTest::addColumn<QString>("tile");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("onTile");
    QTest::addColumn<QVariant>("expected");
    // nonFinite is the count the single warning must give for the file.
    QTest::addColumn<int>("nonFinite");
    const QString line = QStringLiteral("<Line/>");
    QTest::newRow("finite length") << QString() << "<Line length=\"12.5\"/>" << int(TileRole::LengthUnclamped) << true
                                   << QVariant(12.5) << 0;
    QTest::newRow("infinite length") << QString() << "<Line length=\"inf\"/>" << int(TileRole::LengthUnclamped) << true
                                     << QVariant(0.0) << 1;
    QTest::newRow("length past the largest double")
        << QString() << "<Line length=\"1e400\"/>" << int(TileRole::LengthUnclamped) << true << QVariant(0.0) << 1;
    // 1.797693134862316e+308 is above the largest double, 1.7976931348623157e+308, so it overflows
    // and reads as 0; this is why the largest double is written with 17 digits.
    QTest::newRow("largest double written with 16 digits")
        << QString() << "<Line resistance=\"1.797693134862316e+308\"/>" << int(TileRole::Resistance) << true
        << QVariant(0.0) << 1;
    QTest::newRow("consumption not a number")
        << QString() << "<Sensor consumption=\"nan\"/>" << int(TileRole::Consumption) << true << QVariant(0.0) << 1;
    QTest::newRow("controller limit not a number")
        << "voltageDown=\"NaN\"" << line << int(VyxRole::VoltageDown) << false << QVariant(0.0) << 1;
    // 1e39 is beyond the largest single-precision value, about 3.4e38, so it is not finite once
    // stored as a float.
    QTest::newRow("controller limit past single precision")
        << "capacity=\"1e39\"" << line << int(VyxRole::Capacity) << false << QVariant(0.0) << 1;
    QTest::newRow("address count infinite")
        << "maxCountAddress=\"-inf\"" << line << int(VyxRole::MaxCountAddress) << false << QVariant(0) << 1;
    // Three values: the infinite limit, the temperature that is not a number, and the infinite
    // line length, all counted in one warning.
    QTest::newRow("several in one file") << "voltageDown=\"inf\" temperature=\"nan\""
                                         << "<Line length=\"inf\"/>" << int(VyxRole::Temperature) << false
                                         << QVariant(0.0) << 3;
}

void TestFiles::nonFiniteNumbersAreNotRead()
{
    QFETCH(QString, controller);
    QFETCH(QString, tile);
    QFETCH(int, role);
    QFETCH(bool, onTile);
    QFETCH(QVariant, expected);
    QFETCH(int, nonFinite);
    const QString projectPath = tempPath(QStringLiteral("p.pvorn"));
    QVERIFY(writeFile(projectPath,
        QStringLiteral("<Project><VYX %1><Channel>%2</Channel><Channel/></VYX></Project>")
            .arg(controller, tile)
            .toUtf8()));
    QVERIFY(writeFile(tempPath(QStringLiteral("s.svorn")),
        "<SolutionVyx Name=\"s\"><Project projectPath=\"./p.pvorn\"/></SolutionVyx>"));
    // One warning for the file, however many values it holds.
    if (nonFinite > 0)
        QTest::ignoreMessage(QtWarningMsg,
            qPrintable(QStringLiteral("%1: %2 numbers that are infinite or not a number were read as 0")
                           .arg(projectPath)
                           .arg(nonFinite)));
    ModelSolution model;
    QVERIFY(model.loadFromFile(tempPath(QStringLiteral("s.svorn"))));
    QVERIFY(model.failedProjects().isEmpty());
    const QModelIndex vyx = model.index(0, 0, model.index(0, 0, model.index(0, 0)));
    // For tile rows the value is on the first tile of the first channel.
    const QModelIndex index = onTile ? model.index(0, 0, model.index(0, 0, vyx)) : vyx;
    QCOMPARE(index.data(role), expected);
}

void TestFiles::writtenNumbersReadBack_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("short") << 0.1 << "0.1";
    QTest::newRow("whole") << 200.0 << "200";
    QTest::newRow("whole, negative") << -42.0 << "-42";
    QTest::newRow("whole, 15 digits") << 999999999999999.0 << "999999999999999";
    // Whole numbers up to 16 digits are written in full.
    QTest::newRow("whole, 16 digits") << 1e15 << "1000000000000000";
    // From 17 digits on, the exponent form is used.
    QTest::newRow("whole, 17 digits") << 1e16 << "1e+16";
    // Minus zero is written as 0, without its sign.
    QTest::newRow("minus zero") << -0.0 << "0";
    QTest::newRow("zero") << 0.0 << "0";
    // The largest double needs all 17 digits to read back as itself.
    QTest::newRow("largest double") << std::numeric_limits<double>::max() << "1.7976931348623157e+308";
    QTest::newRow("lowest double") << std::numeric_limits<double>::lowest() << "-1.7976931348623157e+308";
    // A value that is not finite is written as it would be read back.
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << "0";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "0";
}

void TestFiles::writtenNumbersReadBack()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(XmlFile::formatDouble(value), text);
    // Every finite value must read back from its text exactly.
    if (std::isfinite(value))
        QCOMPARE(text.toDouble(), value);
}

QTEST_GUILESS_MAIN(TestFiles)
#include "tst_files.moc"
