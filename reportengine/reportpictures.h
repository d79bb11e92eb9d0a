// The pictures of a built report, kept as their PNG bytes in a temporary file and read only when
// a page that shows a part of one is painted: the rows of that part are read, on white, and kept
// for the next part, so that the pages of one strip of a picture read it once. The next strip can
// be read on a worker thread while the pages before it are painted.
#pragma once

#include <QFuture>
#include <QImage>
#include <QPair>
#include <QScopedPointer>
#include <QSharedPointer>
#include <QVector>

class QTemporaryFile;

namespace ReportPng {
class Reader;
}

class ReportPictures
{
public:
    // The most pixels read ahead.
    static constexpr qint64 MaxAheadPixels = 24 * 1000 * 1000;

    ReportPictures();
    ~ReportPictures();

    // Keeps a picture's bytes; its number, or -1 when they are no PNG or could not be kept.
    int add(const QByteArray &png);
    // A picture's size in pixels, read from its header; empty for no picture.
    QSize size(int id) const { return id >= 0 && id < m_spans.size() ? m_spans.at(id).pixels : QSize(); }
    // The share of its natural size a picture was drawn at, as it states; 1 when it states none.
    double scale(int id) const { return id >= 0 && id < m_spans.size() ? m_spans.at(id).scale : 1; }
    // The pixels of a picture within source, on white, valid until the next call; null when it is
    // no picture or its data is damaged.
    QImage part(int id, const QRect &source) const;
    // Starts reading the rows of a part that a page paints next, on a worker thread. The rows
    // read take the place of those held once a part they do not hold is asked for.
    void prepare(int id, const QRect &source) const;
    // Whether the rows held show the part; with reading, also whether the rows being read do.
    bool holds(int id, const QRect &source, bool reading = false) const;
    void clear();

private:
    struct Span
    {
        qint64 offset;
        qint64 size;
        QSize pixels;
        double scale;
    };
    // The rows read last of one picture, with what reads that picture on.
    struct Rows
    {
        int id = -1;
        QSharedPointer<ReportPng::Reader> reader;
        QImage image;
        int top = 0;
        bool covers(int picture, int first, int count) const
        {
            return picture == id && !image.isNull() && first >= top && first + count <= top + image.height();
        }
    };
    QScopedPointer<QTemporaryFile> m_file;
    QVector<Span> m_spans;
    mutable Rows m_rows;
    // The rows being read on a worker thread, on from m_rows, which is only read meanwhile.
    mutable QFuture<Rows> m_reading;
    mutable int m_readingId = -1;
    mutable QPair<int, int> m_readingRows;

    // Waits for the rows being read and keeps them.
    void finishReading() const;
    QByteArray bytes(int id) const;
    static Rows read(Rows from, const QByteArray &png, int id, int first, int count);
};
