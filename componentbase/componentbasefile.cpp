/*
 * Reads the component base XML into records and writes it back, keeping a backup of the file it
 * replaces. read walks root, then Cables, then Sensors by position, turning each Cable and Sensor
 * element into a record through NumberReader, which collects the number attributes that fail.
 * reportInvalid lists those records by position and message while leaving them in the base. toXml
 * writes the same attributes in a fixed order and puts back the kept texts of invalid records.
 * save copies the existing file to the "~" backup before writing, and acceptRead turns a read
 * status into a message box with the caller's texts.
 */
#include "componentbasefile.h"

#include "prompter.h"

#include "addressunittypes.h"
#include "xmlfile.h"
#include "xmlio.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QXmlStreamWriter>

#include <cmath>

namespace {

// Translation context for every message of this file; the texts below are only marked for
// translation here and are translated when shown.
const char *const kContext = "Pellmark";
const char *const kFileNotOpen = QT_TRANSLATE_NOOP("Pellmark", "File base is not open!");
const char *const kNoCables = QT_TRANSLATE_NOOP("Pellmark", "Document base Cables is not opening!");
const char *const kNoSensors = QT_TRANSLATE_NOOP("Pellmark", "Document base Address Unit is not opening!");
const char *const kBackupError = QT_TRANSLATE_NOOP("Pellmark", "Backup error!");
const char *const kNotSaved = QT_TRANSLATE_NOOP("Pellmark", "File base is not saved!");
const char *const kInvalidCable
    = QT_TRANSLATE_NOOP("Pellmark", "Cable \"%1\" has a negative, unreadable or infinite value: %2");
const char *const kInvalidKind
    = QT_TRANSLATE_NOOP("Pellmark", "Address unit \"%1\" has a negative, unreadable or infinite value: %2");

// Which parts read collects: Kinds skips collecting cables but still needs the Cables element in
// place, and Cables never looks for Sensors.
enum class Part { Cables, Kinds, Both };

// A name or value shown in the list of invalid records: a damaged file may hold megabytes in one
// attribute, which neither the message log nor a message box should carry whole.
QString shown(const QString &text)
{
    // Example: a 100-character name shows as its first 40 characters followed by an ellipsis.
    constexpr int MaxShown = 40;
    return text.size() <= MaxShown ? text : text.left(MaxShown) + QChar(0x2026);
}

// Reads the numbers of one element. An absent or empty attribute reads as 0, as the editor shows an
// empty cell; any other text must be a number of at least 0, finite in single precision and not
// turned into 0 by it, or the attribute is listed in bad.
class NumberReader
{
public:
    explicit NumberReader(const QDomElement &element)
        : m_element(element)
    {
    }

    // Returns the parsed value even when the attribute is listed as bad; the caller learns from
    // bad() whether to keep the raw texts instead.
    double number(const QString &name)
    {
        const QString text = m_element.attribute(name);
        if (text.isEmpty())
            return 0.0;
        bool ok = false;
        const double value = text.toDouble(&ok);
        // The editor keeps these numbers in single precision: one beyond its range would be saved
        // as "inf", and one below it as 0, which for a resistance makes a cable without loss.
        const float stored = float(value);
        // Example: "1e40" is a finite double but becomes infinite as a float, and "1e-50" is
        // nonzero but becomes 0.0f; both are listed. "-0" passes, as it compares equal to 0.
        if (!ok || !std::isfinite(value) || value < 0.0 || !std::isfinite(stored) || (value != 0.0 && stored == 0.0f))
            m_bad << name + QStringLiteral("=\"") + shown(text) + QLatin1Char('"');
        return value;
    }

    int integer(const QString &name)
    {
        const QString text = m_element.attribute(name);
        if (text.isEmpty())
            return 0;
        bool ok = false;
        // toInt fails on texts such as "3.5" or values beyond the int range, giving 0 with ok
        // false.
        const int value = text.toInt(&ok);
        if (!ok || value < 0)
            m_bad << name + QStringLiteral("=\"") + shown(text) + QLatin1Char('"');
        return value;
    }

