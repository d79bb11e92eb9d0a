/*
 * Builds the translated reasons an XML reader gives for refusing a file. Each text goes through
 * QCoreApplication::translate in the XmlReasons context, so one translation context covers them
 * all. located() puts the line and column in front of any reason.
 */
#include "xmlreasons.h"

#include <QCoreApplication>

// Each text is translated when a reason is made, so it follows the language chosen at that time.
namespace XmlReasons {

QString located(qint64 line, qint64 column, const QString &reason)
{
    return QCoreApplication::translate("XmlReasons", "line %1, column %2: %3").arg(line).arg(column).arg(reason);
}

QString tooManyAttributes(int maximum)
{
    return QCoreApplication::translate("XmlReasons", "an element with more than %1 attributes").arg(maximum);
}

QString nestedTooDeep(int maximum)
{
    return QCoreApplication::translate("XmlReasons", "elements nested deeper than %1").arg(maximum);
}

QString documentType()
{
    return QCoreApplication::translate("XmlReasons", "a document type declaration (DOCTYPE) is not accepted");
}

QString notRegularFile()
{
    return QCoreApplication::translate("XmlReasons", "not a regular file");
}

QString wrongRoot(const QString &expected)
{
    return QCoreApplication::translate("XmlReasons", "the root element is not <%1>").arg(expected);
}

QString outOfPlace(const QString &element)
{
    return QCoreApplication::translate("XmlReasons", "<%1> is out of place").arg(element);
}

QString holds(const QString &outer, const QString &inner)
{
    // The two-argument arg() fills %1 and %2 in one pass, so an element name that itself contains
    // "%1" is not replaced a second time.
    return QCoreApplication::translate("XmlReasons", "<%1> holds <%2>").arg(outer, inner);
}

QString notATile(const QString &element)
{
    return QCoreApplication::translate("XmlReasons", "<%1> is no tile").arg(element);
}

} // namespace XmlReasons
