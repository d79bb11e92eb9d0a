/*
 * Turns one controller's scheme into a cropped picture. The constructor builds a tile view of the
 * controller's line model, hides the extent marks and picks a scale from the visible bounds within
 * the limits. measure draws the scaled scene to find the pixels that hold a drawing and stores
 * that crop, which band, whole, rows and encode read. Small pictures keep their one drawn image;
 * large ones are drawn again, band by band, each time they are asked for.
 */
#include "schemepicture.h"

#include "pictureencoding.h"
#include "reportpng.h"
#include "tileviewwidget.h"
#include "vornviewmodel.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QSettings>

#include <cmath>

namespace {

// Grows extent by the pixels of image's rows that are not wholly transparent, rows counted from
// top in the picture.
void growByDrawn(const QImage &image, int rows, int top, QRect *extent)
{
    // Each row is scanned from both ends for the first and last pixel with nonzero alpha. For
    // example, opaque pixels 3 to 10 add QRect(3, top + y, 8, 1).
    for (int y = 0; y < rows; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        int first = 0;
        while (first < image.width() && qAlpha(row[first]) == 0)
            ++first;
        if (first == image.width())
            continue;
        // This scan needs no bound, because the first scan found a drawn pixel in the row.
        int last = image.width() - 1;
        while (qAlpha(row[last]) == 0)
            --last;
        *extent |= QRect(first, top + y, last - first + 1, 1);
    }
}

} // namespace

SchemePicture::SchemePicture(const QModelIndex &controller, QSettings *settings, const Limits &limits)
    : m_lineModel(new VORNViewModel(controller))
    , m_view(new TileViewWidget)
    , m_limits(limits)
{
    m_view->setSettings(settings);
    m_view->setStandardIcons(settings && settings->value(QStringLiteral("Main/ShowStandardIcon")).toBool());
    m_view->setModel(m_lineModel.data());
    m_scene = m_view->scene();

    // The marks of the scheme's extent show the user on the screen how far the scheme reaches;
    // on paper they would only frame empty margin.
    const qint64 extentMark = TileViewWidget::tileImage(TileViewWidget::ImageExtentMark).cacheKey();
    QRectF bounds;
    for (QGraphicsItem *item : m_scene->items()) {
        // Extent marks are recognised by the cache key of their tile pixmap; hidden items also
        // stay out of the bounds.
        if (auto *picture = qgraphicsitem_cast<QGraphicsPixmapItem *>(item);
            picture && picture->pixmap().cacheKey() == extentMark)
            picture->hide();
        if (item->isVisible())
            bounds |= item->sceneBoundingRect();
    }

    const double natural = bounds.width() * bounds.height();
    // For example, bounds of 4000×3000 give 12e6 natural pixels. Above naturalPixels the scale is
    // 0.5; if 3e6 still exceeds maxPixels, the scale becomes sqrt(maxPixels / 12e6), so the
    // picture holds exactly maxPixels.
    m_scale = natural > m_limits.naturalPixels ? 0.5 : 1.0;
    if (natural * m_scale * m_scale > m_limits.maxPixels)
        m_scale = std::sqrt(m_limits.maxPixels / natural);
    // A picture far wider or higher than any scheme of a thousand tiles is drawn smaller still, so
    // that the report can read it.
    m_scale
        = qMin(m_scale, qMin((ReportPng::MaxWidth - 1) / bounds.width(), (ReportPng::MaxHeight - 1) / bounds.height()));
    // The pixels stand on the same grid in every band.
    m_origin = QPointF(std::floor(bounds.left() * m_scale) / m_scale, std::floor(bounds.top() * m_scale) / m_scale);
    // At scale 0.5 a left of 7.3 gives an origin of 6.0; the size rounds up and is at least one
    // pixel each way.
    m_uncut = QSize(qMax(1, int(std::ceil((bounds.right() - m_origin.x()) * m_scale))),
        qMax(1, int(std::ceil((bounds.bottom() - m_origin.y()) * m_scale))));
    m_crop = QRect(0, 0, 1, 1);
}

SchemePicture::~SchemePicture() = default;

