// Private part of QtVariantPropertyManager: the type table and the wrapped properties of the typed managers.
#pragma once

#include "qticonmap.h"

#include <QMap>
#include <QPair>
#include <QString>
#include <QVariant>

class QtAbstractPropertyManager;
class QtProperty;
class QtVariantProperty;
class QtVariantPropertyManager;

class QtVariantPropertyManagerPrivate
{
public:
    // Reports a change of a wrapped property as a change of the variant property around it.
    void valueChanged(QtProperty *property, const QVariant &val);
    void attributeChanged(QtProperty *property, const QString &attribute, const QVariant &val);

    void slotValueChanged(QtProperty *property, int val) { valueChanged(property, QVariant(val)); }
    void slotValueChanged(QtProperty *property, double val) { valueChanged(property, QVariant(val)); }
    void slotValueChanged(QtProperty *property, bool val) { valueChanged(property, QVariant(val)); }
    void slotValueChanged(QtProperty *property, const QString &val) { valueChanged(property, QVariant(val)); }
    void slotRangeChanged(QtProperty *property, int min, int max);
    void slotRangeChanged(QtProperty *property, double min, double max);
    void slotSingleStepChanged(QtProperty *property, int step);
    void slotSingleStepChanged(QtProperty *property, double step);
    void slotDecimalsChanged(QtProperty *property, int prec);
    void slotEnumNamesChanged(QtProperty *property, const QStringList &enumNames);
    void slotEnumIconsChanged(QtProperty *property, const QtIconMap &enumIcons);

    QtVariantPropertyManager *q_ptr = nullptr;
    bool m_creatingProperty = false;
    int m_propertyType = 0;

    // The full list of attribute names, in their defined order; "constraint", "flagNames" and "regExp"
    // belong to types this manager does not offer, and nothing reads them.
    const QString m_constraintAttribute = QStringLiteral("constraint");
    const QString m_singleStepAttribute = QStringLiteral("singleStep");
    const QString m_decimalsAttribute = QStringLiteral("decimals");
    const QString m_enumIconsAttribute = QStringLiteral("enumIcons");
    const QString m_enumNamesAttribute = QStringLiteral("enumNames");
    const QString m_flagNamesAttribute = QStringLiteral("flagNames");
    const QString m_maximumAttribute = QStringLiteral("maximum");
    const QString m_minimumAttribute = QStringLiteral("minimum");
    const QString m_regExpAttribute = QStringLiteral("regExp");
    const QString m_nameEnumAttribute = QStringLiteral("nameEnum");

    QMap<const QtProperty *, QPair<QtVariantProperty *, int>> m_propertyToType;
    QMap<int, QtAbstractPropertyManager *> m_typeToPropertyManager;
    QMap<int, QMap<QString, int>> m_typeToAttributeToAttributeType;
    QMap<int, int> m_typeToValueType;
    QMap<QtProperty *, QtVariantProperty *> m_internalToProperty;
    // Variant property to the property of the typed manager that holds its value.
    QMap<const QtProperty *, QtProperty *> m_propertyToWrapped;
};
