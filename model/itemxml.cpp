// The XML elements of line controllers, channels and tiles: the project file's body and the
// unit of the undo snapshots. Each element is written and read by one function, whether it
// goes to a DOM document or to a file stream.
#include "channelitem.h"
#include "rowpath.h"
#include "tileitem.h"
#include "vyxitem.h"
#include "xmlfile.h"
#include "xmlio.h"
#include "xmlreasons.h"

#include <QXmlStreamReader>

namespace {

// The insulator flag is written and read as these capitalised words, while the "show" flag uses
// lowercase "true" and "false"; reading compares with the same spelling.
const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");

void writeDouble(XmlSink &sink, const QString &name, double value)
{
    sink.number(name, value);
}

void writeInt(XmlSink &sink, const QString &name, int value)
{
    sink.attribute(name, QString::number(value));
}

// toXml of tiles, channels and controllers all go through write with a DOM sink, so a snapshot
// element and a saved file element come from the same code.
template<typename Item> QDomElement buildElement(const Item &item, QDomDocument &document)
{
    DomSink sink(document);
    item.write(sink);
    return sink.result();
}

// A file's element that is no tile would become a tile that is never written back, and the next
// save would lose it with everything below it: such a file is refused as damaged.
bool acceptTile(QXmlStreamReader &reader)
{
    const QStringRef tag = reader.name();
    if (tag == QLatin1String("Sensor") || tag == QLatin1String("Node") || tag == QLatin1String("Line"))
        return true;
    reader.raiseError(XmlReasons::notATile(tag.toString()));
    return false;
}

// The static cast needs every child of a channel or tile to be a TileItem;
// ChannelItem::createChild makes TileItems.
const TileItem *tileAt(const TreeItem &parent, int row)
{
    return static_cast<const TileItem *>(parent.child(row).data());
}

// Tiles nest as deep as the user builds them: the tile trees are walked with a stack of their
// own, not with the call stack.
struct WriteFrame
{
    const TileItem *tile;
    // Row of the next child to visit; the frame's element stays open until this reaches
    // childCount.
    int nextRow;
};

struct ReadFrame
{
    TileItem *tile;
    QDomElement element;
};

} // namespace

// ---- tiles ----

void TileItem::write(XmlSink &sink) const
{
    if (!writeStart(sink))
        return;
    // Each pass either opens the next child of the top tile or, once all its children are done,
    // closes the top element. The end tags therefore nest as in a recursive walk: a line holding
    // one node writes <Line>, <Node>, </Node>, </Line>.
    QVector<WriteFrame> open { { this, 0 } };
    while (!open.isEmpty()) {
        WriteFrame &top = open.last();
        if (top.nextRow < top.tile->childCount()) {
            const TileItem *tile = tileAt(*top.tile, top.nextRow++);
            // A child of unknown kind is neither written nor pushed, so its whole subtree is
            // dropped and no end tag is emitted for it.
            if (tile->writeStart(sink))
                open.append({ tile, 0 });
        } else {
            sink.endElement();
            open.removeLast();
        }
    }
}

bool TileItem::writeStart(XmlSink &sink) const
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
        return false;
    }
    // Sensors and lines carry the cable attributes; nodes carry none.
    if (m_type != TileNode) {
        sink.attribute(QStringLiteral("nameCable"), m_line.nameCable);
        writeDouble(sink, QStringLiteral("size"), m_line.size);
        writeDouble(sink, QStringLiteral("resistance"), m_line.resistance);
        writeDouble(sink, QStringLiteral("capacity"), m_line.capacity);
        writeDouble(sink, QStringLiteral("length"), m_line.length);
        // The contour path is written only while the contour index still points into a model; a
        // contour whose tiles are gone leaves no attribute.
        if (m_contourIndex.isValid())
            sink.attribute(QStringLiteral("conturePath"), m_contourPathText);
    }
    if (m_type == TileAddressUnit)
        sink.attribute(QStringLiteral("show"), m_addressUnit.show ? QStringLiteral("true") : QStringLiteral("false"));
    return true;
}

