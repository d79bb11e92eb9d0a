#include "testfiles.h"
#include "testfixture.h"

#include "apppaths.h"
#include "editorlauncher.h"
#include "processes.h"
#include "startup.h"
#include "ui_vyxcalc.h"
#include "vyxcalc.h"
#include "windowraise.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <cerrno>
#include <memory>
#include <sys/wait.h>

namespace {

const QString StubPath = QStringLiteral(EDITORSTUB_PATH);

// A window with a button and a line edit, to see whether input reaches it.
class PlainWindow : public QWidget
{
public:
    PlainWindow()
    {
        auto *layout = new QVBoxLayout(this);
        button = new QPushButton(QStringLiteral("Press"), this);
        edit = new QLineEdit(this);
        layout->addWidget(button);
        layout->addWidget(edit);
    }
    QPushButton *button = nullptr;
    QLineEdit *edit = nullptr;
};

} // namespace

class TestEditorLaunch : public TestFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void processRunning();
    void endedChildIsNotRunning();
    void startFailsWithErrorCode();
    void raiseNeedsX11();

    void languageArgument_data();
    void languageArgument();
    void blocksUntilTheEditorEnds();
    void missingProgramLeavesWindowUsable();
    void editorOutlivesLauncher();
    void mainWindowStartsEditorOnce();
    void idOfEndedEditorIsNeverRaised();

private:
    // Lines the stand-in editor wrote, one per start: its arguments.
    QStringList starts() const;
    void stopEditor() const;
    // Lets every stand-in editor go and collects each child process of this test once it has
    // ended: how each ended, 0 for one that ran until it was told to stop, -1 for one that a
    // signal ended. Once none is left, starts() holds every start.
    QList<int> endEditors();
    void makeLauncher();

    std::unique_ptr<PlainWindow> m_window;
    std::unique_ptr<EditorLauncher> m_launcher;
    QList<qint64> m_raised;
    qint64 m_pid = 0;
};

void TestEditorLaunch::init()
{
    TestFixture::init();
    qputenv("EDITORSTUB_DIR", QFile::encodeName(tempPath()));
    m_raised.clear();
    m_pid = 0;
}

void TestEditorLaunch::cleanup()
{
    m_launcher.reset();
    m_window.reset();
    // Every stand-in still running is let go and collected, so no test leaves one behind.
    endEditors();
    TestFixture::cleanup();
}

QStringList TestEditorLaunch::starts() const
{
    return QString::fromUtf8(readFile(tempPath(QStringLiteral("starts")))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void TestEditorLaunch::stopEditor() const
{
    QFile stop(tempPath(QStringLiteral("stop")));
    stop.open(QIODevice::WriteOnly);
}

QList<int> TestEditorLaunch::endEditors()
{
    stopEditor();
    QList<int> endings;
    for (;;) {
        int status = 0;
        const pid_t child = waitpid(-1, &status, 0);
        if (child < 0 && errno == EINTR)
            continue;
        if (child < 0)
            break;
        endings << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    }
    return endings;
}

void TestEditorLaunch::makeLauncher()
{
    m_window.reset(new PlainWindow);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_launcher.reset(new EditorLauncher(m_window.get()));
    m_launcher->setProgram(StubPath);
    m_launcher->setPollInterval(20);
    m_launcher->setRaiseFunction([this](qint64 pid) {
        m_raised << pid;
        return true;
    });
}

void TestEditorLaunch::processRunning()
{
    QVERIFY(Processes::isRunning(QCoreApplication::applicationPid()));
    QVERIFY(!Processes::isRunning(0));

    const Processes::Started child = Processes::start(QStringLiteral("/bin/true"), {});
    QVERIFY(child.pid > 0);
    QVERIFY(Processes::waitFor(child.pid, 10000));
    QVERIFY(!Processes::isRunning(child.pid));
}

void TestEditorLaunch::endedChildIsNotRunning()
{
    // A child that ended but was not collected still has its id; it must not count as running.
    const Processes::Started child = Processes::start(QStringLiteral("/bin/true"), {});
    QVERIFY(child.pid > 0);
    QTRY_VERIFY_WITH_TIMEOUT(!Processes::isRunning(child.pid), 10000);
    QVERIFY(Processes::waitFor(child.pid, 0));
}

void TestEditorLaunch::startFailsWithErrorCode()
{
    const Processes::Started none = Processes::start(tempPath(QStringLiteral("no-such-program")), {});
    QCOMPARE(none.pid, qint64(0));
    QCOMPARE(none.errorCode, ENOENT);
}

void TestEditorLaunch::raiseNeedsX11()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    QVERIFY(!raiseProcessWindow(QCoreApplication::applicationPid()));
}

void TestEditorLaunch::languageArgument_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<bool>("complains");

    QTest::newRow("Russian") << 0 << "RUS" << false;
    QTest::newRow("English") << 1 << "ENG" << false;
    QTest::newRow("unknown") << 7 << "RUS" << true;
}

