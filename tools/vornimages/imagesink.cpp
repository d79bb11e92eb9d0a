// Writes the generated pictures below the application directory, each file through QSaveFile.
#include "imagesink.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include <QtEndian>

namespace {

// Encodes the image in memory through Qt's image writer for the named format. An empty result is
// the only failure signal the callers check, so any encoding that yields zero bytes also counts as
// a failure.
QByteArray encode(const QImage &image, const char *format)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image))
        return QByteArray();
    return buffer.data();
}

// Qt's ico writer stores one image per file; a window icon wants several sizes, so the single-image
// files are merged: one directory entry per image, the image data appended in the same order.
QByteArray mergeIcons(const QVector<QByteArray> &singles)
{
    // An ICO file starts with a 6-byte header (reserved word, type, image count) followed by one
    // 16-byte directory entry per image. Type 1 goes at offset 2 and the count at offset 4, while
    // the reserved word stays zero.
    const int headerSize = 6, entrySize = 16;
    QByteArray header(headerSize, '\0');
    qToLittleEndian<quint16>(1, header.data() + 2);
    qToLittleEndian<quint16>(quint16(singles.size()), header.data() + 4);

    QByteArray entries, data;
    // The first image's data starts right after the header and all directory entries. For six
    // images that is 6 + 16 * 6 = 102.
    quint32 offset = quint32(headerSize + entrySize * singles.size());
    for (const QByteArray &single : singles) {
        // Only the first directory entry of each single-image file is read. A file too short to
        // hold its header and that entry makes the whole merge fail.
        if (single.size() < headerSize + entrySize)
            return QByteArray();
        const char *entry = single.constData() + headerSize;
        // Bytes 8 and 12 of an entry hold the image's data size and its offset inside the single
        // file. The bounds check adds them in 64 bits, so from + size cannot wrap around.
        const quint32 size = qFromLittleEndian<quint32>(entry + 8);
        const quint32 from = qFromLittleEndian<quint32>(entry + 12);
        if (quint64(from) + size > quint64(single.size()))
            return QByteArray();
        QByteArray copied(entry, entrySize);
        // Rewrites the entry's offset to where this image's bytes will land in the merged file:
        // the start of the data area plus the bytes already appended. In a six-image file, a
        // second image following a first of 1000 bytes gets 102 + 1000 = 1102.
        qToLittleEndian<quint32>(offset + quint32(data.size()), copied.data() + 12);
        entries += copied;
        data += single.mid(int(from), int(size));
    }
    return header + entries + data;
}

} // namespace

ImageSink::ImageSink(const QString &rootDir)
    : m_root(rootDir)
{
}

void ImageSink::png(const QString &relativePath, const QImage &image)
{
    // On a failed encoding the error is recorded and nothing is written, so the written count does
    // not change.
    const QByteArray bytes = encode(image, "png");
    if (bytes.isEmpty()) {
        m_errors << relativePath + QStringLiteral(": PNG encoding failed");
        return;
    }
    write(relativePath, bytes);
}

// If any one image fails to encode, the whole file is abandoned and no partial ICO reaches the
// disk.
void ImageSink::ico(const QString &relativePath, const QVector<QImage> &images)
{
    QVector<QByteArray> singles;
    for (const QImage &image : images) {
        const QByteArray single = encode(image, "ico");
        if (single.isEmpty()) {
            m_errors << relativePath + QStringLiteral(": ICO encoding failed (is Qt's ico plugin installed?)");
            return;
        }
        singles << single;
    }
    const QByteArray merged = mergeIcons(singles);
    if (merged.isEmpty()) {
        m_errors << relativePath + QStringLiteral(": unexpected ICO layout");
        return;
    }
    write(relativePath, merged);
}

void ImageSink::text(const QString &relativePath, const QByteArray &bytes)
{
    write(relativePath, bytes);
}

// Creates any missing folders first. QSaveFile writes to a temporary file and replaces the target
// only on commit, so a failed open, a short write or a failed commit leaves an earlier file
// untouched. Each failure is recorded with its full path, and only committed files raise the
// written count.
void ImageSink::write(const QString &relativePath, const QByteArray &bytes)
{
    const QString path = QDir(m_root).filePath(relativePath);
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        m_errors << path + QStringLiteral(": cannot create the folder");
        return;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        m_errors << path + QStringLiteral(": ") + file.errorString();
        return;
    }
    ++m_written;
}
