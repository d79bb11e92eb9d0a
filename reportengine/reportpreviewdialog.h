// The modal preview of a built report: one page at a time, paged, zoomed, printed or exported.
#pragma once

#include "dialogrunner.h"

#include <QDialog>

class QAction;
class QLabel;
class QScrollArea;
class QToolBar;
class ReportDocument;
class ReportPageView;
class ReportProgress;

class ReportPreviewDialog : public QDialog
{
    Q_OBJECT
public:
    // The document must outlive the dialog; runner runs the print dialog.
    ReportPreviewDialog(const ReportDocument *document, const DialogRunner &runner, QWidget *parent = nullptr);

    int currentPage() const { return m_page; }
    double zoom() const { return m_zoom; }
    void setToolBarVisible(bool visible);
    // Shown while a PDF is exported, with its Cancel; not owned, null for none.
    void setProgress(ReportProgress *progress) { m_progress = progress; }

public slots:
    void firstPage();
    void previousPage();
    void nextPage();
    void lastPage();
    void zoomIn();
    void zoomOut();
    void fitWidth();
    void print();
    void exportPdf();

protected:
    void showEvent(QShowEvent *event) override;

private:
    const ReportDocument *m_document;
    DialogRunner m_runner;
    ReportProgress *m_progress = nullptr;
    int m_page = 0;
    double m_zoom = 1;
    bool m_fitted = false;
    QToolBar *m_toolBar;
    QLabel *m_pageLabel;
    QScrollArea *m_scroll;
    ReportPageView *m_view;
    QAction *m_firstAction;
    QAction *m_previousAction;
    QAction *m_nextAction;
    QAction *m_lastAction;
    QAction *m_zoomInAction;
    QAction *m_zoomOutAction;

    QAction *addAction(
        const QString &text, const QString &name, const QKeySequence &shortcut, void (ReportPreviewDialog::*slot)());
    void showPage(int index);
    void setZoom(double zoom);
};
