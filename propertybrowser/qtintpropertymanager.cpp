#include "qtintpropertymanager.h"

#include <QMap>

#include <climits>

class QtIntPropertyManagerPrivate
{
public:
    struct Data
    {
        int value = 0;
        int minimum = -INT_MAX;
        int maximum = INT_MAX;
        int singleStep = 1;
    };
    QMap<const QtProperty *, Data> m_values;
};

QtIntPropertyManager::QtIntPropertyManager(QObject *parent)
    : QtAbstractPropertyManager(parent)
    , d_ptr(new QtIntPropertyManagerPrivate)
{
}

QtIntPropertyManager::~QtIntPropertyManager()
{
    clear();
}

int QtIntPropertyManager::value(const QtProperty *property) const
{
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
    Q_D(QtIntPropertyManager);
    const auto it = d->m_values.find(property);
    if (it == d->m_values.end())
        return;
    const int bounded = qBound(it->minimum, value, it->maximum);
    if (it->value == bounded)
        return;
    it->value = bounded;
    emit propertyChanged(property);
    emit valueChanged(property, bounded);
}

void QtIntPropertyManager::setMinimum(QtProperty *property, int minimum)
{
    const auto it = d_func()->m_values.constFind(property);
    if (it != d_func()->m_values.constEnd())
        applyRange(property, minimum, qMax(minimum, it->maximum));
}

void QtIntPropertyManager::setMaximum(QtProperty *property, int maximum)
{
    const auto it = d_func()->m_values.constFind(property);
    if (it != d_func()->m_values.constEnd())
        applyRange(property, qMin(maximum, it->minimum), maximum);
}

void QtIntPropertyManager::setRange(QtProperty *property, int minimum, int maximum)
{
    if (minimum > maximum)
        qSwap(minimum, maximum);
    applyRange(property, minimum, maximum);
}

void QtIntPropertyManager::applyRange(QtProperty *property, int minimum, int maximum)
{
    Q_D(QtIntPropertyManager);
    const auto it = d->m_values.find(property);
    if (it == d->m_values.end() || (it->minimum == minimum && it->maximum == maximum))
        return;
    const int oldValue = it->value;
    it->minimum = minimum;
    it->maximum = maximum;
    it->value = qBound(minimum, oldValue, maximum);
    const int newValue = it->value;
    emit rangeChanged(property, minimum, maximum);
    if (newValue == oldValue)
        return;
    emit propertyChanged(property);
    emit valueChanged(property, newValue);
}

void QtIntPropertyManager::setSingleStep(QtProperty *property, int step)
{
    Q_D(QtIntPropertyManager);
    const auto it = d->m_values.find(property);
    if (it == d->m_values.end())
        return;
    step = qMax(step, 0);
    if (it->singleStep == step)
        return;
    it->singleStep = step;
    emit singleStepChanged(property, step);
}

QString QtIntPropertyManager::valueText(const QtProperty *property) const
{
    Q_D(const QtIntPropertyManager);
    const auto it = d->m_values.constFind(property);
    return it == d->m_values.constEnd() ? QString() : QString::number(it->value);
}

void QtIntPropertyManager::initializeProperty(QtProperty *property)
{
    d_func()->m_values.insert(property, QtIntPropertyManagerPrivate::Data());
}

void QtIntPropertyManager::uninitializeProperty(QtProperty *property)
{
    d_func()->m_values.remove(property);
}
