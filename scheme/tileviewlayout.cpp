// The grid layout of the scheme: channel trunks, node branches and the pushing apart of branches.
#include "tileviewwidget.h"

#include "qtile.h"
#include "tileitem.h"
#include "vornviewmodel.h"

#include <QGraphicsScene>
#include <QSet>
#include <QtDebug>

#include <vector>

void TileViewWidget::layoutTiles()
{
    m_upwardPaths.clear();
    m_overlapTable = OverlapTable();
    m_cells.clear();
    m_cellsByIndex.clear();
    m_groupLabels.clear();
    m_nameLabels.clear();
    const QModelIndex root = rootIndex();
    if (root.isValid()) {
        // The drops and the drawing know two channels; a file may hold more.
        const int channels = m_model->rowCount(root);
        if (channels > 2 && !m_channelWarningShown) {
            m_channelWarningShown = true;
            qWarning("The line controller has %d channels; only the first two are drawn.", channels);
        }
        for (int row = 0; row < qMin(channels, 2); ++row) {
            // The channels grow to opposite sides and never meet, and a channel's passes end
            // with nothing left that moves: the next channel's passes look at its own cells.
            const int first = m_cells.size();
            layoutChannel(m_model->index(row, 0, root));
            // Ends also when a pass finds overlaps it cannot move apart.
            while (findOverlaps(first)) { }
        }
        for (QGraphicsItem *item : qAsConst(m_cells))
            item->setPos(static_cast<QTile *>(item)->position());
    }
    drawLengthLabels();
}

void TileViewWidget::layoutChannel(const QModelIndex &channel)
{
    const int d = channel.row() == 0 ? -1 : 1;
    createTile(QTile::Vertical, d, 1, channel);
    layoutColumn(channel, d, 2, d);
}

void TileViewWidget::layoutBranch(const QModelIndex &node, QTile *nodeCell, int x, int y, int direction)
{
    auto *nodeTile = static_cast<NodeTile *>(nodeCell);
    QTile *connector = createTile(QTile::Horizontal, x + direction, y, node);
    connector->setAttachedItem(nodeTile);
    nodeTile->addConnected(connector);
    QTile *corner = createTile(direction > 0 ? QTile::CornerRight : QTile::CornerLeft, x + 2 * direction, y, node);
    corner->setAttachedItem(nodeTile);
    nodeTile->addConnected(corner);
    layoutColumn(node, x + 2 * direction, y + 1, direction);
}

