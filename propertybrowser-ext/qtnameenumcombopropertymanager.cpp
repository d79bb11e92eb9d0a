#include "qtnameenumcombopropertymanager.h"

#include <QMap>

class QtNameEnumComboPropertyManagerPrivate
{
public:
    struct Data
    {
        int value = -1;
        QString text;
        QStringList enumNames;
        QtIconMap enumIcons;
    };

    QtNameEnumComboPropertyManager *q_ptr = nullptr;
    QMap<const QtProperty *, Data> m_values;
};

QtNameEnumComboPropertyManager::QtNameEnumComboPropertyManager(QObject *parent)
    : QtAbstractPropertyManager(parent)
    , d_ptr(new QtNameEnumComboPropertyManagerPrivate)
{
    d_ptr->q_ptr = this;
}

QtNameEnumComboPropertyManager::~QtNameEnumComboPropertyManager()
{
    clear();
}

int QtNameEnumComboPropertyManager::value(const QtProperty *property) const
{
    return d_func()->m_values.value(property).value;
}

QString QtNameEnumComboPropertyManager::text(const QtProperty *property) const
{
    return d_func()->m_values.value(property).text;
}

QStringList QtNameEnumComboPropertyManager::enumNames(const QtProperty *property) const
{
    return d_func()->m_values.value(property).enumNames;
}

QtIconMap QtNameEnumComboPropertyManager::enumIcons(const QtProperty *property) const
{
    return d_func()->m_values.value(property).enumIcons;
}

void QtNameEnumComboPropertyManager::setValue(QtProperty *property, int value)
{
    Q_D(QtNameEnumComboPropertyManager);
    const auto it = d->m_values.find(property);
    if (it == d->m_values.end())
        return;
    const int count = it->enumNames.size();
    if (value >= count || (value < 0 && count > 0))
        return;
    if (value < 0)
        value = -1;
    if (it->value == value)
        return;
    // The free text stays: it is still what the property shows.
    it->value = value;
    emit propertyChanged(property);
    emit valueChanged(property, value);
}

void QtNameEnumComboPropertyManager::setTextValue(QtProperty *property, const QString &text)
{
    Q_D(QtNameEnumComboPropertyManager);
    const auto it = d->m_values.find(property);
    if (it == d->m_values.end() || it->text == text)
        return;
    it->text = text;
    it->value = it->enumNames.size();
    emit propertyChanged(property);
    emit valueChanged(property, text);
}

void QtNameEnumComboPropertyManager::setEnumNames(QtProperty *property, const QStringList &names)
{
    Q_D(QtNameEnumComboPropertyManager);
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

void QtNameEnumComboPropertyManager::setEnumIcons(QtProperty *property, const QtIconMap &icons)
{
    Q_D(QtNameEnumComboPropertyManager);
    const auto it = d->m_values.find(property);
    if (it == d->m_values.end())
        return;
    it->enumIcons = icons;
    emit enumIconsChanged(property, icons);
    emit propertyChanged(property);
}

QString QtNameEnumComboPropertyManager::valueText(const QtProperty *property) const
{
    Q_D(const QtNameEnumComboPropertyManager);
    const auto it = d->m_values.constFind(property);
    if (it == d->m_values.constEnd())
        return QString();
    if (!it->text.isEmpty())
        return it->text;
    if (it->value >= 0 && it->value < it->enumNames.size())
        return it->enumNames.at(it->value);
    return it->enumNames.isEmpty() ? QString() : it->enumNames.first();
}

QIcon QtNameEnumComboPropertyManager::valueIcon(const QtProperty *property) const
{
    Q_D(const QtNameEnumComboPropertyManager);
    const auto it = d->m_values.constFind(property);
    return it == d->m_values.constEnd() ? QIcon() : it->enumIcons.value(it->value);
}

void QtNameEnumComboPropertyManager::initializeProperty(QtProperty *property)
{
    d_func()->m_values.insert(property, QtNameEnumComboPropertyManagerPrivate::Data());
}

void QtNameEnumComboPropertyManager::uninitializeProperty(QtProperty *property)
{
    d_func()->m_values.remove(property);
}
