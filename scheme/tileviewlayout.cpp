// The grid layout of the scheme: channel trunks, node branches and the pushing apart of branches.
#include "tileviewwidget.h"

#include "qtile.h"
#include "tileitem.h"
#include "vornviewmodel.h"

#include <QGraphicsScene>
#include <QHash>
#include <QtDebug>

namespace {

// The rows from an index up to the top of the model, its own row first.
QVector<int> rowsUpward(const QModelIndex &index)
{
    QVector<int> rows;
    for (QModelIndex i = index; i.isValid(); i = i.parent())
        rows.append(i.row());
    return rows;
}

} // namespace

// Found by argument lookup, so it lives beside QPoint.
static uint qHash(const QPoint &point, uint seed = 0)
{
    return qHash(qMakePair(point.x(), point.y()), seed);
}

void TileViewWidget::layoutTiles()
{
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
            layoutChannel(m_model->index(row, 0, root));
            // Ends also when a pass finds overlaps it cannot move apart.
            while (findOverlaps()) { }
        }
    }
    drawLengthLabels();
}

void TileViewWidget::layoutChannel(const QModelIndex &channel)
{
    const int d = channel.row() == 0 ? -1 : 1;
    createTile(QTile::Vertical, d, 1, channel);
    const int count = m_model->rowCount(channel);
    for (int row = 0; row < count; ++row) {
        const QModelIndex child = m_model->index(row, 0, channel);
        const int gy = row + 2;
        switch (child.data(TileRole::TypeTile).toInt()) {
        case TileItem::TileAddressUnit:
            createTile(QTile::AddressUnit, d, gy, child);
            break;
        case TileItem::TileNode:
            layoutBranch(child, createTile(d < 0 ? QTile::NodeLeft : QTile::NodeRight, d, gy, child), d, gy, d);
            break;
        case TileItem::TileLine:
            createTile(QTile::Vertical, d, gy, child);
            break;
        default:
            break;
        }
    }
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

    const int column = x + 2 * direction;
    const int count = m_model->rowCount(node);
    for (int row = 0; row < count; ++row) {
        const QModelIndex child = m_model->index(row, 0, node);
        const int gy = y + 1 + row;
        switch (child.data(TileRole::TypeTile).toInt()) {
        case TileItem::TileAddressUnit:
            createTile(QTile::AddressUnit, column, gy, child);
            break;
        case TileItem::TileNode: {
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

bool TileViewWidget::findOverlaps()
{
    // Cells by position, so that a pass is linear in the cells; pairs come out in the order of
    // a comparison of every cell with every later one.
    QHash<QPoint, QVector<int>> byPosition;
    byPosition.reserve(m_cells.size());
    QVector<QPoint> positions(m_cells.size());
    for (int i = 0; i < m_cells.size(); ++i) {
        positions[i] = static_cast<QTile *>(m_cells.at(i))->position().toPoint();
        byPosition[positions.at(i)].append(i);
    }
    QVector<QPair<QTile *, QTile *>> pairs;
    for (int i = 0; i < m_cells.size(); ++i) {
        const QVector<int> &same = byPosition.value(positions.at(i));
        if (same.size() < 2)
            continue;
        for (int j : same) {
            if (j > i)
                pairs.append(qMakePair(static_cast<QTile *>(m_cells.at(i)), static_cast<QTile *>(m_cells.at(j))));
        }
    }
    if (pairs.isEmpty())
        return false;
    return resolveOverlaps(pairs);
}

bool TileViewWidget::resolveOverlaps(const QVector<QPair<QTile *, QTile *>> &pairs)
{
    bool movedAny = false;
    QVector<QModelIndex> moved;
    for (const auto &pair : pairs) {
        const QModelIndex first = pair.first->index();
        const QModelIndex second = pair.second->index();
        const QVector<int> a = rowsUpward(first);
        const QVector<int> b = rowsUpward(second);
        // Common rows from the top down; a cell's own row never enters it.
        QVector<int> common;
        for (int k = 1; a.size() - k >= 1 && b.size() - k >= 1; ++k) {
            if (a.at(a.size() - k) != b.at(b.size() - k))
                break;
            common.append(a.at(a.size() - k));
        }
        if (common.isEmpty())
            continue;
        QModelIndex ancestor = m_model->index(0, 0);
        for (int k = 1; k < common.size(); ++k)
            ancestor = m_model->index(common.at(k), 0, ancestor);
        const int rowA = a.at(a.size() - 1 - common.size());
        const int rowB = b.at(b.size() - 1 - common.size());
        const QModelIndex child = m_model->index(qMin(rowA, rowB), 0, ancestor);
        if (!child.isValid() || moved.contains(child))
            continue;
        moved.append(child);
        const int direction = (common.size() < 2 || common.at(1) == 1) ? 1 : -1;
        const bool shifted = shiftBranch(child, direction);
        const bool extended = extendBranch(child, direction);
        movedAny = movedAny || shifted || extended;
    }
    return movedAny;
}

bool TileViewWidget::shiftBranch(const QModelIndex &item, int direction)
{
    bool shifted = false;
    const int count = m_model->rowCount(item);
    for (int row = 0; row < count; ++row) {
        const QModelIndex child = m_model->index(row, 0, item);
        if (child.data(TileRole::TypeTile).toInt() == TileItem::TileNode)
            shifted = shiftBranch(child, direction) || shifted;
        const auto cells = m_cellsByIndex.values(child);
        for (QGraphicsItem *graphicsItem : cells) {
            auto *cell = static_cast<QTile *>(graphicsItem);
            cell->setPosition(cell->position() + QPointF(2 * GridSize * direction, 0));
            shifted = true;
        }
    }
    return shifted;
}

bool TileViewWidget::extendBranch(const QModelIndex &item, int direction)
{
    const auto cells = m_cellsByIndex.values(item);
    QTile *outermost = nullptr;
    QPointF extreme(0, 0);
    NodeTile *nodeCell = nullptr;
    bool changed = false;
    for (QGraphicsItem *graphicsItem : cells) {
        auto *cell = static_cast<QTile *>(graphicsItem);
        if (cell->kind() == QTile::CornerLeft || cell->kind() == QTile::CornerRight) {
            cell->setPosition(cell->position() + QPointF(2 * GridSize * direction, 0));
            changed = true;
        }
        if (cell->kind() == QTile::Horizontal
            && (direction > 0 ? cell->position().x() > extreme.x() : cell->position().x() < extreme.x())) {
            extreme = cell->position();
            outermost = cell;
        }
        if (auto *node = dynamic_cast<NodeTile *>(cell))
            nodeCell = node;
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
