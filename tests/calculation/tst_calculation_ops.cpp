#include "calculatevyx.h"
#include "schemebuilder.h"
#include "testfixture.h"

#include "vornviewmodel.h"

#include <QtTest>

namespace {

// Channel 0 at factor 1.1 (alpha 4, 45 degrees C):
//   row 0  line 100 m, 10 Ohm/km, 50 nF/km
//   row 1  node: line 50 m (same cable); 3 units of 2 mA with insulators, segments 10 m of
//          20 Ohm/km, 60 nF/km; 2 units of 0.5 mA without segments
//   row 2  line 100 m (same cable)
//   row 3  one unit of 1 mA taking 2 addresses
void buildScheme(SchemeBuilder &b)
{
    b.setTemperature(4.0, 45.0);
    b.line({ 0 }, 10.0, 50.0, 100.0);
    const RowPath node = b.node({ 0 });
    b.line(node, 10.0, 50.0, 50.0);
    b.group(node, 2.0, 3, 1, true, 20.0, 60.0, 10.0);
    b.group(node, 0.5, 2, 1);
    b.line({ 0 }, 10.0, 50.0, 100.0);
    b.group({ 0 }, 1.0, 1, 2);
}

} // namespace

class TestCalculationOps : public TestFixture
{
    Q_OBJECT
private slots:
    // Each operation the engine offers on one index, after the preparation that sets the factor.
    void operationsOnOneIndex_data()
    {
        QTest::addColumn<RowPath>("path");
        QTest::addColumn<double>("capacitance");
        QTest::addColumn<double>("resistance");
        QTest::addColumn<double>("consumption");
        QTest::addColumn<int>("addresses");
        QTest::addColumn<int>("units");
        QTest::addColumn<double>("consumptionAfter");
        QTest::addColumn<double>("groupDrop");
        // The drops a walk from 0.5 V over the index's rows writes over those of the preparation.
        QTest::addColumn<ExpectedDrops>("walk");

        // The sums do not enter channels; the address count does.
        QTest::newRow("controller") << RowPath() << 0.0 << 0.0 << 0.0 << 7 << 0 << 0.0 << 0.0 << ExpectedDrops();
        // C: 2 x 5 nF + 2.5 nF + 2 x 1.2 nF + 3 x 0.5 nF; R: 2 x 2.2 + 1.1 + 0.88 + 3 x 0.025 Ohm.
        QTest::newRow("channel") << RowPath { 0 } << 0.0152 << 6.455 << 8.0 << 7 << 6 << 0.0 << 0.0
                                 << ExpectedDrops { { { 0, 0 }, 0.5176 }, { { 0, 1, 0 }, 0.5253 },
                                        { { 0, 1, 1 }, 0.52882 }, { { 0, 1, 2 }, 0.52882 }, { { 0, 2 }, 0.5198 } };
        QTest::newRow("node") << RowPath { 0, 1 } << 0.0052 << 2.055 << 7.0 << 5 << 5 << 1.0 << 0.0
                              << ExpectedDrops { { { 0, 1, 0 }, 0.5077 }, { { 0, 1, 1 }, 0.51122 },
                                     { { 0, 1, 2 }, 0.51122 } };
        QTest::newRow("line before the node")
            << RowPath { 0, 0 } << 0.0 << 0.0 << 0.0 << 0 << 0 << 8.0 << 0.0 << ExpectedDrops();
        // Segments carry 1 + 2 units of 2 mA, each with the 1 mA of the group after it, over 0.44 Ohm.
        QTest::newRow("multi-unit group")
            << RowPath { 0, 1, 1 } << 0.0 << 0.0 << 0.0 << 0 << 0 << 1.0 << 0.00352 << ExpectedDrops();
        QTest::newRow("group without segments")
            << RowPath { 0, 1, 2 } << 0.0 << 0.0 << 0.0 << 0 << 0 << 0.0 << 0.0 << ExpectedDrops();
        QTest::newRow("single unit at the end")
            << RowPath { 0, 3 } << 0.0 << 0.0 << 0.0 << 0 << 0 << 0.0 << 0.0 << ExpectedDrops();
    }
    void operationsOnOneIndex()
    {
        QFETCH(RowPath, path);
        QFETCH(double, capacitance);
        QFETCH(double, resistance);
        QFETCH(double, consumption);
        QFETCH(int, addresses);
        QFETCH(int, units);
        QFETCH(double, consumptionAfter);
        QFETCH(double, groupDrop);
        QFETCH(ExpectedDrops, walk);
        SchemeBuilder b;
        buildScheme(b);
        VORNViewModel view(b.controller());
        const QModelIndex controller = view.index(0, 0);
        const QModelIndex index = path.isEmpty() ? controller : RowPaths::indexAt(&view, controller, path);
        QVERIFY(index.isValid());
        CalculateVyx calc(&view);
        calc.prepareAll();
        const QMap<QModelIndex, double> prepared = calc.dropsOrdinary();
        QCOMPARE(prepared.size(), 5);
        const int unitsBefore = calc.results(controller).unitCount;
        QCOMPARE(unitsBefore, 6);

        COMPARE_NEAR(calc.capacitance(index), capacitance);
        COMPARE_NEAR(calc.totalResistance(index), resistance);
        COMPARE_NEAR(calc.consumption(index), consumption);
        QCOMPARE(calc.addressCount(index), addresses);
        COMPARE_NEAR(calc.consumptionAfter(index), consumptionAfter);
        COMPARE_NEAR(calc.groupVoltageDown(index), groupDrop);
        // Counting the capacitance counts the units it meets once more.
        QCOMPARE(calc.results(controller).unitCount, unitsBefore + units);

        calc.calcVoltageDown(0.5, index);
        const QMap<QModelIndex, double> drops = calc.dropsOrdinary();
        QCOMPARE(drops.size(), prepared.size());
        QMap<QModelIndex, double> expected = prepared;
        for (const auto &e : walk) {
            const QModelIndex tile = RowPaths::indexAt(&view, controller, e.first);
            QVERIFY(prepared.contains(tile));
            expected.insert(tile, e.second);
        }
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            COMPARE_NEAR(drops.value(it.key()), it.value());
    }

    void snapshotFindsOnlyItsOwnTiles()
    {
        SchemeBuilder b;
        buildScheme(b);
        // A second controller of the same project with a tile at the same path.
        ModelSolution &model = b.model();
        const QModelIndex project = b.controller().parent();
        QVERIFY(model.insertRows(1, 1, project));
        const QModelIndex other = model.index(1, 0, project);
        QVERIFY(model.insertRows(0, 2, other));
        QVERIFY(model.insertRows(0, 1, model.index(0, 0, other)));

        const SchemeSnapshot snapshot(&model, b.controller());
        const RowPath path { 0, 0 };
        const int own = snapshot.find(RowPaths::indexAt(&model, b.controller(), path));
        QVERIFY(own > 0);
        QCOMPARE(snapshot.tile(own).kind, SchemeSnapshot::Line);
        QCOMPARE(snapshot.find(b.controller()), 0);
        QCOMPARE(snapshot.find(RowPaths::indexAt(&model, other, path)), -1);
        QCOMPARE(snapshot.find(QModelIndex()), -1);
    }
};

QTEST_GUILESS_MAIN(TestCalculationOps)
#include "tst_calculation_ops.moc"
