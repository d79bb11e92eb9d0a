#include "componentbaselocation.h"

#include "apppaths.h"

#include <QFileInfo>

namespace ComponentBaseLocation {

QString fileName()
{
    return QStringLiteral("ComponentBase.cbvyx");
}

QString writerFolder()
{
    return AppPaths::siblingDataFolder(QStringLiteral("Tarrow"));
}

QString writerFilePath()
{
    return writerFolder() + QLatin1Char('/') + fileName();
}

QString fileToRead()
{
    const QString own = AppPaths::dataFolder() + QLatin1Char('/') + fileName();
    if (QFileInfo::exists(own))
        return own;
    return AppPaths::applicationDir() + QLatin1Char('/') + fileName();
}

} // namespace ComponentBaseLocation
