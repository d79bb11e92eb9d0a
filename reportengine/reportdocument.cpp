#include "reportdocument.h"

#include "reportdata.h"
#include "reportprogress.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSqlRecord>
#include <QVariant>

#include <QtMath>

#include <algorithm>

namespace {

using namespace ReportTemplate;
using ReportPages::Cell;
using ReportPages::FontRole;
using ReportPages::Pager;

// Layout units per inch: the pages are laid out once and scaled to each device.
constexpr double LayoutDpi = 96;
constexpr double A4WidthMm = 210;
constexpr double A4HeightMm = 297;
// What a picture on a page of its own leaves free above it, for the heading that goes with it.
constexpr double HeadingRoom = 48;
// A picture is never shown smaller than this share of its size: a larger one continues over pages.
constexpr double SmallestPictureScale = 0.5;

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

// The share of its size a picture of size is shown at in a text area. One that fits a page of
// its own, below its heading, at some share from 1 down to half is shown at the largest such
// share, on one page. Any other continues over pages, at the largest share from 1 down to half
// that fills each of its columns of pages, so that no page holds a sliver of it.
double pictureScale(const QSizeF &size, const QSizeF &area)
{
    const double fits = qMin(1.0, qMin(area.width() / size.width(), (area.height() - HeadingRoom) / size.height()));
    if (fits >= SmallestPictureScale)
        return fits;
    const int columns = Pager::pictureColumns(size.width() * SmallestPictureScale, area.width());
    return qBound(SmallestPictureScale, columns * area.width() / size.width(), 1.0);
}

// Lays out the bands row by row; every text from the data is kept as plain text.
class Builder
{
public:
    Builder(Pager &pager, ReportPictures &pictures, const Template &report, const ReportData &data, const QSizeF &area)
        : m_pager(pager)
        , m_pictures(pictures)
        , m_report(report)
        , m_data(data)
        , m_area(area)
    {
    }

    bool build(ReportProgress *progress)
    {
        int total = 0;
        for (const Band &band : m_report.bands)
            total += m_data.rows(band.dataSource).size();
        int done = 0;
        bool started = false;
        for (const Band &band : m_report.bands) {
            for (const QSqlRecord &row : m_data.rows(band.dataSource)) {
                if (!ReportProgress::step(progress, ReportProgress::Stage::Layout, done++, total))
                    return false;
                if (band.pageBreak && started)
                    m_pager.breakPage();
                started = true;
                for (const Element &element : band.elements)
                    add(element, row);
            }
        }
        return ReportProgress::step(progress, ReportProgress::Stage::Layout, total, total);
    }

private:
    Pager &m_pager;
    ReportPictures &m_pictures;
    const Template &m_report;
    const ReportData &m_data;
    QSizeF m_area;

