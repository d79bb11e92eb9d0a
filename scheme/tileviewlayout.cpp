// The grid layout of the scheme: channel trunks, node branches and the pushing apart of branches.
#include "tileviewwidget.h"

#include "celllayer.h"
#include "qtile.h"
#include "sceneblock.h"
#include "schemelayout.h"
#include "tileitem.h"
#include "vornviewmodel.h"

#include <QGraphicsScene>
#include <QtDebug>

// Rebuilds the cells from scratch: the lists and the index map are emptied, SchemeLayout gives
// grid positions, and each cell is made by createTile, which adds it to the fresh CellLayer
// through m_cellLayer. That pointer is set only while the cells are made. The labels are then
// placed through a SceneBlockBuilder that placeItem reaches by m_blocks.
void TileViewWidget::layoutTiles()
{
    m_cells.clear();
    m_cellsByIndex.clear();
    m_groupLabels.clear();
    m_nameLabels.clear();
    // The cells, drawn by one item, then their labels over them in groups of neighbours.
    auto *layer = new CellLayer;
    layer->setZValue(CellZ);
    m_cellLayer = layer;
    const QModelIndex root = rootIndex();
    if (root.isValid()) {
        const int channels = m_model->rowCount(root);
        // The flag keeps the warning to one per widget, however many rebuilds follow.
        if (channels > 2 && !m_channelWarningShown) {
            m_channelWarningShown = true;
            qWarning("The line controller has %d channels; only the first two are drawn.", channels);
        }
        const SchemeLayoutResult layout = SchemeLayout::layout(m_model, root);
        for (const QPoint &point : layout.extentPoints)
            growExtent(point.x(), point.y());
        m_cells.reserve(layout.cells.size());
        layer->reserve(layout.cells.size());
        for (const LayoutCell &cell : layout.cells) {
            // cell.node is a position in m_cells, so a node must come before its connectors in the
            // layout's list; a negative value means the cell belongs to no node.
            auto *node = cell.node >= 0 ? static_cast<NodeTile *>(m_cells.at(cell.node)) : nullptr;
            QTile *tile = createTile(cell.kind, cell.grid, cell.index, node);
            if (node) {
                tile->setAttachedItem(node);
                node->addConnected(tile);
            }
        }
    }
    m_cellLayer = nullptr;
    m_scene->addItem(layer);
    SceneBlockBuilder blocks(m_scene, CellZ);
    m_blocks = &blocks;
    drawLengthLabels();
    m_blocks = nullptr;
}

QTile *TileViewWidget::createTile(int kind, const QPoint &grid, const QModelIndex &index, const QTile *node)
{
    // Only the two node kinds become NodeTile, the type that keeps the list of connected cells
    // used for highlighting and selection.
    QTile *cell = (kind == QTile::NodeLeft || kind == QTile::NodeRight) ? new NodeTile(kind) : new QTile(kind);
    cell->setPosition(QPointF(GridSize * grid.x(), GridSize * grid.y()));
    cell->setPixmap(tilePixmap(kind, index));
    // A node's connectors, as many as its pushes made, share its index.
    if (node)
        cell->shareIndex(*node);
    else
        cell->setIndex(index);
    if (kind == QTile::AddressUnit) {
        cell->setToolTip(plainToolTip(index.data(TileRole::Name).toString()));
    } else if (kind == QTile::Vertical && index.data(TileRole::TypeTile).toInt() == TileItem::TileLine) {
        cell->setToolTip(plainToolTip(index.data(TileRole::NameCable).toString() + QStringLiteral(" (")
            + index.data(TileRole::Size).toString() + tr(" mm") + QLatin1Char(')')));
    }
    m_cellLayer->addCell(cell);
    m_cells.append(cell);
    // Connectors share their node's index, so they stay out of the map; looking up an index finds
    // the node or plain cell itself.
    if (!node)
        m_cellsByIndex.insert(index, cell);
    return cell;
}

// The extent grows to span every point: horizontally it stays symmetric about zero, so a point at
// gx = -3 or gx = 3 widens it to run from -3 to 3 cells. Vertically the row's absolute value is
// used, so negative rows count as positive.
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
