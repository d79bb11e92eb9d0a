// Reading and writing the XML documents of solutions and projects.
#pragma once

#include <QString>

#include <functional>

class QDomDocument;
class QXmlStreamReader;
class QXmlStreamWriter;

namespace XmlFile {

// The deepest nesting of elements accepted from a file. Real schemes nest a few levels per
// branch; a deeper file is refused rather than overflowing the stack of the recursive readers.
constexpr int MaxDepth = 1000;

// Parses the file into document. Returns an empty text, "File not open!" or "Dom document not open!".
QString read(const QString &path, QDomDocument &document);

// Writes the document (UTF-8, no byte-order mark, 4 spaces of indentation) through a save file,
// so the existing file stays whole when anything fails. Returns false on failure.
bool write(const QString &path, const QDomDocument &document);

// Writes the file through a save file with a stream writer set up as the documents are written
// (UTF-8, no declaration, 4 spaces of indentation); body writes the nodes.
bool writeStream(const QString &path, const std::function<void(QXmlStreamWriter &)> &body);

// Reads the whole file and hands a stream reader over its bytes to body, which reads the
// document; returns the same texts as read(), "Dom document not open!" when the XML is broken.
QString readStream(const QString &path, const std::function<void(QXmlStreamReader &)> &body);

// Numbers in C's general notation with up to 16 significant digits, whatever the locale.
QString formatDouble(double value);

} // namespace XmlFile
