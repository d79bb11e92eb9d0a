/*
 * Tests CalculateVyx on schemes built with SchemeBuilder: drops along channels, the summed
 * capacitance, resistance, consumption and addresses, the verdict drawn from them, suitable cables
 * listed from a component base file, and drops walked between points on two channels. A
 * calculation runs either on the solution model with prepareChannel(controller), or on a
 * VORNViewModel rooted at the controller with prepareAll, where view.index(0, 0) is the
 * controller. Base files go under dataFolder() or tempPath(), and user messages are collected by
 * prompter(), both from TestFixture.
 */
#include "calculatevyx.h"
#include "schemebuilder.h"
#include "testfiles.h"
#include "testfixture.h"

#include "apppaths.h"
#include "vornviewmodel.h"

#include <QFile>
#include <QStandardItemModel>
#include <QtTest>

namespace {

// The verdicts: message, colour and error flag.
struct Verdict
{
    const char *message;
    QColor color;
    bool error;
};

// Warnings mark schemes that cannot be judged, and red marks exceeded limits. Only the
// empty-scheme and no-length verdicts set the error flag.
const QColor kWarning(255, 128, 64);
const QColor kExceeded(255, 0, 0);
const Verdict kEmptyScheme { "Scheme is empty, the calculation is not possible", kWarning, true };
const Verdict kNoLength { "In the scheme a single piece of cable, or a select group of AU with empty checking cable.",
    kWarning, true };
const Verdict kNoConsumer { "In the scheme there is no consumer AU, the calculation is not possible.", kWarning,
    false };
const Verdict kEmptyCable { "Select an empty checking cable, you can see the values found in the \"report\".", kWarning,
    false };
const Verdict kCapacitance { "Calculated cable does not fit. Exceeded the value of the capacitance.", kExceeded,
    false };
const Verdict kResistance { "Calculated cable does not fit. Exceeded the value of the total resistance.", kExceeded,
    false };
const Verdict kConsumption { "Calculated cable does not fit. Exceeded the value of total consumption.", kExceeded,
    false };
const Verdict kAddresses { "Exceeded the value of the number of addressable devices.", kExceeded, false };
const Verdict kVoltageDrop { "Calculated cable does not fit. Exceeded the value of voltage drop.", kExceeded, false };
const Verdict kNormal { "All values are normal. The cable can be used for this scheme.", QColor(Qt::darkGreen), false };

// All three fields must match, so a right message with the wrong colour or flag still fails.
void compareVerdict(const VyxCalcResult &r, const Verdict &expected)
{
    QCOMPARE(r.message, QString::fromLatin1(expected.message));
    QCOMPARE(r.color, expected.color);
    QCOMPARE(r.error, expected.error);
}

// One value written before the second calculation; an empty path names the controller.
struct Edit
{
    RowPath path;
    int role;
    QVariant value;
};
using Edits = QVector<Edit>;

// Fields are kept as raw strings so tests can write unreadable or out-of-range attribute values
// into the base.
struct Cable
{
    const char *name;
    const char *size;
    const char *resistance;
    const char *capacity;
};

// Each cable becomes one Cable element whose attributes are pasted in unescaped, followed by an
// empty Sensors element.
QByteArray baseXml(const QVector<Cable> &cables)
{
    QByteArray xml = "<ComponentsBase>\n    <Cables>\n";
    for (const Cable &c : cables) {
        xml += QByteArray("        <Cable Name=\"") + c.name + "\" Size=\"" + c.size + "\" Resistance=\"" + c.resistance
            + "\" Capacity=\"" + c.capacity + "\"/>\n";
    }
    xml += "    </Cables>\n    <Sensors/>\n</ComponentsBase>\n";
    return xml;
}

// Collects the text of one column across every row, for comparing a listing in order.
QStringList column(const QStandardItemModel *model, int col)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->item(row, col)->text();
    return texts;
}

// A line and a three-unit group in channel 0, both with their own cable; the suitable-cable scheme.
void buildCableScheme(SchemeBuilder &b)
{
    // Tried with the candidate "Fits 2x0.8" (10 Ohm/km, 50 nF/km), the capacitance is 100 m of
    // line plus 2 segments of 50 m, 200 m x 50 nF/km = 0.01 uF, against the limit of 0.02.
    b.setLimits(0.045, 0.02, 40.0, 10.0, 10);
    b.line({ 0 }, 1.0, 1.0, 100.0);
    // The scheme's own cable is 1 Ohm/km and 1 nF/km, so its own sums are 0.4 Ohm and 0.0002 uF.
    b.group({ 0 }, 1.0, 3, 1, false, 1.0, 1.0, 50.0);
}

