/*
 * Shows one page of the document in a widget fixed at the page's size times the zoom; each paint
 * scales the painter by the zoom and has the document paint the page set, which starts as page 0.
 */
#include "reportpageview.h"

#include "reportdocument.h"

#include <QPainter>

ReportPageView::ReportPageView(const ReportDocument *document, QWidget *parent)
    : QWidget(parent)
    , m_document(document)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setZoom(1);
}

void ReportPageView::setPage(int index)
{
    m_page = index;
    update();
}

void ReportPageView::setZoom(double zoom)
{
    m_zoom = zoom;
    setFixedSize((m_document->pageSize() * zoom).toSize());
    update();
}

void ReportPageView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(m_zoom, m_zoom);
    m_document->paintPage(&painter, m_page);
}
