#include "qtenumpropertymanager.h"

class QtEnumPropertyManagerPrivate
{
public:
    struct Data
    {
        int value = -1;
        QStringList enumNames;
        QMap<int, QIcon> enumIcons;
    };
    QMap<const QtProperty *, Data> m_values;
};

QtEnumPropertyManager::QtEnumPropertyManager(QObject *parent)
    : QtAbstractPropertyManager(parent)
    , d_ptr(new QtEnumPropertyManagerPrivate)
{
}

QtEnumPropertyManager::~QtEnumPropertyManager()
{
    clear();
}

int QtEnumPropertyManager::value(const QtProperty *property) const
{
    return d_func()->m_values.value(property).value;
}

QStringList QtEnumPropertyManager::enumNames(const QtProperty *property) const
{
    return d_func()->m_values.value(property).enumNames;
}

QMap<int, QIcon> QtEnumPropertyManager::enumIcons(const QtProperty *property) const
{
    return d_func()->m_values.value(property).enumIcons;
}

void QtEnumPropertyManager::setValue(QtProperty *property, int value)
{
    Q_D(QtEnumPropertyManager);
    const auto it = d->m_values.find(property);
    if (it == d->m_values.end())
        return;
    const int count = it->enumNames.size();
    if (value >= count)
        return;
    if (value < 0 && count > 0)
        return;
    if (value < 0)
        value = -1;
    if (it->value == value)
        return;
    it->value = value;
    emit propertyChanged(property);
    emit valueChanged(property, value);
}

void QtEnumPropertyManager::setEnumNames(QtProperty *property, const QStringList &names)
{
    Q_D(QtEnumPropertyManager);
    const auto it = d->m_values.find(property);
    if (it == d->m_values.end() || it->enumNames == names)
        return;
    it->enumNames = names;
    it->value = names.isEmpty() ? -1 : 0;
    const int value = it->value;
    emit enumNamesChanged(property, names);
    emit propertyChanged(property);
    emit valueChanged(property, value);
}

void QtEnumPropertyManager::setEnumIcons(QtProperty *property, const QtIconMap &icons)
{
    Q_D(QtEnumPropertyManager);
    const auto it = d->m_values.find(property);
    if (it == d->m_values.end())
        return;
    it->enumIcons = icons;
    emit enumIconsChanged(property, icons);
    emit propertyChanged(property);
}

QString QtEnumPropertyManager::valueText(const QtProperty *property) const
{
    Q_D(const QtEnumPropertyManager);
    const auto it = d->m_values.constFind(property);
    if (it == d->m_values.constEnd() || it->value < 0 || it->value >= it->enumNames.size())
        return QString();
    return it->enumNames.at(it->value);
}

QIcon QtEnumPropertyManager::valueIcon(const QtProperty *property) const
{
    Q_D(const QtEnumPropertyManager);
    const auto it = d->m_values.constFind(property);
    return it == d->m_values.constEnd() ? QIcon() : it->enumIcons.value(it->value);
}

void QtEnumPropertyManager::initializeProperty(QtProperty *property)
{
    d_func()->m_values.insert(property, QtEnumPropertyManagerPrivate::Data());
}

void QtEnumPropertyManager::uninitializeProperty(QtProperty *property)
{
    d_func()->m_values.remove(property);
}
