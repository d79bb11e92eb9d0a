// The scheme cell images of Resources/IconTileView/128/, keys 0 to 18 of the tile view.
#include "tileimages.h"

#include "canvas.h"
#include "controllerpicture.h"
#include "imagesink.h"
#include "typeicons.h"

#include <QPainterPath>
#include <QPolygonF>

namespace {

// Every tile is 128 pixels square. mid (64.0) is the centre line, where wires meet and where
// contours and voltage marks run.
const int cell = 128;
const qreal mid = cell / 2.0;

const QColor contourColor(0x1e, 0x6f, 0xd9);
const QColor damageFirstColor(0x00, 0x00, 0x00);
const QColor damageSecondColor(0xf8, 0x94, 0x0b);

// Declaration order matters here: image is declared before p, so it is constructed first and the
// painter opens on an existing image.
struct Tile
{
    QImage image = Canvas::transparent(cell, cell);
    QPainter p;
    Tile()
        : p(&image)
    {
        Canvas::prepare(p);
    }
};

// A wire from the middle of the cell to the middle of one or more edges.
enum Edge { Left = 1, Right = 2, Top = 4, Bottom = 8 };

// edges is a bitmask: bit i selects ends[i], ordered Left, Right, Top, Bottom to match the Edge
// values 1, 2, 4 and 8. For example, Top | Bottom = 12 sets bits 2 and 3, giving arms from (64, 0)
// and (64, 128) to the centre.
QImage wires(int edges, bool junction)
{
    Tile t;
    QPainterPath path;
    const QPointF centre(mid, mid);
    const QPointF ends[] = { { 0, mid }, { cell, mid }, { mid, 0 }, { mid, cell } };
    for (int i = 0; i < 4; ++i) {
        if (edges & (1 << i)) {
            path.moveTo(ends[i]);
            path.lineTo(centre);
        }
    }
    // Two perpendicular arms make a corner: draw them as one path so the join is filled.
    if (edges == (Right | Bottom) || edges == (Left | Bottom)) {
        path = QPainterPath();
        path.moveTo(edges & Right ? ends[1] : ends[0]);
        path.lineTo(centre);
        path.lineTo(ends[3]);
    }
    t.p.setPen(Canvas::wirePen());
    t.p.drawPath(path);
    // The junction dot has radius 8, sits at the centre and is filled in wire colour with no
    // outline.
    if (junction) {
        t.p.setPen(Qt::NoPen);
        t.p.setBrush(Canvas::wireColor);
        t.p.drawEllipse(QPointF(mid, mid), 8, 8);
    }
    return t.image;
}

QImage tileHor()
{
    return wires(Left | Right, false);
}
QImage tileVer()
{
    return wires(Top | Bottom, false);
}
QImage nodeLeft()
{
    return wires(Top | Bottom | Left, true);
}
QImage nodeRight()
{
    return wires(Top | Bottom | Right, true);
}
QImage cornerLeft()
{
    return wires(Right | Bottom, false);
}
QImage cornerRight()
{
    return wires(Left | Bottom, false);
}

// The frame is inset by 4 pixels, so the 4-pixel pen spans 2 to 6 and stays inside the cell. The
// fill is the frame colour at fillAlpha (0 to 255): currentItemSelect uses 80, which is more
// opaque than the 30 of currentItem.
QImage marker(const QColor &frame, int fillAlpha)
{
    Tile t;
    QColor fill = frame;
    fill.setAlpha(fillAlpha);
    t.p.setPen(Canvas::inkPen(4, frame));
    t.p.setBrush(fill);
    t.p.drawRoundedRect(QRectF(4, 4, cell - 8, cell - 8), 12, 12);
    return t.image;
}

QImage currentItem()
{
    return marker(QColor(0x1e, 0x88, 0xe5), 30);
}
QImage currentItemSelect()
{
    return marker(QColor(0xff, 0x8f, 0x00), 80);
}

QImage addPlus()
{
    Tile t;
    t.p.setPen(QPen(Qt::white, 5));
    t.p.setBrush(QColor(0x2e, 0x9d, 0x3a));
    // The circle's radius is mid - 6 = 58, leaving a 6-pixel margin. Both white bars are 20 wide
    // and run from 26 to 102 (cell - 52 = 76 long), centred on mid.
    t.p.drawEllipse(QPointF(mid, mid), mid - 6, mid - 6);
    t.p.setPen(Qt::NoPen);
    t.p.setBrush(Qt::white);
    t.p.drawRoundedRect(QRectF(mid - 10, 26, 20, cell - 52), 4, 4);
    t.p.drawRoundedRect(QRectF(26, mid - 10, cell - 52, 20), 4, 4);
    return t.image;
}

// Marks laid over a line cell in calculate mode, also shown at 64 x 64 in the cable table.
QImage voltageMark(const QColor &color, bool fail)
{
    Tile t;
    QColor glow = color;
    glow.setAlpha(90);
    t.p.setPen(Qt::NoPen);
    t.p.setBrush(glow);
    // A translucent band 20 pixels wide runs under the vertical centre line. The badge at (98, 30)
    // with radius 24 reaches x = 122 and y = 6, so it stays inside the cell. fail draws an
    // exclamation mark in it; otherwise it draws a tick.
    t.p.drawRect(QRectF(mid - 10, 0, 20, cell));
    QPen line(color, 6);
    line.setCapStyle(Qt::FlatCap);
    t.p.setPen(line);
    t.p.drawLine(QPointF(mid, 0), QPointF(mid, cell));
    const QPointF badge(98, 30);
    t.p.setPen(QPen(Qt::white, 4));
    t.p.setBrush(color);
    t.p.drawEllipse(badge, 24, 24);
    QPen sign = Canvas::inkPen(7, Qt::white);
    t.p.setPen(sign);
    if (fail) {
        t.p.drawLine(badge + QPointF(0, -12), badge + QPointF(0, 3));
        t.p.drawPoint(badge + QPointF(0, 13));
    } else {
        t.p.drawPolyline(QPolygonF() << badge + QPointF(-11, 1) << badge + QPointF(-3, 9) << badge + QPointF(11, -8));
    }
    return t.image;
}

QImage voltageFail()
{
    return voltageMark(QColor(0xd3, 0x2f, 0x2f), true);
}
QImage voltageNormal()
{
    return voltageMark(QColor(0x2e, 0x9d, 0x3a), false);
}

// The extent marks only stretch the scene; they stay faint.
QImage angleCopy()
{
    Tile t;
    QPen pen(QColor(0xc8, 0xc8, 0xc8), 2);
    pen.setCapStyle(Qt::FlatCap);
    t.p.setPen(pen);
    // a is the 2-pixel inset and b is where each arm ends, so every corner gets an L of two
    // 14-pixel arms.
    const qreal a = 2, b = 16;
    t.p.drawPolyline(QPolygonF() << QPointF(a, b) << QPointF(a, a) << QPointF(b, a));
    t.p.drawPolyline(QPolygonF() << QPointF(cell - b, a) << QPointF(cell - a, a) << QPointF(cell - a, b));
    t.p.drawPolyline(QPolygonF() << QPointF(a, cell - b) << QPointF(a, cell - a) << QPointF(b, cell - a));
    t.p.drawPolyline(
        QPolygonF() << QPointF(cell - b, cell - a) << QPointF(cell - a, cell - a) << QPointF(cell - a, cell - b));
    return t.image;
}

// The contour is dashed on a 16-pixel period fixed to the cell, symmetric about the middle, so
// pieces turned by 90 degrees and neighbouring cells continue the same pattern.
void contourRun(QPainter &p, qreal from, qreal to, bool vertical)
{
    QPen pen(contourColor, 5);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    // For k = 0 to 7, period k covers [16k + 2, 16k + 14]. That gives 12-pixel dashes with 4-pixel
    // gaps, symmetric about 64: k = 3 gives 50 to 62, and k = 4 gives 66 to 78. Clipping to [from,
    // to] lets a run start or stop mid-cell, and any dash whose clipped range is empty is skipped.
    for (int k = 0; k < cell / 16; ++k) {
        const qreal a = qMax(from, 16.0 * k + 2), b = qMin(to, 16.0 * k + 14);
        if (a >= b)
            continue;
        if (vertical)
            p.drawLine(QPointF(mid, a), QPointF(mid, b));
        else
            p.drawLine(QPointF(a, mid), QPointF(b, mid));
    }
}

QImage contourLine()
{
    Tile t;
    contourRun(t.p, 0, cell, true);
    return t.image;
}

// Joins the top edge and the right edge.
QImage contourCorner()
{
    // The vertical half ends at the dash 50 to 62, and the horizontal half starts at 66. The
    // centre therefore falls in a gap of both runs, and this 5 x 5 square marks the corner point.
    Tile t;
    contourRun(t.p, 0, mid, true);
    contourRun(t.p, mid, cell, false);
    t.p.setPen(Qt::NoPen);
    t.p.setBrush(contourColor);
    t.p.drawRect(QRectF(mid - 2.5, mid - 2.5, 5, 5));
    return t.image;
}

// Laid over the first cell of a channel: the wire broken by a bolt.
QImage damage(const QColor &color)
{
    // A white rectangle 12 wide between y = 50 and y = 78 blanks the wire under the break. Two
    // coloured bars mark the cut ends, and a white-edged bolt is drawn across them. damageFirst
    // and damageSecond differ only in colour.
    Tile t;
    t.p.setPen(Qt::NoPen);
    t.p.setBrush(Qt::white);
    t.p.drawRect(QRectF(mid - 6, 50, 12, 28));
    QPen bar = Canvas::inkPen(5, color);
    t.p.setPen(bar);
    t.p.drawLine(QPointF(mid - 14, 50), QPointF(mid + 14, 50));
    t.p.drawLine(QPointF(mid - 14, 78), QPointF(mid + 14, 78));
    t.p.setPen(QPen(Qt::white, 3));
    t.p.setBrush(color);
    t.p.drawPolygon(QPolygonF() << QPointF(96, 14) << QPointF(60, 62) << QPointF(76, 64) << QPointF(40, 114)
                                << QPointF(94, 54) << QPointF(78, 52) << QPointF(108, 14));
    return t.image;
}

QImage damageFirst()
{
    return damage(damageFirstColor);
}
QImage damageSecond()
{
    return damage(damageSecondColor);
}

struct Entry
{
    const char *name;
    QImage (*draw)();
};

// In key order 0..18.
const Entry tiles[] = {
    { "tile_hor", tileHor },
    { "tile_ver", tileVer },
    { "tile_node_left", nodeLeft },
    { "tile_node_right", nodeRight },
    { "tile_coner_left", cornerLeft },
    { "tile_coner_right", cornerRight },
    { "no_icon_device", TypeIcons::missingIcon },
    { "current_item", currentItem },
    { "current_item_select", currentItemSelect },
    { "tile_add_plus", addPlus },
    { "q7315vyx", ControllerPicture::pictorial },
    { "voltage_down_celect_fail", voltageFail },
    { "voltage_down_celect_normal", voltageNormal },
    { "angle_copy", angleCopy },
    { "conture_corner", contourCorner },
    { "conture_ver_line", contourLine },
    { "icon_damage_first", damageFirst },
    { "icon_damage_second", damageSecond },
    { "q7315vyx_gost", ControllerPicture::schematic },
};

} // namespace

namespace TileImages {

// Each entry becomes Resources/IconTileView/128/<name>_128.png; for example, tile_hor becomes
// tile_hor_128.png. Images from TypeIcons and ControllerPicture are produced through the same
// function pointer as the local tiles.
void writeAll(ImageSink &sink)
{
    for (const Entry &e : tiles)
        sink.png(QStringLiteral("Resources/IconTileView/128/") + QLatin1String(e.name) + QStringLiteral("_128.png"),
            e.draw());
}

} // namespace TileImages
