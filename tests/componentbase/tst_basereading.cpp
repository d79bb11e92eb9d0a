// Which component base Tarrow's readers take, the user's or the starter base, and which boxes
// tell of a base that will not do.
#include "apppaths.h"
#include "basereading.h"
#include "testfixture.h"

#include <QDir>
#include <QFile>
#include <QtTest>

Q_DECLARE_METATYPE(BaseReading::Content)

namespace {

// A base file in one of the states a reader meets; the records are named after the file.
void putBase(const QString &path, const QString &state, const QString &owner)
{
    QByteArray text;
    if (state == QLatin1String("missing"))
        return;
    if (state == QLatin1String("unopenable")) {
        QVERIFY(QDir().mkpath(path));
        return;
    }
    if (state == QLatin1String("damaged")) {
        text = "not a component base";
    } else {
        text = "<ComponentsBase>\n    <Cables>\n        <Cable Name=\"" + owner.toUtf8()
            + " cable\" Size=\"0.8\" Resistance=\"35.7\" Capacity=\"85\"/>\n    </Cables>\n";
        if (state == QLatin1String("good")) {
            text += "    <Sensors>\n        <Sensor Name=\"" + owner.toUtf8()
                + " kind\" Consumption=\"0.4\" MaxCountAddress=\"1\" HasInsulator=\"0\" PathIcon=\"\" TypeAU=\"3\"/>\n"
                  "    </Sensors>\n";
        } else {
            QCOMPARE(state, QStringLiteral("cables only"));
        }
        text += "</ComponentsBase>\n";
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(text), qint64(text.size()));
}

} // namespace

class TestBaseReading : public TestFixture
{
    Q_OBJECT

private slots:
    void userElseStarter_data();
    void userElseStarter();
};

void TestBaseReading::userElseStarter_data()
{
    QTest::addColumn<BaseReading::Content>("content");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("starter");
    QTest::addColumn<bool>("told"); // the reader gives its texts
    QTest::addColumn<QString>("taken"); // "User", "Starter" or empty: neither
    QTest::addColumn<QStringList>("boxes");

    const BaseReading::Content cables = BaseReading::Content::Cables;
    const BaseReading::Content kinds = BaseReading::Content::Kinds;
    const QStringList none;
    const QStringList notReadable { QStringLiteral("Not readable") };
    const QStringList notOpen { QStringLiteral("Not open") };

    QTest::newRow("user good, starter good") << cables << "good" << "good" << true << "User" << none;
    QTest::newRow("user good, starter damaged") << cables << "good" << "damaged" << true << "User" << none;
    QTest::newRow("user damaged, starter good") << cables << "damaged" << "good" << true << "Starter" << notReadable;
    // Told once: the starter base is only the stand-in for the base already reported.
    QTest::newRow("user damaged, starter damaged") << cables << "damaged" << "damaged" << true << "" << notReadable;
    QTest::newRow("user missing, starter good") << cables << "missing" << "good" << true << "Starter" << none;
    QTest::newRow("user missing, starter damaged") << cables << "missing" << "damaged" << true << "" << notReadable;
    QTest::newRow("user unopenable, starter damaged") << cables << "unopenable" << "damaged" << true << "" << notOpen;
    QTest::newRow("user unopenable, starter good") << cables << "unopenable" << "good" << true << "Starter" << notOpen;
    QTest::newRow("both missing") << cables << "missing" << "missing" << true << "" << none;
    QTest::newRow("cables of a base without kinds") << cables << "cables only" << "good" << true << "User" << none;

    QTest::newRow("kinds: user good, starter damaged") << kinds << "good" << "damaged" << true << "User" << none;
    QTest::newRow("kinds: user without kinds, starter good")
        << kinds << "cables only" << "good" << true << "Starter" << notReadable;
    QTest::newRow("kinds: user damaged, starter without kinds")
        << kinds << "damaged" << "cables only" << true << "" << notReadable;
    QTest::newRow("kinds: user missing, starter damaged") << kinds << "missing" << "damaged" << true << "" << notReadable;

    // A reader that reads again without telling: the boxes were shown when it first read.
    QTest::newRow("quiet: user damaged, starter good") << cables << "damaged" << "good" << false << "Starter" << none;
    QTest::newRow("quiet: user damaged, starter damaged") << cables << "damaged" << "damaged" << false << "" << none;
}

void TestBaseReading::userElseStarter()
{
    QFETCH(BaseReading::Content, content);
    QFETCH(QString, user);
    QFETCH(QString, starter);
    QFETCH(bool, told);
    QFETCH(QString, taken);
    QFETCH(QStringList, boxes);

    const QString appDir = tempPath(QStringLiteral("app"));
    QVERIFY(QDir().mkpath(appDir));
    AppPaths::setApplicationDir(appDir);
    const QString userPath = dataFolder() + QStringLiteral("/ComponentBase.cbvyx");
    const QString starterPath = appDir + QStringLiteral("/ComponentBase.cbvyx");
    putBase(userPath, user, QStringLiteral("User"));
    putBase(starterPath, starter, QStringLiteral("Starter"));

    const ComponentBaseFile::FailureTexts texts { QStringLiteral("Not open"), QStringLiteral("Not readable"),
        QStringLiteral("Title"), QStringLiteral("Ok"), QStringLiteral("icon.png") };
    const BaseReading::Outcome outcome = BaseReading::userOrStarter(content, told ? &texts : nullptr);

    QStringList shown;
    for (const Prompter::Message &message : qAsConst(prompter().messages)) {
        shown << message.text;
        QCOMPARE(message.title, texts.title);
        QCOMPARE(message.windowIcon, texts.windowIcon);
    }
    QCOMPARE(shown, boxes);

    QCOMPARE(outcome.usable(), !taken.isEmpty());
    QCOMPARE(outcome.path, taken.isEmpty() ? QString() : taken == QLatin1String("User") ? userPath : starterPath);
    // The records are those of the file taken, never a mixture.
    QStringList names;
    for (const CableRecord &cable : outcome.read.base.cables)
        names << cable.name;
    for (const AddressUnitKind &kind : outcome.read.base.kinds)
        names << kind.name;
    QStringList expected;
    if (!taken.isEmpty())
        expected << taken + (content == BaseReading::Content::Kinds ? QStringLiteral(" kind") : QStringLiteral(" cable"));
    QCOMPARE(names, expected);
}

QTEST_GUILESS_MAIN(TestBaseReading)
#include "tst_basereading.moc"
