#include "modelfixture.h"
#include "testfixture.h"
#include "xmlfile.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QXmlStreamReader>
#include <QtTest>

#include <sys/stat.h>

using namespace ModelFixture;

namespace {

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Every role value of every item below index, one line each, for comparing two trees.
void describe(const QAbstractItemModel &model, const QModelIndex &index, QStringList &out, const QString &path)
{
    static const int tileRoles[]
        = { 0, 258, 259, 260, 261, 262, 263, 264, 265, 266, 267, 268, 270, 271, 272, 280, 281 };
    static const int vyxRoles[] = { 257, 258, 259, 260, 261, 262, 263, 264, 266 };
    const int kind = index.data(TreeItem::RoleItemType).toInt();
    QStringList values;
    if (kind == TreeItem::TileItem) {
        for (int role : tileRoles)
            values << index.data(role).toString();
    } else if (kind == TreeItem::VyxItem) {
        for (int role : vyxRoles)
            values << QString::number(index.data(role).toDouble(), 'g', 7);
        const auto line = index.data(VyxRole::DefaultLineData).value<TileItem::DataLineStruct>();
        values << line.nameCable << QString::number(line.resistance, 'g', 7) << QString::number(line.length, 'g', 7);
        const auto paths = index.data(VyxRole::ConturePaths).value<VyxItem::ConturePaths>();
        for (const auto &p : { paths.first, paths.second }) {
            QStringList rows;
            for (int r : p)
                rows << QString::number(r);
            values << rows.join(QLatin1Char(':'));
        }
    } else {
        values << index.data(0).toString() << index.data(258).toString();
    }
    out << path + QLatin1Char('|') + values.join(QLatin1Char('|'));
    for (int row = 0; row < model.rowCount(index); ++row)
        describe(model, model.index(row, 0, index), out, path + QLatin1Char('/') + QString::number(row));
}

QStringList describe(const QAbstractItemModel &model)
{
    QStringList out;
    describe(model, model.index(0, 0), out, QStringLiteral("0"));
    return out;
}

// A project file whose one controller holds lines nested depth levels deep.
QByteArray nestedProject(int depth)
{
    return "<Project Name=\"p\"><VYX name=\"v\"><Channel>" + QByteArray("<Line>").repeated(depth)
        + QByteArray("</Line>").repeated(depth) + "</Channel><Channel/></VYX></Project>";
}

QDomElement vyxElement(const QString &attributes, const QString &channels = QString())
{
    QDomDocument document;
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
    void specialCharactersRoundTrip_data();
    void specialCharactersRoundTrip();
    void projectFileReading_data();
    void projectFileReading();
    void oneFileForTwoProjects();

private:
    QString buildFixture(ModelSolution &model);
};

void TestFiles::strictReaders_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("accepted");
    const QByteArray nested
        = QByteArray("<a>").repeated(XmlFile::MaxDepth) + QByteArray("</a>").repeated(XmlFile::MaxDepth);
    QTest::newRow("plain") << QByteArray("<a x=\"1\"><b/>text</a>") << true;
    QTest::newRow("predefined and character references")
        << QByteArray("<a x=\"&lt;&gt;&amp;&quot;&apos;&#x41;&#9;\">&#1234;</a>") << true;
    QTest::newRow("declaration, instruction, comment")
        << QByteArray("<?xml version=\"1.0\" standalone=\"yes\"?>"
                      "<?svorn version=\"1.0\"?><!-- c --><a/><!-- d -->")
        << true;
    QTest::newRow("prefixed names") << QByteArray("<p:a x:y=\"1\"/>") << true;
    QTest::newRow("nested to the limit") << nested << true;
    QTest::newRow("nested past the limit") << "<r>" + nested + "</r>" << false;
    QTest::newRow("duplicate attribute") << QByteArray("<a x=\"1\" x=\"2\"/>") << false;
    QTest::newRow("undeclared entity") << QByteArray("<a x=\"&foo;\"/>") << false;
    QTest::newRow("doctype") << QByteArray("<!DOCTYPE a><a/>") << false;
    QTest::newRow("doctype with entity bomb") << QByteArray(
        "<!DOCTYPE a [<!ENTITY e \"xxxxxxxx\"><!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;\">]><a x=\"&f;\">&f;</a>")
                                              << false;
    QTest::newRow("external doctype") << QByteArray("<!DOCTYPE a SYSTEM \"/etc/hostname\"><a/>") << false;
    QTest::newRow("NUL") << QByteArray("<a x=\"1\0\"/>", 11) << false;
    QTest::newRow("NUL reference") << QByteArray("<a x=\"1&#0;\"/>") << false;
    QTest::newRow("control character reference") << QByteArray("<a>&#1;</a>") << false;
    QTest::newRow("control character") << QByteArray("<a x=\"\x01\"/>") << false;
    QTest::newRow("non-character reference") << QByteArray("<a>&#xFFFE;</a>") << false;
    QTest::newRow("broken UTF-8") << QByteArray("<a x=\"\xC0\xAF\"/>") << false;
    QTest::newRow("deep after a broken start") << "<r x=\"1\" x=\"2\">" + nested + "</r>" << false;
    QTest::newRow("empty") << QByteArray() << false;
}

