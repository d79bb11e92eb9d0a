// Colours, pens and small drawing helpers shared by every generated picture.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QString>

namespace Canvas {

// Scheme wires and schematic outlines.
const QColor wireColor(0x2b, 0x2b, 0x2b);
const QColor inkColor(0x1a, 0x1a, 0x1a);
const qreal wireWidth = 4.0;

// A fully transparent ARGB image.
QImage transparent(int width, int height);

// Antialiased painter set-up used by every drawing.
void prepare(QPainter &painter);

// The wire pen: flat caps, so a wire drawn to the edge ends exactly at the edge.
QPen wirePen();
QPen inkPen(qreal width, const QColor &color = inkColor);

QFont font(qreal pixelSize, bool bold = true);
void text(QPainter &painter, const QRectF &rect, const QString &text, qreal pixelSize, bool bold = true,
    int flags = Qt::AlignCenter);

// A filled arrow head at tip, pointing from "from" to "tip".
void arrowHead(QPainter &painter, const QPointF &from, const QPointF &tip, qreal length, const QColor &color);
// A line with an arrow head at its end.
void arrow(QPainter &painter, const QPointF &from, const QPointF &tip, qreal headLength);

} // namespace Canvas