// Channel 0: line, two-unit group, line; channel 1: line, one-unit group, line; looped at both ends.
void buildSimpleLoop(SchemeBuilder &b)
{
    // Gives the 1.1 factor that the loop tests read into 2.2 Ohm per 100 m of line.
    b.setTemperature(4.0, 45.0);
    b.line({ 0 }, 10.0, 50.0, 100.0);
    b.group({ 0 }, 1.0, 2, 1, false, 10.0, 50.0, 10.0);
    b.line({ 0 }, 10.0, 50.0, 100.0);
    b.line({ 1 }, 10.0, 50.0, 100.0);
    b.group({ 1 }, 2.0, 1);
    b.line({ 1 }, 10.0, 50.0, 50.0);
    // The contour ends are the last lines of both channels, which VyxItem::contourEnds later
    // returns as the two points.
    b.setContours({ 0, 2 }, { 1, 2 });
}

} // namespace

// Registers Edit and Verdict so data-driven columns and QFETCH can carry them, including Edits as
// a vector of Edit.
Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(Verdict)

class TestCalculation : public TestFixture
{
    Q_OBJECT
private slots:
    void lineThenGroupWithInsulators()
    {
        SchemeBuilder b;
        b.setTemperature(4.0, 45.0); // factor 1.1
        const RowPath line = b.line({ 0 }, 20.0, 50.0, 100.0);
        const RowPath group = b.group({ 0 }, 1.0, 3, 1, true, 40.0, 60.0, 10.0);
        // The view is rooted at the controller, so view.index(0, 0) below is the controller.
        VORNViewModel view(b.controller());
        CalculateVyx calc(&view);
        calc.prepareAll();
        const QMap<QModelIndex, double> drops = calc.dropsOrdinary();
        const VyxCalcResult r = calc.results(view.index(0, 0));

        // C: 50 nF/km x 100 m + 2 segments x 60 nF/km x 10 m + 3 insulators x 0.5 nF.
        COMPARE_NEAR(r.capacitanceUf, 0.005 + 0.0012 + 0.0015);
        // R: 2 x 100 m x 20 Ohm/km x 1.1 + 2 segments x 2 x 10 m x 40 Ohm/km x 1.1 + 3 x 0.025 Ohm.
        COMPARE_NEAR(r.resistanceOhm, 4.4 + 1.76 + 0.075);
        // Insulators add 0.025 Ohm each without the 1.1 factor, as the 0.075 term in the sum
        // shows.
        COMPARE_NEAR(r.consumptionMa, 3.0);
        QCOMPARE(r.unitCount, 3);
        QCOMPARE(r.occupiedAddresses, 3);
        COMPARE_NEAR(r.temperatureC, 45.0);
        compareVerdict(r, kNormal);
        // Line: 3 mA over 0.044 Ohm/m x 100 m; group: segments carry 1 and 2 mA over 0.88 Ohm each.
        SchemeBuilder::compareDrops(drops, &view, view.index(0, 0), { { line, 0.0132 }, { group, 0.0132 + 0.00264 } });
    }

    void branchNode()
    {
        SchemeBuilder b;
        // No temperature is set here, so resistances are unscaled: 2 x 200 m x 10 Ohm/km = 4 Ohm,
        // and 6 mA gives 0.024 V.
        const RowPath a = b.line({ 0 }, 10.0, 100.0, 200.0);
        const RowPath node = b.node({ 0 });
        const RowPath branchLine = b.line(node, 10.0, 100.0, 100.0);
        b.group(node, 2.0, 1, 1);
        const RowPath c = b.line({ 0 }, 10.0, 100.0, 25.0);
        b.group({ 0 }, 4.0, 1, 2);

        // Runs on the solution model directly, so the controller index comes from the builder, not
        // from a view.
        CalculateVyx calc(&b.model());
        calc.prepareChannel(b.controller());
        const QMap<QModelIndex, double> drops = calc.dropsOrdinary();
        const VyxCalcResult r = calc.results(b.controller());

        COMPARE_NEAR(calc.consumptionAfter(b.at(a)), 6.0);
        // The node's value counts only the 4 mA unit in the chain after it, not the 2 mA branch
        // unit, while the line before the node carries both.
        COMPARE_NEAR(calc.consumptionAfter(b.at(node)), 4.0);
        // The line before the node carries the branch; the branch and the chain after the node
        // both start from the drop at the node (0.024 V) and do not load each other.
        SchemeBuilder::compareDrops(
            drops, &b.model(), b.controller(), { { a, 0.024 }, { branchLine, 0.028 }, { c, 0.026 } });
        // Lines of 200 m, 100 m and 25 m give 4 + 2 + 0.5 Ohm. The same 325 m at 100 nF/km give
        // 0.0325 uF.
        COMPARE_NEAR(r.resistanceOhm, 6.5);
        COMPARE_NEAR(r.capacitanceUf, 0.0325);
        COMPARE_NEAR(r.consumptionMa, 6.0);
        QCOMPARE(r.unitCount, 2);
        // One address from the branch unit plus two from the unit after the node.
        QCOMPARE(r.occupiedAddresses, 3);
        compareVerdict(r, kNormal);
    }

