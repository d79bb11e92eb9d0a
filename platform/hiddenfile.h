// Marks a file hidden in the file manager. Linux has no hidden attribute: the "~" at the front
// of the backup names is all there is, so this does nothing there.
#pragma once

#include <QString>

void markHidden(const QString &filePath);
