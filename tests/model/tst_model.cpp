/*
 * Qt Test suite that checks the tree model at three levels: standalone items, the solution model,
 * and a VORNViewModel rooted at one controller. It checks what each role reads back, which writes
 * are refused, and which model signals follow. Items are either built alone (newTile, a bare
 * VyxItem) or placed in a ModelSolution through the ModelFixture helpers. The view model then
 * shows the same items a second way. RowPaths links the two views: it converts indexes under a
 * controller to row lists and back, and to the reversed contour form a controller stores. Each
 * slot builds its own fixture, so no model state carries from one test to the next.
 */
#include "addressunittypes.h"
#include "modelfixture.h"
#include "rowpath.h"
#include "testfixture.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

using namespace ModelFixture;

namespace {

// Translates every "QObject" text to upper case, so a test sees that the translation is used.
class UpperCaseTranslator : public QTranslator
{
public:
    // A QTranslator with nothing loaded reports itself empty, so this override claims content even
    // though no file is ever loaded.
    bool isEmpty() const override { return false; }
    // Only the context and the source text are looked at; the disambiguation and the plural count
    // are ignored.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // For example, "Optoelectronic active double block 1" in context QObject comes back as
        // "OPTOELECTRONIC ACTIVE DOUBLE BLOCK 1".
        if (qstrcmp(context, "QObject") == 0)
            return QString::fromLatin1(sourceText).toUpper();
        // A null string means "no translation here", so Qt falls back to the next translator or to
        // the source text for every other context.
        return QString();
    }
};

// Makes a parentless tile owned by the caller's holder, so the tile is freed when the holder
// leaves scope. The cast is valid because the holder was just reset to a TileItem.
TileItem *newTile(QSharedPointer<TreeItem> &holder)
{
    holder.reset(new TileItem(nullptr));
    return static_cast<TileItem *>(holder.data());
}

// Controller "c" at row 2 of its project; channel 1 holds a line and a node with three lines.
struct PathFixture
{
    // The model that owns the whole fixture tree; the index below points into it.
    ModelSolution solution;
    // Index of controller "c", the third controller of its project and so at row 2.
    QModelIndex controller;

    // Two controllers are added before "c" so that its row is not 0. This lets tests see the
    // difference between the controller's row in the solution and row 0 in a view model.
    PathFixture()
    {
        const QModelIndex project = addProject(solution, QStringLiteral("p"));
        addController(solution, project, QStringLiteral("a"));
        addController(solution, project, QStringLiteral("b"));
        controller = addController(solution, project, QStringLiteral("c"));
        // Row 1 under a controller is its second channel; the other tests show a new controller
        // has two channels.
        const QModelIndex channel = solution.index(1, 0, controller);
        // The line lands at channel row 0 and the node at row 1, so path {1, 0} names the line and
        // {1, 1} the node.
        addLine(solution, channel, QStringLiteral("c"), 1);
        const QModelIndex node = addTile(solution, channel, TileItem::TileNode);
        // The node gets lines at rows 0 to 2, so {1, 1, 2} is the last real tile and {1, 1, 3}
        // lies past the end.
        for (int i = 0; i < 3; ++i)
            addLine(solution, node, QStringLiteral("c"), i + 1);
    }
};

} // namespace

// TestFixture supplies tempPath, which projectFolderOnDisk needs. Every slot with a _data partner
// runs once per row added there, reading the row's values through QFETCH.
class TestModel : public TestFixture
{
    Q_OBJECT
private slots:
    void tileRoleRoundTrip_data();
    void tileRoleRoundTrip();
    void tileRefusedWrites_data();
    void tileRefusedWrites();
    void tileLengthClampAndNameGuard();
    void tileRecordRoles();
    void tileDisplayText_data();
    void tileDisplayText();
    void channelRoles();
    void vyxTypedSetters_data();
    void vyxTypedSetters();
    void recordsCompareByValue();
    void vyxTemperatureFactor_data();
    void vyxTemperatureFactor();
    void vyxRecordsAndLists();
    void solutionCaptionAndFolder();
    void projectSetFromFilePath_data();
    void projectSetFromFilePath();
    void projectFolderOnDisk();
    void contourPathsAndEnds();
    void contourAttributesMatchGoldenFile();
    void rowPathsBothWays_data();
    void rowPathsBothWays();
    void rowPathLeavingTheTree_data();
    void rowPathLeavingTheTree();
    void viewModelOfControllerAtRowTwo();
    void viewModelWhenItsControllerGoes_data();
    void viewModelWhenItsControllerGoes();
    void viewModelOutlivesItsSourceModel();
    void modelSignalsOnlyOnSuccess();
    void insertAndRemoveRangeChecks_data();
    void insertAndRemoveRangeChecks();
    void solutionFlagsAndRecentElement();
    void typeListCaptions();
    void typeListTranslation();
};

// Each row writes value under role into a fresh tile and expects expected back. Value and expected
// differ only where the tile converts the input.
void TestModel::tileRoleRoundTrip_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("nameCable") << int(TileRole::NameCable) << QVariant(QStringLiteral("Brelyn Signal 2x0.8"))
                               << QVariant(QStringLiteral("Brelyn Signal 2x0.8"));
    QTest::newRow("size") << int(TileRole::Size) << QVariant(0.8) << QVariant(0.8);
    // Text under Size is parsed as a number: "1.5" reads back as the double 1.5.
    QTest::newRow("size from text") << int(TileRole::Size) << QVariant(QStringLiteral("1.5")) << QVariant(1.5);
    // Text that does not parse is still accepted, but it stores 0.0.
    QTest::newRow("size not a number") << int(TileRole::Size) << QVariant(QStringLiteral("abc")) << QVariant(0.0);
    QTest::newRow("kind") << int(TileRole::TypeTile) << QVariant(int(TileItem::TileLine))
                          << QVariant(int(TileItem::TileLine));
    QTest::newRow("capacity") << int(TileRole::Capacity) << QVariant(70.5) << QVariant(70.5);
    QTest::newRow("resistance") << int(TileRole::Resistance) << QVariant(36.6) << QVariant(36.6);
    QTest::newRow("consumption") << int(TileRole::Consumption) << QVariant(0.35) << QVariant(0.35);
    QTest::newRow("count") << int(TileRole::Count) << QVariant(3) << QVariant(3);
    QTest::newRow("countBusyAddress") << int(TileRole::CountBusyAddress) << QVariant(2) << QVariant(2);
    QTest::newRow("typeAU") << int(TileRole::TypeAU) << QVariant(35) << QVariant(35);
    QTest::newRow("label") << int(TileRole::Label) << QVariant(QStringLiteral("Зал"))
                           << QVariant(QStringLiteral("Зал"));
    QTest::newRow("icon") << int(TileRole::Icon) << QVariant(QStringLiteral("./Resources/IconAU/au_1.png"))
                          << QVariant(QStringLiteral("./Resources/IconAU/au_1.png"));
    QTest::newRow("show") << int(TileRole::Show) << QVariant(true) << QVariant(true);
    QTest::newRow("busy addresses") << int(TileRole::BusyAddressesStr) << QVariant(QStringLiteral("1-3"))
                                    << QVariant(QStringLiteral("1-3"));
    QTest::newRow("insulator") << int(TileRole::HasInsulator) << QVariant(true) << QVariant(true);
    // Length has an upper limit (see tileLengthClampAndNameGuard), but a negative value passes
    // through unchanged.
    QTest::newRow("negative length kept") << int(TileRole::Length) << QVariant(-5.0) << QVariant(-5.0);
}

