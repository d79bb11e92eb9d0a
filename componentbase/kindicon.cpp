#include "kindicon.h"

#include "addressunitkind.h"
#include "addressunittypes.h"
#include "apppaths.h"
#include "xmlfile.h"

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
    // Read now: an icon made from a file name would open the file only when it is painted.
    const QString file = filePath(iconPath, typeCode);
    QPixmap pixmap;
    if (file.isEmpty() || !readPicture(file, pixmap) || pixmap.isNull())
        return QIcon();
    return QIcon(pixmap);
}

bool readPicture(const QString &file, QPixmap &pixmap)
{
    pixmap = QPixmap();
    QByteArray bytes;
    if (!XmlFile::readFile(file, bytes)) {
        // What could not be read is a picture that cannot be loaded when it is a file or there is
        // nothing at all; anything else is no picture.
        const QFileInfo info(file);
        return !info.exists() || info.isFile();
    }
    // The content tells the format; the name's suffix serves for those that carry no signature.
    if (!pixmap.loadFromData(bytes)) {
        const QByteArray format = QFileInfo(file).suffix().toLower().toLatin1();
        if (!format.isEmpty())
            pixmap.loadFromData(bytes, format.constData());
    }
    return true;
}

} // namespace KindIcon
