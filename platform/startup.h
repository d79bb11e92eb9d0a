// What Tarrow's start-up decides before its window exists: the solution named on the command
// line, the interface language and the translation files of that language.
#pragma once

#include <QString>
#include <QStringList>

class QTranslator;

namespace Startup {

// The file named after the program name: the arguments joined without a separator (a path with a
// blank arrives in pieces), backslashes turned into slashes, and a relative path made absolute
// against startDir, the directory the program was started in. Empty without arguments.
QString commandLineFile(const QStringList &arguments, const QString &startDir);

// "Main/Language" of the settings file: 0 Russian (also when missing), 1 English, other values
// mean no translation.
int readLanguage(const QString &settingsPath);

// Loads the translations of the language from the application directory: Qt's, the program's
// and the report engine's. A missing file leaves its translator empty.
void loadTranslations(int language, QTranslator &qt, QTranslator &program, QTranslator &reportEngine);

// The language read at start, for the parts that hand it on (the editor's command line).
int language();
void setLanguage(int language);

} // namespace Startup
