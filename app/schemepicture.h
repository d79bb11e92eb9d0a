// One line controller's scheme as the report shows it: drawn by a tile view of its own, without
// the marks of the scheme's extent, cut to what is drawn, and drawn a band of rows at a time, so
// that a scheme of a hundred million pixels is never held whole.
#pragma once

#include <QImage>
#include <QModelIndex>
#include <QRect>
#include <QRectF>
#include <QScopedPointer>

#include <functional>

class PictureEncoding;
class QGraphicsScene;
class QSettings;
class TileViewWidget;
class VORNViewModel;

// How large the report's scheme pictures are drawn, and how.
struct SchemePictureLimits
{
    // A scheme of more pixels than this at its natural size is drawn at half of it: it cannot
    // fit a page at half anyway, and the report prints it at half, a pixel to a unit of the
    // page.
    qint64 naturalPixels = 16 * 1000 * 1000;
    // No picture has more pixels: only a scheme of far more than a thousand tiles is drawn
    // below half its natural size.
    qint64 maxPixels = 160 * 1000 * 1000;
    // A picture of at most this many pixels is drawn whole, once; a larger one band by band,
    // once to find what is drawn and once more to keep it.
    qint64 wholePixels = 24 * 1000 * 1000;
    // The most pixels of a band.
    qint64 bandPixels = 4 * 1000 * 1000;
};

class SchemePicture
{
public:
    using Limits = SchemePictureLimits;

    // Asked between bands whether to go on.
    using GoOn = std::function<bool()>;

    // settings (not owned) for the grid and "Main/ShowStandardIcon".
    SchemePicture(const QModelIndex &controller, QSettings *settings, const Limits &limits = Limits());
    ~SchemePicture();
    SchemePicture(const SchemePicture &) = delete;
    SchemePicture &operator=(const SchemePicture &) = delete;

    // The share of its natural size the picture is drawn at.
    double scale() const { return m_scale; }
    // Finds what is drawn; false when goOn said stop. Until then, and when nothing is drawn,
    // the picture is one transparent pixel.
    bool measure(const GoOn &goOn = GoOn());
    QSize size() const { return m_crop.size(); }

    // Rows of the picture: the part rect of image (ARGB32_Premultiplied), transparent where
    // nothing is drawn.
    struct Band
    {
        QImage image;
        QRect rect;
    };
    // The rows from top on: every one left when measure() drew the picture whole (no copy of it
    // is made), else as many as a few million pixels hold, drawn now.
    Band band(int top) const;
    // The whole picture over background.
    QImage whole(QImage::Format format, const QColor &background = Qt::transparent) const;
    // Rows of the picture from top over background.
    QImage rows(int top, int count, QImage::Format format, const QColor &background = Qt::transparent) const;
    // Measures the picture, then hands its rows band by band to encoding as a new picture; the
    // picture's number, or -1 when goOn said stop.
    int encode(PictureEncoding &encoding, const GoOn &goOn = GoOn());

private:
    QScopedPointer<VORNViewModel> m_lineModel;
    QScopedPointer<TileViewWidget> m_view;
    QGraphicsScene *m_scene = nullptr;
    Limits m_limits;
    double m_scale = 1;
    // The scene point at the picture's pixel (0, 0) before it is cut, and its size then.
    QPointF m_origin;
    QSize m_uncut;
    // What is drawn, in the pixels of the picture before it is cut.
    QRect m_crop;
    // The picture before it is cut, when measure() drew it whole.
    QImage m_drawn;

    // The rows of a band before the picture is cut.
    int bandRows() const;
    void render(QImage *target, const QRect &pixels, const QColor &background) const;
};
