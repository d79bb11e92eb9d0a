// Schematic symbols of the 36 address-unit types, drawn into a 100 x 100 box.
#include "typesymbols.h"

#include "canvas.h"

#include <QPainterPath>
#include <QPolygonF>

namespace {

// Default pen width in the 100 x 100 box. TypeIcons scales the box to its body: standardIcon's
// 62-pixel box gives a scale of 0.62, so a 6-wide stroke ends up about 3.7 pixels wide.
const qreal stroke = 6.0;

// Bundles the painter with the symbol colour. pen() and fill() switch the painter between outlined
// and solid drawing, and each helper sets its own mode. A glyph making raw p calls therefore has
// to call pen() or fill() first, because the previous helper may have left either mode. The
// painter is held by reference, so an Ink must not outlive it; draw only ever builds one on the
// stack.
struct Ink
{
    QPainter &p;
    QColor color;

    // Clears the brush as well, so any closed shape drawn after pen() is an outline only.
    void pen(qreal width = stroke)
    {
        p.setPen(Canvas::inkPen(width, color));
        p.setBrush(Qt::NoBrush);
    }
    void fill()
    {
        p.setPen(Qt::NoPen);
        p.setBrush(color);
    }
    void line(qreal x1, qreal y1, qreal x2, qreal y2) { p.drawLine(QPointF(x1, y1), QPointF(x2, y2)); }
    void arrow(qreal x1, qreal y1, qreal x2, qreal y2, qreal head = 16)
    {
        Canvas::arrow(p, QPointF(x1, y1), QPointF(x2, y2), head);
    }
    // Sets the pen to the colour for the text, which replaces any width set earlier. Shapes after
    // a label need pen() or fill() again.
    void label(const QRectF &rect, const QString &text, qreal size, int flags = Qt::AlignCenter)
    {
        p.setPen(color);
        Canvas::text(p, rect, text, size, true, flags);
    }
    // Concentric arcs around (cx, cy), opening towards startAngle +- span/2 (degrees, Qt's orientation).
    void waves(qreal cx, qreal cy, qreal r0, qreal step, int count, qreal angle, qreal span = 70)
    {
        // Qt measures arc angles in sixteenths of a degree, hence the * 16; the int cast drops any
        // fraction. With angle 0 and span 80, each arc runs from -40 to +40 degrees and opens to
        // the right; angle 180 opens to the left. Radii grow by step: r0 = 16, step = 12 and count
        // = 3 give 16, 28 and 40.
        pen(stroke * 0.8);
        for (int i = 0; i < count; ++i) {
            const qreal r = r0 + step * i;
            p.drawArc(QRectF(cx - r, cy - r, 2 * r, 2 * r), int((angle - span / 2) * 16), int(span * 16));
        }
    }
    // The lens of an optical detector: a half disc facing right.
    void lens(qreal x, qreal cy, qreal r)
    {
        pen();
        QPainterPath path;
        path.moveTo(x, cy - r);
        // The arc starts at the top (90 degrees) and sweeps -180 through the rightmost point to
        // the bottom. closeSubpath then adds the straight left edge at x.
        path.arcTo(QRectF(x - r, cy - r, 2 * r, 2 * r), 90, -180);
        path.closeSubpath();
        p.drawPath(path);
    }
    // A resistor body centred at (cx, cy), horizontal.
    void resistor(qreal cx, qreal cy, qreal w, qreal h)
    {
        pen();
        p.drawRect(QRectF(cx - w / 2, cy - h / 2, w, h));
    }
    // Only the column varies; the bulb at y = 76 with radius 14 reaches y = 90. The three ticks
    // sit at y = 22, 32 and 42, to the right of the tube.
    void thermometer(qreal cx)
    {
        pen();
        p.drawRoundedRect(QRectF(cx - 8, 10, 16, 58), 8, 8);
        fill();
        p.drawEllipse(QPointF(cx, 76), 14, 14);
        p.drawRect(QRectF(cx - 3, 40, 6, 30));
        pen(3);
        for (int i = 0; i < 3; ++i)
            line(cx + 10, 22 + 10 * i, cx + 18, 22 + 10 * i);
    }
    // Draws three S-shaped wisps centred in equal thirds of [x0, x0 + width]. smoke(14, 72) puts
    // them at 26, 50 and 74.
    void smoke(qreal x0, qreal width)
    {
        pen();
        for (int i = 0; i < 3; ++i) {
            const qreal x = x0 + width * (i + 0.5) / 3.0;
            QPainterPath path;
            path.moveTo(x, 90);
            path.cubicTo(x - 12, 72, x + 12, 58, x, 42);
            path.cubicTo(x - 12, 28, x + 10, 18, x, 8);
            p.drawPath(path);
        }
    }
    // An antenna: a mast with a V on top, at column cx.
    void antenna(qreal cx)
    {
        pen();
        line(cx, 88, cx, 40);
        line(cx, 40, cx - 14, 14);
        line(cx, 40, cx + 14, 14);
    }
    // A sensor block with a number label, for the two halves of a two-block detector.
    void block(qreal x, const QString &number)
    {
        pen();
        p.drawRect(QRectF(x, 34, 20, 32));
        label(QRectF(x - 6, 70, 32, 28), number, 24);
    }
};

using Glyph = void (*)(Ink &);

// draw also falls back to this glyph for any code outside the table.
void unknownType(Ink &k)
{
    k.label(QRectF(0, 0, 100, 100), QStringLiteral("?"), 78);
}

// The U is drawn with a flat-capped 16-wide pen, so the arm ends are square. The two filled pole
// pieces (x 16 to 40 and 60 to 84) are centred on the arms at 28 and 72.
void magnetic(Ink &k)
{
    QPainterPath u;
    u.moveTo(28, 22);
    u.lineTo(28, 56);
    u.arcTo(QRectF(28, 34, 44, 44), 180, 180);
    u.lineTo(72, 22);
    QPen pen = Canvas::inkPen(16, k.color);
    pen.setCapStyle(Qt::FlatCap);
    k.p.setPen(pen);
    k.p.setBrush(Qt::NoBrush);
    k.p.drawPath(u);
    k.fill();
    k.p.drawRect(QRectF(16, 8, 24, 12));
    k.p.drawRect(QRectF(60, 8, 24, 12));
}

void shockContact(Ink &k)
{
    k.pen();
    k.line(6, 78, 30, 78);
    k.line(30, 78, 76, 56);
    k.line(70, 78, 94, 78);
    k.line(70, 78, 70, 68);
    k.pen(5);
    QPolygonF bolt;
    bolt << QPointF(40, 6) << QPointF(56, 24) << QPointF(42, 30) << QPointF(58, 50);
    k.p.drawPolyline(bolt);
    // The head points from (42, 30) to (60, 54), nearly the direction of the bolt's last segment,
    // so it reads as the bolt's tip.
    Canvas::arrowHead(k.p, QPointF(42, 30), QPointF(60, 54), 14, k.color);
}

void piezoelectric(Ink &k)
{
    k.pen();
    k.line(50, 4, 50, 24);
    k.line(20, 24, 80, 24);
    k.p.drawRect(QRectF(28, 34, 44, 32));
    k.line(20, 76, 80, 76);
    k.line(50, 76, 50, 96);
}

void capacitive(Ink &k)
{
    k.pen();
    k.line(50, 4, 50, 40);
    k.line(24, 40, 76, 40);
    k.line(24, 56, 76, 56);
    k.line(50, 56, 50, 96);
    QPen dashed = Canvas::inkPen(4, k.color);
    dashed.setDashPattern({ 2, 2 });
    k.p.setPen(dashed);
    // Angles 100 to 260 trace the left side of the left ellipse, and -80 to 80 the right side of
    // the right one, so the dashed field lines bulge outwards on both sides.
    k.p.drawArc(QRectF(2, 24, 40, 48), 100 * 16, 160 * 16);
    k.p.drawArc(QRectF(58, 24, 40, 48), -80 * 16, 160 * 16);
}

void opticalPassiveSurface(Ink &k)
{
    k.lens(14, 50, 16);
    k.pen(4);
    // Five rays fan out from the lens at (34, 50) to y = 8, 29, 50, 71 and 92 on the right edge.
    for (int i = 0; i < 5; ++i)
        k.line(34, 50, 94, 8 + 21 * i);
}

void opticalPassiveLinear(Ink &k)
{
    k.lens(14, 50, 16);
    k.pen(4);
    k.line(34, 46, 94, 38);
    k.line(34, 54, 94, 62);
    k.arrow(34, 50, 94, 50, 14);
}

void combined(Ink &k)
{
    k.lens(8, 30, 16);
    k.pen(4);
    k.line(28, 30, 70, 8);
    k.line(28, 30, 70, 30);
    k.fill();
    k.p.drawEllipse(QPointF(18, 72), 7, 7);
    k.waves(18, 72, 16, 12, 3, 0, 80);
    k.label(QRectF(64, 36, 36, 36), QStringLiteral("+"), 34);
}

void ohmic(Ink &k)
{
    k.pen();
    k.line(4, 62, 26, 62);
    k.line(74, 62, 96, 62);
    k.resistor(50, 62, 48, 22);
    // 0x03A9 is the Greek capital omega, placed above the resistor.
    k.label(QRectF(20, 2, 60, 44), QString(QChar(0x03A9)), 38);
}

void electrocontact(Ink &k)
{
    k.pen();
    k.line(4, 70, 22, 70);
    k.line(78, 70, 96, 70);
    k.p.drawEllipse(QPointF(28, 70), 6, 6);
    k.p.drawEllipse(QPointF(72, 70), 6, 6);
    k.line(16, 48, 84, 48);
    k.line(50, 48, 50, 10);
    k.line(40, 10, 60, 10);
}

void acoustic(Ink &k)
{
    k.pen();
    k.p.drawEllipse(QPointF(34, 50), 18, 18);
    k.line(16, 26, 16, 74);
    k.waves(34, 50, 30, 12, 3, 0, 80);
}

void ultrasonic(Ink &k)
{
    k.fill();
    k.p.drawRect(QRectF(42, 56, 16, 16));
    k.waves(50, 64, 16, 12, 3, 0, 80);
    // Two wave sets opening at 0 and 180 degrees radiate both ways from the small square.
    k.waves(50, 64, 16, 12, 3, 180, 80);
    k.label(QRectF(10, 0, 80, 36), QStringLiteral("US"), 28);
}

void opticalActiveSingle(Ink &k)
{
    k.pen();
    k.p.drawRect(QRectF(4, 30, 22, 40));
    k.arrow(28, 40, 82, 40, 14);
    k.arrow(82, 60, 28, 60, 14);
    k.line(90, 22, 90, 78);
    k.pen(3);
    // The hatch marks fall at y = 26, 37, 48, 59 and 70 along the reflector line at x = 90.
    for (int y = 26; y <= 70; y += 11)
        k.line(90, y, 98, y + 8);
}

void opticalActiveFirst(Ink &k)
{
    k.block(4, QStringLiteral("1"));
    k.pen();
    k.arrow(30, 40, 94, 40, 14);
    k.arrow(30, 60, 94, 60, 14);
}

void opticalActiveSecond(Ink &k)
{
    k.block(76, QStringLiteral("2"));
    k.pen();
    k.arrow(6, 40, 70, 40, 14);
    k.arrow(6, 60, 70, 60, 14);
}

void opticalPassive(Ink &k)
{
    k.lens(10, 50, 20);
    k.pen(4);
    for (int i = 0; i < 2; ++i) {
        const qreal y = 32 + 36 * i;
        QPainterPath wave;
        wave.moveTo(94, y);
        wave.cubicTo(84, y - 10, 76, y + 10, 66, y);
        wave.lineTo(50, y);
        k.p.drawPath(wave);
        Canvas::arrowHead(k.p, QPointF(60, y), QPointF(38, y), 14, k.color);
    }
}

void radioSingle(Ink &k)
{
    k.antenna(50);
    k.waves(50, 40, 20, 12, 3, 0, 70);
    k.waves(50, 40, 20, 12, 3, 180, 70);
}

void radioFirst(Ink &k)
{
    k.antenna(22);
    k.waves(22, 40, 18, 13, 4, 0, 70);
    k.label(QRectF(56, 66, 40, 32), QStringLiteral("1"), 26);
}

void radioSecond(Ink &k)
{
    k.antenna(78);
    // The wave centre at x = 120 lies outside the box, and the arcs open to the left. Only their
    // left parts show, crossing the centre row at x = 76, 63, 50 and 37, as waves arriving from
    // the right.
    k.waves(120, 40, 44, 13, 4, 180, 50);
    k.label(QRectF(4, 66, 40, 32), QStringLiteral("2"), 26);
}

void heat(Ink &k)
{
    k.thermometer(50);
}

void smoke(Ink &k)
{
    k.smoke(14, 72);
}

void flame(Ink &k)
{
    k.fill();
    QPainterPath path;
    path.moveTo(50, 94);
    path.cubicTo(20, 94, 14, 66, 30, 46);
    path.cubicTo(34, 58, 40, 60, 42, 58);
    path.cubicTo(36, 36, 46, 18, 58, 6);
    path.cubicTo(58, 26, 86, 40, 80, 68);
    path.cubicTo(78, 86, 66, 94, 50, 94);
    // The flame is filled first, then the inner shape is drawn over it with a white brush. fill()
    // has already removed the pen, so neither shape gets an outline.
    k.p.drawPath(path);
    k.p.setBrush(Qt::white);
    QPainterPath inner;
    inner.moveTo(50, 88);
    inner.cubicTo(38, 88, 36, 74, 44, 64);
    inner.cubicTo(48, 72, 52, 70, 54, 62);
    inner.cubicTo(62, 70, 64, 88, 50, 88);
    k.p.drawPath(inner);
}

void handCallPoint(Ink &k)
{
    k.pen();
    k.p.drawRoundedRect(QRectF(12, 12, 76, 76), 8, 8);
    k.fill();
    k.p.drawEllipse(QPointF(50, 50), 16, 16);
    k.pen(3);
    k.line(20, 30, 34, 20);
    k.line(66, 80, 80, 70);
}

void trackFinal(Ink &k)
{
    k.pen();
    k.line(4, 50, 22, 50);
    k.resistor(42, 50, 40, 20);
    k.line(62, 50, 78, 50);
    k.line(78, 28, 78, 72);
    k.line(88, 36, 88, 64);
    k.line(96, 44, 96, 56);
}

void encryption(Ink &k)
{
    k.pen(8);
    // The shackle is the upper half (0 to 180 degrees) of an ellipse, drawn 8 wide. The keyhole is
    // cut out in white over the filled body.
    k.p.drawArc(QRectF(30, 8, 40, 44), 0, 180 * 16);
    k.line(30, 30, 30, 44);
    k.line(70, 30, 70, 44);
    k.fill();
    k.p.drawRoundedRect(QRectF(20, 44, 60, 48), 6, 6);
    k.p.setBrush(Qt::white);
    k.p.drawEllipse(QPointF(50, 62), 7, 7);
    k.p.drawRect(QRectF(47, 62, 6, 18));
}

void terminalTrail(Ink &k)
{
    k.pen();
    k.p.drawRect(QRectF(6, 34, 88, 32));
    // Three compartments, each 88 / 3 (about 29.3) wide, with centres at about 20.7, 50 and 79.3.
    // Dividers are drawn only between compartments, hence i > 0.
    for (int i = 0; i < 3; ++i) {
        const qreal cx = 6 + 88.0 * (i + 0.5) / 3.0;
        if (i > 0)
            k.line(6 + 88.0 * i / 3.0, 34, 6 + 88.0 * i / 3.0, 66);
        k.p.drawEllipse(QPointF(cx, 50), 7, 7);
        k.line(cx - 5, 55, cx + 5, 45);
        k.line(cx, 66, cx, 90);
    }
}

void alarmManual(Ink &k)
{
    k.fill();
    QPainterPath cap;
    cap.moveTo(26, 58);
    // Starting at the left point (26, 58) and sweeping -180 degrees passes over the top, so the
    // filled dome rises above y = 58.
    cap.arcTo(QRectF(26, 38, 48, 40), 180, -180);
    cap.closeSubpath();
    k.p.drawPath(cap);
    k.pen();
    k.line(50, 58, 50, 84);
    k.line(24, 86, 76, 86);
    k.arrow(50, 4, 50, 34, 14);
    k.label(QRectF(64, 0, 36, 40), QStringLiteral("!"), 34);
}

void alarmFoot(Ink &k)
{
    k.pen();
    k.line(8, 86, 92, 86);
    k.p.drawEllipse(QPointF(18, 78), 5, 5);
    k.pen(9);
    k.line(22, 74, 88, 46);
    k.pen(4);
    QPolygonF spring;
    spring << QPointF(70, 86) << QPointF(62, 80) << QPointF(78, 74) << QPointF(62, 68) << QPointF(72, 58);
    k.p.drawPolyline(spring);
    k.pen();
    k.arrow(56, 4, 56, 46, 14);
}

void analogHeat(Ink &k)
{
    k.thermometer(34);
    k.label(QRectF(54, 30, 46, 50), QStringLiteral("A"), 40);
}

void analogSmoke(Ink &k)
{
    k.smoke(0, 58);
    k.label(QRectF(58, 30, 42, 50), QStringLiteral("A"), 40);
}

void isolator(Ink &k)
{
    k.pen();
    k.line(4, 62, 96, 62);
    k.fill();
    k.p.drawPolygon(QPolygonF() << QPointF(20, 46) << QPointF(46, 62) << QPointF(20, 78));
    k.p.drawPolygon(QPolygonF() << QPointF(80, 46) << QPointF(54, 62) << QPointF(80, 78));
    k.pen();
    k.line(50, 42, 50, 82);
    k.pen(5);
    QPolygonF bolt;
    bolt << QPointF(44, 4) << QPointF(56, 18) << QPointF(44, 22) << QPointF(56, 36);
    k.p.drawPolyline(bolt);
}

void extender(Ink &k, int outputs)
{
    k.pen();
    k.line(4, 54, 36, 54);
    k.fill();
    k.p.drawEllipse(QPointF(36, 54), 6, 6);
    // More than two outputs get a 4-wide pen and 9-pixel heads so the fan stays readable. The
    // outputs spread evenly from y = 24 to y = 88: two give 24 and 88, and eight are 64 / 7 (about
    // 9.1) apart. A single output goes straight across at 54, which also avoids dividing by
    // outputs - 1 = 0.
    k.pen(outputs > 2 ? 4 : stroke);
    for (int i = 0; i < outputs; ++i) {
        const qreal y = outputs == 1 ? 54 : 24 + 64.0 * i / (outputs - 1);
        k.arrow(36, 54, 94, y, outputs > 2 ? 9 : 14);
    }
    k.label(QRectF(0, 0, 52, 36), QStringLiteral("x") + QString::number(outputs), 24, Qt::AlignLeft | Qt::AlignTop);
}

void extender1(Ink &k)
{
    extender(k, 1);
}
void extender2(Ink &k)
{
    extender(k, 2);
}
void extender8(Ink &k)
{
    extender(k, 8);
}

void annunciator(Ink &k)
{
    k.pen();
    k.p.drawRect(QRectF(6, 38, 16, 24));
    k.p.drawPolygon(QPolygonF() << QPointF(22, 38) << QPointF(54, 14) << QPointF(54, 86) << QPointF(22, 62));
    k.waves(54, 50, 16, 12, 3, 0, 80);
}

void relay(Ink &k)
{
    k.pen();
    k.p.drawRect(QRectF(6, 30, 30, 40));
    k.line(6, 70, 36, 30);
    k.line(21, 4, 21, 30);
    k.line(21, 70, 21, 96);
    k.line(66, 96, 66, 72);
    k.line(66, 72, 84, 34);
    k.line(66, 4, 66, 30);
    k.line(66, 30, 76, 30);
    QPen dashed = Canvas::inkPen(4, k.color);
    dashed.setDashPattern({ 2, 2 });
    // The dashed line from the coil to the moving contact shows the link between them.
    k.p.setPen(dashed);
    k.line(36, 50, 74, 50);
    k.label(QRectF(74, 62, 26, 34), QStringLiteral("K"), 26);
}

// Indexed by type code.
const Glyph glyphs[TypeSymbols::typeCount] = {
    unknownType, // 0
    magnetic, // 1
    shockContact, // 2
    piezoelectric, // 3
    capacitive, // 4
    opticalPassiveSurface, // 5
    opticalPassiveLinear, // 6
    combined, // 7
    ohmic, // 8
    electrocontact, // 9
    acoustic, // 10
    ultrasonic, // 11
    opticalActiveSingle, // 12
    opticalActiveFirst, // 13
    opticalActiveSecond, // 14
    opticalPassive, // 15
    radioSingle, // 16
    radioFirst, // 17
    radioSecond, // 18
    heat, // 19
    smoke, // 20
    flame, // 21
    handCallPoint, // 22
    trackFinal, // 23
    encryption, // 24
    terminalTrail, // 25
    alarmManual, // 26
    alarmFoot, // 27
    analogHeat, // 28
    analogSmoke, // 29
    isolator, // 30
    extender1, // 31
    extender2, // 32
    extender8, // 33
    annunciator, // 34
    relay, // 35
};

} // namespace

namespace TypeSymbols {

// save and restore keep any pen, brush or transform a glyph sets from reaching the caller. Codes
// outside 0 to typeCount - 1, such as -1, fall back to glyph 0, the question mark, so the table is
// never read out of range.
void draw(QPainter &painter, int code, const QColor &ink)
{
    painter.save();
    Ink k { painter, ink };
    glyphs[(code >= 0 && code < typeCount) ? code : 0](k);
    painter.restore();
}

} // namespace TypeSymbols
