#include "componentbasefile.h"

#include "addressunittypes.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

const char *const kContext = "Pellmark";
const char *const kFileNotOpen = QT_TRANSLATE_NOOP("Pellmark", "File base is not open!");
const char *const kNoCables = QT_TRANSLATE_NOOP("Pellmark", "Document base Cables is not opening!");
const char *const kNoSensors = QT_TRANSLATE_NOOP("Pellmark", "Document base Address Unit is not opening!");
const char *const kBackupError = QT_TRANSLATE_NOOP("Pellmark", "Backup error!");
const char *const kNotSaved = QT_TRANSLATE_NOOP("Pellmark", "File base is not saved!");

enum class Part { Cables, Kinds, Both };

CableRecord cableFrom(const QDomElement &e)
{
    CableRecord c;
    c.name = e.attribute(QStringLiteral("Name"));
    c.sizeText = e.attribute(QStringLiteral("Size"));
    c.sizeMm = c.sizeText.toDouble();
    c.resistanceOhmPerKm = e.attribute(QStringLiteral("Resistance")).toDouble();
    c.capacityNfPerKm = e.attribute(QStringLiteral("Capacity")).toDouble();
    return c;
}

int typeCodeFrom(const QDomElement &e)
{
    // An absent code reads as 0; anything that is no valid index means "no type".
    if (!e.hasAttribute(QStringLiteral("TypeAU")))
        return 0;
    bool ok = false;
    const int code = e.attribute(QStringLiteral("TypeAU")).toInt(&ok);
    return ok && AddressUnitTypes::isValidCode(code) ? code : AddressUnitKind::NoType;
}

AddressUnitKind kindFrom(const QDomElement &e)
{
    AddressUnitKind k;
    k.name = e.attribute(QStringLiteral("Name"));
    k.consumptionMa = e.attribute(QStringLiteral("Consumption")).toDouble();
    k.maxAddressCount = e.attribute(QStringLiteral("MaxCountAddress")).toInt();
    k.hasInsulator = e.attribute(QStringLiteral("HasInsulator")).toInt() != 0;
    k.iconPath = e.attribute(QStringLiteral("PathIcon"));
    k.typeCode = typeCodeFrom(e);
    return k;
}

ComponentBaseFile::ReadResult read(const QString &path, Part part)
{
    using ComponentBaseFile::ReadStatus;
    ComponentBaseFile::ReadResult result;
    if (!QFileInfo::exists(path)) {
        result.status = ReadStatus::Missing;
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.error() != QFileDevice::NoError) {
        result.status = ReadStatus::OpenFailed;
        return result;
    }
    QDomDocument doc;
    if (!doc.setContent(&file))
        doc = QDomDocument();
    file.close();

    // The document's first node is taken as the root, whatever its name: a declaration or a
    // comment in front of it makes the base unreadable for every reader.
    const QDomNode cables = doc.firstChild().firstChild();
    if (!cables.isElement() || cables.toElement().tagName() != QLatin1String("Cables")) {
        result.status = ReadStatus::NoCables;
        return result;
    }
    if (part != Part::Kinds) {
        for (QDomNode n = cables.firstChild(); !n.isNull(); n = n.nextSibling()) {
            const QDomElement e = n.toElement();
            if (!e.isNull() && e.tagName() == QLatin1String("Cable"))
                result.base.cables.append(cableFrom(e));
        }
        if (part == Part::Cables) {
            result.status = ReadStatus::Ok;
            return result;
        }
    }
    const QDomNode sensors = cables.nextSibling();
    if (!sensors.isElement() || sensors.toElement().tagName() != QLatin1String("Sensors")) {
        result.status = ReadStatus::NoSensors;
        return result;
    }
    for (QDomNode n = sensors.firstChild(); !n.isNull(); n = n.nextSibling()) {
        const QDomElement e = n.toElement();
        if (!e.isNull() && e.tagName() == QLatin1String("Sensor"))
            result.base.kinds.append(kindFrom(e));
    }
    result.status = ReadStatus::Ok;
    return result;
}