void TestModel::tileRoleRoundTrip()
{
    QFETCH(int, role);
    QFETCH(QVariant, value);
    QFETCH(QVariant, expected);
    QSharedPointer<TreeItem> holder;
    TileItem *tile = newTile(holder);
    // Every row must be accepted, including the unparsable size text, before the read-back is
    // compared.
    QVERIFY(tile->setData(role, value));
    QCOMPARE(tile->data(role), expected);
}

void TestModel::tileRefusedWrites_data()
{
    QTest::addColumn<int>("role");
    // Roles 0 and 1 are Qt's display and decoration roles, which a tile never accepts as writes.
    QTest::newRow("display") << 0;
    QTest::newRow("decoration") << 1;
    QTest::newRow("item type") << int(TreeItem::RoleItemType);
    // The row names give 257 and 279 as role numbers that tiles do not use.
    QTest::newRow("role 257, unused by tiles") << 257;
    // ContourIndex, ContourPathText and NoCableData can be read from a tile but not written.
    QTest::newRow("contour index") << int(TileRole::ContourIndex);
    QTest::newRow("contour path text") << int(TileRole::ContourPathText);
    QTest::newRow("no cable data") << int(TileRole::NoCableData);
    QTest::newRow("role 279, unused by tiles") << 279;
}

// A refused write must return false and must leave the tile as it was. The kind and the cable name
// are checked against values read before the write.
void TestModel::tileRefusedWrites()
{
    QFETCH(int, role);
    QSharedPointer<TreeItem> holder;
    TileItem *tile = newTile(holder);
    // The kind is set first, so that a refused write that still changed the tile would show up as
    // a different kind.
    tile->setData(TileRole::TypeTile, int(TileItem::TileLine));
    // This snapshot of the whole record supplies the cable name expected after the refused write.
    const QVariant before = tile->data(TileRole::AllData);
    QVERIFY(!tile->setData(role, QStringLiteral("x")));
    QCOMPARE(tile->data(TileRole::TypeTile).toInt(), int(TileItem::TileLine));
    QCOMPARE(tile->data(TileRole::NameCable), before.value<TileItem::AllDataTile>().line.nameCable);
}

// Length clamps at 100000: writing 200000 reads back 100000. LengthUnclamped skips the clamp, and
// both roles then read 200000, so they share one stored value.
void TestModel::tileLengthClampAndNameGuard()
{
    QSharedPointer<TreeItem> holder;
    TileItem *tile = newTile(holder);
    QVERIFY(tile->setData(TileRole::Length, 200000.0));
    QCOMPARE(tile->data(TileRole::Length).toDouble(), 100000.0);
    QVERIFY(tile->setData(TileRole::LengthUnclamped, 200000.0));
    QCOMPARE(tile->data(TileRole::Length).toDouble(), 200000.0);
    QCOMPARE(tile->data(TileRole::LengthUnclamped).toDouble(), 200000.0);

    QVERIFY(tile->setData(TileRole::Name, QStringLiteral("Smoke")));
    // A non-text name is still reported as accepted, but the stored name stays "Smoke".
    QVERIFY(tile->setData(TileRole::Name, 42));
    QCOMPARE(tile->data(TileRole::Name).toString(), QStringLiteral("Smoke"));

    // A fresh tile reports no cable data. Any nonzero capacity, even 0.001, or a nonzero
    // resistance clears the flag.
    QCOMPARE(tile->data(TileRole::NoCableData).toBool(), true);
    tile->setData(TileRole::Capacity, 0.001);
    QCOMPARE(tile->data(TileRole::NoCableData).toBool(), false);
    // Capacity goes back to zero first, so the next check sees the effect of resistance alone.
    tile->setData(TileRole::Capacity, 0.0);
    tile->setData(TileRole::Resistance, 1.0);
    QCOMPARE(tile->data(TileRole::NoCableData).toBool(), false);
}

// The record roles (AllData, LineData, AddressUnitData) replace whole sub-records at once; the
// scalar roles then read fields out of them.
void TestModel::tileRecordRoles()
{
    QSharedPointer<TreeItem> holder;
    TileItem *tile = newTile(holder);
    // The tile is made a node before AllData, so the test can show that the kind inside the
    // written record is not applied.
    tile->setData(TileRole::TypeTile, int(TileItem::TileNode));

    TileItem::AllDataTile all;
    all.typeTile = TileItem::TileLine;
    all.addressUnit.name = QStringLiteral("Relay");
    all.addressUnit.count = 4;
    all.line.nameCable = QStringLiteral("Cable A");
    all.line.length = 12.5;
    QVERIFY(tile->setData(TileRole::AllData, QVariant::fromValue(all)));
    // The records are replaced; the kind stays that of a node.
    QCOMPARE(tile->data(TileRole::TypeTile).toInt(), int(TileItem::TileNode));
    QCOMPARE(tile->data(TileRole::Name).toString(), QStringLiteral("Relay"));
    QCOMPARE(tile->data(TileRole::Count).toInt(), 4);
    // The length is read through LengthUnclamped, so the check sees exactly the stored 12.5.
    QCOMPARE(tile->data(TileRole::LengthUnclamped).toDouble(), 12.5);
    const auto readBack = tile->data(TileRole::AllData).value<TileItem::AllDataTile>();
    QCOMPARE(readBack.typeTile, int(TileItem::TileNode));
    // The contour index is not part of what an AllData write stores; it stays invalid.
    QVERIFY(!readBack.contourIndex.isValid());

    TileItem::DataLineStruct line;
    line.nameCable = QStringLiteral("Cable B");
    line.resistance = 18.1;
    // LineData replaces only the line record, so the address-unit name "Relay" from the earlier
    // AllData write survives.
    QVERIFY(tile->setData(TileRole::LineData, QVariant::fromValue(line)));
    QCOMPARE(tile->data(TileRole::LineData).value<TileItem::DataLineStruct>().resistance, 18.1);
    QCOMPARE(tile->data(TileRole::Name).toString(), QStringLiteral("Relay"));

    // A value of another type gives the default record.
    QVERIFY(tile->setData(TileRole::AddressUnitData, QStringLiteral("nonsense")));
    // After the unconvertible value, the address-unit fields read as empty text and zero.
    QCOMPARE(tile->data(TileRole::Name).toString(), QString());
    QCOMPARE(tile->data(TileRole::Count).toInt(), 0);
    // The line record is untouched by a write to the address-unit record.
    QCOMPARE(tile->data(TileRole::NameCable).toString(), QStringLiteral("Cable B"));
}

