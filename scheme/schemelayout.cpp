#include "schemelayout.h"

#include "qtile.h"
#include "tileitem.h"

#include <QAbstractItemModel>

#include <vector>

namespace {

// Columns are counted outward from the controller (the grid's x times the channel's direction).
struct Span
{
    int lo;
    int hi;
};
using SpanRow = std::vector<Span>;

// The cells of a part of a scheme, row by row, as sorted runs of columns that neither overlap nor touch.
struct Shape
{
    int first = 0;
    std::vector<SpanRow> rows;

    void reset(int firstRow, int lastRow)
    {
        first = firstRow;
        const size_t count = size_t(qMax(0, lastRow - firstRow + 1));
        // The rows keep their storage from round to round.
        for (size_t i = 0; i < qMin(count, rows.size()); ++i)
            rows[i].clear();
        rows.resize(count);
    }
    SpanRow &at(int row) { return rows[size_t(row - first)]; }
    const SpanRow &at(int row) const { return rows[size_t(row - first)]; }
};

// Whether a run of theirs, moved out by shift, takes a column of ours.
bool intersects(const SpanRow &theirs, int shift, const SpanRow &ours)
{
    size_t i = 0;
    size_t j = 0;
    while (i < theirs.size() && j < ours.size()) {
        const int lo = theirs[i].lo + shift;
        const int hi = theirs[i].hi + shift;
        if (hi < ours[j].lo)
            ++i;
        else if (ours[j].hi < lo)
            ++j;
        else
            return true;
    }
    return false;
}

void append(SpanRow &row, Span span)
{
    if (!row.empty() && span.lo <= row.back().hi + 1)
        row.back().hi = qMax(row.back().hi, span.hi);
    else
        row.push_back(span);
}

// Adds the runs of theirs, moved out by shift, to ours.
void merge(SpanRow &ours, const SpanRow &theirs, int shift, SpanRow &scratch)
{
    if (theirs.empty())
        return;
    if (ours.empty() || ours.back().hi + 1 < theirs.front().lo + shift) {
        // The common case: an upper branch lies outside everything below it.
        for (const Span &span : theirs)
            ours.push_back({ span.lo + shift, span.hi + shift });
        return;
    }
    scratch.clear();
    size_t i = 0;
    size_t j = 0;
    while (i < theirs.size() || j < ours.size()) {
        if (j == ours.size() || (i < theirs.size() && theirs[i].lo + shift < ours[j].lo)) {
            append(scratch, { theirs[i].lo + shift, theirs[i].hi + shift });
            ++i;
        } else {
            append(scratch, ours[j]);
            ++j;
        }
    }
    ours.swap(scratch);
}

void add(SpanRow &row, Span span, SpanRow &scratch)
{
    const SpanRow one { span };
    merge(row, one, 0, scratch);
}

struct Tile
{
    QModelIndex index;
    int type = TileItem::TileNotSet;
    int row = 0; // grid row
    int node = -1; // for a node: its number
};

struct Node
{
    int tile = -1;
    int parent = -1; // the node it hangs below; -1 on a trunk
    int steps = 0; // columns its branch was pushed out (two per push)
    int lastRow = 0; // the lowest row of its cell and its branch
    QVector<int> children; // the drawn tiles of its branch, in row order
    bool changed = true; // its branch's shape must be found again
    Shape shape; // its branch, its column being column 0
};

class ChannelLayout
{
public:
    ChannelLayout(const QAbstractItemModel *model, const QModelIndex &channel, int direction)
        : m_model(model)
        , m_channel(channel)
        , m_direction(direction)
    {
    }

    void run(SchemeLayoutResult &result)
    {
        m_trunkLastRow = collect(m_channel, -1, FirstTrunkRow, m_trunk);
        pushApart();
        result.cells.append({ QTile::Vertical, QPoint(m_direction, 1), m_channel, -1 });
        place(m_trunk, 1, 1, result);
    }

private:
    static constexpr int FirstTrunkRow = 2;

    // Reads the drawn tiles below parent, the first at firstRow; returns the lowest row taken.
    int collect(const QModelIndex &parent, int parentNode, int firstRow, QVector<int> &children)
    {
        int lastRow = firstRow - 1;
        const int count = m_model->rowCount(parent);
        for (int row = 0; row < count; ++row) {
            const QModelIndex index = m_model->index(row, 0, parent);
            const int type = index.data(TileRole::TypeTile).toInt();
            // A tile of no known kind keeps its row, undrawn, and so does all below it.
            if (type != TileItem::TileAddressUnit && type != TileItem::TileNode && type != TileItem::TileLine)
                continue;
            const int gy = firstRow + row;
            const int number = m_tiles.size();
            m_tiles.append({ index, type, gy, -1 });
            children.append(number);
            lastRow = qMax(lastRow, gy);
            if (type != TileItem::TileNode)
                continue;
            const int node = int(m_nodes.size());
            m_tiles[number].node = node;
            m_nodes.emplace_back();
            m_nodes[size_t(node)].tile = number;
            m_nodes[size_t(node)].parent = parentNode;
            QVector<int> branch;
            const int branchLast = collect(index, node, gy + 1, branch);
            Node &entry = m_nodes[size_t(node)];
            entry.children = branch;
            entry.lastRow = qMax(gy, branchLast);
            lastRow = qMax(lastRow, entry.lastRow);
        }
        return lastRow;
    }

