// Small menu, tool bar and window pictures, each drawn into a 32 x 32 box and rendered at any size.
#include "iconparts.h"

#include "canvas.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>

namespace {

// Shared palette for the icon drawings in this file, alongside Canvas's wire and ink colours.
const QColor outline(0x3c, 0x3c, 0x3c);
const QColor blue(0x2f, 0x6d, 0xb5);
const QColor green(0x2e, 0x9d, 0x3a);
const QColor red(0xd3, 0x2f, 0x2f);
const QColor folderYellow(0xf4, 0xc5, 0x42);
const QColor folderDark(0xb7, 0x89, 0x2b);

// A round-capped, round-joined ink pen in the outline colour unless another colour is given.
QPen pen(qreal width, const QColor &color = outline)
{
    return Canvas::inkPen(width, color);
}

// A sheet with its top-right corner folded over. The fold is 30% of the width: for a width of 22
// it is 6.6. The polygon cuts the corner off, and the polyline draws the crease.
void page(QPainter &p, const QRectF &r, const QColor &fill = Qt::white)
{
    const qreal fold = r.width() * 0.3;
    QPolygonF shape;
    shape << r.topLeft() << QPointF(r.right() - fold, r.top()) << QPointF(r.right(), r.top() + fold) << r.bottomRight()
          << r.bottomLeft();
    p.setPen(pen(1.2));
    p.setBrush(fill);
    p.drawPolygon(shape);
    p.drawPolyline(QPolygonF() << QPointF(r.right() - fold, r.top()) << QPointF(r.right() - fold, r.top() + fold)
                               << QPointF(r.right(), r.top() + fold));
}

// The back panel is drawn first, with a tab whose top slopes down 3 px between 35% and 45% of the
// width. The front is drawn over it: when open, a trapezoid starting 9 px down and reaching 3 px
// past the right edge; when closed, a rectangle starting 7 px down.
void folder(QPainter &p, const QRectF &r, bool open)
{
    p.setPen(pen(1.2, folderDark));
    // The back is darkened slightly so the front panel stands out against it.
    p.setBrush(folderYellow.darker(112));
    QPolygonF back;
    back << QPointF(r.left(), r.bottom()) << QPointF(r.left(), r.top()) << QPointF(r.left() + r.width() * 0.35, r.top())
         << QPointF(r.left() + r.width() * 0.45, r.top() + 3) << QPointF(r.right(), r.top() + 3)
         << QPointF(r.right(), r.bottom());
    p.drawPolygon(back);
    p.setBrush(folderYellow);
    if (open) {
        p.drawPolygon(QPolygonF() << QPointF(r.left(), r.bottom()) << QPointF(r.left() + 5, r.top() + 9)
                                  << QPointF(r.right() + 3, r.top() + 9) << QPointF(r.right(), r.bottom()));
    } else {
        p.drawRect(QRectF(r.left(), r.top() + 7, r.width(), r.height() - 7));
    }
}

// The disk body has a 4 px corner clipped at the top right. A grey shutter fills 45% of the width
// across the top 30% of the height, and a white label covers the lower half with 3 px side margins
// and 2 px at the bottom.
void floppy(QPainter &p, const QRectF &r)
{
    p.setPen(pen(1.2, blue.darker(150)));
    p.setBrush(blue);
    QPolygonF body;
    body << r.topLeft() << QPointF(r.right() - 4, r.top()) << QPointF(r.right(), r.top() + 4) << r.bottomRight()
         << r.bottomLeft();
    p.drawPolygon(body);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd8, 0xdc, 0xe0));
    p.drawRect(QRectF(r.left() + r.width() * 0.25, r.top() + 1, r.width() * 0.45, r.height() * 0.3));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(r.left() + 3, r.top() + r.height() * 0.5, r.width() - 6, r.height() * 0.5 - 2));
}

