// The value, range and single step that the integer and the floating-point managers keep alike.
#pragma once

#include "qtproperty.h"

#include <QMap>
#include <QtMath>

// Manager is the manager that emits the changes (its signals carry the value type); Data is its
// per-property record with at least value, minimum, maximum and singleStep.
template<class Manager, class Data> class QtRangedValues
{
public:
    using Value = decltype(Data::value);

    explicit QtRangedValues(Manager *manager)
        : q_ptr(manager)
    {
    }

    // Values outside the range are brought into it.
    void setValue(QtProperty *property, Value value)
    {
        const auto it = m_values.find(property);
        // NaN would pass every bound and show as the largest number; the user's value stays instead.
        if (it == m_values.end() || !usable(value))
            return;
        const Value bounded = qBound(it->minimum, value, it->maximum);
        if (it->value == bounded)
            return;
        it->value = bounded;
        emit q_ptr->propertyChanged(property);
        emit q_ptr->valueChanged(property, bounded);
    }

    void setMinimum(QtProperty *property, Value minimum)
    {
        if (!usable(minimum))
            return;
        const auto it = m_values.constFind(property);
        if (it != m_values.constEnd())
            applyRange(property, minimum, qMax(minimum, it->maximum));
    }

    void setMaximum(QtProperty *property, Value maximum)
    {
        if (!usable(maximum))
            return;
        const auto it = m_values.constFind(property);
        if (it != m_values.constEnd())
            applyRange(property, qMin(maximum, it->minimum), maximum);
    }

    void setRange(QtProperty *property, Value minimum, Value maximum)
    {
        if (!usable(minimum) || !usable(maximum))
            return;
        if (minimum > maximum)
            qSwap(minimum, maximum);
        applyRange(property, minimum, maximum);
    }

    void setSingleStep(QtProperty *property, Value step)
    {
        const auto it = m_values.find(property);
        if (it == m_values.end() || !usable(step))
            return;
        step = qMax(step, Value(0));
        if (it->singleStep == step)
            return;
        it->singleStep = step;
        emit q_ptr->singleStepChanged(property, step);
    }

    Manager *q_ptr;
    QMap<const QtProperty *, Data> m_values;

private:
    static bool usable(int) { return true; }
    static bool usable(double value) { return qIsFinite(value); }

    void applyRange(QtProperty *property, Value minimum, Value maximum)
    {
        const auto it = m_values.find(property);
        if (it == m_values.end() || (it->minimum == minimum && it->maximum == maximum))
            return;
        const Value oldValue = it->value;
        it->minimum = minimum;
        it->maximum = maximum;
        it->value = qBound(minimum, oldValue, maximum);
        const Value newValue = it->value;
        emit q_ptr->rangeChanged(property, minimum, maximum);
        if (newValue == oldValue)
            return;
        emit q_ptr->propertyChanged(property);
        emit q_ptr->valueChanged(property, newValue);
    }
};
