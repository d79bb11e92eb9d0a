// For property managers built on this library, here and in propertybrowser-ext.
// The index into a list of names, and the icons of the names, that the enumeration managers keep alike.
#pragma once

#include "qticonmap.h"
#include "qtproperty.h"

#include <QMap>
#include <QStringList>

// Manager is the manager that emits the changes; Data is its per-property record with at least value,
// enumNames and enumIcons.
template<class Manager, class Data> class QtEnumValues
{
public:
    explicit QtEnumValues(Manager *manager)
        : q_ptr(manager)
    {
    }

    // An index past the names, or a negative one while there are names, is refused; without names
    // the value is -1.
    void setValue(QtProperty *property, int value)
    {
        const auto it = m_values.find(property);
        if (it == m_values.end())
            return;
        const int count = it->enumNames.size();
        if (value >= count || (value < 0 && count > 0))
            return;
        if (value < 0)
            value = -1;
        if (it->value == value)
            return;
        it->value = value;
        emit q_ptr->propertyChanged(property);
        emit q_ptr->valueChanged(property, value);
    }

    // New names select the first of them.
    void setEnumNames(QtProperty *property, const QStringList &names)
    {
        const auto it = m_values.find(property);
        if (it == m_values.end() || it->enumNames == names)
            return;
        it->enumNames = names;
        it->value = names.isEmpty() ? -1 : 0;
        const int value = it->value;
        emit q_ptr->enumNamesChanged(property, names);
        emit q_ptr->propertyChanged(property);
        emit q_ptr->valueChanged(property, value);
    }

    void setEnumIcons(QtProperty *property, const QtIconMap &icons)
    {
        const auto it = m_values.find(property);
        if (it == m_values.end())
            return;
        it->enumIcons = icons;
        emit q_ptr->enumIconsChanged(property, icons);
        emit q_ptr->propertyChanged(property);
    }

    QIcon valueIcon(const QtProperty *property) const
    {
        const auto it = m_values.constFind(property);
        return it == m_values.constEnd() ? QIcon() : it->enumIcons.value(it->value);
    }

    Manager *q_ptr;
    QMap<const QtProperty *, Data> m_values;
};
