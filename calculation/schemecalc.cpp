/*
 * Computes a scheme snapshot's line figures: per-tile sums of capacitance, resistance and units,
 * cumulative voltage drops along chains and branches, and the content checks with the occupied
 * address count. Each function works on flat tile ids and relies on a tile's rows having
 * consecutive ids larger than its own, and on loadAfterMa already filled by the snapshot.
 * Resistance is a loop of two conductors scaled by factor, and a set CableOverride replaces the
 * per-km figures of lines and groups.
 */
#include "schemecalc.h"

#include <QPair>

namespace SchemeCalc {

namespace {

// What the insulator of one address unit adds to the line.
constexpr double kInsulatorCapacitanceUf = 0.0005;
constexpr double kInsulatorResistanceOhm = 0.025;

// Both helpers take the override's figure whenever set is true, even a zero one, and the tile's
// own figure otherwise.
double resistanceOf(const SchemeSnapshot::Tile &t, const CableOverride &cable)
{
    return cable.set ? cable.resistanceOhmPerKm : t.resistanceOhmPerKm;
}

double capacityOf(const SchemeSnapshot::Tile &t, const CableOverride &cable)
{
    return cable.set ? cable.capacityNfPerKm : t.capacityNfPerKm;
}

} // namespace

void Drops::reset(int size)
{
    volts.fill(0.0, size);
    written.fill(false, size);
}

void computeSums(const SchemeSnapshot &scheme, const CableOverride &cable, double factor, Sums &sums)
{
    const int size = scheme.size();
    // fill also resizes, so the vectors always match this snapshot's size whatever they held
    // before.
    sums.capacitanceUf.fill(0.0, size);
    sums.resistanceOhm.fill(0.0, size);
    sums.units.fill(0, size);
    // Rows have larger ids than their parent, so a node's sums are ready before its parent's.
    for (int id = size - 1; id >= 0; --id) {
        const SchemeSnapshot::Tile &p = scheme.tile(id);
        double c = 0;
        double r = 0;
        qint64 units = 0;
        for (int i = p.first; i < p.first + p.rows; ++i) {
            const SchemeSnapshot::Tile &t = scheme.tile(i);
            switch (t.kind) {
            case SchemeSnapshot::Line:
                // nF/km times metres divided by 1e6 gives microfarads: 50 nF/km over 200 m adds
                // 0.01 uF.
                c += capacityOf(t, cable) * t.lengthM / 1000000.0;
                // Loop resistance of both conductors: 40 Ohm/km over 100 m with factor 1 adds 40 /
                // 1000 * 2 * 100 = 8 Ohm.
                r += resistanceOf(t, cable) / 1000.0 * factor * 2.0 * t.lengthM;
                break;
            case SchemeSnapshot::Node:
                c += sums.capacitanceUf.at(i);
                r += sums.resistanceOhm.at(i);
                units += sums.units.at(i);
                break;
            case SchemeSnapshot::Group: {
                const int n = t.count;
                // Every group's units count, one unit or none alike, but only groups of two or
                // more add segment cable.
                units += n;
                if (n > 1) {
                    // The segments between the units are cable too: same cable, same correction.
                    c += (n - 1) * capacityOf(t, cable) / 1000000.0 * t.lengthM;
                    r += t.lengthM * 2.0 * (resistanceOf(t, cable) / 1000.0) * (n - 1) * factor;
                }
                // The insulator constants are added per unit, unscaled by factor and untouched by
                // the override.
                if (t.insulator) {
                    c += n * kInsulatorCapacitanceUf;
                    r += n * kInsulatorResistanceOhm;
                }
                break;
            }
            case SchemeSnapshot::Other:
                break;
            }
        }
        // Tiles without rows, lines and groups included, end with zero sums.
        sums.capacitanceUf[id] = c;
        sums.resistanceOhm[id] = r;
        sums.units[id] = units;
    }
}

double groupDrop(const SchemeSnapshot::Tile &group, const CableOverride &cable, double factor)
{
    // Zero or one unit means no segments between units and so no drop.
    const int n = group.count;
    if (n <= 1)
        return 0.0;
    const double after = group.loadAfterMa / 1000.0;
    const double unit = group.consumptionMa / 1000.0;
    const double g = 2.0 * resistanceOf(group, cable) / 1000.0 * factor;
    // Segment k (1 .. n-1) carries k units plus the current after the group; summed in closed form.
    const double segments = n - 1;
    const double unitsCarried = segments * n / 2.0;
    // With 4 units of 10 mA, 20 mA after the group, 50 Ohm/km, factor 1 and 100 m: 3 segments
    // carry 6 units in all, so (0.06 + 0.06) A * 0.1 Ohm/m * 100 m = 1.2 V.
    return (unit * unitsCarried + after * segments) * g * group.lengthM;
}

void dropWalk(
    const SchemeSnapshot &scheme, int parent, double startV, const CableOverride &cable, double factor, Drops &drops)
{
    // drops is neither reset nor resized here; set indexes it directly, so it must already cover
    // every id of the scheme.
    if (parent < 0 || parent >= scheme.size())
        return;
    // A branch starts from the drop at its node and does not change the chain around the node,
    // so branches can wait on a stack.
    QVector<QPair<int, double>> pending { qMakePair(parent, startV) };
    while (!pending.isEmpty()) {
        const QPair<int, double> next = pending.takeLast();
        const SchemeSnapshot::Tile &p = scheme.tile(next.first);
        double u = next.second;
        for (int i = p.first; i < p.first + p.rows; ++i) {
            const SchemeSnapshot::Tile &t = scheme.tile(i);
            switch (t.kind) {
            case SchemeSnapshot::Line: {
                const double g = resistanceOf(t, cable) * 2.0 / 1000.0 * factor;
                // A line carries the current of the siblings after it, mA turned into A; the drop
                // is added to the running voltage, so every written value is cumulative from
                // startV.
                u = u + t.lengthM * g * (t.loadAfterMa / 1000.0);
                drops.set(i, u);
                break;
            }
            case SchemeSnapshot::Node:
                pending.append(qMakePair(i, u));
                break;
            case SchemeSnapshot::Group:
                // A group of one unit adds nothing and its entry stays unwritten.
                if (t.count > 1) {
                    u = u + groupDrop(t, cable, factor);
                    drops.set(i, u);
                }
                break;
            case SchemeSnapshot::Other:
                break;
            }
        }
    }
}

Checks check(const SchemeSnapshot &scheme)
{
    Checks checks;
    const SchemeSnapshot::Tile &top = scheme.tile(0);
    // A root with one or two rows counts as empty only when each of those rows has no rows of its
    // own.
    if (top.rows == 1)
        checks.empty = scheme.tile(top.first).rows == 0;
    else if (top.rows == 2)
        checks.empty = scheme.tile(top.first).rows == 0 && scheme.tile(top.first + 1).rows == 0;
    else
        checks.empty = true;

    // Two ways down: the length, cable and address checks enter nodes and other containers
    // (channels); the consumer check enters lines with rows as well.
    enum : char { Common = 1, Consumer = 2 };
    // reach holds the ways that arrive at each id; ascending ids visit a parent before its rows,
    // so a tile's bits are final when it is read.
    QVector<char> reach(scheme.size(), 0);
    reach[0] = Common | Consumer;
    for (int id = 0; id < scheme.size(); ++id) {
        const char r = reach.at(id);
        if (!r)
            continue;
        const SchemeSnapshot::Tile &t = scheme.tile(id);
        char down = Common | Consumer;
        // The root itself is not checked and passes both ways down.
        if (id > 0) {
            if (r & Common) {
                if (t.kind == SchemeSnapshot::Line) {
                    if (t.lengthM != 0.0)
                        checks.noLength = false;
                    if (t.resistanceOhmPerKm == 0.0 && t.capacityNfPerKm == 0.0)
                        checks.emptyCable = true;
                } else if (t.kind == SchemeSnapshot::Group) {
                    if (t.count >= 2) {
                        if (t.lengthM != 0.0)
                            checks.noLength = false;
                        if (t.resistanceOhmPerKm == 0.0 && t.capacityNfPerKm == 0.0)
                            checks.emptyCable = true;
                    }
                    // A group of one unit or none counts its busy addresses once; 3 units with 2
                    // busy each count 6.
                    checks.addresses += t.count <= 1 ? qint64(t.busyAddresses) : qint64(t.busyAddresses) * t.count;
                }
            }
            if ((r & Consumer) && t.kind == SchemeSnapshot::Group && t.consumptionMa != 0.0)
                checks.noConsumer = false;
            const bool container = t.kind == SchemeSnapshot::Node || t.kind == SchemeSnapshot::Other;
            // Groups pass neither way on, so tiles below a group are never checked; lines pass
            // only the consumer way.
            down = char(((r & Common) && container ? Common : 0)
                | ((r & Consumer) && (container || t.kind == SchemeSnapshot::Line) ? Consumer : 0));
        }
        if (!down)
            continue;
        for (int i = t.first; i < t.first + t.rows; ++i)
            reach[i] = char(reach.at(i) | down);
    }
    return checks;
}

} // namespace SchemeCalc
