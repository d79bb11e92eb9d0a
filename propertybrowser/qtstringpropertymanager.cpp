/*
 * Keeps a text value for each property this manager has initialized, in a map from property to
 * string. initializeProperty adds an empty entry and uninitializeProperty removes it; setValue
 * changes only entries present and emits propertyChanged, then valueChanged.
 */
#include "qtstringpropertymanager.h"

#include <QMap>

class QtStringPropertyManagerPrivate
{
public:
    QMap<const QtProperty *, QString> m_values;
};

QtStringPropertyManager::QtStringPropertyManager(QObject *parent)
    : QtAbstractPropertyManager(parent)
    , d_ptr(new QtStringPropertyManagerPrivate)
{
}

QtStringPropertyManager::~QtStringPropertyManager()
{
    clear();
}

QString QtStringPropertyManager::value(const QtProperty *property) const
{
    // An unknown property reads as an empty string, the same as a new one.
    return d_func()->m_values.value(property);
}

void QtStringPropertyManager::setValue(QtProperty *property, const QString &value)
{
    Q_D(QtStringPropertyManager);
    const auto it = d->m_values.find(property);
    if (it == d->m_values.end() || it.value() == value)
        return;
    it.value() = value;
    emit propertyChanged(property);
    emit valueChanged(property, value);
}

QString QtStringPropertyManager::valueText(const QtProperty *property) const
{
    // The text shown is the value itself, unchanged.
    return value(property);
}

void QtStringPropertyManager::initializeProperty(QtProperty *property)
{
    d_func()->m_values.insert(property, QString());
}

void QtStringPropertyManager::uninitializeProperty(QtProperty *property)
{
    d_func()->m_values.remove(property);
}