// The expected texts show the display format by kind. Address units and lines show the name
// followed by a kind tag, or only the tag when the name is empty. A node shows only its tag. Kind
// 7 returns the raw number 7. A kind that was never set gives "<Unknown>" and a warning.
void TestModel::tileDisplayText_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("group") << int(TileItem::TileAddressUnit) << "Smoke" << QVariant(QStringLiteral("Smoke<Sens>"));
    QTest::newRow("group without name") << int(TileItem::TileAddressUnit) << "" << QVariant(QStringLiteral("<Sens>"));
    QTest::newRow("node") << int(TileItem::TileNode) << "Smoke" << QVariant(QStringLiteral("<Node>"));
    QTest::newRow("line") << int(TileItem::TileLine) << "Smoke" << QVariant(QStringLiteral("Smoke<Line>"));
    QTest::newRow("unknown kind") << 7 << "Smoke" << QVariant(7);
    QTest::newRow("kind not set") << int(TileItem::TileNotSet) << "Smoke" << QVariant(QStringLiteral("<Unknown>"));
}

void TestModel::tileDisplayText()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(QVariant, expected);
    QSharedPointer<TreeItem> holder;
    TileItem *tile = newTile(holder);
    tile->setData(TileRole::TypeTile, kind);
    // The same text goes under both name roles, so each kind finds it whichever role it reads its
    // name from.
    tile->setData(TileRole::Name, name);
    tile->setData(TileRole::NameCable, name);
    // The expected warning is declared before the call that logs it. QTest then fails the row if
    // the warning never appears, and keeps it out of the log.
    if (kind == TileItem::TileNotSet)
        QTest::ignoreMessage(QtWarningMsg, "Display text asked of a tile without a kind");
    QCOMPARE(tile->data(TileRole::Display), expected);
}

// A channel's Display and Name share one stored name: a text write under Display reads back
// through role 0.
void TestModel::channelRoles()
{
    ModelSolution model;
    const QModelIndex vyx = addController(model, addProject(model, QStringLiteral("p")), QStringLiteral("v"));
    // Row 1 is the second channel; its default caption is "Chanal 2", so channels are numbered
    // from one.
    const QModelIndex channel = model.index(1, 0, vyx);
    // Writes go straight to the item through its internal pointer and skip the model. That way the
    // model's own refusal of role 0 (see viewModelOfControllerAtRowTwo) does not hide the item's
    // answer.
    auto *item = static_cast<ChannelItem *>(channel.internalPointer());

    QCOMPARE(channel.data(ChannelRole::Display).toString(), QStringLiteral("Chanal 2"));
    // Name stays invalid until something is written, even though Display already has a default
    // caption.
    QVERIFY(!channel.data(ChannelRole::Name).isValid());
    // Display accepts only text: the int 5 is refused.
    QVERIFY(!item->setData(ChannelRole::Display, 5));
    QVERIFY(item->setData(ChannelRole::Display, QStringLiteral("Main")));
    QCOMPARE(channel.data(0).toString(), QStringLiteral("Main"));

    // Only one trailing dash is removed: "2-0-1-" becomes "2-0-1", "2--" becomes "2-", and empty
    // text stays empty.
    const struct
    {
        const char *in;
        const char *out;
    } dashes[] = { { "2-0-1", "2-0-1" }, { "2-0-1-", "2-0-1" }, { "2--", "2-" }, { "", "" } };
    for (const auto &d : dashes) {
        QVERIFY(item->setData(ChannelRole::ContourPathText, QString::fromLatin1(d.in)));
        QCOMPARE(channel.data(ChannelRole::ContourPathText).toString(), QString::fromLatin1(d.out));
    }

    // Tile at row 2 under a node at row 0 of channel row 1 of the top row 0 of a view model.
    VORNViewModel view(vyx);
    // In the view model the controller is row 0 at the top, and its second channel is row 1 under
    // it.
    const QModelIndex viewChannel = view.index(1, 0, view.index(0, 0));
    const QModelIndex node = addTile(view, viewChannel, TileItem::TileNode);
    addTile(view, node, TileItem::TileLine);
    addTile(view, node, TileItem::TileLine);
    const QModelIndex tile = addTile(view, node, TileItem::TileLine);
    // The path text is derived from the index and listed leaf first. The tile is row 2 of the
    // node, the node row 0 of the channel, the channel row 1, and the top row 0, which gives
    // "2-0-1-0".
    QVERIFY(item->setData(ChannelRole::ContourIndex, QVariant::fromValue(tile)));
    QCOMPARE(channel.data(ChannelRole::ContourPathText).toString(), QStringLiteral("2-0-1-0"));
    // The index itself is kept as well, next to the text derived from it.
    QCOMPARE(channel.data(ChannelRole::ContourIndex).value<QModelIndex>(), tile);
}

// VyxItem setters check the variant's exact type: counts take only int, and electrical values take
// only double. Derived or composite roles are refused whatever value they are given: Display,
// TemperatureFactor, NumberListText and DataVyx. The last row uses role number 280.
void TestModel::vyxTypedSetters_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("name text") << int(VyxRole::Name) << QVariant(QStringLiteral("V1")) << true;
    QTest::newRow("name int") << int(VyxRole::Name) << QVariant(1) << false;
    QTest::newRow("display") << int(VyxRole::Display) << QVariant(QStringLiteral("V1")) << false;
    QTest::newRow("countSens int") << int(VyxRole::CountSens) << QVariant(3) << true;
    QTest::newRow("countSens double") << int(VyxRole::CountSens) << QVariant(3.0) << false;
    QTest::newRow("voltage double") << int(VyxRole::VoltageDown) << QVariant(2.0) << true;
    QTest::newRow("voltage int") << int(VyxRole::VoltageDown) << QVariant(2) << false;
    QTest::newRow("voltage text") << int(VyxRole::VoltageDown) << QVariant(QStringLiteral("2.0")) << false;
    QTest::newRow("capacity double") << int(VyxRole::Capacity) << QVariant(0.5) << true;
    QTest::newRow("resistance int") << int(VyxRole::SumResistance) << QVariant(100) << false;
    QTest::newRow("consumption double") << int(VyxRole::SumConsumption) << QVariant(80.0) << true;
    QTest::newRow("alpha double") << int(VyxRole::TemperatureCoefficient) << QVariant(3.8) << true;
    QTest::newRow("temperature int") << int(VyxRole::Temperature) << QVariant(40) << false;
    QTest::newRow("factor") << int(VyxRole::TemperatureFactor) << QVariant(1.0) << false;
    QTest::newRow("max addresses int") << int(VyxRole::MaxCountAddress) << QVariant(127) << true;
    QTest::newRow("max addresses double") << int(VyxRole::MaxCountAddress) << QVariant(127.0) << false;
    QTest::newRow("connected int") << int(VyxRole::ConnectedCount) << QVariant(4) << true;
    QTest::newRow("list text") << int(VyxRole::NumberListText) << QVariant(QStringLiteral("1;2")) << false;
    QTest::newRow("data vyx") << int(VyxRole::DataVyx) << QVariant() << false;
    QTest::newRow("unknown") << 280 << QVariant(1) << false;
}

