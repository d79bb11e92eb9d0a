/*
 * Shows one page of a built report at a time in a page view inside a scroll area, with tool bar
 * actions for paging, zoom, printing and PDF export. Every paging action goes through showPage,
 * which clamps the index, refreshes the page label and the actions' enabled states, and scrolls
 * back to the top. Every zoom change goes through setZoom, which clamps the factor between MinZoom
 * and MaxZoom. The first show fits the page to the window's width. Printing and export both hand
 * the chosen pages to the document to paint or write.
 */
#include "reportpreviewdialog.h"

#include "prompter.h"
#include "reportdocument.h"
#include "reportpageview.h"
#include "reportprogress.h"

#include <QAction>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Each zoom in multiplies the factor by this and each zoom out divides by it, so four steps in
// from 1 give about 2.44.
constexpr double ZoomStep = 1.25;
constexpr double MinZoom = 0.2;
constexpr double MaxZoom = 5;

} // namespace

ReportPreviewDialog::ReportPreviewDialog(const ReportDocument *document, const DialogRunner &runner, QWidget *parent)
    : QDialog(parent)
    , m_document(document)
    , m_runner(runner)
    , m_toolBar(new QToolBar(this))
    , m_pageLabel(new QLabel(this))
    , m_scroll(new QScrollArea(this))
    , m_view(new ReportPageView(document, this))
{
    setWindowTitle(tr("Report preview"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // Icons for paging; the actions without one show their text.
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The class's own addAction overload below, not QWidget's: it builds the tool bar action, sets
    // its shortcut and connects it to the slot.
    m_firstAction = addAction(tr("First page"), QStringLiteral("firstPageAction"),
        QKeySequence(int(Qt::CTRL) | Qt::Key_Home), &ReportPreviewDialog::firstPage);
    m_previousAction = addAction(tr("Previous page"), QStringLiteral("previousPageAction"),
        QKeySequence(QKeySequence::MoveToPreviousPage), &ReportPreviewDialog::previousPage);
    m_nextAction = addAction(tr("Next page"), QStringLiteral("nextPageAction"),
        QKeySequence(QKeySequence::MoveToNextPage), &ReportPreviewDialog::nextPage);
    m_lastAction = addAction(tr("Last page"), QStringLiteral("lastPageAction"), QKeySequence(int(Qt::CTRL) | Qt::Key_End),
        &ReportPreviewDialog::lastPage);
    m_firstAction->setIcon(style()->standardIcon(QStyle::SP_MediaSkipBackward));
    m_previousAction->setIcon(style()->standardIcon(QStyle::SP_MediaSeekBackward));
    m_nextAction->setIcon(style()->standardIcon(QStyle::SP_MediaSeekForward));
    m_lastAction->setIcon(style()->standardIcon(QStyle::SP_MediaSkipForward));
    m_pageLabel->setObjectName(QStringLiteral("pageLabel"));
    m_pageLabel->setContentsMargins(8, 0, 8, 0);
    // Inserted before the next action, so the label sits between the previous and next buttons.
    m_toolBar->insertWidget(m_nextAction, m_pageLabel);
    m_toolBar->addSeparator();
    m_zoomOutAction = addAction(
        tr("Zoom out"), QStringLiteral("zoomOutAction"), QKeySequence::ZoomOut, &ReportPreviewDialog::zoomOut);
    m_zoomInAction
        = addAction(tr("Zoom in"), QStringLiteral("zoomInAction"), QKeySequence::ZoomIn, &ReportPreviewDialog::zoomIn);
    addAction(tr("Fit width"), QStringLiteral("fitWidthAction"), QKeySequence(), &ReportPreviewDialog::fitWidth);
    m_toolBar->addSeparator();
    addAction(tr("Print…"), QStringLiteral("printAction"), QKeySequence::Print, &ReportPreviewDialog::print);
    addAction(tr("Export PDF…"), QStringLiteral("exportPdfAction"), QKeySequence(), &ReportPreviewDialog::exportPdf);

    m_scroll->setObjectName(QStringLiteral("pageArea"));
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_scroll->setWidget(m_view);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_scroll, 1);

    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize available = screen ? screen->availableSize() : QSize(1024, 768);
    // The width is capped at 1000 and the height at nine tenths of at most 1100. For example, an
    // available 1920 by 1080 gives 1000 by 972.
    resize(qMin(available.width(), 1000), qMin(available.height(), 1100) * 9 / 10);
    // Runs after every action exists, because showPage enables and disables them.
    showPage(0);
}

QAction *ReportPreviewDialog::addAction(
    const QString &text, const QString &name, const QKeySequence &shortcut, void (ReportPreviewDialog::*slot)())
{
    QAction *action = m_toolBar->addAction(text);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, slot);
    // Also added to the dialog, so that the shortcuts still work when setToolBarVisible hides the
    // tool bar.
    QDialog::addAction(action);
    return action;
}

