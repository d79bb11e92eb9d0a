/*
 * Builds the component base paths from one file name: the writer's file in a sibling data folder,
 * the starter file in the application directory, and fileToRead choosing between a given folder's
 * file and the starter.
 */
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

QString starterFilePath()
{
    return AppPaths::applicationDir() + QLatin1Char('/') + fileName();
}

QString fileToRead(const QString &firstFolder)
{
    const QString first = firstFolder + QLatin1Char('/') + fileName();
    // An empty folder would give "/ComponentBase.cbvyx" at the filesystem root, so it is checked
    // before the file is looked for.
    if (!firstFolder.isEmpty() && QFileInfo::exists(first))
        return first;
    return starterFilePath();
}

} // namespace ComponentBaseLocation