// The check, the document reader and the stream reader agree on every file.
void TestFiles::strictReaders()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, accepted);
    QString reason;
    QCOMPARE(XmlFile::checkStrict(content, &reason), accepted);
    QCOMPARE(reason.isEmpty(), accepted);

    const QString path = tempPath(QStringLiteral("f.xml"));
    QVERIFY(writeBytes(path, content));
    QDomDocument document;
    QCOMPARE(XmlFile::readDocument(path, document, &reason), accepted);
    QCOMPARE(document.documentElement().isNull(), !accepted);

    const QString failure = accepted ? QString() : QStringLiteral("Dom document not open!");
    if (!accepted)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^%1: line \\d+").arg(path)));
    QCOMPARE(XmlFile::read(path, document), failure);
    if (!accepted)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^%1: line \\d+").arg(path)));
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
    QString path = tempPath(QStringLiteral("p.pvorn"));
    if (kind == QLatin1String("regular"))
        QVERIFY(writeBytes(path, "<Project/>"));
    else if (kind == QLatin1String("directory"))
        QVERIFY(QDir().mkpath(path));
    else if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == QLatin1String("device"))
        path = QStringLiteral("/dev/zero");
    if (kind == QLatin1String("device") && !QFileInfo::exists(path))
        QSKIP("no /dev/zero here");

    QByteArray bytes;
    QString reason;
    QCOMPARE(XmlFile::readFile(path, bytes, &reason), accepted);
    QCOMPARE(reason.isEmpty(), accepted);
    QDomDocument document;
    QCOMPARE(XmlFile::readDocument(path, document), accepted);
}

QString TestFiles::buildFixture(ModelSolution &model)
{
    const QString folder = tempPath(QStringLiteral("Решение"));
    QDir().mkpath(folder + QStringLiteral("/sub"));
    const QModelIndex top = model.index(0, 0);
    model.setData(top, QStringLiteral("Объект 1"), SolutionRole::Name);
    model.setData(top, folder, SolutionRole::Folder);

    const QModelIndex p1 = addProject(model, QStringLiteral("Корпус А"));
    const QModelIndex p2 = addProject(model, QStringLiteral("Project 1.2"), QStringLiteral("./sub/"));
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
        cable.nameCable = QStringLiteral("КСПВ 2х0,8");
        cable.size = 0.8;
        cable.resistance = 36.6;
        cable.capacity = 70;
        cable.length = 1;
        model.setData(vyx, QVariant::fromValue(cable), VyxRole::DefaultLineData);

        const QModelIndex ch0 = model.index(0, 0, vyx);
        const QModelIndex ch1 = model.index(1, 0, vyx);
        addLine(model, ch0, QStringLiteral("КСПВ 2х0,8"), 120.5);
        const QModelIndex group = addGroup(model, ch0, QStringLiteral("ИП 212 дымовой"), 3);
        const QModelIndex node = addTile(model, group, TileItem::TileNode);
        addLine(model, node, QStringLiteral("Cable"), 0.1);
        const QModelIndex nested = addGroup(model, node, QStringLiteral("Relay"), 1);
        model.setData(nested, false, TileRole::HasInsulator);
        model.setData(nested, false, TileRole::Show);
        addLine(model, nested, QStringLiteral("Cable"), 33);
        addLine(model, ch1, QStringLiteral("Cable"), 7);
        const QModelIndex end1 = addGroup(model, ch1, QStringLiteral("End"), 2);

        VyxItem::ConturePaths paths;
        paths.first = { 1, 0, 0, 0 };
        paths.second = { end1.row(), 1 };
        model.setData(vyx, QVariant::fromValue(paths), VyxRole::ConturePaths);
    }
    return folder + QStringLiteral("/Объект 1.svorn");
}

