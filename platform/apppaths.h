// Where the programs find their files: the application directory (resources, templates,
// translations, settings.ini) and the per-user data folders. Each can be injected in tests.
#pragma once

#include <QString>

namespace AppPaths {

// The directory of the running executable, unless a test set another one.
QString applicationDir();
void setApplicationDir(const QString &dir);

// Resolves a path the programs give relative to the application directory
// ("./Resources/...", "Resources/...", "./report/..."); absolute paths are returned as they are.
QString resolve(const QString &relativePath);

// "settings.ini" in the application directory, unless a test set another file.
QString settingsFilePath();
void setSettingsFilePath(const QString &path);

// This program's per-user data folder (named after the program), unless a test set another.
QString dataFolder();
void setDataFolder(const QString &dir);

// The user's own runtime folder (XDG_RUNTIME_DIR or Qt's stand-in for it), or the temporary folder
// when there is none. Whatever one program keeps there for the length of a session (the
// single-instance lock, the name of the base-changed flag) is the user's, not the machine's.
QString runtimeFolder();

// The per-user data folder of the program named programName: this program's own folder with
// its last element replaced by that name.
QString siblingDataFolder(const QString &programName);

} // namespace AppPaths
