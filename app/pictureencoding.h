// The report's pictures encoded as PNG on worker threads while the next ones are drawn: the rows
// of a picture are cut into pieces, each packed on a thread of its own. The rows waiting to be
// packed count against a budget of pixels, so that drawing waits when packing falls behind and
// memory stays bounded.
#pragma once

#include "reportpng.h"

#include <QByteArray>
#include <QFuture>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QRect>
#include <QVector>
#include <QWaitCondition>

class PictureEncoding
{
public:
    // The pixels waiting to be packed, in all pictures together, before drawing waits.
    static constexpr qint64 BudgetPixels = 32 * 1000 * 1000;
    // The pixels of a piece.
    static constexpr qint64 PiecePixels = 2 * 1000 * 1000;

    PictureEncoding() = default;
    // What was not taken is dropped, once its pieces are packed.
    ~PictureEncoding();
    PictureEncoding(const PictureEncoding &) = delete;
    PictureEncoding &operator=(const PictureEncoding &) = delete;

    // A new picture of size pixels, drawn at scale of its natural size; its number.
    int start(const QSize &size, double scale);
    // The next rows of picture id: the part rect of image (ARGB32 or premultiplied), which is
    // kept, not copied, until they are packed. Waits while the budget is spent.
    void add(int id, const QImage &image, const QRect &rect);
    // The PNG bytes of picture id once every row is in and packed; empty when packing failed.
    QByteArray take(int id);

private:
    struct Picture
    {
        QSize size;
        double scale = 1;
        QVector<QFuture<ReportPng::Piece>> pieces;
    };
    QMutex m_mutex;
    QWaitCondition m_packed;
    qint64 m_waitingPixels = 0;
    int m_next = 0;
    QHash<int, Picture> m_pictures;
};
