#include "sceneblock.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionGraphicsItem>

namespace {

// A group holds this many items, or groups, at most, and the positions of its items lie within a
// square of a side that grows by the same factor from level to level, from 16 cells.
constexpr int ItemsPerBlock = 64;
constexpr qreal FirstSide = 16 * 128;
constexpr qreal SideFactor = 8;

// As the scene treats a line: a rectangle without width or height still meets what crosses it.
QRectF widened(QRectF rect)
{
    if (rect.width() == 0)
        rect.adjust(-0.00001, 0, 0.00001, 0);
    if (rect.height() == 0)
        rect.adjust(0, -0.00001, 0, 0.00001);
    return rect;
}

} // namespace

SceneBlock::SceneBlock(bool groups)
    : m_groups(groups)
{
    // The scene skips a group, and all its items, where its rectangle is not painted or looked at.
    setFlag(ItemContainsChildrenInShape);
}

QRectF SceneBlock::boundingRect() const
{
    if (!m_groups)
        return childrenBoundingRect();
    if (!m_rectKnown) {
        m_rect = QRectF();
        for (QGraphicsItem *child : childItems())
            m_rect |= child->boundingRect();
        m_rectKnown = true;
    }
    return m_rect;
}

void SceneBlock::itemResized(QGraphicsItem *item)
{
    for (QGraphicsItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (up->type() == Type)
            static_cast<SceneBlock *>(up)->m_rectKnown = false;
    }
}

void SceneBlock::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *)
{
}

bool SceneBlock::contains(const QPointF &point) const
{
    for (QGraphicsItem *child : childItems()) {
        if (child->isVisible() && widened(child->mapRectToParent(child->boundingRect())).contains(point)
            && child->contains(child->mapFromParent(point)))
            return true;
    }
    return false;
}

bool SceneBlock::collidesWithPath(const QPainterPath &path, Qt::ItemSelectionMode mode) const
{
    if (path.isEmpty())
        return false;
    const QRectF area = widened(path.controlPointRect());
    for (QGraphicsItem *child : childItems()) {
        if (child->isVisible() && widened(child->mapRectToParent(child->boundingRect())).intersects(area)
            && child->collidesWithPath(child->mapFromParent(path), mode))
            return true;
    }
    return false;
}

CellBlock::CellBlock()
{
    // The painted area, rather than the group's whole rectangle, tells which cells to draw.
    setFlag(ItemUsesExtendedStyleOption);
}

CellBlock::~CellBlock()
{
    qDeleteAll(m_cells);
}

void CellBlock::addCell(QGraphicsItem *cell)
{
    const QRectF rect = cell->boundingRect().translated(cell->pos());
    if (scene())
        prepareGeometryChange();
    m_cells.append(cell);
    m_rects.append(rect);
    m_rect |= rect;
}

void CellBlock::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    const QTransform base = painter->worldTransform();
    // The scene draws an item that comes within two pixels of the painted area; a cell drawn in
    // vain is clipped away, a cell left out would leave a gap.
    const qreal detail = QStyleOptionGraphicsItem::levelOfDetailFromTransform(base);
    const qreal margin = detail > 0 ? 2 / detail : 0;
    const QRectF area = option->exposedRect.adjusted(-margin, -margin, margin, margin);
    QStyleOptionGraphicsItem cellOption(*option);
    for (int i = 0; i < m_cells.size(); ++i) {
        QGraphicsItem *cell = m_cells.at(i);
        if (!m_rects.at(i).intersects(area) || !cell->isVisible())
            continue;
        const QPointF at = cell->pos();
        painter->setWorldTransform(QTransform(base).translate(at.x(), at.y()));
        const QRectF own = cell->boundingRect();
        cellOption.rect = own.toRect();
        cellOption.exposedRect = own;
        cell->paint(painter, &cellOption, widget);
    }
    painter->setWorldTransform(base);
}

// The tests below are the scene's own for an item at a point and for an item meeting an area.
bool CellBlock::cellAt(int i, const QPointF &point) const
{
    const QGraphicsItem *cell = m_cells.at(i);
    return cell->isVisible() && widened(m_rects.at(i)).intersects(QRectF(point, QSizeF(1, 1)))
        && cell->contains(point - cell->pos());
}

bool CellBlock::cellMeets(int i, const QPainterPath &area, const QRectF &areaRect, Qt::ItemSelectionMode mode) const
{
    const QGraphicsItem *cell = m_cells.at(i);
    return cell->isVisible() && widened(m_rects.at(i)).intersects(areaRect)
        && cell->collidesWithPath(area.translated(-cell->pos()), mode);
}

bool CellBlock::contains(const QPointF &point) const
{
    for (int i = 0; i < m_cells.size(); ++i) {
        if (cellAt(i, point))
            return true;
    }
    return false;
}

bool CellBlock::collidesWithPath(const QPainterPath &path, Qt::ItemSelectionMode mode) const
{
    if (path.isEmpty())
        return false;
    const QRectF areaRect = widened(path.controlPointRect());
    for (int i = 0; i < m_cells.size(); ++i) {
        if (cellMeets(i, path, areaRect, mode))
            return true;
    }
    return false;
}

QList<QGraphicsItem *> CellBlock::cellsAt(const QPointF &point) const
{
    QList<QGraphicsItem *> found;
    for (int i = m_cells.size() - 1; i >= 0; --i) {
        if (cellAt(i, point))
            found.append(m_cells.at(i));
    }
    return found;
}

QList<QGraphicsItem *> CellBlock::cellsAt(const QPainterPath &area, Qt::ItemSelectionMode mode) const
{
    QList<QGraphicsItem *> found;
    if (area.isEmpty())
        return found;
    const QRectF areaRect = widened(area.controlPointRect());
    for (int i = m_cells.size() - 1; i >= 0; --i) {
        if (cellMeets(i, area, areaRect, mode))
            found.append(m_cells.at(i));
    }
    return found;
}

SceneBlockBuilder::SceneBlockBuilder(QGraphicsScene *scene, qreal z, bool cells)
    : m_scene(scene)
    , m_z(z)
    , m_cells(cells)
{
}

SceneBlockBuilder::~SceneBlockBuilder()
{
    finish();
}

void SceneBlockBuilder::add(QGraphicsItem *item)
{
    add(0, item, QRectF(item->pos(), QSizeF(1, 1)));
}

void SceneBlockBuilder::finish()
{
    for (int level = 0; level < Levels; ++level)
        close(level);
}

void SceneBlockBuilder::add(int level, QGraphicsItem *item, const QRectF &extent)
{
    Level &open = m_levels[level];
    qreal side = FirstSide;
    for (int up = 0; up < level; ++up)
        side *= SideFactor;
    if (open.block) {
        const QRectF grown = open.extent.united(extent);
        if (open.count >= ItemsPerBlock || grown.width() > side || grown.height() > side)
            close(level);
    }
    const bool cells = m_cells && level == 0;
    if (open.block) {
        open.extent = open.extent.united(extent);
    } else {
        if (cells)
            open.block = new CellBlock;
        else
            open.block = new SceneBlock(level > 0);
        open.block->setZValue(m_z);
        open.extent = extent;
    }
    if (cells)
        static_cast<CellBlock *>(open.block)->addCell(item);
    else
        item->setParentItem(open.block);
    ++open.count;
}

void SceneBlockBuilder::close(int level)
{
    Level &open = m_levels[level];
    if (!open.block)
        return;
    QGraphicsItem *block = open.block;
    const QRectF extent = open.extent;
    open = Level();
    if (level + 1 < Levels)
        add(level + 1, block, extent);
    else
        m_scene->addItem(block);
}
