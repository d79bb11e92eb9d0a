// Why an XML reader refused a file, in the user's language: the readers of every module give these
// texts, and a broken file's box shows them below its name.
#pragma once

#include <QString>

namespace XmlReasons {

// "line L, column C: " followed by the reason; the reason may be the XML reader's own text.
QString located(qint64 line, qint64 column, const QString &reason);
QString tooManyAttributes(int maximum);
QString nestedTooDeep(int maximum);
QString documentType();
QString notRegularFile();
// Our own files' structure: an element the reader takes from nowhere else.
QString wrongRoot(const QString &expected);
QString outOfPlace(const QString &element);
QString holds(const QString &outer, const QString &inner);
QString notATile(const QString &element);

} // namespace XmlReasons
