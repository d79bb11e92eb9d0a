/*
 * Each manager keeps the set of its own properties, and its private part turns QtProperty's
 * reports into the manager's signals. A property is made by the virtual createProperty, recorded
 * in the set, then given a value by the subclass's initializeProperty. Its end runs the other way:
 * propertyDestroyed is signalled first and uninitializeProperty drops the value after. clear and
 * the destructor delete properties until the set is empty.
 */
#include "qtabstractpropertymanager.h"

#include "qtabstractpropertymanager_p.h"
#include "qtproperty.h"

#include <QPointer>

void QtAbstractPropertyManagerPrivate::propertyDestroyed(QtProperty *property)
{
    // A QPointer becomes null when the manager is deleted, so the check after the signal can still
    // tell whether the manager is there.
    QPointer<QtAbstractPropertyManager> manager = q_ptr;
    emit q_ptr->propertyDestroyed(property);
    // A listener may have deleted this manager, and with it the property's value.
    if (manager)
        q_ptr->uninitializeProperty(property);
}

void QtAbstractPropertyManagerPrivate::propertyChanged(QtProperty *property) const
{
    emit q_ptr->propertyChanged(property);
}

void QtAbstractPropertyManagerPrivate::propertyRemoved(QtProperty *property, QtProperty *parentProperty) const
{
    emit q_ptr->propertyRemoved(property, parentProperty);
}

void QtAbstractPropertyManagerPrivate::propertyInserted(
    QtProperty *property, QtProperty *parentProperty, QtProperty *afterProperty) const
{
    emit q_ptr->propertyInserted(property, parentProperty, afterProperty);
}

QtAbstractPropertyManager::QtAbstractPropertyManager(QObject *parent)
    : QObject(parent)
    , d_ptr(new QtAbstractPropertyManagerPrivate)
{
    // Set before anything can emit through the private part, which reaches the manager only
    // through q_ptr.
    d_ptr->q_ptr = this;
    // Lets QSignalSpy and queued connections carry properties.
    qRegisterMetaType<QtProperty *>("QtProperty*");
}

QtAbstractPropertyManager::~QtAbstractPropertyManager()
{
    // Subclasses call clear in their own destructors, because at this point a virtual
    // uninitializeProperty reaches only this base version.
    clear();
}

QSet<QtProperty *> QtAbstractPropertyManager::properties() const
{
    return d_func()->m_properties;
}

void QtAbstractPropertyManager::clear() const
{
    // Each deletion takes the property out of the set first.
    while (!d_func()->m_properties.isEmpty())
        delete *d_func()->m_properties.cbegin();
}

QtProperty *QtAbstractPropertyManager::addProperty(const QString &name)
{
    // An overriding createProperty may give null; then nothing is recorded and null is returned.
    QtProperty *property = createProperty();
    if (property) {
        property->setPropertyName(name);
        // Recorded before initializeProperty, so the subclass already finds the property among
        // properties().
        d_func()->m_properties.insert(property);
        initializeProperty(property);
    }
    return property;
}

QtProperty *QtAbstractPropertyManager::qtProperty(const QString &id) const
{
    // A linear search; when identifiers repeat, the set's order decides which property is found.
    for (QtProperty *property : d_func()->m_properties) {
        if (property->propertyId() == id)
            return property;
    }
    return nullptr;
}

bool QtAbstractPropertyManager::hasValue(const QtProperty *) const
{
    // By default every property counts as having a value, with no icon and empty text.
    return true;
}

QIcon QtAbstractPropertyManager::valueIcon(const QtProperty *) const
{
    return QIcon();
}

QString QtAbstractPropertyManager::valueText(const QtProperty *) const
{
    return QString();
}

void QtAbstractPropertyManager::uninitializeProperty(QtProperty *)
{
}

QtProperty *QtAbstractPropertyManager::createProperty()
{
    return new QtProperty(this);
}
