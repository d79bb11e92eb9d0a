/*
 * Reads a report template from XML bytes in two passes: a strict scan of the whole document, and
 * then a Reader that walks the known structure into a Template. The Reader walks through
 * children(), with one lambda per element level. Every failure is raised on the one
 * QXmlStreamReader, and once it holds an error, readNextStartElement() and atEnd() end every loop,
 * so the first error wins. After the structure is read, check() links the queries, bands and
 * elements by name. parse() hands back either a complete template or an empty one.
 */
#include "reporttemplate.h"

#include "attributescan.h"
#include "xmlreasons.h"

#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <functional>

namespace ReportTemplate {

namespace {

QString located(const QXmlStreamReader &reader, const QString &text)
{
    return XmlReasons::located(reader.lineNumber(), reader.columnNumber(), text);
}

// Only well-formed XML without a DOCTYPE, nesting no deeper than MaxDepth and without an attribute
// flood, reaches the reader of the template's structure.
bool checkStrict(const QByteArray &bytes, QString *reason)
{
    // The attribute scan looks at the raw bytes before any stream reader parses them.
    if (!AttributeScan::check(bytes, reason))
        return false;
    QXmlStreamReader reader(bytes);
    int depth = 0;
    // raiseError() makes atEnd() true, so the loop stops at the first DOCTYPE or at the first
    // element too deep; with MaxDepth 1000, the 1001st nested open element is refused.
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            reader.raiseError(XmlReasons::documentType());
            break;
        case QXmlStreamReader::StartElement:
            if (++depth > MaxDepth)
                reader.raiseError(XmlReasons::nestedTooDeep(MaxDepth));
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    if (!reader.hasError())
        return true;
    *reason = located(reader, reader.errorString());
    return false;
}

class Reader
{
public:
    explicit Reader(const QByteArray &bytes)
        : m_reader(bytes)
    {
    }

    bool read(Template &result, QString *reason)
    {
        // Only the root element is looked at; any root other than Report is an unknown element.
        if (m_reader.readNextStartElement()) {
            if (m_reader.name() == QLatin1String("Report"))
                readReport(result);
            else
                unknown();
        }
        // The missing database is reported only when the structure read cleanly, so an earlier,
        // more exact error is not replaced; check() likewise runs only on a clean read.
        if (!m_reader.hasError() && result.databaseName.isEmpty())
            m_reader.raiseError(QStringLiteral("no database is named (Report/object/datasourcesManager/"
                                               "connections/item/databaseName)"));
        if (!m_reader.hasError())
            check(result);
        if (!m_reader.hasError())
            return true;
        *reason = m_error.isEmpty() ? located(m_reader, m_reader.errorString()) : m_error;
        return false;
    }

private:
    QXmlStreamReader m_reader;
    QString m_error;

    void unknown() { m_reader.raiseError(QStringLiteral("unknown element <%1>").arg(m_reader.name().toString())); }

    // Keeps the first error: a later fail() neither overwrites it nor moves its position.
    void fail(const QString &text)
    {
        if (!m_reader.hasError())
            m_reader.raiseError(text);
    }

    // Calls read for each child element; one it does not take is an unknown element.
    void children(const std::function<bool(const QStringRef &name)> &read)
    {
        // Returns false at the parent's end element or once an error is raised, so a lambda's
        // failure also ends every enclosing walk.
        while (m_reader.readNextStartElement()) {
            // Each lambda must read its element through to its end element (through text(),
            // empty() or children()); otherwise the next call would descend into that element
            // instead of moving to its sibling.
            if (!read(m_reader.name())) {
                unknown();
                return;
            }
        }
    }

    // Text of an element that holds nothing else.
    QString text()
    {
        QString result;
        while (!m_reader.atEnd()) {
            switch (m_reader.readNext()) {
            case QXmlStreamReader::Characters:
            case QXmlStreamReader::EntityReference:
                result += m_reader.text();
                break;
            case QXmlStreamReader::StartElement:
                unknown();
                return result;
            case QXmlStreamReader::EndElement:
                return result;
            default:
                break;
            }
        }
        // Reached only at the end of the input or after an error.
        return result;
    }

    // An element that is read from its attributes alone.
    void empty()
    {
        // Any child is refused, and the element is read through to its end.
        children([](const QStringRef &) { return false; });
    }

    QString attribute(const char *name) const { return m_reader.attributes().value(QLatin1String(name)).toString(); }

