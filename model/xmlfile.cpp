#include "xmlfile.h"

#include "attributescan.h"
#include "xmlreasons.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtGlobal>

#include <cmath>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

void setReason(QString *reason, const QString &text)
{
    if (reason)
        *reason = text;
}

QString located(const QXmlStreamReader &reader)
{
    return XmlReasons::located(reader.lineNumber(), reader.columnNumber(), reader.errorString());
}

// Moves the reader to the root element's start tag, refusing what the prolog must not hold.
bool readProlog(QXmlStreamReader &reader)
{
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            return true;
        case QXmlStreamReader::DTD:
            // A document type declaration can declare entities whose expansion has no bound; none
            // of our files has one, so any is refused.
            reader.raiseError(XmlReasons::documentType());
            return false;
        default:
            break;
        }
    }
    return false;
}

// Reads on to the end of the document, with the rules of checkStrict; depth: the reader's
// present depth.
void readRest(QXmlStreamReader &reader, int depth)
{
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            XmlFile::checkDepth(reader, ++depth);
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::DTD:
            reader.raiseError(XmlReasons::documentType());
            break;
        case QXmlStreamReader::EntityReference:
            // Only a declared entity is reported so; without a DTD none can be.
            reader.raiseError(QStringLiteral("entity reference to %1").arg(reader.name()));
            break;
        default:
            break;
        }
    }
}

void setUp(QXmlStreamReader &reader)
{
    // Prefixes are plain parts of names, as for the document parser; the reader then still
    // refuses duplicate attributes, undeclared entities and every character XML 1.0 forbids.
    reader.setNamespaceProcessing(false);
}

void logFailure(const QString &path, const QString &reason)
{
    qWarning().noquote() << QStringLiteral("%1: %2").arg(path, reason);
}

} // namespace

namespace XmlFile {

bool readFile(const QString &path, QByteArray &bytes, QString *reason)
{
    bytes.clear();
    if (path.isEmpty()) {
        setReason(reason, QStringLiteral("no file name"));
        return false;
    }
    QFile file;
#ifdef Q_OS_UNIX
    // Opened without blocking, so a FIFO cannot hang the program before it is found out; what
    // was opened is checked, not the name, which could be replaced in between.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        setReason(reason, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        setReason(reason, XmlReasons::notRegularFile());
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        setReason(reason, file.errorString());
        return false;
    }
#else
    if (!QFileInfo(path).isFile()) {
        setReason(reason, XmlReasons::notRegularFile());
        return false;
    }
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setReason(reason, file.errorString());
        return false;
    }
#endif
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        setReason(reason, file.errorString());
        bytes.clear();
        return false;
    }
    return true;
}

bool checkStrict(const QByteArray &bytes, QString *reason)
{
    if (!AttributeScan::check(bytes, reason))
        return false;
    QXmlStreamReader reader(bytes);
    setUp(reader);
    if (readProlog(reader))
        readRest(reader, 1);
    if (!reader.hasError())
        return true;
    setReason(reason, located(reader));
    return false;
}

// The document parser accepts duplicate attributes, undeclared entities and forbidden
// characters, and recurses once per level: it only ever sees bytes that passed checkStrict.
bool parseDocument(const QByteArray &bytes, QDomDocument &document, QString *reason)
{
    if (!checkStrict(bytes, reason))
        return false;
    QString message;
    int line = 0;
    int column = 0;
    if (document.setContent(bytes, false, &message, &line, &column))
        return true;
    setReason(reason, XmlReasons::located(line, column, message));
    return false;
}

bool readDocument(const QString &path, QDomDocument &document, QString *reason)
{
    QByteArray bytes;
    return readFile(path, bytes, reason) && parseDocument(bytes, document, reason);
}

bool saveFile(const QString &path, const QByteArray &bytes, QString *reason)
{
    // Replaces the file only once every byte is written, so a failure leaves the old file whole.
    // Qt 5's commit() misses an error of the last flush (a full disk) and would put the short file
    // in place of the old one: the flush is checked first.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() || !file.commit()) {
        setReason(reason, file.errorString());
        file.cancelWriting();
        return false;
    }
    return true;
}

