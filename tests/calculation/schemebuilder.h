// Builds one line controller with its two channels in a solution model, tile by tile, for the tests.
#pragma once

#include "channelitem.h"
#include "modelsolution.h"
#include "rowpath.h"
#include "tileitem.h"
#include "vyxitem.h"

#include <QMap>
#include <QVector>
#include <QtTest>

// Each side is evaluated once: some engine operations count what they meet.
#define COMPARE_NEAR(actual, expected)                                                                                 \
    do {                                                                                                               \
        const double actualValue = (actual);                                                                           \
        const double expectedValue = (expected);                                                                       \
        QVERIFY2(SchemeBuilder::near(actualValue, expectedValue),                                                      \
            qPrintable(QStringLiteral("%1 != %2").arg(actualValue, 0, 'g', 17).arg(expectedValue, 0, 'g', 17)));       \
    } while (false)

// Tiles by their row paths with the drops expected there, V.
using ExpectedDrops = QVector<QPair<RowPath, double>>;

// Builds a ModelSolution with one controller holding two channels, then appends tiles to the end
// of a parent's children, so the order of calls is the order of the chain. Every RowPath it takes
// or returns is counted from the controller: {0} and {1} are the channels and {0, 2} is the third
// tile of channel 0.
class SchemeBuilder
{
public:
    SchemeBuilder()
    {
        // Creates one project row under the model's first top-level row, one controller row under
        // the project, and two channel rows under the controller.
        const QModelIndex top = m_model.index(0, 0);
        m_model.insertRows(0, 1, top);
        const QModelIndex project = m_model.index(0, 0, top);
        m_model.insertRows(0, 1, project);
        m_controller = m_model.index(0, 0, project);
        m_model.insertRows(0, 2, m_controller);
        // Every new builder starts with these limits, so a test that sets no limits is judged
        // against 1 V of drop, 1 uF, 100 Ohm, 100 mA and 10 addresses.
        setLimits(1.0, 1.0, 100.0, 100.0, 10);
    }

    ModelSolution &model() { return m_model; }
    QModelIndex controller() const { return m_controller; }

    // Each argument is a limit written on the controller. voltageV is the allowed voltage drop,
    // and addresses caps the occupied addresses.
    void setLimits(double voltageV, double capacitanceUf, double resistanceOhm, double consumptionMa, int addresses)
    {
        setController(VyxRole::VoltageDown, voltageV);
        setController(VyxRole::Capacity, capacitanceUf);
        setController(VyxRole::SumResistance, resistanceOhm);
        setController(VyxRole::SumConsumption, consumptionMa);
        setController(VyxRole::MaxCountAddress, addresses);
    }
    void setTemperature(double alpha, double celsius)
    {
        setController(VyxRole::TemperatureCoefficient, alpha);
        setController(VyxRole::Temperature, celsius);
    }
    // Writes straight into the solution model, even after a view or a CalculateVyx has been made
    // on it. This is how tests change a scheme between two calculations.
    void setController(int role, const QVariant &value) { m_model.setData(m_controller, value, role); }

    // Resistance and capacity are per km as the tests read them (Ohm/km, nF/km), and the length is
    // in metres.
    RowPath line(const RowPath &parent, double resistance, double capacity, double lengthM)
    {
        const RowPath path = append(parent, TileItem::TileLine);
        set(path, TileRole::Resistance, resistance);
        set(path, TileRole::Capacity, capacity);
        set(path, TileRole::Length, lengthM);
        return path;
    }
    // Consumption and addresses are per unit, so 1 mA with 3 units sums to 3 mA. The resistance,
    // capacity and segmentM describe the cable between neighbouring units, so the zero defaults
    // add no segment terms. The segment length is stored under LengthUnclamped.
    RowPath group(const RowPath &parent, double consumptionMa, int count, int addresses = 1, bool insulator = false,
        double resistance = 0, double capacity = 0, double segmentM = 0)
    {
        const RowPath path = append(parent, TileItem::TileAddressUnit);
        set(path, TileRole::Consumption, consumptionMa);
        set(path, TileRole::Count, count);
        set(path, TileRole::CountBusyAddress, addresses);
        set(path, TileRole::HasInsulator, insulator);
        set(path, TileRole::Resistance, resistance);
        set(path, TileRole::Capacity, capacity);
        set(path, TileRole::LengthUnclamped, segmentM);
        return path;
    }
    // Tiles appended with the node as parent form its branch. Tiles appended to the channel
    // afterwards continue the main chain after the node.
    RowPath node(const RowPath &parent) { return append(parent, TileItem::TileNode); }

    void set(const RowPath &path, int role, const QVariant &value) { m_model.setData(at(path), value, role); }
    QModelIndex at(const RowPath &path) const { return at(&m_model, m_controller, path); }

    // Lets a builder path be resolved in another model, such as a VORNViewModel rooted at the
    // controller, where view.index(0, 0) is passed as the controller.
    static QModelIndex at(const QAbstractItemModel *model, const QModelIndex &controller, const RowPath &path)
    {
        return RowPaths::indexAt(model, controller, path);
    }

    // The contour ends as row paths from the controller (empty: none).
    void setContours(const RowPath &first, const RowPath &second)
    {
        VyxItem::ConturePaths contours;
        contours.first = RowPaths::toContour(first);
        contours.second = RowPaths::toContour(second);
        setController(VyxRole::ConturePaths, QVariant::fromValue(contours));
    }

    // Equal within a relative 1e-12, which the engine's sums keep.
    static bool near(double actual, double expected)
    {
        // The tolerance never drops below 1e-12 absolute. With an expected 0.0132 it is 1e-12, and
        // with 45.0 it is 4.5e-11.
        return qAbs(actual - expected) <= 1e-12 * qMax(1.0, qAbs(expected));
    }

    // The map holds exactly the expected tiles of the model with the expected drops.
    static void compareDrops(const QMap<QModelIndex, double> &drops, const QAbstractItemModel *model,
        const QModelIndex &controller, const ExpectedDrops &expected)
    {
        // Checked first so that an extra drop on an unlisted tile fails too, not only a missing
        // one.
        QCOMPARE(drops.size(), expected.size());
        for (const auto &e : expected) {
            const QModelIndex index = at(model, controller, e.first);
            QVERIFY2(drops.contains(index), qPrintable(QStringLiteral("no drop for a tile")));
            COMPARE_NEAR(drops.value(index), e.second);
        }
    }

private:
    // The row is taken as rowCount, so the new tile goes after any existing children. Its kind is
    // written before the caller sets the other roles.
    RowPath append(const RowPath &parent, int kind)
    {
        const QModelIndex parentIndex = at(parent);
        const int row = m_model.rowCount(parentIndex);
        m_model.insertRows(row, 1, parentIndex);
        RowPath path = parent;
        path.append(row);
        set(path, TileRole::TypeTile, kind);
        return path;
    }

    ModelSolution m_model;
    // Taken once in the constructor. The builder itself only inserts rows below it.
    QModelIndex m_controller;
};