void TileViewWidget::layoutColumn(const QModelIndex &parent, int column, int firstRow, int direction)
{
    const int count = m_model->rowCount(parent);
    for (int row = 0; row < count; ++row) {
        const QModelIndex child = m_model->index(row, 0, parent);
        const int gy = firstRow + row;
        switch (child.data(TileRole::TypeTile).toInt()) {
        case TileItem::TileAddressUnit:
            createTile(QTile::AddressUnit, column, gy, child);
            break;
        case TileItem::TileNode: {
            // A branch always turns away from the trunk.
            QTile *cell = createTile(direction > 0 ? QTile::NodeRight : QTile::NodeLeft, column, gy, child);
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

QTile *TileViewWidget::createTile(int kind, int gx, int gy, const QModelIndex &index)
{
    QTile *cell = (kind == QTile::NodeLeft || kind == QTile::NodeRight) ? new NodeTile(kind) : new QTile(kind);
    cell->setPosition(QPointF(GridSize * gx, GridSize * gy));
    cell->setPixmap(tilePixmap(kind, index));
    cell->setIndex(index);
    if (kind == QTile::AddressUnit) {
        cell->setToolTip(plainToolTip(index.data(TileRole::Name).toString()));
        growExtent(gx, gy);
    } else if (kind == QTile::Vertical && index.data(TileRole::TypeTile).toInt() == TileItem::TileLine) {
        cell->setToolTip(plainToolTip(index.data(TileRole::NameCable).toString() + QStringLiteral(" (")
            + index.data(TileRole::Size).toString() + tr(" mm") + QLatin1Char(')')));
        growExtent(gx, gy);
    }
    m_scene->addItem(cell);
    m_cells.append(cell);
    m_cellsByIndex.insert(index, cell);
    return cell;
}

void TileViewWidget::growExtent(int gx, int gy)
{
    const int ax = qAbs(gx) * GridSize;
    const int ay = qAbs(gy) * GridSize;
    if (2 * ax > m_extent.width()) {
        m_extent.setLeft(-ax);
        m_extent.setRight(ax);
    }
    if (m_extent.top() > ay)
        m_extent.setTop(ay);
    if (ay > m_extent.top() + m_extent.height())
        m_extent.setBottom(ay);
}

void TileViewWidget::moveCell(QTile *cell, const QPointF &by)
{
    // The item follows once the layout is done: moving an item in a scene costs far more.
    cell->storePosition(cell->position() + by);
}

bool TileViewWidget::findOverlaps(int first)
{
    // Cells chained by position through an open-addressing table, so that a pass is linear in the
    // cells; the pairs come out in the order of a comparison of every cell with every later one.
    // The table is kept between passes: a slot counts only when stamped by this pass.
    const int count = m_cells.size();
    OverlapTable &table = m_overlapTable;
    if (table.keys.size() < 2 * count) {
        int capacity = 64;
        while (capacity < 4 * count)
            capacity *= 2;
        table.keys.resize(capacity);
        table.tails.resize(capacity);
        table.stamps.fill(0, capacity);
        table.pass = 0;
    }
    const int mask = table.keys.size() - 1;
    const int pass = ++table.pass;
    table.next.fill(-1, count);
    bool crowded = false;
    for (int i = first; i < count; ++i) {
        const QPoint p = static_cast<QTile *>(m_cells.at(i))->position().toPoint();
        const quint64 key = (quint64(quint32(p.x())) << 32) | quint32(p.y());
        int slot = int((key * Q_UINT64_C(0x9E3779B97F4A7C15)) >> 40) & mask;
        while (table.stamps.at(slot) == pass && table.keys.at(slot) != key)
            slot = (slot + 1) & mask;
        if (table.stamps.at(slot) != pass) {
            table.stamps[slot] = pass;
            table.keys[slot] = key;
        } else {
            table.next[table.tails.at(slot)] = i;
            crowded = true;
        }
        table.tails[slot] = i;
    }
    if (!crowded)
        return false;
    QVector<QPair<int, int>> pairs;
    for (int i = first; i < count; ++i) {
        for (int j = table.next.at(i); j >= 0; j = table.next.at(j))
            pairs.append(qMakePair(i, j));
    }
    return resolveOverlaps(pairs);
}

const QVector<QPair<int, QModelIndex>> &TileViewWidget::upwardPath(int cell)
{
    // The indexes of the cells do not change during a layout; a cell meets many others. The
    // table is sized before a pass reads it, so that references into it stay valid.
    Q_ASSERT(cell < m_upwardPaths.size());
    const QVector<QPair<int, QModelIndex>> &known = qAsConst(m_upwardPaths).at(cell);
    if (!known.isEmpty())
        return known;
    QVector<QPair<int, QModelIndex>> &path = m_upwardPaths[cell];
    for (QModelIndex i = static_cast<QTile *>(m_cells.at(cell))->index(); i.isValid(); i = i.parent())
        path.append(qMakePair(i.row(), i));
    return path;
}

bool TileViewWidget::resolveOverlaps(const QVector<QPair<int, int>> &pairs)
{
    bool movedAny = false;
    QSet<QModelIndex> moved;
    // The pairs name cells that exist when the pass starts; cells added while it runs are
    // looked at by the next pass.
    if (m_upwardPaths.size() < m_cells.size())
        m_upwardPaths.resize(m_cells.size());
    for (const auto &pair : pairs) {
        const QVector<QPair<int, QModelIndex>> &a = upwardPath(pair.first);
        const QVector<QPair<int, QModelIndex>> &b = upwardPath(pair.second);
        // Common rows from the top down; a cell's own row never enters it.
        int common = 0;
        while (a.size() - common - 1 >= 1 && b.size() - common - 1 >= 1
            && a.at(a.size() - common - 1).first == b.at(b.size() - common - 1).first)
            ++common;
        if (common == 0)
            continue;
        // The common ancestor's children on either side; the upper one moves.
        const QPair<int, QModelIndex> &childA = a.at(a.size() - 1 - common);
        const QPair<int, QModelIndex> &childB = b.at(b.size() - 1 - common);
        const QModelIndex child = childA.first <= childB.first ? childA.second : childB.second;
        if (moved.contains(child))
            continue;
        moved.insert(child);
        const int direction = (common < 2 || a.at(a.size() - 2).first == 1) ? 1 : -1;
        const bool shifted = shiftBranch(child, direction);
        const bool extended = extendBranch(child, direction);
        movedAny = movedAny || shifted || extended;
    }
    return movedAny;
}

bool TileViewWidget::shiftBranch(const QModelIndex &item, int direction)
{
    bool shifted = false;
    const QPointF step(2 * GridSize * direction, 0);
    const int count = m_model->rowCount(item);
    for (int row = 0; row < count; ++row) {
        const QModelIndex child = m_model->index(row, 0, item);
        const auto first = m_cellsByIndex.constFind(child);
        // A node always has its node cell; tiles without cells have no drawn subtree either.
        bool node = false;
        for (auto it = first; it != m_cellsByIndex.constEnd() && it.key() == child; ++it) {
            const int kind = static_cast<QTile *>(it.value())->kind();
            node = node || kind == QTile::NodeLeft || kind == QTile::NodeRight;
        }
        if (node)
            shifted = shiftBranch(child, direction) || shifted;
        for (auto it = first; it != m_cellsByIndex.constEnd() && it.key() == child; ++it) {
            auto *cell = static_cast<QTile *>(it.value());
            moveCell(cell, step);
            shifted = true;
        }
    }
    return shifted;
}

bool TileViewWidget::extendBranch(const QModelIndex &item, int direction)
{
    QTile *outermost = nullptr;
    QPointF extreme(0, 0);
    NodeTile *nodeCell = nullptr;
    bool changed = false;
    for (auto it = m_cellsByIndex.constFind(item); it != m_cellsByIndex.constEnd() && it.key() == item; ++it) {
        auto *cell = static_cast<QTile *>(it.value());
        if (cell->kind() == QTile::CornerLeft || cell->kind() == QTile::CornerRight) {
            moveCell(cell, QPointF(2 * GridSize * direction, 0));
            changed = true;
        }
        if (cell->kind() == QTile::Horizontal
            && (direction > 0 ? cell->position().x() > extreme.x() : cell->position().x() < extreme.x())) {
            extreme = cell->position();
            outermost = cell;
        }
        if (cell->kind() == QTile::NodeLeft || cell->kind() == QTile::NodeRight)
            nodeCell = static_cast<NodeTile *>(cell);
    }
    if (!outermost || !nodeCell)
        return changed;
    const int cx = int(outermost->position().x()) / GridSize;
    const int cy = int(outermost->position().y()) / GridSize;
    for (int step : { 2, 1 }) {
        QTile *connector = createTile(QTile::Horizontal, cx + step * direction, cy, item);
        connector->setAttachedItem(nodeCell);
        nodeCell->addConnected(connector);
    }
    return true;
}
