#include "reportdocument.h"

#include "reportdata.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSqlRecord>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include <QtMath>

namespace {

using namespace ReportTemplate;

// Layout units per inch: the pages are laid out once and scaled to each device.
constexpr double LayoutDpi = 96;
constexpr double A4WidthMm = 210;
constexpr double A4HeightMm = 297;
// A picture takes at most this share of a page's height, so a band's text can follow it.
constexpr double PictureHeightShare = 0.6;
constexpr double TableBorder = 0.75;
// Marks a heading that must stand on the page where what follows it starts.
constexpr int KeepWithNext = QTextFormat::UserProperty;

double mmToUnits(double mm)
{
    return mm / 25.4 * LayoutDpi;
}

// Numbers stored as text are shown in the field's format, in C's notation whatever the locale;
// a value that is no number is shown as it is.
QString formatted(const QVariant &value, const Format &format)
{
    const QString text = value.toString();
    if (!format.kind)
        return text;
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    if (!ok)
        return text;
    if (format.kind == 'i')
        return QString::number(qRound64(number));
    return QString::number(number, format.kind, format.precision);
}

// Builds the document through one cursor; every text from the data is inserted as plain text.
class Builder
{
public:
    Builder(QTextDocument *document, const Template &report, const ReportData &data, const QSizeF &content)
        : m_document(document)
        , m_cursor(document)
        , m_report(report)
        , m_data(data)
        , m_content(content)
    {
        m_title.setFontWeight(QFont::Bold);
        m_title.setFontPointSize(report.fontSizePt * 1.6);
        m_heading.setFontWeight(QFont::Bold);
        m_heading.setFontPointSize(report.fontSizePt * 1.15);
        m_plain.setFontPointSize(report.fontSizePt);
        m_bold = m_plain;
        m_bold.setFontWeight(QFont::Bold);
    }

    void build()
    {
        // One edit block: the document is laid out once, not after every insertion.
        m_cursor.beginEditBlock();
        for (const Band &band : m_report.bands) {
            for (const QSqlRecord &row : m_data.rows(band.dataSource)) {
                m_pendingBreak = band.pageBreak && m_started;
                for (const Element &element : band.elements)
                    add(element, row);
            }
        }
        m_cursor.endEditBlock();
    }

private:
    QTextDocument *m_document;
    QTextCursor m_cursor;
    const Template &m_report;
    const ReportData &m_data;
    QSizeF m_content;
    QTextCharFormat m_title;
    QTextCharFormat m_heading;
    QTextCharFormat m_plain;
    QTextCharFormat m_bold;
    // The cursor stands in an empty block that the next paragraph takes over.
    bool m_fresh = true;
    bool m_started = false;
    bool m_pendingBreak = false;
    int m_pictures = 0;

    void add(const Element &element, const QSqlRecord &row)
    {
        const QVector<QSqlRecord> details
            = element.dataSource.isEmpty() ? QVector<QSqlRecord> { row } : m_data.detailRows(element.dataSource, row);
        const QSqlRecord source = details.isEmpty() ? QSqlRecord() : details.first();
        switch (element.kind) {
        case Element::Title:
            paragraph(m_title, 0, 8, element.text + source.value(element.field).toString());
            break;
        case Element::Heading:
            paragraph(m_heading, 12, 4, element.text, true);
            break;
        case Element::Text:
            paragraph(m_plain, 6, 4, element.text + source.value(element.field).toString());
            break;
        case Element::Fields:
            addFields(element, source);
            break;
        case Element::Picture:
            addPicture(element, source);
            break;
        case Element::Table:
            addTable(element, details);
            break;
        }
    }

    void startBlock(const QTextBlockFormat &format, const QTextCharFormat &charFormat)
    {
        QTextBlockFormat block = format;
        if (m_pendingBreak)
            block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        m_pendingBreak = false;
        if (m_fresh) {
            m_cursor.setBlockFormat(block);
            m_cursor.setBlockCharFormat(charFormat);
        } else {
            m_cursor.insertBlock(block, charFormat);
        }
        m_fresh = false;
        m_started = true;
    }