// Green disc with a white plus, red disc with a white cross.
void badge(QPainter &p, const QPointF &c, qreal r, bool plus)
{
    p.setPen(QPen(Qt::white, 1.2));
    p.setBrush(plus ? green : red);
    p.drawEllipse(c, r, r);
    // The stroke is 0.45 of the radius, and each arm reaches half the radius from the centre.
    p.setPen(Canvas::inkPen(r * 0.45, Qt::white));
    const qreal a = r * 0.5;
    if (plus) {
        p.drawLine(c + QPointF(-a, 0), c + QPointF(a, 0));
        p.drawLine(c + QPointF(0, -a), c + QPointF(0, a));
    } else {
        p.drawLine(c + QPointF(-a, -a), c + QPointF(a, a));
        p.drawLine(c + QPointF(-a, a), c + QPointF(a, -a));
    }
}

// Two flat-capped wire stubs at 25% and 75% of the width run from the box's bottom down to y = 31.
// The box is drawn after them, then a blue plate over its top 35% and two LEDs at the bottom left.
void controllerBox(QPainter &p, const QRectF &r)
{
    QPen wire = Canvas::inkPen(2, Canvas::wireColor);
    wire.setCapStyle(Qt::FlatCap);
    p.setPen(wire);
    p.drawLine(QPointF(r.left() + r.width() * 0.25, r.bottom()), QPointF(r.left() + r.width() * 0.25, 31));
    p.drawLine(QPointF(r.left() + r.width() * 0.75, r.bottom()), QPointF(r.left() + r.width() * 0.75, 31));
    p.setPen(pen(1.2));
    p.setBrush(QColor(0xe4, 0xe8, 0xec));
    p.drawRoundedRect(r, 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x27, 0x45, 0x6b));
    p.drawRect(QRectF(r.left() + 2, r.top() + 2, r.width() - 4, r.height() * 0.35));
    p.setBrush(green);
    p.drawEllipse(QPointF(r.left() + 5, r.bottom() - 4), 1.8, 1.8);
    p.setBrush(QColor(0xff, 0xc1, 0x07));
    p.drawEllipse(QPointF(r.left() + 10, r.bottom() - 4), 1.8, 1.8);
}

// A white disc with a grey inner disc of 55% radius. A small red dot sits on the inner disc's
// upper right.
void detector(QPainter &p, const QPointF &c, qreal r)
{
    p.setPen(pen(1.5));
    p.setBrush(Qt::white);
    p.drawEllipse(c, r, r);
    p.setBrush(QColor(0xe0, 0xe0, 0xe0));
    p.drawEllipse(c, r * 0.55, r * 0.55);
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    p.drawEllipse(c + QPointF(r * 0.55, -r * 0.55), r * 0.18, r * 0.18);
}

void clipboard(QPainter &p, const QRectF &r)
{
    p.setPen(pen(1.2, QColor(0x6d, 0x4c, 0x2f)));
    p.setBrush(QColor(0xb0, 0x80, 0x50));
    p.drawRoundedRect(r, 2, 2);
    p.setBrush(Qt::white);
    p.setPen(pen(0.8));
    p.drawRect(r.adjusted(3, 4, -3, -3));
    p.setPen(pen(1.2));
    p.setBrush(QColor(0xb0, 0xb0, 0xb0));
    // The clip is drawn last, so it overlaps the board's top edge, starting 2 px above it.
    p.drawRoundedRect(QRectF(r.center().x() - 5, r.top() - 2, 10, 5), 1.5, 1.5);
}

void curvedArrow(QPainter &p, bool back)
{
    // The arrow is drawn pointing left, for undo. Redo mirrors it with translate(32, 0) and
    // scale(-1, 1), which maps x to 32 - x so the picture stays inside the 32-unit box.
    p.save();
    if (!back) {
        p.translate(32, 0);
        p.scale(-1, 1);
    }
    QPainterPath path;
    path.moveTo(26, 26);
    path.cubicTo(28, 14, 20, 8, 12, 10);
    // A flat cap keeps the shaft from showing past its end at (12, 10), which lies inside the head
    // triangle.
    QPen shaft = Canvas::inkPen(3.5, blue);
    shaft.setCapStyle(Qt::FlatCap);
    p.setPen(shaft);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawPolygon(QPolygonF() << QPointF(3, 11) << QPointF(13, 3) << QPointF(14, 18));
    p.restore();
}

