// The report template in memory, and its reader: our own small XML format naming an SQLite
// database, its queries and the bands, fields and tables of each page.
#pragma once

#include <QString>
#include <QVector>

namespace ReportTemplate {

// One SELECT. A detail query names its master and the key column both share; its rows are
// matched to the master's row in memory.
struct Query
{
    QString name;
    QString sql;
    QString master;
    QString key;
};

// How a value is shown: as the database gives it, or as a number in C's notation with the
// precision given ('f', 'g' or 'i' for a whole number).
struct Format
{
    char kind = 0;
    int precision = 6;
};

struct Field
{
    QString label;
    QString column;
    Format format;
};

struct Column
{
    QString title;
    QString field;
    Format format;
    // Share of the table's width in percent; 0 shares what the others leave equally.
    int widthPercent = 0;
};

// One element of a band, in template order.
struct Element
{
    enum Kind { Title, Heading, Fields, Picture, Text, Table };
    Kind kind = Text;
    // A detail query; empty: the band's own row.
    QString dataSource;
    // Static text: a heading, a text, a title's or table's caption.
    QString text;
    // Title and text: the column shown after the static text.
    QString field;
    QVector<Field> fields;
    // Picture: the PNG column and its size columns.
    QString data;
    QString widthColumn;
    QString heightColumn;
    QVector<Column> columns;
    // Table: shown in place of an empty table.
    QString emptyText;
};

struct Band
{
    QString dataSource;
    bool pageBreak = true;
    QVector<Element> elements;
};

struct Template
{
    QString databaseName;
    QVector<Query> queries;
    double marginMm = 15;
    double fontSizePt = 10;
    QString footer;
    QVector<Band> bands;

    const Query *query(const QString &name) const;
};

// The deepest element nesting accepted; deeper files are refused before any recursion.
constexpr int MaxDepth = 1000;

// Reads a template from its bytes; false with an English reason (and the line) when the bytes are
// no XML, hold a DOCTYPE, nest too deep, hold an unknown element or miss what the report needs.
bool parse(const QByteArray &bytes, Template &result, QString *reason);

} // namespace ReportTemplate