void TestEditorLaunch::languageArgument()
{
    QFETCH(int, language);
    QFETCH(QString, argument);
    QFETCH(bool, complains);

    makeLauncher();
    m_launcher->start(language);
    m_pid = m_launcher->processId();
    QVERIFY(m_pid > 0);
    QTRY_COMPARE(starts(), QStringList { argument });
    if (complains) {
        QCOMPARE(prompter().messages.size(), 1);
        QCOMPARE(prompter().messages.at(0).icon, Prompter::Icon::Critical);
        QCOMPARE(prompter().messages.at(0).title, QStringLiteral("Pellmark failed to start"));
        QCOMPARE(prompter().messages.at(0).text, QStringLiteral("Error in selected language. languageInt = 7"));
    } else {
        QVERIFY(prompter().messages.isEmpty());
    }
}

void TestEditorLaunch::blocksUntilTheEditorEnds()
{
    makeLauncher();
    QSignalSpy pressed(m_window->button, &QPushButton::clicked);
    QSignalSpy finished(m_launcher.get(), &EditorLauncher::finished);

    m_launcher->start(1);
    m_pid = m_launcher->processId();
    QVERIFY(m_pid > 0);
    QTRY_COMPARE(starts().size(), 1);
    QVERIFY(m_launcher->isBlocking());

    // Using the blocked window brings the editor forward instead.
    QTest::mouseClick(m_window->button, Qt::LeftButton);
    QCOMPARE(pressed.count(), 0);
    QCOMPARE(m_raised, QList<qint64> { m_pid });
    QTest::keyClicks(m_window->edit, QStringLiteral("ab"));
    QVERIFY(m_window->edit->text().isEmpty());
    QCOMPARE(m_raised.size(), 3);

    // A second start while the editor runs only raises it.
    m_launcher->start(1);
    QCOMPARE(m_launcher->processId(), m_pid);
    QCOMPARE(m_raised.size(), 4);

    stopEditor();
    QVERIFY(finished.wait(10000));
    QVERIFY(!m_launcher->isBlocking());
    QVERIFY(!Processes::isRunning(m_pid));
    // The launcher collected its editor; no other was started.
    QCOMPARE(endEditors(), QList<int>());
    QCOMPARE(starts().size(), 1);
    // The id is the system's again once the editor has ended.
    QCOMPARE(m_launcher->processId(), qint64(0));

    m_raised.clear();
    QTest::mouseClick(m_window->button, Qt::LeftButton);
    QCOMPARE(pressed.count(), 1);
    QTest::keyClicks(m_window->edit, QStringLiteral("ab"));
    QCOMPARE(m_window->edit->text(), QStringLiteral("ab"));
    QVERIFY(m_raised.isEmpty());
}

