/*
 * Stores, per property, an index into a list of names together with an icon map, while the checks
 * and change signals come from QtEnumValues. initializeProperty gives a new property a record with
 * value -1 and no names. The setters pass to QtEnumValues, which ignores properties it does not
 * hold. The getters read the record and yield the defaults for an unknown property, and
 * uninitializeProperty drops the record.
 */
#include "qtenumpropertymanager.h"

#include "qtenumvalues.h"

// The record QtEnumValues reads and writes through the members value, enumNames and enumIcons.
struct QtEnumPropertyData
{
    // -1 means no selection; it stays -1 until names are set, after which it is 0.
    int value = -1;
    QStringList enumNames;
    QtIconMap enumIcons;
};

class QtEnumPropertyManagerPrivate : public QtEnumValues<QtEnumPropertyManager, QtEnumPropertyData>
{
public:
    using QtEnumValues::QtEnumValues;
};

QtEnumPropertyManager::QtEnumPropertyManager(QObject *parent)
    : QtAbstractPropertyManager(parent)
    , d_ptr(new QtEnumPropertyManagerPrivate(this))
{
}

QtEnumPropertyManager::~QtEnumPropertyManager()
{
    clear();
}

int QtEnumPropertyManager::value(const QtProperty *property) const
{
    // An unknown property gets a default-built record, so the result is -1.
    return d_func()->m_values.value(property).value;
}

QStringList QtEnumPropertyManager::enumNames(const QtProperty *property) const
{
    return d_func()->m_values.value(property).enumNames;
}

QtIconMap QtEnumPropertyManager::enumIcons(const QtProperty *property) const
{
    return d_func()->m_values.value(property).enumIcons;
}

void QtEnumPropertyManager::setValue(QtProperty *property, int value)
{
    d_func()->setValue(property, value);
}

void QtEnumPropertyManager::setEnumNames(QtProperty *property, const QStringList &names)
{
    d_func()->setEnumNames(property, names);
}

void QtEnumPropertyManager::setEnumIcons(QtProperty *property, const QtIconMap &icons)
{
    d_func()->setEnumIcons(property, icons);
}

QString QtEnumPropertyManager::valueText(const QtProperty *property) const
{
    Q_D(const QtEnumPropertyManager);
    const auto it = d->m_values.constFind(property);
    // Empty text for an unknown property or an index outside the names; for example, names
    // {"A","B"} with value 1 give "B", and value -1 gives an empty string.
    if (it == d->m_values.constEnd() || it->value < 0 || it->value >= it->enumNames.size())
        return QString();
    return it->enumNames.at(it->value);
}

QIcon QtEnumPropertyManager::valueIcon(const QtProperty *property) const
{
    // The icon stored under the current index; an index with no icon yields a null QIcon.
    return d_func()->valueIcon(property);
}

void QtEnumPropertyManager::initializeProperty(QtProperty *property)
{
    // Every property starts with this record, so the setters find it.
    d_func()->m_values.insert(property, QtEnumPropertyData());
}

void QtEnumPropertyManager::uninitializeProperty(QtProperty *property)
{
    d_func()->m_values.remove(property);
}
