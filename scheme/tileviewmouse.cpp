// Mouse input on the scheme view: hover and the plus button, clicks and selection, the rubber
// band, drag and drop, and the tile menu. Every edit goes through the undo history.
#include "tileviewwidget.h"

#include "actionmanager.h"
#include "celllayer.h"
#include "menuplusclick.h"
#include "menurightclicktile.h"
#include "myqgraphicsrectitem.h"
#include "prompter.h"
#include "qtile.h"
#include "receiver.h"
#include "tilecellkinds.h"
#include "tileitem.h"
#include "treeitem.h"
#include "vornviewmodel.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainterPath>
#include <QToolTip>

using namespace TileCells;

namespace {

// The boundary between a cell's upper and lower half; it decides where the plus button stands and
// whether a drop lands before or after.
constexpr int HalfCell = TileViewWidget::GridSize / 2;

// The rubber band: dashed, filled with a faint blue from top to bottom.
const QColor BandTopColour(171, 171, 246, 30);
const QColor BandBottomColour(181, 181, 255, 30);

} // namespace

// Every cell lookup below uses this to leave the overlay pictures out of its hits.
bool TileViewWidget::isPlainItem(const QGraphicsItem *item) const
{
    // The marks over cells are pictures of their own, never cells.
    return item == m_marker || item == m_plusButton || item == m_ghost || item == m_controllerPicture
        || item == m_rubberBand;
}

// Hit test for one viewport pixel. Items come in the order items() gives them, and each CellLayer
// among them is replaced by those of its cells whose shape meets that pixel's scene area.
QList<QGraphicsItem *> TileViewWidget::itemsAndCellsAt(const QPoint &viewPoint) const
{
    // The very area items() looks at: one pixel of the viewport.
    QPainterPath area;
    // With a translation or scale alone the pixel maps to a rectangle; a rotation or shear needs
    // the general polygon.
    if (viewportTransform().type() <= QTransform::TxScale)
        area.addRect(viewportTransform().inverted().mapRect(QRectF(viewPoint, QSizeF(1, 1))));
    else
        area.addPolygon(mapToScene(QRect(viewPoint, QSize(1, 1))));
    QList<QGraphicsItem *> found;
    for (QGraphicsItem *item : items(viewPoint)) {
        if (item->type() == CellLayer::Type)
            found += static_cast<CellLayer *>(item)->cellsAt(area, Qt::IntersectsItemShape);
        else
            found.append(item);
    }
    return found;
}

// The first hit that is a cell with a valid index wins, so the topmost cell under the pixel is
// returned and cells with invalid indexes are passed over.
QTile *TileViewWidget::tileAt(const QPoint &viewPoint) const
{
    const QList<QGraphicsItem *> under = itemsAndCellsAt(viewPoint);
    for (QGraphicsItem *item : under) {
        auto *cell = dynamic_cast<QTile *>(item);
        if (cell && cell->index().isValid() && !isPlainItem(cell))
            return cell;
    }
    return nullptr;
}

QList<QTile *> TileViewWidget::tilesInRect(const QRectF &sceneRect) const
{
    // A rectangle narrower and shorter than one cell counts as a click at its centre. For example,
    // a small drag inside a tile selects that tile even though the tile is not inside the
    // rectangle.
    const bool small = sceneRect.width() < GridSize && sceneRect.height() < GridSize;
    QPainterPath band;
    band.addRect(sceneRect);
    // The scene looks into a group of cells only where the rectangle meets the group: those wholly
    // inside are picked from the cells it meets.
    QList<QGraphicsItem *> found;
    const QList<QGraphicsItem *> groups
        = small ? m_scene->items(sceneRect.center()) : m_scene->items(sceneRect, Qt::IntersectsItemShape);
    for (QGraphicsItem *item : groups) {
        if (item->type() != CellLayer::Type)
            found.append(item);
        else if (small)
            found += static_cast<CellLayer *>(item)->cellsAt(sceneRect.center());
        else
            found += static_cast<CellLayer *>(item)->cellsAt(band, Qt::IntersectsItemShape);
    }
    QList<QTile *> cells;
    for (QGraphicsItem *item : found) {
        auto *cell = dynamic_cast<QTile *>(item);
        // Connectors and corners are never collected by a band.
        if (!cell || isConnector(cell) || isCorner(cell) || !cell->index().isValid() || isPlainItem(cell))
            continue;
        // A large band keeps only cells that lie wholly inside it, by both bounding rectangle and
        // shape.
        if (!small
            && (!sceneRect.contains(cell->sceneBoundingRect())
                || !cell->collidesWithPath(cell->mapFromScene(band), Qt::ContainsItemShape)))
            continue;
        cells.append(cell);
    }
    return cells;
}