void TestEditorLaunch::missingProgramLeavesWindowUsable()
{
    makeLauncher();
    m_launcher->setProgram(tempPath(QStringLiteral("Pellmark")));
    QSignalSpy finished(m_launcher.get(), &EditorLauncher::finished);
    QSignalSpy pressed(m_window->button, &QPushButton::clicked);

    m_launcher->start(0);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(m_launcher->processId(), qint64(0));
    QVERIFY(!m_launcher->isBlocking());
    QCOMPARE(prompter().messages.size(), 1);
    QCOMPARE(prompter().messages.at(0).icon, Prompter::Icon::Critical);
    QCOMPARE(prompter().messages.at(0).title, QStringLiteral("Error opening pellmark"));
    QCOMPARE(prompter().messages.at(0).text, QStringLiteral("Uknow error open proc. Code = %1").arg(ENOENT));

    QTest::mouseClick(m_window->button, Qt::LeftButton);
    QCOMPARE(pressed.count(), 1);
}

void TestEditorLaunch::editorOutlivesLauncher()
{
    makeLauncher();
    m_launcher->start(0);
    m_pid = m_launcher->processId();
    QVERIFY(m_pid > 0);

    m_launcher.reset();
    m_window.reset();
    QVERIFY(Processes::isRunning(m_pid));
    // It runs until it is told to stop: nothing ended it with the launcher.
    QCOMPARE(endEditors(), QList<int> { 0 });
}

void TestEditorLaunch::mainWindowStartsEditorOnce()
{
    QSettings(AppPaths::settingsFilePath(), QSettings::IniFormat).setValue(QStringLiteral("Main/Language"), 1);
    Startup::setLanguage(1);
    auto window = std::make_unique<VyxCalc>(
        nullptr, QStringLiteral("VornTestEditorLaunch") + QString::number(QCoreApplication::applicationPid()));
    EditorLauncher *launcher = window->editorLauncher();
    launcher->setProgram(StubPath);
    launcher->setRaiseFunction([this](qint64 pid) {
        m_raised << pid;
        return true;
    });
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));

    QTest::keyClick(window.get(), Qt::Key_M, Qt::ControlModifier);
    m_pid = launcher->processId();
    QVERIFY(m_pid > 0);
    QTRY_COMPARE(starts(), QStringList { QStringLiteral("ENG") });

    // The shortcut of the blocked window does not fire again; the key only raises the editor.
    QTest::keyClick(window.get(), Qt::Key_M, Qt::ControlModifier);
    // Ctrl and M arrive as two presses.
    QVERIFY(!m_raised.isEmpty());
    QCOMPARE(m_raised.count(m_pid), m_raised.size());

    // Closing Tarrow leaves the editor and its unsaved base alone: it runs until it is told to
    // stop, and it is the only one started.
    window->close();
    window.reset();
    QVERIFY(Processes::isRunning(m_pid));
    QCOMPARE(endEditors(), QList<int> { 0 });
    QCOMPARE(starts().size(), 1);
}

void TestEditorLaunch::idOfEndedEditorIsNeverRaised()
{
    Startup::setLanguage(0);
    auto window = std::make_unique<VyxCalc>(
        nullptr, QStringLiteral("VornTestEditorReuse") + QString::number(QCoreApplication::applicationPid()));
    EditorLauncher *launcher = window->editorLauncher();
    launcher->setProgram(StubPath);
    launcher->setPollInterval(20);
    launcher->setRaiseFunction([this](qint64 pid) {
        m_raised << pid;
        return true;
    });
    QSignalSpy finished(launcher, &EditorLauncher::finished);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));

    QTest::keyClick(window.get(), Qt::Key_M, Qt::ControlModifier);
    const qint64 ended = launcher->processId();
    m_pid = ended;
    QVERIFY(ended > 0);
    QTRY_COMPARE(starts().size(), 1);
    stopEditor();
    QVERIFY(finished.wait(10000));
    m_pid = 0;
    QFile::remove(tempPath(QStringLiteral("stop")));

    // Another program now runs under the editor's old id.
    launcher->setRunningFunction([ended](qint64 pid) { return pid == ended || Processes::isRunning(pid); });
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_M, Qt::ControlModifier);
    // A new editor starts; the other program is left alone.
    m_pid = launcher->processId();
    QVERIFY(m_pid > 0);
    QVERIFY(m_pid != ended);
    QTRY_COMPARE(starts().size(), 2);
    QVERIFY(!m_raised.contains(ended));
}

QTEST_MAIN(TestEditorLaunch)
#include "tst_editorlaunch.moc"