// An accepted value must read back equal in value and type. A refused one must leave the role
// reading what it read before.
void TestModel::vyxTypedSetters()
{
    QFETCH(int, role);
    QFETCH(QVariant, value);
    QFETCH(bool, accepted);
    VyxItem item(nullptr);
    const QVariant before = item.data(role);
    QCOMPARE(item.setData(role, value), accepted);
    QCOMPARE(item.data(role), accepted ? value : before);
}

void TestModel::recordsCompareByValue()
{
    // Equal records whose texts live in different places in memory are equal as variants too.
    // (A first item registers the model's types.)
    const TileItem item(nullptr);
    TileItem::DataLineStruct line;
    // Concatenation builds the text at run time, so it sits in a different buffer from the literal
    // in the copy below.
    line.nameCable = QStringLiteral("KS") + QStringLiteral("R");
    line.length = 25;
    TileItem::DataLineStruct same = line;
    same.nameCable = QString(QStringLiteral("KSR"));
    // Variants holding these records compare through the record's own equality. The equal case and
    // the length 26 case show the comparison looks at field values.
    QCOMPARE(QVariant::fromValue(line), QVariant::fromValue(same));
    same.length = 26;
    QVERIFY(QVariant::fromValue(line) != QVariant::fromValue(same));

    VyxItem::DataVyx vyx;
    vyx.name = QStringLiteral("V") + QStringLiteral("1");
    VyxItem::DataVyx other = vyx;
    other.name = QString(QStringLiteral("V1"));
    QCOMPARE(QVariant::fromValue(vyx), QVariant::fromValue(other));
}

// The rows agree with the factor 1 + alpha × (T − 20) / 1000. Alpha 3.8 at 40 degrees gives 1.076,
// and alpha 4.0 at −30 degrees gives 0.8.
void TestModel::vyxTemperatureFactor_data()
{
    QTest::addColumn<double>("alpha");
    QTest::addColumn<double>("temperature");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("at 20 degrees") << 3.8 << 20.0 << QVariant(1.0);
    QTest::newRow("at 40 degrees") << 3.8 << 40.0 << QVariant(1.076);
    QTest::newRow("below zero") << 4.0 << -30.0 << QVariant(0.8);
    // With no coefficient the factor is expected as the int 1, not the double 1.0.
    QTest::newRow("no coefficient") << 0.0 << 60.0 << QVariant(1);
}

void TestModel::vyxTemperatureFactor()
{
    QFETCH(double, alpha);
    QFETCH(double, temperature);
    QFETCH(QVariant, expected);
    VyxItem item(nullptr);
    item.setData(VyxRole::TemperatureCoefficient, alpha);
    item.setData(VyxRole::Temperature, temperature);
    const QVariant factor = item.data(VyxRole::TemperatureFactor);
    // The type is compared first, because an int 1 and a double 1.0 would both pass the numeric
    // check below.
    QCOMPARE(factor.userType(), expected.userType());
    // The tolerance absorbs rounding in results such as 1.076.
    QVERIFY(qAbs(factor.toDouble() - expected.toDouble()) < 1e-12);
}

// Record and list roles accept values of the wrong type as well: those writes succeed and reset
// the role to an empty value.
void TestModel::vyxRecordsAndLists()
{
    VyxItem item(nullptr);
    VyxItem::ConturePaths paths;
    paths.first = { 1, 0 };
    QVERIFY(item.setData(VyxRole::ConturePaths, QVariant::fromValue(paths)));

    TileItem::DataLineStruct cable;
    cable.nameCable = QStringLiteral("Default");
    cable.resistance = 36.6;
    QVERIFY(item.setData(VyxRole::DefaultLineData, QVariant::fromValue(cable)));
    // The list keeps its order; its text form joins the numbers with semicolons, giving "3;1;4".
    QVERIFY(item.setData(VyxRole::NumberList, QVariant::fromValue(QVector<int> { 3, 1, 4 })));
    QCOMPARE(item.data(VyxRole::NumberListText).toString(), QStringLiteral("3;1;4"));
    // Neither record role touches the other records.
    QCOMPARE(item.data(VyxRole::ConturePaths).value<VyxItem::ConturePaths>().first, (QVector<int> { 1, 0 }));
    QCOMPARE(
        item.data(VyxRole::DefaultLineData).value<TileItem::DataLineStruct>().nameCable, QStringLiteral("Default"));

    // A text that is not a list is still accepted, and the list becomes empty.
    QVERIFY(item.setData(VyxRole::NumberList, QStringLiteral("not a list")));
    QCOMPARE(item.data(VyxRole::NumberListText).toString(), QString());
    // The same holds for the contour paths: an int is accepted and leaves the first path empty.
    QVERIFY(item.setData(VyxRole::ConturePaths, 5));
    QVERIFY(item.data(VyxRole::ConturePaths).value<VyxItem::ConturePaths>().first.isEmpty());

    item.setData(VyxRole::Name, QStringLiteral("V"));
    item.setData(VyxRole::MaxCountAddress, 127);
    item.setData(VyxRole::VoltageDown, 2.5);
    item.setData(VyxRole::ConnectedCount, 9);
    // DataVyx collects into one record the values that were written through separate roles.
    const auto d = item.data(VyxRole::DataVyx).value<VyxItem::DataVyx>();
    QCOMPARE(d.name, QStringLiteral("V"));
    QCOMPARE(d.maxCountAddress, 127);
    QCOMPARE(d.connectedCount, 9);
    QCOMPARE(d.voltageDown, 2.5);
}