void TestFiles::roundTripOfFixtureSolution()
{
    ModelSolution model;
    const QString path = buildFixture(model);
    QVERIFY(model.save());
    QVERIFY(QFile::exists(tempPath(QStringLiteral("Решение/sub/Project 1.2.pvorn"))));

    ModelSolution loaded;
    QVERIFY(loaded.loadFromFile(path));
    QVERIFY(prompter().messages.isEmpty());
    // Controller values come back at single precision: compare at 7 digits.
    QCOMPARE(describe(loaded), describe(model));

    // Saving the loaded solution again produces the same content.
    const QByteArray solutionBytes = readBytes(path);
    QVERIFY(loaded.save());
    QCOMPARE(readBytes(path), solutionBytes);
}

void TestFiles::writtenDocumentFormat()
{
    ModelSolution model;
    const QString path = buildFixture(model);
    QVERIFY(model.save());

    const QByteArray solution = readBytes(path);
    QVERIFY(solution.startsWith("<?svorn version=\"1.0\"?>"));
    QVERIFY(!solution.contains("<?xml"));
    QDomDocument document;
    QVERIFY(document.setContent(solution));
    QVERIFY(document.firstChild().isProcessingInstruction());
    const QDomElement root = document.documentElement();
    QCOMPARE(root.tagName(), QStringLiteral("SolutionVyx"));
    QCOMPARE(root.attribute(QStringLiteral("Name")), QStringLiteral("Объект 1"));
    QDomElement project = root.firstChildElement(QStringLiteral("Project"));
    QCOMPARE(project.attribute(QStringLiteral("projectPath")), QStringLiteral("./Корпус А.pvorn"));
    QCOMPARE(project.nextSiblingElement().attribute(QStringLiteral("projectPath")),
        QStringLiteral("./sub/Project 1.2.pvorn"));

    const QByteArray projectBytes = readBytes(tempPath(QStringLiteral("Решение/Корпус А.pvorn")));
    QVERIFY(!projectBytes.startsWith("\xEF\xBB\xBF"));
    QVERIFY(projectBytes.contains("    <VYX"));
    QVERIFY(projectBytes.contains("Линия 1")); // UTF-8, not escaped
    QVERIFY(document.setContent(projectBytes));
    const QDomElement vyx = document.documentElement().firstChildElement(QStringLiteral("VYX"));
    QCOMPARE(vyx.attribute(QStringLiteral("capacity")), QStringLiteral("0.1"));
    QCOMPARE(vyx.attribute(QStringLiteral("temperature")), QStringLiteral("-10"));
    QCOMPARE(vyx.attribute(QStringLiteral("Conture1stCh")), QStringLiteral("1:0:0:0"));
    QCOMPARE(vyx.attribute(QStringLiteral("DefaultLineData_lenth")), QStringLiteral("1"));
    QVERIFY(!vyx.hasAttribute(QStringLiteral("connectedCount")));
    const QDomElement line = vyx.firstChildElement(QStringLiteral("Channel")).firstChildElement();
    QCOMPARE(line.tagName(), QStringLiteral("Line"));
    QCOMPARE(line.attribute(QStringLiteral("length")), QStringLiteral("120.5"));
    QVERIFY(!line.hasAttribute(QStringLiteral("conturePath")));
    const QDomElement sensor = line.nextSiblingElement();
    QCOMPARE(sensor.attribute(QStringLiteral("hasInsulator")), QStringLiteral("True"));
    QCOMPARE(sensor.attribute(QStringLiteral("show")), QStringLiteral("true"));
    QCOMPARE(sensor.firstChildElement().tagName(), QStringLiteral("Node"));
    QVERIFY(sensor.firstChildElement().attributes().isEmpty());

    // A value read back at single precision is written with 16 digits on the next save.
    ModelSolution loaded;
    QVERIFY(loaded.loadFromFile(path));
    const QModelIndex loadedVyx = loaded.index(0, 0, loaded.index(0, 0, loaded.index(0, 0)));
    QCOMPARE(loadedVyx.data(VyxRole::Capacity).toDouble(), 0.10000000149011612);
    QDomDocument again;
    const QDomElement element = static_cast<VyxItem *>(loadedVyx.internalPointer())->toXml(again);
    QCOMPARE(element.attribute(QStringLiteral("capacity")), QStringLiteral("0.1000000014901161"));
}

