/*
 * Keeps the report's PNG pictures in one temporary file, each id naming its byte span there, and
 * decodes only the rows a painted part needs. The rows last decoded are held in m_rows, and
 * prepare() may start decoding the next part's rows on another thread. finishReading() waits for
 * that read and makes its rows current; it runs before m_rows is decoded into or replaced, so the
 * reader both share is used by one thread at a time.
 */
#include "reportpictures.h"

#include "reportpng.h"

#include <QTemporaryFile>
#include <QtConcurrent>

#include <cstring>

ReportPictures::ReportPictures() = default;

ReportPictures::~ReportPictures()
{
    finishReading();
}

int ReportPictures::add(const QByteArray &png)
{
    // Anything but a PNG is no picture; only its header is read here.
    ReportPng::Header header;
    if (!ReportPng::readHeader(png, &header))
        return -1;
    // The file is made when the first picture is added.
    if (!m_file) {
        m_file.reset(new QTemporaryFile);
        if (!m_file->open()) {
            m_file.reset();
            return -1;
        }
    }
    const qint64 offset = m_file->size();
    if (!m_file->seek(offset) || m_file->write(png) != png.size())
        return -1;
    m_spans.append({ offset, png.size(), header.pixels, header.scale });
    // Ids are the spans' indexes, 0, 1, 2 in the order pictures were added; -1 means none was
    // kept.
    return m_spans.size() - 1;
}

QByteArray ReportPictures::bytes(int id) const
{
    if (id < 0 || id >= m_spans.size() || !m_file || !m_file->seek(m_spans.at(id).offset))
        return QByteArray();
    return m_file->read(m_spans.at(id).size);
}

ReportPictures::Rows ReportPictures::read(Rows from, const QByteArray &png, int id, int first, int count)
{
    // A new picture gets a new reader; the same picture reuses the one its last rows came from, so
    // callers pass no bytes then.
    if (from.id != id) {
        from = Rows();
        from.id = id;
        from.reader.reset(new ReportPng::Reader(png));
    }
    Rows result;
    result.id = id;
    result.reader = from.reader;
    if (!from.reader->isValid())
        return result;
    QImage image(from.reader->size().width(), count, QImage::Format_RGB32);
    if (image.isNull())
        return result;
    // The rows this part shares with the last one are taken from it, not read again.
    int kept = 0;
    const int end = from.top + from.image.height();
    // Example: with rows 100 to 149 held, asking for rows 120 to 179 keeps 30 rows and decodes
    // only rows 150 to 179 into the image's rows from 30 on.
    if (!from.image.isNull() && first >= from.top && first < end) {
        kept = qMin(count, end - first);
        for (int y = 0; y < kept; ++y)
            std::memcpy(
                image.scanLine(y), from.image.constScanLine(first - from.top + y), size_t(image.bytesPerLine()));
    }
    if (kept < count && !from.reader->readRows(&image, kept, first + kept, count - kept))
        return result;
    result.image = image;
    result.top = first;
    return result;
}

void ReportPictures::finishReading() const
{
    if (m_readingId < 0)
        return;
    m_rows = m_reading.result();
    m_reading = QFuture<Rows>();
    m_readingId = -1;
}

void ReportPictures::prepare(int id, const QRect &source) const
{
    const QRect within = source & QRect(QPoint(), size(id));
    // Rows read ahead are held beside those shown: only as many as memory allows.
    if (within.isEmpty() || m_rows.covers(id, within.top(), within.height())
        || qint64(size(id).width()) * within.height() > MaxAheadPixels)
        return;
    if (m_readingId == id && m_readingRows == qMakePair(within.top(), within.height()))
        return;
    finishReading();
    // The read that just finished may already have brought these rows.
    if (m_rows.covers(id, within.top(), within.height()))
        return;
    const QByteArray png = m_rows.id == id ? QByteArray() : bytes(id);
    m_reading = QtConcurrent::run(&ReportPictures::read, m_rows, png, id, within.top(), within.height());
    m_readingId = id;
    m_readingRows = qMakePair(within.top(), within.height());
}

bool ReportPictures::holds(int id, const QRect &source, bool reading) const
{
    const QRect within = source & QRect(QPoint(), size(id));
    return !within.isEmpty()
        && (m_rows.covers(id, within.top(), within.height())
            || (reading && m_readingId == id && m_readingRows == qMakePair(within.top(), within.height())));
}

QImage ReportPictures::part(int id, const QRect &source) const
{
    const QRect within = source & QRect(QPoint(), size(id));
    if (within.isEmpty())
        return QImage();
    // The rows read ahead are taken once these are not the rows of the last part.
    if (!m_rows.covers(id, within.top(), within.height())) {
        finishReading();
        // Rows not held are decoded here, on this thread, after any read ahead has ended.
        if (!m_rows.covers(id, within.top(), within.height()))
            m_rows = read(m_rows, m_rows.id == id ? QByteArray() : bytes(id), id, within.top(), within.height());
        if (!m_rows.covers(id, within.top(), within.height()))
            return QImage();
    }
    // The part is painted at once: it is read where it lies, not copied.
    const QImage &image = m_rows.image;
    // The image borrows m_rows' memory, 4 bytes per RGB32 pixel (left 10 starts 40 bytes in), and
    // is valid only until m_rows changes.
    return QImage(image.constScanLine(within.top() - m_rows.top) + within.left() * 4, within.width(), within.height(),
        image.bytesPerLine(), QImage::Format_RGB32);
}

void ReportPictures::clear()
{
    finishReading();
    m_rows = Rows();
    m_file.reset();
    m_spans.clear();
}