// Measures element nesting the way write does, skipping kinds without an element together with
// their subtrees: line, node, sensor nested in each other give 3, and a tile of unknown kind gives
// 0.
int TileItem::writtenDepth() const
{
    const auto hasElement = [](const TileItem *tile) {
        return tile->m_type == TileAddressUnit || tile->m_type == TileNode || tile->m_type == TileLine;
    };
    if (!hasElement(this))
        return 0;
    int deepest = 1;
    QVector<WriteFrame> open { { this, 0 } };
    while (!open.isEmpty()) {
        WriteFrame &top = open.last();
        if (top.nextRow < top.tile->childCount()) {
            const TileItem *tile = tileAt(*top.tile, top.nextRow++);
            if (hasElement(tile)) {
                open.append({ tile, 0 });
                // open.size() is the depth of the tile just pushed, with this tile counted as 1.
                deepest = qMax(deepest, open.size());
            }
        } else {
            open.removeLast();
        }
    }
    return deepest;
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
        m_addressUnit.consumption = attributes.number(QStringLiteral("consumption"));
        m_line.size = attributes.number(QStringLiteral("size"));
        m_line.resistance = attributes.number(QStringLiteral("resistance"));
        m_line.capacity = attributes.number(QStringLiteral("capacity"));
        m_line.length = attributes.number(QStringLiteral("length"));
        // Parsed in base 10; a missing or malformed value reads as 0.
        m_addressUnit.count = attributes.value(QStringLiteral("count")).toInt(nullptr, 10);
        m_addressUnit.countBusyAddress = attributes.value(QStringLiteral("countBusyAddress")).toInt(nullptr, 10);
        m_addressUnit.typeAU = attributes.value(QStringLiteral("typeAU")).toInt(nullptr, 10);
        // Anything but exactly "True", a missing attribute included, reads as false.
        m_addressUnit.hasInsulator = attributes.value(QStringLiteral("hasInsulator")) == kTrue;
        // A show value other than "true" or "false" leaves the current flag as it was.
        const QString show = attributes.value(QStringLiteral("show"));
        if (show == QLatin1String("true"))
            m_addressUnit.show = true;
        else if (show == QLatin1String("false"))
            m_addressUnit.show = false;
    } else if (tag == QLatin1String("Node")) {
        m_type = TileNode;
        // A node clears both records and takes a fixed display name; any attributes on its element
        // are ignored.
        m_addressUnit = DataAddressUnitStruct();
        m_addressUnit.name = QStringLiteral("<Node>");
        m_line = DataLineStruct();
    } else if (tag == QLatin1String("Line")) {
        m_type = TileLine;
        // A line clears the address-unit record and reads only cable attributes and its contour
        // path.
        m_addressUnit = DataAddressUnitStruct();
        m_line.nameCable = attributes.value(QStringLiteral("nameCable"));
        m_line.size = attributes.number(QStringLiteral("size"));
        m_line.resistance = attributes.number(QStringLiteral("resistance"));
        m_line.capacity = attributes.number(QStringLiteral("capacity"));
        m_line.length = attributes.number(QStringLiteral("length"));
        m_contourPathText = attributes.value(QStringLiteral("conturePath"));
    }
    // An unknown tag keeps the kind unset; its children are still read so nothing below is lost.
}

// Reads this tile's own attributes, then builds its subtree depth-first with an explicit stack,
// appending children in document order.
void TileItem::fromXml(const QDomElement &element)
{
    readAttributes(element.tagName(), DomAttributes(element));
    // Each frame holds the next child element of its tile still to be read.
    QVector<ReadFrame> open { { this, element.firstChildElement() } };
    while (!open.isEmpty()) {
        ReadFrame &top = open.last();
        if (top.element.isNull()) {
            open.removeLast();
            continue;
        }
        const QDomElement childElement = top.element;
        // The frame moves to the next sibling before the child is pushed, so once the child's
        // frame is popped, this frame resumes at that sibling.
        top.element = childElement.nextSiblingElement();
        QSharedPointer<TreeItem> child = top.tile->createChild();
        auto *tile = static_cast<::TileItem *>(child.data());
        // The child gets its attributes before it is appended to its parent.
        tile->readAttributes(childElement.tagName(), DomAttributes(childElement));
        top.tile->appendChild(child);
        open.append({ tile, childElement.firstChildElement() });
    }
}

