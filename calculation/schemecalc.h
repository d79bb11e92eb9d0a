// The line formulas over a scheme snapshot: sums, voltage drops and the content checks.
#pragma once

#include "schemesnapshot.h"

#include <QVector>

namespace SchemeCalc {

// A cable that stands in for the tiles' own cable on lines and multi-unit groups.
struct CableOverride
{
    bool set = false;
    double resistanceOhmPerKm = 0;
    double capacityNfPerKm = 0;
};

// Capacitance, resistance and unit count of the rows of every tile, through nodes.
struct Sums
{
    QVector<double> capacitanceUf;
    QVector<double> resistanceOhm;
    QVector<qint64> units;
};

// Drops written by a walk, by tile id.
struct Drops
{
    QVector<double> volts;
    QVector<bool> written;

    void reset(int size);
    void set(int id, double v)
    {
        volts[id] = v;
        written[id] = true;
    }
};

struct Checks
{
    bool empty = false;
    bool noLength = true;
    bool noConsumer = true;
    bool emptyCable = false;
    qint64 addresses = 0;
};

void computeSums(const SchemeSnapshot &scheme, const CableOverride &cable, double factor, Sums &sums);

// The drop along the segments between the units of a group, with the current of the tiles after it.
double groupDrop(const SchemeSnapshot::Tile &group, const CableOverride &cable, double factor);

// Walks the rows of parent (and node branches) from start volts, writing each line's and each
// multi-unit group's cumulative drop.
void dropWalk(
    const SchemeSnapshot &scheme, int parent, double startV, const CableOverride &cable, double factor, Drops &drops);

// The content checks and the occupied addresses of the rows below the snapshot's root.
Checks check(const SchemeSnapshot &scheme);

} // namespace SchemeCalc