void TestFiles::controllerReaderRules_data()
{
    QTest::addColumn<QString>("attributes");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("missing name") << "" << int(VyxRole::Name) << QVariant(QString());
    QTest::newRow("max addresses truncated")
        << "maxCountAddress=\"127.9\"" << int(VyxRole::MaxCountAddress) << QVariant(127);
    QTest::newRow("max addresses not a number")
        << "maxCountAddress=\"x\"" << int(VyxRole::MaxCountAddress) << QVariant(0);
    QTest::newRow("max addresses huge") << "maxCountAddress=\"1e30\"" << int(VyxRole::MaxCountAddress)
                                        << QVariant(2147483647);
    QTest::newRow("countSens") << "countSens=\"14\"" << int(VyxRole::CountSens) << QVariant(14);
    QTest::newRow("float precision") << "temperatureCoefficient=\"3.8\"" << int(VyxRole::TemperatureCoefficient)
                                     << QVariant(3.799999952316284);
    QTest::newRow("limit not a number") << "voltageDown=\"abc\"" << int(VyxRole::VoltageDown) << QVariant(0.0);
    QTest::newRow("comma is not a decimal point")
        << "voltageDown=\"2,5\"" << int(VyxRole::VoltageDown) << QVariant(0.0);
}

void TestFiles::controllerReaderRules()
{
    QFETCH(QString, attributes);
    QFETCH(int, role);
    QFETCH(QVariant, expected);
    VyxItem item(nullptr);
    item.fromXml(vyxElement(attributes));
    QCOMPARE(item.data(role), expected);
}

void TestFiles::tileReaderRules_data()
{
    QTest::addColumn<QString>("tile");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("insulator True") << "<Sensor hasInsulator=\"True\"/>" << int(TileRole::HasInsulator)
                                    << QVariant(true);
    QTest::newRow("insulator true") << "<Sensor hasInsulator=\"true\"/>" << int(TileRole::HasInsulator)
                                    << QVariant(false);
    QTest::newRow("show true") << "<Sensor show=\"true\"/>" << int(TileRole::Show) << QVariant(true);
    QTest::newRow("show True keeps false") << "<Sensor show=\"True\"/>" << int(TileRole::Show) << QVariant(false);
    QTest::newRow("sensor numbers") << "<Sensor consumption=\"0.35\" count=\"3\"/>" << int(TileRole::Consumption)
                                    << QVariant(0.35);
    QTest::newRow("sensor kind") << "<Sensor/>" << int(TileRole::TypeTile) << QVariant(0);
    QTest::newRow("node name") << "<Node name=\"x\" nameCable=\"y\"/>" << int(TileRole::Name)
                               << QVariant(QStringLiteral("<Node>"));
    QTest::newRow("node cable reset") << "<Node nameCable=\"y\"/>" << int(TileRole::NameCable) << QVariant(QString());
    QTest::newRow("line without nameCable")
        << "<Line name=\"x\" length=\"12.5\"/>" << int(TileRole::NameCable) << QVariant(QString());
    QTest::newRow("line length") << "<Line length=\"12.5\"/>" << int(TileRole::LengthUnclamped) << QVariant(12.5);
    QTest::newRow("line kind") << "<Line/>" << int(TileRole::TypeTile) << QVariant(2);
    QTest::newRow("unknown tag") << "<Splitter name=\"x\"/>" << int(TileRole::TypeTile) << QVariant(-1);
}

void TestFiles::tileReaderRules()
{
    QFETCH(QString, tile);
    QFETCH(int, role);
    QFETCH(QVariant, expected);
    VyxItem item(nullptr);
    item.fromXml(vyxElement(QString(), QStringLiteral("<Channel name=\"c\">%1</Channel><Channel/>").arg(tile)));
    QCOMPARE(item.childCount(), 2);
    QCOMPARE(item.child(0)->childCount(), 1);
    QCOMPARE(item.child(0)->child(0)->data(role), expected);
}

