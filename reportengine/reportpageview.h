// Paints one page of a report at a zoom; only the page shown is ever painted.
#pragma once

#include <QWidget>

class ReportDocument;

class ReportPageView : public QWidget
{
    Q_OBJECT
public:
    explicit ReportPageView(const ReportDocument *document, QWidget *parent = nullptr);

    void setPage(int index);
    void setZoom(double zoom);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const ReportDocument *m_document;
    int m_page = 0;
    double m_zoom = 1;
};
