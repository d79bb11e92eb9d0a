/*
 * Holds each picture's packing jobs in a hash keyed by the number start returns. add cuts a
 * picture's rows into pieces and runs each on the thread pool, once the shared pixel budget has
 * room. take gathers the pieces in order into one PNG.
 */
#include "pictureencoding.h"

#include <QMutexLocker>
#include <QtConcurrent>

PictureEncoding::~PictureEncoding()
{
    for (Picture &picture : m_pictures) {
        for (QFuture<ReportPng::Piece> &piece : picture.pieces)
            piece.waitForFinished();
    }
}

int PictureEncoding::start(const QSize &size, double scale)
{
    const int id = m_next++;
    m_pictures[id] = { size, scale, {} };
    return id;
}

void PictureEncoding::add(int id, const QImage &image, const QRect &rect)
{
    auto picture = m_pictures.find(id);
    if (picture == m_pictures.end() || rect.isEmpty())
        return;
    // Rows per piece is PiecePixels over the width, at least one and at most the rect's height.
    // For example, a width of 4000 gives 500 rows, so a rect of 1200 rows becomes pieces of 500,
    // 500 and 200.
    const int rowsPerPiece = int(qBound(qint64(1), PiecePixels / rect.width(), qint64(rect.height())));
    for (int top = rect.top(); top <= rect.bottom(); top += rowsPerPiece) {
        const QRect rows(rect.left(), top, rect.width(), qMin(rowsPerPiece, rect.bottom() + 1 - top));
        const qint64 pixels = qint64(rows.width()) * rows.height();
        {
            QMutexLocker lock(&m_mutex);
            // A piece larger than the whole budget still goes when nothing is waiting, so a very
            // wide row cannot wait forever.
            while (m_waitingPixels > 0 && m_waitingPixels + pixels > BudgetPixels)
                m_packed.wait(&m_mutex);
            m_waitingPixels += pixels;
        }
        picture->pieces.append(QtConcurrent::run([this, image, rows, pixels] {
            const ReportPng::Piece piece = ReportPng::pack(image, rows);
            QMutexLocker lock(&m_mutex);
            m_waitingPixels -= pixels;
            m_packed.wakeAll();
            return piece;
        }));
    }
}

QByteArray PictureEncoding::take(int id)
{
    const Picture picture = m_pictures.take(id);
    ReportPng::Writer writer(picture.size, picture.scale);
    // result() waits for each piece in turn; pieces reach the writer in the order they were
    // queued, top row first.
    for (QFuture<ReportPng::Piece> piece : picture.pieces)
        writer.add(piece.result());
    return writer.finish();
}