// Characters that XML 1.0 cannot hold would make the whole file unreadable on the next start.
QString xmlSafe(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if ((u < 0x20 && u != 0x09 && u != 0x0a && u != 0x0d) || u == 0xfffe || u == 0xffff)
            continue;
        out.append(c);
    }
    return out;
}

bool writeAtomically(const QString &path, const QByteArray &bytes, QIODevice::OpenMode textMode, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | textMode)) {
        *error = file.errorString();
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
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

QString formatNumber(double value)
{
    return QString::number(static_cast<double>(static_cast<float>(value)), 'g', 6);
}

QByteArray toXml(const ComponentBase &base)
{
    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("ComponentsBase"));
    QDomElement cables = doc.createElement(QStringLiteral("Cables"));
    for (const CableRecord &c : base.cables) {
        QDomElement e = doc.createElement(QStringLiteral("Cable"));
        e.setAttribute(QStringLiteral("Name"), xmlSafe(c.name));
        e.setAttribute(QStringLiteral("Size"), xmlSafe(c.sizeText));
        e.setAttribute(QStringLiteral("Resistance"), formatNumber(c.resistanceOhmPerKm));
        e.setAttribute(QStringLiteral("Capacity"), formatNumber(c.capacityNfPerKm));
        cables.appendChild(e);
    }
    QDomElement sensors = doc.createElement(QStringLiteral("Sensors"));
    for (const AddressUnitKind &k : base.kinds) {
        QDomElement e = doc.createElement(QStringLiteral("Sensor"));
        e.setAttribute(QStringLiteral("Name"), xmlSafe(k.name));
        e.setAttribute(QStringLiteral("Consumption"), formatNumber(k.consumptionMa));
        e.setAttribute(QStringLiteral("MaxCountAddress"), QString::number(k.maxAddressCount));
        e.setAttribute(QStringLiteral("HasInsulator"), k.hasInsulator ? QStringLiteral("1") : QStringLiteral("0"));
        e.setAttribute(QStringLiteral("PathIcon"), xmlSafe(k.iconPath));
        e.setAttribute(
            QStringLiteral("TypeAU"), QString::number(k.hasType() ? k.typeCode : int(AddressUnitKind::NoType)));
        sensors.appendChild(e);
    }
    root.appendChild(cables);
    root.appendChild(sensors);
    doc.appendChild(root);
    return doc.toByteArray(4);
}

QString backupPath(const QString &path)
{
    const QFileInfo info(path);
    return info.path() + QStringLiteral("/~") + info.fileName();
}

SaveResult save(const QString &path, const ComponentBase &base)
{
    SaveResult result;
    if (QFileInfo::exists(path)) {
        // A backup that could not be made must not be replaced by an empty or partial one,
        // and the base is not overwritten without its backup.
        QFile current(path);
        if (!current.open(QIODevice::ReadOnly)) {
            result.status = SaveStatus::BackupError;
            result.detail = current.errorString();
            return result;
        }
        const qint64 expected = current.size();
        const QByteArray previous = current.readAll();
        if (current.error() != QFileDevice::NoError || previous.size() != expected) {
            result.status = SaveStatus::BackupError;
            result.detail = current.errorString();
            return result;
        }
        current.close();
        // An empty file holds nothing worth keeping; the older backup stays.
        if (!previous.isEmpty() && !writeAtomically(backupPath(path), previous, QIODevice::NotOpen, &result.detail)) {
            result.status = SaveStatus::BackupError;
            return result;
        }
    }
    if (!writeAtomically(path, toXml(base), QIODevice::Text, &result.detail)) {
        result.status = SaveStatus::WriteError;
        return result;
    }
    result.detail.clear();
    return result;
}

} // namespace ComponentBaseFile