// Until it is named, the solution shows "Empty" and no icon. Once named, the caption counts
// projects, with "project" for one and "projects" otherwise.
void TestModel::solutionCaptionAndFolder()
{
    ModelSolution model;
    const QModelIndex top = model.index(0, 0);
    QCOMPARE(top.data(SolutionRole::Display).toString(), QStringLiteral("Empty"));
    QVERIFY(!top.data(SolutionRole::DecorationIcon).isValid());
    QVERIFY(model.setData(top, QStringLiteral("S"), SolutionRole::Name));
    // The name accepts only text; the int 5 is refused.
    QVERIFY(!model.setData(top, 5, SolutionRole::Name));
    QCOMPARE(top.data(SolutionRole::Caption).toString(), QStringLiteral("Solution 'S'(0 projects)"));
    addProject(model, QStringLiteral("a"));
    QCOMPARE(top.data(SolutionRole::Display).toString(), QStringLiteral("Solution 'S'(1 project)"));
    addProject(model, QStringLiteral("b"));
    QCOMPARE(top.data(SolutionRole::Display).toString(), QStringLiteral("Solution 'S'(2 projects)"));

    // The stored folder always ends in a slash: "/a/b" gains one, and empty text becomes "/".
    const struct
    {
        const char *in;
        const char *out;
    } folders[] = { { "/a/b/", "/a/b/" }, { "/a/b", "/a/b/" }, { "", "/" } };
    for (const auto &f : folders) {
        QVERIFY(model.setData(top, QString::fromLatin1(f.in), SolutionRole::Folder));
        QCOMPARE(top.data(SolutionRole::Folder).toString(), QString::fromLatin1(f.out));
    }
    // By this point the solution has a name, projects and a folder, and its icon is expected to be
    // valid.
    QVERIFY(top.data(SolutionRole::DecorationIcon).isValid());
}

// The path is split at its last slash; the folder keeps the slash. The name loses only its last
// suffix, so "Project 1.2.pvorn" gives "Project 1.2". A path ending in a slash, or an empty path,
// leaves both outputs empty.
void TestModel::projectSetFromFilePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::newRow("same folder") << "./p1.pvorn"
                                 << "./"
                                 << "p1";
    QTest::newRow("subfolder") << "./sub/p1.pvorn"
                               << "./sub/"
                               << "p1";
    QTest::newRow("absolute") << "/data/x/p1.pvorn"
                              << "/data/x/"
                              << "p1";
    QTest::newRow("dot in the name") << "./Project 1.2.pvorn"
                                     << "./"
                                     << "Project 1.2";
    QTest::newRow("no suffix") << "./plain"
                               << "./"
                               << "plain";
    QTest::newRow("ends with slash") << "./sub/"
                                     << ""
                                     << "";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
}

void TestModel::projectSetFromFilePath()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QString gotFolder;
    QString gotName;
    ProjectItem::setFromFilePath(path, gotFolder, gotName);
    QCOMPARE(gotFolder, folder);
    QCOMPARE(gotName, name);
}

void TestModel::projectFolderOnDisk()
{
    const QString solutionFolder = tempPath() + QLatin1Char('/');
    // The "sub" folder must exist before the cases run, because a "./" path is used only when its
    // folder exists on disk.
    QVERIFY(QDir().mkpath(tempPath(QStringLiteral("sub"))));
    ModelSolution model;
    model.setData(model.index(0, 0), solutionFolder, SolutionRole::Folder);

    // Each case gives the stored folder, the folder read back, and the file path. "./" paths that
    // exist resolve against the solution folder, and a missing one falls back to the solution
    // folder. Paths without "./" resolve even when missing. Absolute paths are kept, and empty
    // text gives null values. Resolved subfolders come back without a trailing slash.
    const struct
    {
        const char *stored;
        QString folder;
        QString file;
    } cases[] = {
        { "./", solutionFolder, solutionFolder + QStringLiteral("p.pvorn") },
        { "./sub/", tempPath(QStringLiteral("sub")), tempPath(QStringLiteral("sub/p.pvorn")) },
        { "./missing/", solutionFolder, solutionFolder + QStringLiteral("p.pvorn") },
        { "sub/", tempPath(QStringLiteral("sub")), tempPath(QStringLiteral("sub/p.pvorn")) },
        { "missing/", tempPath(QStringLiteral("missing")), tempPath(QStringLiteral("missing/p.pvorn")) },
        { "/other/drive/", QStringLiteral("/other/drive/"), QStringLiteral("/other/drive/p.pvorn") },
        { "", QString(), QString() },
    };
    for (const auto &c : cases) {
        // Each case adds a new project, and only that project's roles are checked.
        const QModelIndex project = addProject(model, QStringLiteral("p"), QString::fromLatin1(c.stored));
        QCOMPARE(project.data(ProjectRole::Folder).toString(), c.folder);
        QCOMPARE(project.data(ProjectRole::FilePath).toString(), c.file);
        // The solution entry is always the stored text followed by the file name, whatever the
        // folder resolves to.
        QCOMPARE(project.data(ProjectRole::SolutionEntry).toString(),
            QString::fromLatin1(c.stored) + QStringLiteral("p.pvorn"));
    }
    // Roles other than the name and the stored path accept anything and change nothing.
    const QModelIndex project = model.index(0, 0, model.index(0, 0));
    auto *item = static_cast<ProjectItem *>(project.internalPointer());
    QVERIFY(item->setData(ProjectRole::FilePath, QStringLiteral("/x")));
    // The name accepts only text, so the int 3 is refused and the name stays "p".
    QVERIFY(!item->setData(ProjectRole::Name, 3));
    QCOMPARE(project.data(ProjectRole::Name).toString(), QStringLiteral("p"));
}

// Contours are set on a controller through its view model. Each contour is stored as a leaf-first
// row path from the controller, and VyxItem::contourEnds turns the paths back into indexes.
void TestModel::contourPathsAndEnds()
{
    ModelSolution solution;
    const QModelIndex project = addProject(solution, QStringLiteral("p"));
    addController(solution, project, QStringLiteral("first"));
    // The controller is at row 1 of its project; the paths below still count from the controller.
    const QModelIndex vyxIndex = addController(solution, project, QStringLiteral("second"));
    VORNViewModel view(vyxIndex);
    const QModelIndex top = view.index(0, 0);
    const QModelIndex channel0 = view.index(0, 0, top);
    const QModelIndex channel1 = view.index(1, 0, top);
    addLine(view, channel0, QStringLiteral("c"), 10);
    // Channel 0 holds a line at row 0 and this node at row 1.
    const QModelIndex node = addTile(view, channel0, TileItem::TileNode);
    QModelIndex end0;
    // The node gets four lines at rows 0 to 3, so end0 is row 3.
    for (int i = 0; i < 4; ++i)
        end0 = addLine(view, node, QStringLiteral("c"), 5);
    const QModelIndex end1 = addLine(view, channel1, QStringLiteral("c"), 5);

    // SetContour fills the first path and then the second. A third call with an invalid index is
    // still reported as accepted.
    QVERIFY(view.setData(top, QVariant::fromValue(end0), VyxRole::SetContour));
    QVERIFY(view.setData(top, QVariant::fromValue(end1), VyxRole::SetContour));
    QVERIFY(view.setData(top, QVariant::fromValue(QModelIndex()), VyxRole::SetContour));
    const auto paths = top.data(VyxRole::ConturePaths).value<VyxItem::ConturePaths>();
    // end0 at rows {0, 1, 3} is stored reversed as {3, 1, 0}; end1 at {1, 0} as {0, 1}.
    QCOMPARE(paths.first, (QVector<int> { 3, 1, 0 }));
    QCOMPARE(paths.second, (QVector<int> { 0, 1 }));

    QPair<QModelIndex, QModelIndex> ends = VyxItem::contourEnds(&view);
    QCOMPARE(ends.first, end0);
    QCOMPARE(ends.second, end1);

    // A path that leaves the tree ends nowhere.
    auto broken = paths;
    // Reversed, this path is {0, 1, 9}, but the node has only four children.
    broken.first = { 9, 1, 0 };
    view.setData(top, QVariant::fromValue(broken), VyxRole::ConturePaths);
    QVERIFY(!VyxItem::contourEnds(&view).first.isValid());
    // The good paths are put back before the removal checks.
    view.setData(top, QVariant::fromValue(paths), VyxRole::ConturePaths);

    // Removing at a tile that ends no contour changes nothing; at channel 2's end only that one.
    QVERIFY(view.setData(top, QVariant::fromValue(node), VyxRole::RemoveContour));
    QCOMPARE(top.data(VyxRole::ConturePaths).value<VyxItem::ConturePaths>().first.size(), 3);
    QVERIFY(view.setData(top, QVariant::fromValue(end1), VyxRole::RemoveContour));
    ends = VyxItem::contourEnds(&view);
    QCOMPARE(ends.first, end0);
    QVERIFY(!ends.second.isValid());
    // ClearContours takes an empty value and drops both contours.
    QVERIFY(view.setData(top, QVariant(), VyxRole::ClearContours));
    QVERIFY(!VyxItem::contourEnds(&view).first.isValid());

    // The top index of a solution model is no line controller.
    QVERIFY(!VyxItem::contourEnds(&solution).first.isValid());
}

