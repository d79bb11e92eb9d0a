// Starts the component-base editor as a program of its own and keeps Tarrow's main window from
// taking input until the editor ends; touching the blocked window brings the editor forward.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

class EditorLauncher : public QObject
{
    Q_OBJECT
public:
    using RaiseFunction = std::function<bool(qint64 pid)>;
    using RunningFunction = std::function<bool(qint64 pid)>;

    // window is the main window that is blocked while the editor runs.
    explicit EditorLauncher(QWidget *window, QObject *parent = nullptr);
    // A running editor is left running: it is the user's to close, with its own unsaved base.
    ~EditorLauncher() override;

    // "Pellmark" in the application directory unless a test sets another program.
    QString program() const;
    void setProgram(const QString &path) { m_program = path; }
    // How the editor's window is brought forward; raiseProcessWindow unless a test sets another.
    void setRaiseFunction(const RaiseFunction &raise) { m_raise = raise; }
    // How a process id is found running; Processes::isRunning unless a test sets another.
    void setRunningFunction(const RunningFunction &running) { m_running = running; }
    // How often the editor is checked for having ended.
    void setPollInterval(int ms) { m_poll.setInterval(ms); }

    // The id of the editor while it runs; 0 before the first start and again once it has ended, when
    // the system may give the id to any other process.
    qint64 processId() const { return m_pid; }
    bool isEditorRunning() const;
    bool isBlocking() const { return m_blocking; }

    // The editor's argument for the language: 0 Russian, 1 English.
    static QString languageArgument(int language);

public slots:
    // Starts the editor in the language, or brings a running one forward.
    void start(int language);

signals:
    // The editor ended (or did not start) and the window takes input again.
    void finished();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void checkEnded();
    void raiseEditor();
    void block();
    void unblock();
    bool belongsToWindow(QObject *object) const;

    QPointer<QWidget> m_window;
    QString m_program;
    RaiseFunction m_raise;
    RunningFunction m_running;
    qint64 m_pid = 0;
    bool m_blocking = false;
    QTimer m_poll;
};
