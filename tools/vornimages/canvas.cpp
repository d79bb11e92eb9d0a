// Colours, pens and small drawing helpers shared by every generated picture.
#include "canvas.h"

#include <QLineF>
#include <QPolygonF>
#include <QtMath>

namespace Canvas {

QImage transparent(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // Undrawn pixels keep alpha 0, which the tool tests read as "no wire here".
    image.fill(Qt::transparent);
    return image;
}

void prepare(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

QPen wirePen()
{
    QPen pen(wireColor, wireWidth);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

QPen inkPen(qreal width, const QColor &color)
{
    QPen pen(color, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

QFont font(qreal pixelSize, bool bold)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    // The size is rounded to whole pixels and never drops below 1.
    f.setPixelSize(qMax(1, qRound(pixelSize)));
    f.setBold(bold);
    return f;
}

void text(QPainter &painter, const QRectF &rect, const QString &text, qreal pixelSize, bool bold, int flags)
{
    // Fonts take whole pixel sizes; scale the painter so fractional sizes in scaled drawings stay exact.
    painter.save();
    // Worked example: pixelSize 6 gives size 6, base 8 and k 0.75. The font is set at 8 px and
    // scaled by 0.75, so text draws at 6 px. The rect is divided by k so it still covers the
    // caller's area. For pixelSize 13.4, base is 14 and k is about 0.957.
    const qreal size = qMax<qreal>(1.0, pixelSize);
    const qreal base = qMax<qreal>(8.0, qCeil(size));
    const qreal k = size / base;
    painter.translate(rect.topLeft());
    painter.scale(k, k);
    painter.setFont(font(base, bold));
    painter.drawText(QRectF(0, 0, rect.width() / k, rect.height() / k), flags, text);
    painter.restore();
}

void arrowHead(QPainter &painter, const QPointF &from, const QPointF &tip, qreal length, const QColor &color)
{
    const QLineF line(tip, from);
    // A zero-length line has no direction, so nothing is drawn.
    if (line.length() <= 0)
        return;
    QLineF left = line;
    left.setLength(length);
    // The line runs from the tip back toward "from". Turning copies of it by +25 and -25 degrees
    // gives the two back corners of a head 50 degrees wide.
    left.setAngle(line.angle() + 25);
    QLineF right = line;
    right.setLength(length);
    right.setAngle(line.angle() - 25);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(QPolygonF() << tip << left.p2() << right.p2());
    painter.restore();
}

void arrow(QPainter &painter, const QPointF &from, const QPointF &tip, qreal headLength)
{
    QLineF shaft(from, tip);
    // The shaft stops 0.6 of a head length short of the tip, so its end is buried under the head
    // instead of poking past the point. It is clamped at zero for arrows shorter than that.
    shaft.setLength(qMax<qreal>(0.0, shaft.length() - headLength * 0.6));
    painter.drawLine(shaft);
    arrowHead(painter, from, tip, headLength, painter.pen().color());
}

} // namespace Canvas