    void emptyScheme()
    {
        SchemeBuilder b;
        VORNViewModel view(b.controller());
        CalculateVyx calc(&view);
        calc.prepareAll();
        // With no tiles there are no drops, and the sums and address count stay at zero.
        QVERIFY(calc.dropsOrdinary().isEmpty());
        const VyxCalcResult r = calc.results(view.index(0, 0));
        compareVerdict(r, kEmptyScheme);
        QCOMPARE(r.capacitanceUf, 0.0);
        QCOMPARE(r.resistanceOhm, 0.0);
        QCOMPARE(r.occupiedAddresses, 0);
    }

    void verdicts_data()
    {
        QTest::addColumn<bool>("tiles");
        QTest::addColumn<Edits>("edits");
        QTest::addColumn<int>("limitAtMeasure");
        QTest::addColumn<Verdict>("verdict");
        // The scheme: C 0.01 uF, R 8 Ohm, I 3 mA, 2 addresses, drops 0.008 V and 0.004 V. Lines are
        // rows 0 and groups rows 1 of both channels; an empty path names the controller.
        const int none = -1;
        QTest::newRow("empty scheme") << false << Edits() << none << kEmptyScheme;
        // Both lines with zero length give the only error verdict among the built schemes.
        QTest::newRow("no length, units consume")
            << true << Edits { { { 0, 0 }, TileRole::Length, 0.0 }, { { 1, 0 }, TileRole::Length, 0.0 } } << none
            << kNoLength;
        QTest::newRow("no consumer") << true
                                     << Edits { { { 0, 1 }, TileRole::Consumption, 0.0 },
                                            { { 1, 1 }, TileRole::Consumption, 0.0 } }
                                     << none << kNoConsumer;
        // Channel 0's line made cable-free outranks a consumption limit of 1 mA that the 3 mA
        // scheme exceeds.
        QTest::newRow("empty cable beats an exceeded limit")
            << true
            << Edits { { { 0, 0 }, TileRole::Resistance, 0.0 }, { { 0, 0 }, TileRole::Capacity, 0.0 },
                   { {}, VyxRole::SumConsumption, 1.0 } }
            << none << kEmptyCable;
        // Each row tightens one limit just below the measurement: 0.005 < 0.01 uF, 7 < 8 Ohm, 2.5
        // < 3 mA, 1 < 2 addresses and 0.005 < 0.008 V.
        QTest::newRow("capacitance") << true << Edits { { {}, VyxRole::Capacity, 0.005 } } << none << kCapacitance;
        QTest::newRow("resistance") << true << Edits { { {}, VyxRole::SumResistance, 7.0 } } << none << kResistance;
        QTest::newRow("consumption") << true << Edits { { {}, VyxRole::SumConsumption, 2.5 } } << none << kConsumption;
        QTest::newRow("addresses") << true << Edits { { {}, VyxRole::MaxCountAddress, 1 } } << none << kAddresses;
        QTest::newRow("voltage drop") << true << Edits { { {}, VyxRole::VoltageDown, 0.005 } } << none << kVoltageDrop;
        QTest::newRow("normal") << true << Edits() << none << kNormal;
        // Limits equal to the measurement still pass the verdict, so its comparisons accept
        // equality.
        QTest::newRow("capacitance equal to limit") << true << Edits() << int(VyxRole::Capacity) << kNormal;
        QTest::newRow("drop equal to limit") << true << Edits() << int(VyxRole::VoltageDown) << kNormal;
        QTest::newRow("addresses equal to limit") << true << Edits() << int(VyxRole::MaxCountAddress) << kNormal;
    }
    void verdicts()
    {
        QFETCH(bool, tiles);
        QFETCH(Edits, edits);
        QFETCH(int, limitAtMeasure);
        QFETCH(Verdict, verdict);
        SchemeBuilder b;
        if (tiles) {
            b.line({ 0 }, 20.0, 50.0, 100.0);
            b.group({ 0 }, 2.0, 1, 1);
            b.line({ 1 }, 20.0, 50.0, 100.0);
            b.group({ 1 }, 1.0, 1, 1);
        }
        VORNViewModel view(b.controller());
        CalculateVyx calc(&view);
        calc.prepareAll();
        // The largest drop over all tiles is channel 0's 0.008 V: 2 mA over 2 x 100 m x 20 Ohm/km.
        // It becomes the drop limit in the equality rows.
        double highestDrop = 0;
        for (double v : calc.dropsOrdinary())
            highestDrop = qMax(highestDrop, v);
        // Measured before any edit, so the equality rows use the sums of the unedited scheme.
        const VyxCalcResult measured = calc.results(view.index(0, 0));
        if (tiles)
            COMPARE_NEAR(highestDrop, 0.008);

        // Edits go into the same solution model that the view and calc were built on, so the
        // second run sees them.
        for (const Edit &edit : edits) {
            if (edit.path.isEmpty())
                b.setController(edit.role, edit.value);
            else
                b.set(edit.path, edit.role, edit.value);
        }
        // The limit set to what the engine itself measured passes.
        const QMap<int, QVariant> measures { { VyxRole::Capacity, measured.capacitanceUf },
            { VyxRole::VoltageDown, highestDrop }, { VyxRole::MaxCountAddress, measured.occupiedAddresses } };
        if (limitAtMeasure >= 0)
            b.setController(limitAtMeasure, measures.value(limitAtMeasure));

        // Prepared and drops computed again before the verdict, as in the first run, so the judged
        // values are those of the edited scheme.
        calc.prepareAll();
        calc.dropsOrdinary();
        compareVerdict(calc.results(view.index(0, 0)), verdict);
    }

