/*
 * Keeps, for each property, a list of names with optional icons, an index into them and a free
 * text. The shared enum handling comes from QtEnumValues. An index set with setValue() goes
 * through that shared code and leaves the free text as it is. setTextValue() stores the text and
 * sets the index to the count of names, one past the last. The shown text prefers the free text,
 * then the indexed name, then the first name.
 */
#include "qtnameenumcombopropertymanager.h"

#include "qtenumvalues.h"

struct QtNameEnumComboPropertyData
{
    // -1 until a value is set, so valueText() falls back to the first name.
    int value = -1;
    // When not empty, what the property shows.
    QString text;
    QStringList enumNames;
    QtIconMap enumIcons;
};

class QtNameEnumComboPropertyManagerPrivate
    : public QtEnumValues<QtNameEnumComboPropertyManager, QtNameEnumComboPropertyData>
{
public:
    using QtEnumValues::QtEnumValues;
};

QtNameEnumComboPropertyManager::QtNameEnumComboPropertyManager(QObject *parent)
    : QtAbstractPropertyManager(parent)
    , d_ptr(new QtNameEnumComboPropertyManagerPrivate(this))
{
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
    // The free text stays: it is still what the property shows.
    d_func()->setValue(property, value);
}

void QtNameEnumComboPropertyManager::setTextValue(QtProperty *property, const QString &text)
{
    Q_D(QtNameEnumComboPropertyManager);
    const auto it = d->m_values.find(property);
    // Equal text is ignored, so the editor's several text signals for one edit change the value
    // only once.
    if (it == d->m_values.end() || it->text == text)
        return;
    it->text = text;
    // One past the last name marks a typed text. With names {"a","b"} the index becomes 2, which
    // valueText() never indexes.
    it->value = it->enumNames.size();
    emit propertyChanged(property);
    emit valueChanged(property, text);
}

void QtNameEnumComboPropertyManager::setEnumNames(QtProperty *property, const QStringList &names)
{
    d_func()->setEnumNames(property, names);
}

void QtNameEnumComboPropertyManager::setEnumIcons(QtProperty *property, const QtIconMap &icons)
{
    d_func()->setEnumIcons(property, icons);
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
    // An out-of-range index shows the first name, or nothing when there are no names.
    return it->enumNames.isEmpty() ? QString() : it->enumNames.first();
}

QIcon QtNameEnumComboPropertyManager::valueIcon(const QtProperty *property) const
{
    return d_func()->valueIcon(property);
}

void QtNameEnumComboPropertyManager::initializeProperty(QtProperty *property)
{
    d_func()->m_values.insert(property, QtNameEnumComboPropertyData());
}

void QtNameEnumComboPropertyManager::uninitializeProperty(QtProperty *property)
{
    d_func()->m_values.remove(property);
}