// The press records the points that later events depend on: the middle press for panning, the left
// press for dragging and the band, and the right press so that the release can check it landed on
// the same tile.
void TileViewWidget::mousePressEvent(QMouseEvent *event)
{
    m_lastMousePoint = event->pos();
    switch (event->button()) {
    case Qt::MiddleButton:
        m_middlePressPoint = event->pos();
        break;
    case Qt::LeftButton: {
        m_dragStart = event->pos();
        // A band can start only where no scene item lies under the press.
        if (items(event->pos()).isEmpty())
            m_bandStart = event->pos();
        QTile *cell = tileAt(event->pos());
        // An empty ghost picture means nothing follows the mouse while dragging. A press off every
        // cell also drops the drag. Channel-level cells, connectors and corners get no picture.
        if (m_ghost) {
            if (!cell) {
                m_ghost->setPixmap(QPixmap());
                m_dragStart = QPoint();
            } else if (ActionManager::isChannelLevel(cell->index()) || isConnector(cell) || isCorner(cell)) {
                m_ghost->setPixmap(QPixmap());
            } else {
                m_ghost->setPos(mapToScene(event->pos()));
                m_ghost->setPixmap(cell->pixmap());
            }
        }
        break;
    }
    case Qt::RightButton:
        m_rightPressPoint = event->pos();
        break;
    default:
        break;
    }
    QGraphicsView::mousePressEvent(event);
}

void TileViewWidget::mouseMoveEvent(QMouseEvent *event)
{
    m_lastMousePoint = event->pos();
    if (!m_middlePressPoint.isNull()) {
        // The view's centre moves by the scene distance from the new point to the old. The press
        // point is then advanced, so each move pans only by its own step.
        moveCenterBy(mapToScene(m_middlePressPoint) - mapToScene(m_lastMousePoint));
        m_middlePressPoint = m_lastMousePoint;
    }
    // The band is redrawn only while it began off every tile; it is lifted to the top so it covers
    // the cells.
    if (!m_bandStart.isNull() && !tileAt(m_bandStart) && m_rubberBand) {
        m_bandRect = QRectF(mapToScene(m_bandStart), mapToScene(m_lastMousePoint)).normalized();
        m_rubberBand->setRect(m_bandRect);
        m_rubberBand->setZValue(TopZ);
        m_rubberBand->show();
    }
    if (!m_dragStart.isNull()) {
        // When leaveCalculateMode() reports true, the drag is abandoned and its ghost is hidden.
        if (leaveCalculateMode()) {
            m_dragStart = QPoint();
            if (m_ghost)
                m_ghost->hide();
        } else if (m_ghost && !m_ghost->pixmap().isNull()) {
            m_ghost->setPos(mapToScene(m_lastMousePoint));
            m_ghost->show();
        }
    }
    // Off every cell the marker also goes back to the origin. The next node hovered then differs
    // from the marker's position, so its highlight is redrawn.
    QTile *cell = tileAt(m_lastMousePoint);
    if (!cell) {
        if (m_marker) {
            m_marker->hide();
            m_marker->setPos(0, 0);
        }
        if (m_plusButton)
            m_plusButton->hide();
        removeHighlights();
    } else {
        updatePlusButton(cell);
    }
    QGraphicsView::mouseMoveEvent(event);
}

bool TileViewWidget::isOnPlusButton(const QPoint &viewPoint) const
{
    return m_plusButton && m_plusButton->isVisible() && items(viewPoint).contains(m_plusButton);
}

// An empty list hides every highlight; the items stay pooled for reuse.
void TileViewWidget::removeHighlights()
{
    showMarks(m_highlightPool, m_highlights, ImageCurrent, {}, OverlayZ);
}

// Highlights each cell connected to a node; a cell that is not a NodeTile gets none, which clears
// the highlights.
void TileViewWidget::highlightNode(QTile *nodeCell)
{
    QVector<QPointF> positions;
    if (auto *node = dynamic_cast<NodeTile *>(nodeCell)) {
        for (int i = 0; i < node->connectedCount(); ++i)
            positions.append(node->connectedAt(i)->pos());
    }
    showMarks(m_highlightPool, m_highlights, ImageCurrent, positions, OverlayZ);
}

