// Files of the editor under the application directory: its window icon.
#pragma once

#include <QIcon>
#include <QString>

namespace EditorResources {

// "./Resources/IconWindow/component_icon.png", resolved against the application directory.
QString windowIconPath();
QIcon windowIcon();

} // namespace EditorResources
