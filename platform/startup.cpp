/*
 * Start-up helpers that need no window: a command-line path made absolute, the language number
 * read from the INI settings, and the translation files loaded for it. A process-wide copy of that
 * number is stored by setLanguage() and read back by language().
 */
#include "startup.h"

#include "apppaths.h"

#include <QDebug>
#include <QDir>
#include <QSettings>
#include <QTranslator>

namespace {
// Zero until setLanguage() is called, the same number readLanguage() gives for Russian.
int g_language = 0;
}

namespace Startup {

QString commandLineFile(const QStringList &arguments, const QString &startDir)
{
    // Only the program name, or no arguments at all, means no file.
    if (arguments.size() <= 1)
        return QString();
    // Example: arguments {"prog", "sub\\a.xml"} with startDir "/home/u" join to "sub\\a.xml",
    // become "sub/a.xml", and resolve to "/home/u/sub/a.xml".
    QString path = arguments.mid(1).join(QString());
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // If every argument is empty, the result stays empty rather than becoming startDir.
    if (path.isEmpty() || QDir::isAbsolutePath(path))
        return path;
    return QDir::cleanPath(QDir(startDir).absoluteFilePath(path));
}

int readLanguage(const QString &settingsPath)
{
    const QSettings settings(settingsPath, QSettings::IniFormat);
    qDebug("Settings is loaded...");
    // toInt() of a missing key gives 0, so no setting means Russian.
    const int language = settings.value(QStringLiteral("Main/Language")).toInt();
    qDebug().noquote() << QString(QStringLiteral("main(). valueLanguage = ") + QString::number(language));
    return language;
}

void loadTranslations(int language, QTranslator &qt, QTranslator &program, QTranslator &reportEngine)
{
    switch (language) {
    case 0:
        qDebug("Rus lang is installed");
        qt.load(AppPaths::resolve(QStringLiteral("qtbase_ru.qm")));
        qDebug("Rus additional lang is installed");
        program.load(AppPaths::resolve(QStringLiteral("vyx_ru.qm")));
        qDebug("Rus limereport lang is installed");
        reportEngine.load(AppPaths::resolve(QStringLiteral("limereport_ru.qm")));
        break;
    case 1:
        qDebug("Eng lang is installed");
        // English loads only the program's file; the Qt and report-engine translators stay empty.
        program.load(AppPaths::resolve(QStringLiteral("vyx_en.qm")));
        break;
    default:
        break;
    }
}

int language()
{
    return g_language;
}

void setLanguage(int language)
{
    g_language = language;
}

} // namespace Startup
