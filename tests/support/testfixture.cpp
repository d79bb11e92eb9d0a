/*
 * Sets up fresh state before each test function of a derived test class and tears it down
 * afterwards. init() creates a new temporary folder holding settings.ini and data/Tarrow, points
 * AppPaths at those and at the build's application directory, and installs a reset FakePrompter as
 * the Prompter. cleanup() removes all of this, restoring the working directory before the
 * temporary folder is deleted.
 */
#include "testfixture.h"

#include "apppaths.h"

#include <QDir>
#include <QStandardPaths>

TestFixture::TestFixture(QObject *parent)
    : QObject(parent)
{
    // Test mode sends QStandardPaths locations to test-only folders, so a run never touches the
    // user's real ones.
    QStandardPaths::setTestModeEnabled(true);
}

QString TestFixture::appDir()
{
    const QByteArray dir = qgetenv("VORN_APP_DIR");
    // An unset or empty variable gives an empty path, which initTestCase in the tool tests
    // rejects.
    return dir.isEmpty() ? QString() : QString::fromLocal8Bit(dir);
}

QString TestFixture::tempPath(const QString &name) const
{
    return name.isEmpty() ? m_temp->path() : m_temp->filePath(name);
}

QString TestFixture::dataFolder() const
{
    return m_temp->filePath(QStringLiteral("data/Tarrow"));
}

void TestFixture::init()
{
    m_workingDir = QDir::currentPath();
    // Resetting the pointer deletes the previous temporary folder, if there was one, before the
    // new one is created.
    m_temp.reset(new QTemporaryDir);
    QDir().mkpath(dataFolder());
    AppPaths::setApplicationDir(appDir());
    AppPaths::setSettingsFilePath(m_temp->filePath(QStringLiteral("settings.ini")));
    AppPaths::setDataFolder(dataFolder());
    m_prompter.reset();
    Prompter::install(&m_prompter);
}

void TestFixture::cleanup()
{
    Prompter::install(nullptr);
    AppPaths::setApplicationDir(QString());
    AppPaths::setSettingsFilePath(QString());
    AppPaths::setDataFolder(QString());
    // Before the temporary folder goes, in case a test made it the working directory.
    QDir::setCurrent(m_workingDir);
    m_temp.reset();
}
