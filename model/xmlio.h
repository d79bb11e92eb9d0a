// Element writers and attribute readers that let each tree item write and read its element
// once, for both a DOM document (undo snapshots) and a file stream (solution and project files).
#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QHash>
#include <QString>
#include <QVector>
#include <QXmlStreamAttributes>

class QXmlStreamWriter;

// The text without the characters that XML 1.0 cannot hold (control characters other than tab,
// line feed and carriage return, lone surrogates, U+FFFE, U+FFFF): written as they are, they
// make a file that no reader accepts.
QString xmlSafeText(const QString &text);

class XmlSink
{
public:
    virtual ~XmlSink();
    virtual void startElement(const QString &tag) = 0;
    virtual void attribute(const QString &name, const QString &value) = 0;
    virtual void endElement() = 0;

    // A number as the files write it. A scheme repeats a few figures (a cable's, a kind of unit's)
    // on many tiles, and every edit writes a snapshot of it: each figure is formatted once a sink.
    void number(const QString &name, double value);

private:
    QHash<quint64, QString> m_numbers;
};

// Builds elements of a document; the first element started is the result.
class DomSink : public XmlSink
{
public:
    explicit DomSink(QDomDocument &document)
        : m_document(document)
    {
    }
    void startElement(const QString &tag) override;
    void attribute(const QString &name, const QString &value) override;
    void endElement() override;
    QDomElement result() const { return m_result; }

private:
    QDomDocument &m_document;
    QVector<QDomElement> m_open;
    QDomElement m_result;
};

class StreamSink : public XmlSink
{
public:
    explicit StreamSink(QXmlStreamWriter &writer)
        : m_writer(writer)
    {
    }
    void startElement(const QString &tag) override;
    void attribute(const QString &name, const QString &value) override;
    void endElement() override;

private:
    QXmlStreamWriter &m_writer;
};

// Writes compact XML text straight into a string, for the undo snapshots: one is taken at every
// edit, and the stream writer's bookkeeping would cost more than the snapshot's own content.
class TextSink : public XmlSink
{
public:
    explicit TextSink(QString &text)
        : m_text(text)
    {
    }
    void startElement(const QString &tag) override;
    void attribute(const QString &name, const QString &value) override;
    void endElement() override;

private:
    QString &m_text;
    QVector<QString> m_open;
    // The last start tag still takes attributes.
    bool m_startOpen = false;
};

// The attributes of one element, found by name; a missing attribute reads as an empty text.
class XmlAttributes
{
public:
    // nonFinite, when given, counts the numbers read that were infinite or not a number.
    explicit XmlAttributes(int *nonFinite = nullptr)
        : m_nonFinite(nonFinite)
    {
    }
    virtual ~XmlAttributes();
    virtual QString value(const QString &name) const = 0;

    // A number; text that is not a finite number reads as 0, as an unreadable value does.
    double number(const QString &name) const;
    // The same at single precision, widened to double.
    double floatNumber(const QString &name) const;
    // A single-precision number truncated toward zero, clamped to the range of int.
    int floatNumberAsInt(const QString &name) const;

private:
    double finite(double value) const;

    int *m_nonFinite;
};

class DomAttributes : public XmlAttributes
{
public:
    explicit DomAttributes(const QDomElement &element, int *nonFinite = nullptr)
        : XmlAttributes(nonFinite)
        , m_element(element)
    {
    }
    QString value(const QString &name) const override { return m_element.attribute(name); }

private:
    const QDomElement &m_element;
};

class StreamAttributes : public XmlAttributes
{
public:
    explicit StreamAttributes(const QXmlStreamAttributes &attributes, int *nonFinite = nullptr)
        : XmlAttributes(nonFinite)
        , m_attributes(attributes)
    {
    }
    QString value(const QString &name) const override { return m_attributes.value(name).toString(); }

private:
    QXmlStreamAttributes m_attributes;
};
