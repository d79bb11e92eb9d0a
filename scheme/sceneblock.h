// Groups of the scheme's many items, kept in the order the items were made, so that painting and
// picking look into a group only where its items lie and their cost follows what is seen rather
// than the size of the scheme. A group draws nothing itself and is found only where one of its items is.
#pragma once

#include <QGraphicsItem>
#include <QRectF>

class QGraphicsScene;

// As the scene treats a line: a rectangle without width or height still meets what crosses it.
QRectF sceneWidened(QRectF rect);

class SceneBlock : public QGraphicsItem
{
public:
    enum { Type = UserType + 0x5b10 };

    SceneBlock();

    int type() const override { return Type; }
    // Its items' rectangles, which the scene keeps until one of them changes.
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    // Where one of its items is: a point or a path between the items is not on the group.
    bool contains(const QPointF &point) const override;
    bool collidesWithPath(const QPainterPath &path, Qt::ItemSelectionMode mode) const override;
};

// Puts items, as they are made, into groups of neighbours, those into larger groups, and so on;
// each outermost group goes into the scene once it is full. Items and groups keep the order they came
// in, which is the order they are drawn in.
class SceneBlockBuilder
{
public:
    // z: of the items that come; the groups stand at it among the scene's other items.
    SceneBlockBuilder(QGraphicsScene *scene, qreal z);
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
        SceneBlock *block = nullptr;
        int count = 0;
        QRectF extent;
    };
    void add(int level, QGraphicsItem *item, const QRectF &extent);
    void close(int level);

    QGraphicsScene *m_scene;
    qreal m_z;
    static constexpr int Levels = 3;
    Level m_levels[Levels];
};
