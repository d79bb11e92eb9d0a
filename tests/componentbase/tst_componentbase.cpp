#include "addressunittypes.h"
#include "apppaths.h"
#include "componentbasefile.h"
#include "componentbaselocation.h"
#include "testfixture.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QtTest>

#include <unistd.h>

using namespace ComponentBaseFile;

Q_DECLARE_METATYPE(ComponentBaseFile::ReadStatus)

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(f.errorString()));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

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
    b.kinds << kind(QStringLiteral("Smoke detector SD-2"), 0.3, 1, false, 20)
            << kind(QStringLiteral("Line isolator LI-1"), 0.5, 1, true, 30)
            << kind(QStringLiteral("Address extender AE-8"), 1.2, 8, false, 33);
    return b;
}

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
    QString backupFile() const { return dataFolder() + QStringLiteral("/~ComponentBase.cbvyx"); }

private slots:
    void roundTripKeepsRecordsAndOrder()
    {
        const ComponentBase base = sampleBase();
        const SaveResult saved = save(basePath(), base);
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
        QVERIFY(xml.startsWith("<ComponentsBase>\n    <Cables>\n        <Cable "));
        QVERIFY(xml.contains("\n    <Sensors>\n        <Sensor "));
    }

    void numberFormats_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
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
        QTest::newRow("other root name") << QByteArray(body).replace("ComponentsBase", "Catalogue") << ReadStatus::Ok
                                         << QString() << 1;
        QTest::newRow("xml declaration first") << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + body
                                               << ReadStatus::NoCables << "Document base Cables is not opening!" << 0;
        QTest::newRow("comment first") << QByteArray("<!-- base -->") + body << ReadStatus::NoCables
                                       << "Document base Cables is not opening!" << 0;
        QTest::newRow("not xml") << QByteArray("Name;Size\nA;0.5\n") << ReadStatus::NoCables
                                 << "Document base Cables is not opening!" << 0;
        QTest::newRow("empty file") << QByteArray() << ReadStatus::NoCables << "Document base Cables is not opening!"
                                    << 0;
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
        writeFile(basePath(), content);

        const ReadResult read = load(basePath());
        QCOMPARE(read.status, status);
        QCOMPARE(read.errorText(), message);
        QCOMPARE(read.base.cables.size(), cables);
        QVERIFY(prompter().messages.isEmpty());
    }

    void missingOrUnopenableFile()
    {
        const ReadResult missing = load(basePath());
        QCOMPARE(missing.status, ReadStatus::Missing);
        QVERIFY(missing.errorText().isEmpty());

        QVERIFY(QDir().mkpath(basePath()));
        const ReadResult unopenable = load(basePath());
        QCOMPARE(unopenable.status, ReadStatus::OpenFailed);
        QCOMPARE(unopenable.errorText(), QStringLiteral("File base is not open!"));
    }

    void cableAndKindReaders()
    {
        writeFile(basePath(), "<B><Cables><Cable Name=\"A\"/><Cable Name=\"B\"/></Cables></B>");
        const ReadResult cables = readCables(basePath());
        QCOMPARE(cables.status, ReadStatus::Ok);
        QCOMPARE(cables.base.cables.size(), 2);
        QCOMPARE(readKinds(basePath()).status, ReadStatus::NoSensors);

        QVERIFY(save(basePath(), sampleBase()).ok());
        const ReadResult kinds = readKinds(basePath());
        QCOMPARE(kinds.status, ReadStatus::Ok);
        QVERIFY(kinds.base.cables.isEmpty());
        QCOMPARE(kinds.base.kinds, sampleBase().kinds);
        // Each use reads the file anew.
        QVERIFY(save(basePath(), ComponentBase()).ok());
        QVERIFY(readKinds(basePath()).base.kinds.isEmpty());
    }

    void readerSkipsStrangersAndMissingAttributes()
    {
        writeFile(basePath(),
            "<B><Cables><Note/><Cable Name=\"A\"/>text<Cable Size=\"1.2\" Resistance=\"15.9\"/></Cables>"
            "<Sensors><Cable/><Sensor Name=\"S\"/></Sensors></B>");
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
        writeFile(basePath(),
            "<B><Cables/><Sensors><Sensor Name=\"S\" TypeAU=\"" + attribute.toUtf8() + "\"/></Sensors></B>");
        const AddressUnitKind k = load(basePath()).base.kinds.value(0);
        QCOMPARE(k.typeCode, code);
        QCOMPARE(k.hasType(), code != AddressUnitKind::NoType);
    }

    void writerWritesOutOfRangeCodesAsNoType_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("written");
        QTest::newRow("valid") << 35 << "35";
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
        QVERIFY(save(basePath(), ComponentBase()).ok());
        QVERIFY(!QFile::exists(backupFile()));
        const QByteArray first = readFile(basePath());

        QVERIFY(save(basePath(), sampleBase()).ok());
        QCOMPARE(readFile(backupFile()), first);
        QCOMPARE(load(basePath()).base.kinds, sampleBase().kinds);
        QCOMPARE(backupPath(basePath()), backupFile());
    }

    void refusedBackupWritesNothing_data()
    {
        QTest::addColumn<QString>("blocker");
        QTest::addColumn<int>("files");
        QTest::newRow("base is a folder") << "base" << 1;
        QTest::newRow("backup is a folder") << "backup" << 1;
        QTest::newRow("base not readable") << "permissions" << 2;
    }
    void refusedBackupWritesNothing()
    {
        QFETCH(QString, blocker);
        QFETCH(int, files);
        const QByteArray good = toXml(sampleBase());
        if (blocker == QLatin1String("base")) {
            writeFile(backupFile(), good);
            QVERIFY(QDir().mkpath(basePath()));
        } else if (blocker == QLatin1String("backup")) {
            writeFile(basePath(), good);
            QVERIFY(QDir().mkpath(backupFile()));
        } else {
            if (::geteuid() == 0)
                QSKIP("permissions do not bind the superuser");
            writeFile(basePath(), good);
            writeFile(backupFile(), good);
            QVERIFY(QFile::setPermissions(basePath(), QFileDevice::WriteOwner));
        }

        const SaveResult saved = save(basePath(), ComponentBase());
        QFile::setPermissions(basePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(saved.status, SaveStatus::BackupError);
        QCOMPARE(saved.errorText(), QStringLiteral("Backup error!"));
        if (blocker == QLatin1String("base")) {
            QCOMPARE(readFile(backupFile()), good);
            QVERIFY(QFileInfo(basePath()).isDir());
        } else {
            QCOMPARE(readFile(basePath()), good);
        }
        // No half-written temporary files either.
        QCOMPARE(QDir(dataFolder()).entryList(QDir::Files | QDir::Hidden).size(), files);
        QVERIFY(prompter().messages.isEmpty());
    }

    void missingFolderIsNotCreated()
    {
        const QString folder = tempPath(QStringLiteral("never-started/Tarrow"));
        const SaveResult saved = save(folder + QStringLiteral("/ComponentBase.cbvyx"), sampleBase());
        QCOMPARE(saved.status, SaveStatus::WriteError);
        QVERIFY(saved.errorText().startsWith(QStringLiteral("File base is not saved!")));
        QVERIFY(!QFileInfo::exists(folder));
    }

    void unwritableFolderKeepsFile()
    {
        if (::geteuid() == 0)
            QSKIP("permissions do not bind the superuser");
        const QByteArray good = toXml(sampleBase());
        writeFile(basePath(), good);
        QVERIFY(QFile::setPermissions(dataFolder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const SaveResult saved = save(basePath(), ComponentBase());
        QFile::setPermissions(dataFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(!saved.ok());
        QVERIFY(!saved.errorText().isEmpty());
        QCOMPARE(readFile(basePath()), good);
    }

    void emptyExistingFileKeepsOlderBackup()
    {
        const QByteArray good = toXml(sampleBase());
        writeFile(backupFile(), good);
        writeFile(basePath(), QByteArray());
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
        QCOMPARE(read.base.cables.value(0).name, QStringLiteral("Bell cable\tFR"));
    }

    void locations()
    {
        QCOMPARE(ComponentBaseLocation::fileName(), QStringLiteral("ComponentBase.cbvyx"));
        AppPaths::setDataFolder(tempPath(QStringLiteral("data/Pellmark")));
        QCOMPARE(ComponentBaseLocation::writerFolder(), tempPath(QStringLiteral("data/Tarrow")));
        QCOMPARE(ComponentBaseLocation::writerFilePath(), tempPath(QStringLiteral("data/Tarrow/ComponentBase.cbvyx")));
        AppPaths::setDataFolder(dataFolder());

        const QString starter = AppPaths::applicationDir() + QStringLiteral("/ComponentBase.cbvyx");
        QCOMPARE(ComponentBaseLocation::fileToRead(), starter);
        QVERIFY(save(basePath(), ComponentBase()).ok());
        QCOMPARE(ComponentBaseLocation::fileToRead(), basePath());
    }

    void starterBase()
    {
        const QString starter = ComponentBaseLocation::fileToRead();
        const ReadResult read = load(starter);
        QVERIFY2(read.ok(), qPrintable(starter));

        QVERIFY(read.base.cables.size() >= 12);
        for (const CableRecord &c : read.base.cables) {
            QVERIFY2(!c.name.isEmpty(), qPrintable(c.name));
            QVERIFY2(c.sizeMm >= 0.5 && c.sizeMm <= 2.5, qPrintable(c.name));
            QVERIFY2(c.resistanceOhmPerKm > 3 && c.resistanceOhmPerKm < 100, qPrintable(c.name));
            QVERIFY2(c.capacityNfPerKm >= 50 && c.capacityNfPerKm <= 150, qPrintable(c.name));
            QCOMPARE(c.sizeText, formatNumber(c.sizeMm));
        }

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
        QCOMPARE(readFile(basePath()).size(), readFile(starter).size());
    }
};

QTEST_GUILESS_MAIN(TestComponentBase)
#include "tst_componentbase.moc"