// The contour attributes are checked against a stored file in both directions: reading them finds
// the labelled tiles, and writing an equal scheme produces the same text.
void TestModel::contourAttributesMatchGoldenFile()
{
    // QFINDTESTDATA looks for the file next to the test sources or the test binary.
    QFile golden(QFINDTESTDATA("contours.pvorn"));
    QVERIFY(golden.open(QIODevice::ReadOnly));
    QDomDocument document;
    QVERIFY(document.setContent(&golden));
    const QDomElement goldenVyx = document.documentElement().firstChildElement(QStringLiteral("VYX"));

    // Read: the stored texts lead to the tiles labelled as the ends.
    ModelSolution solution;
    const QModelIndex project = addProject(solution, QStringLiteral("p"));
    const QModelIndex read = addController(solution, project, QStringLiteral("read"));
    // Loading goes through the item directly, so the model sends no signals for it.
    static_cast<VyxItem *>(read.internalPointer())->loadFromXml(goldenVyx);
    VORNViewModel readView(read);
    const QPair<QModelIndex, QModelIndex> ends = VyxItem::contourEnds(&readView);
    QCOMPARE(ends.first.data(TileRole::Label).toString(), QStringLiteral("end 1"));
    QCOMPARE(ends.second.data(TileRole::Label).toString(), QStringLiteral("end 2"));

    // Write: the same scheme built through the model, looped at the same tiles, stores the same texts.
    const QModelIndex built = addController(solution, project, QStringLiteral("v"));
    VORNViewModel view(built);
    const QModelIndex top = view.index(0, 0);
    // This builds channel 0 with a line at row 0 and a node at row 1. The node holds three lines
    // and then group end1 at row 3.
    addLine(view, view.index(0, 0, top), QStringLiteral("c"), 10);
    const QModelIndex node = addTile(view, view.index(0, 0, top), TileItem::TileNode);
    for (int i = 0; i < 3; ++i)
        addLine(view, node, QStringLiteral("c"), 5);
    const QModelIndex end1 = addGroup(view, node, QStringLiteral("g"), 1);
    // end2 is the first tile of the still-empty channel 1.
    const QModelIndex end2 = addGroup(view, view.index(1, 0, top), QStringLiteral("g"), 1);
    QVERIFY(view.setData(top, QVariant::fromValue(end1), VyxRole::SetContour));
    QVERIFY(view.setData(top, QVariant::fromValue(end2), VyxRole::SetContour));
    QDomDocument out;
    const QDomElement written = static_cast<VyxItem *>(built.internalPointer())->toXml(out);
    // Only the two contour attributes are compared. hasAttribute keeps a missing attribute from
    // passing as two empty strings.
    for (const QString &name : { QStringLiteral("Conture1stCh"), QStringLiteral("Conture2ndCh") }) {
        QVERIFY(goldenVyx.hasAttribute(name));
        QCOMPARE(written.attribute(name), goldenVyx.attribute(name));
    }
}

// Each path is tried on both models over the same PathFixture. addRow builds the row name from the
// format string.
void TestModel::rowPathsBothWays_data()
{
    QTest::addColumn<bool>("viewModel");
    QTest::addColumn<RowPath>("path");
    for (bool viewModel : { true, false }) {
        const char *model = viewModel ? "view model" : "solution model";
        QTest::addRow("%s: tile under a tile", model) << viewModel << RowPath { 1, 1, 2 };
        QTest::addRow("%s: first tile of a channel", model) << viewModel << RowPath { 1, 0 };
        QTest::addRow("%s: channel", model) << viewModel << RowPath { 1 };
    }
}

void TestModel::rowPathsBothWays()
{
    QFETCH(bool, viewModel);
    QFETCH(RowPath, path);
    PathFixture f;
    VORNViewModel view(f.controller);
    // Both branches point at the same fixture tree; only the model used to walk it differs.
    const QAbstractItemModel *model = viewModel ? static_cast<QAbstractItemModel *>(&view) : &f.solution;
    // In the view model the controller is row 0 at the top; in the solution it is row 2 of its
    // project. The paths below it are the same in both.
    const QModelIndex controller = viewModel ? view.index(0, 0) : f.controller;

    // The expected index is built by walking the path one row at a time with plain index calls.
    QModelIndex expected = controller;
    for (int row : path)
        expected = model->index(row, 0, expected);
    QVERIFY(expected.isValid());
    QCOMPARE(RowPaths::indexAt(model, controller, path), expected);
    QCOMPARE(RowPaths::pathOf(expected), path);

    // A controller stores its contours the other way up.
    const QVector<int> contour = RowPaths::toContour(path);
    QCOMPARE(contour.first(), path.last());
    QCOMPARE(RowPaths::fromContour(contour), path);
    // The contour's text form must parse back to the same numbers.
    QCOMPARE(RowPaths::contourFromText(RowPaths::contourText(contour)), contour);
}

void TestModel::rowPathLeavingTheTree_data()
{
    QTest::addColumn<RowPath>("path");
    // An empty path would name the controller itself, yet indexAt is expected to return an invalid
    // index for it.
    QTest::newRow("empty path names the controller") << RowPath();
    QTest::newRow("no third channel") << RowPath { 2 };
    QTest::newRow("row beyond the children") << RowPath { 1, 1, 3 };
    // Row 0 of channel 1 is a line with no children, so nothing lies below it.
    QTest::newRow("below a leaf") << RowPath { 1, 0, 0 };
    QTest::newRow("negative row") << RowPath { 1, -1 };
}

