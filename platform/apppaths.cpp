/*
 * Keeps optional overrides for the application directory, settings file and data folder in
 * file-level strings; each getter returns its override when one is set and the platform default
 * otherwise. resolve and settingsFilePath build on applicationDir, and siblingDataFolder on
 * dataFolder, so an override set first changes them too.
 */
#include "apppaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {
QString g_applicationDir;
QString g_settingsFile;
QString g_dataFolder;
} // namespace

namespace AppPaths {

QString applicationDir()
{
    if (!g_applicationDir.isEmpty())
        return g_applicationDir;
    return QCoreApplication::applicationDirPath();
}

void setApplicationDir(const QString &dir)
{
    // An empty dir clears the override, so the executable's directory is used again.
    g_applicationDir = dir.isEmpty() ? QString() : QDir::cleanPath(dir);
}

QString resolve(const QString &relativePath)
{
    if (QDir::isAbsolutePath(relativePath))
        return relativePath;
    return QDir::cleanPath(applicationDir() + QLatin1Char('/') + relativePath);
}

QString settingsFilePath()
{
    if (!g_settingsFile.isEmpty())
        return g_settingsFile;
    return applicationDir() + QStringLiteral("/settings.ini");
}

void setSettingsFilePath(const QString &path)
{
    // Kept as given, without cleaning; an empty path brings back the default.
    g_settingsFile = path;
}

QString dataFolder()
{
    if (!g_dataFolder.isEmpty())
        return g_dataFolder;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void setDataFolder(const QString &dir)
{
    g_dataFolder = dir.isEmpty() ? QString() : QDir::cleanPath(dir);
}

QString runtimeFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? QDir::tempPath() : QDir::cleanPath(folder);
}

QString siblingDataFolder(const QString &programName)
{
    QString own = QDir::cleanPath(dataFolder());
    // Example: "/x/share/App" with "Other" gives "/x/share/Other"; a folder without a slash gives
    // the bare name.
    const int slash = own.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return programName;
    return own.left(slash + 1) + programName;
}

} // namespace AppPaths
