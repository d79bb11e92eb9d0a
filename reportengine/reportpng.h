// The report's pictures as PNG, written and read a few rows at a time, so that a scheme of a
// hundred million pixels is never held whole. Rows are written with one fixed filter and the
// fastest compression, in runs packed on their own: a general writer tries every filter on every
// row on one thread, which costs several times the drawing of the scheme.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QScopedPointer>
#include <QSize>

namespace ReportPng {

// Pixels per metre of a picture whose every pixel is one unit of the report's layout (96 to the
// inch): the resolution a scheme has at its natural size.
constexpr double NaturalDotsPerMeter = 96 / 0.0254;
// The largest picture written or read: beyond it the rows a page shows would not fit in memory.
constexpr int MaxWidth = 1 << 15;
constexpr int MaxHeight = 1 << 20;

// What a PNG's header tells: its size in pixels, and its share of its natural size, as the pixels
// per metre it states give it (1 when it states none, or none that a report could print).
struct Header
{
    QSize pixels;
    double scale = 1;
};
// Reads the chunks before the picture's data alone; false when png is no PNG the report reads.
bool readHeader(const QByteArray &png, Header *header);

// A run of rows of a picture packed on its own, so that the runs of one picture can be packed on
// several threads at once: its first row is written unfiltered, every other one as its difference
// to the row above ("up" filter), with the fastest compression.
struct Piece
{
    QByteArray packed;
    // The Adler-32 checksum and length of the bytes packed, as the stream's checksum needs them.
    quint32 adler = 1;
    qint64 length = 0;
    int rows = 0;
};
// Packs the rows of image within rect (ARGB32 or its premultiplied form); any thread.
Piece pack(const QImage &image, const QRect &rect);

class Writer
{
public:
    // A picture of size pixels, drawn at scale of its natural size.
    Writer(const QSize &size, double scale);
    ~Writer();
    Writer(const Writer &) = delete;
    Writer &operator=(const Writer &) = delete;

    // Appends the next rows, packed; false once anything failed or every row is in.
    bool add(const Piece &piece);
    // The PNG's bytes once every row is in; empty when anything failed.
    QByteArray finish();

private:
    struct Private;
    QScopedPointer<Private> d;
};

class Reader
{
public:
    explicit Reader(const QByteArray &png);
    ~Reader();
    Reader(const Reader &) = delete;
    Reader &operator=(const Reader &) = delete;

    bool isValid() const;
    QSize size() const;
    // Reads the picture's rows first..first + count - 1, on white, into target (RGB32, the
    // picture's width) from its row at; rows before first are read and dropped, and reading rows
    // above the last row read starts the picture again. False when the data is damaged.
    bool readRows(QImage *target, int at, int first, int count);

private:
    struct Private;
    QScopedPointer<Private> d;
};

} // namespace ReportPng