void SchemePicture::render(QImage *target, const QRect &pixels, const QColor &background) const
{
    target->fill(background);
    QPainter painter(target);
    // Smooth scaling is used only when shrinking.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, m_scale < 1.0);
    // Pixel x maps to the scene at origin.x + x / scale; for example, at scale 0.5, pixel 100 lies
    // 200 units past the origin.
    const QRectF source(m_origin.x() + pixels.x() / m_scale, m_origin.y() + pixels.y() / m_scale,
        pixels.width() / m_scale, pixels.height() / m_scale);
    m_scene->render(&painter, QRectF(0, 0, pixels.width(), pixels.height()), source, Qt::IgnoreAspectRatio);
}

int SchemePicture::bandRows() const
{
    return int(qBound(qint64(1), m_limits.bandPixels / qMax(1, m_uncut.width()), qint64(m_uncut.height())));
}

bool SchemePicture::measure(const GoOn &goOn)
{
    QRect drawn;
    // A small picture is drawn once and kept in m_drawn; a larger one leaves m_drawn null and is
    // measured band by band, with goOn asked before each band.
    if (qint64(m_uncut.width()) * m_uncut.height() <= m_limits.wholePixels) {
        m_drawn = QImage(m_uncut, QImage::Format_ARGB32_Premultiplied);
        render(&m_drawn, QRect(QPoint(), m_uncut), Qt::transparent);
        growByDrawn(m_drawn, m_drawn.height(), 0, &drawn);
    } else {
        QImage band(m_uncut.width(), bandRows(), QImage::Format_ARGB32_Premultiplied);
        for (int top = 0; top < m_uncut.height(); top += band.height()) {
            // Stopping here returns false and leaves the crop as it was.
            if (goOn && !goOn())
                return false;
            const int rows = qMin(band.height(), m_uncut.height() - top);
            render(&band, QRect(0, top, m_uncut.width(), rows), Qt::transparent);
            growByDrawn(band, rows, top, &drawn);
        }
    }
    // A scheme with nothing drawn (none is: its controller always is) keeps one empty pixel.
    m_crop = drawn.isEmpty() ? QRect(0, 0, 1, 1) : drawn;
    return true;
}

SchemePicture::Band SchemePicture::band(int top) const
{
    // With the whole image kept, the band is the rest of the crop from top down, so encode takes
    // it in one step.
    if (!m_drawn.isNull())
        return { m_drawn, m_crop.adjusted(0, top, 0, 0) };
    const int rows = qMin(bandRows(), m_crop.height() - top);
    QImage image(m_crop.width(), rows, QImage::Format_ARGB32_Premultiplied);
    render(&image, QRect(m_crop.left(), m_crop.top() + top, m_crop.width(), rows), Qt::transparent);
    return { image, image.rect() };
}

QImage SchemePicture::whole(QImage::Format format, const QColor &background) const
{
    return rows(0, m_crop.height(), format, background);
}

QImage SchemePicture::rows(int top, int count, QImage::Format format, const QColor &background) const
{
    const QRect wanted(m_crop.left(), m_crop.top() + top, m_crop.width(), count);
    QImage drawn = m_drawn;
    QRect part = wanted;
    if (drawn.isNull()) {
        drawn = QImage(wanted.size(), QImage::Format_ARGB32_Premultiplied);
        render(&drawn, wanted, Qt::transparent);
        part = drawn.rect();
    }
    QImage image(wanted.size(), format);
    image.fill(background);
    QPainter painter(&image);
    // Over a transparent background the drawn pixels are copied as they are; over a colour they
    // are blended onto it.
    painter.setCompositionMode(
        background.alpha() == 0 ? QPainter::CompositionMode_Source : QPainter::CompositionMode_SourceOver);
    painter.drawImage(QPoint(), drawn, part);
    return image;
}

int SchemePicture::encode(PictureEncoding &encoding, const GoOn &goOn)
{
    if (!measure(goOn))
        return -1;
    // Bands go to the encoder top to bottom, and add may wait while the encoder's pixel budget is
    // spent.
    const int picture = encoding.start(size(), scale());
    for (int top = 0; top < size().height();) {
        // goOn is asked between bands, not before the first, which measure has just allowed.
        if (top > 0 && goOn && !goOn())
            return -1;
        const Band rows = band(top);
        encoding.add(picture, rows.image, rows.rect);
        top += rows.rect.height();
    }
    return picture;
}
