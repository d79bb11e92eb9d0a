/*
 * Checks a kind's type code against the type list and screens icon paths, accepting only a plain
 * file name right under one of two prefixes.
 */
#include "addressunitkind.h"

#include "addressunittypes.h"

#include <QLatin1String>

bool AddressUnitKind::hasType() const
{
    return AddressUnitTypes::isValidCode(typeCode);
}

QString AddressUnitKind::safeIconPath(const QString &path)
{
    // The icon picker hands out "./Resources/IconAU/<file>"; the form without "./" means the same.
    static const QLatin1String prefixes[]
        = { QLatin1String("./Resources/IconAU/"), QLatin1String("Resources/IconAU/") };
    for (const QLatin1String &prefix : prefixes) {
        if (!path.startsWith(prefix))
            continue;
        const QString fileName = path.mid(prefix.size());
        if (fileName.isEmpty() || fileName.contains(QLatin1String("..")))
            return QString();
        // Separators, drive colons and control characters each give an empty result, so
        // "Resources/IconAU/sub/x.png" is refused.
        for (const QChar c : fileName) {
            if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20
                || c.unicode() == 0x7f)
                return QString();
        }
        return path;
    }
    return QString();
}
