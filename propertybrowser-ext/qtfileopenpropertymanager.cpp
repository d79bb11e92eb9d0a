/*
 * Stores one path per property in a map keyed by the property. The entry is added with an empty
 * path when a property is initialized and removed when it is uninitialized. setValue() then emits
 * the generic signal and the typed one, and the text shown for a property is the path itself.
 */
#include "qtfileopenpropertymanager.h"

#include "myfileopenwidget.h"

#include <QMap>

class QtFileOpenPropertyManagerPrivate
{
public:
    QtFileOpenPropertyManager *q_ptr = nullptr;
    QMap<const QtProperty *, QString> m_values;
};

QtFileOpenPropertyManager::QtFileOpenPropertyManager(QObject *parent)
    : QtAbstractPropertyManager(parent)
    , d_ptr(new QtFileOpenPropertyManagerPrivate)
{
    d_ptr->q_ptr = this;
}

QtFileOpenPropertyManager::~QtFileOpenPropertyManager()
{
    clear();
}

QString QtFileOpenPropertyManager::value(const QtProperty *property) const
{
    return d_func()->m_values.value(property);
}

void QtFileOpenPropertyManager::setValue(QtProperty *property, const QString &path)
{
    Q_D(QtFileOpenPropertyManager);
    const auto it = d->m_values.find(property);
    // A property never initialized here is ignored, so setValue() cannot add entries.
    if (it == d->m_values.end() || it.value() == path)
        return;
    it.value() = path;
    emit propertyChanged(property);
    emit valueChanged(property, path);
}

QString QtFileOpenPropertyManager::valueText(const QtProperty *property) const
{
    return value(property);
}

QString QtFileOpenPropertyManager::displayText(const QtProperty *property) const
{
    Q_D(const QtFileOpenPropertyManager);
    const auto it = d->m_values.constFind(property);
    if (it == d->m_values.constEnd())
        return QString();
    // A throwaway editor is built only to ask what a path editor would display for this text.
    myFileOpenWidget editor;
    editor.setText(it.value());
    return editor.displayText();
}

void QtFileOpenPropertyManager::initializeProperty(QtProperty *property)
{
    d_func()->m_values.insert(property, QString());
}

void QtFileOpenPropertyManager::uninitializeProperty(QtProperty *property)
{
    d_func()->m_values.remove(property);
}
