// Which component base Tarrow's readers take, the user's or the starter base, and which boxes
// tell of a base that will not do.
#include "apppaths.h"
#include "basereading.h"
#include "testfixture.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

// State lists how putBase leaves a base file: absent, holding both lists, holding text that is not
// a base, as a directory so that opening it as a file fails, or with cables but no Sensors
// section.
enum class State { Missing, Good, Damaged, Unopenable, CablesOnly };
// Taken names the file the outcome is expected to point at; Neither means the outcome is not
// usable, its path is empty and it holds no records.
enum class Taken { Neither, User, Starter };

// A base file in one of the states a reader meets; the records are named after the file.
void putBase(const QString &path, State state, const QByteArray &owner)
{
    QByteArray text;
    switch (state) {
    // Missing returns before anything is created, so the path stays absent.
    case State::Missing:
        return;
    case State::Unopenable:
        // A directory at the file's path exists but cannot be opened as a file, which is what
        // Unopenable stands for.
        QVERIFY(QDir().mkpath(path));
        return;
    case State::Damaged:
        text = "not a component base";
        break;
    case State::Good:
    // Good and CablesOnly share the Cables section and only Good adds Sensors, so a CablesOnly
    // base serves a cables read but not a kinds read. The owner text starts every record name:
    // owner "User" gives "User cable" and "User kind", which the test matches later to tell the
    // two files apart.
    case State::CablesOnly:
        text = "<ComponentsBase>\n    <Cables>\n        <Cable Name=\"" + owner
            + " cable\" Size=\"0.8\" Resistance=\"35.7\" Capacity=\"85\"/>\n    </Cables>\n";
        if (state == State::Good) {
            text += "    <Sensors>\n        <Sensor Name=\"" + owner
                + " kind\" Consumption=\"0.4\" MaxCountAddress=\"1\" HasInsulator=\"0\" PathIcon=\"\" TypeAU=\"3\"/>\n"
                  "    </Sensors>\n";
        }
        text += "</ComponentsBase>\n";
        break;
    }
    // The size check catches a short write, which would leave a different state from the one the
    // row asks for.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(text), qint64(text.size()));
}

} // namespace

// The enums are data column types, so each must be registered as a metatype before addColumn can
// use it.
Q_DECLARE_METATYPE(BaseReading::Content)
Q_DECLARE_METATYPE(State)
Q_DECLARE_METATYPE(Taken)

class TestBaseReading : public TestFixture
{
    Q_OBJECT

private slots:
    void userElseStarter_data();
    void userElseStarter();
};

void TestBaseReading::userElseStarter_data()
{
    // Each row gives what to read, the states of the user and starter files, whether failure texts
    // are passed, the file expected to be taken and the box texts expected in order.
    QTest::addColumn<BaseReading::Content>("content");
    QTest::addColumn<State>("user");
    QTest::addColumn<State>("starter");
    QTest::addColumn<bool>("told"); // the reader gives its texts
    QTest::addColumn<Taken>("taken");
    QTest::addColumn<QStringList>("boxes");

    const auto cables = BaseReading::Content::Cables;
    const auto kinds = BaseReading::Content::Kinds;
    const QStringList none;
    const QStringList notReadable { QStringLiteral("Not readable") };
    const QStringList notOpen { QStringLiteral("Not open") };

    // A good user base is taken whatever the starter's state, and nothing is reported.
    QTest::newRow("user good, starter good") << cables << State::Good << State::Good << true << Taken::User << none;
    QTest::newRow("user good, starter damaged")
        << cables << State::Good << State::Damaged << true << Taken::User << none;
    QTest::newRow("user damaged, starter good")
        << cables << State::Damaged << State::Good << true << Taken::Starter << notReadable;
    // Told once: the starter base is only the stand-in for the base already reported.
    QTest::newRow("user damaged, starter damaged")
        << cables << State::Damaged << State::Damaged << true << Taken::Neither << notReadable;
    // A missing user base is not reported: the reader falls back to the starter with no box, and
    // with both missing there is still no box.
    QTest::newRow("user missing, starter good")
        << cables << State::Missing << State::Good << true << Taken::Starter << none;
    QTest::newRow("user missing, starter damaged")
        << cables << State::Missing << State::Damaged << true << Taken::Neither << notReadable;
    // An unopenable user base gives only the open-failure box; a damaged starter behind it adds no
    // second box.
    QTest::newRow("user unopenable, starter damaged")
        << cables << State::Unopenable << State::Damaged << true << Taken::Neither << notOpen;
    QTest::newRow("user unopenable, starter good")
        << cables << State::Unopenable << State::Good << true << Taken::Starter << notOpen;
    QTest::newRow("both missing") << cables << State::Missing << State::Missing << true << Taken::Neither << none;
    // For a cables read, a user base lacking Sensors is still good enough to be taken.
    QTest::newRow("cables of a base without kinds")
        << cables << State::CablesOnly << State::Good << true << Taken::User << none;

    QTest::newRow("kinds: user good, starter damaged")
        << kinds << State::Good << State::Damaged << true << Taken::User << none;
    // For a kinds read, the same base lacks its Sensors section, so it is reported as not readable
    // and the starter is taken.
    QTest::newRow("kinds: user without kinds, starter good")
        << kinds << State::CablesOnly << State::Good << true << Taken::Starter << notReadable;
    QTest::newRow("kinds: user damaged, starter without kinds")
        << kinds << State::Damaged << State::CablesOnly << true << Taken::Neither << notReadable;
    QTest::newRow("kinds: user missing, starter damaged")
        << kinds << State::Missing << State::Damaged << true << Taken::Neither << notReadable;

    // A reader that reads again without telling: the boxes were shown when it first read.
    QTest::newRow("quiet: user damaged, starter good")
        << cables << State::Damaged << State::Good << false << Taken::Starter << none;
    QTest::newRow("quiet: user damaged, starter damaged")
        << cables << State::Damaged << State::Damaged << false << Taken::Neither << none;
}