    void paragraph(
        const QTextCharFormat &format, double top, double bottom, const QString &text, bool keepWithNext = false)
    {
        QTextBlockFormat block;
        if (keepWithNext)
            block.setProperty(KeepWithNext, true);
        block.setTopMargin(top);
        block.setBottomMargin(bottom);
        startBlock(block, format);
        m_cursor.insertText(text, format);
    }

    QTextTable *insertTable(int rows, int columns, QTextTableFormat format)
    {
        if (m_pendingBreak)
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        m_pendingBreak = false;
        m_started = true;
        QTextTable *table = m_cursor.insertTable(rows, columns, format);
        m_cursor.movePosition(QTextCursor::End);
        m_fresh = true;
        return table;
    }

    static void setCell(QTextTable *table, int row, int column, const QString &text, const QTextCharFormat &format,
        Qt::Alignment alignment = Qt::AlignLeft)
    {
        QTextCursor cursor = table->cellAt(row, column).firstCursorPosition();
        QTextBlockFormat block;
        block.setAlignment(alignment);
        cursor.setBlockFormat(block);
        cursor.insertText(text, format);
    }

    void addFields(const Element &element, const QSqlRecord &source)
    {
        if (element.fields.isEmpty())
            return;
        QTextTableFormat format;
        format.setBorder(0);
        format.setCellSpacing(0);
        format.setCellPadding(1.5);
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        format.setBottomMargin(6);
        format.setColumnWidthConstraints(
            { QTextLength(QTextLength::PercentageLength, 65), QTextLength(QTextLength::PercentageLength, 35) });
        QTextTable *table = insertTable(element.fields.size(), 2, format);
        for (int i = 0; i < element.fields.size(); ++i) {
            const Field &field = element.fields.at(i);
            setCell(table, i, 0, field.label, m_plain);
            setCell(table, i, 1, formatted(source.value(field.column), field.format), m_bold);
        }
    }

    void addPicture(const Element &element, const QSqlRecord &source)
    {
        // Anything but a PNG leaves the band without its picture.
        QImage image;
        if (!image.loadFromData(source.value(element.data).toByteArray(), "PNG") || image.isNull())
            return;
        double width = source.value(element.widthColumn).toDouble();
        double height = source.value(element.heightColumn).toDouble();
        if (width <= 0 || height <= 0) {
            width = image.width();
            height = image.height();
        }
        const double scale
            = qMin(1.0, qMin(m_content.width() / width, m_content.height() * PictureHeightShare / height));
        const QString name = QStringLiteral("report-picture:%1").arg(++m_pictures);
        m_document->addResource(QTextDocument::ImageResource, QUrl(name), image);
        QTextImageFormat format;
        format.setName(name);
        format.setWidth(width * scale);
        format.setHeight(height * scale);
        QTextBlockFormat block;
        block.setAlignment(Qt::AlignHCenter);
        block.setTopMargin(8);
        block.setBottomMargin(8);
        startBlock(block, m_plain);
        m_cursor.insertImage(format);
    }

    QVector<QTextLength> columnWidths(const QVector<Column> &columns) const
    {
        int given = 0;
        int open = 0;
        for (const Column &column : columns) {
            given += column.widthPercent;
            open += column.widthPercent == 0 ? 1 : 0;
        }
        const double share = open ? qMax(0, 100 - given) / double(open) : 0;
        QVector<QTextLength> widths;
        for (const Column &column : columns) {
            widths.append(
                QTextLength(QTextLength::PercentageLength, column.widthPercent ? double(column.widthPercent) : share));
        }
        return widths;
    }

