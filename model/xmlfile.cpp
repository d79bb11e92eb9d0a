#include "xmlfile.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// The document parser recurses once per level and would overflow the stack on a hostile file.
bool nestedTooDeep(const QByteArray &bytes)
{
    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(false);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > XmlFile::MaxDepth)
                return true;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return false;
}

// The whole file, or false when it cannot be opened or read.
bool readBytes(const QString &path, QByteArray &bytes)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly) || file.error() != QFileDevice::NoError)
        return false;
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}

// Replaces the file only once every byte is written, so a failure leaves the old file whole.
bool saveBytes(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}

} // namespace

namespace XmlFile {

QString read(const QString &path, QDomDocument &document)
{
    QByteArray bytes;
    if (!readBytes(path, bytes))
        return QCoreApplication::translate("QObject", "File not open!");
    if (nestedTooDeep(bytes) || !document.setContent(bytes))
        return QCoreApplication::translate("QObject", "Dom document not open!");
    return QString();
}

bool write(const QString &path, const QDomDocument &document)
{
    return saveBytes(path, document.toString(4).toUtf8());
}

bool writeStream(const QString &path, const std::function<void(QXmlStreamWriter &)> &body)
{
    QByteArray bytes;
    {
        QXmlStreamWriter writer(&bytes);
        writer.setCodec("UTF-8");
        writer.setAutoFormatting(true);
        writer.setAutoFormattingIndent(4);
        body(writer);
        if (writer.hasError())
            return false;
    }
    // Without a declaration the writer still opens the document with a line break.
    if (bytes.startsWith('\n'))
        bytes.remove(0, 1);
    bytes.append('\n');
    return saveBytes(path, bytes);
}

QString readStream(const QString &path, const std::function<void(QXmlStreamReader &)> &body)
{
    QByteArray bytes;
    if (!readBytes(path, bytes))
        return QCoreApplication::translate("QObject", "File not open!");
    QXmlStreamReader reader(bytes);
    // Prefixes are plain parts of names, as for the document parser.
    reader.setNamespaceProcessing(false);
    body(reader);
    // Whatever the body left unread must still be well-formed, as a document parser demands.
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError())
        return QCoreApplication::translate("QObject", "Dom document not open!");
    return QString();
}

QString formatDouble(double value)
{
    return QString::number(value, 'g', 16);
}

} // namespace XmlFile