void TestBaseReading::userElseStarter()
{
    QFETCH(BaseReading::Content, content);
    QFETCH(State, user);
    QFETCH(State, starter);
    QFETCH(bool, told);
    QFETCH(Taken, taken);
    QFETCH(QStringList, boxes);

    // The starter base is looked for in the application directory, so each row gets its own
    // directory; the user base sits in the fixture's data folder.
    const QString appDir = tempPath(QStringLiteral("app"));
    QVERIFY(QDir().mkpath(appDir));
    AppPaths::setApplicationDir(appDir);
    const QString userPath = dataFolder() + QStringLiteral("/ComponentBase.cbvyx");
    const QString starterPath = appDir + QStringLiteral("/ComponentBase.cbvyx");
    putBase(userPath, user, "User");
    putBase(starterPath, starter, "Starter");

    // The first two texts are the box texts the rows expect, and the title and icon are checked on
    // every box shown.
    const ComponentBaseFile::FailureTexts texts { QStringLiteral("Not open"), QStringLiteral("Not readable"),
        QStringLiteral("Title"), QStringLiteral("Ok"), QStringLiteral("icon.png") };
    // Passing null texts is how the quiet rows ask for a read with no boxes.
    const BaseReading::Outcome outcome = BaseReading::userOrStarter(content, told ? &texts : nullptr);

    QStringList shown;
    // The fixture's prompter records messages instead of showing them, so the boxes can be
    // compared as a list of texts.
    for (const Prompter::Message &message : qAsConst(prompter().messages)) {
        shown << message.text;
        QCOMPARE(message.title, texts.title);
        QCOMPARE(message.windowIcon, texts.windowIcon);
    }
    QCOMPARE(shown, boxes);

    QCOMPARE(outcome.usable(), taken != Taken::Neither);
    // Neither row must give an empty path, not either file's path.
    QCOMPARE(outcome.path, taken == Taken::User ? userPath : taken == Taken::Starter ? starterPath : QString());
    // The records are those of the file taken, never a mixture.
    QStringList names;
    for (const CableRecord &cable : outcome.read.base.cables)
        names << cable.name;
    for (const AddressUnitKind &kind : outcome.read.base.kinds)
        names << kind.name;
    // Only records of the requested content are expected, one of them: a Cables read of a Good
    // user base gives just "User cable", even though that file also holds "User kind".
    const QString record = content == BaseReading::Content::Kinds ? QStringLiteral(" kind") : QStringLiteral(" cable");
    QStringList expected;
    if (taken == Taken::User)
        expected << QStringLiteral("User") + record;
    if (taken == Taken::Starter)
        expected << QStringLiteral("Starter") + record;
    QCOMPARE(names, expected);
}

// The test class is declared in this file, so its moc output is included here and main is built
// without a GUI application.
QTEST_GUILESS_MAIN(TestBaseReading)
#include "tst_basereading.moc"
