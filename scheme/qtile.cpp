/*
 * Constructs cells, moves each to its recorded position, and lists a node first among its branch
 * cells.
 */
#include "qtile.h"

QTile::QTile(int kind)
    : m_kind(kind)
{
    static const int registered = qRegisterMetaType<QTile *>("QTile*");
    Q_UNUSED(registered);
}

void QTile::setPosition(const QPointF &position)
{
    m_position = position;
    setPos(position);
}

NodeTile::NodeTile(int kind)
    : QTile(kind)
{
    m_connected.append(this);
}
