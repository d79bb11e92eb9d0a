#include "reportpictures.h"

#include <QBuffer>
#include <QImageReader>
#include <QTemporaryFile>

ReportPictures::ReportPictures() = default;

ReportPictures::~ReportPictures() = default;

int ReportPictures::add(const QByteArray &png)
{
    // Anything but a PNG is no picture; only its header is read here.
    QBuffer buffer;
    buffer.setData(png);
    QImageReader reader(&buffer, "PNG");
    const QSize pixels = reader.canRead() ? reader.size() : QSize();
    if (pixels.isEmpty())
        return -1;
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
    m_spans.append({ offset, png.size(), pixels });
    return m_spans.size() - 1;
}

QImage ReportPictures::image(int id) const
{
    if (id == m_decodedId)
        return m_decoded;
    m_decoded = QImage();
    m_decodedId = id;
    if (id < 0 || id >= m_spans.size() || !m_file || !m_file->seek(m_spans.at(id).offset))
        return m_decoded;
    const QByteArray png = m_file->read(m_spans.at(id).size);
    m_decoded.loadFromData(png, "PNG");
    return m_decoded;
}

void ReportPictures::clear()
{
    m_file.reset();
    m_spans.clear();
    m_decodedId = -1;
    m_decoded = QImage();
}
