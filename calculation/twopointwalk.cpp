#include "twopointwalk.h"

#include <QPair>
#include <QVector>

TwoPointWalk::TwoPointWalk(
    const SchemeSnapshot &scheme, double factor, int channel0, int channel1, SchemeCalc::Drops &drops)
    : m_scheme(scheme)
    , m_factor(factor)
    , m_channel0(channel0)
    , m_channel1(channel1)
    , m_drops(drops)
{
}

double TwoPointWalk::lineOhm(const SchemeSnapshot::Tile &line) const
{
    return line.resistanceOhmPerKm * 2.0 * line.lengthM / 1000.0 * m_factor;
}

double TwoPointWalk::groupOwnDrop(const SchemeSnapshot::Tile &group) const
{
    const int n = group.count;
    if (n <= 1)
        return 0.0;
    // Segment k carries k units; the sum over k = 1 .. n-1 in closed form.
    const double unitsCarried = double(n - 1) * n / 2.0;
    return unitsCarried * group.consumptionMa * (group.lengthM * 2.0 * group.resistanceOhmPerKm) / 1000000.0 * m_factor;
}

double TwoPointWalk::walkWithTransit(int channel, double transitMa, int feedPoint, int contourEnd)
{
    if (channel < 0)
        return 0.0;
    const int size = m_scheme.size();
    // The lines before the feed point in its chain and in every chain above it carry the transit.
    QVector<bool> upstream(size, false);
    for (int p = feedPoint; p > 0 && !isChannel(p); p = m_scheme.tile(p).parent) {
        upstream[p] = true;
        const SchemeSnapshot::Tile &t = m_scheme.tile(p);
        if (t.parent < 0)
            break;
        const int first = m_scheme.tile(t.parent).first;
        for (int i = first; i < first + t.row; ++i)
            upstream[i] = true;
    }

    // Drops downwards first; each chain's result needs its branches' results, so chains are
    // folded afterwards in reverse order of visiting.
    QVector<int> visited;
    QVector<QPair<int, double>> pending { qMakePair(channel, 0.0) };
    while (!pending.isEmpty()) {
        const QPair<int, double> next = pending.takeLast();
        visited.append(next.first);
        const SchemeSnapshot::Tile &p = m_scheme.tile(next.first);
        double u = next.second;
        for (int i = p.first; i < p.first + p.rows; ++i) {
            const SchemeSnapshot::Tile &t = m_scheme.tile(i);
            if (t.kind == SchemeSnapshot::Line) {
                const double current = t.loadAfterMa + (upstream.at(i) ? transitMa : 0.0);
                u = u + current / 1000.0 * lineOhm(t);
                m_drops.set(i, u);
            } else if (t.kind == SchemeSnapshot::Node) {
                pending.append(qMakePair(i, u));
            } else if (t.kind == SchemeSnapshot::Group && t.count > 1) {
                u = u + groupOwnDrop(t);
                m_drops.set(i, u);
            }
        }
    }
    QVector<double> result(size, 0.0);
    for (int v = visited.size() - 1; v >= 0; --v) {
        const SchemeSnapshot::Tile &p = m_scheme.tile(visited.at(v));
        double r = 0.0;
        for (int i = p.first; i < p.first + p.rows; ++i) {
            const SchemeSnapshot::Tile &t = m_scheme.tile(i);
            if (t.kind == SchemeSnapshot::Line) {
                r = qMax(r, m_drops.volts.at(i));
                if (i == contourEnd)
                    r = m_drops.volts.at(i);
            } else if (t.kind == SchemeSnapshot::Node) {
                r = qMax(r, result.at(i));
            }
        }
        result[visited.at(v)] = r;
    }
    return result.at(channel);
}

double TwoPointWalk::currentBeforeInChain(int tile, int point1, int point2) const
{
    const SchemeSnapshot::Tile &t = m_scheme.tile(tile);
    double amps = t.loadBeforeMa / 1000.0;
    if (t.kind == SchemeSnapshot::Node && t.parent >= 0) {
        // The rest of the chain after a node counts unless a measuring point lies in it.
        const int first = m_scheme.tile(t.parent).first;
        const int end = first + m_scheme.tile(t.parent).rows;
        bool metPoint = false;
        for (int i = first + t.row; i < end && !metPoint; ++i)
            metPoint = i == point1 || i == point2;
        if (!metPoint)
            amps += t.loadAfterMa / 1000.0;
    }
    return amps;
}

