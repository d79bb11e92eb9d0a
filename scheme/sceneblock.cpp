/*
 * Builds a shallow tree of grouping items over the scene's items, in the order they arrive. Each
 * of the three levels keeps one open group. An item, or a closed group, joins it until the group
 * holds 64 or its positions would spread past the level's side of 2048, 16384 or 131072. Then the
 * group closes and goes one level up, and a top-level group goes into the scene. Picking tests a
 * group's children by rectangle before their own shape.
 */
#include "sceneblock.h"

#include <QGraphicsScene>
#include <QPainterPath>

namespace {

// A group holds this many items, or groups, at most, and the positions of its items lie within a
// square of a side that grows by the same factor from level to level, from 16 cells.
constexpr int ItemsPerBlock = 64;
constexpr qreal FirstSide = 16 * 128;
constexpr qreal SideFactor = 8;

} // namespace

QRectF sceneWidened(QRectF rect)
{
    // A QRectF with zero width or height neither contains nor intersects anything, so a straight
    // horizontal or vertical item would never be picked without this widening.
    if (rect.width() == 0)
        rect.adjust(-0.00001, 0, 0.00001, 0);
    if (rect.height() == 0)
        rect.adjust(0, -0.00001, 0, 0.00001);
    return rect;
}

SceneBlock::SceneBlock()
{
    // The scene skips a group, and all its items, where its rectangle is not painted or looked at.
    setFlag(ItemContainsChildrenInShape);
}

QRectF SceneBlock::boundingRect() const
{
    return childrenBoundingRect();
}

void SceneBlock::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *)
{
}

bool SceneBlock::contains(const QPointF &point) const
{
    for (QGraphicsItem *child : childItems()) {
        if (child->isVisible() && sceneWidened(child->mapRectToParent(child->boundingRect())).contains(point)
            && child->contains(child->mapFromParent(point)))
            return true;
    }
    return false;
}

bool SceneBlock::collidesWithPath(const QPainterPath &path, Qt::ItemSelectionMode mode) const
{
    if (path.isEmpty())
        return false;
    const QRectF area = sceneWidened(path.controlPointRect());
    for (QGraphicsItem *child : childItems()) {
        if (child->isVisible() && sceneWidened(child->mapRectToParent(child->boundingRect())).intersects(area)
            && child->collidesWithPath(child->mapFromParent(path), mode))
            return true;
    }
    return false;
}

SceneBlockBuilder::SceneBlockBuilder(QGraphicsScene *scene, qreal z)
    : m_scene(scene)
    , m_z(z)
{
}

SceneBlockBuilder::~SceneBlockBuilder()
{
    finish();
}

void SceneBlockBuilder::add(QGraphicsItem *item)
{
    // Grouping goes by the item's position as a one-unit square, not by its size; the group's
    // drawn rectangle comes from its children.
    add(0, item, QRectF(item->pos(), QSizeF(1, 1)));
}

void SceneBlockBuilder::finish()
{
    // From the lowest level up: closing level 0 hands its group to level 1, which is closed next,
    // and so on to the top.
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
        // The limits are checked before the item joins, so no group passes them: at level 0 (side
        // 2048), a group spanning x 0..2000 closes when an item comes at x 2100, since the united
        // width would be 2101.
        if (open.count >= ItemsPerBlock || grown.width() > side || grown.height() > side)
            close(level);
    }
    if (open.block) {
        open.extent = open.extent.united(extent);
    } else {
        open.block = new SceneBlock;
        open.block->setZValue(m_z);
        open.extent = extent;
    }
    item->setParentItem(open.block);
    ++open.count;
}

void SceneBlockBuilder::close(int level)
{
    Level &open = m_levels[level];
    if (!open.block)
        return;
    SceneBlock *block = open.block;
    const QRectF extent = open.extent;
    open = Level();
    if (level + 1 < Levels)
        add(level + 1, block, extent);
    else
        m_scene->addItem(block);
}
