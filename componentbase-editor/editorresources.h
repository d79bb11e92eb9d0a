// Files of the editor under the application directory: its window icon and the icon base folder.
#pragma once

#include <QIcon>
#include <QString>

namespace EditorResources {

// "./Resources/IconWindow/component_icon.png", resolved against the application directory.
QString windowIconPath();
QIcon windowIcon();

// "./Resources/IconAU/": the folder text that icon paths start with.
QString iconFolderText();
// The icon folder resolved against the application directory, with a trailing "/".
QString iconFolder();

// The picture of an address-unit kind: its icon when the path names a plain file of the icon
// folder, else the standard picture of its type; an empty icon when there is neither.
QIcon kindIcon(const QString &iconPath, int typeCode);

} // namespace EditorResources
