// The 128 x 128 address-unit pictures: standard type icons, the starter icon base and the
// picture of a unit without one. All of them stand on the vertical wire of a scheme cell.
#include "typeicons.h"

#include "canvas.h"
#include "imagesink.h"
#include "typesymbols.h"

namespace {

const int cell = 128;

// Colour of a type's group in the icon base: security detectors, fire detectors, alarm and
// service devices, line devices.
QColor groupColor(int code)
{
    if (code == 0)
        return QColor(0x54, 0x6e, 0x7a);
    if (code <= 18)
        return QColor(0x15, 0x65, 0xc0);
    if (code <= 22 || code == 28 || code == 29)
        return QColor(0xc6, 0x28, 0x28);
    if (code <= 27)
        return QColor(0x2e, 0x7d, 0x32);
    return QColor(0xd8, 0x4a, 0x00);
}

// The wire enters at the top middle and leaves at the bottom middle; the body covers the rest.
void drawWire(QPainter &p, qreal bodyTop, qreal bodyBottom)
{
    p.setPen(Canvas::wirePen());
    p.drawLine(QPointF(cell / 2, 0), QPointF(cell / 2, bodyTop));
    p.drawLine(QPointF(cell / 2, bodyBottom), QPointF(cell / 2, cell));
}

void drawSymbol(QPainter &p, const QRectF &box, int code, const QColor &ink)
{
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width() / 100.0, box.height() / 100.0);
    TypeSymbols::draw(p, code, ink);
    p.restore();
}

} // namespace

namespace TypeIcons {

QImage standardIcon(int code)
{
    QImage image = Canvas::transparent(cell, cell);
    QPainter p(&image);
    Canvas::prepare(p);
    const QRectF body(26, 26, 76, 76);
    drawWire(p, body.top(), body.bottom());
    p.setPen(Canvas::inkPen(3));
    p.setBrush(Qt::white);
    p.drawRect(body);
    drawSymbol(p, body.adjusted(7, 7, -7, -7), code, Canvas::inkColor);
    p.setPen(QColor(0x4a, 0x4a, 0x4a));
    Canvas::text(p, QRectF(0, 0, 30, 24), QString::number(code), 17, true, Qt::AlignLeft | Qt::AlignTop);
    return image;
}

QImage baseIcon(int code)
{
    QImage image = Canvas::transparent(cell, cell);
    QPainter p(&image);
    Canvas::prepare(p);
    const QColor color = groupColor(code);
    const QRectF body(20, 20, 88, 88);
    drawWire(p, body.top(), body.bottom());
    p.setPen(Canvas::inkPen(6, color));
    p.setBrush(QColor::fromHsvF(color.hsvHueF(), 0.08, 1.0));
    p.drawRoundedRect(body, 14, 14);
    drawSymbol(p, body.adjusted(14, 14, -14, -14), code, color.darker(140));
    return image;
}

QImage missingIcon()
{
    QImage image = Canvas::transparent(cell, cell);
    QPainter p(&image);
    Canvas::prepare(p);
    const QRectF body(30, 30, 68, 68);
    drawWire(p, body.top(), body.bottom());
    QPen dashed = Canvas::inkPen(3, QColor(0x70, 0x70, 0x70));
    dashed.setDashPattern({ 3, 2 });
    p.setPen(dashed);
    p.setBrush(Qt::white);
    p.drawRect(body);
    p.setPen(QColor(0x70, 0x70, 0x70));
    Canvas::text(p, body, QStringLiteral("?"), 48);
    return image;
}

void writeAll(ImageSink &sink)
{
    QByteArray list;
    for (int code = 0; code < TypeSymbols::typeCount; ++code) {
        const QString number = QString::number(code);
        sink.png(QStringLiteral("Resources/IconTileView/icons_gost_48/") + number + QStringLiteral(".png"),
            standardIcon(code));
        const QString name = QStringLiteral("au_") + number + QStringLiteral(".png");
        sink.png(QStringLiteral("Resources/IconAU/") + name, baseIcon(code));
        list += name.toUtf8() + '\n';
    }
    sink.text(QStringLiteral("Resources/IconAU/IconAUBase.iau"), list);
}

} // namespace TypeIcons
