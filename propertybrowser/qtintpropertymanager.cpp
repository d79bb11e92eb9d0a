/*
 * Keeps, per property, an integer together with its minimum, maximum and single step, and turns
 * the value into text. A record with defaults is made when a property is initialized and dropped
 * when it is uninitialized. The getters read that record and return the defaults for a property
 * the manager does not hold. Every setter forwards to the QtRangedValues base, which owns the map.
 */
#include "qtintpropertymanager.h"

#include "qtrangedvalues_p.h"

#include <climits>

struct QtIntPropertyData
{
    // 0 lies inside the default range.
    int value = 0;
    // -INT_MAX, one above INT_MIN, so the default range is symmetric: -2147483647 to 2147483647
    // with a 32-bit int.
    int minimum = -INT_MAX;
    int maximum = INT_MAX;
    int singleStep = 1;
};

// The constructor is inherited, so the base receives the manager pointer passed in the constructor
// below.
class QtIntPropertyManagerPrivate : public QtRangedValues<QtIntPropertyManager, QtIntPropertyData>
{
public:
    using QtRangedValues::QtRangedValues;
};

QtIntPropertyManager::QtIntPropertyManager(QObject *parent)
    : QtAbstractPropertyManager(parent)
    , d_ptr(new QtIntPropertyManagerPrivate(this))
{
}

QtIntPropertyManager::~QtIntPropertyManager()
{
    clear();
}

int QtIntPropertyManager::value(const QtProperty *property) const
{
    // An unknown property yields the default record, so 0 here; likewise -INT_MAX, INT_MAX and 1
    // from the getters below.
    return d_func()->m_values.value(property).value;
}

int QtIntPropertyManager::minimum(const QtProperty *property) const
{
    return d_func()->m_values.value(property).minimum;
}

int QtIntPropertyManager::maximum(const QtProperty *property) const
{
    return d_func()->m_values.value(property).maximum;
}

int QtIntPropertyManager::singleStep(const QtProperty *property) const
{
    return d_func()->m_values.value(property).singleStep;
}

void QtIntPropertyManager::setValue(QtProperty *property, int value)
{
    d_func()->setValue(property, value);
}

void QtIntPropertyManager::setMinimum(QtProperty *property, int minimum)
{
    d_func()->setMinimum(property, minimum);
}

void QtIntPropertyManager::setMaximum(QtProperty *property, int maximum)
{
    d_func()->setMaximum(property, maximum);
}

void QtIntPropertyManager::setRange(QtProperty *property, int minimum, int maximum)
{
    d_func()->setRange(property, minimum, maximum);
}

void QtIntPropertyManager::setSingleStep(QtProperty *property, int step)
{
    d_func()->setSingleStep(property, step);
}

QString QtIntPropertyManager::valueText(const QtProperty *property) const
{
    Q_D(const QtIntPropertyManager);
    const auto it = d->m_values.constFind(property);
    // Empty text for an unknown property, otherwise plain decimal; for example -5 gives "-5".
    return it == d->m_values.constEnd() ? QString() : QString::number(it->value);
}

void QtIntPropertyManager::initializeProperty(QtProperty *property)
{
    // Every property starts with the defaults above, which the setters then change.
    d_func()->m_values.insert(property, QtIntPropertyData());
}

void QtIntPropertyManager::uninitializeProperty(QtProperty *property)
{
    // Drops the record; the getters then return the defaults for this property.
    d_func()->m_values.remove(property);
}
