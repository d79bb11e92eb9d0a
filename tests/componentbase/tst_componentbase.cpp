/*
 * Tests for reading and writing the component base: a list of cables and a list of address-unit
 * kinds kept as an indented XML file. save writes a base, keeping the previous file's bytes as a
 * backup under a "~" name in the same folder, and refuses to write when that backup cannot be
 * made; load, readCables and readKinds read it back into a ReadResult whose status, errorText,
 * detail and invalid-record lists tell what went wrong. Rows cover number formatting, malformed
 * and hostile files, invalid values kept for editing, filtered text, type codes, icon paths, disk
 * and backup failures, and where bases are read and written. Several slots also check that the
 * fixture's prompter recorded no box, as these functions report only through results and the log.
 */
#include "addressunittypes.h"
#include "apppaths.h"
#include "componentbasefile.h"
#include "componentbaselocation.h"
#include "testfiles.h"
#include "testfixture.h"
#include "xmlfile.h"
#include "xmlio.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace ComponentBaseFile;

// ReadStatus is used as a data column type, so it has to be a metatype.
Q_DECLARE_METATYPE(ComponentBaseFile::ReadStatus)

namespace {

// sizeMm is parsed from the size text so the two agree; "0.50" gives 0.5 while the text keeps its
// trailing zero, and the golden file later shows the writer writes that text unchanged.
CableRecord cable(const QString &name, const QString &size, double r, double c)
{
    CableRecord rec;
    rec.name = name;
    rec.sizeText = size;
    rec.sizeMm = size.toDouble();
    rec.resistanceOhmPerKm = r;
    rec.capacityNfPerKm = c;
    return rec;
}

// The icon path is built from the code, so 20 gives "./Resources/IconAU/au_20.png", the form
// safeIconPath accepts.
AddressUnitKind kind(const QString &name, double ma, int addresses, bool insulator, int code)
{
    AddressUnitKind k;
    k.name = name;
    k.consumptionMa = ma;
    k.maxAddressCount = addresses;
    k.hasInsulator = insulator;
    k.iconPath = QStringLiteral("./Resources/IconAU/au_%1.png").arg(code);
    k.typeCode = code;
    return k;
}

ComponentBase sampleBase()
{
    ComponentBase b;
    // Deliberately not sorted by name: records keep the order given.
    b.cables << cable(QStringLiteral("Zeta 2x0.8"), QStringLiteral("0.8"), 35.7, 75)
             << cable(QStringLiteral("Alpha \"A&B\" <2x0.5>"), QStringLiteral("0.50"), 91.5, 120.5)
             << cable(QStringLiteral("Mid 2x1.5"), QStringLiteral("1.5"), 10.1, 60);
    // One kind has an insulator and one has eight addresses, so those fields differ from the
    // others and a round trip that lost them would show.
    b.kinds << kind(QStringLiteral("Smoke detector SD-2"), 0.3, 1, false, 20)
            << kind(QStringLiteral("Line isolator LI-1"), 0.5, 1, true, 30)
            << kind(QStringLiteral("Address extender AE-8"), 1.2, 8, false, 33);
    return b;
}

// Leaves a socket file at the name, in the working directory: a file that no one can open, the
// superuser included.
bool makeSocketFile(const QString &name)
{
    // The length check leaves room for the terminating NUL in sun_path; a longer name could not be
    // bound in full.
    const QByteArray path = QFile::encodeName(name);
    sockaddr_un address {};
    if (path.size() >= int(sizeof(address.sun_path)))
        return false;
    address.sun_family = AF_UNIX;
    qstrcpy(address.sun_path, path.constData());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    // bind makes the socket file in the filesystem, and closing the descriptor does not remove it,
    // so the file stays for the test.
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0;
    ::close(fd);
    return bound;
}

// The parse result is not checked; on bad XML or a missing tag the element is null and its
// attributes read as empty strings, so a compare fails instead of crashing.
QDomElement firstElement(const QByteArray &xml, const QString &tag)
{
    QDomDocument doc;
    doc.setContent(xml);
    return doc.elementsByTagName(tag).at(0).toElement();
}

} // namespace

class TestComponentBase : public TestFixture
{
    Q_OBJECT

    QString basePath() const { return dataFolder() + QStringLiteral("/ComponentBase.cbvyx"); }
    // The backup sits beside the base, named with a leading "~"; backupHoldsPreviousContent checks
    // that backupPath gives the same name.
    QString backupFile() const { return dataFolder() + QStringLiteral("/~ComponentBase.cbvyx"); }

private slots:
    void roundTripKeepsRecordsAndOrder()
    {
        const ComponentBase base = sampleBase();
        const SaveResult saved = save(basePath(), base);
        // A successful save must also carry no error text.
        QVERIFY2(saved.ok(), qPrintable(saved.errorText()));
        QVERIFY(saved.errorText().isEmpty());

        const ReadResult read = load(basePath());
        QCOMPARE(read.status, ReadStatus::Ok);
        QCOMPARE(read.base.cables, base.cables);
        QCOMPARE(read.base.kinds, base.kinds);
        QVERIFY(prompter().messages.isEmpty());
    }