void TestFiles::snapshotRestoreReplacesContours()
{
    VyxItem item(nullptr);
    item.fromXml(vyxElement(QStringLiteral("Conture1stCh=\"2:0:1\" name=\"a\""),
        QStringLiteral("<Channel><Splitter><Line/><Node/></Splitter></Channel><Channel/><Other/>")));
    QCOMPARE(item.childCount(), 2);
    QCOMPARE(item.data(VyxRole::ConturePaths).value<VyxItem::ConturePaths>().first, (QVector<int> { 2, 0, 1 }));
    // The unknown tile keeps its children, but neither it nor they are written back.
    QCOMPARE(item.child(0)->child(0)->childCount(), 2);
    QDomDocument document;
    QVERIFY(item.toXml(document).firstChildElement().firstChildElement().isNull());

    item.setData(VyxRole::ConnectedCount, 7);
    item.loadFromXml(vyxElement(QStringLiteral("name=\"b\""), QStringLiteral("<Channel/><Channel/>")));
    QCOMPARE(item.data(VyxRole::Name).toString(), QStringLiteral("b"));
    QVERIFY(item.data(VyxRole::ConturePaths).value<VyxItem::ConturePaths>().first.isEmpty());
    QCOMPARE(item.child(0)->childCount(), 0);
    QCOMPARE(item.data(VyxRole::ConnectedCount).toInt(), 7);
}

void TestFiles::loadErrors_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("error");
    QTest::newRow("empty path") << "" << QByteArray() << "File name is empty!";
    QTest::newRow("missing file") << "missing.svorn" << QByteArray() << "File not open!";
    QTest::newRow("not xml") << "bad.svorn" << QByteArray("<SolutionVyx><Project") << "Dom document not open!";
    const QByteArray deep
        = "<SolutionVyx>" + QByteArray("<a>").repeated(200000) + QByteArray("</a>").repeated(200000) + "</SolutionVyx>";
    QTest::newRow("nested too deep") << "deep.svorn" << deep << "Dom document not open!";
}

void TestFiles::loadErrors()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(QString, error);
    const QString path = fileName.isEmpty() ? QString() : tempPath(fileName);
    if (!content.isEmpty())
        QVERIFY(writeBytes(path, content));
    ModelSolution model;
    QVERIFY(!model.loadFromFile(path));
    QCOMPARE(prompter().messages.size(), 1);
    QCOMPARE(prompter().messages.at(0).title, QStringLiteral("Load from file"));
    QCOMPARE(prompter().messages.at(0).text, error);
    QCOMPARE(prompter().messages.at(0).icon, Prompter::Icon::Warning);
}

void TestFiles::brokenProjectIsReportedAndKept()
{
    const QByteArray broken("<Project Name=\"b\"><VYX");
    QVERIFY(writeBytes(tempPath(QStringLiteral("good.pvorn")),
        "<Project Name=\"good\"><VYX name=\"v\"><Channel/><Channel/></VYX></Project>"));
    QVERIFY(writeBytes(tempPath(QStringLiteral("broken.pvorn")), broken));
    QVERIFY(writeBytes(tempPath(QStringLiteral("s.svorn")),
        "<?svorn version=\"1.0\"?><SolutionVyx Name=\"s\"><Project projectPath=\"./good.pvorn\"/>"
        "<Project projectPath=\"./broken.pvorn\"/><Project/><Other/></SolutionVyx>"));
    ModelSolution model;
    QDir::setCurrent(tempPath());
    // A relative path is taken from the working folder, not from the root.
    QVERIFY(model.loadFromFile(QStringLiteral("s.svorn")));
    const QModelIndex top = model.index(0, 0);
    QCOMPARE(model.rowCount(top), 3);
    QCOMPARE(model.rowCount(model.index(0, 0, top)), 1);
    QCOMPARE(model.rowCount(model.index(1, 0, top)), 0);
    QCOMPARE(model.index(2, 0, top).data(ProjectRole::Name).toString(), QString());
    QCOMPARE(model.failedProjects().size(), 2);
    QCOMPARE(prompter().messages.size(), 1);
    QVERIFY(prompter().messages.at(0).text.contains(QStringLiteral("broken.pvorn")));

    // Saving the solution leaves the broken project's file as the user had it.
    QVERIFY(model.save());
    QCOMPARE(readBytes(tempPath(QStringLiteral("broken.pvorn"))), broken);
    QVERIFY(readBytes(tempPath(QStringLiteral("s.svorn"))).contains("./broken.pvorn"));

    // Once the user gives the project a controller, saving it is deliberate.
    addController(model, model.index(1, 0, top), QStringLiteral("new"));
    QVERIFY(model.save());
    QVERIFY(readBytes(tempPath(QStringLiteral("broken.pvorn"))).contains("new"));
}

