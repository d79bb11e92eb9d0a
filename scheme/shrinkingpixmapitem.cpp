/*
 * Paints a pixmap zoomed out below half scale from a smoothly shrunk copy kept in QPixmapCache;
 * otherwise it paints as QGraphicsPixmapItem does.
 */
#include "shrinkingpixmapitem.h"

#include <QPainter>
#include <QPixmapCache>
#include <QStyleOptionGraphicsItem>

#include <cmath>

namespace {

// Below this scale a pixel-by-pixel sample of a picture can step over a whole wire.
constexpr qreal SampledDetailLimit = 0.5;

QPixmap shrunkPixmap(const QPixmap &picture, const QSize &size)
{
    // The key holds the picture's cacheKey and the target size, so each zoom level and each
    // changed picture gets its own copy; a copy the cache has evicted is simply scaled again.
    const QString key
        = QStringLiteral("vorn-shrunk-%1-%2x%3").arg(picture.cacheKey()).arg(size.width()).arg(size.height());
    QPixmap shrunk;
    if (!QPixmapCache::find(key, &shrunk)) {
        shrunk = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QPixmapCache::insert(key, shrunk);
    }
    return shrunk;
}

} // namespace

void ShrinkingPixmapItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    const QPixmap picture = pixmap();
    const qreal detail = QStyleOptionGraphicsItem::levelOfDetailFromTransform(painter->worldTransform());
    if (picture.isNull() || detail >= SampledDetailLimit || detail <= 0) {
        QGraphicsPixmapItem::paint(painter, option, widget);
        return;
    }
    // Rounded up and at least one pixel: a 300x10 picture at detail 0.04 gives 12x1.
    const QSize size(
        qMax(1, int(std::ceil(picture.width() * detail))), qMax(1, int(std::ceil(picture.height() * detail))));
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(
        QRectF(offset(), QSizeF(picture.size())), shrunkPixmap(picture, size), QRectF(QPointF(), QSizeF(size)));
    painter->restore();
}