    void addTable(const Element &element, const QVector<QSqlRecord> &rows)
    {
        if (!element.text.isEmpty())
            paragraph(m_heading, 12, 4, element.text, true);
        if (rows.isEmpty() && !element.emptyText.isEmpty()) {
            paragraph(m_plain, 0, 4, element.emptyText);
            return;
        }
        if (element.columns.isEmpty())
            return;
        QTextTableFormat format;
        format.setBorder(0);
        format.setBorderCollapse(true);
        format.setCellSpacing(0);
        format.setCellPadding(3);
        format.setBottomMargin(6);
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        format.setColumnWidthConstraints(columnWidths(element.columns));
        // The header row starts the table again on every page it runs over.
        format.setHeaderRowCount(1);
        QTextTable *table = insertTable(rows.size() + 1, element.columns.size(), format);
        // Rules between the rows only: the layout draws a table's vertical lines on to the bottom
        // of a page that the table runs over, past its last row there.
        QTextTableCellFormat cell;
        cell.setTopBorder(TableBorder);
        cell.setBottomBorder(TableBorder);
        cell.setLeftBorder(0);
        cell.setRightBorder(0);
        cell.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        cell.setBorderBrush(Qt::black);
        QTextTableCellFormat header = cell;
        header.setBackground(QColor(0xe4, 0xe4, 0xe4));
        for (int c = 0; c < element.columns.size(); ++c) {
            const Column &column = element.columns.at(c);
            // Numbers stand right, their titles over them.
            const Qt::Alignment alignment = column.format.kind ? Qt::AlignRight : Qt::AlignLeft;
            table->cellAt(0, c).setFormat(header);
            setCell(table, 0, c, column.title, m_bold, alignment);
            for (int r = 0; r < rows.size(); ++r) {
                table->cellAt(r + 1, c).setFormat(cell);
                setCell(table, r + 1, c, formatted(rows.at(r).value(column.field), column.format), m_plain, alignment);
            }
        }
    }
};

QString cellText(const QTextTableCell &cell)
{
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char(' '));
}

QString blockText(const QTextBlock &block)
{
    return block.text().remove(QChar::ObjectReplacementCharacter);
}

} // namespace

ReportDocument::ReportDocument()
    : m_layoutDevice(1, 1, QImage::Format_ARGB32)
    , m_document(new QTextDocument)
{
    m_layoutDevice.setDotsPerMeterX(qRound(LayoutDpi / 0.0254));
    m_layoutDevice.setDotsPerMeterY(qRound(LayoutDpi / 0.0254));
    m_pageSize = QSizeF(mmToUnits(A4WidthMm), mmToUnits(A4HeightMm));
}

ReportDocument::~ReportDocument() = default;

void ReportDocument::build(const ReportTemplate::Template &report, const ReportData &data)
{
    m_document.reset(new QTextDocument);
    m_document->documentLayout()->setPaintDevice(&m_layoutDevice);
    m_document->setUndoRedoEnabled(false);
    m_document->setUseDesignMetrics(true);
    m_document->setDocumentMargin(0);
    // DejaVu Sans carries Cyrillic on a minimal system; its name alone leaves no other choice.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(report.fontSizePt);
    m_document->setDefaultFont(font);
    m_footerFont = font;
    // A pixel size is kept by a scaled painter, where a point size would follow the device.
    m_footerFont.setPixelSize(qMax(1, qRound(report.fontSizePt * 0.85 * LayoutDpi / 72)));
    m_margin = mmToUnits(report.marginMm);
    m_footer = report.footer;
    m_document->setPageSize(contentSize());
    Builder(m_document.data(), report, data, contentSize()).build();
    keepHeadingsWithNext();
}

void ReportDocument::keepHeadingsWithNext()
{
    // A heading left alone at the bottom of a page moves to the next one. Each move only pushes what
    // follows further down, so one pass in document order, on the fresh layout, settles every one.
    QAbstractTextDocumentLayout *layout = m_document->documentLayout();
    for (QTextFrame::iterator it = m_document->rootFrame()->begin(); !it.atEnd(); ++it) {
        const QTextBlock heading = it.currentBlock();
        if (!heading.isValid() || !heading.blockFormat().boolProperty(KeepWithNext))
            continue;
        QTextFrame::iterator next = it;
        ++next;
        if (next.atEnd())
            break;
        const QTextBlock following
            = next.currentFrame() ? next.currentFrame()->firstCursorPosition().block() : next.currentBlock();
        if (pageOf(layout->blockBoundingRect(following).center().y())
            > pageOf(layout->blockBoundingRect(heading).center().y())) {
            QTextBlockFormat format;
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(heading).mergeBlockFormat(format);
        }
    }
}

QSizeF ReportDocument::contentSize() const
{
    return QSizeF(m_pageSize.width() - 2 * m_margin, m_pageSize.height() - 2 * m_margin);
}