    void emptyBaseWritesBothListsInFileFormat()
    {
        // Even an empty base writes both section elements, self-closed, so a reader that needs
        // Sensors directly after Cables still finds it.
        QVERIFY(save(basePath(), ComponentBase()).ok());
        QCOMPARE(
            readFile(basePath()), QByteArray("<ComponentsBase>\n    <Cables/>\n    <Sensors/>\n</ComponentsBase>\n"));
        const ReadResult read = load(basePath());
        QCOMPARE(read.status, ReadStatus::Ok);
        QVERIFY(read.base.cables.isEmpty());
        QVERIFY(read.base.kinds.isEmpty());
    }

    void recordsAreIndentedByFourSpaces()
    {
        const QByteArray xml = toXml(sampleBase());
        // Sections are indented four spaces and records eight, each element on its own line.
        QVERIFY(xml.startsWith("<ComponentsBase>\n    <Cables>\n        <Cable "));
        QVERIFY(xml.contains("\n    <Sensors>\n        <Sensor "));
    }

    void numberFormats_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // Numbers are written with at most six significant digits in the shortest form: 100 gives
        // "100", 1/3 gives "0.333333", and 1234567 rounds to "1.23457e+06" once the exponent form
        // is shorter.
        QTest::newRow("one tenth") << 0.1 << "0.1";
        QTest::newRow("twelve and a half") << 12.5 << "12.5";
        QTest::newRow("two and a half million") << 2.5e6 << "2.5e+06";
        QTest::newRow("integral") << 100.0 << "100";
        QTest::newRow("six digits") << 1.0 / 3.0 << "0.333333";
        QTest::newRow("rounded to six digits") << 1234567.0 << "1.23457e+06";
        QTest::newRow("zero") << 0.0 << "0";
    }
    void numberFormats()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        ComponentBase b;
        b.cables << cable(QStringLiteral("C"), QStringLiteral("1.00"), value, value);
        b.kinds << kind(QStringLiteral("K"), value, 1, false, 1);
        const QByteArray xml = toXml(b);
        const QDomElement c = firstElement(xml, QStringLiteral("Cable"));
        QCOMPARE(c.attribute(QStringLiteral("Resistance")), text);
        QCOMPARE(c.attribute(QStringLiteral("Capacity")), text);
        // Size is written from sizeText, not from sizeMm, so "1.00" keeps its zeros while the
        // other numbers are formatted.
        QCOMPARE(c.attribute(QStringLiteral("Size")), QStringLiteral("1.00"));
        QCOMPARE(firstElement(xml, QStringLiteral("Sensor")).attribute(QStringLiteral("Consumption")), text);
    }

    void readerErrors_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<ReadStatus>("status");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("cables");

        const QByteArray body = "<ComponentsBase><Cables><Cable Name=\"A\" Size=\"0.5\"/></Cables>"
                                "<Sensors><Sensor Name=\"S\" TypeAU=\"3\"/></Sensors></ComponentsBase>";
        QTest::newRow("well formed") << body << ReadStatus::Ok << QString() << 1;
        // The root element's name is not checked; only the sections below it matter.
        QTest::newRow("other root name") << QByteArray(body).replace("ComponentsBase", "Catalogue") << ReadStatus::Ok
                                         << QString() << 1;
        // The document must start with its root element: a declaration or comment before it, text
        // that is not XML and an empty file all give NoCables with no cables kept.
        QTest::newRow("xml declaration first") << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + body
                                               << ReadStatus::NoCables << "Document base Cables is not opening!" << 0;
        QTest::newRow("comment first") << QByteArray("<!-- base -->") + body << ReadStatus::NoCables
                                       << "Document base Cables is not opening!" << 0;
        QTest::newRow("not xml") << QByteArray("Name;Size\nA;0.5\n") << ReadStatus::NoCables
                                 << "Document base Cables is not opening!" << 0;
        QTest::newRow("empty file") << QByteArray() << ReadStatus::NoCables << "Document base Cables is not opening!"
                                    << 0;
        // Cables must be the root's first child and Sensors must follow it directly; an element
        // between them gives NoSensors while the cables already read are kept, 2 and 1 in these
        // rows.
        QTest::newRow("sensors first") << QByteArray("<B><Sensors/><Cables/></B>") << ReadStatus::NoCables
                                       << "Document base Cables is not opening!" << 0;
        QTest::newRow("cables without sensors")
            << QByteArray("<B><Cables><Cable Name=\"A\"/><Cable Name=\"B\"/></Cables></B>") << ReadStatus::NoSensors
            << "Document base Address Unit is not opening!" << 2;
        QTest::newRow("something between cables and sensors")
            << QByteArray("<B><Cables><Cable Name=\"A\"/></Cables><Extra/><Sensors/></B>") << ReadStatus::NoSensors
            << "Document base Address Unit is not opening!" << 1;
    }
    void readerErrors()
    {
        QFETCH(QByteArray, content);
        QFETCH(ReadStatus, status);
        QFETCH(QString, message);
        QFETCH(int, cables);
        QVERIFY(writeFile(basePath(), content));

        // A failed read logs a warning naming the path; ignoreMessage silences it and also fails
        // the test if the warning never comes.
        if (status != ReadStatus::Ok)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Component base .*ComponentBase")));
        const ReadResult read = load(basePath());
        QCOMPARE(read.status, status);
        QCOMPARE(read.errorText(), message);
        QCOMPARE(read.base.cables.size(), cables);
        // load raises no box itself: errorText is left for the caller to show.
        QVERIFY(prompter().messages.isEmpty());
    }

    void hostileFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<ReadStatus>("status");

        const QByteArray tail = "<Sensors><Sensor Name=\"S\"/></Sensors></B>";
        auto file = [](const char *name, const QByteArray &content, ReadStatus status) {
            QTest::newRow(name) << "file" << content << status;
        };
        // Each file row fails the parse and gives NoCables: a duplicate attribute, any document
        // type, entity references declared or not, a NUL byte or reference, a control-character
        // reference, and MaxDepth x elements below Cables, which go deeper than XmlFile::MaxDepth.
        file("duplicate attribute", "<B><Cables><Cable Name=\"A\" Name=\"B\"/></Cables>" + tail, ReadStatus::NoCables);
        file("document type", "<!DOCTYPE B><B><Cables/>" + tail, ReadStatus::NoCables);
        file("internal entity", "<!DOCTYPE B [<!ENTITY e \"x\">]><B><Cables><Cable Name=\"&e;\"/></Cables>" + tail,
            ReadStatus::NoCables);
        file("undeclared entity", "<B><Cables><Cable Name=\"&e;\"/></Cables>" + tail, ReadStatus::NoCables);
        file("nul character", QByteArray("<B><Cables><Cable Name=\"A") + '\0' + "B\"/></Cables>" + tail,
            ReadStatus::NoCables);
        file("nul reference", "<B><Cables><Cable Name=\"A&#0;B\"/></Cables>" + tail, ReadStatus::NoCables);
        file("control reference", "<B><Cables><Cable Name=\"A&#1;B\"/></Cables>" + tail, ReadStatus::NoCables);
        file("nested too deep",
            "<B><Cables>" + QByteArray("<x>").repeated(XmlFile::MaxDepth)
                + QByteArray("</x>").repeated(XmlFile::MaxDepth) + "</Cables>" + tail,
            ReadStatus::NoCables);
        // These rows must fail at open: opening a FIFO with no writer waits in a plain blocking
        // open, a directory is not a file, and /dev/zero never ends.
        QTest::newRow("fifo") << "fifo" << QByteArray() << ReadStatus::OpenFailed;
        QTest::newRow("directory") << "directory" << QByteArray() << ReadStatus::OpenFailed;
        QTest::newRow("endless device") << "device" << QByteArray() << ReadStatus::OpenFailed;
    }
    void hostileFiles()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, content);
        QFETCH(ReadStatus, status);
        QString path = basePath();
        if (kind == QLatin1String("file"))
            QVERIFY(writeFile(path, content));
        else if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == QLatin1String("directory"))
            QVERIFY(QDir().mkpath(path));
        else
            path = QStringLiteral("/dev/zero");

        using Reader = ReadResult (*)(const QString &);
        // All three readers meet the same file and must fail the same way.
        for (const Reader reader : { Reader(load), Reader(readCables), Reader(readKinds) }) {
            // The file and the reason go to the log, never into the message.
            QTest::ignoreMessage(QtWarningMsg,
                QRegularExpression(QStringLiteral("^Component base ") + QRegularExpression::escape(path) + ": ."));
            const ReadResult read = reader(path);
            QCOMPARE(read.status, status);
            QVERIFY(read.base.cables.isEmpty());
            // The path goes into detail, while errorText stays one of two fixed texts.
            QVERIFY(read.detail.contains(path));
            QCOMPARE(read.errorText(),
                status == ReadStatus::OpenFailed ? QStringLiteral("File base is not open!")
                                                 : QStringLiteral("Document base Cables is not opening!"));
        }
        QVERIFY(prompter().messages.isEmpty());
    }

    void invalidNumbersAreReportedAndKept_data()
    {
        QTest::addColumn<QByteArray>("cable");
        QTest::addColumn<QByteArray>("sensor");
        QTest::addColumn<QStringList>("reported");

        const QByteArray goodCable = "Name=\"C\" Size=\"0.8\" Resistance=\"10\" Capacity=\"50\"";
        const QByteArray goodSensor = "Name=\"S\" Consumption=\"0.3\" MaxCountAddress=\"1\" TypeAU=\"3\"";
        QTest::newRow("all valid") << goodCable << goodSensor << QStringList();
        // Zero, empty and absent values are not reported; only values that are present and bad
        // are.
        QTest::newRow("zero and absent numbers")
            << QByteArray("Name=\"C\" Size=\"0\" Resistance=\"\"") << QByteArray("Name=\"S\"") << QStringList();
        QTest::newRow("negative resistance")
            << QByteArray(goodCable).replace("\"10\"", "\"-10\"") << goodSensor
            << QStringList { "Cable \"C\" has a negative, unreadable or infinite value: Resistance=\"-10\"" };
        QTest::newRow("infinite size and not-a-number capacity")
            << QByteArray(goodCable).replace("0.8", "inf").replace("\"50\"", "\"nan\"") << goodSensor
            << QStringList { "Cable \"C\" has a negative, unreadable or infinite value: Size=\"inf\", "
                             "Capacity=\"nan\"" };
        QTest::newRow("overflow reads as infinite")
            << QByteArray(goodCable).replace("\"10\"", "\"1.797693134862316e+308\"") << goodSensor
            << QStringList { "Cable \"C\" has a negative, unreadable or infinite value: "
                             "Resistance=\"1.797693134862316e+308\"" };
        // The editor holds these numbers in single precision.
        QTest::newRow("beyond single precision")
            << QByteArray(goodCable).replace("\"10\"", "\"1e39\"") << goodSensor
            << QStringList { "Cable \"C\" has a negative, unreadable or infinite value: Resistance=\"1e39\"" };
        // A value that is non-zero in the file but becomes 0 in single precision is reported, in
        // either list.
        QTest::newRow("non-zero that single precision makes 0")
            << QByteArray(goodCable).replace("\"10\"", "\"4.9e-324\"") << QByteArray(goodSensor).replace("0.3", "1e-50")
            << QStringList { "Cable \"C\" has a negative, unreadable or infinite value: Resistance=\"4.9e-324\"",
                   "Address unit \"S\" has a negative, unreadable or infinite value: Consumption=\"1e-50\"" };
        // MaxCountAddress is read as an int, so a count beyond that range is reported.
        QTest::newRow("capacity below single precision, addresses beyond an int")
            << QByteArray(goodCable).replace("\"50\"", "\"1e-46\"")
            << QByteArray(goodSensor).replace("\"1\"", "\"99999999999\"")
            << QStringList { "Cable \"C\" has a negative, unreadable or infinite value: Capacity=\"1e-46\"",
                   "Address unit \"S\" has a negative, unreadable or infinite value: MaxCountAddress=\"99999999999\"" };
        // A damaged file may hold megabytes in one attribute: the list shows the start of it.
        QTest::newRow("huge name and value")
            << QByteArray(goodCable)
                   .replace("\"C\"", "\"" + QByteArray(100000, 'N') + "\"")
                   .replace("\"10\"", "\"" + QByteArray(100000, '9') + "\"")
            << goodSensor
            << QStringList { QStringLiteral("Cable \"%1\u2026\" has a negative, unreadable or infinite value: "
                                            "Resistance=\"%2\u2026\"")
                                 .arg(QString(40, QLatin1Char('N')), QString(40, QLatin1Char('9'))) };
        // 3.4e38 is below the largest single-precision value and 1e-45 rounds to the smallest
        // non-zero one, so neither is reported.
        QTest::newRow("the ends of single precision")
            << QByteArray(goodCable).replace("\"10\"", "\"3.4e38\"").replace("\"50\"", "\"1e-45\"") << goodSensor
            << QStringList();
        // Numbers are read with a decimal point only; a comma makes the value unreadable.
        QTest::newRow("decimal comma") << QByteArray(goodCable).replace("0.8", "0,8") << goodSensor
                                       << QStringList { "Cable \"C\" has a negative, unreadable or infinite value: "
                                                        "Size=\"0,8\"" };
        QTest::newRow("negative consumption")
            << goodCable << QByteArray(goodSensor).replace("0.3", "-0.3")
            << QStringList { "Address unit \"S\" has a negative, unreadable or infinite value: Consumption=\"-0.3\"" };
        QTest::newRow("infinite consumption and negative addresses")
            << goodCable << QByteArray(goodSensor).replace("0.3", "-inf").replace("\"1\"", "\"-2\"")
            << QStringList { "Address unit \"S\" has a negative, unreadable or infinite value: Consumption=\"-inf\", "
                             "MaxCountAddress=\"-2\"" };
        QTest::newRow("both lists")
            << QByteArray(goodCable).replace("\"50\"", "\"-1\"") << QByteArray(goodSensor).replace("\"1\"", "\"x\"")
            << QStringList { "Cable \"C\" has a negative, unreadable or infinite value: Capacity=\"-1\"",
                   "Address unit \"S\" has a negative, unreadable or infinite value: MaxCountAddress=\"x\"" };
    }
    void invalidNumbersAreReportedAndKept()
    {
        QFETCH(QByteArray, cable);
        QFETCH(QByteArray, sensor);
        QFETCH(QStringList, reported);
        // A valid record on each side of the one under test.
        QVERIFY(writeFile(basePath(),
            "<B><Cables><Cable Name=\"First\"/><Cable " + cable
                + "/><Cable Name=\"Last\"/></Cables>"
                  "<Sensors><Sensor Name=\"First\"/><Sensor "
                + sensor + "/><Sensor Name=\"Last\"/></Sensors></B>"));
        // One warning is logged per load that finds any invalid record, and none otherwise.
        if (!reported.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("records with invalid values")));
        const ReadResult read = load(basePath());
        QCOMPARE(read.status, ReadStatus::Ok);
        QCOMPARE(read.invalidRecords, reported);
        // Kept for the editor to show and mend.
        QCOMPARE(read.base.cables.size(), 3);
        QCOMPARE(read.base.kinds.size(), 3);
        // Cable reports come before address-unit reports, so the first entry tells whether a cable
        // is bad and the last whether a kind is; in "both lists" each flag is set.
        const bool badCable = reported.value(0).startsWith(QLatin1String("Cable"));
        const bool badKind = reported.value(reported.size() - 1).startsWith(QLatin1String("Address"));
        // The indexes point into the lists as read; 1 is the record under test, between First and
        // Last.
        QCOMPARE(read.invalidCables, badCable ? QVector<int> { 1 } : QVector<int>());
        QCOMPARE(read.invalidKinds, badKind ? QVector<int> { 1 } : QVector<int>());
        // Invalid values are not a read failure: detail stays empty and the status stays Ok.
        QVERIFY(read.detail.isEmpty());

        // Written back, an invalid record keeps the texts it was read with, so it stays invalid as it was.
        const QString again = tempPath(QStringLiteral("again.cbvyx"));
        // If save wrote the parsed numbers instead of the texts read, "-inf" or "0,8" could come
        // back changed and the reread list would differ.
        QVERIFY(save(again, read.base).ok());
        if (!reported.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("records with invalid values")));
        const ReadResult reread = load(again);
        QCOMPARE(reread.invalidRecords, reported);
    }

    void savingTheSameBaseGivesTheSameBytes()
    {
        // Attributes in a fixed order, whatever the process's hash seed.
        const QByteArray golden
            = "<ComponentsBase>\n"
              "    <Cables>\n"
              "        <Cable Name=\"Zeta 2x0.8\" Size=\"0.8\" Resistance=\"35.7\" Capacity=\"75\"/>\n"
              "        <Cable Name=\"Alpha &quot;A&amp;B&quot; &lt;2x0.5&gt;\" Size=\"0.50\" Resistance=\"91.5\" "
              "Capacity=\"120.5\"/>\n"
              "        <Cable Name=\"Mid 2x1.5\" Size=\"1.5\" Resistance=\"10.1\" Capacity=\"60\"/>\n"
              "    </Cables>\n"
              "    <Sensors>\n"
              "        <Sensor Name=\"Smoke detector SD-2\" Consumption=\"0.3\" MaxCountAddress=\"1\" "
              "HasInsulator=\"0\" PathIcon=\"./Resources/IconAU/au_20.png\" TypeAU=\"20\"/>\n"
              "        <Sensor Name=\"Line isolator LI-1\" Consumption=\"0.5\" MaxCountAddress=\"1\" "
              "HasInsulator=\"1\" PathIcon=\"./Resources/IconAU/au_30.png\" TypeAU=\"30\"/>\n"
              "        <Sensor Name=\"Address extender AE-8\" Consumption=\"1.2\" MaxCountAddress=\"8\" "
              "HasInsulator=\"0\" PathIcon=\"./Resources/IconAU/au_33.png\" TypeAU=\"33\"/>\n"
              "    </Sensors>\n"
              "</ComponentsBase>\n";
        // Five rounds show the bytes do not change from one save to the next.
        for (int i = 0; i < 5; ++i) {
            QVERIFY(save(basePath(), sampleBase()).ok());
            QCOMPARE(readFile(basePath()), golden);
            // From the second round the base being replaced is already golden, so the backup taken
            // from it must be golden too.
            if (i > 0)
                QCOMPARE(readFile(backupFile()), golden);
            // What was read back is written back the same.
            QVERIFY(save(basePath(), load(basePath()).base).ok());
            QCOMPARE(readFile(basePath()), golden);
        }
    }

    void textsAreFilteredAsInProjectFiles_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("bell") << QStringLiteral("Bell\x07 cable");
        QTest::newRow("lone surrogate") << QStringLiteral("A") + QChar(0xd800) + QStringLiteral("B");
        QTest::newRow("non-character") << QStringLiteral("A") + QChar(0xfffe) + QChar(0xffff) + QStringLiteral("B");
        QTest::newRow("tab, line feed, return and a pair") << QString::fromUtf8("A\tB\nC\rD\xf0\x9f\x98\x80");
    }
    void textsAreFilteredAsInProjectFiles()
    {
        QFETCH(QString, text);
        ComponentBase b;
        b.cables << cable(text, QStringLiteral("0.8"), 35.7, 75);
        b.kinds << kind(text, 0.3, 1, false, 20);
        // The icon path is set to the raw text so that its attribute goes through the same filter
        // as the names.
        b.kinds[0].iconPath = text;
        QVERIFY(save(basePath(), b).ok());
        const ReadResult read = load(basePath());
        QCOMPARE(read.status, ReadStatus::Ok);
        // The expected value is whatever xmlSafeText keeps, so this test follows that function
        // rather than a list of its own.
        QCOMPARE(read.base.cables.value(0).name, xmlSafeText(text));
        QCOMPARE(read.base.kinds.value(0).name, xmlSafeText(text));
        QCOMPARE(read.base.kinds.value(0).iconPath, xmlSafeText(text));
    }

    void fileToReadPrefersTheGivenFolder()
    {
        // fileToRead takes the base in the given folder only when that file exists; a folder
        // without it, or no folder at all, gives the starter path in the application directory.
        const QString starter = AppPaths::applicationDir() + QStringLiteral("/ComponentBase.cbvyx");
        QCOMPARE(ComponentBaseLocation::starterFilePath(), starter);
        const QString folder = tempPath(QStringLiteral("first"));
        QVERIFY(QDir().mkpath(folder));
        QCOMPARE(ComponentBaseLocation::fileToRead(folder), starter);
        QCOMPARE(ComponentBaseLocation::fileToRead(QString()), starter);
        QVERIFY(writeFile(folder + QStringLiteral("/ComponentBase.cbvyx"), toXml(ComponentBase())));
        QCOMPARE(ComponentBaseLocation::fileToRead(folder), folder + QStringLiteral("/ComponentBase.cbvyx"));
    }

    void missingOrUnopenableFile()
    {
        const ReadResult missing = load(basePath());
        QCOMPARE(missing.status, ReadStatus::Missing);
        // A missing base is a status of its own with no error text, so the caller has nothing to
        // report for it.
        QVERIFY(missing.errorText().isEmpty());

        // A directory at the base's path exists but cannot be opened as a file, giving OpenFailed
        // and its fixed text.
        QVERIFY(QDir().mkpath(basePath()));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Component base ")));
        const ReadResult unopenable = load(basePath());
        QCOMPARE(unopenable.status, ReadStatus::OpenFailed);
        QCOMPARE(unopenable.errorText(), QStringLiteral("File base is not open!"));
    }

    void cableAndKindReaders()
    {
        // readCables needs only the Cables section, while readKinds on the same file gives
        // NoSensors.
        QVERIFY(writeFile(basePath(), "<B><Cables><Cable Name=\"A\"/><Cable Name=\"B\"/></Cables></B>"));
        const ReadResult cables = readCables(basePath());
        QCOMPARE(cables.status, ReadStatus::Ok);
        QCOMPARE(cables.base.cables.size(), 2);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Component base ")));
        QCOMPARE(readKinds(basePath()).status, ReadStatus::NoSensors);

        QVERIFY(save(basePath(), sampleBase()).ok());
        const ReadResult kinds = readKinds(basePath());
        QCOMPARE(kinds.status, ReadStatus::Ok);
        // readKinds fills only the kinds, leaving the cables empty even though the file has them.
        QVERIFY(kinds.base.cables.isEmpty());
        QCOMPARE(kinds.base.kinds, sampleBase().kinds);
        // Each use reads the file anew.
        QVERIFY(save(basePath(), ComponentBase()).ok());
        QVERIFY(readKinds(basePath()).base.kinds.isEmpty());
    }

    void readerSkipsStrangersAndMissingAttributes()
    {
        // Unknown elements, text and a Cable inside Sensors are skipped; absent attributes read as
        // empty text or 0, and an absent TypeAU gives code 0, while an empty one gives NoType (see
        // typeCodes).
        QVERIFY(writeFile(basePath(),
            "<B><Cables><Note/><Cable Name=\"A\"/>text<Cable Size=\"1.2\" Resistance=\"15.9\"/></Cables>"
            "<Sensors><Cable/><Sensor Name=\"S\"/></Sensors></B>"));
        const ReadResult read = load(basePath());
        QCOMPARE(read.status, ReadStatus::Ok);
        QCOMPARE(read.base.cables.size(), 2);
        QCOMPARE(read.base.cables.at(0).name, QStringLiteral("A"));
        QVERIFY(read.base.cables.at(0).sizeText.isEmpty());
        QCOMPARE(read.base.cables.at(1).sizeText, QStringLiteral("1.2"));
        QCOMPARE(read.base.cables.at(1).sizeMm, 1.2);
        QCOMPARE(read.base.cables.at(1).resistanceOhmPerKm, 15.9);
        QCOMPARE(read.base.kinds.size(), 1);
        QCOMPARE(read.base.kinds.at(0).name, QStringLiteral("S"));
        QCOMPARE(read.base.kinds.at(0).typeCode, 0);
    }

    void typeCodes_data()
    {
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<int>("code");
        // Codes from 0 to 35 are kept as read; 36 and beyond, negatives, text and an empty value
        // all become NoType.
        QTest::newRow("first") << "0" << 0;
        QTest::newRow("last") << "35" << 35;
        QTest::newRow("one past the list") << "36" << int(AddressUnitKind::NoType);
        QTest::newRow("unknown type text") << "-1" << int(AddressUnitKind::NoType);
        QTest::newRow("huge") << "99999999999" << int(AddressUnitKind::NoType);
        QTest::newRow("not a number") << "smoke" << int(AddressUnitKind::NoType);
        QTest::newRow("empty") << "" << int(AddressUnitKind::NoType);
    }
    void typeCodes()
    {
        QFETCH(QString, attribute);
        QFETCH(int, code);
        QVERIFY(writeFile(basePath(),
            "<B><Cables/><Sensors><Sensor Name=\"S\" TypeAU=\"" + attribute.toUtf8() + "\"/></Sensors></B>"));
        const AddressUnitKind k = load(basePath()).base.kinds.value(0);
        QCOMPARE(k.typeCode, code);
        // hasType is false exactly when the code is NoType.
        QCOMPARE(k.hasType(), code != AddressUnitKind::NoType);
    }

    void writerWritesOutOfRangeCodesAsNoType_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("written");
        QTest::newRow("valid") << 35 << "35";
        // Any code outside 0 to 35, NoType included, is written as "-1".
        QTest::newRow("no type") << int(AddressUnitKind::NoType) << "-1";
        QTest::newRow("past the list") << 36 << "-1";
        QTest::newRow("negative") << -7 << "-1";
    }
    void writerWritesOutOfRangeCodesAsNoType()
    {
        QFETCH(int, code);
        QFETCH(QString, written);
        ComponentBase b;
        b.kinds << kind(QStringLiteral("K"), 0.1, 1, false, code);
        QCOMPARE(firstElement(toXml(b), QStringLiteral("Sensor")).attribute(QStringLiteral("TypeAU")), written);
    }

    void safeIconPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("safe");
        // safeIconPath returns the path unchanged only for a single file name directly in
        // Resources/IconAU, with or without a leading "./" and with spaces allowed; anything else,
        // from ".." to a tab to another folder, gives an empty string.
        QTest::newRow("picker form") << "./Resources/IconAU/au_3.png" << true;
        QTest::newRow("without dot-slash") << "Resources/IconAU/smoke detector.png" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("folder only") << "./Resources/IconAU/" << false;
        QTest::newRow("parent escape") << "./Resources/IconAU/../../../etc/passwd" << false;
        QTest::newRow("dots in name") << "./Resources/IconAU/a..png" << false;
        QTest::newRow("subfolder") << "./Resources/IconAU/sub/a.png" << false;
        QTest::newRow("backslash") << "./Resources/IconAU/sub\\a.png" << false;
        QTest::newRow("control character") << "./Resources/IconAU/a\tb.png" << false;
        QTest::newRow("absolute") << "/usr/share/icons/a.png" << false;
        QTest::newRow("drive") << "C:/Resources/IconAU/a.png" << false;
        QTest::newRow("other resource folder") << "./Resources/IconWindow/component_icon.png" << false;
        QTest::newRow("prefix inside") << "../x/Resources/IconAU/a.png" << false;
    }
    void safeIconPath()
    {
        QFETCH(QString, path);
        QFETCH(bool, safe);
        QCOMPARE(AddressUnitKind::safeIconPath(path), safe ? path : QString());
    }

    void backupHoldsPreviousContent()
    {
        // The first save has no earlier file, so no backup is made.
        QVERIFY(save(basePath(), ComponentBase()).ok());
        QVERIFY(!QFile::exists(backupFile()));
        const QByteArray first = readFile(basePath());

        QVERIFY(save(basePath(), sampleBase()).ok());
        // The backup holds the bytes the base had just before this save.
        QCOMPARE(readFile(backupFile()), first);
        QCOMPARE(load(basePath()).base.kinds, sampleBase().kinds);
        QCOMPARE(backupPath(basePath()), backupFile());
    }

    void refusedBackupWritesNothing_data()
    {
        QTest::addColumn<QString>("blocker");
        QTest::addColumn<int>("files");
        // A folder at the base's path leaves no base to back up, a folder at the backup's path
        // leaves nowhere to write it, and a socket at the base's path cannot be read; each must
        // stop the save.
        QTest::newRow("base is a folder") << "base" << 1;
        QTest::newRow("backup is a folder") << "backup" << 1;
        // Not listed among the files: the backup is the one.
        QTest::newRow("base cannot be opened") << "socket" << 1;
    }
    void refusedBackupWritesNothing()
    {
        QFETCH(QString, blocker);
        QFETCH(int, files);
        const QByteArray good = toXml(sampleBase());
        if (blocker == QLatin1String("base")) {
            QVERIFY(writeFile(backupFile(), good));
            QVERIFY(QDir().mkpath(basePath()));
        } else if (blocker == QLatin1String("backup")) {
            QVERIFY(writeFile(basePath(), good));
            QVERIFY(QDir().mkpath(backupFile()));
        } else {
            QVERIFY(writeFile(backupFile(), good));
            // The socket is bound by its bare name from within the data folder, which keeps the
            // name within sun_path's length.
            QVERIFY(QDir::setCurrent(dataFolder()));
            QVERIFY(makeSocketFile(QFileInfo(basePath()).fileName()));
        }

        const SaveResult saved = save(basePath(), ComponentBase());
        QCOMPARE(saved.status, SaveStatus::BackupError);
        QCOMPARE(saved.errorText(), QStringLiteral("Backup error!"));
        // When the backup is blocked the base keeps its good bytes; otherwise the older backup
        // keeps its bytes.
        if (blocker == QLatin1String("backup")) {
            QCOMPARE(readFile(basePath()), good);
        } else {
            QCOMPARE(readFile(backupFile()), good);
            // What stands in the base's place stays there.
            QVERIFY(QFileInfo::exists(basePath()));
            QVERIFY(!QFileInfo(basePath()).isFile());
        }
        // No half-written temporary files either.
        QCOMPARE(QDir(dataFolder()).entryList(QDir::Files | QDir::Hidden).size(), files);
        QVERIFY(prompter().messages.isEmpty());
    }

    void missingFolderIsNotCreated()
    {
        // The folders on this path do not exist; save does not create them, fails with WriteError
        // and leaves no folder behind.
        const QString folder = tempPath(QStringLiteral("never-started/Tarrow"));
        const SaveResult saved = save(folder + QStringLiteral("/ComponentBase.cbvyx"), sampleBase());
        QCOMPARE(saved.status, SaveStatus::WriteError);
        QVERIFY(saved.errorText().startsWith(QStringLiteral("File base is not saved!")));
        QVERIFY(!QFileInfo::exists(folder));
    }

    // States the superuser cannot write through either.
    void failedWriteKeepsFile_data()
    {
        QTest::addColumn<bool>("diskFull");
        QTest::addColumn<int>("files");
        QTest::newRow("folder is a file") << false << 1;
        // Room for the backup of the old base, not for the larger new one.
        QTest::newRow("disk full") << true << 2;
    }
    void failedWriteKeepsFile()
    {
        QFETCH(bool, diskFull);
        QFETCH(int, files);
        const QByteArray old = toXml(ComponentBase());
        QVERIFY(writeFile(basePath(), old));
        // In the folder row the new base is put under the existing base file, so its folder is a
        // regular file.
        const QString path = diskFull ? basePath() : basePath() + QStringLiteral("/ComponentBase.cbvyx");
        QVERIFY(toXml(sampleBase()).size() > old.size());

        // Writing past the file size limit fails as a full disk does, for the superuser too.
        rlimit saved {};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        // Past the file size limit SIGXFSZ would end the process; ignoring it makes the write fail
        // instead.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        if (diskFull) {
            rlimit small = saved;
            // The limit equals the old base's size, so the backup copy of it fits while the larger
            // new base, as checked above, cannot be written.
            small.rlim_cur = rlim_t(old.size());
            QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        }
        const SaveResult result = save(path, sampleBase());
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);

        QCOMPARE(result.status, SaveStatus::WriteError);
        QVERIFY(!result.errorText().isEmpty());
        QCOMPARE(readFile(basePath()), old);
        if (diskFull)
            QCOMPARE(readFile(backupFile()), old);
        // Only the base is left in the folder row, and the base and its backup in the full-disk
        // row: no partial file remains.
        QCOMPARE(QDir(dataFolder()).entryList(QDir::Files | QDir::Hidden).size(), files);
    }

    void emptyExistingFileKeepsOlderBackup()
    {
        const QByteArray good = toXml(sampleBase());
        QVERIFY(writeFile(backupFile(), good));
        // An empty base is not backed up over the older backup, so the good copy survives this
        // save.
        QVERIFY(writeFile(basePath(), QByteArray()));
        QVERIFY(save(basePath(), sampleBase()).ok());
        QCOMPARE(readFile(backupFile()), good);
    }

    void charactersXmlCannotHoldAreDropped()
    {
        ComponentBase b;
        b.cables << cable(QStringLiteral("Bell\x07 cable\tFR"), QStringLiteral("0.8"), 35.7, 75);
        QVERIFY(save(basePath(), b).ok());
        const ReadResult read = load(basePath());
        QCOMPARE(read.status, ReadStatus::Ok);
        // The bell character is dropped while the tab is kept.
        QCOMPARE(read.base.cables.value(0).name, QStringLiteral("Bell cable\tFR"));
    }

    void locations()
    {
        QCOMPARE(ComponentBaseLocation::fileName(), QStringLiteral("ComponentBase.cbvyx"));
        // The writer's folder is a fixed sibling of the data folder, found by replacing its last
        // component.
        AppPaths::setDataFolder(tempPath(QStringLiteral("data/Pellmark")));
        QCOMPARE(ComponentBaseLocation::writerFolder(), tempPath(QStringLiteral("data/Tarrow")));
        QCOMPARE(ComponentBaseLocation::writerFilePath(), tempPath(QStringLiteral("data/Tarrow/ComponentBase.cbvyx")));
        // The data folder is set back so later slots use the fixture's folder.
        AppPaths::setDataFolder(dataFolder());
    }

    void starterBase()
    {
        const QString starter = ComponentBaseLocation::starterFilePath();
        const ReadResult read = load(starter);
        // The starter base in the application directory must read cleanly.
        QVERIFY2(read.ok(), qPrintable(starter));

        QVERIFY(read.base.cables.size() >= 12);
        for (const CableRecord &c : read.base.cables) {
            QVERIFY2(!c.name.isEmpty(), qPrintable(c.name));
            QVERIFY2(c.sizeMm >= 0.5 && c.sizeMm <= 2.5, qPrintable(c.name));
            QVERIFY2(c.resistanceOhmPerKm > 3 && c.resistanceOhmPerKm < 100, qPrintable(c.name));
            QVERIFY2(c.capacityNfPerKm >= 50 && c.capacityNfPerKm <= 150, qPrintable(c.name));
            // Each size text is the formatted form of its number, so writing the starter base back
            // keeps its sizes as they are.
            QCOMPARE(c.sizeText, formatNumber(c.sizeMm));
        }

        // There is one kind per type code, in order, so each index equals its code.
        QCOMPARE(read.base.kinds.size(), AddressUnitTypes::Count);
        for (int code = 0; code < read.base.kinds.size(); ++code) {
            const AddressUnitKind &k = read.base.kinds.at(code);
            QCOMPARE(k.typeCode, code);
            QVERIFY(!k.name.isEmpty());
            QVERIFY2(k.consumptionMa >= 0.1 && k.consumptionMa <= 1.5, qPrintable(k.name));
            QCOMPARE(k.safeIconPath(), QStringLiteral("./Resources/IconAU/au_%1.png").arg(code));
        }
        QCOMPARE(read.base.kinds.at(32).maxAddressCount, 2);
        QCOMPARE(read.base.kinds.at(33).maxAddressCount, 8);
        QVERIFY(read.base.kinds.at(30).hasInsulator);

        // Written as the writer writes it.
        QCOMPARE(load(basePath()).status, ReadStatus::Missing);
        QVERIFY(save(basePath(), read.base).ok());
        QCOMPARE(load(basePath()).base.cables, read.base.cables);
        QCOMPARE(load(basePath()).base.kinds, read.base.kinds);
        // Equal sizes show the starter file is laid out as the writer writes it.
        QCOMPARE(readFile(basePath()).size(), readFile(starter).size());
    }
};

QTEST_GUILESS_MAIN(TestComponentBase)
#include "tst_componentbase.moc"