    void groupTerms_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("addresses");
        QTest::addColumn<double>("capacitance");
        QTest::addColumn<double>("resistance");
        // Line: 0.005 uF, 4 Ohm. Segments of 10 m at 40 Ohm/km, 60 nF/km; insulators 0.5 nF, 0.025 Ohm.
        QTest::newRow("no units") << 0 << 2 << 0.005 << 4.0;
        // One unit has no neighbour, so only its insulator is added: 0.0005 uF and 0.025 Ohm.
        QTest::newRow("one unit") << 1 << 2 << 0.0055 << 4.025;
        // Three units give two 10 m segments (2 x 0.6 nF and 2 x 0.8 Ohm) and three insulators (3
        // x 0.5 nF and 3 x 0.025 Ohm).
        QTest::newRow("three units") << 3 << 6 << 0.005 + 0.0012 + 0.0015 << 4.0 + 1.6 + 0.075;
    }
    void groupTerms()
    {
        QFETCH(int, count);
        QFETCH(int, addresses);
        QFETCH(double, capacitance);
        QFETCH(double, resistance);
        SchemeBuilder b;
        b.line({ 0 }, 20.0, 50.0, 100.0);
        b.group({ 0 }, 1.0, count, 2, true, 40.0, 60.0, 10.0);
        CalculateVyx calc(&b.model());
        calc.prepareChannel(b.controller());
        // Sums are read without computing drops first.
        const VyxCalcResult r = calc.results(b.controller());
        QCOMPARE(r.occupiedAddresses, addresses);
        QCOMPARE(r.unitCount, count);
        COMPARE_NEAR(r.capacitanceUf, capacitance);
        COMPARE_NEAR(r.resistanceOhm, resistance);
    }

    void resultsFollowTreeChanges()
    {
        SchemeBuilder b;
        b.line({ 0 }, 20.0, 50.0, 100.0);
        const RowPath group = b.group({ 0 }, 1.0, 3, 1);
        VORNViewModel view(b.controller());
        CalculateVyx calc(&view);
        calc.prepareAll();
        const VyxCalcResult first = calc.results(view.index(0, 0));
        QCOMPARE(first.occupiedAddresses, 3);
        // A second read without changes returns the same sums.
        const VyxCalcResult again = calc.results(view.index(0, 0));
        QCOMPARE(again.capacitanceUf, first.capacitanceUf);
        QCOMPARE(again.resistanceOhm, first.resistanceOhm);

        // Through the view model, as the editor writes.
        view.setData(SchemeBuilder::at(&view, view.index(0, 0), group), 2, TileRole::CountBusyAddress);
        // No prepareAll in between: the results already reflect a per-unit address count of 2 x 3
        // units.
        QCOMPARE(calc.results(view.index(0, 0)).occupiedAddresses, 6);
        QCOMPARE(calc.addressCount(view.index(0, 0)), 6);
        // The parent is channel 0 inside the view, so both of its tiles are removed and nothing
        // consumes anymore.
        view.removeRows(0, 2, view.index(0, 0, view.index(0, 0)));
        QCOMPARE(calc.results(view.index(0, 0)).message, QString::fromLatin1(kEmptyScheme.message));
    }

    void suitableCables()
    {
        // "Lines only fit" at 150 nF/km gives 0.015 uF on the line alone but 0.03 with the
        // segments. "Drop too high" gives 0.036 V on the line, then 0.018 V more over two 6 Ohm
        // segments carrying 2 and 1 mA, past 0.045.
        QVERIFY(writeFile(dataFolder() + QStringLiteral("/ComponentBase.cbvyx"),
            baseXml({ { "Fits 2x0.8", "0.8", "10", "50" }, { "Zero", "0", "0", "0" },
                { "Lines only fit", "1", "10", "150" }, { "Drop too high", "1", "60", "10" },
                { "Fits 2x1.5", "1.5", "5.5", "40" } })));
        SchemeBuilder b;
        buildCableScheme(b);
        CalculateVyx calc(&b.model());
        const QStandardItemModel *list = calc.suitableCables(b.controller());

        QCOMPARE(list->columnCount(), 4);
        const QStringList headers { QStringLiteral("Name"), QStringLiteral("Size, mm"),
            QStringLiteral("Resistance, Ohm/km"), QStringLiteral("Capacity, nF/km") };
        for (int i = 0; i < 4; ++i)
            QCOMPARE(list->headerData(i, Qt::Horizontal).toString(), headers.at(i));
        // Groups take the cable too: 150 nF/km fits the lines alone but not with the group's
        // segments, and 60 Ohm/km only exceeds the drop inside the group.
        QCOMPARE(column(list, 0), QStringList({ QStringLiteral("Fits 2x0.8"), QStringLiteral("Fits 2x1.5") }));
        QCOMPARE(column(list, 1), QStringList({ QStringLiteral("0.8"), QStringLiteral("1.5") }));
        QCOMPARE(column(list, 2), QStringList({ QStringLiteral("10"), QStringLiteral("5.5") }));
        QCOMPARE(column(list, 3), QStringList({ QStringLiteral("50"), QStringLiteral("40") }));
        // A readable base produces no prompt.
        QVERIFY(prompter().messages.isEmpty());

        // The checking cable is gone afterwards: the scheme's own cable counts again.
        calc.prepareChannel(b.controller());
        const VyxCalcResult r = calc.results(b.controller());
        COMPARE_NEAR(r.capacitanceUf, 0.0002);
        COMPARE_NEAR(r.resistanceOhm, 0.4);

        // A second listing shows the base once.
        QCOMPARE(calc.suitableCables(b.controller())->rowCount(), 2);
    }

    void suitableAtLimit_data()
    {
        QTest::addColumn<int>("limitRole");
        QTest::addColumn<bool>("listed");
        QTest::newRow("capacitance equal to limit") << int(VyxRole::Capacity) << false;
        // The listing rejects a candidate whose capacitance equals the limit but accepts a drop
        // equal to it, while the verdict below passes both.
        QTest::newRow("drop equal to limit") << int(VyxRole::VoltageDown) << true;
    }
    void suitableAtLimit()
    {
        QFETCH(int, limitRole);
        QFETCH(bool, listed);
        QVERIFY(writeFile(
            dataFolder() + QStringLiteral("/ComponentBase.cbvyx"), baseXml({ { "Edge", "0.8", "10", "50" } })));
        SchemeBuilder b;
        b.setLimits(1.0, 1.0, 100.0, 100.0, 10);
        const RowPath line = b.line({ 0 }, 10.0, 50.0, 100.0);
        // The scheme's own cable equals the candidate "Edge", so the reference measures exactly
        // what the candidate would give.
        b.group({ 0 }, 1.0, 3, 1, false, 10.0, 50.0, 50.0);

        // The scheme made of that cable, measured by the engine itself, sets the limit.
        CalculateVyx reference(&b.model());
        reference.prepareChannel(b.controller());
        double highestDrop = 0;
        for (double v : reference.dropsOrdinary())
            highestDrop = qMax(highestDrop, v);
        const VyxCalcResult measured = reference.results(b.controller());
        b.setController(limitRole, limitRole == VyxRole::Capacity ? measured.capacitanceUf : highestDrop);
        // The scheme's own line now differs from the candidate, so the listing can only pass or
        // fail on the candidate's values.
        b.set(line, TileRole::Resistance, 1.0);

        CalculateVyx calc(&b.model());
        QCOMPARE(calc.suitableCables(b.controller())->rowCount(), listed ? 1 : 0);

        // The verdict passes the same value.
        b.set(line, TileRole::Resistance, 10.0);
        CalculateVyx verdict(&b.model());
        verdict.prepareChannel(b.controller());
        verdict.dropsOrdinary();
        compareVerdict(verdict.results(b.controller()), kNormal);
    }

    void suitableWithTemperature_data()
    {
        QTest::addColumn<int>("limitRole");
        QTest::addColumn<double>("limit");
        QTest::addColumn<bool>("listed");
        // Factor 1.1 on the candidate's copper in the lines and in the group's segments alike:
        // drops 0.0066 V after the line and 0.0099 V after the group, resistance 2.2 + 2.2 Ohm.
        QTest::newRow("group drop above limit") << int(VyxRole::VoltageDown) << 0.0098 << false;
        QTest::newRow("group drop within limit") << int(VyxRole::VoltageDown) << 0.0100 << true;
        QTest::newRow("resistance above limit") << int(VyxRole::SumResistance) << 4.39 << false;
        QTest::newRow("resistance within limit") << int(VyxRole::SumResistance) << 4.41 << true;
    }
    void suitableWithTemperature()
    {
        QFETCH(int, limitRole);
        QFETCH(double, limit);
        QFETCH(bool, listed);
        QVERIFY(writeFile(
            dataFolder() + QStringLiteral("/ComponentBase.cbvyx"), baseXml({ { "Copper", "0.8", "10", "50" } })));
        SchemeBuilder b;
        b.setTemperature(4.0, 45.0);
        b.line({ 0 }, 1.0, 1.0, 100.0);
        b.group({ 0 }, 1.0, 3, 1, false, 1.0, 1.0, 50.0);
        // Only one limit is tightened. The others keep the builder defaults, which the candidate
        // meets.
        b.setController(limitRole, limit);
        CalculateVyx calc(&b.model());
        QCOMPARE(calc.suitableCables(b.controller())->rowCount(), listed ? 1 : 0);
        // The sums left behind are the candidate's.
        const VyxCalcResult r = calc.results(b.controller());
        COMPARE_NEAR(r.resistanceOhm, 4.4);
        COMPARE_NEAR(r.capacitanceUf, 0.01);
    }

    void invalidCablesAreNeverSuitable()
    {
        QVERIFY(writeFile(dataFolder() + QStringLiteral("/ComponentBase.cbvyx"),
            baseXml(
                { { "Negative resistance", "0.8", "-10", "50" }, { "Minus infinite resistance", "0.8", "-inf", "50" },
                    { "Unreadable resistance", "0.8", "1,5", "50" }, { "Negative size", "-0.8", "10", "50" },
                    { "Negative capacity", "0.8", "10", "-50" }, { "Not a number", "0.8", "nan", "50" },
                    { "Overflowing capacity", "0.8", "10", "1e400" }, { "Fits", "0.8", "10", "50" } })));
        SchemeBuilder b;
        buildCableScheme(b);
        CalculateVyx calc(&b.model());
        // All rejected records together produce one matched warning in the log and no prompt.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("records with invalid values")));
        QCOMPARE(column(calc.suitableCables(b.controller()), 0), QStringList { QStringLiteral("Fits") });
        QVERIFY(prompter().messages.isEmpty());
    }

    void readCableBase_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("message");
        // With no file written, reading fails silently, without a prompt or a logged warning.
        QTest::newRow("missing") << QByteArray() << false << QString();
        QTest::newRow("no cables") << QByteArray("<Base><Items/></Base>") << false
                                   << QStringLiteral("Document base with cables is not opening!");
        QTest::newRow("not xml") << QByteArray("garbage") << false
                                 << QStringLiteral("Document base with cables is not opening!");
        QTest::newRow("good") << baseXml({ { "A", "1", "2", "3" } }) << true << QString();
    }
    void readCableBase()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, ok);
        QFETCH(QString, message);
        const QString path = tempPath(QStringLiteral("base.cbvyx"));
        // Empty content means no file is created at that path.
        if (!content.isEmpty())
            QVERIFY(writeFile(path, content));
        ModelSolution model;
        CalculateVyx calc(&model);
        // Unreadable bases log a warning naming the file, which is matched here so it does not
        // fail the test.
        if (!message.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Component base .*base\\.cbvyx: ")));
        QCOMPARE(calc.readCableBase(path), ok);
        QCOMPARE(prompter().messages.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) {
            const Prompter::Message &m = prompter().messages.first();
            QCOMPARE(m.text, message);
            QCOMPARE(m.title, QStringLiteral("Error"));
            QCOMPARE(m.icon, Prompter::Icon::NoIcon);
            QCOMPARE(m.buttons, QStringList { QStringLiteral("Ok") });
            QVERIFY(m.windowIcon.endsWith(QLatin1String("Resources/IconWindow/vyx_calc_icon.ico")));
        }
    }

    void suitableFallsBackToApplicationDir()
    {
        SchemeBuilder b;
        buildCableScheme(b);
        // With nothing under dataFolder() either, the first listing below finds no base and stays
        // empty but keeps its four headed columns.
        AppPaths::setApplicationDir(tempPath());
        {
            // Scoped so this calculation is destroyed before the bases are written.
            CalculateVyx calc(&b.model());
            const QStandardItemModel *list = calc.suitableCables(b.controller());
            QCOMPARE(list->rowCount(), 0);
            QCOMPARE(list->columnCount(), 4);
            QVERIFY(prompter().messages.isEmpty());
        }
        // A base without cables under dataFolder() is reported once to the user, and then the
        // application directory's base is used.
        QVERIFY(writeFile(dataFolder() + QStringLiteral("/ComponentBase.cbvyx"), "<Base/>"));
        QVERIFY(
            writeFile(tempPath(QStringLiteral("ComponentBase.cbvyx")), baseXml({ { "Starter", "0.8", "10", "50" } })));
        CalculateVyx calc(&b.model());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Component base .*ComponentBase")));
        QCOMPARE(column(calc.suitableCables(b.controller()), 0), QStringList { QStringLiteral("Starter") });
        QCOMPARE(prompter().messages.size(), 1);

        // A base named by the caller is the only one read.
        QVERIFY(writeFile(tempPath(QStringLiteral("other.cbvyx")), baseXml({ { "Other", "0.8", "10", "50" } })));
        // An explicitly named path is read on its own, without the fallback.
        QCOMPARE(column(calc.suitableCables(b.controller(), tempPath(QStringLiteral("other.cbvyx"))), 0),
            QStringList { QStringLiteral("Other") });
    }

    void twoPointSimpleLoop()
    {
        SchemeBuilder b;
        buildSimpleLoop(b);
        VORNViewModel view(b.controller());
        const QModelIndex controller = view.index(0, 0);
        CalculateVyx calc(&view);
        const QPair<QModelIndex, QModelIndex> ends = VyxItem::contourEnds(&view);
        calc.setPoints(ends.first, ends.second);
        calc.prepareAll();
        // The ordinary drops are computed before walking between the points.
        calc.dropsOrdinary();

        // Channel 0's 2 mA cross channel 1 (factor 1.1: 2.2 Ohm per 100 m line), then feed channel 0
        // backwards from its end; each line carries the whole current of the units before it.
        QVERIFY(calc.calcBetweenPoints());
        // Channel 1's first line carries both channels' units, 4 mA x 2.2 Ohm = 0.0088 V. The last
        // 50 m line adds 2 mA x 1.1 Ohm. The group adds 1 mA over its 0.22 Ohm segment, and the
        // first line of channel 0 carries nothing.
        SchemeBuilder::compareDrops(calc.dropsBetweenPoints(), &view, controller,
            { { { 1, 0 }, 0.0088 }, { { 1, 2 }, 0.011 }, { { 0, 2 }, 0.0154 }, { { 0, 1 }, 0.01562 },
                { { 0, 0 }, 0.01562 } });
        QVERIFY(calc.calcBetweenPointsSwapped());
        // Mirror image: channel 0's first line carries 4 mA for 0.0088 V, the group adds 0.00022
        // V, and its last line carries channel 1's 2 mA for 0.0044 V.
        SchemeBuilder::compareDrops(calc.dropsBetweenPointsSwapped(), &view, controller,
            { { { 0, 0 }, 0.0088 }, { { 0, 1 }, 0.00902 }, { { 0, 2 }, 0.01342 }, { { 1, 2 }, 0.01562 },
                { { 1, 0 }, 0.01562 } });
        QVERIFY(prompter().messages.isEmpty());
    }

    void twoPointWithBranch()
    {
        SchemeBuilder b;
        // No temperature is set, so each 100 m line is 2 Ohm and 50 m is 1 Ohm.
        b.line({ 0 }, 10.0, 50.0, 100.0);
        const RowPath node = b.node({ 0 });
        const RowPath c0 = b.line(node, 10.0, 50.0, 100.0);
        b.group(node, 3.0, 1);
        const RowPath e0 = b.line(node, 10.0, 50.0, 50.0);
        b.line({ 0 }, 10.0, 50.0, 100.0);
        b.group({ 0 }, 1.0, 1);
        b.line({ 1 }, 10.0, 50.0, 100.0);
        const RowPath g1 = b.group({ 1 }, 2.0, 1);
        b.setContours({ 0, 2 }, g1);

        VORNViewModel view(b.controller());
        const QModelIndex controller = view.index(0, 0);
        CalculateVyx calc(&view);
        // Point 1 is a line inside the node's branch, and point 2 is the group that ends channel
        // 1.
        calc.setPoints(SchemeBuilder::at(&view, controller, c0), SchemeBuilder::at(&view, controller, g1));
        calc.prepareAll();
        QVERIFY(calc.calcBetweenPoints());
        // From the point in the branch: forward to the branch's end, back to the node, forward
        // along the chain after the node and back to the controller.
        SchemeBuilder::compareDrops(calc.dropsBetweenPoints(), &view, controller,
            { { { 1, 0 }, 0.012 }, { e0, 0.012 }, { c0, 0.014 }, { { 0, 2 }, 0.016 }, { { 0, 0 }, 0.014 } });
        // Channel 0 fed from channel 1: the walk's result is the drop at channel 0's contour end
        // (0.014 V), not the larger one in the branch before it.
        QVERIFY(calc.calcBetweenPointsSwapped());
        SchemeBuilder::compareDrops(calc.dropsBetweenPointsSwapped(), &view, controller,
            { { { 0, 0 }, 0.012 }, { { 0, 2 }, 0.014 }, { c0, 0.022 }, { e0, 0.022 }, { { 1, 0 }, 0.014 } });
    }

    void pointChecks_data()
    {
        QTest::addColumn<RowPath>("first");
        QTest::addColumn<bool>("firstOfSolutionModel");
        QTest::addColumn<RowPath>("second");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("message");
        // Order does not matter, and a channel row itself is accepted as a point.
        QTest::newRow("in order") << RowPath { 0, 2 } << false << RowPath { 1, 2 } << true << false;
        QTest::newRow("reversed") << RowPath { 1, 2 } << false << RowPath { 0, 2 } << true << false;
        QTest::newRow("channel itself") << RowPath { 0 } << false << RowPath { 1, 0 } << true << false;
        // Both points on one channel, or a point from the solution model instead of the view, are
        // refused with a prompt. A duplicate point or a path with no tile is refused silently.
        QTest::newRow("same channel") << RowPath { 0, 0 } << false << RowPath { 0, 2 } << false << true;
        QTest::newRow("same point") << RowPath { 0, 2 } << false << RowPath { 0, 2 } << false << false;
        QTest::newRow("no tile there") << RowPath { 0, 9 } << false << RowPath { 1, 2 } << false << false;
        QTest::newRow("point of another model") << RowPath { 0, 2 } << true << RowPath { 1, 2 } << false << true;
    }
    void pointChecks()
    {
        QFETCH(RowPath, first);
        QFETCH(bool, firstOfSolutionModel);
        QFETCH(RowPath, second);
        QFETCH(bool, ok);
        QFETCH(bool, message);
        SchemeBuilder b;
        buildSimpleLoop(b);
        VORNViewModel view(b.controller());
        const QModelIndex controller = view.index(0, 0);
        CalculateVyx calc(&view);
        calc.prepareAll();
        // Kept to show that a refused pair leaves the between-points drops equal to these ordinary
        // drops.
        const QMap<QModelIndex, double> before = calc.dropsOrdinary();

        const QModelIndex p1 = firstOfSolutionModel ? b.at(first) : SchemeBuilder::at(&view, controller, first);
        const QModelIndex p2 = SchemeBuilder::at(&view, controller, second);
        calc.setPoints(p1, p2);
        QCOMPARE(calc.calcBetweenPoints(), ok);
        QCOMPARE(prompter().messages.size(), message ? 1 : 0);
        if (message) {
            QCOMPARE(prompter().messages.first().icon, Prompter::Icon::Critical);
            QCOMPARE(prompter().messages.first().title, QStringLiteral("Error"));
            QCOMPARE(prompter().messages.first().text, QStringLiteral("Objects are not located on different channels"));
        }
        if (ok) {
            // The point in channel 0 is point 1 from now on.
            QVERIFY(calc.point1() == SchemeBuilder::at(&view, controller, first[0] == 0 ? first : second));
        } else {
            QCOMPARE(calc.dropsBetweenPoints(), before);
        }
    }

    void controllerRemovedUnderTheView()
    {
        SchemeBuilder b;
        buildSimpleLoop(b);
        VORNViewModel view(b.controller());
        CalculateVyx calc(&view);
        const QPair<QModelIndex, QModelIndex> ends = VyxItem::contourEnds(&view);
        calc.setPoints(ends.first, ends.second);
        calc.prepareAll();
        QVERIFY(!calc.dropsOrdinary().isEmpty());

        const QModelIndex controller = b.controller();
        // Removed under the view from the solution model, so the view sees the removal while calc
        // still holds the old points.
        QVERIFY(b.model().removeRows(controller.row(), 1, controller.parent()));
        // The view is empty now: nothing to sum, no points to walk between.
        calc.prepareAll();
        QVERIFY(calc.dropsOrdinary().isEmpty());
        compareVerdict(calc.results(view.index(0, 0)), kEmptyScheme);
        // The old points no longer lead anywhere, and the refusal comes without a prompt.
        QVERIFY(!calc.calcBetweenPoints());
        QVERIFY(prompter().messages.isEmpty());
    }

    void swappedLeavesPointsExchanged()
    {
        SchemeBuilder b;
        buildSimpleLoop(b);
        VORNViewModel view(b.controller());
        const QModelIndex controller = view.index(0, 0);
        const QModelIndex end0 = SchemeBuilder::at(&view, controller, { 0, 2 });
        const QModelIndex end1 = SchemeBuilder::at(&view, controller, { 1, 2 });
        CalculateVyx calc(&view);
        calc.setPoints(end0, end1);
        calc.prepareAll();
        QVERIFY(calc.calcBetweenPoints());
        const QMap<QModelIndex, double> between = calc.dropsBetweenPoints();
        QVERIFY(calc.calcBetweenPointsSwapped());
        // The swapped walk leaves the points exchanged, so point1 is now channel 1's end.
        QCOMPARE(calc.point1(), end1);
        const QMap<QModelIndex, double> swapped = calc.dropsBetweenPointsSwapped();
        QVERIFY(swapped != between);
        // The exchanged points are put in order again by the check, so each direction keeps its drops.
        QVERIFY(calc.calcBetweenPointsSwapped());
        QCOMPARE(calc.point1(), end1);
        QCOMPARE(calc.dropsBetweenPointsSwapped(), swapped);
        QVERIFY(calc.calcBetweenPoints());
        QCOMPARE(calc.point1(), end0);
        QCOMPARE(calc.dropsBetweenPoints(), between);
    }
};

// Runs the tests in a QCoreApplication, with no GUI application.
QTEST_GUILESS_MAIN(TestCalculation)
#include "tst_calculation.moc"