// Places the marker and plus button for the hovered cell. A connector or corner highlights the
// node it is attached to. A node shows the button at the top or bottom half under the mouse. A
// channel cell always has the button at the bottom. Any other cell also shows the marker.
void TileViewWidget::updatePlusButton(QTile *cell)
{
    if (!m_marker || !m_plusButton)
        return;
    // The mouse's offset from the cell's top in scene units, compared with HalfCell below.
    const qreal dy = mapToScene(m_lastMousePoint).y() - cell->y();
    const qreal s = m_plusButton->scale();
    // The button, GridSize × scale wide, is centred on the cell. Its lower edge meets the cell's
    // at bottom: at a scale of 0.5, x is the cell's x plus a quarter cell and bottom is half a
    // cell down.
    const qreal x = cell->x() + HalfCell - GridSize * s / 2;
    const qreal top = cell->y();
    const qreal bottom = cell->y() + GridSize - GridSize * s;
    if (isConnector(cell) || isCorner(cell)) {
        auto *node = static_cast<QTile *>(cell->attachedItem());
        // The marker's position records which node is highlighted, so moving across that node's
        // connectors does not redo the highlight.
        if (node && m_marker->pos() != node->pos()) {
            highlightNode(node);
            m_marker->setPos(node->pos());
        }
        m_plusButton->hide();
        if (isCorner(cell)) {
            m_marker->hide();
            if (dy > HalfCell) {
                m_plusButton->setPos(x, bottom);
                m_plusAtBottom = true;
                m_plusCell = cell;
                m_plusButton->show();
            }
        }
        return;
    }
    // On the button the place stays: far out a pixel of it may lie over the other half.
    const bool onButton = m_plusCell == cell && isOnPlusButton(m_lastMousePoint);
    if (isNodeCell(cell)) {
        if (m_marker->pos() != cell->pos())
            highlightNode(cell);
        if (!onButton)
            m_plusAtBottom = dy >= HalfCell;
        m_plusButton->setPos(x, m_plusAtBottom ? bottom : top);
        m_plusCell = cell;
        m_plusButton->show();
        m_marker->setPos(cell->pos());
        m_marker->hide();
        return;
    }
    // A channel cell's plus always adds a first child (see leftClickRelease), so its button stays
    // at the bottom.
    if (isChannelCell(cell)) {
        m_plusButton->setPos(x, bottom);
        m_plusAtBottom = true;
        m_marker->hide();
    } else {
        if (!onButton)
            m_plusAtBottom = dy >= HalfCell;
        m_plusButton->setPos(x, m_plusAtBottom ? bottom : top);
        m_marker->setPos(cell->pos());
        m_marker->show();
    }
    m_plusCell = cell;
    m_plusButton->show();
    removeHighlights();
}

void TileViewWidget::mouseReleaseEvent(QMouseEvent *event)
{
    m_lastMousePoint = event->pos();
    if (event->button() == Qt::LeftButton) {
        leftClickRelease(event);
    } else if (event->button() == Qt::MiddleButton) {
        m_middlePressPoint = QPoint();
    } else if (event->button() == Qt::RightButton) {
        // The menu opens only when press and release land on the same tile that is not a
        // connector.
        QTile *pressed = tileAt(m_rightPressPoint);
        QTile *released = tileAt(event->pos());
        if (pressed && pressed == released && !isConnector(pressed)) {
            // The band's tiles only when the clicked tile is one of them.
            QList<QTile *> cells = m_bandRect.isNull() ? QList<QTile *>() : tilesInRect(m_bandRect);
            if (!cells.contains(pressed))
                cells = { pressed };
            showTileMenu(cells);
        }
        m_rightPressPoint = QPoint();
    }
    QGraphicsView::mouseReleaseEvent(event);
}

