/*
 * Forwards every read and write of a variant property to the variant manager that created it,
 * which keeps the real value in a wrapped typed property. The private part holds only that
 * manager.
 */
#include "qtvariantproperty.h"

#include "qtvariantpropertymanager_p.h"

class QtVariantPropertyPrivate
{
public:
    explicit QtVariantPropertyPrivate(QtVariantPropertyManager *manager)
        : m_manager(manager)
    {
    }
    QtVariantPropertyManager *const m_manager;
};

QtVariantProperty::QtVariantProperty(QtVariantPropertyManager *manager)
    : QtProperty(manager)
    , d_ptr(new QtVariantPropertyPrivate(manager))
{
}

QtVariantProperty::~QtVariantProperty()
{
    // Taking the property apart closes its editor, which may still commit typed text into the wrapped
    // property: that change no longer belongs to this half-destroyed property and is not reported.
    QtVariantPropertyManagerPrivate *managerData = d_func()->m_manager->d_func();
    // With this entry gone, the manager's valueChanged finds no variant property for the wrapped
    // one and returns without emitting; the entry in m_propertyToWrapped is not touched here.
    managerData->m_internalToProperty.remove(managerData->m_propertyToWrapped.value(this));
}

bool QtVariantProperty::compare(QtProperty *other) const
{
    if (!QtProperty::compare(other))
        return false;
    // The other property may belong to a manager that is not a variant manager, or to none that
    // knows it; both cases compare unequal.
    auto *otherManager = qobject_cast<QtVariantPropertyManager *>(other->propertyManager());
    QtVariantProperty *variant = otherManager ? otherManager->variantProperty(other) : nullptr;
    if (!variant)
        return false;
    // Equal values with different value types still count as different.
    return value() == variant->value() && valueType() == variant->valueType();
}

QVariant QtVariantProperty::value() const
{
    return d_func()->m_manager->value(this);
}

QVariant QtVariantProperty::attributeValue(const QString &attribute) const
{
    return d_func()->m_manager->attributeValue(this, attribute);
}

int QtVariantProperty::valueType() const
{
    return d_func()->m_manager->valueType(this);
}

int QtVariantProperty::propertyType() const
{
    return d_func()->m_manager->propertyType(this);
}

void QtVariantProperty::setValue(const QVariant &value)
{
    d_func()->m_manager->setValue(this, value);
}

void QtVariantProperty::setAttribute(const QString &attribute, const QVariant &value)
{
    d_func()->m_manager->setAttribute(this, attribute, value);
}