    QStringList bad() const { return m_bad; }

private:
    // Held by reference, so the reader must not outlive its element; in cableFrom and kindFrom
    // both are locals of the same call.
    const QDomElement &m_element;
    QStringList m_bad;
};

// Reports only records with bad numbers: the position goes into the caller's index list, and a
// translated line naming the record and its bad attributes goes into invalidRecords.
void reportInvalid(ComponentBaseFile::ReadResult &result, QVector<int> &positions, int position, const char *text,
    const QString &name, const QStringList &bad)
{
    if (bad.isEmpty())
        return;
    positions.append(position);
    result.invalidRecords.append(
        QCoreApplication::translate(kContext, text).arg(shown(name), bad.join(QStringLiteral(", "))));
}

CableRecord cableFrom(const QDomElement &e, QStringList &bad)
{
    NumberReader numbers(e);
    CableRecord c;
    c.name = e.attribute(QStringLiteral("Name"));
    // Size is kept both as text, written back unchanged, and as a number for calculations, so only
    // the other two texts need keeping when a number fails.
    c.sizeText = e.attribute(QStringLiteral("Size"));
    c.sizeMm = numbers.number(QStringLiteral("Size"));
    c.resistanceOhmPerKm = numbers.number(QStringLiteral("Resistance"));
    c.capacityNfPerKm = numbers.number(QStringLiteral("Capacity"));
    bad = numbers.bad();
    // With any bad number, the raw texts of resistance and capacity are both kept, so toXml writes
    // them back instead of the parsed values.
    if (!bad.isEmpty()) {
        c.keepsTexts = true;
        c.resistanceText = e.attribute(QStringLiteral("Resistance"));
        c.capacityText = e.attribute(QStringLiteral("Capacity"));
    }
    return c;
}

int typeCodeFrom(const QDomElement &e)
{
    // An absent code reads as 0; anything that is no valid index means "no type".
    if (!e.hasAttribute(QStringLiteral("TypeAU")))
        return 0;
    bool ok = false;
    const int code = e.attribute(QStringLiteral("TypeAU")).toInt(&ok);
    // Example: "7" gives 7, while an out-of-range number or a non-number gives NoType.
    return ok && AddressUnitTypes::isValidCode(code) ? code : AddressUnitKind::NoType;
}

AddressUnitKind kindFrom(const QDomElement &e, QStringList &bad)
{
    NumberReader numbers(e);
    AddressUnitKind k;
    k.name = e.attribute(QStringLiteral("Name"));
    k.consumptionMa = numbers.number(QStringLiteral("Consumption"));
    k.maxAddressCount = numbers.integer(QStringLiteral("MaxCountAddress"));
    // Not checked as a number: any text that does not parse as a nonzero integer reads as false.
    k.hasInsulator = e.attribute(QStringLiteral("HasInsulator")).toInt() != 0;
    k.iconPath = e.attribute(QStringLiteral("PathIcon"));
    k.typeCode = typeCodeFrom(e);
    bad = numbers.bad();
    if (!bad.isEmpty()) {
        k.keepsTexts = true;
        k.consumptionText = e.attribute(QStringLiteral("Consumption"));
        k.maxAddressCountText = e.attribute(QStringLiteral("MaxCountAddress"));
    }
    return k;
}

// Sets the failing status and a log line with the native path, and hands the result back so
// callers can return in one step; records read before the failure stay in it.
ComponentBaseFile::ReadResult refuse(ComponentBaseFile::ReadResult &result, ComponentBaseFile::ReadStatus status,
    const QString &path, const QString &reason)
{
    result.status = status;
    result.detail = QStringLiteral("Component base %1: %2").arg(QDir::toNativeSeparators(path), reason);
    qWarning("%s", qUtf8Printable(result.detail));
    return result;
}

ComponentBaseFile::ReadResult read(const QString &path, Part part)
{
    using ComponentBaseFile::ReadStatus;
    ComponentBaseFile::ReadResult result;
    // A missing file is a quiet status: no log and no detail.
    if (!QFileInfo::exists(path)) {
        result.status = ReadStatus::Missing;
        return result;
    }
    QByteArray bytes;
    QString reason;
    if (!XmlFile::readFile(path, bytes, &reason))
        return refuse(result, ReadStatus::OpenFailed, path, reason);
    QDomDocument doc;
    // A document that does not parse is reported as NoCables, the same as one with the wrong
    // layout.
    if (!XmlFile::parseDocument(bytes, doc, &reason))
        return refuse(result, ReadStatus::NoCables, path, reason);

    // The document's first node is taken as the root, whatever its name: a declaration or a
    // comment in front of it makes the base unreadable for every reader.
    const QDomNode cables = doc.firstChild().firstChild();
    // For an empty document the node is null, which is not an element, so that case is refused
    // here too.
    if (!cables.isElement() || cables.toElement().tagName() != QLatin1String("Cables"))
        return refuse(result, ReadStatus::NoCables, path, QStringLiteral("the root's first child is not \"Cables\""));
    if (part != Part::Kinds) {
        for (QDomNode n = cables.firstChild(); !n.isNull(); n = n.nextSibling()) {
            const QDomElement e = n.toElement();
            // Nodes of other kinds or names inside Cables are skipped without complaint.
            if (e.isNull() || e.tagName() != QLatin1String("Cable"))
                continue;
            QStringList bad;
            result.base.cables.append(cableFrom(e, bad));
            // The position is the index the record just got, so invalidCables lines up with
            // base.cables.
            reportInvalid(result, result.invalidCables, result.base.cables.size() - 1, kInvalidCable,
                result.base.cables.last().name, bad);
        }
    }
    if (part != Part::Cables) {
        // Sensors must be the very next sibling of Cables; when it is not, the file is refused
        // with NoSensors and the cables collected above stay in the result.
        const QDomNode sensors = cables.nextSibling();
        if (!sensors.isElement() || sensors.toElement().tagName() != QLatin1String("Sensors"))
            return refuse(
                result, ReadStatus::NoSensors, path, QStringLiteral("\"Cables\" is not followed by \"Sensors\""));
        for (QDomNode n = sensors.firstChild(); !n.isNull(); n = n.nextSibling()) {
            const QDomElement e = n.toElement();
            if (e.isNull() || e.tagName() != QLatin1String("Sensor"))
                continue;
            QStringList bad;
            result.base.kinds.append(kindFrom(e, bad));
            reportInvalid(result, result.invalidKinds, result.base.kinds.size() - 1, kInvalidKind,
                result.base.kinds.last().name, bad);
        }
    }
    // Invalid records do not change the status: the read is still Ok, and the list is logged once
    // for the whole file.
    if (!result.invalidRecords.isEmpty()) {
        qWarning("Component base %s: records with invalid values:\n%s", qUtf8Printable(QDir::toNativeSeparators(path)),
            qUtf8Printable(result.invalidRecords.join(QLatin1Char('\n'))));
    }
    result.status = ReadStatus::Ok;
    return result;
}

// Attribute texts as every file of the programs writes them.
void writeText(QXmlStreamWriter &writer, const QString &name, const QString &value)
{
    writer.writeAttribute(name, xmlSafeText(value));
}

} // namespace

