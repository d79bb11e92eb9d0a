#include "editorlauncher.h"

#include "apppaths.h"
#include "processes.h"
#include "prompter.h"
#include "windowraise.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QDockWidget>
#include <QEvent>
#include <QToolBar>

EditorLauncher::EditorLauncher(QWidget *window, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_raise(raiseProcessWindow)
    , m_running(Processes::isRunning)
{
    m_poll.setInterval(200);
    connect(&m_poll, &QTimer::timeout, this, &EditorLauncher::checkEnded);
}

EditorLauncher::~EditorLauncher()
{
    if (m_blocking)
        qApp->removeEventFilter(this);
}

QString EditorLauncher::program() const
{
    if (!m_program.isEmpty())
        return m_program;
    return QDir(AppPaths::applicationDir()).filePath(QStringLiteral("Pellmark"));
}

bool EditorLauncher::isEditorRunning() const
{
    return m_pid != 0 && m_running && m_running(m_pid);
}

QString EditorLauncher::languageArgument(int language)
{
    return language == 1 ? QStringLiteral("ENG") : QStringLiteral("RUS");
}

void EditorLauncher::start(int language)
{
    if (isEditorRunning()) {
        raiseEditor();
        return;
    }
    if (language != 0 && language != 1)
        Prompter::show(Prompter::Icon::Critical, nullptr, tr("Pellmark failed to start"),
            tr("Error in selected language. languageInt = %1").arg(language), tr("Ok"));

    const QString path = program();
    const Processes::Started started = Processes::start(path, { languageArgument(language) });
    if (!started.pid) {
        // The title and the text stay untranslated on purpose, the same in every language; only
        // the button follows the language.
        Prompter::show(Prompter::Icon::Critical, nullptr, QStringLiteral("Error opening pellmark"),
            QStringLiteral("Uknow error open proc. Code = %1").arg(started.errorCode), tr("Ok"));
        emit finished();
        return;
    }
    m_pid = started.pid;
    qDebug().noquote() << QStringLiteral("Pellmark started: ") + path + QStringLiteral(", pid ")
            + QString::number(m_pid);
    block();
}

void EditorLauncher::checkEnded()
{
    if (!Processes::waitFor(m_pid, 0))
        return;
    // Collected, the id is free: a process that takes it next is not the editor, and is never raised.
    m_pid = 0;
    unblock();
    emit finished();
}

void EditorLauncher::raiseEditor()
{
    if (m_raise && isEditorRunning())
        m_raise(m_pid);
}

void EditorLauncher::block()
{
    // An application-wide filter sees the window's input before any of its widgets does, and
    // blocks under every window system (an invisible modal dialog does not on X11).
    m_blocking = true;
    qApp->installEventFilter(this);
    m_poll.start();
}

void EditorLauncher::unblock()
{
    m_poll.stop();
    if (!m_blocking)
        return;
    m_blocking = false;
    qApp->removeEventFilter(this);
    if (m_window) {
        m_window->raise();
        m_window->activateWindow();
    }
}

bool EditorLauncher::belongsToWindow(QObject *object) const
{
    if (!m_window || !object->isWidgetType())
        return false;
    const QWidget *top = static_cast<QWidget *>(object)->window();
    if (top == m_window)
        return true;
    // The window's own docks and tool bars, when they float.
    return top->parentWidget() == m_window
        && (qobject_cast<const QDockWidget *>(top) || qobject_cast<const QToolBar *>(top));
}

bool EditorLauncher::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
        if (!belongsToWindow(watched))
            return false;
        raiseEditor();
        return true;
    case QEvent::WindowActivate:
        if (watched == m_window)
            raiseEditor();
        return false;
    case QEvent::ShortcutOverride:
        if (!belongsToWindow(watched))
            return false;
        // Accepted, so that no shortcut of the window fires; then the key press itself is eaten.
        event->accept();
        return true;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyRelease:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return belongsToWindow(watched);
    default:
        return false;
    }
}