void TwoPointWalk::walkFromPoint(int point, double startV, int point1, int point2)
{
    // The path from the point up to its channel, and the current before each of its tiles.
    QVector<int> path;
    for (int p = point; p > 0 && !isChannel(p); p = m_scheme.tile(p).parent)
        path.append(p);
    QVector<double> before(path.size() + 1, 0.0);
    for (int i = path.size() - 1; i >= 0; --i)
        before[i] = currentBeforeInChain(path.at(i), point1, point2) + before.at(i + 1);

    double u = startV;
    for (int level = 0; level < path.size(); ++level) {
        const SchemeSnapshot::Tile &p = m_scheme.tile(path.at(level));
        const SchemeSnapshot::Tile &chain = m_scheme.tile(p.parent);
        // The current before a line of this chain: its own chain's part plus the chains above.
        const double chainBefore = before.at(level + 1);
        const int pointId = path.at(level);

        // Rows after the point, last first. Each line there walks forward to the chain's end and
        // the walk of the first such line overwrites all the others, so only that one is made.
        int firstLineAfter = -1;
        for (int i = pointId + 1; i < chain.first + chain.rows; ++i) {
            if (m_scheme.tile(i).kind == SchemeSnapshot::Line) {
                firstLineAfter = i;
                break;
            }
        }
        for (int i = chain.first + chain.rows - 1; i > pointId; --i) {
            const SchemeSnapshot::Tile &t = m_scheme.tile(i);
            if (t.kind == SchemeSnapshot::Line) {
                if (i == firstLineAfter)
                    walkForward(p.parent, u, t.row);
            } else if (t.kind == SchemeSnapshot::Group && t.count > 1) {
                u = u + groupOwnDrop(t);
                m_drops.set(i, u);
            }
        }
        // The point's own tile, then the rows before it, nearest first.
        for (int i = pointId; i >= chain.first; --i) {
            const SchemeSnapshot::Tile &t = m_scheme.tile(i);
            if (t.kind == SchemeSnapshot::Line) {
                u = u + (t.loadBeforeMa / 1000.0 + chainBefore) * lineOhm(t);
                m_drops.set(i, u);
            } else if (t.kind == SchemeSnapshot::Node) {
                if (i != pointId)
                    walkForward(i, u, 0);
            } else if (t.kind == SchemeSnapshot::Group && t.count > 1) {
                u = u + groupOwnDrop(t);
                m_drops.set(i, u);
            }
        }
    }
}

void TwoPointWalk::walkForward(int parent, double startV, int fromRow)
{
    QVector<QPair<int, double>> pending { qMakePair(parent, startV) };
    int from = fromRow;
    while (!pending.isEmpty()) {
        const QPair<int, double> next = pending.takeLast();
        const SchemeSnapshot::Tile &p = m_scheme.tile(next.first);
        double u = next.second;
        for (int i = p.first + qMax(0, from); i < p.first + p.rows; ++i) {
            const SchemeSnapshot::Tile &t = m_scheme.tile(i);
            if (t.kind == SchemeSnapshot::Line) {
                u = u + lineOhm(t) * (t.loadAfterMa / 1000.0);
                m_drops.set(i, u);
            } else if (t.kind == SchemeSnapshot::Node) {
                pending.append(qMakePair(i, u));
            } else if (t.kind == SchemeSnapshot::Group && t.count > 1) {
                u = u + groupOwnDrop(t);
                m_drops.set(i, u);
            }
        }
        // Branches are walked from their first row.
        from = 0;
    }
}

double TwoPointWalk::nearestLineDrop(int tile) const
{
    for (int t = tile; t > 0 && !isChannel(t);) {
        const int parent = m_scheme.tile(t).parent;
        if (parent <= 0 || isChannel(parent))
            return 0.0;
        const SchemeSnapshot::Tile &chain = m_scheme.tile(parent);
        for (int i = t; i >= chain.first; --i) {
            if (m_scheme.tile(i).kind == SchemeSnapshot::Line)
                return m_drops.written.at(i) ? m_drops.volts.at(i) : 0.0;
        }
        t = parent;
    }
    return 0.0;
}
