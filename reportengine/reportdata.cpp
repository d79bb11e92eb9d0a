#include "reportdata.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

bool runQueries(QSqlDatabase &database, const ReportTemplate::Template &report,
    QHash<QString, QVector<QSqlRecord>> &rows, QString *reason)
{
    for (const ReportTemplate::Query &query : report.queries) {
        QSqlQuery sql(database);
        sql.setForwardOnly(true);
        if (!sql.exec(query.sql)) {
            *reason = QStringLiteral("query \"%1\" failed: %2").arg(query.name, sql.lastError().text());
            return false;
        }
        QVector<QSqlRecord> &result = rows[query.name];
        while (sql.next())
            result.append(sql.record());
    }
    return true;
}

} // namespace

bool ReportData::load(
    const ReportTemplate::Template &report, const QString &connectionName, const QString &path, QString *reason)
{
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
            ok = runQueries(database, report, m_rows, reason);
            database.close();
        }
    }
    if (!ok) {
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
    if (key.isEmpty())
        return {};
    return m_details.value(query).value(masterRow.value(key).toString());
}