void pin(QPainter &p, bool filled)
{
    p.save();
    p.translate(16, 16);
    // The pin is tilted 35 degrees about the box centre. Filled pins are red with a darker
    // outline; outline pins are grey with a white fill.
    p.rotate(35);
    const QColor color = filled ? red : QColor(0x90, 0x90, 0x90);
    p.setPen(Canvas::inkPen(2, filled ? color.darker(140) : color));
    p.setBrush(filled ? color : QColor(Qt::white));
    p.drawRoundedRect(QRectF(-6, -14, 12, 6), 2, 2);
    p.drawPolygon(QPolygonF() << QPointF(-4, -8) << QPointF(4, -8) << QPointF(6, 2) << QPointF(-6, 2));
    p.drawRect(QRectF(-9, 2, 18, 3));
    p.setPen(Canvas::inkPen(2.2, QColor(0x50, 0x50, 0x50)));
    p.drawLine(QPointF(0, 5), QPointF(0, 15));
    p.restore();
}

} // namespace

namespace IconParts {

QImage render(Draw draw, int size)
{
    QImage image = Canvas::transparent(size, size);
    QPainter p(&image);
    Canvas::prepare(p);
    // The scale lets every drawing function work in a 32 x 32 coordinate box at any output size.
    // Size 128 scales by 4, and size 16 scales by 0.5.
    p.scale(size / 32.0, size / 32.0);
    draw(p);
    return image;
}

void solution(QPainter &p)
{
    folder(p, QRectF(2, 5, 28, 22), false);
    // Puts a small controller on the closed folder's front panel.
    controllerBox(p, QRectF(10, 15, 12, 8));
}

void project(QPainter &p)
{
    page(p, QRectF(5, 2, 22, 28));
    // Two wires with a branch joined at a node dot at (11, 18), and a small white box on the left
    // wire.
    p.setPen(Canvas::inkPen(1.6, Canvas::wireColor));
    p.drawLine(QPointF(11, 11), QPointF(11, 26));
    p.drawLine(QPointF(21, 11), QPointF(21, 26));
    p.drawLine(QPointF(11, 18), QPointF(17, 18));
    p.setPen(Qt::NoPen);
    p.setBrush(Canvas::wireColor);
    p.drawEllipse(QPointF(11, 18), 1.8, 1.8);
    p.setBrush(Qt::white);
    p.setPen(pen(1));
    p.drawRect(QRectF(8.5, 21, 5, 4));
}

void newProject(QPainter &p)
{
    project(p);
    badge(p, QPointF(24, 24), 7, true);
}

void controller(QPainter &p)
{
    controllerBox(p, QRectF(3, 4, 26, 18));
}

void selectController(QPainter &p)
{
    // The crosshair is drawn over the lower-right corner of the controller. Its fill is
    // translucent white (alpha 200) so the controller shows through.
    controllerBox(p, QRectF(2, 3, 22, 15));
    p.setPen(Canvas::inkPen(2.2, blue));
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QPointF(22, 22), 7, 7);
    p.drawLine(QPointF(22, 12), QPointF(22, 16));
    p.drawLine(QPointF(22, 28), QPointF(22, 32));
    p.drawLine(QPointF(12, 22), QPointF(16, 22));
    p.drawLine(QPointF(28, 22), QPointF(32, 22));
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawEllipse(QPointF(22, 22), 2, 2);
}

void openFolder(QPainter &p)
{
    folder(p, QRectF(2, 6, 26, 21), true);
}

void save(QPainter &p)
{
    floppy(p, QRectF(4, 4, 24, 24));
}

void saveAll(QPainter &p)
{
    floppy(p, QRectF(2, 2, 20, 20));
    // The second disk is offset by 8 units and overlaps the first.
    floppy(p, QRectF(10, 10, 20, 20));
}

void close(QPainter &p)
{
    page(p, QRectF(4, 2, 20, 26));
    badge(p, QPointF(23, 23), 8, false);
}

