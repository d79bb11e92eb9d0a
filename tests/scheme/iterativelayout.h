// The scheme layout as the rounds of pushing define it, step by step: every round compares every
// cell with every other, and each pushed branch moves its cells and adds its connectors. Slow, and
// kept as the measure of the layout the view uses.
#pragma once

#include "qtile.h"
#include "schemelayout.h"
#include "tileitem.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QMultiHash>
#include <QSet>

// Lays out a controller's channels on an integer grid: each channel's column of tiles is placed
// first, with every node opening a branch to its side, and then rounds repeat until no two cells
// share a grid point. Each round finds the clashing pairs among that channel's cells. For each
// pair it picks the branch with the lower row under their deepest shared ancestor, moves that
// branch's cells two columns outward and lengthens its connector by two cells. All steps share
// m_result, which collects the cells and extent points, and m_cellsByIndex, which maps each model
// index to the numbers of its cells so that a branch can be found and moved.
class IterativeLayout
{
public:
    static SchemeLayoutResult layout(const QAbstractItemModel *model, const QModelIndex &controller)
    {
        IterativeLayout layout(model);
        // Only the first two rows under the controller are laid out as channels.
        const int channels = qMin(model->rowCount(controller), 2);
        for (int row = 0; row < channels; ++row) {
            const int first = layout.m_result.cells.size();
            layout.layoutChannel(model->index(row, 0, controller));
            // Overlaps are searched only among the cells of the channel just placed, from its
            // first cell number on; the rounds stop once a round moves nothing.
            while (layout.findOverlaps(first)) { }
        }
        return layout.m_result;
    }

private:
    explicit IterativeLayout(const QAbstractItemModel *model)
        : m_model(model)
    {
    }

    void layoutChannel(const QModelIndex &channel)
    {
        // Channel 0 grows into negative columns and channel 1 into positive ones: the channel's
        // own vertical sits at column -1 or 1 on row 1, and its rows start at row 2 in that
        // column.
        const int d = channel.row() == 0 ? -1 : 1;
        createTile(QTile::Vertical, d, 1, channel);
        layoutColumn(channel, d, 2, d);
    }

    void layoutBranch(const QModelIndex &node, int nodeCell, int x, int y, int direction)
    {
        // For a left-pointing node at column -1, row 3, this gives a connector at -2, a corner at
        // -3 and the branch's rows at column -3 from row 4; both new cells carry the node's cell
        // number.
        createTile(QTile::Horizontal, x + direction, y, node, nodeCell);
        createTile(direction > 0 ? QTile::CornerRight : QTile::CornerLeft, x + 2 * direction, y, node, nodeCell);
        layoutColumn(node, x + 2 * direction, y + 1, direction);
    }

    void layoutColumn(const QModelIndex &parent, int column, int firstRow, int direction)
    {
        for (int row = 0; row < m_model->rowCount(parent); ++row) {
            const QModelIndex child = m_model->index(row, 0, parent);
            // Each child takes the row of its position, so a child of any other type is skipped
            // but still leaves an empty row.
            const int gy = firstRow + row;
            switch (child.data(TileRole::TypeTile).toInt()) {
            case TileItem::TileAddressUnit:
                createTile(QTile::AddressUnit, column, gy, child);
                break;
            case TileItem::TileNode: {
                const int cell = createTile(direction > 0 ? QTile::NodeRight : QTile::NodeLeft, column, gy, child);
                layoutBranch(child, cell, column, gy, direction);
                break;
            }
            case TileItem::TileLine:
                createTile(QTile::Vertical, column, gy, child);
                break;
            default:
                break;
            }
        }
    }

    int createTile(int kind, int gx, int gy, const QModelIndex &index, int node = -1)
    {
        // Extent points come only from units and from the verticals of line items, not from the
        // vertical a channel itself gets.
        if (kind == QTile::AddressUnit
            || (kind == QTile::Vertical && index.data(TileRole::TypeTile).toInt() == TileItem::TileLine))
            m_result.extentPoints.append(QPoint(gx, gy));
        const int number = m_result.cells.size();
        m_result.cells.append({ kind, QPoint(gx, gy), index, node });
        // A node's index gathers several cells here (node, connector, corner and any connectors
        // added later), which shiftBranch and extendBranch rely on.
        m_cellsByIndex.insert(index, number);
        return number;
    }