void ReportPreviewDialog::setToolBarVisible(bool visible)
{
    m_toolBar->setVisible(visible);
}

void ReportPreviewDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The page fills the window's width when the window first opens.
    if (!m_fitted) {
        m_fitted = true;
        fitWidth();
    }
}

void ReportPreviewDialog::showPage(int index)
{
    const int count = m_document->pageCount();
    // Keeps the page within the document, so the previous and next slots can pass an index one
    // past either end.
    m_page = qBound(0, index, count - 1);
    m_view->setPage(m_page);
    m_pageLabel->setText(tr("Page %1 of %2").arg(m_page + 1).arg(count));
    m_firstAction->setEnabled(m_page > 0);
    m_previousAction->setEnabled(m_page > 0);
    m_nextAction->setEnabled(m_page < count - 1);
    m_lastAction->setEnabled(m_page < count - 1);
    // Each newly shown page starts at its top.
    m_scroll->verticalScrollBar()->setValue(0);
}

void ReportPreviewDialog::firstPage()
{
    showPage(0);
}

void ReportPreviewDialog::previousPage()
{
    showPage(m_page - 1);
}

void ReportPreviewDialog::nextPage()
{
    showPage(m_page + 1);
}

void ReportPreviewDialog::lastPage()
{
    showPage(m_document->pageCount() - 1);
}

void ReportPreviewDialog::setZoom(double zoom)
{
    // The zoom actions are disabled once the factor reaches a bound, so repeated steps stop there.
    m_zoom = qBound(MinZoom, zoom, MaxZoom);
    m_view->setZoom(m_zoom);
    m_zoomInAction->setEnabled(m_zoom < MaxZoom);
    m_zoomOutAction->setEnabled(m_zoom > MinZoom);
}

void ReportPreviewDialog::zoomIn()
{
    setZoom(m_zoom * ZoomStep);
}

void ReportPreviewDialog::zoomOut()
{
    setZoom(m_zoom / ZoomStep);
}

void ReportPreviewDialog::fitWidth()
{
    // Leaves room for the vertical scroll bar, which a page zoomed to the width always needs.
    const int room = m_scroll->viewport()->width() - m_scroll->verticalScrollBar()->sizeHint().width() - 8;
    // qMax keeps the zoom positive when the viewport is narrower than the scroll bar and margin.
    // For example, a viewport of 1000 with a scroll bar of 17 leaves a room of 975.
    setZoom(qMax(1, room) / m_document->pageSize().width());
}

void ReportPreviewDialog::print()
{
    const int count = m_document->pageCount();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFullPage(true);
    printer.setDocName(windowTitle());
    QPrintDialog dialog(&printer, this);
    // The print dialog counts pages from 1, while the document counts from 0.
    dialog.setMinMax(1, count);
    if (m_runner(&dialog) != QDialog::Accepted)
        return;
    int first = 0;
    int last = count - 1;
    if (printer.printRange() == QPrinter::PageRange) {
        // The range is converted to 0-based and clamped, and last never falls below first. For
        // example, asking for pages 3 to 2 of 10 prints only index 2.
        first = qBound(0, printer.fromPage() - 1, count - 1);
        last = qBound(first, printer.toPage() - 1, count - 1);
    } else if (printer.printRange() == QPrinter::CurrentPage) {
        first = last = m_page;
    }
    QPainter painter;
    bool printed = painter.begin(&printer);
    if (printed) {
        printed = m_document->paintPages(&painter, &printer, first, last);
        // end() always runs once painting began, so the print job is closed even after a failed
        // page, and a failure in either step counts.
        printed = painter.end() && printed;
    }
    if (!printed)
        Prompter::show(Prompter::Icon::Critical, this, tr("Print"), tr("The report could not be printed."), tr("Ok"));
}

void ReportPreviewDialog::exportPdf()
{
    Prompter::FileRequest request;
    request.parent = this;
    request.caption = tr("Export PDF");
    request.filter = tr("PDF files (*.pdf)");
    QString path = Prompter::current()->saveFileName(request);
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1String(".pdf");
    QString reason;
    // The progress is reset before each export, so an earlier Cancel does not carry over.
    if (m_progress)
        m_progress->reset();
    const bool written = m_document->writePdf(path, &reason, m_progress);
    if (m_progress)
        m_progress->finish();
    // A cancelled export has left nothing behind, and needs no box.
    if (!written && !(m_progress && m_progress->cancelled())) {
        Prompter::show(Prompter::Icon::Critical, this, tr("Export PDF"),
            tr("The PDF file could not be written:\n%1").arg(reason), tr("Ok"));
    }
}
