/*
 * Resolves the window icon's fixed relative path against the application directory and wraps it as
 * a QIcon.
 */
#include "editorresources.h"

#include "apppaths.h"

namespace EditorResources {

QString windowIconPath()
{
    return AppPaths::resolve(QStringLiteral("./Resources/IconWindow/component_icon.png"));
}

QIcon windowIcon()
{
    return QIcon(windowIconPath());
}

} // namespace EditorResources