int ReportDocument::pageCount() const
{
    return m_document->pageCount();
}

int ReportDocument::pageOf(double y) const
{
    return qBound(0, qFloor(y / contentSize().height()), pageCount() - 1);
}

QString ReportDocument::footerText(int index) const
{
    QString text = m_footer;
    return text.replace(QLatin1String("%1"), QString::number(index + 1))
        .replace(QLatin1String("%2"), QString::number(pageCount()));
}

void ReportDocument::paintPage(QPainter *painter, int index) const
{
    const QSizeF content = contentSize();
    painter->save();
    painter->fillRect(QRectF(QPointF(), m_pageSize), Qt::white);
    painter->translate(m_margin, m_margin);
    painter->setClipRect(QRectF(QPointF(), content), Qt::IntersectClip);
    painter->translate(0, -index * content.height());
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(QPointF(0, index * content.height()), content);
    context.palette.setColor(QPalette::Text, Qt::black);
    m_document->documentLayout()->draw(painter, context);
    painter->restore();

    painter->save();
    painter->setFont(m_footerFont);
    painter->setPen(Qt::black);
    const QRectF footer(m_margin, m_pageSize.height() - m_margin * 0.7, content.width(), m_margin * 0.5);
    painter->drawText(footer, Qt::AlignHCenter | Qt::AlignTop, footerText(index));
    painter->restore();
}

bool ReportDocument::paintPages(QPainter *painter, QPagedPaintDevice *device, int first, int last) const
{
    for (int index = first; index <= last; ++index) {
        if (index > first && !device->newPage())
            return false;
        const double scale = qMin(device->width() / m_pageSize.width(), device->height() / m_pageSize.height());
        painter->save();
        painter->scale(scale, scale);
        paintPage(painter, index);
        painter->restore();
    }
    return true;
}

QStringList ReportDocument::pageTexts() const
{
    QVector<QStringList> pages(pageCount());
    const auto add = [&pages](int page, const QString &line) {
        if (!line.isEmpty())
            pages[page].append(line);
    };
    QAbstractTextDocumentLayout *layout = m_document->documentLayout();
    const auto pageOfBlock
        = [&](const QTextBlock &block) { return pageOf(layout->blockBoundingRect(block).center().y()); };

    for (QTextFrame::iterator it = m_document->rootFrame()->begin(); !it.atEnd(); ++it) {
        auto *table = qobject_cast<QTextTable *>(it.currentFrame());
        if (!table) {
            if (it.currentBlock().isValid())
                add(pageOfBlock(it.currentBlock()), blockText(it.currentBlock()));
            continue;
        }
        const int headerRows = table->format().headerRowCount();
        QStringList header;
        int lastPage = -1;
        for (int r = 0; r < table->rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < table->columns(); ++c)
                cells.append(cellText(table->cellAt(r, c)));
            const QString line = cells.join(QLatin1Char('\t'));
            const int page = pageOfBlock(table->cellAt(r, 0).firstCursorPosition().block());
            if (r < headerRows) {
                header.append(line);
            } else if (page != lastPage && lastPage >= 0) {
                // The layout paints the header rows again at the top of each further page.
                for (const QString &headerLine : qAsConst(header))
                    add(page, headerLine);
            }
            lastPage = page;
            add(page, line);
        }
    }
    QStringList texts;
    for (int i = 0; i < pages.size(); ++i) {
        pages[i].append(footerText(i));
        texts.append(pages.at(i).join(QLatin1Char('\n')));
    }
    return texts;
}

bool ReportDocument::writePdf(const QString &path, QString *reason) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *reason = file.errorString();
        return false;
    }
    bool painted = false;
    {
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(300);
        QPainter painter;
        if (painter.begin(&writer)) {
            painted = paintPages(&painter, &writer, 0, pageCount() - 1);
            painted = painter.end() && painted;
        }
    }
    // Qt 5's commit() misses an error of the last flush, so a full disk is caught here first.
    if (!painted || !file.flush() || !file.commit()) {
        *reason = painted ? file.errorString() : QStringLiteral("the pages could not be painted");
        file.cancelWriting();
        return false;
    }
    return true;
}