namespace ComponentBaseFile {

QString ReadResult::errorText() const
{
    switch (status) {
    case ReadStatus::OpenFailed:
        return QCoreApplication::translate(kContext, kFileNotOpen);
    case ReadStatus::NoCables:
        return QCoreApplication::translate(kContext, kNoCables);
    case ReadStatus::NoSensors:
        return QCoreApplication::translate(kContext, kNoSensors);
    case ReadStatus::Ok:
    case ReadStatus::Missing:
        break;
    }
    return QString();
}

QString SaveResult::errorText() const
{
    switch (status) {
    case SaveStatus::BackupError:
        return QCoreApplication::translate(kContext, kBackupError);
    case SaveStatus::WriteError: {
        const QString text = QCoreApplication::translate(kContext, kNotSaved);
        // The reason from the save, when there is one, goes on a second line.
        return detail.isEmpty() ? text : text + QLatin1Char('\n') + detail;
    }
    case SaveStatus::Saved:
        break;
    }
    return QString();
}

ReadResult load(const QString &path)
{
    return read(path, Part::Both);
}

ReadResult readCables(const QString &path)
{
    return read(path, Part::Cables);
}

ReadResult readKinds(const QString &path)
{
    return read(path, Part::Kinds);
}

QVector<CableRecord> ReadResult::usableCables() const
{
    QVector<CableRecord> cables;
    // read appends each invalid position once, so this is the exact count of usable cables.
    cables.reserve(base.cables.size() - invalidCables.size());
    for (int i = 0; i < base.cables.size(); ++i) {
        if (!invalidCables.contains(i))
            cables.append(base.cables.at(i));
    }
    return cables;
}

// Missing returns false without a box. NoSensors fails only a reader that needs kinds, and the
// others accept the cables. A status whose text in texts is empty is accepted as well.
bool acceptRead(const ReadResult &read, const FailureTexts &texts, bool kindsNeeded)
{
    QString error;
    switch (read.status) {
    case ReadStatus::Missing:
        return false;
    case ReadStatus::OpenFailed:
        error = texts.openFailed;
        break;
    case ReadStatus::NoCables:
        error = texts.notReadable;
        break;
    case ReadStatus::NoSensors:
        if (kindsNeeded)
            error = texts.notReadable;
        break;
    case ReadStatus::Ok:
        break;
    }
    if (error.isEmpty())
        return true;
    Prompter::show(Prompter::Icon::NoIcon, nullptr, texts.title, error, texts.ok, texts.windowIcon);
    return false;
}

QString formatNumber(double value)
{
    // Rounding through float first matches the single precision the editor keeps: 0.1 as a float
    // is 0.100000001, which prints as "0.1" at 6 digits, so no noise digits reach the file.
    return QString::number(static_cast<double>(static_cast<float>(value)), 'g', 6);
}

QByteArray toXml(const ComponentBase &base)
{
    QByteArray bytes;
    {
        // The writer lives in its own block so it has finished with bytes before they are edited
        // below.
        QXmlStreamWriter w(&bytes);
        w.setCodec("UTF-8");
        w.setAutoFormatting(true);
        w.setAutoFormattingIndent(4);
        w.writeStartElement(QStringLiteral("ComponentsBase"));
        w.writeStartElement(QStringLiteral("Cables"));
        for (const CableRecord &c : base.cables) {
            w.writeEmptyElement(QStringLiteral("Cable"));
            writeText(w, QStringLiteral("Name"), c.name);
            writeText(w, QStringLiteral("Size"), c.sizeText);
            writeText(
                w, QStringLiteral("Resistance"), c.keepsTexts ? c.resistanceText : formatNumber(c.resistanceOhmPerKm));
            writeText(w, QStringLiteral("Capacity"), c.keepsTexts ? c.capacityText : formatNumber(c.capacityNfPerKm));
        }
        w.writeEndElement();
        w.writeStartElement(QStringLiteral("Sensors"));
        for (const AddressUnitKind &k : base.kinds) {
            w.writeEmptyElement(QStringLiteral("Sensor"));
            writeText(w, QStringLiteral("Name"), k.name);
            writeText(
                w, QStringLiteral("Consumption"), k.keepsTexts ? k.consumptionText : formatNumber(k.consumptionMa));
            writeText(w, QStringLiteral("MaxCountAddress"),
                k.keepsTexts ? k.maxAddressCountText : QString::number(k.maxAddressCount));
            writeText(w, QStringLiteral("HasInsulator"), k.hasInsulator ? QStringLiteral("1") : QStringLiteral("0"));
            writeText(w, QStringLiteral("PathIcon"), k.iconPath);
            // A kind for which hasType() is false is written with the NoType code, whatever
            // typeCode holds.
            writeText(
                w, QStringLiteral("TypeAU"), QString::number(k.hasType() ? k.typeCode : int(AddressUnitKind::NoType)));
        }
        w.writeEndElement();
        w.writeEndElement();
        w.writeEndDocument();
    }
    // Without a declaration the writer still opens the document with a line break.
    if (bytes.startsWith('\n'))
        bytes.remove(0, 1);
    return bytes;
}

QString backupPath(const QString &path)
{
    const QFileInfo info(path);
    // Example: "dir/ComponentBase.cbvyx" gives "dir/~ComponentBase.cbvyx"; a bare file name gives
    // "./~" followed by the name.
    return info.path() + QStringLiteral("/~") + info.fileName();
}

SaveResult save(const QString &path, const ComponentBase &base)
{
    SaveResult result;
    // The existing file is read and backed up before the new bytes go out, and a failure of either
    // step returns before anything is written.
    if (QFileInfo::exists(path)) {
        // The base is not overwritten without its backup.
        QByteArray previous;
        if (!XmlFile::readFile(path, previous, &result.detail)) {
            result.status = SaveStatus::BackupError;
            return result;
        }
        // An empty file holds nothing worth keeping; the older backup stays.
        if (!previous.isEmpty() && !XmlFile::saveFile(backupPath(path), previous, &result.detail)) {
            result.status = SaveStatus::BackupError;
            return result;
        }
    }
    if (!XmlFile::saveFile(path, toXml(base), &result.detail)) {
        result.status = SaveStatus::WriteError;
        return result;
    }
    // Clears any reason left from the earlier steps, so detail is empty on success.
    result.detail.clear();
    return result;
}

} // namespace ComponentBaseFile