// The reader must stand at this tile's start tag. The first element nested too deep, or with a tag
// other than Sensor, Node or Line, stops the read with a reader error and leaves the tiles built
// so far in place.
void TileItem::readFrom(QXmlStreamReader &reader, int depth, int *nonFinite)
{
    if (!XmlFile::checkDepth(reader, depth) || !acceptTile(reader))
        return;
    readAttributes(reader.name().toString(), StreamAttributes(reader.attributes(), nonFinite));
    QVector<TileItem *> open { this };
    while (!open.isEmpty()) {
        if (!reader.readNextStartElement()) {
            // The end tag of the last open tile, or an error, which ends the loop too.
            if (reader.hasError())
                return;
            open.removeLast();
            continue;
        }
        // open.size() is the new child's depth below this tile's depth: with depth 3 and only this
        // tile open, the child is checked at 4.
        if (!XmlFile::checkDepth(reader, depth + open.size()) || !acceptTile(reader))
            return;
        QSharedPointer<TreeItem> child = open.last()->createChild();
        auto *tile = static_cast<::TileItem *>(child.data());
        tile->readAttributes(reader.name().toString(), StreamAttributes(reader.attributes(), nonFinite));
        open.last()->appendChild(child);
        open.append(tile);
    }
}

// ---- channels ----

