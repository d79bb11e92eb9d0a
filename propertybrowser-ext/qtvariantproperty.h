// A property whose value and attributes are read and written as QVariant through its variant manager.
#pragma once

#include "qtproperty.h"

#include <QVariant>

class QtVariantPropertyManager;
class QtVariantPropertyPrivate;

class QtVariantProperty : public QtProperty
{
public:
    ~QtVariantProperty() override;
    // Also compares the values and the value types; false for a property that is not a variant property.
    bool compare(QtProperty *other) const override;

    QVariant value() const;
    QVariant attributeValue(const QString &attribute) const;
    int valueType() const;
    int propertyType() const;

    void setValue(const QVariant &value);
    void setAttribute(const QString &attribute, const QVariant &value);

protected:
    explicit QtVariantProperty(QtVariantPropertyManager *manager);

private:
    friend class QtVariantPropertyManager;
    QScopedPointer<QtVariantPropertyPrivate> d_ptr;
    Q_DECLARE_PRIVATE(QtVariantProperty)
    Q_DISABLE_COPY(QtVariantProperty)
};

// The variant manager and factory come with the property, as users expect from this header.
#include "qtvarianteditorfactory.h"
#include "qtvariantpropertymanager.h"
