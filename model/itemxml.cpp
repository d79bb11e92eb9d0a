// The XML elements of line controllers, channels and tiles: the project file's body and the
// unit of the undo snapshots. Each element is written and read by one function, whether it
// goes to a DOM document or to a file stream.
#include "channelitem.h"
#include "rowpath.h"
#include "tileitem.h"
#include "vyxitem.h"
#include "xmlfile.h"
#include "xmlio.h"

#include <QXmlStreamReader>
#include <cmath>
#include <limits>

namespace {

const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");

// Controller values are stored with single precision, as the files have always been read.
double readFloat(const XmlAttributes &attributes, const QString &name)
{
    bool ok = false;
    const float value = attributes.value(name).toFloat(&ok);
    return ok ? static_cast<double>(value) : 0.0;
}

int readFloatAsInt(const XmlAttributes &attributes, const QString &name)
{
    bool ok = false;
    const float value = attributes.value(name).toFloat(&ok);
    if (!ok || !std::isfinite(value))
        return 0;
    const double truncated = std::trunc(static_cast<double>(value));
    if (truncated >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (truncated <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(truncated);
}

void writeDouble(XmlSink &sink, const QString &name, double value)
{
    sink.attribute(name, XmlFile::formatDouble(value));
}

void writeInt(XmlSink &sink, const QString &name, int value)
{
    sink.attribute(name, QString::number(value));
}

template<typename Item> QDomElement buildElement(const Item &item, QDomDocument &document)
{
    DomSink sink(document);
    item.write(sink);
    return sink.result();
}

} // namespace

// ---- tiles ----

void TileItem::write(XmlSink &sink) const
{
    switch (m_type) {
    case TileAddressUnit:
        sink.startElement(QStringLiteral("Sensor"));
        sink.attribute(QStringLiteral("name"), m_addressUnit.name);
        writeDouble(sink, QStringLiteral("consumption"), m_addressUnit.consumption);
        writeInt(sink, QStringLiteral("count"), m_addressUnit.count);
        sink.attribute(QStringLiteral("busyAddressesStr"), m_addressUnit.busyAddressesStr);
        sink.attribute(QStringLiteral("label"), m_addressUnit.label);
        sink.attribute(QStringLiteral("icon"), m_addressUnit.icon);
        writeInt(sink, QStringLiteral("countBusyAddress"), m_addressUnit.countBusyAddress);
        sink.attribute(QStringLiteral("hasInsulator"), m_addressUnit.hasInsulator ? kTrue : kFalse);
        writeInt(sink, QStringLiteral("typeAU"), m_addressUnit.typeAU);
        break;
    case TileNode:
        sink.startElement(QStringLiteral("Node"));
        break;
    case TileLine:
        sink.startElement(QStringLiteral("Line"));
        break;
    default:
        // A tile without a known kind has no element, and neither has its subtree.
        return;
    }
    if (m_type != TileNode) {
        sink.attribute(QStringLiteral("nameCable"), m_line.nameCable);
        writeDouble(sink, QStringLiteral("size"), m_line.size);
        writeDouble(sink, QStringLiteral("resistance"), m_line.resistance);
        writeDouble(sink, QStringLiteral("capacity"), m_line.capacity);
        writeDouble(sink, QStringLiteral("length"), m_line.length);
        if (m_contourIndex.isValid())
            sink.attribute(QStringLiteral("conturePath"), m_contourPathText);
    }
    if (m_type == TileAddressUnit)
        sink.attribute(QStringLiteral("show"), m_addressUnit.show ? QStringLiteral("true") : QStringLiteral("false"));
    for (int row = 0; row < childCount(); ++row)
        static_cast<const ::TileItem *>(child(row).data())->write(sink);
    sink.endElement();
}

QDomElement TileItem::toXml(QDomDocument &document) const
{
    return buildElement(*this, document);
}

void TileItem::readAttributes(const QString &tag, const XmlAttributes &attributes)
{
    if (tag == QLatin1String("Sensor")) {
        m_type = TileAddressUnit;
        m_addressUnit.name = attributes.value(QStringLiteral("name"));
        m_addressUnit.busyAddressesStr = attributes.value(QStringLiteral("busyAddressesStr"));
        m_addressUnit.label = attributes.value(QStringLiteral("label"));
        m_addressUnit.icon = attributes.value(QStringLiteral("icon"));
        m_contourPathText = attributes.value(QStringLiteral("conturePath"));
        m_line.nameCable = attributes.value(QStringLiteral("nameCable"));
        m_addressUnit.consumption = attributes.value(QStringLiteral("consumption")).toDouble();
        m_line.size = attributes.value(QStringLiteral("size")).toDouble();
        m_line.resistance = attributes.value(QStringLiteral("resistance")).toDouble();
        m_line.capacity = attributes.value(QStringLiteral("capacity")).toDouble();
        m_line.length = attributes.value(QStringLiteral("length")).toDouble();
        m_addressUnit.count = attributes.value(QStringLiteral("count")).toInt(nullptr, 10);
        m_addressUnit.countBusyAddress = attributes.value(QStringLiteral("countBusyAddress")).toInt(nullptr, 10);
        m_addressUnit.typeAU = attributes.value(QStringLiteral("typeAU")).toInt(nullptr, 10);
        m_addressUnit.hasInsulator = attributes.value(QStringLiteral("hasInsulator")) == kTrue;
        const QString show = attributes.value(QStringLiteral("show"));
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
        m_line.nameCable = attributes.value(QStringLiteral("nameCable"));
        m_line.size = attributes.value(QStringLiteral("size")).toDouble();
        m_line.resistance = attributes.value(QStringLiteral("resistance")).toDouble();
        m_line.capacity = attributes.value(QStringLiteral("capacity")).toDouble();
        m_line.length = attributes.value(QStringLiteral("length")).toDouble();
        m_contourPathText = attributes.value(QStringLiteral("conturePath"));
    }
    // An unknown tag keeps the kind unset; its children are still read so nothing below is lost.
}

void TileItem::fromXml(const QDomElement &element)
{
    readAttributes(element.tagName(), DomAttributes(element));
    for (QDomElement childElement = element.firstChildElement(); !childElement.isNull();
         childElement = childElement.nextSiblingElement()) {
        QSharedPointer<TreeItem> tile = createChild();
        static_cast<::TileItem *>(tile.data())->fromXml(childElement);
        appendChild(tile);
    }
}

void TileItem::readFrom(QXmlStreamReader &reader, int depth)
{
    if (depth > XmlFile::MaxDepth) {
        reader.raiseError(QStringLiteral("Elements nested too deep"));
        return;
    }
    readAttributes(reader.name().toString(), StreamAttributes(reader.attributes()));
    while (reader.readNextStartElement()) {
        QSharedPointer<TreeItem> tile = createChild();
        static_cast<::TileItem *>(tile.data())->readFrom(reader, depth + 1);
        appendChild(tile);
    }
}

// ---- channels ----

void ChannelItem::write(XmlSink &sink) const
{
    sink.startElement(QStringLiteral("Channel"));
    sink.attribute(QStringLiteral("name"), m_name);
    if (m_contourIndex.isValid())
        sink.attribute(QStringLiteral("conturePath"), m_contourPathText);
    for (int row = 0; row < childCount(); ++row)
        static_cast<const ::TileItem *>(child(row).data())->write(sink);
    sink.endElement();
}

QDomElement ChannelItem::toXml(QDomDocument &document) const
{
    return buildElement(*this, document);
}

void ChannelItem::readAttributes(const XmlAttributes &attributes)
{
    m_name = attributes.value(QStringLiteral("name"));
    m_contourPathText = attributes.value(QStringLiteral("conturePath"));
}

void ChannelItem::fromXml(const QDomElement &element)
{
    readAttributes(DomAttributes(element));
    for (QDomElement tileElement = element.firstChildElement(); !tileElement.isNull();
         tileElement = tileElement.nextSiblingElement()) {
        QSharedPointer<TreeItem> tile = createChild();
        static_cast<::TileItem *>(tile.data())->fromXml(tileElement);
        appendChild(tile);
    }
}

void ChannelItem::readFrom(QXmlStreamReader &reader, int depth)
{
    readAttributes(StreamAttributes(reader.attributes()));
    while (reader.readNextStartElement()) {
        QSharedPointer<TreeItem> tile = createChild();
        static_cast<::TileItem *>(tile.data())->readFrom(reader, depth + 1);
        appendChild(tile);
    }
}

// ---- line controllers ----

void VyxItem::write(XmlSink &sink) const
{
    sink.startElement(QStringLiteral("VYX"));
    sink.attribute(QStringLiteral("name"), m_name);
    writeInt(sink, QStringLiteral("countSens"), m_countSens);
    writeDouble(sink, QStringLiteral("voltageDown"), m_voltageDown);
    writeDouble(sink, QStringLiteral("capacity"), m_capacity);
    writeDouble(sink, QStringLiteral("sumResistance"), m_sumResistance);
    writeDouble(sink, QStringLiteral("sumConsumption"), m_sumConsumption);
    writeDouble(sink, QStringLiteral("temperatureCoefficient"), m_temperatureCoefficient);
    writeDouble(sink, QStringLiteral("temperature"), m_temperature);
    writeInt(sink, QStringLiteral("maxCountAddress"), m_maxCountAddress);
    sink.attribute(QStringLiteral("DefaultLineData_name"), m_defaultLine.nameCable);
    writeDouble(sink, QStringLiteral("DefaultLineData_size"), m_defaultLine.size);
    writeDouble(sink, QStringLiteral("DefaultLineData_lenth"), m_defaultLine.length);
    writeDouble(sink, QStringLiteral("DefaultLineData_resistance"), m_defaultLine.resistance);
    writeDouble(sink, QStringLiteral("DefaultLineData_capacity"), m_defaultLine.capacity);
    if (!m_contours.first.isEmpty())
        sink.attribute(QStringLiteral("Conture1stCh"), RowPaths::contourText(m_contours.first));
    if (!m_contours.second.isEmpty())
        sink.attribute(QStringLiteral("Conture2ndCh"), RowPaths::contourText(m_contours.second));
    for (int row = 0; row < childCount(); ++row)
        static_cast<const ::ChannelItem *>(child(row).data())->write(sink);
    sink.endElement();
}

QDomElement VyxItem::toXml(QDomDocument &document) const
{
    return buildElement(*this, document);
}

void VyxItem::readAttributes(const XmlAttributes &attributes)
{
    m_name = attributes.value(QStringLiteral("name"));
    m_countSens = attributes.value(QStringLiteral("countSens")).toInt(nullptr, 10);
    m_voltageDown = readFloat(attributes, QStringLiteral("voltageDown"));
    m_capacity = readFloat(attributes, QStringLiteral("capacity"));
    m_sumResistance = readFloat(attributes, QStringLiteral("sumResistance"));
    m_sumConsumption = readFloat(attributes, QStringLiteral("sumConsumption"));
    m_temperatureCoefficient = readFloat(attributes, QStringLiteral("temperatureCoefficient"));
    m_temperature = readFloat(attributes, QStringLiteral("temperature"));
    m_maxCountAddress = readFloatAsInt(attributes, QStringLiteral("maxCountAddress"));
    m_defaultLine.nameCable = attributes.value(QStringLiteral("DefaultLineData_name"));
    m_defaultLine.size = readFloat(attributes, QStringLiteral("DefaultLineData_size"));
    m_defaultLine.length = readFloat(attributes, QStringLiteral("DefaultLineData_lenth"));
    m_defaultLine.resistance = readFloat(attributes, QStringLiteral("DefaultLineData_resistance"));
    m_defaultLine.capacity = readFloat(attributes, QStringLiteral("DefaultLineData_capacity"));
    const QString first = attributes.value(QStringLiteral("Conture1stCh"));
    if (!first.isEmpty())
        m_contours.first = RowPaths::contourFromText(first);
    const QString second = attributes.value(QStringLiteral("Conture2ndCh"));
    if (!second.isEmpty())
        m_contours.second = RowPaths::contourFromText(second);
}

void VyxItem::fromXml(const QDomElement &element)
{
    readAttributes(DomAttributes(element));
    for (QDomElement channelElement = element.firstChildElement(QStringLiteral("Channel")); !channelElement.isNull();
         channelElement = channelElement.nextSiblingElement(QStringLiteral("Channel"))) {
        QSharedPointer<TreeItem> channel = createChild();
        static_cast<::ChannelItem *>(channel.data())->fromXml(channelElement);
        appendChild(channel);
    }
}

void VyxItem::readFrom(QXmlStreamReader &reader, int depth)
{
    readAttributes(StreamAttributes(reader.attributes()));
    while (reader.readNextStartElement()) {
        if (reader.name() != QLatin1String("Channel")) {
            XmlFile::skipElement(reader, depth + 1);
            continue;
        }
        QSharedPointer<TreeItem> channel = createChild();
        static_cast<::ChannelItem *>(channel.data())->readFrom(reader, depth + 1);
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
