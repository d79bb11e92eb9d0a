// Private data of QtProperty.
#pragma once

#include <QList>
#include <QSet>
#include <QString>

class QtAbstractPropertyManager;
class QtProperty;

class QtPropertyPrivate
{
public:
    explicit QtPropertyPrivate(QtAbstractPropertyManager *manager)
        : m_manager(manager)
    {
    }

    QtProperty *q_ptr = nullptr;
    // Every property that holds this one as a sub-property; a set, so each parent counts once.
    QSet<QtProperty *> m_parentItems;
    QList<QtProperty *> m_subItems;
    QString m_toolTip;
    QString m_statusTip;
    QString m_whatsThis;
    QString m_name;
    QString m_id;
    bool m_enabled = true;
    bool m_modified = false;
    // Fixed at construction: the manager that created this property and keeps its value.
    QtAbstractPropertyManager *const m_manager;
};