void ChannelItem::write(XmlSink &sink) const
{
    // Tiles are written directly inside the channel; a tile of unknown kind contributes nothing.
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

// Every child element becomes a tile whatever its tag; an unknown tag yields a tile without a kind
// whose children are still read.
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

void ChannelItem::readFrom(QXmlStreamReader &reader, int depth, int *nonFinite)
{
    // Only text attributes are read here, so no nonFinite counter is passed. readNextStartElement
    // returns false at the channel's end tag or on an error, and each child element is handed to
    // TileItem::readFrom one level deeper.
    readAttributes(StreamAttributes(reader.attributes()));
    while (reader.readNextStartElement()) {
        QSharedPointer<TreeItem> tile = createChild();
        static_cast<::TileItem *>(tile.data())->readFrom(reader, depth + 1, nonFinite);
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
    // Attribute names, spelling included, must match readAttributes, or the values are lost on
    // reload.
    writeDouble(sink, QStringLiteral("DefaultLineData_lenth"), m_defaultLine.length);
    writeDouble(sink, QStringLiteral("DefaultLineData_resistance"), m_defaultLine.resistance);
    writeDouble(sink, QStringLiteral("DefaultLineData_capacity"), m_defaultLine.capacity);
    // An empty contour writes no attribute, and readAttributes then leaves that contour untouched.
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
    m_voltageDown = attributes.floatNumber(QStringLiteral("voltageDown"));
    m_capacity = attributes.floatNumber(QStringLiteral("capacity"));
    m_sumResistance = attributes.floatNumber(QStringLiteral("sumResistance"));
    m_sumConsumption = attributes.floatNumber(QStringLiteral("sumConsumption"));
    m_temperatureCoefficient = attributes.floatNumber(QStringLiteral("temperatureCoefficient"));
    m_temperature = attributes.floatNumber(QStringLiteral("temperature"));
    m_maxCountAddress = attributes.floatNumberAsInt(QStringLiteral("maxCountAddress"));
    m_defaultLine.nameCable = attributes.value(QStringLiteral("DefaultLineData_name"));
    m_defaultLine.size = attributes.floatNumber(QStringLiteral("DefaultLineData_size"));
    m_defaultLine.length = attributes.floatNumber(QStringLiteral("DefaultLineData_lenth"));
    m_defaultLine.resistance = attributes.floatNumber(QStringLiteral("DefaultLineData_resistance"));
    m_defaultLine.capacity = attributes.floatNumber(QStringLiteral("DefaultLineData_capacity"));
    const QString first = attributes.value(QStringLiteral("Conture1stCh"));
    // An absent or empty contour attribute keeps the current paths; loadFromXml and applySnapshot
    // reset them first.
    if (!first.isEmpty())
        m_contours.first = RowPaths::contourFromText(first);
    const QString second = attributes.value(QStringLiteral("Conture2ndCh"));
    if (!second.isEmpty())
        m_contours.second = RowPaths::contourFromText(second);
}

void VyxItem::fromXml(const QDomElement &element)
{
    readAttributes(DomAttributes(element));
    // Only Channel children become channels; any other child element is ignored.
    for (QDomElement channelElement = element.firstChildElement(QStringLiteral("Channel")); !channelElement.isNull();
         channelElement = channelElement.nextSiblingElement(QStringLiteral("Channel"))) {
        QSharedPointer<TreeItem> channel = createChild();
        static_cast<::ChannelItem *>(channel.data())->fromXml(channelElement);
        appendChild(channel);
    }
}

void VyxItem::readFrom(QXmlStreamReader &reader, int depth, int *nonFinite)
{
    readAttributes(StreamAttributes(reader.attributes(), nonFinite));
    while (reader.readNextStartElement()) {
        // A non-channel child is handed to skipElementWithoutScheme at the child's depth instead
        // of being read as a channel.
        if (reader.name() != QLatin1String("Channel")) {
            XmlFile::skipElementWithoutScheme(reader, depth + 1);
            continue;
        }
        QSharedPointer<TreeItem> channel = createChild();
        static_cast<::ChannelItem *>(channel.data())->readFrom(reader, depth + 1, nonFinite);
        appendChild(channel);
    }
}

// Deepest tile nesting over all channels, measured as writtenDepth does; a controller without
// tiles gives 0.
int VyxItem::tileDepth() const
{
    int deepest = 0;
    for (int channel = 0; channel < childCount(); ++channel) {
        const TreeItem &channelItem = *child(channel);
        for (int row = 0; row < channelItem.childCount(); ++row)
            deepest = qMax(deepest, tileAt(channelItem, row)->writtenDepth());
    }
    return deepest;
}

void VyxItem::loadFromXml(const QDomElement &element)
{
    // Removing the children first makes the element replace the tree instead of adding to it.
    removeAllChildren();
    // A snapshot without contour attributes has no contours; keeping the old paths would leave
    // a loop pointing at tiles that are gone.
    m_contours = ConturePaths();
    fromXml(element);
}

bool VyxItem::readSnapshot(const QByteArray &text, Snapshot &snapshot)
{
    // Channels are created by createChild but kept in the snapshot without being appended, so this
    // tree stays unchanged until applySnapshot.
    snapshot = Snapshot();
    bool found = false;
    const bool read = XmlFile::readBytes(text, [&](QXmlStreamReader &reader) {
        // Any root other than VYX raises a reader error, and found stays false.
        if (reader.name() != QLatin1String("VYX")) {
            reader.raiseError(QStringLiteral("not a line controller"));
            return;
        }
        found = true;
        snapshot.attributes = reader.attributes();
        // The root is one element deep, its channels two.
        while (reader.readNextStartElement()) {
            if (reader.name() != QLatin1String("Channel")) {
                XmlFile::skipElement(reader, 2);
                continue;
            }
            QSharedPointer<TreeItem> channel = createChild();
            static_cast<::ChannelItem *>(channel.data())->readFrom(reader, 2);
            snapshot.channels.append(channel);
        }
    });
    // Both a clean read and a VYX root are needed; on failure the snapshot is cleared so no
    // half-read channels are left.
    if (read && found)
        return true;
    snapshot = Snapshot();
    return false;
}

// Follows the same order as loadFromXml: children and contours are cleared, attributes are read
// back, then the snapshot's channels are appended as they are.
void VyxItem::applySnapshot(const Snapshot &snapshot)
{
    removeAllChildren();
    m_contours = ConturePaths();
    readAttributes(StreamAttributes(snapshot.attributes));
    for (const QSharedPointer<TreeItem> &channel : snapshot.channels)
        appendChild(channel);
}
