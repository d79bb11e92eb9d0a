#include "reportpng.h"

#include <QtEndian>

#include <png.h>
#include <zlib.h>

#include <cstring>
#include <vector>

// libpng reports an error by a long jump to the point its caller set. Every call into it is made
// from a function below that sets that point first and holds nothing that needs destroying.

namespace ReportPng {

namespace {

constexpr qint64 MaxPixels = qint64(1) << 30;
// A stated resolution is taken within these shares of the natural size, and rounded to a
// thousandth: PNG keeps whole pixels per metre.
constexpr double SmallestScale = 1.0 / 8;
constexpr double LargestScale = 8;

void onError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp)
{
}

quint32 bigEndian(const char *bytes)
{
    return qFromBigEndian<quint32>(bytes);
}

// Rows of QImage's 32-bit formats in PNG's byte order (red, green, blue, alpha).
void setByteOrder(png_structp png)
{
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    png_set_bgr(png);
#else
    png_set_swap_alpha(png);
#endif
}

} // namespace

bool readHeader(const QByteArray &png, Header *header)
{
    static const char signature[] = "\x89PNG\r\n\x1a\n";
    if (png.size() < 33 || std::memcmp(png.constData(), signature, 8) != 0)
        return false;
    const char *data = png.constData();
    qint64 at = 8;
    QSize pixels;
    double scale = 1;
    while (at + 8 <= png.size()) {
        const quint32 length = bigEndian(data + at);
        const QByteArray type(data + at + 4, 4);
        const qint64 body = at + 8;
        if (length > quint32(png.size()) || body + length + 4 > png.size())
            return false;
        if (at == 8) {
            if (type != "IHDR" || length != 13)
                return false;
            const quint32 width = bigEndian(data + body);
            const quint32 height = bigEndian(data + body + 4);
            if (width == 0 || height == 0 || width > quint32(MaxWidth) || height > quint32(MaxHeight)
                || qint64(width) * height > MaxPixels)
                return false;
            pixels = QSize(int(width), int(height));
        } else if (type == "pHYs" && length == 9 && data[body + 8] == PNG_RESOLUTION_METER) {
            const quint32 x = bigEndian(data + body);
            const quint32 y = bigEndian(data + body + 4);
            const double stated = qRound(x / NaturalDotsPerMeter * 1000) / 1000.0;
            if (x == y && stated >= SmallestScale && stated <= LargestScale)
                scale = stated;
        } else if (type == "IDAT" || type == "IEND") {
            break;
        }
        at = body + length + 4;
    }
    if (pixels.isEmpty())
        return false;
    header->pixels = pixels;
    header->scale = scale;
    return true;
}

// ---- writing ----

namespace {

constexpr int ZlibChunk = 1 << 16;

void appendBigEndian(QByteArray *bytes, quint32 value)
{
    char data[4];
    qToBigEndian(value, data);
    bytes->append(data, 4);
}

void appendChunk(QByteArray *png, const char *type, const char *data, int length)
{
    appendBigEndian(png, quint32(length));
    const qint64 start = png->size();
    png->append(type, 4);
    png->append(data, length);
    appendBigEndian(
        png, quint32(crc32(0, reinterpret_cast<const Bytef *>(png->constData() + start), uInt(length + 4))));
}

} // namespace

