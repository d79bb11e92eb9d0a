// Which translation files Pellmark loads: from its one argument, or from settings.ini for an unknown code.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

struct LanguageChoice
{
    // File names in the application directory; an empty name loads nothing.
    QString qtTranslation;
    QString appTranslation;

    // The language text is "RUS" unless the command line holds exactly one argument.
    static QString languageText(const QStringList &arguments);

    // "RUS" and "ENG" choose directly. Any other text is reported (before the settings are read) and
    // Main/Language of the settings file decides: 0 (or missing) Russian, 1 English, else nothing.
    static LanguageChoice choose(const QStringList &arguments, const QString &settingsPath,
        const std::function<void(const QString &code)> &reportUnknown);
};
