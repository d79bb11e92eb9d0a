// How a long report step tells its user how far it is, and how the user stops it.
#pragma once

#include <QScopedPointer>

class QProgressDialog;
class QWidget;
class ReportFocusHold;

class ReportProgress
{
public:
    enum class Stage { Database, Pictures, Layout, Pdf };

    virtual ~ReportProgress() = default;

    // done of total in stage (total 0 while unknown); false once the user has cancelled, and from
    // then on until reset().
    bool advance(Stage stage, int done, int total);
    bool cancelled() const { return m_cancelled; }
    void reset() { m_cancelled = false; }
    // The stage is over: the user's input waiting to be seen is looked at once more, so that a
    // Cancel pressed during the stage's last step still counts, and whatever was shown goes.
    // False once the user has cancelled.
    bool finish();

    // advance() on progress, true when there is none.
    static bool step(ReportProgress *progress, Stage stage, int done, int total)
    {
        return !progress || progress->advance(stage, done, total);
    }

protected:
    // false when the user asks to stop.
    virtual bool report(Stage stage, int done, int total) = 0;
    // The last look of finish(): false when the user asks to stop.
    virtual bool lastLook() { return true; }
    // Takes away whatever was shown.
    virtual void close() { }

private:
    bool m_cancelled = false;
};

// A window-modal progress dialog with Cancel, shown from the first step; the window stays
// responsive because every step lets the event loop run. While it is up, the focus that other
// windows lose reaches them only once it is gone.
class ReportProgressDialog : public ReportProgress
{
public:
    explicit ReportProgressDialog(QWidget *parent = nullptr);
    ~ReportProgressDialog() override;

    // The dialog while it is shown, else null.
    QProgressDialog *dialog() const { return m_dialog.data(); }

protected:
    bool report(Stage stage, int done, int total) override;
    bool lastLook() override;
    void close() override;

private:
    QWidget *m_parent;
    QScopedPointer<QProgressDialog> m_dialog;
    QScopedPointer<ReportFocusHold> m_focusHold;
    qint64 m_lastEvents = -1;
};