void resistor(QPainter &p)
{
    p.save();
    p.translate(16, 16);
    // Rotated by -45 degrees about the centre. The 34-unit lead then stays inside the 32-unit box
    // (about 12 units each way on both axes).
    p.rotate(-45);
    p.setPen(Canvas::inkPen(2, QColor(0x70, 0x70, 0x70)));
    p.drawLine(QPointF(-17, 0), QPointF(17, 0));
    p.setPen(pen(1.2, QColor(0x8a, 0x6a, 0x3a)));
    p.setBrush(QColor(0xe8, 0xcf, 0x9a));
    p.drawRoundedRect(QRectF(-10, -5, 20, 10), 4, 4);
    p.setPen(Qt::NoPen);
    const QColor bands[] = { QColor(0x8b, 0x45, 0x13), Qt::black, red, QColor(0xd4, 0xaf, 0x37) };
    for (int i = 0; i < 4; ++i) {
        p.setBrush(bands[i]);
        // The bands start at x -7, -3 and 1. The fourth gets 2 extra units, so it sits at 7, with
        // a wider gap before it.
        p.drawRect(QRectF(-7 + 4 * i + (i == 3 ? 2 : 0), -4.5, 2, 9));
    }
    p.restore();
}

// A shared calculator drawing: calculate and calculateOn differ only in display and letter
// colours, and calculateOn adds a glow. The bottom-right key of the 3 x 3 grid is orange.
static void calculateWith(QPainter &p, const QColor &display, const QColor &text)
{
    p.setPen(pen(1.2));
    p.setBrush(QColor(0x60, 0x6a, 0x74));
    p.drawRoundedRect(QRectF(5, 2, 22, 28), 3, 3);
    p.setBrush(display);
    p.drawRect(QRectF(8, 5, 16, 7));
    p.setPen(text);
    // The text is asked for at 6 units. Canvas::text draws it as an 8 px font scaled by 0.75, on
    // top of render()'s own scale.
    Canvas::text(p, QRectF(8, 5, 16, 7), QStringLiteral("U"), 6);
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            p.setBrush(row == 2 && col == 2 ? QColor(0xff, 0x98, 0x00) : QColor(0xee, 0xee, 0xee));
            p.drawRoundedRect(QRectF(8 + 5.6 * col, 15 + 5 * row, 4.2, 3.6), 1, 1);
        }
    }
}

void calculate(QPainter &p)
{
    calculateWith(p, QColor(0xc8, 0xd0, 0xc0), QColor(0x40, 0x40, 0x40));
}

void calculateOn(QPainter &p)
{
    calculateWith(p, QColor(0x3d, 0xd6, 0x5a), Qt::white);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3d, 0xd6, 0x5a, 90));
    // A translucent green glow (alpha 90) over the display.
    p.drawEllipse(QPointF(16, 8.5), 12, 7);
}

void outlay(QPainter &p)
{
    clipboard(p, QRectF(5, 4, 22, 26));
    // Four checklist rows, 4.5 units apart. Each has a green square and a grey line beside it.
    for (int i = 0; i < 4; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(green);
        p.drawRect(QRectF(10, 11 + 4.5 * i, 2.5, 2.5));
        p.setPen(pen(1.2, QColor(0x70, 0x70, 0x70)));
        p.drawLine(QPointF(14.5, 12.3 + 4.5 * i), QPointF(22, 12.3 + 4.5 * i));
    }
}

void undo(QPainter &p)
{
    curvedArrow(p, true);
}
void redo(QPainter &p)
{
    curvedArrow(p, false);
}

void report(QPainter &p)
{
    page(p, QRectF(4, 2, 22, 28));
    p.setPen(Qt::NoPen);
    const QColor bars[] = { blue, green, QColor(0xff, 0x98, 0x00) };
    const qreal heights[] = { 8, 13, 5 };
    for (int i = 0; i < 3; ++i) {
        p.setBrush(bars[i]);
        // The bars stand on y = 26 with heights 8, 13 and 5. A baseline below them and a short
        // title line near the top finish the chart.
        p.drawRect(QRectF(8 + 5 * i, 26 - heights[i], 3.6, heights[i]));
    }
    p.setPen(pen(1));
    p.drawLine(QPointF(7, 26.5), QPointF(23, 26.5));
    p.drawLine(QPointF(8, 7), QPointF(16, 7));
}

