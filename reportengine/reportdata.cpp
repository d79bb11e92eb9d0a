/*
 * Loads a report's rows from an SQLite file opened read-only. Each template query runs once,
 * forward-only, and any picture column a picture element reads has its bytes handed to
 * ReportPictures as each row is read, the row keeping the number returned instead. Once all
 * queries succeed, rows of queries with a master are grouped by the text of their key column, so
 * detailRows can look up a master row's details by value. Any failure clears the rows and sets a
 * reason.
 */
#include "reportdata.h"

#include "reportpictures.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// The picture columns of each query, by the elements that show them.
QHash<QString, QStringList> pictureColumns(const ReportTemplate::Template &report)
{
    QHash<QString, QStringList> columns;
    for (const ReportTemplate::Band &band : report.bands) {
        for (const ReportTemplate::Element &element : band.elements) {
            if (element.kind != ReportTemplate::Element::Picture || element.data.isEmpty())
                continue;
            // An element without its own data source reads from its band's query, so its column is
            // listed under that query's name.
            QStringList &list = columns[element.dataSource.isEmpty() ? band.dataSource : element.dataSource];
            // A column shown by several elements is listed once, so each row's picture is stored
            // only once.
            if (!list.contains(element.data))
                list.append(element.data);
        }
    }
    return columns;
}

bool runQueries(QSqlDatabase &database, const ReportTemplate::Template &report,
    QHash<QString, QVector<QSqlRecord>> &rows, ReportPictures *pictures, QString *reason)
{
    const QHash<QString, QStringList> pictureColumnsOf = pictureColumns(report);
    for (const ReportTemplate::Query &query : report.queries) {
        // A query that no picture element reads gets an empty list, and its rows are kept as read.
        const QStringList pictureColumns = pictureColumnsOf.value(query.name);
        QSqlQuery sql(database);
        sql.setForwardOnly(true);
        if (!sql.exec(query.sql)) {
            *reason = QStringLiteral("query \"%1\" failed: %2").arg(query.name, sql.lastError().text());
            return false;
        }
        QVector<QSqlRecord> &result = rows[query.name];
        while (sql.next()) {
            QSqlRecord record = sql.record();
            // Only one picture at a time is held in memory while the rows are read.
            for (const QString &column : pictureColumns) {
                const int index = record.indexOf(column);
                // A column the query does not return gives -1 and is left alone.
                if (index >= 0)
                    record.setValue(index, pictures->add(record.value(index).toByteArray()));
            }
            result.append(record);
        }
    }
    return true;
}

} // namespace

bool ReportData::load(const ReportTemplate::Template &report, const QString &connectionName, const QString &path,
    ReportPictures *pictures, QString *reason)
{
    // All three maps are emptied first, so a failed load leaves nothing from an earlier one.
    m_rows.clear();
    m_details.clear();
    m_keys.clear();
    // SQLite would create a missing file; a report only ever reads one that was written for it.
    if (!QFileInfo(path).isFile()) {
        *reason = QStringLiteral("the report's database \"%1\" does not exist").arg(path);
        return false;
    }
    bool ok = false;
    {
        QSqlDatabase database = QSqlDatabase::database(connectionName, false);
        database.setDatabaseName(path);
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!database.open()) {
            *reason = QStringLiteral("the report's database \"%1\" could not be opened: %2")
                          .arg(path, database.lastError().text());
        } else {
            ok = runQueries(database, report, m_rows, pictures, reason);
            database.close();
        }
    }
    if (!ok) {
        // Earlier queries may have filled their rows before a later one failed; those rows are
        // dropped too.
        m_rows.clear();
        return false;
    }
    for (const ReportTemplate::Query &query : report.queries) {
        if (query.master.isEmpty())
            continue;
        m_keys.insert(query.name, query.key);
        QHash<QString, QVector<QSqlRecord>> &groups = m_details[query.name];
        for (const QSqlRecord &row : m_rows.value(query.name))
            groups[row.value(query.key).toString()].append(row);
    }
    return true;
}

QVector<QSqlRecord> ReportData::detailRows(const QString &query, const QSqlRecord &masterRow) const
{
    const QString key = m_keys.value(query);
    // A query with no master has no key entry, so it yields no detail rows.
    if (key.isEmpty())
        return {};
    return m_details.value(query).value(masterRow.value(key).toString());
}
