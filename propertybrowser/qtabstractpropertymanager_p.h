// Private part of QtAbstractPropertyManager; QtProperty reports its changes through it.
#pragma once

#include <QSet>

class QtAbstractPropertyManager;
class QtProperty;

class QtAbstractPropertyManagerPrivate
{
public:
    // Called for a property already taken out of m_properties.
    void propertyDestroyed(QtProperty *property);
    void propertyChanged(QtProperty *property) const;
    void propertyRemoved(QtProperty *property, QtProperty *parentProperty) const;
    void propertyInserted(QtProperty *property, QtProperty *parentProperty, QtProperty *afterProperty) const;

    QtAbstractPropertyManager *q_ptr = nullptr;
    QSet<QtProperty *> m_properties;
};