void TestFiles::unwritableProjectFolderKeepsSolutionFile()
{
    ModelSolution model;
    const QString path = buildFixture(model);
    QVERIFY(model.save());
    const QByteArray before = readBytes(path);

    model.setData(model.index(0, 0), QStringLiteral("Other"), SolutionRole::Name);
    // The second project's folder becomes a file, so its project cannot be written.
    const QString sub = tempPath(QStringLiteral("Решение/sub"));
    QVERIFY(QDir(sub).removeRecursively());
    QVERIFY(writeBytes(sub, "not a folder"));
    const QModelIndex p2 = model.index(1, 0, model.index(0, 0));
    model.setData(p2, QStringLiteral("/nonexistent/folder/"), ProjectRole::StoredPath);

    QVERIFY(!model.save());
    QCOMPARE(prompter().messages.last().title, QStringLiteral("Save"));
    QCOMPARE(prompter().messages.last().text, QStringLiteral("File not open!"));
    QCOMPARE(readBytes(path), before);
    QVERIFY(!QFile::exists(tempPath(QStringLiteral("Решение/Other.svorn"))));
}

void TestFiles::specialCharactersRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("markup") << "a&b<c>d\"e'f]]>"
                            << "a&b<c>d\"e'f]]>";
    QTest::newRow("white space") << " a\nb\tc\rd\r\n "
                                 << " a\nb\tc\rd\r\n ";
    QTest::newRow("non-ASCII") << QStringLiteral("Шлейф №1 😀") << QStringLiteral("Шлейф №1 😀");
    // Characters that XML 1.0 cannot hold are dropped, so the file can still be read.
    QTest::newRow("control character") << QStringLiteral("a\u0001b\u001F") << "ab";
    QTest::newRow("NUL") << QString(QLatin1String("a\0b", 3)) << "ab";
    QTest::newRow("non-character") << QStringLiteral("a\uFFFEb\uFFFF") << "ab";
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
    const QModelIndex vyx = addController(model, addProject(model, QStringLiteral("p")), text);
    TileItem::DataLineStruct cable;
    cable.nameCable = text;
    model.setData(vyx, QVariant::fromValue(cable), VyxRole::DefaultLineData);
    const QModelIndex channel = model.index(0, 0, vyx);
    model.setData(channel, text, ChannelRole::Name);
    addLine(model, addGroup(model, channel, text, 1), text, 5);
    const QModelIndex group = model.index(0, 0, channel);
    for (int role : { int(TileRole::Label), int(TileRole::Icon), int(TileRole::BusyAddressesStr) })
        model.setData(group, text, role);

    auto check = [&](const QModelIndex &loadedVyx) {
        QCOMPARE(loadedVyx.data(VyxRole::Name).toString(), expected);
        QCOMPARE(loadedVyx.data(VyxRole::DefaultLineData).value<TileItem::DataLineStruct>().nameCable, expected);
        const QModelIndex loadedChannel = loadedVyx.model()->index(0, 0, loadedVyx);
        QCOMPARE(loadedChannel.data(ChannelRole::Display).toString(), expected);
        const QModelIndex loadedGroup = loadedVyx.model()->index(0, 0, loadedChannel);
        for (int role :
            { int(TileRole::Name), int(TileRole::Label), int(TileRole::Icon), int(TileRole::BusyAddressesStr) })
            QCOMPARE(loadedGroup.data(role).toString(), expected);
        QCOMPARE(loadedVyx.model()->index(0, 0, loadedGroup).data(TileRole::NameCable).toString(), expected);
    };

    QVERIFY(model.save());
    ModelSolution loaded;
    QVERIFY(loaded.loadFromFile(tempPath(QStringLiteral("s.svorn"))));
    QVERIFY(loaded.failedProjects().isEmpty());
    check(loaded.index(0, 0, loaded.index(0, 0, loaded.index(0, 0))));
    if (QTest::currentTestFailed())
        return;

    // A snapshot serialised through the document must read back the same way.
    QDomDocument snapshot;
    snapshot.appendChild(static_cast<VyxItem *>(vyx.internalPointer())->toXml(snapshot));
    QDomDocument parsed;
    QVERIFY(parsed.setContent(snapshot.toString(4)));
    static_cast<VyxItem *>(vyx.internalPointer())->loadFromXml(parsed.documentElement());
    check(vyx);
}

