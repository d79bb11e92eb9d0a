#include "xmlio.h"

#include <QXmlStreamWriter>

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
    m_open.last().setAttribute(name, value);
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
    m_writer.writeAttribute(name, value);
}

void StreamSink::endElement()
{
    m_writer.writeEndElement();
}
