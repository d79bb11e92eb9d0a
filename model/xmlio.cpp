#include "xmlio.h"

#include <QXmlStreamWriter>

namespace {

bool isXmlChar(ushort c)
{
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
XmlAttributes::~XmlAttributes() = default;

void DomSink::startElement(const QString &tag)
{
    QDomElement element = m_document.createElement(tag);
    if (m_open.isEmpty())
        m_result = element;
    else
        m_open.last().appendChild(element);
    m_open.append(element);
}

void DomSink::attribute(const QString &name, const QString &value)
{
    m_open.last().setAttribute(name, xmlSafeText(value));
}

void DomSink::endElement()
{
    m_open.removeLast();
}

void StreamSink::startElement(const QString &tag)
{
    m_writer.writeStartElement(tag);
}

void StreamSink::attribute(const QString &name, const QString &value)
{
    m_writer.writeAttribute(name, xmlSafeText(value));
}

void StreamSink::endElement()
{
    m_writer.writeEndElement();
}
