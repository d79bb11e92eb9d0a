#include "qtdoublepropertymanager.h"

#include <QMap>
#include <QtMath>

#include <cfloat>

class QtDoublePropertyManagerPrivate
{
public:
    struct Data
    {
        double value = 0.0;
        double minimum = -DBL_MAX;
        double maximum = DBL_MAX;
        double singleStep = 1.0;
        int decimals = 2;
    };
    QMap<const QtProperty *, Data> m_values;
};

QtDoublePropertyManager::QtDoublePropertyManager(QObject *parent)
    : QtAbstractPropertyManager(parent)
    , d_ptr(new QtDoublePropertyManagerPrivate)
{
}

QtDoublePropertyManager::~QtDoublePropertyManager()
{
    clear();
}

double QtDoublePropertyManager::value(const QtProperty *property) const
{
    return d_func()->m_values.value(property).value;
}

double QtDoublePropertyManager::minimum(const QtProperty *property) const
{
    return d_func()->m_values.value(property).minimum;
}

double QtDoublePropertyManager::maximum(const QtProperty *property) const
{
    return d_func()->m_values.value(property).maximum;
}

double QtDoublePropertyManager::singleStep(const QtProperty *property) const
{
    return d_func()->m_values.value(property).singleStep;
}

int QtDoublePropertyManager::decimals(const QtProperty *property) const
{
    return d_func()->m_values.value(property).decimals;
}

void QtDoublePropertyManager::setValue(QtProperty *property, double value)
{
    Q_D(QtDoublePropertyManager);
    const auto it = d->m_values.find(property);
    // NaN would pass every bound and show as the largest number; the user's value stays instead.
    if (it == d->m_values.end() || !qIsFinite(value))
        return;
    const double bounded = qBound(it->minimum, value, it->maximum);
    if (it->value == bounded)
        return;
    it->value = bounded;
    emit propertyChanged(property);
    emit valueChanged(property, bounded);
}

void QtDoublePropertyManager::setMinimum(QtProperty *property, double minimum)
{
    if (!qIsFinite(minimum))
        return;
    const auto it = d_func()->m_values.constFind(property);
    if (it != d_func()->m_values.constEnd())
        applyRange(property, minimum, qMax(minimum, it->maximum));
}

void QtDoublePropertyManager::setMaximum(QtProperty *property, double maximum)
{
    if (!qIsFinite(maximum))
        return;
    const auto it = d_func()->m_values.constFind(property);
    if (it != d_func()->m_values.constEnd())
        applyRange(property, qMin(maximum, it->minimum), maximum);
}

void QtDoublePropertyManager::setRange(QtProperty *property, double minimum, double maximum)
{
    if (!qIsFinite(minimum) || !qIsFinite(maximum))
        return;
    if (minimum > maximum)
        qSwap(minimum, maximum);
    applyRange(property, minimum, maximum);
}

void QtDoublePropertyManager::applyRange(QtProperty *property, double minimum, double maximum)
{
    Q_D(QtDoublePropertyManager);
    const auto it = d->m_values.find(property);
    if (it == d->m_values.end() || (it->minimum == minimum && it->maximum == maximum))
        return;
    const double oldValue = it->value;
    it->minimum = minimum;
    it->maximum = maximum;
    it->value = qBound(minimum, oldValue, maximum);
    const double newValue = it->value;
    emit rangeChanged(property, minimum, maximum);
    if (newValue == oldValue)
        return;
    emit propertyChanged(property);
    emit valueChanged(property, newValue);
}

void QtDoublePropertyManager::setSingleStep(QtProperty *property, double step)
{
    Q_D(QtDoublePropertyManager);
    const auto it = d->m_values.find(property);
    if (it == d->m_values.end() || !qIsFinite(step))
        return;
    step = qMax(step, 0.0);
    if (it->singleStep == step)
        return;
    it->singleStep = step;
    emit singleStepChanged(property, step);
}

void QtDoublePropertyManager::setDecimals(QtProperty *property, int decimals)
{
    Q_D(QtDoublePropertyManager);
    const auto it = d->m_values.find(property);
    if (it == d->m_values.end())
        return;
    decimals = qBound(0, decimals, 13);
    if (it->decimals == decimals)
        return;
    it->decimals = decimals;
    emit decimalsChanged(property, decimals);
    // The shown text depends on the decimals.
    emit propertyChanged(property);
}

QString QtDoublePropertyManager::valueText(const QtProperty *property) const
{
    Q_D(const QtDoublePropertyManager);
    const auto it = d->m_values.constFind(property);
    // QString::number never follows the locale: "12.50" everywhere.
    return it == d->m_values.constEnd() ? QString() : QString::number(it->value, 'f', it->decimals);
}

void QtDoublePropertyManager::initializeProperty(QtProperty *property)
{
    d_func()->m_values.insert(property, QtDoublePropertyManagerPrivate::Data());
}

void QtDoublePropertyManager::uninitializeProperty(QtProperty *property)
{
    d_func()->m_values.remove(property);
}
