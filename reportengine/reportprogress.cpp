#include "reportprogress.h"

#include <QApplication>
#include <QDateTime>
#include <QFocusEvent>
#include <QPointer>
#include <QProgressDialog>

// While a report is built, report() lets the event loop run up to 20 times a second, and
// lastLook() once more at the end of a stage, so that the dialog paints and its Cancel is heard.
// What the loop can deliver then:
// - Input to the window the dialog stands over, and to that window's floating docks and tool
//   bars, is held by Qt: the dialog is modal to it (mouse, keys, shortcuts, closing). A window of
//   no parent, the About window, takes its input, and has nothing that edits.
// - Timers: the editor launcher's poll, which runs only while the component-base editor does and
//   then only unblocks and raises the window (and the window blocked for the editor takes no F7,
//   so no report starts then); the tool box's relayout; Qt's own (cursor blink, tool tips, the
//   dialog's). None edits the solution.
// - Posted calls: a scheme view's queued rebuild, which reads the model and edits nothing.
// - Painting, exposing, resizing and laying out, of every window.
// - The focus: as the dialog comes up, the window under it loses the focus. A number typed into
//   the property panel and not yet entered is entered when its field loses the focus, which
//   edits the solution and rebuilds the open scheme. The focus that other windows lose is
//   therefore held back while the dialog is up, and given to them once it is gone.
// The report is made from a copy of the solution taken before the loop first runs, so that even
// an edit delivered meanwhile never reaches it.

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

// Keeps the focus-out events of the widgets outside the dialog while it is up, and sends them
// when it goes, to the widgets that are still there and have not taken the focus back.
class ReportFocusHold : public QObject
{
public:
    explicit ReportFocusHold(const QWidget *dialog)
        : m_dialog(dialog)
    {
        qApp->installEventFilter(this);
    }
    ~ReportFocusHold() override
    {
        qApp->removeEventFilter(this);
        for (const QPointer<QWidget> &widget : qAsConst(m_held)) {
            if (widget && widget != QApplication::focusWidget()) {
                QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
                QCoreApplication::sendEvent(widget, &out);
            }
        }
    }
    ReportFocusHold(const ReportFocusHold &) = delete;
    ReportFocusHold &operator=(const ReportFocusHold &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::FocusOut || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->window() == m_dialog)
            return false;
        if (!m_held.contains(widget))
            m_held.append(widget);
        return true;
    }

private:
    const QWidget *m_dialog;
    QVector<QPointer<QWidget>> m_held;
};

bool ReportProgress::advance(Stage stage, int done, int total)
{
    if (!m_cancelled && !report(stage, done, total))
        m_cancelled = true;
    return !m_cancelled;
}

bool ReportProgress::finish()
{
    if (!m_cancelled && !lastLook())
        m_cancelled = true;
    close();
    return !m_cancelled;
}

ReportProgressDialog::ReportProgressDialog(QWidget *parent)
    : m_parent(parent)
{
}

ReportProgressDialog::~ReportProgressDialog()
{
    close();
}

bool ReportProgressDialog::lastLook()
{
    if (!m_dialog)
        return true;
    QCoreApplication::processEvents();
    return !m_dialog->wasCanceled();
}

void ReportProgressDialog::close()
{
    // The dialog goes first, so that the focus held back reaches its widgets once nothing of the
    // report runs any more.
    m_dialog.reset();
    m_focusHold.reset();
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
        m_focusHold.reset(new ReportFocusHold(m_dialog.data()));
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
