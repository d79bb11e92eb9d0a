#include "kindicon.h"

#include "addressunitkind.h"
#include "addressunittypes.h"
#include "apppaths.h"

#include <QFileInfo>

namespace KindIcon {

QString iconFolderText()
{
    return QStringLiteral("./Resources/IconAU/");
}

QString iconFolder()
{
    return AppPaths::resolve(iconFolderText()) + QLatin1Char('/');
}

QString standardPicturePath(int typeCode)
{
    if (!AddressUnitTypes::isValidCode(typeCode))
        return QString();
    return AppPaths::resolve(QStringLiteral("./Resources/IconTileView/icons_gost_48/%1.png").arg(typeCode));
}

QString filePath(const QString &iconPath, int typeCode)
{
    const QString safe = AddressUnitKind::safeIconPath(iconPath);
    if (!safe.isEmpty()) {
        const QString file = AppPaths::resolve(safe);
        if (QFileInfo(file).isFile())
            return file;
    }
    const QString standard = standardPicturePath(typeCode);
    if (!standard.isEmpty() && QFileInfo(standard).isFile())
        return standard;
    return QString();
}

QIcon icon(const QString &iconPath, int typeCode)
{
    const QString file = filePath(iconPath, typeCode);
    return file.isEmpty() ? QIcon() : QIcon(file);
}

} // namespace KindIcon
