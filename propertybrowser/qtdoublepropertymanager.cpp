/*
 * Keeps a QtDoublePropertyData for each property and hands the setting of value, range and step to
 * the shared QtRangedValues template; only decimals and the text are handled here. The getters
 * read through QMap::value, so an unknown property reads as default data: value 0, the whole
 * double range, step 1 and 2 decimals. setDecimals clamps its input, ignores unknown properties
 * and unchanged values, and emits decimalsChanged, then propertyChanged.
 */
#include "qtdoublepropertymanager.h"

#include "qtrangedvalues_p.h"

#include <cfloat>

// The default range is the whole double range, so any finite value fits until a range is set.
struct QtDoublePropertyData
{
    double value = 0.0;
    double minimum = -DBL_MAX;
    double maximum = DBL_MAX;
    double singleStep = 1.0;
    int decimals = 2;
};

class QtDoublePropertyManagerPrivate : public QtRangedValues<QtDoublePropertyManager, QtDoublePropertyData>
{
public:
    using QtRangedValues::QtRangedValues;
};

QtDoublePropertyManager::QtDoublePropertyManager(QObject *parent)
    : QtAbstractPropertyManager(parent)
    , d_ptr(new QtDoublePropertyManagerPrivate(this))
{
}

QtDoublePropertyManager::~QtDoublePropertyManager()
{
    // Cleared here so that this class's uninitializeProperty still runs for each property.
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
    d_func()->setValue(property, value);
}

void QtDoublePropertyManager::setMinimum(QtProperty *property, double minimum)
{
    d_func()->setMinimum(property, minimum);
}

void QtDoublePropertyManager::setMaximum(QtProperty *property, double maximum)
{
    d_func()->setMaximum(property, maximum);
}

void QtDoublePropertyManager::setRange(QtProperty *property, double minimum, double maximum)
{
    d_func()->setRange(property, minimum, maximum);
}

void QtDoublePropertyManager::setSingleStep(QtProperty *property, double step)
{
    d_func()->setSingleStep(property, step);
}

void QtDoublePropertyManager::setDecimals(QtProperty *property, int decimals)
{
    Q_D(QtDoublePropertyManager);
    const auto it = d->m_values.find(property);
    if (it == d->m_values.end())
        return;
    // setDecimals(p, 20) stores 13 and setDecimals(p, -1) stores 0; a clamped value that equals
    // the current one emits nothing.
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
    // A new property starts with the defaults of QtDoublePropertyData.
    d_func()->m_values.insert(property, QtDoublePropertyData());
}

void QtDoublePropertyManager::uninitializeProperty(QtProperty *property)
{
    d_func()->m_values.remove(property);
}