// Handles a left release in order: finish any band, then a drop if press and release were on
// different tiles, a selection on a plain click, or the plus menu on a click on the button.
void TileViewWidget::leftClickRelease(QMouseEvent *event)
{
    if (!m_bandStart.isNull()) {
        m_bandRect = QRectF(mapToScene(m_bandStart), mapToScene(event->pos())).normalized();
        m_bandStart = QPoint();
        selectTiles(tilesInRect(m_bandRect));
        if (m_rubberBand)
            m_rubberBand->hide();
        // Replaces the extent marks; the band's release would otherwise leave its own set behind.
        resetRectScene();
    }
    const QModelIndexList selection = selectedIndexes();
    QTile *source = m_dragStart.isNull() ? nullptr : tileAt(m_dragStart);
    QTile *target = tileAt(event->pos());
    m_dragStart = QPoint();
    if (m_ghost)
        m_ghost->hide();
    // A release off a tile, a press that started no drag, or either end on a connector does
    // nothing further.
    if (!source || !target || isConnector(source) || isConnector(target))
        return;
    // A press on one tile and a release on another is a drop; the tree's current selection is
    // cleared first.
    if (source != target) {
        emit selectCurrentIndexTile({});
        dropTile(source, target, selection);
        return;
    }
    if (!isOnPlusButton(event->pos())) {
        // A click selects anew: an earlier band no longer says what Ctrl+C or the menu act on.
        m_bandRect = QRectF();
        selectTile(source);
        return;
    }
    if (leaveCalculateMode())
        return;
    // Everything the edit needs is read before the menu runs its own event loop.
    const QPersistentModelIndex index(source->index());
    // Before by default; After when the button stood at the bottom half; FirstChild for corners
    // and channel cells, whichever half the button was on.
    int place = Place::Before;
    if (isCorner(source) || isChannelCell(source))
        place = Place::FirstChild;
    else if (m_plusAtBottom)
        place = Place::After;
    // With no action manager the menu is treated as dismissed.
    const int code
        = m_actionManager ? m_actionManager->execMenuPlus(mapToGlobal(m_lastMousePoint)) : int(MenuPlusClick::None);
    if (code == MenuPlusClick::None || !index.isValid() || !m_receiver)
        return;
    switch (code) {
    case MenuPlusClick::AddAddressUnit:
        m_receiver->addAddressUnit(index, place);
        break;
    case MenuPlusClick::AddNode:
        m_receiver->addNode(index, place);
        break;
    case MenuPlusClick::AddLine:
        m_receiver->addLine(index, place);
        break;
    default:
        break;
    }
}

// Picks how the source lands on the target. Channel cells cannot be dragged, and a connector
// target gives DropMode::None.
void TileViewWidget::dropTile(QTile *source, QTile *target, const QModelIndexList &selection)
{
    if (source == target || isChannelCell(source) || leaveCalculateMode() || !m_receiver)
        return;
    const qreal dy = mapToScene(m_lastMousePoint).y() - target->y();
    int mode = DropMode::None;
    // On a corner, a drop goes into the source's own branch when the corner is its parent.
    // Otherwise only the corner's lower half accepts it, and the upper half leaves the mode None.
    if (isCorner(target)) {
        if (target->index() == source->index().parent())
            mode = DropMode::IntoOwnBranch;
        else if (dy > HalfCell)
            mode = DropMode::IntoBranch;
    } else if (!isConnector(target)) {
        if (isChannelCell(target))
            mode = DropMode::IntoChannel;
        else
            mode = dy < HalfCell ? DropMode::Before : DropMode::After;
    }
    // Dragging a tile that is part of the selection moves the whole selection, and the computed
    // mode is not passed.
    if (!selection.isEmpty() && selection.contains(source->index()))
        m_receiver->dragAndDropMulti(selection, target);
    else
        m_receiver->dragAndDrop(source->index(), target->index(), mode);
}

// Only lines (vertical cells outside the channel), nodes and address units can be selected; a
// click on any other cell leaves the selection as it was.
void TileViewWidget::selectTile(QTile *cell)
{
    if (!cell->index().isValid()) {
        Prompter::show(
            Prompter::Icon::Warning, this, tr("Warning"), tr("Find unknow element in left click on tile."), tr("Ok"));
        return;
    }
    const bool line = cell->kind() == QTile::Vertical && !isChannelCell(cell);
    if (line || isNodeCell(cell) || cell->kind() == QTile::AddressUnit)
        selectTiles({ cell });
}

// Replaces the selection and its marks, skipping indexes that are not tiles, and reports the new
// selection; an empty list clears both.
void TileViewWidget::selectTiles(const QList<QTile *> &cells)
{
    m_selectedIndexes.clear();
    QVector<QPointF> marked;
    for (QTile *cell : cells) {
        if (!isTile(cell->index()))
            continue;
        m_selectedIndexes.append(cell->index());
        marked.append(cell->pos());
        // A node's selection covers its branch out to the corner.
        if (auto *node = dynamic_cast<NodeTile *>(cell)) {
            for (int i = 1; i < node->connectedCount(); ++i)
                marked.append(node->connectedAt(i)->pos());
        }
    }
    showMarks(m_selectionPool, m_selectionMarks, ImageCurrentSelect, marked, SelectionMarkZ);
    emit selectCurrentIndexTile(selectedIndexes());
}

