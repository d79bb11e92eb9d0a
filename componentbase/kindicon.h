// The picture of an address-unit kind: its own icon from the icon folder, else the standard
// picture of its type. Paths resolve against the application directory.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace KindIcon {

// "./Resources/IconAU/": the folder text that icon paths start with.
QString iconFolderText();
// The icon folder resolved against the application directory, with a trailing "/".
QString iconFolder();
// The standard picture of a type code ("./Resources/IconTileView/icons_gost_48/<code>.png",
// resolved); empty for a code outside the type list.
QString standardPicturePath(int typeCode);

// The file to show: the icon when the path names an existing plain file of the icon folder, else
// the standard picture of the type when it exists, else an empty text.
QString filePath(const QString &iconPath, int typeCode);
// The same as an icon; an empty icon when there is no file.
QIcon icon(const QString &iconPath, int typeCode);

// Reads the picture of a file, through a link too, and only when what is opened is a regular file:
// a FIFO or a device named by a file from outside would block the program. False when something
// else stands at the name; a missing file, or one that holds no image, gives true and a null pixmap.
bool readPicture(const QString &file, QPixmap &pixmap);

} // namespace KindIcon
