// The 384 x 256 line-controller pictures: at (-128, -128) they span both channel columns and
// hand their two wires down to the first channel cells at x = 64 and x = 320.
#include "controllerpicture.h"

#include "canvas.h"

#include <QLinearGradient>

namespace {

// The size must match the 384 x 256 that the tool tests expect for both controller pictures.
const int width = 384, height = 256;
// The two channel wire columns. The tool tests probe x = 64 and x = 320 on the bottom row and
// expect x = 192, between them, to be empty.
const qreal channelX[2] = { 64, 320 };

// Wires run from fromY to the bottom edge at y = 256. The flat caps of wirePen end them exactly
// there, so bottom row 255 is covered.
void channelWires(QPainter &p, qreal fromY)
{
    p.setPen(Canvas::wirePen());
    for (qreal x : channelX)
        p.drawLine(QPointF(x, fromY), QPointF(x, height));
}

} // namespace

namespace ControllerPicture {

QImage pictorial()
{
    QImage image = Canvas::transparent(width, height);
    QPainter p(&image);
    Canvas::prepare(p);
    // The body spans x 14 to 370 and y 10 to 180.
    const QRectF body(14, 10, width - 28, 170);
    // The wires start 4 px above the body's bottom edge and are drawn first. The body then paints
    // over their upper ends, and no gap shows under the border.
    channelWires(p, body.bottom() - 4);

    QLinearGradient shade(body.topLeft(), body.bottomLeft());
    shade.setColorAt(0, QColor(0xf5, 0xf5, 0xf5));
    shade.setColorAt(1, QColor(0xcf, 0xd4, 0xd8));
    p.setPen(QPen(QColor(0x50, 0x55, 0x5a), 3));
    p.setBrush(shade);
    p.drawRoundedRect(body, 14, 14);

    // Name plate.
    const QRectF plate(body.left() + 12, body.top() + 12, body.width() - 24, 40);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x27, 0x45, 0x6b));
    p.drawRoundedRect(plate, 8, 8);
    p.setPen(Qt::white);
    Canvas::text(p, plate, QStringLiteral("Q7315-VYX"), 26);

    // Indicators and a small display between the two terminal blocks.
    const QColor leds[]
        = { QColor(0x2e, 0xb8, 0x4a), QColor(0xff, 0xc1, 0x07), QColor(0xff, 0xc1, 0x07), QColor(0xe5, 0x39, 0x35) };
    const char *ledNames[] = { "PWR", "1", "2", "ERR" };
    for (int i = 0; i < 4; ++i) {
        // The four LEDs sit at x 54, 98, 142 and 186, at y 84, each with its label in a 44 px box
        // below it.
        const QPointF c(body.left() + 40 + 44 * i, body.top() + 74);
        p.setPen(QPen(QColor(0x40, 0x40, 0x40), 2));
        p.setBrush(leds[i]);
        p.drawEllipse(c, 9, 9);
        p.setPen(QColor(0x30, 0x30, 0x30));
        Canvas::text(p, QRectF(c.x() - 22, c.y() + 10, 44, 18), QLatin1String(ledNames[i]), 13);
    }
    // The display spans x 220 to 348, to the right of the LEDs.
    const QRectF display(body.right() - 150, body.top() + 58, 128, 40);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 2));
    p.setBrush(QColor(0x1f, 0x2d, 0x1f));
    p.drawRoundedRect(display, 4, 4);
    // Dashes, not figures: a number on the picture would read as the scheme's own.
    p.setPen(QColor(0x7c, 0xfc, 0x7c));
    Canvas::text(p, display, QStringLiteral("- - -"), 18);

    // One terminal block per channel, right above its wire, named on its inner side.
    for (int i = 0; i < 2; ++i) {
        // Each block is 64 px wide and centred on its channel's x, at 32 to 96 and 288 to 352. It
        // ends at y 170, above the point where the wire leaves the body.
        const QRectF block(channelX[i] - 32, body.bottom() - 42, 64, 32);
        p.setPen(QPen(QColor(0x40, 0x40, 0x40), 2));
        p.setBrush(QColor(0x4c, 0xaf, 0x50));
        p.drawRect(block);
        p.setBrush(QColor(0xe0, 0xe0, 0xe0));
        for (int s = 0; s < 2; ++s)
            p.drawEllipse(QPointF(block.left() + 18 + 28 * s, block.center().y()), 8, 8);
        p.setPen(QColor(0x20, 0x20, 0x20));
        const QString name = QStringLiteral("CH") + QString::number(i + 1);
        // CH1 is labelled to the right of the left block and CH2 to the left of the right block,
        // so both labels sit between the blocks.
        const QRectF label = i == 0 ? QRectF(block.right() + 8, block.top(), 60, block.height())
                                    : QRectF(block.left() - 68, block.top(), 60, block.height());
        // OR-ing the alignment flags gives a QFlags value. It is cast to int because Canvas::text
        // takes plain int flags.
        Canvas::text(p, label, name, 16, true, int((i == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter));
    }
    return image;
}

QImage schematic()
{
    QImage image = Canvas::transparent(width, height);
    QPainter p(&image);
    Canvas::prepare(p);
    // The body spans x 16 to 368 and y 16 to 176. Here the wires start exactly at its bottom edge,
    // where the terminal circles are drawn.
    const QRectF body(16, 16, width - 32, 160);
    channelWires(p, body.bottom());

    p.setPen(Canvas::inkPen(4));
    p.setBrush(Qt::white);
    p.drawRect(body);
    p.setPen(Canvas::inkPen(2));
    // Divides a 40 px header band, which holds the left-aligned "A1", from the name area below it.
    p.drawLine(QPointF(body.left(), body.top() + 40), QPointF(body.right(), body.top() + 40));
    p.setPen(Canvas::inkColor);
    Canvas::text(p, QRectF(body.left() + 8, body.top(), 60, 40), QStringLiteral("A1"), 20, false,
        Qt::AlignLeft | Qt::AlignVCenter);
    Canvas::text(p, QRectF(body.left(), body.top() + 40, body.width(), 70), QStringLiteral("Q7315-VYX"), 32);

    for (int i = 0; i < 2; ++i) {
        const QPointF terminal(channelX[i], body.bottom());
        p.setPen(Canvas::inkColor);
        // Each channel label is centred on its terminal and ends 8 px above the body's bottom
        // edge.
        Canvas::text(p, QRectF(terminal.x() - 40, body.bottom() - 42, 80, 34),
            QStringLiteral("CH") + QString::number(i + 1), 20, false);
        p.setPen(Canvas::inkPen(3));
        p.setBrush(Qt::white);
        // The terminals are drawn last, so their white fill covers both the wire start and the
        // border where they meet.
        p.drawEllipse(terminal, 6, 6);
    }
    return image;
}

} // namespace ControllerPicture
