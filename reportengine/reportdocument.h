// The built report: its pages laid out once on A4, and the one page painter that the preview,
// the printer and the PDF writer share.
#pragma once

#include "reportpager.h"
#include "reportpictures.h"
#include "reporttemplate.h"

#include <QFont>
#include <QImage>
#include <QSizeF>
#include <QStringList>
#include <QVector>

class QPagedPaintDevice;
class QPainter;
class ReportData;
class ReportProgress;

class ReportDocument
{
public:
    ReportDocument();
    ~ReportDocument();

    // Where the data's pictures go as the rows are read, to be decoded page by page.
    ReportPictures *pictures() { return &m_pictures; }
    // Lays out the pages, telling progress after each row of a band; false when it was cancelled.
    bool build(const ReportTemplate::Template &report, const ReportData &data, ReportProgress *progress = nullptr);

    int pageCount() const { return m_pages.size(); }
    // A whole page in the units the painter works in (96 per inch).
    QSizeF pageSize() const { return m_pageSize; }
    // Paints page index (from 0) with the page's top left corner at the painter's origin; the
    // page's pictures are decoded as it is painted.
    void paintPage(QPainter *painter, int index) const;
    // Paints the pages first..last (from 0), one per device page, scaled to the device's page;
    // false when the device failed or progress was cancelled.
    bool paintPages(
        QPainter *painter, QPagedPaintDevice *device, int first, int last, ReportProgress *progress = nullptr) const;
    // The plain text of each page as it is painted: a row of a table is one line, its cells
    // separated by tabs, and the header of a table that runs over a page starts its rows there.
    QStringList pageTexts() const;
    // The parts of pictures on a page: which pixels of the picture, and where on the page.
    QVector<ReportPages::PictureSlice> pictureSlices(int index) const;

    // Writes every page as PDF through a safe save; false with the system's reason, or with an
    // empty reason when progress was cancelled (nothing is written then). Progress is finished
    // before the file is kept.
    bool writePdf(const QString &path, QString *reason, ReportProgress *progress = nullptr) const;

private:
    // Lays text out at a fixed resolution, so the pages do not depend on the screen.
    QImage m_layoutDevice;
    QVector<ReportPages::Page> m_pages;
    QVector<QFont> m_fonts;
    ReportPictures m_pictures;
    QSizeF m_pageSize;
    double m_margin = 0;
    QString m_footer;
    QFont m_footerFont;

    QSizeF contentSize() const;
    // Has the part of a picture that the first of the pages after index up to last needs, and
    // page index does not, read while page index is painted.
    void prepareNextPicture(int index, int last) const;
    QString footerText(int index) const;
};
