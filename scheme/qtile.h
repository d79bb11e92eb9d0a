// A cell of the drawn scheme: one tile-tree item, or a piece of a node's branch, as a pixmap item.
#pragma once

#include "shrinkingpixmapitem.h"

#include <QMetaType>
#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QPointF>
#include <QVector>

class QTile : public ShrinkingPixmapItem
{
public:
    // The graphic kinds; the number is also the key of the cell's image in the tile image table.
    enum Kind : int {
        Horizontal = 0, // connector between a node and its branch corner
        Vertical = 1, // a channel's first cell and every line
        NodeLeft = 2,
        NodeRight = 3,
        CornerLeft = 4,
        CornerRight = 5,
        AddressUnit = 6,
        // No cell is drawn with it, and it keys no image: pasting onto it is warned about.
        Unknown = 8,
    };

    explicit QTile(int kind);

    // The scene position the layout gave the cell; setPosition() also moves the item there.
    QPointF position() const { return m_position; }
    void setPosition(const QPointF &position);

    int kind() const { return m_kind; }
    // The tree item this cell draws, in the view's line model; invalid once that item is gone.
    QModelIndex index() const { return m_index; }
    void setIndex(const QModelIndex &index) { m_index = index; }
    // The index of another cell of the same tile, shared without a search of the model's table.
    void shareIndex(const QTile &other) { m_index = other.m_index; }

    // For a node's connector and corner cells: the node's cell.
    QGraphicsItem *attachedItem() const { return m_attached; }
    void setAttachedItem(QGraphicsItem *item) { m_attached = item; }

    bool isSet() const { return m_index.isValid() || m_kind != Horizontal; }

private:
    QPointF m_position;
    const int m_kind;
    // Persistent, so that a cell read between a change of the tree and the next rebuild never
    // reaches a deleted item.
    QPersistentModelIndex m_index;
    QGraphicsItem *m_attached = nullptr;
};

// A node's cell; it knows the cells of its branch (itself first), which die with the scene.
class NodeTile : public QTile
{
public:
    explicit NodeTile(int kind);

    void addConnected(QGraphicsItem *item) { m_connected.append(item); }
    int connectedCount() const { return m_connected.size(); }
    QGraphicsItem *connectedAt(int position) const { return m_connected.at(position); }

private:
    QVector<QGraphicsItem *> m_connected;
};

Q_DECLARE_METATYPE(QTile *)
