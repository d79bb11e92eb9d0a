// The built report: one text document laid out on A4 pages, and the one page painter that the
// preview, the printer and the PDF writer share.
#pragma once

#include "reporttemplate.h"

#include <QFont>
#include <QImage>
#include <QScopedPointer>
#include <QSizeF>
#include <QStringList>

class QPagedPaintDevice;
class QPainter;
class QSqlRecord;
class QTextCursor;
class QTextDocument;
class ReportData;

class ReportDocument
{
public:
    ReportDocument();
    ~ReportDocument();

    void build(const ReportTemplate::Template &report, const ReportData &data);

    int pageCount() const;
    // A whole page in the units the painter works in (96 per inch).
    QSizeF pageSize() const { return m_pageSize; }
    // Paints page index (from 0) with the page's top left corner at the painter's origin.
    void paintPage(QPainter *painter, int index) const;
    // Paints the pages first..last (from 0), one per device page, scaled to the device's page.
    bool paintPages(QPainter *painter, QPagedPaintDevice *device, int first, int last) const;
    // The plain text of each page as it is painted: a row of a table is one line, its cells
    // separated by tabs, and the header of a table that runs over a page starts its rows there.
    QStringList pageTexts() const;

    // Writes every page as PDF through a safe save; false with the system's reason.
    bool writePdf(const QString &path, QString *reason) const;

private:
    // Lays text out at a fixed resolution, so the pages do not depend on the screen.
    QImage m_layoutDevice;
    QScopedPointer<QTextDocument> m_document;
    QSizeF m_pageSize;
    double m_margin = 0;
    QString m_footer;
    QFont m_footerFont;

    void keepHeadingsWithNext();
    QSizeF contentSize() const;
    int pageOf(double y) const;
    QString footerText(int index) const;
};
