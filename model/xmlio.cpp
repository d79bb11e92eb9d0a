/*
 * Filters attribute text to what XML 1.0 can hold, caches number formatting, turns attribute text
 * into finite numbers, and gives three XmlSink back ends through which tree items write their
 * elements. A writer calls startElement, then its attributes, then endElement, nesting the calls
 * as the tree nests. DomSink keeps a stack of open elements and makes the first one started its
 * result. TextSink builds compact text from a stack of open tag names and a flag for a start tag
 * that still takes attributes. StreamSink hands the calls to a QXmlStreamWriter, and every sink
 * passes attribute values through xmlSafeText.
 */
#include "xmlio.h"

#include "xmlfile.h"

#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

bool isXmlChar(ushort c)
{
    // Surrogates (0xD800 to 0xDFFF) fail here; xmlSafeText keeps them only as whole pairs. U+FFFE,
    // U+FFFF and controls below 0x20 other than tab, line feed and carriage return also fail.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c < 0xD800) || (c >= 0xE000 && c <= 0xFFFD);
}

} // namespace

QString xmlSafeText(const QString &text)
{
    QString safe;
    bool stripped = false;
    const int size = text.size();
    for (int i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        // A high surrogate followed by a low one is a single character outside the basic plane and
        // is kept whole; a lone surrogate falls through and is dropped.
        if (c.isHighSurrogate() && i + 1 < size && text.at(i + 1).isLowSurrogate()) {
            if (stripped)
                safe += text.midRef(i, 2);
            ++i;
        } else if (isXmlChar(c.unicode())) {
            if (stripped)
                safe += c;
        } else if (!stripped) {
            // The copy starts at the first character that must go; most texts never get here.
            stripped = true;
            safe = text.left(i);
            safe.reserve(size);
        }
    }
    return stripped ? safe : text;
}

XmlSink::~XmlSink() = default;

void XmlSink::number(const QString &name, double value)
{
    quint64 bits;
    // Keyed by the bits, 0.0 and -0.0 are cached apart and keep their own texts; the cache lasts
    // as long as the sink.
    static_assert(sizeof bits == sizeof value, "a double's bits key the figures");
    std::memcpy(&bits, &value, sizeof bits);
    auto known = m_numbers.find(bits);
    if (known == m_numbers.end())
        known = m_numbers.insert(bits, XmlFile::formatDouble(value));
    attribute(name, known.value());
}
XmlAttributes::~XmlAttributes() = default;

double XmlAttributes::finite(double value) const
{
    if (std::isfinite(value))
        return value;
    // The count goes up only when a counter was given.
    if (m_nonFinite)
        ++*m_nonFinite;
    return 0.0;
}

double XmlAttributes::number(const QString &name) const
{
    // Text that overflows reads as infinite even though it is reported as not a number.
    bool ok = false;
    // finite() runs before ok is tested, so overflowing text is counted as non-finite and then
    // read as 0; a missing attribute reads as an empty text and gives 0 without being counted.
    const double read = finite(value(name).toDouble(&ok));
    return ok ? read : 0.0;
}

double XmlAttributes::floatNumber(const QString &name) const
{
    bool ok = false;
    // Read at single precision, so "0.1" comes back as the float nearest to it, not the double.
    const double read = finite(static_cast<double>(value(name).toFloat(&ok)));
    return ok ? read : 0.0;
}

int XmlAttributes::floatNumberAsInt(const QString &name) const
{
    // "-2.7" gives -2 and "3.9e9" gives the largest int; a float cannot hold the largest int
    // exactly and rounds above it, so that value clamps too.
    const double truncated = std::trunc(floatNumber(name));
    if (truncated >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (truncated <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(truncated);
}

void DomSink::startElement(const QString &tag)
{
    QDomElement element = m_document.createElement(tag);
    // The first element becomes the result and is appended nowhere, not even to the document;
    // every later one goes into the innermost open element.
    if (m_open.isEmpty())
        m_result = element;
    else
        m_open.last().appendChild(element);
    m_open.append(element);
}

void DomSink::attribute(const QString &name, const QString &value)
{
    // An element must be open, that is, a startElement not yet ended.
    m_open.last().setAttribute(name, xmlSafeText(value));
}

void DomSink::endElement()
{
    m_open.removeLast();
}

void TextSink::startElement(const QString &tag)
{
    // A nested start tag closes its parent's start tag, which now has content.
    if (m_startOpen)
        m_text += QLatin1Char('>');
    m_text += QLatin1Char('<');
    m_text += tag;
    m_open.append(tag);
    m_startOpen = true;
}

void TextSink::attribute(const QString &name, const QString &value)
{
    m_text += QLatin1Char(' ');
    m_text += name;
    m_text += QLatin1String("=\"");
    const QString safe = xmlSafeText(value);
    // Line breaks and tabs as references: a reader turns them into spaces otherwise.
    const auto needsReference = [](QChar c) {
        const ushort u = c.unicode();
        return u == '&' || u == '<' || u == '>' || u == '"' || u == '\n' || u == '\r' || u == '\t';
    };
    // Most values need no references and are appended in one step.
    if (std::none_of(safe.cbegin(), safe.cend(), needsReference)) {
        m_text += safe;
    } else {
        for (const QChar c : safe) {
            switch (c.unicode()) {
            case '&':
                m_text += QLatin1String("&amp;");
                break;
            case '<':
                m_text += QLatin1String("&lt;");
                break;
            case '>':
                m_text += QLatin1String("&gt;");
                break;
            case '"':
                m_text += QLatin1String("&quot;");
                break;
            case '\n':
                m_text += QLatin1String("&#10;");
                break;
            case '\r':
                m_text += QLatin1String("&#13;");
                break;
            case '\t':
                m_text += QLatin1String("&#9;");
                break;
            default:
                m_text += c;
            }
        }
    }
    m_text += QLatin1Char('"');
}

void TextSink::endElement()
{
    // An element without children ends as "<a x=\"1\"/>"; one with children ends with its name
    // taken from the stack, as in "<a><b/></a>".
    if (m_startOpen) {
        m_text += QLatin1String("/>");
    } else {
        m_text += QLatin1String("</");
        m_text += m_open.last();
        m_text += QLatin1Char('>');
    }
    m_open.removeLast();
    // Once any element has ended, its parent's start tag is already closed.
    m_startOpen = false;
}

void StreamSink::startElement(const QString &tag)
{
    m_writer.writeStartElement(tag);
}

void StreamSink::attribute(const QString &name, const QString &value)
{
    // The stream writer escapes the value itself, so only the filtering is needed here.
    m_writer.writeAttribute(name, xmlSafeText(value));
}

void StreamSink::endElement()
{
    m_writer.writeEndElement();
}
