// The rows of a report: every query of a template run once on a read-only connection, the
// detail rows grouped in memory by their master's key.
#pragma once

#include "reporttemplate.h"

#include <QHash>
#include <QSqlRecord>
#include <QString>
#include <QVector>

class ReportPictures;

class ReportData
{
public:
    // Runs the queries on the named connection, opened on path; false with an English reason.
    // The bytes of every picture the template shows go to pictures as they are read, and the
    // row keeps the picture's number there instead (-1 for no picture).
    bool load(const ReportTemplate::Template &report, const QString &connectionName, const QString &path,
        ReportPictures *pictures, QString *reason);

    QVector<QSqlRecord> rows(const QString &query) const { return m_rows.value(query); }
    // The rows of a detail query that belong to one row of its master.
    QVector<QSqlRecord> detailRows(const QString &query, const QSqlRecord &masterRow) const;

private:
    QHash<QString, QVector<QSqlRecord>> m_rows;
    // Detail query -> key text -> its rows, in the order the query gave them.
    QHash<QString, QHash<QString, QVector<QSqlRecord>>> m_details;
    QHash<QString, QString> m_keys;
};