Piece pack(const QImage &image, const QRect &rect)
{
    Piece piece;
    const bool premultiplied = image.format() == QImage::Format_ARGB32_Premultiplied;
    if ((image.format() != QImage::Format_ARGB32 && !premultiplied) || rect.isEmpty() || !image.rect().contains(rect))
        return piece;
    z_stream stream {};
    // Raw: the pieces of a picture make one stream, whose header and checksum the writer adds.
    if (deflateInit2(&stream, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return piece;
    const int width = rect.width();
    // A row as PNG has it: its filter, then red, green, blue and alpha of each pixel.
    std::vector<uchar> line(size_t(width) * 4 + 1);
    std::vector<uchar> above(size_t(width) * 4);
    std::vector<uchar> current(size_t(width) * 4);
    QByteArray packed;
    bool ok = true;
    for (int y = rect.top(); ok && y <= rect.bottom(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y)) + rect.left();
        uchar *out = current.data();
        for (int x = 0; x < width; ++x, out += 4) {
            QRgb pixel = row[x];
            // Most pixels of a scheme are wholly transparent or wholly drawn: only the edges of
            // its lines and letters need the division.
            const uint alpha = qAlpha(pixel);
            if (premultiplied && alpha != 255 && alpha != 0)
                pixel = qUnpremultiply(pixel);
            out[0] = uchar(qRed(pixel));
            out[1] = uchar(qGreen(pixel));
            out[2] = uchar(qBlue(pixel));
            out[3] = uchar(alpha);
        }
        const bool first = y == rect.top();
        line[0] = first ? PNG_FILTER_VALUE_NONE : PNG_FILTER_VALUE_UP;
        for (size_t i = 0; i < current.size(); ++i)
            line[i + 1] = first ? current[i] : uchar(current[i] - above[i]);
        std::swap(above, current);
        piece.adler = quint32(adler32(piece.adler, line.data(), uInt(line.size())));
        piece.length += qint64(line.size());
        stream.next_in = line.data();
        stream.avail_in = uInt(line.size());
        const bool last = y == rect.bottom();
        // The last row ends the piece on a whole byte, so that the next piece follows it.
        do {
            const int at = packed.size();
            packed.resize(at + ZlibChunk);
            stream.next_out = reinterpret_cast<Bytef *>(packed.data() + at);
            stream.avail_out = ZlibChunk;
            const int result = deflate(&stream, last ? Z_SYNC_FLUSH : Z_NO_FLUSH);
            ok = result == Z_OK || result == Z_BUF_ERROR;
            packed.resize(at + ZlibChunk - int(stream.avail_out));
        } while (ok && (stream.avail_in > 0 || stream.avail_out == 0));
    }
    deflateEnd(&stream);
    if (ok) {
        piece.packed = packed;
        piece.rows = rect.height();
    }
    return piece;
}

struct Writer::Private
{
    QSize size;
    double scale = 1;
    QByteArray stream;
    quint32 adler = 1;
    int rowsDone = 0;
    bool failed = false;
};

Writer::Writer(const QSize &size, double scale)
    : d(new Private)
{
    d->size = size;
    d->scale = scale;
    d->failed = size.isEmpty() || size.width() > MaxWidth || size.height() > MaxHeight;
    // The stream's header: deflate with a window of 32 KiB, packed the fastest way.
    d->stream.append("\x78\x01", 2);
}

Writer::~Writer() = default;

bool Writer::add(const Piece &piece)
{
    if (d->failed || piece.rows <= 0 || d->rowsDone + piece.rows > d->size.height()) {
        d->failed = true;
        return false;
    }
    d->stream.append(piece.packed);
    d->adler = quint32(adler32_combine(d->adler, piece.adler, z_off_t(piece.length)));
    d->rowsDone += piece.rows;
    return true;
}

QByteArray Writer::finish()
{
    if (d->failed || d->rowsDone != d->size.height())
        return QByteArray();
    d->failed = true;
    // An empty last block ends the stream, then its checksum.
    d->stream.append("\x03\x00", 2);
    appendBigEndian(&d->stream, d->adler);

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    char header[13];
    qToBigEndian(quint32(d->size.width()), header);
    qToBigEndian(quint32(d->size.height()), header + 4);
    header[8] = 8; // bits per sample
    header[9] = PNG_COLOR_TYPE_RGB_ALPHA;
    header[10] = header[11] = header[12] = 0; // deflate, filters by row, not interlaced
    appendChunk(&png, "IHDR", header, 13);
    char resolution[9];
    const quint32 dotsPerMeter = quint32(qRound(NaturalDotsPerMeter * d->scale));
    qToBigEndian(dotsPerMeter, resolution);
    qToBigEndian(dotsPerMeter, resolution + 4);
    resolution[8] = PNG_RESOLUTION_METER;
    appendChunk(&png, "pHYs", resolution, 9);
    for (int at = 0; at < d->stream.size(); at += 1 << 20)
        appendChunk(&png, "IDAT", d->stream.constData() + at, qMin(1 << 20, d->stream.size() - at));
    appendChunk(&png, "IEND", nullptr, 0);
    return png;
}

// ---- reading ----

namespace {

// Where libpng reads from.
struct Source
{
    QByteArray data;
    size_t position = 0;
};

} // namespace

struct Reader::Private
{
    Source source;
    png_structp png = nullptr;
    png_infop info = nullptr;
    QSize size;
    int nextRow = 0;
    bool valid = false;
    std::vector<QRgb> row;

    void close()
    {
        if (png)
            png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        png = nullptr;
        info = nullptr;
    }
};

namespace {

void readBytes(png_structp png, png_bytep target, png_size_t length)
{
    auto *source = static_cast<Source *>(png_get_io_ptr(png));
    if (length > size_t(source->data.size()) - source->position)
        png_error(png, "the data ends early");
    std::memcpy(target, source->data.constData() + source->position, length);
    source->position += length;
}

// Reads the header and sets the rows up as 8-bit ARGB32 of QImage, whatever the PNG holds;
// false for a PNG whose rows cannot be read one by one (interlaced) or are too large.
bool startReading(png_structp png, png_infop info, Source *source, int *width, int *height)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_read_fn(png, source, readBytes);
    png_set_user_limits(png, MaxWidth, MaxHeight);
    // Each chunk's own check is kept; the one over the whole stream would cost as much as
    // unpacking it.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(png, info);
    const png_byte type = png_get_color_type(png, info);
    const png_byte depth = png_get_bit_depth(png, info);
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE)
        return false;
    const bool transparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    if (type == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(png);
    if (type == PNG_COLOR_TYPE_GRAY && depth < 8)
        png_set_expand_gray_1_2_4_to_8(png);
    if (transparency)
        png_set_tRNS_to_alpha(png);
    if (depth == 16)
        png_set_strip_16(png);
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    if (!(type & PNG_COLOR_MASK_ALPHA) && !transparency)
        png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    setByteOrder(png);
    png_read_update_info(png, info);
    *width = int(png_get_image_width(png, info));
    *height = int(png_get_image_height(png, info));
    return png_get_rowbytes(png, info) == png_size_t(*width) * 4;
}

bool readRow(png_structp png, uchar *row)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_row(png, row, nullptr);
    return true;
}