void TestFiles::projectFileReading_data()
{
    const QByteArray good("<Project Name=\"p\"><VYX name=\"v\"><Channel><Line/></Channel><Channel/></VYX></Project>");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("controllers");
    QTest::addColumn<bool>("failed");
    QTest::newRow("plain") << good << 1 << false;
    QTest::newRow("byte-order mark") << "\xEF\xBB\xBF" + good << 1 << false;
    QTest::newRow("declaration and comment")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- x -->" + good << 1 << false;
    QTest::newRow("prefixed attribute") << QByteArray("<Project><VYX x:y=\"1\"><Channel/><Channel/></VYX></Project>")
                                        << 1 << false;
    QTest::newRow("empty file") << QByteArray() << 0 << true;
    QTest::newRow("truncated") << good.left(good.size() - 4) << 0 << true;
    QTest::newRow("other root") << QByteArray("<SolutionVyx><VYX name=\"v\"/></SolutionVyx>") << 0 << true;
    QTest::newRow("deep branches") << nestedProject(500) << 1 << false;
    QTest::newRow("nested too deep") << nestedProject(200000) << 0 << true;
}

void TestFiles::projectFileReading()
{
    QFETCH(QByteArray, content);
    QFETCH(int, controllers);
    QFETCH(bool, failed);
    QVERIFY(writeBytes(tempPath(QStringLiteral("p.pvorn")), content));
    QVERIFY(writeBytes(tempPath(QStringLiteral("s.svorn")),
        "<SolutionVyx Name=\"s\"><Project projectPath=\"./p.pvorn\"/></SolutionVyx>"));
    ModelSolution model;
    QVERIFY(model.loadFromFile(tempPath(QStringLiteral("s.svorn"))));
    QCOMPARE(model.rowCount(model.index(0, 0, model.index(0, 0))), controllers);
    QCOMPARE(model.failedProjects().size(), failed ? 1 : 0);
    // A file that could not be read is the user's, and saving leaves it as it was.
    QVERIFY(model.save());
    if (failed)
        QCOMPARE(readBytes(tempPath(QStringLiteral("p.pvorn"))), content);
}

void TestFiles::oneFileForTwoProjects()
{
    QVERIFY(writeBytes(tempPath(QStringLiteral("p.pvorn")),
        "<Project Name=\"p\"><VYX name=\"old\"><Channel/><Channel/></VYX></Project>"));
    QVERIFY(writeBytes(tempPath(QStringLiteral("s.svorn")),
        "<SolutionVyx Name=\"s\"><Project projectPath=\"./p.pvorn\"/><Project projectPath=\"./p.pvorn\"/>"
        "<Project projectPath=\"./missing/p.pvorn\"/></SolutionVyx>"));
    ModelSolution model;
    QVERIFY(model.loadFromFile(tempPath(QStringLiteral("s.svorn"))));
    const QModelIndex top = model.index(0, 0);
    // The later entries name the same file; only the first one becomes a project.
    QCOMPARE(model.rowCount(top), 1);
    QCOMPARE(model.failedProjects().size(), 2);
    addController(model, model.index(0, 0, top), QStringLiteral("new"));
    QVERIFY(model.save());
    const QByteArray saved = readBytes(tempPath(QStringLiteral("p.pvorn")));
    QVERIFY(saved.contains("old"));
    QVERIFY(saved.contains("new"));
    QCOMPARE(readBytes(tempPath(QStringLiteral("s.svorn"))).count("p.pvorn"), 1);

    // A second project that resolves to the same file stops the save before anything is written.
    addController(model, addProject(model, QStringLiteral("p"), QStringLiteral("./gone/")), QStringLiteral("other"));
    QVERIFY(!model.save());
    QCOMPARE(prompter().messages.last().title, QStringLiteral("Save"));
    QVERIFY(prompter().messages.last().text.contains(QStringLiteral("p.pvorn")));
    QCOMPARE(readBytes(tempPath(QStringLiteral("p.pvorn"))), saved);
}

QTEST_GUILESS_MAIN(TestFiles)
#include "tst_files.moc"
