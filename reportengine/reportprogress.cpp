#include "reportprogress.h"

#include <QApplication>
#include <QDateTime>
#include <QProgressDialog>

namespace {

// The texts are marked where they stand, so that the translation tools find them.
QString text(const char *source)
{
    return QCoreApplication::translate("ReportProgressDialog", source);
}

// The program's window the dialog stands over: the active one, else the first shown.
QWidget *mainWindow()
{
    if (QWidget *active = QApplication::activeWindow())
        return active;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->isWindow() && !widget->inherits("QMenu"))
            return widget;
    }
    return nullptr;
}

} // namespace

bool ReportProgress::advance(Stage stage, int done, int total)
{
    if (!m_cancelled && !report(stage, done, total))
        m_cancelled = true;
    return !m_cancelled;
}

ReportProgressDialog::ReportProgressDialog(QWidget *parent)
    : m_parent(parent)
{
}

ReportProgressDialog::~ReportProgressDialog() = default;

void ReportProgressDialog::finish()
{
    m_dialog.reset();
    m_lastEvents = -1;
}

bool ReportProgressDialog::report(Stage stage, int done, int total)
{
    QString label;
    switch (stage) {
    case Stage::Database:
        label = text(QT_TRANSLATE_NOOP("ReportProgressDialog", "Building the report database…"));
        break;
    case Stage::Pictures:
        label
            = text(QT_TRANSLATE_NOOP("ReportProgressDialog", "Drawing the schemes: %1 of %2")).arg(done + 1).arg(total);
        break;
    case Stage::Layout:
        label = text(QT_TRANSLATE_NOOP("ReportProgressDialog", "Laying out the pages…"));
        break;
    case Stage::Pdf:
        label = text(QT_TRANSLATE_NOOP("ReportProgressDialog", "Writing the PDF file: page %1 of %2"))
                    .arg(done + 1)
                    .arg(total);
        break;
    }
    if (!m_dialog) {
        m_dialog.reset(new QProgressDialog(m_parent ? m_parent : mainWindow()));
        m_dialog->setWindowTitle(text(QT_TRANSLATE_NOOP("ReportProgressDialog", "Report")));
        m_dialog->setWindowModality(Qt::WindowModal);
        m_dialog->setMinimumDuration(0);
        m_dialog->setAutoReset(false);
        m_dialog->setAutoClose(false);
        // Wide enough for every stage's text, so that the dialog keeps its size.
        m_dialog->setMinimumWidth(m_dialog->fontMetrics().horizontalAdvance(label) * 2);
        m_dialog->setLabelText(label);
        m_dialog->show();
    }
    // The events are let through a few times a second: often enough for Cancel, seldom enough
    // to cost nothing.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (m_lastEvents >= 0 && now - m_lastEvents < 50 && done > 0 && done < total)
        return !m_dialog->wasCanceled();
    m_lastEvents = now;
    m_dialog->setLabelText(label);
    m_dialog->setRange(0, qMax(0, total));
    if (total > 0)
        m_dialog->setValue(qBound(0, done, total));
    QCoreApplication::processEvents();
    return !m_dialog->wasCanceled();
}