void TestModel::rowPathLeavingTheTree()
{
    QFETCH(RowPath, path);
    PathFixture f;
    VORNViewModel view(f.controller);
    QVERIFY(!RowPaths::indexAt(&view, view.index(0, 0), path).isValid());
    QVERIFY(!RowPaths::indexAt(&f.solution, f.controller, path).isValid());
    // Neither the controller nor anything above it has a path.
    QVERIFY(RowPaths::pathOf(view.index(0, 0)).isEmpty());
    // The controller's parent is its project, which also has no path.
    QVERIFY(RowPaths::pathOf(f.controller.parent()).isEmpty());
    QVERIFY(RowPaths::pathOf(QModelIndex()).isEmpty());
}

void TestModel::viewModelOfControllerAtRowTwo()
{
    ModelSolution solution;
    const QModelIndex project = addProject(solution, QStringLiteral("p"));
    addController(solution, project, QStringLiteral("a"));
    addController(solution, project, QStringLiteral("b"));
    const QModelIndex third = addController(solution, project, QStringLiteral("c"));
    // The view model is built on a controller that is not at row 0 of its parent.
    QCOMPARE(third.row(), 2);

    VORNViewModel view(third);
    // The view shows one top row, the controller, with one column.
    QCOMPARE(view.rowCount(), 1);
    QCOMPARE(view.columnCount(), 1);
    const QModelIndex top = view.index(0, 0);
    QCOMPARE(top.row(), 0);
    QCOMPARE(top.data(VyxRole::Name).toString(), QStringLiteral("c"));
    const QModelIndex channel = view.index(1, 0, top);
    const QModelIndex parent = view.parent(channel);
    // Asked for a channel's parent, the view reports row 2, the controller's row in the solution,
    // even though the top index is row 0. Both point at the same item.
    QCOMPARE(parent.row(), 2);
    QCOMPARE(parent.internalPointer(), top.internalPointer());
    QVERIFY(!view.parent(top).isValid());
    // A controller has two channels, so row 2 does not exist.
    QVERIFY(!view.index(2, 0, top).isValid());
    QCOMPARE(view.childCount(top), 2);
    // childCount of the root is 0, though rowCount of the root is 1.
    QCOMPARE(view.childCount(QModelIndex()), 0);

    // Roles 0 and 1 are never written through a model, even where the item would take them.
    QVERIFY(!view.setData(channel, QStringLiteral("x"), 0));
    // An invalid index is refused for any role.
    QVERIFY(!view.setData(QModelIndex(), QStringLiteral("x"), ChannelRole::Name));
    QVERIFY(view.setData(channel, QStringLiteral("x"), ChannelRole::Name));
    QCOMPARE(channel.data(0).toString(), QStringLiteral("x"));

    // Header data accepts only text, and only the horizontal header has any.
    QVERIFY(!view.setHeaderData(0, Qt::Horizontal, 5));
    QVERIFY(view.setHeaderData(0, Qt::Horizontal, QStringLiteral("Line")));
    QCOMPARE(view.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Line"));
    QVERIFY(!view.headerData(0, Qt::Vertical).isValid());

    ModelSolution empty;
    // A solution with nothing added still has its single top row.
    QCOMPARE(empty.rowCount(QModelIndex()), 1);
}

void TestModel::viewModelWhenItsControllerGoes_data()
{
    QTest::addColumn<int>("levelsUp");
    QTest::addColumn<int>("rowOffset");
    QTest::addColumn<bool>("stays");
    // The row removed is found levelsUp levels above the controller, rowOffset rows from it.
    QTest::newRow("controller removed") << 0 << 0 << false;
    QTest::newRow("its project removed") << 1 << 0 << false;
    QTest::newRow("controller before it removed") << 0 << -1 << true;
    QTest::newRow("project before it removed") << 1 << -1 << true;
}

void TestModel::viewModelWhenItsControllerGoes()
{
    QFETCH(int, levelsUp);
    QFETCH(int, rowOffset);
    QFETCH(bool, stays);
    ModelSolution solution;
    addController(solution, addProject(solution, QStringLiteral("p0")), QStringLiteral("other"));
    const QModelIndex project = addProject(solution, QStringLiteral("p1"));
    addController(solution, project, QStringLiteral("before"));
    const QModelIndex controller = addController(solution, project, QStringLiteral("shown"));
    addLine(solution, solution.index(0, 0, controller), QStringLiteral("c"), 5);

    VORNViewModel view(controller);
    // The held index is the line in channel 0, reached through the view as top, channel 0, row 0.
    const QPersistentModelIndex heldTile(view.index(0, 0, view.index(0, 0, view.index(0, 0))));
    QVERIFY(heldTile.isValid());
    // The spy counts resets of the view. The view is expected to reset only when its own
    // controller goes away.
    QSignalSpy reset(&view, &QAbstractItemModel::modelReset);

    QModelIndex removed = controller;
    // Climbing levelsUp parents selects either the controller or its project. rowOffset −1 then
    // selects the sibling before it: controller "before" or project "p0".
    for (int i = 0; i < levelsUp; ++i)
        removed = removed.parent();
    QVERIFY(solution.removeRows(removed.row() + rowOffset, 1, removed.parent()));

    const QModelIndex top = view.index(0, 0);
    // When an earlier sibling is removed, the view still shows "shown" even though the
    // controller's row in the solution moved up.
    QCOMPARE(top.data(VyxRole::Name).toString(), stays ? QStringLiteral("shown") : QString());
    QCOMPARE(view.rowCount(), stays ? 1 : 0);
    QCOMPARE(heldTile.isValid(), stays);
    // Losing the controller resets the view exactly once and invalidates the held index. Removing
    // an unrelated row does neither.
    QCOMPARE(reset.count(), stays ? 0 : 1);
    if (stays)
        return;
    // Every call on the emptied model is safe and finds nothing.
    QVERIFY(!top.isValid());
    QVERIFY(!view.data(top, VyxRole::Name).isValid());
    QVERIFY(!view.setData(top, QStringLiteral("x"), VyxRole::Name));
    QVERIFY(!view.insertRows(0, 1, top));
    QCOMPARE(view.childCount(top), 0);
    QVERIFY(!VyxItem::contourEnds(&view).first.isValid());
}

void TestModel::viewModelOutlivesItsSourceModel()
{
    // The solution is created on the heap so it can be deleted while the view still exists.
    auto *solution = new ModelSolution;
    const QModelIndex controller
        = addController(*solution, addProject(*solution, QStringLiteral("p")), QStringLiteral("v"));
    VORNViewModel view(controller);
    const QPersistentModelIndex heldChannel(view.index(1, 0, view.index(0, 0)));
    QSignalSpy reset(&view, &QAbstractItemModel::modelReset);
    // Deleting the source resets the view once, drops its persistent indexes, and leaves it with
    // no rows.
    delete solution;
    QCOMPARE(reset.count(), 1);
    QVERIFY(!heldChannel.isValid());
    QVERIFY(!view.index(0, 0).data(VyxRole::Name).isValid());
    QCOMPARE(view.rowCount(), 0);
}

// dataChanged is emitted only for accepted writes. VoltageDown refuses the int 5 but takes the
// double 5.0.
void TestModel::modelSignalsOnlyOnSuccess()
{
    ModelSolution model;
    const QModelIndex vyx = addController(model, addProject(model, QStringLiteral("p")), QStringLiteral("v"));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(!model.setData(vyx, 5, VyxRole::VoltageDown));
    QCOMPARE(changed.count(), 0);
    QVERIFY(model.setData(vyx, 5.0, VyxRole::VoltageDown));
    QCOMPARE(changed.count(), 1);
    // The signal's first argument is the changed index, here the controller itself.
    QCOMPARE(changed.at(0).at(0).value<QModelIndex>(), vyx);
}

// The channel holds two tiles, so inserting is allowed at rows 0 to 2 and removing covers rows 0
// to 1. A zero count or a negative row is refused.
void TestModel::insertAndRemoveRangeChecks_data()
{
    QTest::addColumn<bool>("insert");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("ok");
    QTest::newRow("insert at end") << true << 2 << 1 << true;
    QTest::newRow("insert at start") << true << 0 << 3 << true;
    QTest::newRow("insert past end") << true << 3 << 1 << false;
    QTest::newRow("insert negative row") << true << -1 << 1 << false;
    QTest::newRow("insert zero count") << true << 0 << 0 << false;
    QTest::newRow("remove all") << false << 0 << 2 << true;
    QTest::newRow("remove last") << false << 1 << 1 << true;
    QTest::newRow("remove past end") << false << 1 << 2 << false;
    QTest::newRow("remove negative row") << false << -1 << 1 << false;
    QTest::newRow("remove zero count") << false << 0 << 0 << false;
}

void TestModel::insertAndRemoveRangeChecks()
{
    QFETCH(bool, insert);
    QFETCH(int, row);
    QFETCH(int, count);
    QFETCH(bool, ok);
    ModelSolution model;
    const QModelIndex vyx = addController(model, addProject(model, QStringLiteral("p")), QStringLiteral("v"));
    const QModelIndex channel = model.index(0, 0, vyx);
    addTile(model, channel, TileItem::TileNode);
    addTile(model, channel, TileItem::TileLine);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsAboutToBeInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsAboutToBeRemoved);
    const bool result = insert ? model.insertRows(row, count, channel) : model.removeRows(row, count, channel);
    QCOMPARE(result, ok);
    // A successful call emits exactly one about-to signal; a refused one emits none.
    QCOMPARE(inserted.count() + removed.count(), ok ? 1 : 0);
    // For example, inserting 3 at the start gives 5 rows, and removing the last row leaves 1.
    QCOMPARE(model.rowCount(channel), ok ? (insert ? 2 + count : 2 - count) : 2);
    // Rows are never inserted or removed at the root.
    QVERIFY(!model.insertRows(0, 1, QModelIndex()));
    QVERIFY(!model.removeRows(0, 1, QModelIndex()));
}

