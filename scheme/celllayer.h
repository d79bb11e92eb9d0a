// The cells of a scheme, drawn and found by one item of the scene rather than each being an item of
// its own: the scene tells every item of its own of each change of parent and scene, and for the
// tens of thousands of cells of a large scheme that costs more than the rest of a rebuild.
#pragma once

#include <QGraphicsItem>
#include <QList>
#include <QRectF>
#include <QVector>

#include <vector>

class CellLayer : public QGraphicsItem
{
public:
    enum { Type = UserType + 0x5b11 };

    CellLayer();
    ~CellLayer() override;
    CellLayer(const CellLayer &) = delete;
    CellLayer &operator=(const CellLayer &) = delete;

    int type() const override { return Type; }
    // cell: positioned, with neither a parent nor a scene, and with no transformation of its own;
    // it does not change once added. Cells are drawn in the order they are added, each as it would
    // draw itself in the scene. The layer deletes them.
    void addCell(QGraphicsItem *cell);
    void reserve(int cells);
    const QVector<QGraphicsItem *> &cells() const { return m_cells; }

    QRectF boundingRect() const override { return m_rect; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    // Where a cell is, as the scene finds its own items.
    bool contains(const QPointF &point) const override;
    bool collidesWithPath(const QPainterPath &path, Qt::ItemSelectionMode mode) const override;

    // The cells the scene would find at a scene point, or meeting an area, if they were its items:
    // the topmost first.
    QList<QGraphicsItem *> cellsAt(const QPointF &point) const;
    QList<QGraphicsItem *> cellsAt(const QPainterPath &area, Qt::ItemSelectionMode mode) const;

private:
    // The cells whose squares of the index meet area, in the order they were added.
    QVector<int> near(const QRectF &area) const;
    bool cellAt(int i, const QPointF &point) const;
    bool cellMeets(int i, const QPainterPath &area, const QRectF &areaRect, Qt::ItemSelectionMode mode) const;

    // A cell that reaches into a square of a coarse grid.
    struct Entry
    {
        quint64 square;
        int cell;
        bool operator<(const Entry &other) const
        {
            return square < other.square || (square == other.square && cell < other.cell);
        }
    };
    // Sorts the entries, once all cells are in.
    void sortEntries() const;

    QVector<QGraphicsItem *> m_cells;
    // Each cell's rectangle in the scene, in the same order.
    QVector<QRectF> m_rects;
    QRectF m_rect;
    // By square, column by column, then by cell, once sorted.
    mutable std::vector<Entry> m_entries;
    mutable bool m_sorted = true;
};
