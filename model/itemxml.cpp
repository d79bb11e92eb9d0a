// The XML elements of line controllers, channels and tiles: the project file's body and the
// unit of the undo snapshots.
#include "channelitem.h"
#include "tileitem.h"
#include "vyxitem.h"
#include "xmlfile.h"

#include <QDomDocument>
#include <QDomElement>
#include <QStringList>
#include <cmath>
#include <limits>

namespace {

const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");

void setDouble(QDomElement &element, const QString &name, double value)
{
    element.setAttribute(name, XmlFile::formatDouble(value));
}

// Controller values are stored with single precision, as the files have always been read.
double readFloat(const QDomElement &element, const QString &name)
{
    bool ok = false;
    const float value = element.attribute(name).toFloat(&ok);
    return ok ? static_cast<double>(value) : 0.0;
}

int readFloatAsInt(const QDomElement &element, const QString &name)
{
    bool ok = false;
    const float value = element.attribute(name).toFloat(&ok);
    if (!ok || !std::isfinite(value))
        return 0;
    const double truncated = std::trunc(static_cast<double>(value));
    if (truncated >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (truncated <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(truncated);
}

QString pathToText(const QVector<int> &path)
{
    QStringList parts;
    parts.reserve(path.size());
    for (int row : path)
        parts.append(QString::number(row));
    return parts.join(QLatin1Char(':'));
}

QVector<int> textToPath(const QString &text)
{
    QVector<int> path;
    const QStringList parts = text.split(QLatin1Char(':'));
    path.reserve(parts.size());
    for (const QString &part : parts)
        path.append(part.toInt(nullptr, 10));
    return path;
}

} // namespace

// ---- tiles ----

QDomElement TileItem::toXml(QDomDocument &document) const
{
    QDomElement element;
    switch (m_type) {
    case TileAddressUnit:
        element = document.createElement(QStringLiteral("Sensor"));
        element.setAttribute(QStringLiteral("name"), m_addressUnit.name);
        setDouble(element, QStringLiteral("consumption"), m_addressUnit.consumption);
        element.setAttribute(QStringLiteral("count"), QString::number(m_addressUnit.count));
        element.setAttribute(QStringLiteral("busyAddressesStr"), m_addressUnit.busyAddressesStr);
        element.setAttribute(QStringLiteral("label"), m_addressUnit.label);
        element.setAttribute(QStringLiteral("icon"), m_addressUnit.icon);
        element.setAttribute(QStringLiteral("countBusyAddress"), QString::number(m_addressUnit.countBusyAddress));
        element.setAttribute(QStringLiteral("hasInsulator"), m_addressUnit.hasInsulator ? kTrue : kFalse);
        element.setAttribute(QStringLiteral("typeAU"), QString::number(m_addressUnit.typeAU));
        break;
    case TileNode: element = document.createElement(QStringLiteral("Node")); break;
    case TileLine: element = document.createElement(QStringLiteral("Line")); break;
    default: return QDomElement();
    }
    if (m_type != TileNode) {
        element.setAttribute(QStringLiteral("nameCable"), m_line.nameCable);
        setDouble(element, QStringLiteral("size"), m_line.size);
        setDouble(element, QStringLiteral("resistance"), m_line.resistance);
        setDouble(element, QStringLiteral("capacity"), m_line.capacity);
        setDouble(element, QStringLiteral("length"), m_line.length);
        if (m_contourIndex.isValid())
            element.setAttribute(QStringLiteral("conturePath"), m_contourPathText);
    }
    if (m_type == TileAddressUnit)
        element.setAttribute(QStringLiteral("show"), m_addressUnit.show ? QStringLiteral("true") : QStringLiteral("false"));

    for (int row = 0; row < childCount(); ++row) {
        const auto *tile = static_cast<const ::TileItem *>(child(row).data());
        const QDomElement childElement = tile->toXml(document);
        if (!childElement.isNull())
            element.appendChild(childElement);
    }
    return element;
}

void TileItem::fromXml(const QDomElement &element)
{
    const QString tag = element.tagName();
    if (tag == QLatin1String("Sensor")) {
        m_type = TileAddressUnit;
        m_addressUnit.name = element.attribute(QStringLiteral("name"));
        m_addressUnit.busyAddressesStr = element.attribute(QStringLiteral("busyAddressesStr"));
        m_addressUnit.label = element.attribute(QStringLiteral("label"));
        m_addressUnit.icon = element.attribute(QStringLiteral("icon"));
        m_contourPathText = element.attribute(QStringLiteral("conturePath"));
        m_line.nameCable = element.attribute(QStringLiteral("nameCable"));
        m_addressUnit.consumption = element.attribute(QStringLiteral("consumption")).toDouble();
        m_line.size = element.attribute(QStringLiteral("size")).toDouble();
        m_line.resistance = element.attribute(QStringLiteral("resistance")).toDouble();
        m_line.capacity = element.attribute(QStringLiteral("capacity")).toDouble();
        m_line.length = element.attribute(QStringLiteral("length")).toDouble();
        m_addressUnit.count = element.attribute(QStringLiteral("count")).toInt(nullptr, 10);
        m_addressUnit.countBusyAddress = element.attribute(QStringLiteral("countBusyAddress")).toInt(nullptr, 10);
        m_addressUnit.typeAU = element.attribute(QStringLiteral("typeAU")).toInt(nullptr, 10);
        m_addressUnit.hasInsulator = element.attribute(QStringLiteral("hasInsulator")) == kTrue;
        const QString show = element.attribute(QStringLiteral("show"));
        if (show == QLatin1String("true"))
            m_addressUnit.show = true;
        else if (show == QLatin1String("false"))
            m_addressUnit.show = false;
    } else if (tag == QLatin1String("Node")) {
        m_type = TileNode;
        m_addressUnit = DataAddressUnitStruct();
        m_addressUnit.name = QStringLiteral("<Node>");
        m_line = DataLineStruct();
    } else if (tag == QLatin1String("Line")) {
        m_type = TileLine;
        m_addressUnit = DataAddressUnitStruct();
        m_line.nameCable = element.attribute(QStringLiteral("nameCable"));
        m_line.size = element.attribute(QStringLiteral("size")).toDouble();
        m_line.resistance = element.attribute(QStringLiteral("resistance")).toDouble();
        m_line.capacity = element.attribute(QStringLiteral("capacity")).toDouble();
        m_line.length = element.attribute(QStringLiteral("length")).toDouble();
        m_contourPathText = element.attribute(QStringLiteral("conturePath"));
    }
    // An unknown tag keeps the kind unset; its children are still read so nothing below is lost.

    for (QDomElement childElement = element.firstChildElement(); !childElement.isNull();
         childElement = childElement.nextSiblingElement()) {
        QSharedPointer<TreeItem> tile = createChild();
        static_cast<::TileItem *>(tile.data())->fromXml(childElement);
        appendChild(tile);
    }
}

// ---- channels ----

QDomElement ChannelItem::toXml(QDomDocument &document) const
{
    QDomElement element = document.createElement(QStringLiteral("Channel"));
    element.setAttribute(QStringLiteral("name"), m_name);
    if (m_contourIndex.isValid())
        element.setAttribute(QStringLiteral("conturePath"), m_contourPathText);
    for (int row = 0; row < childCount(); ++row) {
        const auto *tile = static_cast<const ::TileItem *>(child(row).data());
        const QDomElement tileElement = tile->toXml(document);
        if (!tileElement.isNull())
            element.appendChild(tileElement);
    }
    return element;
}

void ChannelItem::fromXml(const QDomElement &element)
{
    m_name = element.attribute(QStringLiteral("name"));
    m_contourPathText = element.attribute(QStringLiteral("conturePath"));
    for (QDomElement tileElement = element.firstChildElement(); !tileElement.isNull();
         tileElement = tileElement.nextSiblingElement()) {
        QSharedPointer<TreeItem> tile = createChild();
        static_cast<::TileItem *>(tile.data())->fromXml(tileElement);
        appendChild(tile);
    }
}

// ---- line controllers ----

QDomElement VyxItem::toXml(QDomDocument &document) const
{
    QDomElement element = document.createElement(QStringLiteral("VYX"));
    element.setAttribute(QStringLiteral("name"), m_name);
    element.setAttribute(QStringLiteral("countSens"), QString::number(m_countSens));
    setDouble(element, QStringLiteral("voltageDown"), m_voltageDown);
    setDouble(element, QStringLiteral("capacity"), m_capacity);
    setDouble(element, QStringLiteral("sumResistance"), m_sumResistance);
    setDouble(element, QStringLiteral("sumConsumption"), m_sumConsumption);
    setDouble(element, QStringLiteral("temperatureCoefficient"), m_temperatureCoefficient);
    setDouble(element, QStringLiteral("temperature"), m_temperature);
    element.setAttribute(QStringLiteral("maxCountAddress"), QString::number(m_maxCountAddress));
    element.setAttribute(QStringLiteral("DefaultLineData_name"), m_defaultLine.nameCable);
    setDouble(element, QStringLiteral("DefaultLineData_size"), m_defaultLine.size);
    setDouble(element, QStringLiteral("DefaultLineData_lenth"), m_defaultLine.length);
    setDouble(element, QStringLiteral("DefaultLineData_resistance"), m_defaultLine.resistance);
    setDouble(element, QStringLiteral("DefaultLineData_capacity"), m_defaultLine.capacity);
    if (!m_contours.first.isEmpty())
        element.setAttribute(QStringLiteral("Conture1stCh"), pathToText(m_contours.first));
    if (!m_contours.second.isEmpty())
        element.setAttribute(QStringLiteral("Conture2ndCh"), pathToText(m_contours.second));
    for (int row = 0; row < childCount(); ++row) {
        const auto *channel = static_cast<const ::ChannelItem *>(child(row).data());
        element.appendChild(channel->toXml(document));
    }
    return element;
}

void VyxItem::fromXml(const QDomElement &element)
{
    m_name = element.attribute(QStringLiteral("name"));
    m_countSens = element.attribute(QStringLiteral("countSens")).toInt(nullptr, 10);
    m_voltageDown = readFloat(element, QStringLiteral("voltageDown"));
    m_capacity = readFloat(element, QStringLiteral("capacity"));
    m_sumResistance = readFloat(element, QStringLiteral("sumResistance"));
    m_sumConsumption = readFloat(element, QStringLiteral("sumConsumption"));
    m_temperatureCoefficient = readFloat(element, QStringLiteral("temperatureCoefficient"));
    m_temperature = readFloat(element, QStringLiteral("temperature"));
    m_maxCountAddress = readFloatAsInt(element, QStringLiteral("maxCountAddress"));
    m_defaultLine.nameCable = element.attribute(QStringLiteral("DefaultLineData_name"));
    m_defaultLine.size = readFloat(element, QStringLiteral("DefaultLineData_size"));
    m_defaultLine.length = readFloat(element, QStringLiteral("DefaultLineData_lenth"));
    m_defaultLine.resistance = readFloat(element, QStringLiteral("DefaultLineData_resistance"));
    m_defaultLine.capacity = readFloat(element, QStringLiteral("DefaultLineData_capacity"));
    const QString first = element.attribute(QStringLiteral("Conture1stCh"));
    if (!first.isEmpty())
        m_contours.first = textToPath(first);
    const QString second = element.attribute(QStringLiteral("Conture2ndCh"));
    if (!second.isEmpty())
        m_contours.second = textToPath(second);

    for (QDomElement channelElement = element.firstChildElement(QStringLiteral("Channel"));
         !channelElement.isNull(); channelElement = channelElement.nextSiblingElement(QStringLiteral("Channel"))) {
        QSharedPointer<TreeItem> channel = createChild();
        static_cast<::ChannelItem *>(channel.data())->fromXml(channelElement);
        appendChild(channel);
    }
}

void VyxItem::loadFromXml(const QDomElement &element)
{
    removeAllChildren();
    // A snapshot without contour attributes has no contours; keeping the old paths would leave
    // a loop pointing at tiles that are gone.
    m_contours = ConturePaths();
    fromXml(element);
}