// In the solution model the top, project and controller rows are selectable and enabled. The
// controller is also marked as having no children. Channels, tiles and the invalid index get no
// flags.
void TestModel::solutionFlagsAndRecentElement()
{
    ModelSolution model;
    const QModelIndex top = model.index(0, 0);
    const QModelIndex project = addProject(model, QStringLiteral("p"));
    const QModelIndex vyx = addController(model, project, QStringLiteral("v"));
    const QModelIndex channel = model.index(0, 0, vyx);
    const QModelIndex tile = addTile(model, channel, TileItem::TileNode);
    const Qt::ItemFlags usable = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    QCOMPARE(model.flags(top), usable);
    QCOMPARE(model.flags(project), usable);
    QCOMPARE(model.flags(vyx), usable | Qt::ItemNeverHasChildren);
    QCOMPARE(model.flags(channel), Qt::ItemFlags());
    QCOMPARE(model.flags(tile), Qt::ItemFlags());
    QCOMPARE(model.flags(QModelIndex()), Qt::ItemFlags());

    model.setData(top, QStringLiteral("s1"), SolutionRole::Name);
    model.setData(top, QStringLiteral("/work/F"), SolutionRole::Folder);
    const RecentElement recent = model.recentElement();
    QCOMPARE(recent.name, QStringLiteral("s1"));
    // The recent path is the folder with its added trailing slash, then the name and ".svorn".
    QCOMPARE(recent.path, QStringLiteral("/work/F/s1.svorn"));
    // The recent element does not start out pinned.
    QVERIFY(!recent.pinned);
}

// The list has 36 captions, indexed by code, and each starts with its code and " - ".
void TestModel::typeListCaptions()
{
    const QStringList list = AddressUnitTypes::makeTypeList();
    QCOMPARE(list.size(), 36);
    for (int code = 0; code < list.size(); ++code)
        QVERIFY2(list.at(code).startsWith(QString::number(code) + QStringLiteral(" - ")), qPrintable(list.at(code)));
    QCOMPARE(list.first(), QStringLiteral("0 - Unknow type"));
    QCOMPARE(list.last(), QStringLiteral("35 - Relay unit"));
    // typeList returns the same object on every call, while makeTypeList builds a new list each
    // time.
    QCOMPARE(&AddressUnitTypes::typeList(), &AddressUnitTypes::typeList());
    // Codes outside 0 to 35 give an empty caption.
    QCOMPARE(AddressUnitTypes::caption(-1), QString());
    QCOMPARE(AddressUnitTypes::caption(36), QString());
    QCOMPARE(AddressUnitTypes::caption(20), QStringLiteral("20 - Automatic smoke"));
}

void TestModel::typeListTranslation()
{
    UpperCaseTranslator translator;
    // The translator is installed only while the list is built. The text is translated at build
    // time, and later lists see the original text.
    QCoreApplication::installTranslator(&translator);
    const QStringList list = AddressUnitTypes::makeTypeList();
    QCoreApplication::removeTranslator(&translator);
    // The code prefix is not part of the translated text.
    QCOMPARE(list.at(13), QStringLiteral("13 - OPTOELECTRONIC ACTIVE DOUBLE BLOCK 1"));
    // Built again without the translator, the same entry keeps its original case.
    QCOMPARE(AddressUnitTypes::makeTypeList().at(13), QStringLiteral("13 - Optoelectronic active double block 1"));
}

// Decoration roles hand out icons, which need a GUI application to load their pictures.
QTEST_MAIN(TestModel)
#include "tst_model.moc"