// The pixel over the page's white.
inline QRgb onWhite(QRgb pixel)
{
    const int alpha = qAlpha(pixel);
    if (alpha == 255)
        return pixel;
    if (alpha == 0)
        return 0xffffffff;
    const int white = 255 * (255 - alpha) + 127;
    return qRgb((qRed(pixel) * alpha + white) / 255, (qGreen(pixel) * alpha + white) / 255,
        (qBlue(pixel) * alpha + white) / 255);
}

} // namespace

Reader::Reader(const QByteArray &png)
    : d(new Private)
{
    d->source.data = png;
    Header header;
    d->valid = readHeader(png, &header);
    d->size = header.pixels;
}

Reader::~Reader()
{
    d->close();
}

bool Reader::isValid() const
{
    return d->valid;
}

QSize Reader::size() const
{
    return d->size;
}

bool Reader::readRows(QImage *target, int at, int first, int count)
{
    if (!d->valid || first < 0 || count < 0 || first + count > d->size.height() || target->width() != d->size.width()
        || at < 0 || target->height() - at < count || target->format() != QImage::Format_RGB32)
        return false;
    if (!d->png || first < d->nextRow) {
        d->close();
        d->source.position = 0;
        d->nextRow = 0;
        d->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
        d->info = d->png ? png_create_info_struct(d->png) : nullptr;
        int width = 0;
        int height = 0;
        if (!d->info || !startReading(d->png, d->info, &d->source, &width, &height)
            || QSize(width, height) != d->size) {
            d->close();
            d->valid = false;
            return false;
        }
        d->row.resize(size_t(width));
    }
    auto *row = reinterpret_cast<uchar *>(d->row.data());
    for (; d->nextRow < first + count; ++d->nextRow) {
        if (!readRow(d->png, row)) {
            d->close();
            d->valid = false;
            return false;
        }
        if (d->nextRow < first)
            continue;
        auto *out = reinterpret_cast<QRgb *>(target->scanLine(at + d->nextRow - first));
        for (int x = 0; x < d->size.width(); ++x)
            out[x] = onWhite(d->row[size_t(x)]);
    }
    return true;
}

} // namespace ReportPng
