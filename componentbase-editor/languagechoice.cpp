/*
 * Picks the Qt and application translation files from the command line or, when that gives no
 * known code, from the settings file.
 */
#include "languagechoice.h"

#include <QSettings>

namespace {

LanguageChoice russian()
{
    return LanguageChoice { QStringLiteral("qtbase_ru.qm"), QStringLiteral("pk_ru.qm") };
}

LanguageChoice english()
{
    return LanguageChoice { QString(), QStringLiteral("pk_en.qm") };
}

} // namespace

QString LanguageChoice::languageText(const QStringList &arguments)
{
    // Exactly one argument after the program name is the code; any other count means "RUS".
    return arguments.size() == 2 ? arguments.at(1) : QStringLiteral("RUS");
}

LanguageChoice LanguageChoice::choose(const QStringList &arguments, const QString &settingsPath,
    const std::function<void(const QString &)> &reportUnknown)
{
    const QString code = languageText(arguments);
    if (code == QLatin1String("RUS"))
        return russian();
    if (code == QLatin1String("ENG"))
        return english();

    // An unknown code is reported first, and then the settings decide.
    if (reportUnknown)
        reportUnknown(code);
    const QSettings settings(settingsPath, QSettings::IniFormat);
    // A missing Main/Language value reads as 0 and gives Russian; any number other than 0 or 1
    // gives an empty choice.
    switch (settings.value(QStringLiteral("Main/Language")).toInt()) {
    case 0:
        return russian();
    case 1:
        return english();
    default:
        return LanguageChoice();
    }
}
