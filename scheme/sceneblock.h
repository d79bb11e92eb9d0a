// Groups of the scheme's many items, kept in the order the items were made, so that painting and
// picking look into a group only where its items lie and their cost follows what is seen rather
// than the size of the scheme. A group draws nothing itself and is found only where one of its items is.
#pragma once

#include <QGraphicsItem>
#include <QList>
#include <QRectF>
#include <QVector>

class QGraphicsScene;

class SceneBlock : public QGraphicsItem
{
public:
    enum { Type = UserType + 0x5b10 };

    // groups: whether it holds groups rather than items.
    explicit SceneBlock(bool groups = false);

    int type() const override { return Type; }
    // Its items' rectangles, kept up to date by the items themselves; of a group of groups, its
    // groups' rectangles, kept until itemResized() (the scene would otherwise go down to every
    // item of every group each time).
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    // Where one of its items is: a point or a path between the items is not on the group.
    bool contains(const QPointF &point) const override;
    bool collidesWithPath(const QPainterPath &path, Qt::ItemSelectionMode mode) const override;

    // An item changed its size after it was put into a group: the groups of groups above it find
    // their rectangles again.
    static void itemResized(QGraphicsItem *item);

private:
    bool m_groups;
    mutable QRectF m_rect;
    mutable bool m_rectKnown = false;
};

// A group of neighbouring items that are kept out of the scene: the scene tells every item of its
// own of each change of parent and scene, and for the tens of thousands of cells of a large scheme
// that costs more than the rest of a rebuild. The group owns them, draws them in the order they
// came in, each as it would draw itself, and finds them where they are as the scene would find items.
class CellBlock : public QGraphicsItem
{
public:
    enum { Type = UserType + 0x5b11 };

    CellBlock();
    ~CellBlock() override;
    CellBlock(const CellBlock &) = delete;
    CellBlock &operator=(const CellBlock &) = delete;

    int type() const override { return Type; }
    // cell: positioned, with neither a parent nor a scene, and with no transformation of its own;
    // it does not change once added. The group deletes it.
    void addCell(QGraphicsItem *cell);
    const QVector<QGraphicsItem *> &cells() const { return m_cells; }

    QRectF boundingRect() const override { return m_rect; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    bool contains(const QPointF &point) const override;
    bool collidesWithPath(const QPainterPath &path, Qt::ItemSelectionMode mode) const override;

    // The cells the scene would find at a scene point, or meeting an area, if they were its items:
    // the topmost first.
    QList<QGraphicsItem *> cellsAt(const QPointF &point) const;
    QList<QGraphicsItem *> cellsAt(const QPainterPath &area, Qt::ItemSelectionMode mode) const;

private:
    bool cellAt(int i, const QPointF &point) const;
    bool cellMeets(int i, const QPainterPath &area, const QRectF &areaRect, Qt::ItemSelectionMode mode) const;

    QVector<QGraphicsItem *> m_cells;
    // Each cell's rectangle in the scene, in the same order.
    QVector<QRectF> m_rects;
    QRectF m_rect;
};

// Puts items, as they are made, into groups of neighbours, those into larger groups, and so on;
// each outermost group goes into the scene once it is full. Items and groups keep the order they came
// in, which is the order they are drawn in.
class SceneBlockBuilder
{
public:
    // z: of the items that come; the groups stand at it among the scene's other items. cells: the
    // items are kept out of the scene, in CellBlocks.
    SceneBlockBuilder(QGraphicsScene *scene, qreal z, bool cells = false);
    ~SceneBlockBuilder();
    SceneBlockBuilder(const SceneBlockBuilder &) = delete;
    SceneBlockBuilder &operator=(const SceneBlockBuilder &) = delete;

    // item: not in a scene yet, positioned.
    void add(QGraphicsItem *item);
    // Puts the groups still open into the scene.
    void finish();

private:
    struct Level
    {
        QGraphicsItem *block = nullptr;
        int count = 0;
        QRectF extent;
    };
    void add(int level, QGraphicsItem *item, const QRectF &extent);
    void close(int level);

    QGraphicsScene *m_scene;
    qreal m_z;
    bool m_cells;
    static constexpr int Levels = 3;
    Level m_levels[Levels];
};