// Shows the tile menu for the given cells and carries out the chosen action. The indexes are kept
// as persistent ones, since the menu's event loop may change the model.
void TileViewWidget::showTileMenu(const QList<QTile *> &cells)
{
    if (leaveCalculateMode() || cells.isEmpty() || !m_actionManager || !m_receiver)
        return;
    QList<QPersistentModelIndex> collected;
    QVector<QTile *> menuCells;
    for (QTile *cell : cells) {
        if (isPlainItem(cell))
            continue;
        collected.append(cell->index());
        menuCells.append(cell);
    }
    if (menuCells.isEmpty())
        return;
    const QPersistentModelIndex clicked(menuCells.first()->index());
    // The rebuild counter taken before the menu tells afterwards whether the cells in menuCells
    // still exist.
    const quint64 rebuild = m_rebuildCount;
    const int code = m_actionManager->execMenuTile(menuCells, mapToGlobal(m_lastMousePoint), clipboardIndexes());
    // The menu runs an event loop; a rebuild there deletes the cells it was shown for.
    if (code == MenuRightClickTile::None || rebuild != m_rebuildCount)
        return;
    QModelIndexList indexes;
    for (const QPersistentModelIndex &index : qAsConst(collected)) {
        if (index.isValid())
            indexes.append(index);
    }
    switch (code) {
    case MenuRightClickTile::ResizeLine:
        m_receiver->rechangeLine(clicked);
        break;
    case MenuRightClickTile::RechangeAddressUnit:
        m_receiver->rechangeAddressUnit(clicked);
        break;
    case MenuRightClickTile::Copy:
        // Copy replaces the clipboard, and only when the clicked cell is a tile.
        if (isTile(clicked)) {
            m_clipboard->clear();
            for (const QModelIndex &index : qAsConst(indexes))
                m_clipboard->append(index);
        }
        break;
    case MenuRightClickTile::Paste:
    case MenuRightClickTile::PasteToCorner:
        // Paste goes onto the first cell the menu was shown for.
        m_receiver->copyTiles(clipboardIndexes(), menuCells.first());
        break;
    case MenuRightClickTile::Remove:
        m_receiver->removeItems(indexes);
        m_clipboard->clear();
        selectTiles({});
        break;
    case MenuRightClickTile::Loop:
        m_receiver->addConture(clicked);
        break;
    case MenuRightClickTile::RemoveLoop:
        m_receiver->removeConture(clicked);
        break;
    default:
        break;
    }
}

// The click is first handled as a release, then a line or address unit under the mouse opens for
// editing.
void TileViewWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        leftClickRelease(event);
        QTile *cell = tileAt(event->pos());
        if (cell && !leaveCalculateMode() && m_receiver) {
            const QModelIndex index = cell->index();
            if (index.isValid() && index.data(TreeItem::RoleItemType).toInt() == TreeItem::TileItem) {
                const int kind = index.data(TileRole::TypeTile).toInt();
                if (kind == TileItem::TileAddressUnit)
                    m_receiver->rechangeAddressUnit(index);
                else if (kind == TileItem::TileLine)
                    m_receiver->rechangeLine(index);
            }
        }
    }
    QGraphicsView::mouseDoubleClickEvent(event);
}

void TileViewWidget::paintEvent(QPaintEvent *event)
{
    if (m_rubberBand) {
        m_rubberBand->setPen(QPen(Qt::DashLine));
        // In ObjectBoundingMode the 0-to-1 span runs from the band rectangle's own top to its
        // bottom, whatever its size.
        QLinearGradient gradient(0, 0, 0, 1);
        gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
        gradient.setColorAt(0, BandTopColour);
        gradient.setColorAt(1, BandBottomColour);
        m_rubberBand->setBrush(gradient);
    }
    QGraphicsView::paintEvent(event);
}

// Tool tips go to the cells first, since the scene does not find them.
bool TileViewWidget::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && showCellToolTip(static_cast<QHelpEvent *>(event)))
        return true;
    return QGraphicsView::viewportEvent(event);
}

bool TileViewWidget::showCellToolTip(QHelpEvent *event)
{
    // The scene shows the tip of the topmost of its items that has one; the cells are not its items.
    for (QGraphicsItem *item : itemsAndCellsAt(event->pos())) {
        const QString tip = item->toolTip();
        if (tip.isEmpty())
            continue;
        // The first item with a tip decides: if it is not a cell, the view's own handling shows
        // the tip.
        if (!dynamic_cast<QTile *>(item))
            return false;
        QToolTip::showText(event->globalPos(), tip, viewport());
        event->accept();
        return true;
    }
    return false;
}

// Losing focus mid-drag clears the start point, so a later release does not drop.
void TileViewWidget::focusOutEvent(QFocusEvent *event)
{
    m_dragStart = QPoint();
    QGraphicsView::focusOutEvent(event);
}
