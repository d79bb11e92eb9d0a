// Reading and writing the XML files of the program: one strict reader and one safe writer.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QDomDocument;
class QXmlStreamReader;
class QXmlStreamWriter;

namespace XmlFile {

// The deepest nesting of elements accepted from a file. Real schemes nest a few levels per
// branch; a deeper file is refused rather than overflowing the stack of a recursive reader.
constexpr int MaxDepth = 1000;

// Reads a regular file whole; refuses FIFOs, devices, directories, missing files. reason: a short text
// in the user's language ("not a regular file", the system's error string, ...).
bool readFile(const QString &path, QByteArray &bytes, QString *reason = nullptr);

// Accepts only well-formed XML 1.0: no DOCTYPE at all, no entity references beyond the five predefined and
// character references, no duplicate attributes, no NUL or other characters XML 1.0 forbids, nesting no
// deeper than MaxDepth, no element with more than AttributeScan::MaxAttributes attributes.
// reason: where and why, in the user's language (XmlReasons); the XML reader's own text as it gives it.
bool checkStrict(const QByteArray &bytes, QString *reason = nullptr);

// checkStrict + DOM parse: the document parser only ever sees bytes that pass the check.
bool parseDocument(const QByteArray &bytes, QDomDocument &document, QString *reason = nullptr);
// readFile + parseDocument.
bool readDocument(const QString &path, QDomDocument &document, QString *reason = nullptr);

// The one safe writer: QSaveFile, write, check, commit. reason: the system's error text.
bool saveFile(const QString &path, const QByteArray &bytes, QString *reason = nullptr);

// readDocument with the reason logged; returns an empty text, "File not open!" or "Dom document not open!".
QString read(const QString &path, QDomDocument &document);

// Writes the document (UTF-8, no byte-order mark, 4 spaces of indentation) through saveFile.
// Returns false on failure, with the reason logged.
bool write(const QString &path, const QDomDocument &document);

// Writes the file through saveFile with a stream writer set up as the documents are written
// (UTF-8, no declaration, 4 spaces of indentation); body writes the nodes.
bool writeStream(const QString &path, const std::function<void(QXmlStreamWriter &)> &body);

// Reads bytes with the rules of checkStrict (the attributes are counted before) in the same pass
// as body reads them: body gets the reader on the root element's start tag and reads that element
// (raiseError() refuses the text). reason: as for checkStrict.
bool readBytes(const QByteArray &bytes, const std::function<void(QXmlStreamReader &)> &body, QString *reason = nullptr);

// Reads the file as readBytes does. Returns the texts of read(), with the file name and the reason
// logged. For a file that is not well-formed, parseError (when given) gets where and why:
// "line L, column C: " and the reader's text.
QString readStream(
    const QString &path, const std::function<void(QXmlStreamReader &)> &body, QString *parseError = nullptr);

// False, with the reader's error raised, when an element depth elements deep (the root is 1)
// is deeper than MaxDepth.
bool checkDepth(QXmlStreamReader &reader, int depth);

// Skips the element whose start tag the reader is on, depth elements deep in the document
// (the root is 1), refusing nesting deeper than MaxDepth as checkStrict does.
void skipElement(QXmlStreamReader &reader, int depth);
// skipElement for an element of a project file that the reader does not take where it stands: one
// that is or holds a controller, a channel or a tile is an error instead, since skipping it would
// drop that part of the scheme and the next save would lose it for good.
void skipElementWithoutScheme(QXmlStreamReader &reader, int depth);

// Numbers in C's general notation with up to 16 significant digits (17 where 16 would read back
// as infinite), whatever the locale; a value that is not finite is written as 0, as read back.
QString formatDouble(double value);

} // namespace XmlFile
