// Reading and writing the XML documents of solutions and projects.
#pragma once

#include <QString>

class QDomDocument;

namespace XmlFile {

// Parses the file into document. Returns an empty text, "File not open!" or "Dom document not open!".
QString read(const QString &path, QDomDocument &document);

// Writes the document (UTF-8, no byte-order mark, 4 spaces of indentation) through a save file,
// so the existing file stays whole when anything fails. Returns false on failure.
bool write(const QString &path, const QDomDocument &document);

// Numbers in C's general notation with up to 16 significant digits, whatever the locale.
QString formatDouble(double value);

} // namespace XmlFile