    void add(const Element &element, const QSqlRecord &row)
    {
        const QVector<QSqlRecord> details
            = element.dataSource.isEmpty() ? QVector<QSqlRecord> { row } : m_data.detailRows(element.dataSource, row);
        const QSqlRecord source = details.isEmpty() ? QSqlRecord() : details.first();
        switch (element.kind) {
        case Element::Title:
            m_pager.paragraph(
                ReportPages::Title, 0, 8, element.text + source.value(element.field).toString(), Qt::AlignLeft);
            break;
        case Element::Heading:
            m_pager.paragraph(ReportPages::Heading, 12, 4, element.text, Qt::AlignLeft, true);
            break;
        case Element::Text:
            m_pager.paragraph(
                ReportPages::Plain, 6, 4, element.text + source.value(element.field).toString(), Qt::AlignLeft);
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

    void addFields(const Element &element, const QSqlRecord &source)
    {
        if (element.fields.isEmpty())
            return;
        ReportPages::TableStyle style;
        style.columnWidths = { m_area.width() * 0.65, m_area.width() * 0.35 };
        style.padding = 1.5;
        style.bottomMargin = 6;
        m_pager.beginTable(style, {});
        QVector<Cell> cells(2);
        cells[0].font = ReportPages::Plain;
        cells[1].font = ReportPages::Bold;
        for (const Field &field : element.fields) {
            cells[0].text = field.label;
            cells[1].text = formatted(source.value(field.column), field.format);
            m_pager.row(cells);
        }
        m_pager.endTable();
    }

    void addPicture(const Element &element, const QSqlRecord &source)
    {
        // The rows hold the picture's number in the store; anything but a PNG has none, and
        // leaves the band without its picture.
        const QVariant value = source.value(element.data);
        const int id = value.userType() == QMetaType::Int ? value.toInt() : -1;
        const QSize pixels = m_pictures.size(id);
        if (pixels.isEmpty())
            return;
        QSizeF size(source.value(element.widthColumn).toDouble(), source.value(element.heightColumn).toDouble());
        if (size.isEmpty())
            size = pixels;
        // A picture drawn at a share of its natural size is shown as large as that size allows.
        size /= m_pictures.scale(id);
        m_pager.picture(id, pixels, size * pictureScale(size, m_area));
    }

    QVector<double> columnWidths(const QVector<Column> &columns) const
    {
        int given = 0;
        int open = 0;
        for (const Column &column : columns) {
            given += column.widthPercent;
            open += column.widthPercent == 0 ? 1 : 0;
        }
        const double share = open ? qMax(0, 100 - given) / double(open) : 0;
        QVector<double> widths;
        for (const Column &column : columns)
            widths.append(m_area.width() * (column.widthPercent ? double(column.widthPercent) : share) / 100);
        return widths;
    }

    void addTable(const Element &element, const QVector<QSqlRecord> &rows)
    {
        if (!element.text.isEmpty())
            m_pager.paragraph(ReportPages::Heading, 12, 4, element.text, Qt::AlignLeft, true);
        if (rows.isEmpty() && !element.emptyText.isEmpty()) {
            m_pager.paragraph(ReportPages::Plain, 0, 4, element.emptyText, Qt::AlignLeft);
            return;
        }
        if (element.columns.isEmpty())
            return;
        ReportPages::TableStyle style;
        style.columnWidths = columnWidths(element.columns);
        style.padding = 3;
        style.rules = true;
        style.headerColor = QColor(0xe4, 0xe4, 0xe4);
        style.bottomMargin = 6;
        // Each column's look is settled once: numbers stand right, their titles over them.
        QVector<Cell> header(element.columns.size());
        QVector<Cell> cells(element.columns.size());
        for (int c = 0; c < element.columns.size(); ++c) {
            const Column &column = element.columns.at(c);
            const Qt::Alignment alignment = column.format.kind ? Qt::AlignRight : Qt::AlignLeft;
            header[c] = { column.title, ReportPages::Bold, alignment };
            cells[c] = { QString(), ReportPages::Plain, alignment };
        }
        m_pager.beginTable(style, header);
        for (const QSqlRecord &row : rows) {
            for (int c = 0; c < cells.size(); ++c) {
                const Column &column = element.columns.at(c);
                cells[c].text = formatted(row.value(column.field), column.format);
            }
            m_pager.row(cells);
        }
        m_pager.endTable();
    }
};

} // namespace

ReportDocument::ReportDocument()
    : m_layoutDevice(1, 1, QImage::Format_ARGB32)
{
    m_layoutDevice.setDotsPerMeterX(qRound(LayoutDpi / 0.0254));
    m_layoutDevice.setDotsPerMeterY(qRound(LayoutDpi / 0.0254));
    m_pageSize = QSizeF(mmToUnits(A4WidthMm), mmToUnits(A4HeightMm));
}

ReportDocument::~ReportDocument() = default;

bool ReportDocument::build(const ReportTemplate::Template &report, const ReportData &data, ReportProgress *progress)
{
    m_pages.clear();
    // DejaVu Sans carries Cyrillic on a minimal system; its name alone leaves no other choice.
    // Sizes are in pixels of the layout, which a scaled painter keeps where a point size would
    // follow the device.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setHintingPreference(QFont::PreferNoHinting);
    const auto sized = [&](double factor, bool bold) {
        QFont result = font;
        result.setPixelSize(qMax(1, qRound(report.fontSizePt * factor * LayoutDpi / 72)));
        result.setBold(bold);
        return result;
    };
    m_fonts = QVector<QFont>(ReportPages::FontRoleCount);
    m_fonts[ReportPages::Plain] = sized(1, false);
    m_fonts[ReportPages::Bold] = sized(1, true);
    m_fonts[ReportPages::Heading] = sized(1.15, true);
    m_fonts[ReportPages::Title] = sized(1.6, true);
    m_footerFont = sized(0.85, false);
    m_margin = mmToUnits(report.marginMm);
    m_footer = report.footer;

    Pager pager(contentSize(), m_fonts, &m_layoutDevice);
    if (!Builder(pager, m_pictures, report, data, contentSize()).build(progress)) {
        m_pictures.clear();
        return false;
    }
    m_pages = pager.takePages();
    return true;
}

QSizeF ReportDocument::contentSize() const
{
    return QSizeF(m_pageSize.width() - 2 * m_margin, m_pageSize.height() - 2 * m_margin);
}

QString ReportDocument::footerText(int index) const
{
    QString text = m_footer;
    return text.replace(QLatin1String("%1"), QString::number(index + 1))
        .replace(QLatin1String("%2"), QString::number(pageCount()));
}

void ReportDocument::paintPage(QPainter *painter, int index) const
{
    if (index < 0 || index >= m_pages.size())
        return;
    const ReportPages::Page &page = m_pages.at(index);
    painter->save();
    painter->fillRect(QRectF(QPointF(), m_pageSize), Qt::white);
    painter->translate(m_margin, m_margin);
    for (const ReportPages::PictureSlice &slice : page.pictures) {
        // The slice alone, on the page's white: a PDF then holds just its pixels, with no mask.
        const QImage part = m_pictures.part(slice.picture, slice.source.toRect());
        if (!part.isNull())
            painter->drawImage(slice.target, part);
    }
    for (const ReportPages::Fill &fill : page.fills)
        painter->fillRect(fill.rect, fill.color);
    painter->setPen(Qt::black);
    int font = -1;
    for (const ReportPages::TextLine &line : page.lines) {
        if (line.font != font) {
            font = line.font;
            painter->setFont(m_fonts.at(font));
        }
        painter->drawText(line.origin, line.text);
    }
    painter->restore();

    painter->save();
    painter->setFont(m_footerFont);
    painter->setPen(Qt::black);
    const QRectF footer(
        m_margin, m_pageSize.height() - m_margin * 0.7, m_pageSize.width() - 2 * m_margin, m_margin * 0.5);
    painter->drawText(footer, Qt::AlignHCenter | Qt::AlignTop, footerText(index));
    painter->restore();
}

bool ReportDocument::paintPages(
    QPainter *painter, QPagedPaintDevice *device, int first, int last, ReportProgress *progress) const
{
    for (int index = first; index <= last; ++index) {
        if (!ReportProgress::step(progress, ReportProgress::Stage::Pdf, index - first, last - first + 1))
            return false;
        if (index > first && !device->newPage())
            return false;
        prepareNextPicture(index, last);
        const double scale = qMin(device->width() / m_pageSize.width(), device->height() / m_pageSize.height());
        painter->save();
        painter->scale(scale, scale);
        paintPage(painter, index);
        painter->restore();
    }
    return true;
}

void ReportDocument::prepareNextPicture(int index, int last) const
{
    // One strip of rows is held at a time, and the strip read ahead takes its place as soon as a
    // part is asked for that the held strip does not show. So strips are read ahead in the order
    // the pages paint them: a page that shows parts of more than one strip has the first of them
    // it lacks read; a page of one strip has it read, or waits for it, and meanwhile has the first
    // strip of a later page read that it does not show itself.
    const QVector<ReportPages::PictureSlice> &here = m_pages.at(index).pictures;
    const auto sameRows = [](const ReportPages::PictureSlice &a, const ReportPages::PictureSlice &b) {
        const QRect rowsA = a.source.toRect();
        const QRect rowsB = b.source.toRect();
        return a.picture == b.picture && rowsA.top() == rowsB.top() && rowsA.height() == rowsB.height();
    };
    const bool oneStrip = std::all_of(here.cbegin(), here.cend(),
        [&](const ReportPages::PictureSlice &slice) { return sameRows(slice, here.first()); });
    if (!oneStrip) {
        for (const ReportPages::PictureSlice &slice : here) {
            if (!m_pictures.holds(slice.picture, slice.source.toRect())) {
                m_pictures.prepare(slice.picture, slice.source.toRect());
                return;
            }
        }
        return;
    }
    if (!here.isEmpty()) {
        // A strip too large to read ahead is read when painted, from where the held rows end.
        const QRect rows = here.first().source.toRect();
        m_pictures.prepare(here.first().picture, rows);
        if (!m_pictures.holds(here.first().picture, rows, true))
            return;
    }
    for (int later = index + 1; later <= last; ++later) {
        for (const ReportPages::PictureSlice &slice : m_pages.at(later).pictures) {
            if (here.isEmpty() || !sameRows(slice, here.first())) {
                m_pictures.prepare(slice.picture, slice.source.toRect());
                return;
            }
        }
    }
}

QStringList ReportDocument::pageTexts() const
{
    QStringList texts;
    for (int i = 0; i < m_pages.size(); ++i) {
        QStringList lines;
        for (const QString &line : m_pages.at(i).text) {
            if (!line.isEmpty())
                lines.append(line);
        }
        lines.append(footerText(i));
        texts.append(lines.join(QLatin1Char('\n')));
    }
    return texts;
}

QVector<ReportPages::PictureSlice> ReportDocument::pictureSlices(int index) const
{
    return index >= 0 && index < m_pages.size() ? m_pages.at(index).pictures : QVector<ReportPages::PictureSlice>();
}

bool ReportDocument::writePdf(const QString &path, QString *reason, ReportProgress *progress) const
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
            // Scheme labels stay sharp: pictures are not compressed with loss.
            painter.setRenderHint(QPainter::LosslessImageRendering);
            painted = paintPages(&painter, &writer, 0, pageCount() - 1, progress);
            painted = painter.end() && painted;
        }
    }
    // A Cancel pressed while the last page was written still leaves no file.
    const bool cancelled = progress && !progress->finish();
    // Qt 5's commit() misses an error of the last flush, so a full disk is caught here first.
    if (cancelled || !painted || !file.flush() || !file.commit()) {
        *reason = cancelled ? QString()
            : painted       ? file.errorString()
                            : QStringLiteral("the pages could not be painted");
        file.cancelWriting();
        return false;
    }
    return true;
}