    // A missing or empty attribute gives fallback silently; a non-number or a value outside [low,
    // high] raises an error and also gives fallback, e.g. precision="17" against high 16.
    double number(const char *name, double fallback, double low, double high)
    {
        const QString value = attribute(name);
        if (value.isEmpty())
            return fallback;
        bool ok = false;
        const double result = value.toDouble(&ok);
        if (ok && result >= low && result <= high)
            return result;
        fail(QStringLiteral("%1=\"%2\" is out of range").arg(QLatin1String(name), value));
        return fallback;
    }

    Format format()
    {
        Format result;
        const QString kind = attribute("format");
        if (kind == QLatin1String("f") || kind == QLatin1String("g") || kind == QLatin1String("i"))
            result.kind = kind.at(0).toLatin1();
        else if (!kind.isEmpty())
            fail(QStringLiteral("unknown format \"%1\"").arg(kind));
        // Precision is read and range-checked even when no format kind is given.
        result.precision = int(number("precision", 6, 0, 16));
        return result;
    }

    void readReport(Template &result)
    {
        children([&](const QStringRef &name) {
            if (name != QLatin1String("object"))
                return false;
            readObject(result);
            return true;
        });
    }

    void readObject(Template &result)
    {
        children([&](const QStringRef &name) {
            if (name == QLatin1String("datasourcesManager"))
                readDatasources(result);
            else if (name == QLatin1String("page"))
                readPage(result);
            else
                return false;
            return true;
        });
    }

    void readDatasources(Template &result)
    {
        children([&](const QStringRef &name) {
            if (name == QLatin1String("connections"))
                readConnections(result);
            else if (name == QLatin1String("queries"))
                readQueries(result);
            else
                return false;
            return true;
        });
    }

    void readConnections(Template &result)
    {
        children([&](const QStringRef &name) {
            if (name != QLatin1String("item"))
                return false;
            children([&](const QStringRef &inner) {
                if (inner != QLatin1String("databaseName"))
                    return false;
                // The first connection is the one the report reads, as its writer patches the first.
                const QString path = text().trimmed();
                if (result.databaseName.isEmpty())
                    result.databaseName = path;
                return true;
            });
            return true;
        });
    }

    void readQueries(Template &result)
    {
        children([&](const QStringRef &name) {
            if (name != QLatin1String("query"))
                return false;
            Query query;
            // Attributes are read before text(), because text() moves the reader past the start
            // element and attributes() then no longer describes this query.
            query.name = attribute("name");
            query.master = attribute("master");
            query.key = attribute("key");
            query.sql = text().trimmed();
            result.queries.append(query);
            return true;
        });
    }

    void readPage(Template &result)
    {
        // Read before children() for the same reason; a missing attribute keeps the Template's
        // default.
        result.marginMm = number("marginMm", result.marginMm, 5, 50);
        result.fontSizePt = number("fontSize", result.fontSizePt, 4, 36);
        children([&](const QStringRef &name) {
            if (name == QLatin1String("pageFooter")) {
                result.footer = text();
            } else if (name == QLatin1String("band")) {
                Band band;
                band.dataSource = attribute("dataSource");
                // Any value other than exactly "false", including none, gives a page break.
                band.pageBreak = attribute("pageBreak") != QLatin1String("false");
                readBand(band);
                result.bands.append(band);
            } else {
                return false;
            }
            return true;
        });
    }

    void readBand(Band &band)
    {
        children([&](const QStringRef &name) {
            Element element;
            // Read for every kind, while the reader still stands on the start element.
            element.dataSource = attribute("dataSource");
            if (name == QLatin1String("title")) {
                element.kind = Element::Title;
                element.field = attribute("field");
                element.text = text();
            } else if (name == QLatin1String("heading")) {
                element.kind = Element::Heading;
                element.text = text();
            } else if (name == QLatin1String("text")) {
                element.kind = Element::Text;
                element.field = attribute("field");
                element.text = text();
            } else if (name == QLatin1String("picture")) {
                element.kind = Element::Picture;
                element.data = attribute("data");
                element.widthColumn = attribute("width");
                element.heightColumn = attribute("height");
                empty();
            } else if (name == QLatin1String("fields")) {
                element.kind = Element::Fields;
                readFields(element);
            } else if (name == QLatin1String("table")) {
                element.kind = Element::Table;
                element.text = attribute("caption");
                element.emptyText = attribute("emptyText");
                readColumns(element);
            } else {
                return false;
            }
            band.elements.append(element);
            return true;
        });
    }