QString read(const QString &path, QDomDocument &document)
{
    QByteArray bytes;
    QString reason;
    if (!readFile(path, bytes, &reason)) {
        logFailure(path, reason);
        return QCoreApplication::translate("QObject", "File not open!");
    }
    if (!parseDocument(bytes, document, &reason)) {
        logFailure(path, reason);
        return QCoreApplication::translate("QObject", "Dom document not open!");
    }
    return QString();
}

bool write(const QString &path, const QDomDocument &document)
{
    QString reason;
    if (saveFile(path, document.toString(4).toUtf8(), &reason))
        return true;
    logFailure(path, reason);
    return false;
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
        if (writer.hasError()) {
            logFailure(path, QStringLiteral("the document could not be written"));
            return false;
        }
    }
    // Without a declaration the writer still opens the document with a line break.
    if (bytes.startsWith('\n'))
        bytes.remove(0, 1);
    bytes.append('\n');
    QString reason;
    if (saveFile(path, bytes, &reason))
        return true;
    logFailure(path, reason);
    return false;
}

bool readBytes(const QByteArray &bytes, const std::function<void(QXmlStreamReader &)> &body, QString *reason)
{
    if (!AttributeScan::check(bytes, reason))
        return false;
    QXmlStreamReader reader(bytes);
    setUp(reader);
    if (readProlog(reader)) {
        body(reader);
        // What the body left unread must still be well-formed; the root's end tag is at depth 0.
        readRest(reader, reader.isEndElement() ? 0 : 1);
    }
    if (!reader.hasError())
        return true;
    setReason(reason, located(reader));
    return false;
}

QString readStream(const QString &path, const std::function<void(QXmlStreamReader &)> &body, QString *parseError)
{
    QByteArray bytes;
    QString reason;
    if (!readFile(path, bytes, &reason)) {
        logFailure(path, reason);
        return QCoreApplication::translate("QObject", "File not open!");
    }
    if (!readBytes(bytes, body, &reason)) {
        logFailure(path, reason);
        setReason(parseError, reason);
        return QCoreApplication::translate("QObject", "Dom document not open!");
    }
    return QString();
}

bool checkDepth(QXmlStreamReader &reader, int depth)
{
    if (depth <= MaxDepth)
        return true;
    reader.raiseError(XmlReasons::nestedTooDeep(MaxDepth));
    return false;
}

namespace {

bool isSchemeElement(const QStringRef &name)
{
    return name == QLatin1String("VYX") || name == QLatin1String("Channel") || name == QLatin1String("Sensor")
        || name == QLatin1String("Node") || name == QLatin1String("Line");
}

// Reads to the end of the element the reader is on. With refuseScheme, that element or one below
// it that is a controller, a channel or a tile raises an error instead of being passed over.
void skipTo(QXmlStreamReader &reader, int depth, bool refuseScheme)
{
    const QString skipped = refuseScheme ? reader.name().toString() : QString();
    if (refuseScheme && isSchemeElement(reader.name())) {
        reader.raiseError(XmlReasons::outOfPlace(skipped));
        return;
    }
    const int start = depth;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (!checkDepth(reader, ++depth))
                return;
            const QStringRef name = reader.name();
            if (refuseScheme && isSchemeElement(name)) {
                reader.raiseError(XmlReasons::holds(skipped, name.toString()));
                return;
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            if (--depth < start)
                return;
            break;
        default:
            break;
        }
    }
}

} // namespace

void skipElement(QXmlStreamReader &reader, int depth)
{
    skipTo(reader, depth, false);
}

void skipElementWithoutScheme(QXmlStreamReader &reader, int depth)
{
    skipTo(reader, depth, true);
}

QString formatDouble(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    // A whole number of up to 15 digits is written by 'g' with 16 digits as a plain integer; the
    // integer path gives the same text for a fraction of the cost.
    if (std::fabs(value) < 1e15 && value == std::trunc(value))
        return QString::number(static_cast<qint64>(value));
    const QString text = QString::number(value, 'g', 16);
    // Only the very largest doubles round up past the largest finite one at 16 digits; the
    // check reads the text back for those alone, as every tile of every snapshot passes here.
    if (std::fabs(value) < 1e308 || std::isfinite(text.toDouble()))
        return text;
    return QString::number(value, 'g', 17);
}

} // namespace XmlFile
