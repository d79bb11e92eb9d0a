/*
 * Places pieces in the order they arrive, on the last page, tracking the height used there, the
 * bottom margin the last piece left, and whether the page is still empty. Paragraphs, tables and
 * pictures first go through startPiece, which takes a pending break and places the queued
 * keep-with-next headings only where they fit with the start of the piece; the piece then moves to
 * a new page itself if it does not fit. Text is laid out once with the device's metrics, and
 * placing only moves the laid lines.
 */
#include "reportpager.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <QtMath>

namespace ReportPages {

namespace {

// Sizes that differ by less than this are the same: a picture scaled to the page's width fits it.
constexpr double Slack = 0.5;
constexpr double PictureMargin = 8;

} // namespace

Pager::Pager(const QSizeF &area, const QVector<QFont> &fonts, QPaintDevice *device)
    : m_area(area)
    , m_fonts(fonts)
    , m_device(device)
{
    for (const QFont &font : m_fonts) {
        const QFontMetricsF metrics(font, m_device);
        m_ascent.append(metrics.ascent());
        m_lineHeight.append(metrics.height());
    }
    m_pages.append(Page());
}

void Pager::newPage()
{
    m_pages.append(Page());
    m_y = 0;
    m_lastBottom = 0;
    m_empty = true;
    m_headerOnPage = false;
}

// Example: a piece with bottom margin 6 followed by one with top 10 leaves a gap of 10, not 16.
double Pager::gapBefore(double top) const
{
    // Margins between pieces overlap, and none is kept at the top of a page.
    return m_empty ? 0 : qMax(m_lastBottom, top);
}

void Pager::breakPage()
{
    // Headings still queued are placed on the current page before the break, so they do not follow
    // it.
    for (const Paragraph &heading : qAsConst(m_pending))
        place(heading);
    m_pending.clear();
    m_breakPending = true;
}

// Measures the queued headings as place() would stack them. Example: on a page whose last piece
// left 4, a heading with top 12, two lines of 20 and bottom 8, then one with top 6 and one line of
// 16, need 12 + 40 + 8 + 16 = 76.
double Pager::pendingHeight() const
{
    double height = 0;
    double bottom = m_empty ? 0 : m_lastBottom;
    bool first = true;
    for (const Paragraph &heading : m_pending) {
        height += (first && m_empty) ? 0 : qMax(bottom, heading.top);
        height += heading.lines.size() * heading.lineHeight;
        bottom = heading.bottom;
        first = false;
    }
    return height;
}

void Pager::startPiece(double top, double firstHeight)
{
    if (m_breakPending) {
        m_breakPending = false;
        if (!m_empty)
            newPage();
    }
    if (m_pending.isEmpty())
        return;
    // On an empty page the headings are placed even when they and the piece do not fit, since a
    // new page would give no more room.
    const double needed = pendingHeight() + qMax(m_pending.last().bottom, top) + firstHeight;
    if (!m_empty && m_y + needed > m_area.height())
        newPage();
    for (const Paragraph &heading : qAsConst(m_pending))
        place(heading);
    m_pending.clear();
}

Pager::Paragraph Pager::layoutParagraph(int font, const QString &text, double width, Qt::Alignment alignment) const
{
    Paragraph result;
    result.text = text;
    result.lineHeight = m_lineHeight.at(font);
    const QFontMetricsF metrics(m_fonts.at(font), m_device);
    const auto addLine = [&](const QString &line, double lineWidth) {
        double x = 0;
        if (alignment & Qt::AlignRight)
            x = width - lineWidth;
        else if (alignment & Qt::AlignHCenter)
            x = (width - lineWidth) / 2;
        result.lines.append({ QPointF(x, result.lines.size() * result.lineHeight + m_ascent.at(font)), line, font });
    };
    // Most cells are one short line, which needs no line breaking.
    if (!text.contains(QLatin1Char('\n'))) {
        const double advance = metrics.horizontalAdvance(text);
        if (advance <= width) {
            addLine(text, advance);
            return result;
        }
    }
    QString laid = text;
    laid.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(laid, m_fonts.at(font), m_device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        QString part = laid.mid(line.textStart(), line.textLength());
        part.remove(QChar::LineSeparator);
        addLine(part, line.naturalTextWidth());
    }
    layout.endLayout();
    // At least one line is kept, so every paragraph takes a line's height.
    if (result.lines.isEmpty())
        addLine(QString(), 0);
    return result;
}

void Pager::place(const Paragraph &paragraph)
{
    m_y += gapBefore(paragraph.top);
    QString onPage;
    bool split = false;
    for (const TextLine &line : paragraph.lines) {
        // A line always goes on an empty page, even one taller than the area, so no line can push
        // the text on without end.
        if (!m_empty && m_y + paragraph.lineHeight > m_area.height()) {
            // A paragraph whose first line already moves on is not split: its whole text goes with
            // it.
            if (!onPage.isEmpty()) {
                page().text.append(onPage);
                split = true;
            }
            onPage.clear();
            newPage();
        }
        TextLine placed = line;
        placed.origin = QPointF(line.origin.x(), m_y + m_ascent.at(line.font));
        page().lines.append(placed);
        m_y += paragraph.lineHeight;
        m_empty = false;
        onPage += line.text;
    }
    // A paragraph on one page keeps its text as written; one split is given page by page.
    if (!split)
        page().text.append(paragraph.text);
    else if (!onPage.isEmpty())
        page().text.append(onPage);
    m_lastBottom = paragraph.bottom;
}

void Pager::paragraph(
    int font, double top, double bottom, const QString &text, Qt::Alignment alignment, bool keepWithNext)
{
    Paragraph laid = layoutParagraph(font, text, m_area.width(), alignment);
    laid.top = top;
    laid.bottom = bottom;
    // A kept heading is only queued, for startPiece, breakPage or takePages to place; a pending
    // break is taken first, so the heading waits on the new page.
    if (keepWithNext) {
        if (m_breakPending) {
            m_breakPending = false;
            if (!m_empty)
                newPage();
        }
        m_pending.append(laid);
        return;
    }
    // The whole paragraph's height is asked for, so queued headings move on with it unless all of
    // it fits after them.
    startPiece(top, laid.lines.size() * laid.lineHeight);
    place(laid);
}

Pager::Row Pager::layoutRow(const QVector<Cell> &cells) const
{
    Row row;
    QStringList texts;
    double height = 0;
    // Cells beyond the columns are ignored. Example: columns of 100 with padding 4 lay text 92
    // wide; cells of two lines and of one line of 14 make a row 28 + 8 = 36 high.
    for (int c = 0; c < cells.size() && c < m_table.columnWidths.size(); ++c) {
        const Cell &cell = cells.at(c);
        const double width = qMax(1.0, m_table.columnWidths.at(c) - 2 * m_table.padding);
        const Paragraph laid = layoutParagraph(cell.font, cell.text, width, cell.alignment);
        height = qMax(height, laid.lines.size() * laid.lineHeight);
        row.cells.append(laid.lines);
        texts.append(cell.text);
    }
    row.text = texts.join(QLatin1Char('\t'));
    row.height = height + 2 * m_table.padding;
    return row;
}

void Pager::beginTable(const TableStyle &style, const QVector<Cell> &header)
{
    m_table = style;
    m_hasHeader = !header.isEmpty();
    m_header = m_hasHeader ? layoutRow(header) : Row();
    m_header.header = true;
    m_headerOnPage = false;
    m_tableStarted = false;
}

void Pager::placeRow(const Row &row)
{
    m_y += gapBefore(0);
    m_lastBottom = 0;
    double width = 0;
    for (double column : qAsConst(m_table.columnWidths))
        width += column;
    Page &current = page();
    // Only the first row on a page gets a top rule: the header where one is placed, else the first
    // data row. Each rule is centred on its edge.
    const bool firstOnPage = !m_headerOnPage && (row.header || !m_rowsOnPage);
    if (row.header && m_table.headerColor.isValid())
        current.fills.append({ QRectF(0, m_y, width, row.height), m_table.headerColor });
    if (m_table.rules) {
        const double half = m_table.ruleWidth / 2;
        if (firstOnPage)
            current.fills.append({ QRectF(0, m_y - half, width, m_table.ruleWidth), Qt::black });
        current.fills.append({ QRectF(0, m_y + row.height - half, width, m_table.ruleWidth), Qt::black });
    }
    double x = 0;
    for (int c = 0; c < row.cells.size(); ++c) {
        for (TextLine line : row.cells.at(c)) {
            line.origin += QPointF(x + m_table.padding, m_y + m_table.padding);
            current.lines.append(line);
        }
        x += m_table.columnWidths.at(c);
    }
    current.text.append(row.text);
    m_y += row.height;
    m_empty = false;
    if (row.header)
        m_headerOnPage = true;
    else
        ++m_rowsOnPage;
}

void Pager::row(const QVector<Cell> &cells)
{
    const Row laid = layoutRow(cells);
    const double header = m_hasHeader ? m_header.height : 0;
    if (!m_tableStarted) {
        m_tableStarted = true;
        // Pending headings must fit with the header and the first row, so a heading moves on with
        // its table rather than end a page above it.
        startPiece(0, header + laid.height);
        if (!m_empty && m_y + gapBefore(0) + header + laid.height > m_area.height())
            newPage();
        m_rowsOnPage = 0;
        if (m_hasHeader)
            placeRow(m_header);
    } else if (!m_empty && m_y + laid.height > m_area.height()) {
        newPage();
        m_rowsOnPage = 0;
        // The header starts the table again on every page it runs over.
        if (m_hasHeader)
            placeRow(m_header);
    }
    placeRow(laid);
}

void Pager::endTable()
{
    if (!m_tableStarted && m_hasHeader) {
        startPiece(0, m_header.height);
        if (!m_empty && m_y + gapBefore(0) + m_header.height > m_area.height())
            newPage();
        m_rowsOnPage = 0;
        placeRow(m_header);
    }
    m_tableStarted = false;
    m_lastBottom = m_table.bottomMargin;
}

int Pager::pictureColumns(double width, double areaWidth)
{
    // Example: on pages 700 wide, a picture 700.3 wide is one column and one 1500 wide is three.
    return qMax(1, qCeil((width - Slack) / areaWidth));
}

void Pager::picture(int id, const QSize &pixelSize, const QSizeF &size)
{
    if (pixelSize.isEmpty() || size.isEmpty())
        return;
    const double width = m_area.width();
    const double height = m_area.height();
    // Units of the page per pixel of the picture.
    const double scaleX = size.width() / pixelSize.width();
    const double scaleY = size.height() / pixelSize.height();
    const int columns = pictureColumns(size.width(), width);
    const auto add = [&](double x, double y, double sourceX, double sourceY, double w, double h) {
        // The source is the target divided by the scale: at 0.25 units per pixel, a slice 200
        // units wide starting 100 units in reads pixels 400 to 1200.
        page().pictures.append(
            { id, QRectF(sourceX / scaleX, sourceY / scaleY, w / scaleX, h / scaleY), QRectF(x, y, w, h) });
        m_empty = false;
    };

    if (columns == 1 && size.height() <= height + Slack) {
        startPiece(PictureMargin, size.height());
        double gap = gapBefore(PictureMargin);
        if (!m_empty && m_y + gap + size.height() > height) {
            newPage();
            gap = 0;
        }
        m_y += gap;
        add(qMax(0.0, (width - size.width()) / 2), m_y, 0, 0, size.width(), size.height());
        m_y += size.height();
        m_lastBottom = PictureMargin;
        return;
    }

    // A slice shorter than this would leave a scrap at a page's foot; it starts on the next page.
    const double shortest = height / 4;
    // A heading needs only a quarter page after it to stay with a sliced picture.
    startPiece(PictureMargin, shortest);
    double gap = gapBefore(PictureMargin);
    if (!m_empty && height - m_y - gap < shortest) {
        newPage();
        gap = 0;
    }
    m_y += gap;
    const double left = columns == 1 ? qMax(0.0, (width - size.width()) / 2) : 0;
    double done = 0;
    double stripTop = m_y;
    bool first = true;
    // Slices go strip by strip and column by column, each slice after the first on a new page.
    // Example: area 700 by 1000, picture 1500 by 1800 from y 400: columns 700, 700 and 100 wide,
    // strips 600, 1000 and 200 high, nine slices, with the first strip's three at y 400.
    while (done < size.height() - Slack) {
        const double strip = qMin(height - stripTop, size.height() - done);
        for (int c = 0; c < columns; ++c) {
            if (!first)
                newPage();
            first = false;
            const double sliceWidth = qMin(width, size.width() - c * width);
            add(left, stripTop, c * width, done, sliceWidth, strip);
        }
        done += strip;
        m_y = stripTop + strip;
        stripTop = 0;
    }
    m_lastBottom = PictureMargin;
}

QVector<Page> Pager::takePages()
{
    for (const Paragraph &heading : qAsConst(m_pending))
        place(heading);
    m_pending.clear();
    QVector<Page> pages;
    pages.swap(m_pages);
    m_pages.append(Page());
    m_y = 0;
    m_lastBottom = 0;
    m_empty = true;
    m_breakPending = false;
    return pages;
}

} // namespace ReportPages