    void readFields(Element &element)
    {
        children([&](const QStringRef &name) {
            if (name != QLatin1String("field"))
                return false;
            Field field;
            field.label = attribute("label");
            field.column = attribute("column");
            field.format = format();
            empty();
            element.fields.append(field);
            return true;
        });
    }

    void readColumns(Element &element)
    {
        children([&](const QStringRef &name) {
            if (name != QLatin1String("column"))
                return false;
            Column column;
            column.title = attribute("title");
            column.field = attribute("field");
            column.format = format();
            // The range check is on the double; int() then truncates, so width="33.7" becomes 33.
            column.widthPercent = int(number("width", 0, 0, 100));
            empty();
            element.columns.append(column);
            return true;
        });
    }

    // What the structure alone cannot tell: the queries and the names that refer to them.
    void check(const Template &result)
    {
        // The pointers point into result.queries, which check() never changes, so they stay valid
        // through all three loops.
        QHash<QString, const Query *> byName;
        for (const Query &query : result.queries) {
            // refuse() raises the error, and the return stops at the first bad query.
            if (query.name.isEmpty() || byName.contains(query.name))
                return refuse(QStringLiteral("a query has no name or one used twice (\"%1\")").arg(query.name));
            byName.insert(query.name, &query);
            if (!isSingleSelect(query.sql))
                return refuse(QStringLiteral("query \"%1\" is not one SELECT").arg(query.name));
        }
        for (const Query &query : result.queries) {
            if (query.master.isEmpty())
                continue;
            const Query *master = byName.value(query.master);
            // A detail's master must exist and have no master of its own, so there are at most two
            // levels; a detail also needs a key.
            if (!master || !master->master.isEmpty() || query.key.isEmpty())
                return refuse(QStringLiteral("query \"%1\" needs a master query of its own and a key").arg(query.name));
        }
        for (const Band &band : result.bands) {
            // An empty or unknown dataSource finds no query and is refused.
            const Query *master = byName.value(band.dataSource);
            if (!master || !master->master.isEmpty())
                return refuse(QStringLiteral("a band's dataSource \"%1\" is no master query").arg(band.dataSource));
            for (const Element &element : band.elements) {
                // Elements without a dataSource show the band's own row; a table always needs a
                // detail query, so a table with an empty dataSource is refused below.
                if (element.dataSource.isEmpty() && element.kind != Element::Table)
                    continue;
                const Query *detail = byName.value(element.dataSource);
                // The detail must belong to this band's master, not to another band's master.
                if (!detail || detail->master != band.dataSource)
                    return refuse(QStringLiteral("dataSource \"%1\" is no detail query of \"%2\"")
                                      .arg(element.dataSource, band.dataSource));
            }
        }
    }

    void refuse(const QString &text)
    {
        // Kept apart from the reader's error string so that read() reports it without a line and
        // column.
        m_error = text;
        m_reader.raiseError(text);
    }

    // One statement that only reads: the engine never runs anything else from a template.
    static bool isSingleSelect(QString sql)
    {
        // " select a from t; " trims and loses its last ';' and matches; "SELECT 1; DELETE FROM t"
        // still holds a ';' and is refused; "SELECT" must be followed by whitespace.
        sql = sql.trimmed();
        if (sql.endsWith(QLatin1Char(';')))
            sql.chop(1);
        static const QRegularExpression select(QStringLiteral("^SELECT\\s"), QRegularExpression::CaseInsensitiveOption);
        return select.match(sql).hasMatch() && !sql.contains(QLatin1Char(';'));
    }
};

} // namespace

const Query *Template::query(const QString &name) const
{
    // Linear search that returns the first match; check() has made the names of a parsed template
    // unique.
    for (const Query &query : queries) {
        if (query.name == name)
            return &query;
    }
    return nullptr;
}

bool parse(const QByteArray &bytes, Template &result, QString *reason)
{
    // Cleared first so that no earlier content survives, and cleared again on failure so that the
    // caller never sees a partly read template.
    result = Template();
    QString why;
    // The strict pass runs first, so the Reader never sees a DOCTYPE or input nested too deep; its
    // error string is used only when the caller wants one.
    if (!checkStrict(bytes, &why) || !Reader(bytes).read(result, &why)) {
        if (reason)
            *reason = why;
        result = Template();
        return false;
    }
    return true;
}

} // namespace ReportTemplate