    bool findOverlaps(int first)
    {
        QHash<quint64, int> last;
        QVector<int> next(m_result.cells.size(), -1);
        for (int i = first; i < m_result.cells.size(); ++i) {
            const QPoint grid = m_result.cells.at(i).grid;
            // Packs x and y into one key; the quint32 casts keep negative columns distinct. next
            // chains each cell to the following cell at the same point, so the loop below pairs
            // every cell with each later cell sharing its point.
            const quint64 p = (quint64(quint32(grid.x())) << 32) | quint32(grid.y());
            const auto it = last.find(p);
            if (it != last.end()) {
                next[it.value()] = i;
                it.value() = i;
            } else {
                last.insert(p, i);
            }
        }
        QVector<QPair<int, int>> pairs;
        for (int i = first; i < m_result.cells.size(); ++i) {
            for (int j = next.at(i); j >= 0; j = next.at(j))
                pairs.append(qMakePair(i, j));
        }
        return !pairs.isEmpty() && resolveOverlaps(pairs);
    }

    // The rows (own row first) and the indexes from a cell up to the controller.
    QVector<QPair<int, QModelIndex>> upwardPath(int cell) const
    {
        QVector<QPair<int, QModelIndex>> path;
        for (QModelIndex i = m_result.cells.at(cell).index; i.isValid(); i = i.parent())
            path.append(qMakePair(i.row(), i));
        return path;
    }

    bool resolveOverlaps(const QVector<QPair<int, int>> &pairs)
    {
        bool movedAny = false;
        QSet<QModelIndex> moved;
        for (const auto &pair : pairs) {
            const auto a = upwardPath(pair.first);
            const auto b = upwardPath(pair.second);
            int common = 0;
            // Counts the ancestors both paths share by comparing rows from the top, always leaving
            // at least each cell's own entry below them.
            while (a.size() - common - 1 >= 1 && b.size() - common - 1 >= 1
                && a.at(a.size() - common - 1).first == b.at(b.size() - common - 1).first)
                ++common;
            if (common == 0)
                continue;
            const auto &childA = a.at(a.size() - 1 - common);
            const auto &childB = b.at(b.size() - 1 - common);
            // The child with the lower row under the shared ancestor is pushed, and each child at
            // most once per round, however many pairs lead to it.
            const QModelIndex child = childA.first <= childB.first ? childA.second : childB.second;
            if (moved.contains(child))
                continue;
            moved.insert(child);
            // Pushes right when the row second from the top of the path is 1, left otherwise; with
            // fewer than two shared ancestors it pushes right.
            const int direction = (common < 2 || a.at(a.size() - 2).first == 1) ? 1 : -1;
            const bool shifted = shiftBranch(child, direction);
            const bool extended = extendBranch(child, direction);
            movedAny = movedAny || shifted || extended;
        }
        return movedAny;
    }

    // Moves every cell of the item's descendants two columns, nested branches included, but leaves
    // the item's own node, connector and corner cells alone.
    bool shiftBranch(const QModelIndex &item, int direction)
    {
        bool shifted = false;
        for (int row = 0; row < m_model->rowCount(item); ++row) {
            const QModelIndex child = m_model->index(row, 0, item);
            const QList<int> cells = m_cellsByIndex.values(child);
            bool node = false;
            for (int cell : cells) {
                const int kind = m_result.cells.at(cell).kind;
                node = node || kind == QTile::NodeLeft || kind == QTile::NodeRight;
            }
            if (node)
                shifted = shiftBranch(child, direction) || shifted;
            for (int cell : cells) {
                m_result.cells[cell].grid.rx() += 2 * direction;
                shifted = true;
            }
        }
        return shifted;
    }

    // For the node at column -1 with its corner at -3 and direction -1, the corner moves to -5 and
    // connectors are added at -4 and -3 beside the outermost one at -2. The connector thus reaches
    // the corner again, above the children that were shifted to -5. A unit has no corner or
    // connector and reports no change.
    bool extendBranch(const QModelIndex &item, int direction)
    {
        int outermost = -1;
        int extreme = 0;
        int nodeCell = -1;
        bool changed = false;
        for (int cell : m_cellsByIndex.values(item)) {
            LayoutCell &c = m_result.cells[cell];
            if (c.kind == QTile::CornerLeft || c.kind == QTile::CornerRight) {
                c.grid.rx() += 2 * direction;
                changed = true;
            }
            // extreme starts at 0, so only connectors past column 0 in the push direction count,
            // and after earlier extensions the outermost is the last one added.
            if (c.kind == QTile::Horizontal && (direction > 0 ? c.grid.x() > extreme : c.grid.x() < extreme)) {
                extreme = c.grid.x();
                outermost = cell;
            }
            if (c.kind == QTile::NodeLeft || c.kind == QTile::NodeRight)
                nodeCell = cell;
        }
        if (outermost < 0 || nodeCell < 0)
            return changed;
        const QPoint at = m_result.cells.at(outermost).grid;
        for (int step : { 2, 1 })
            createTile(QTile::Horizontal, at.x() + step * direction, at.y(), item, nodeCell);
        return true;
    }

    const QAbstractItemModel *m_model;
    SchemeLayoutResult m_result;
    QMultiHash<QModelIndex, int> m_cellsByIndex;
};
