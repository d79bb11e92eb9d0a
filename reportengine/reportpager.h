// Places a report's paragraphs, table rows and pictures on pages in one pass: every piece is
// measured once and put on the page where it fits, a heading goes with the first piece of what
// follows it, a table's header starts it again on every page it runs over, and a picture too
// large for one page continues in slices on the next pages.
#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVector>

class QPaintDevice;

namespace ReportPages {

enum FontRole { Plain, Bold, Heading, Title, FontRoleCount };

// One line of text, its left end on the baseline.
struct TextLine
{
    QPointF origin;
    QString text;
    int font = Plain;
};

// A background or a rule.
struct Fill
{
    QRectF rect;
    QColor color;
};

// A part of a picture (in its pixels) and where it is painted.
struct PictureSlice
{
    int picture = 0;
    QRectF source;
    QRectF target;
};

// What one page shows, in the units of its text area (origin at the area's top left), and its
// plain text: a paragraph as written, a table row as its cells separated by tabs.
struct Page
{
    QVector<TextLine> lines;
    QVector<Fill> fills;
    QVector<PictureSlice> pictures;
    QStringList text;
};

struct Cell
{
    QString text;
    int font = Plain;
    Qt::Alignment alignment = Qt::AlignLeft;
};

// How a table looks: its column widths in units, the space inside its cells, and whether rules
// separate its rows and a shaded header row leads it.
struct TableStyle
{
    QVector<double> columnWidths;
    double padding = 0;
    bool rules = false;
    double ruleWidth = 0.75;
    QColor headerColor;
    double bottomMargin = 0;
};

class Pager
{
public:
    // fonts by FontRole; device gives the metrics the pages are measured with.
    Pager(const QSizeF &area, const QVector<QFont> &fonts, QPaintDevice *device);

    // The next piece starts a new page unless the current one is still empty.
    void breakPage();
    // A heading is kept on the page of the first piece that follows it.
    void paragraph(
        int font, double top, double bottom, const QString &text, Qt::Alignment alignment, bool keepWithNext = false);
    // A table of rows that are never split; a header given is repeated on every further page.
    void beginTable(const TableStyle &style, const QVector<Cell> &header);
    void row(const QVector<Cell> &cells);
    void endTable();
    // A picture of pixelSize shown at size (in units), centred; larger than a page, it is cut
    // into slices of a page's width and of what height is left, which continue on the next pages.
    void picture(int id, const QSize &pixelSize, const QSizeF &size);
    // The columns of pages a picture width units wide is cut into, pages areaWidth wide.
    static int pictureColumns(double width, double areaWidth);

    // The pages so far, and the pager empty again.
    QVector<Page> takePages();
    int pageCount() const { return m_pages.size(); }

private:
    struct Paragraph
    {
        QVector<TextLine> lines;
        QString text;
        double top = 0;
        double bottom = 0;
        double lineHeight = 0;
    };
    struct Row
    {
        QVector<QVector<TextLine>> cells;
        QString text;
        double height = 0;
        bool header = false;
    };

    QSizeF m_area;
    QVector<QFont> m_fonts;
    QVector<double> m_ascent;
    QVector<double> m_lineHeight;
    QPaintDevice *m_device;
    QVector<Page> m_pages;
    double m_y = 0;
    // The bottom margin of the last piece, which the next one's top margin may take up.
    double m_lastBottom = 0;
    bool m_empty = true;
    bool m_breakPending = false;
    QVector<Paragraph> m_pending;
    TableStyle m_table;
    Row m_header;
    bool m_hasHeader = false;
    bool m_headerOnPage = false;
    bool m_tableStarted = false;
    int m_rowsOnPage = 0;

    Page &page() { return m_pages.last(); }
    void newPage();
    // Starts a piece of the given first height: breaks a pending page, then places the pending
    // headings on the page where they and that much of the piece fit.
    void startPiece(double top, double firstHeight);
    double gapBefore(double top) const;
    double pendingHeight() const;
    void place(const Paragraph &paragraph);
    Paragraph layoutParagraph(int font, const QString &text, double width, Qt::Alignment alignment) const;
    Row layoutRow(const QVector<Cell> &cells) const;
    void placeRow(const Row &row);
};

} // namespace ReportPages
