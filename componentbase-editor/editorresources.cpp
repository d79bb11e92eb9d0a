#include "editorresources.h"

#include "addressunitkind.h"
#include "addressunittypes.h"
#include "apppaths.h"

#include <QFileInfo>

namespace EditorResources {

QString windowIconPath()
{
    return AppPaths::resolve(QStringLiteral("./Resources/IconWindow/component_icon.png"));
}

QIcon windowIcon()
{
    return QIcon(windowIconPath());
}

QString iconFolderText()
{
    return QStringLiteral("./Resources/IconAU/");
}

QString iconFolder()
{
    return AppPaths::resolve(iconFolderText()) + QLatin1Char('/');
}

QIcon kindIcon(const QString &iconPath, int typeCode)
{
    const QString safe = AddressUnitKind::safeIconPath(iconPath);
    if (!safe.isEmpty()) {
        const QString file = AppPaths::resolve(safe);
        if (QFileInfo::exists(file))
            return QIcon(file);
    }
    if (AddressUnitTypes::isValidCode(typeCode)) {
        const QString standard
            = AppPaths::resolve(QStringLiteral("./Resources/IconTileView/icons_gost_48/%1.png").arg(typeCode));
        if (QFileInfo::exists(standard))
            return QIcon(standard);
    }
    return QIcon();
}

} // namespace EditorResources
