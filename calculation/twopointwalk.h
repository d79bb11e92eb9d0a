// The voltage drops of a scheme fed from one channel only: the other channel's current passes
// over the path to one measuring point and feeds the other channel backwards from the second point.
#pragma once

#include "schemecalc.h"
#include "schemesnapshot.h"

class TwoPointWalk
{
public:
    // Ids are those of the snapshot; a missing channel is -1. Drops are written into drops.
    TwoPointWalk(const SchemeSnapshot &scheme, double factor, int channel0, int channel1, SchemeCalc::Drops &drops);

    // Walks the fed channel; lines on the way to feedPoint carry transitMa as well. Returns the
    // largest drop reached, or the drop at contourEnd when that line comes later in its chain.
    double walkWithTransit(int channel, double transitMa, int feedPoint, int contourEnd);
    // Walks from point back towards its channel, then forwards into every branch passed,
    // starting from startV. point1 and point2 are the two measuring points.
    void walkFromPoint(int point, double startV, int point1, int point2);
    // The drop of the nearest line at or before tile in its chain (and the chains above it).
    double nearestLineDrop(int tile) const;

private:
    bool isChannel(int id) const { return id >= 0 && (id == m_channel0 || id == m_channel1); }
    double lineOhm(const SchemeSnapshot::Tile &line) const;
    double groupOwnDrop(const SchemeSnapshot::Tile &group) const;
    void walkForward(int parent, double startV, int fromRow);
    // Current drawn before tile in its own chain, in A, not counting the chains above it.
    double currentBeforeInChain(int tile, int point1, int point2) const;

    const SchemeSnapshot &m_scheme;
    double m_factor;
    int m_channel0;
    int m_channel1;
    SchemeCalc::Drops &m_drops;
};
