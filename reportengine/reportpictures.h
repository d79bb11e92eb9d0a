// The pictures of a built report, kept as their PNG bytes in a temporary file and decoded only
// when a page that shows one is painted; the last one decoded is kept for the next page.
#pragma once

#include <QImage>
#include <QScopedPointer>
#include <QVector>

class QTemporaryFile;

class ReportPictures
{
public:
    ReportPictures();
    ~ReportPictures();

    // Keeps a picture's bytes; its number, or -1 when they are no PNG or could not be kept.
    int add(const QByteArray &png);
    // A picture's size in pixels, read from its header; empty for no picture.
    QSize size(int id) const { return id >= 0 && id < m_spans.size() ? m_spans.at(id).pixels : QSize(); }
    // The picture decoded, null when it is no picture.
    QImage image(int id) const;
    void clear();

private:
    struct Span
    {
        qint64 offset;
        qint64 size;
        QSize pixels;
    };
    QScopedPointer<QTemporaryFile> m_file;
    QVector<Span> m_spans;
    mutable int m_decodedId = -1;
    mutable QImage m_decoded;
};