    // The rounds of pushing: each branch that meets a later sibling's branch moves two columns out.
    void pushApart()
    {
        QVector<int> pushed;
        for (;;) {
            pushed.clear();
            scanColumn(m_trunk, FirstTrunkRow, m_trunkLastRow, m_trunkShape, pushed);
            if (pushed.isEmpty())
                return;
            for (int node : qAsConst(pushed)) {
                m_nodes[size_t(node)].steps += 2;
                // The branches it hangs in change shape; theirs above were marked with them.
                for (int up = m_nodes[size_t(node)].parent; up >= 0 && !m_nodes[size_t(up)].changed;
                     up = m_nodes[size_t(up)].parent)
                    m_nodes[size_t(up)].changed = true;
            }
        }
    }

    // The shape of one column's tiles and their branches, the column being column 0, from the
    // lowest tile up; collects the branches that meet a branch or a tile below them.
    void scanColumn(const QVector<int> &children, int firstRow, int lastRow, Shape &shape, QVector<int> &pushed)
    {
        shape.reset(firstRow, lastRow);
        for (int k = children.size() - 1; k >= 0; --k) {
            const Tile &tile = m_tiles.at(children.at(k));
            if (tile.node < 0) {
                add(shape.at(tile.row), { 0, 0 }, m_scratch);
                continue;
            }
            Node &node = m_nodes[size_t(tile.node)];
            if (node.changed) {
                scanColumn(node.children, tile.row + 1, node.lastRow, node.shape, pushed);
                node.changed = false;
            }
            // The node's cell, its connectors and its corner; the branch below the corner.
            const int shift = 2 + node.steps;
            bool meets = false;
            for (int row = tile.row + 1; row <= node.lastRow; ++row) {
                const SpanRow &branch = node.shape.at(row);
                SpanRow &below = shape.at(row);
                meets = meets || intersects(branch, shift, below);
                merge(below, branch, shift, m_scratch);
            }
            add(shape.at(tile.row), { 0, shift }, m_scratch);
            if (meets)
                pushed.append(tile.node);
        }
    }

    // The cells of one column's tiles at the column and grid rows the pushing left them; column0:
    // where the column stood before any push.
    void place(const QVector<int> &children, int column, int column0, SchemeLayoutResult &result)
    {
        const int d = m_direction;
        for (int number : children) {
            const Tile &tile = m_tiles.at(number);
            switch (tile.type) {
            case TileItem::TileAddressUnit:
                result.cells.append({ QTile::AddressUnit, QPoint(d * column, tile.row), tile.index, -1 });
                result.extentPoints.append(QPoint(d * column0, tile.row));
                break;
            case TileItem::TileLine:
                result.cells.append({ QTile::Vertical, QPoint(d * column, tile.row), tile.index, -1 });
                result.extentPoints.append(QPoint(d * column0, tile.row));
                break;
            default: {
                const Node &node = m_nodes[size_t(tile.node)];
                const int own = result.cells.size();
                auto part = [&](int kind, int at) {
                    result.cells.append({ kind, QPoint(d * at, tile.row), tile.index, own });
                };
                result.cells.append(
                    { d > 0 ? QTile::NodeRight : QTile::NodeLeft, QPoint(d * column, tile.row), tile.index, -1 });
                part(QTile::Horizontal, column + 1);
                part(d > 0 ? QTile::CornerRight : QTile::CornerLeft, column + 2 + node.steps);
                // Each push lengthened the run by two, the outer connector first.
                for (int push = 1; push <= node.steps / 2; ++push) {
                    part(QTile::Horizontal, column + 1 + 2 * push);
                    part(QTile::Horizontal, column + 2 * push);
                }
                place(node.children, column + 2 + node.steps, column0 + 2, result);
                break;
            }
            }
        }
    }

    const QAbstractItemModel *m_model;
    QModelIndex m_channel;
    int m_direction;
    QVector<Tile> m_tiles;
    std::vector<Node> m_nodes;
    QVector<int> m_trunk;
    int m_trunkLastRow = 0;
    Shape m_trunkShape;
    SpanRow m_scratch;
};

} // namespace

namespace SchemeLayout {

SchemeLayoutResult layout(const QAbstractItemModel *model, const QModelIndex &controller)
{
    SchemeLayoutResult result;
    if (!model || !controller.isValid())
        return result;
    // The drops and the drawing know two channels; a file may hold more.
    const int channels = qMin(model->rowCount(controller), 2);
    for (int row = 0; row < channels; ++row) {
        ChannelLayout channel(model, model->index(row, 0, controller), row == 0 ? -1 : 1);
        channel.run(result);
    }
    return result;
}

} // namespace SchemeLayout