static void tiles(QPainter &p, int perRow)
{
    // Worked example: 4 per row gives tiles (28 - 6) / 4 = 5.5 wide, and 2 per row gives 13. Both
    // grids span 2 to 30.
    const qreal gap = 2, size = (28 - gap * (perRow - 1)) / perRow;
    p.setPen(pen(1));
    p.setBrush(QColor(0x9e, 0xc5, 0xf0));
    for (int r = 0; r < perRow; ++r)
        for (int c = 0; c < perRow; ++c)
            p.drawRect(QRectF(2 + c * (size + gap), 2 + r * (size + gap), size, size));
}

void smallIcons(QPainter &p)
{
    tiles(p, 4);
}
void mediumIcons(QPainter &p)
{
    tiles(p, 2);
}

void pinOutline(QPainter &p)
{
    pin(p, false);
}
void pinFilled(QPainter &p)
{
    pin(p, true);
}

void addUnit(QPainter &p)
{
    detector(p, QPointF(13, 13), 10);
    badge(p, QPointF(24, 24), 7.5, true);
}

void addNode(QPainter &p)
{
    // A vertical wire from the top edge with a branch to the right at y = 12. A junction dot marks
    // the branch.
    QPen wire = Canvas::inkPen(2.5, Canvas::wireColor);
    wire.setCapStyle(Qt::FlatCap);
    p.setPen(wire);
    p.drawLine(QPointF(12, 0), QPointF(12, 28));
    p.drawLine(QPointF(12, 12), QPointF(26, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(Canvas::wireColor);
    p.drawEllipse(QPointF(12, 12), 3.5, 3.5);
    badge(p, QPointF(24, 24), 7.5, true);
}

void addLine(QPainter &p)
{
    QPen wire = Canvas::inkPen(2.5, Canvas::wireColor);
    p.setPen(wire);
    p.drawLine(QPointF(10, 3), QPointF(10, 27));
    p.drawLine(QPointF(5, 3), QPointF(15, 3));
    p.drawLine(QPointF(5, 27), QPointF(15, 27));
    badge(p, QPointF(24, 24), 7.5, true);
}

void resizeLine(QPainter &p)
{
    QPen wire = Canvas::inkPen(2.5, Canvas::wireColor);
    wire.setCapStyle(Qt::FlatCap);
    p.setPen(wire);
    // The wire runs the full height. Two arrows run up and down from y = 16 toward stop bars at y
    // = 2 and y = 30.
    p.drawLine(QPointF(10, 0), QPointF(10, 32));
    p.setPen(Canvas::inkPen(2, blue));
    Canvas::arrow(p, QPointF(22, 16), QPointF(22, 3), 6);
    Canvas::arrow(p, QPointF(22, 16), QPointF(22, 29), 6);
    p.setPen(Canvas::inkPen(1.5, blue));
    p.drawLine(QPointF(17, 2), QPointF(27, 2));
    p.drawLine(QPointF(17, 30), QPointF(27, 30));
}

void changeUnit(QPainter &p)
{
    detector(p, QPointF(16, 16), 8);
    p.setPen(Canvas::inkPen(2.2, green));
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree, counted counter-clockwise from 3 o'clock. The
    // two 140-degree arcs, from 100 and from -80, leave gaps where the arrow heads sit.
    p.drawArc(QRectF(3, 3, 26, 26), 100 * 16, 140 * 16);
    p.drawArc(QRectF(3, 3, 26, 26), -80 * 16, 140 * 16);
    Canvas::arrowHead(p, QPointF(3.5, 19), QPointF(6.5, 25), 6, green);
    Canvas::arrowHead(p, QPointF(28.5, 13), QPointF(25.5, 7), 6, green);
}

void copy(QPainter &p)
{
    // The back page is tinted light blue so the white front page stands out.
    page(p, QRectF(3, 2, 17, 22), QColor(0xe8, 0xf0, 0xfa));
    page(p, QRectF(12, 8, 17, 22));
}

void paste(QPainter &p)
{
    clipboard(p, QRectF(3, 4, 20, 25));
    page(p, QRectF(14, 12, 15, 19));
}

void remove(QPainter &p)
{
    p.setPen(Canvas::inkPen(6, red));
    p.drawLine(QPointF(7, 7), QPointF(25, 25));
    p.drawLine(QPointF(7, 25), QPointF(25, 7));
}

void componentBase(QPainter &p)
{
    const QColor body(0x26, 0x8d, 0x9a);
    p.setPen(pen(1.2, body.darker(150)));
    p.setBrush(body);
    QPainterPath can;
    // Joining the rectangle and the bottom ellipse into one simplified path gives a single
    // cylinder outline. The lighter top ellipse and two lower half-arcs (start 180, span 180) then
    // mark its rings.
    can.addRect(QRectF(3, 7, 20, 18));
    can.addEllipse(QRectF(3, 20, 20, 8));
    p.drawPath(can.simplified());
    p.setBrush(body.lighter(140));
    p.drawEllipse(QRectF(3, 3, 20, 8));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(3, 10, 20, 8), 180 * 16, 180 * 16);
    p.drawArc(QRectF(3, 16, 20, 8), 180 * 16, 180 * 16);
    p.save();
    // Translate, scale by 0.55, then translate back by 16. This maps the resistor's centre (16,
    // 16) onto (22, 22) at a little over half size.
    p.translate(22, 22);
    p.scale(0.55, 0.55);
    p.translate(-16, -16);
    resistor(p);
    p.restore();
}

void unit(QPainter &p)
{
    p.setPen(Canvas::inkPen(2.2, Canvas::wireColor));
    // The wire runs the full height behind the detector, so it joins top and bottom neighbours.
    p.drawLine(QPointF(16, 0), QPointF(16, 32));
    detector(p, QPointF(16, 16), 12);
}

void cable(QPainter &p)
{
    // Two rings form the coil. A curved tail runs to the bottom right and ends in a short red lead
    // and a short blue lead.
    p.setBrush(Qt::NoBrush);
    p.setPen(Canvas::inkPen(3, QColor(0x55, 0x55, 0x55)));
    p.drawEllipse(QPointF(13, 15), 10, 10);
    p.setPen(Canvas::inkPen(3, QColor(0x88, 0x88, 0x88)));
    p.drawEllipse(QPointF(13, 15), 6, 6);
    QPainterPath tail;
    tail.moveTo(23, 15);
    tail.cubicTo(26, 20, 24, 26, 30, 28);
    p.setPen(Canvas::inkPen(3, QColor(0x55, 0x55, 0x55)));
    p.drawPath(tail);
    p.setPen(Canvas::inkPen(1.5, red));
    p.drawLine(QPointF(28, 27), QPointF(31, 24));
    p.setPen(Canvas::inkPen(1.5, blue));
    p.drawLine(QPointF(29, 30), QPointF(32, 27));
}

void logo(QPainter &p)
{
    QLinearGradient back(0, 0, 0, 32);
    back.setColorAt(0, QColor(0x2f, 0x7d, 0xd1));
    back.setColorAt(1, QColor(0x17, 0x45, 0x8a));
    p.setPen(Qt::NoPen);
    p.setBrush(back);
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    QPen loop = Canvas::inkPen(2.6, Qt::white);
    p.setPen(loop);
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.moveTo(9, 11);
    path.lineTo(9, 22);
    // The path first steps from (9, 22) to the arc's start at (9, 21). The arc then sweeps 180
    // degrees through the bottom of the rectangle to (23, 21), and the next line closes the U up
    // to y = 11.
    path.arcTo(QRectF(9, 15, 14, 12), 180, 180);
    path.lineTo(23, 11);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // A white bar across the top of the U, then a yellow lightning bolt drawn over the loop.
    p.drawRoundedRect(QRectF(5, 4, 22, 8), 2, 2);
    p.setBrush(QColor(0xff, 0xc1, 0x07));
    p.drawPolygon(QPolygonF() << QPointF(18, 12) << QPointF(12, 20) << QPointF(16, 20) << QPointF(13, 27)
                              << QPointF(20, 18) << QPointF(16, 18) << QPointF(19, 12));
}

} // namespace IconParts
