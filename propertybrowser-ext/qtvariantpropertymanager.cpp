/*
 * Gives each variant property a wrapped property held by a typed manager (int, double, bool,
 * string, enum, group, file-open or name list) that the constructor creates as its child. Reads
 * and writes of values and attributes are routed by casting the wrapped property's manager.
 * addProperty(type, name) sets a creating flag and a pending type around the base addProperty;
 * createProperty and initializeProperty read these to record the type and make the wrapped
 * property. Signals of the typed managers come back through the private slots, which map the
 * wrapped property to its variant property and emit again. setProperties rebuilds this manager's
 * properties from copies of other managers' properties, read beforehand.
 */
#include "qtvariantpropertymanager.h"

#include "qtfileopenpropertymanager.h"
#include "qtnameenumcombopropertymanager.h"
#include "qtpropertymanager.h"
#include "qtvariantproperty.h"
#include "qtvariantpropertymanager_p.h"

#include <functional>

namespace {
// What setProperties copies of one property, read in full before anything changes: listeners of what follows
// may clear the source's manager.
struct PropertyCopy
{
    // The property type id that paste hands to addProperty to recreate the property.
    int type = 0;
    QString name;
    // Pairs of attribute name and value, taken from the attribute names this manager lists for the
    // type.
    QList<QPair<QString, QVariant>> attributes;
    QString id;
    QString statusTip;
    QString whatsThis;
    bool modified = false;
    bool enabled = true;
    QVariant value;
    // The free text of a name list, which its index alone does not carry.
    QString freeText;
    // Only sub-properties that belong to the same variant manager and have a type this manager
    // supports.
    QList<PropertyCopy> children;
};

// wrapped may be null, and then freeText stays empty; it is only read when the wrapped property's
// manager is a name-list manager.
PropertyCopy copyOf(const QtVariantPropertyManager *manager, const QtVariantProperty *source, const QtProperty *wrapped)
{
    PropertyCopy copy;
    copy.type = source->propertyType();
    copy.name = source->propertyName();
    const QStringList attributeNames = manager->attributes(copy.type);
    for (const QString &attribute : attributeNames)
        copy.attributes.append(qMakePair(attribute, source->attributeValue(attribute)));
    copy.id = source->propertyId();
    copy.statusTip = source->statusTip();
    copy.whatsThis = source->whatsThis();
    copy.modified = source->isModified();
    copy.enabled = source->isEnabled();
    copy.value = source->value();
    if (auto *names = wrapped ? qobject_cast<QtNameEnumComboPropertyManager *>(wrapped->propertyManager()) : nullptr)
        copy.freeText = names->text(wrapped);
    return copy;
}

// Attributes are set before the value, so a range or name list that the value depends on is
// already in place on the target.
void paste(QtVariantPropertyManager *manager, QtVariantProperty *target, const PropertyCopy &copy)
{
    for (const auto &attribute : copy.attributes)
        target->setAttribute(attribute.first, attribute.second);
    target->setPropertyId(copy.id);
    target->setStatusTip(copy.statusTip);
    target->setWhatsThis(copy.whatsThis);
    target->setModified(copy.modified);
    target->setEnabled(copy.enabled);
    if (copy.type == QtVariantPropertyManager::nameEnumComboTypeId()) {
        // The text first, which points the value past the names; then the index if one was chosen after it.
        const int nameCount = target->attributeValue(QStringLiteral("nameEnum")).toStringList().size();
        if (!copy.freeText.isEmpty()) {
            target->setValue(copy.freeText);
        } else if (copy.value.toInt() == nameCount) {
            // An emptied text: only a change of the text points the value past the names.
            target->setValue(QStringLiteral(" "));
            target->setValue(QString());
        }
        // Example with the names a and b: the copy has the text x and value 1; the text is set
        // first, then the index 1. With value 2 the text alone is enough and the index is skipped.
        if (copy.value.toInt() != nameCount)
            target->setValue(copy.value);
    } else {
        target->setValue(copy.value);
    }
    // Each child is created in this manager, attached to its parent, and only then filled, so its
    // attributes and value are pasted onto a property already in the tree.
    for (const PropertyCopy &child : copy.children) {
        QtVariantProperty *created = manager->addProperty(child.type, child.name);
        // addProperty returns null for a type this manager does not support; that child and its
        // own children are dropped.
        if (!created)
            continue;
        target->addSubProperty(created);
        paste(manager, created, child);
    }
}
} // namespace

// A wrapped property with no variant property, such as one whose variant property is being
// destroyed, is ignored.
void QtVariantPropertyManagerPrivate::valueChanged(QtProperty *property, const QVariant &val)
{
    QtVariantProperty *varProp = m_internalToProperty.value(property);
    if (!varProp)
        return;
    // Listeners run inside this emit and may delete varProp, which is why the lookup below is
    // repeated.
    emit q_ptr->valueChanged(varProp, val);
    // A listener may have destroyed the property meanwhile.
    if (m_internalToProperty.value(property) == varProp)
        emit q_ptr->propertyChanged(varProp);
}

void QtVariantPropertyManagerPrivate::attributeChanged(
    QtProperty *property, const QString &attribute, const QVariant &val)
{
    if (QtVariantProperty *varProp = m_internalToProperty.value(property))
        emit q_ptr->attributeChanged(varProp, attribute, val);
}

// Emits the minimum first, then the maximum, as two separate attribute changes.
void QtVariantPropertyManagerPrivate::slotRangeChanged(QtProperty *property, int min, int max)
{
    attributeChanged(property, m_minimumAttribute, QVariant(min));
    attributeChanged(property, m_maximumAttribute, QVariant(max));
}

void QtVariantPropertyManagerPrivate::slotRangeChanged(QtProperty *property, double min, double max)
{
    attributeChanged(property, m_minimumAttribute, QVariant(min));
    attributeChanged(property, m_maximumAttribute, QVariant(max));
}

void QtVariantPropertyManagerPrivate::slotSingleStepChanged(QtProperty *property, int step)
{
    attributeChanged(property, m_singleStepAttribute, QVariant(step));
}

void QtVariantPropertyManagerPrivate::slotSingleStepChanged(QtProperty *property, double step)
{
    attributeChanged(property, m_singleStepAttribute, QVariant(step));
}

void QtVariantPropertyManagerPrivate::slotDecimalsChanged(QtProperty *property, int prec)
{
    attributeChanged(property, m_decimalsAttribute, QVariant(prec));
    // The shown text depends on the decimals.
    if (QtVariantProperty *varProp = m_internalToProperty.value(property))
        emit q_ptr->propertyChanged(varProp);
}

void QtVariantPropertyManagerPrivate::slotEnumNamesChanged(QtProperty *property, const QStringList &enumNames)
{
    attributeChanged(property, m_enumNamesAttribute, QVariant(enumNames));
}

void QtVariantPropertyManagerPrivate::slotEnumIconsChanged(QtProperty *property, const QtIconMap &enumIcons)
{
    attributeChanged(property, m_enumIconsAttribute, QVariant::fromValue(enumIcons));
    // The shown icon may have changed.
    if (QtVariantProperty *varProp = m_internalToProperty.value(property))
        emit q_ptr->propertyChanged(varProp);
}

// Each block registers one typed manager under its type id, the attribute types the type accepts
// and its value type, then connects the typed signals to the private slots. m_typeToValueType is
// the list of supported types.
QtVariantPropertyManager::QtVariantPropertyManager(QObject *parent)
    : QtAbstractPropertyManager(parent)
    , d_ptr(new QtVariantPropertyManagerPrivate)
{
    Q_D(QtVariantPropertyManager);
    d->q_ptr = this;

    auto *intManager = new QtIntPropertyManager(this);
    d->m_typeToPropertyManager[QVariant::Int] = intManager;
    d->m_typeToAttributeToAttributeType[QVariant::Int][d->m_minimumAttribute] = QVariant::Int;
    d->m_typeToAttributeToAttributeType[QVariant::Int][d->m_maximumAttribute] = QVariant::Int;
    d->m_typeToAttributeToAttributeType[QVariant::Int][d->m_singleStepAttribute] = QVariant::Int;
    d->m_typeToValueType[QVariant::Int] = QVariant::Int;
    connect(intManager, SIGNAL(valueChanged(QtProperty *, int)), this, SLOT(slotValueChanged(QtProperty *, int)));
    connect(
        intManager, SIGNAL(rangeChanged(QtProperty *, int, int)), this, SLOT(slotRangeChanged(QtProperty *, int, int)));
    connect(
        intManager, SIGNAL(singleStepChanged(QtProperty *, int)), this, SLOT(slotSingleStepChanged(QtProperty *, int)));

    auto *doubleManager = new QtDoublePropertyManager(this);
    d->m_typeToPropertyManager[QVariant::Double] = doubleManager;
    d->m_typeToAttributeToAttributeType[QVariant::Double][d->m_minimumAttribute] = QVariant::Double;
    d->m_typeToAttributeToAttributeType[QVariant::Double][d->m_maximumAttribute] = QVariant::Double;
    d->m_typeToAttributeToAttributeType[QVariant::Double][d->m_singleStepAttribute] = QVariant::Double;
    d->m_typeToAttributeToAttributeType[QVariant::Double][d->m_decimalsAttribute] = QVariant::Int;
    d->m_typeToValueType[QVariant::Double] = QVariant::Double;
    connect(
        doubleManager, SIGNAL(valueChanged(QtProperty *, double)), this, SLOT(slotValueChanged(QtProperty *, double)));
    connect(doubleManager, SIGNAL(rangeChanged(QtProperty *, double, double)), this,
        SLOT(slotRangeChanged(QtProperty *, double, double)));
    connect(doubleManager, SIGNAL(singleStepChanged(QtProperty *, double)), this,
        SLOT(slotSingleStepChanged(QtProperty *, double)));
    connect(
        doubleManager, SIGNAL(decimalsChanged(QtProperty *, int)), this, SLOT(slotDecimalsChanged(QtProperty *, int)));

    auto *boolManager = new QtBoolPropertyManager(this);
    d->m_typeToPropertyManager[QVariant::Bool] = boolManager;
    d->m_typeToValueType[QVariant::Bool] = QVariant::Bool;
    connect(boolManager, SIGNAL(valueChanged(QtProperty *, bool)), this, SLOT(slotValueChanged(QtProperty *, bool)));

    auto *stringManager = new QtStringPropertyManager(this);
    d->m_typeToPropertyManager[QVariant::String] = stringManager;
    d->m_typeToValueType[QVariant::String] = QVariant::String;
    connect(stringManager, SIGNAL(valueChanged(QtProperty *, const QString &)), this,
        SLOT(slotValueChanged(QtProperty *, const QString &)));

    auto *enumManager = new QtEnumPropertyManager(this);
    const int enumId = enumTypeId();
    d->m_typeToPropertyManager[enumId] = enumManager;
    d->m_typeToAttributeToAttributeType[enumId][d->m_enumNamesAttribute] = QVariant::StringList;
    d->m_typeToAttributeToAttributeType[enumId][d->m_enumIconsAttribute] = iconMapTypeId();
    d->m_typeToValueType[enumId] = QVariant::Int;
    connect(enumManager, SIGNAL(valueChanged(QtProperty *, int)), this, SLOT(slotValueChanged(QtProperty *, int)));
    connect(enumManager, SIGNAL(enumNamesChanged(QtProperty *, const QStringList &)), this,
        SLOT(slotEnumNamesChanged(QtProperty *, const QStringList &)));
    connect(enumManager, SIGNAL(enumIconsChanged(QtProperty *, const QtIconMap &)), this,
        SLOT(slotEnumIconsChanged(QtProperty *, const QtIconMap &)));

    auto *groupManager = new QtGroupPropertyManager(this);
    d->m_typeToPropertyManager[groupTypeId()] = groupManager;
    // The group type is supported but has the invalid value type, so groups can be added while
    // hasValue reports no value for them.
    d->m_typeToValueType[groupTypeId()] = QVariant::Invalid;

    auto *fileOpenManager = new QtFileOpenPropertyManager(this);
    d->m_typeToPropertyManager[fileOpenTypeId()] = fileOpenManager;
    d->m_typeToValueType[fileOpenTypeId()] = QVariant::String;
    connect(fileOpenManager, SIGNAL(valueChanged(QtProperty *, const QString &)), this,
        SLOT(slotValueChanged(QtProperty *, const QString &)));

    // The name-list manager reports two kinds of change: an index as int and a free text as
    // string; both are connected below.
    auto *nameEnumManager = new QtNameEnumComboPropertyManager(this);
    const int nameEnumId = nameEnumComboTypeId();
    d->m_typeToPropertyManager[nameEnumId] = nameEnumManager;
    d->m_typeToAttributeToAttributeType[nameEnumId][d->m_nameEnumAttribute] = QVariant::StringList;
    d->m_typeToValueType[nameEnumId] = QVariant::Int;
    connect(nameEnumManager, SIGNAL(valueChanged(QtProperty *, int)), this, SLOT(slotValueChanged(QtProperty *, int)));
    connect(nameEnumManager, SIGNAL(valueChanged(QtProperty *, const QString &)), this,
        SLOT(slotValueChanged(QtProperty *, const QString &)));
    connect(nameEnumManager, SIGNAL(enumNamesChanged(QtProperty *, const QStringList &)), this,
        SLOT(slotEnumNamesChanged(QtProperty *, const QStringList &)));
    connect(nameEnumManager, SIGNAL(enumIconsChanged(QtProperty *, const QtIconMap &)), this,
        SLOT(slotEnumIconsChanged(QtProperty *, const QtIconMap &)));
}

QtVariantPropertyManager::~QtVariantPropertyManager()
{
    // While the private part and the typed managers still exist.
    clear();
}

// qMetaTypeId gives each registered marker type its own id, apart from the built-in ids such as
// QVariant::Int that are used as keys beside it.
int QtVariantPropertyManager::enumTypeId()
{
    return qMetaTypeId<QtEnumPropertyType>();
}

int QtVariantPropertyManager::groupTypeId()
{
    return qMetaTypeId<QtGroupPropertyType>();
}

int QtVariantPropertyManager::iconMapTypeId()
{
    return qMetaTypeId<QtIconMap>();
}

int QtVariantPropertyManager::fileOpenTypeId()
{
    return qMetaTypeId<QtFileOpenPropertyType>();
}

int QtVariantPropertyManager::nameEnumComboTypeId()
{
    return qMetaTypeId<QtNameEnumComboType>();
}

// An unsupported type returns null before any state changes.
QtVariantProperty *QtVariantPropertyManager::addProperty(int propertyType, const QString &name)
{
    Q_D(QtVariantPropertyManager);
    if (!isPropertyTypeSupported(propertyType))
        return nullptr;
    // The flag is saved and restored, not just cleared, so a call that is reached again while a
    // property is being created leaves the outer call's flag in place.
    const bool wasCreating = d->m_creatingProperty;
    d->m_creatingProperty = true;
    d->m_propertyType = propertyType;
    QtProperty *property = QtAbstractPropertyManager::addProperty(name);
    d->m_creatingProperty = wasCreating;
    d->m_propertyType = 0;
    // The base addProperty may return null; otherwise variantProperty maps the new property to
    // itself through m_propertyToType.
    return property ? variantProperty(property) : nullptr;
}

// A property this manager does not know yields the default pair, so the type is 0 and the variant
// property is null.
int QtVariantPropertyManager::propertyType(const QtProperty *property) const
{
    return d_func()->m_propertyToType.value(property).second;
}

int QtVariantPropertyManager::valueType(const QtProperty *property) const
{
    return valueType(propertyType(property));
}

// Null for a property of another manager; compare and setProperties use this to test whether a
// property belongs here.
QtVariantProperty *QtVariantPropertyManager::variantProperty(const QtProperty *property) const
{
    return d_func()->m_propertyToType.value(property).first;
}

bool QtVariantPropertyManager::isPropertyTypeSupported(int propertyType) const
{
    return d_func()->m_typeToValueType.contains(propertyType);
}

int QtVariantPropertyManager::valueType(int propertyType) const
{
    return d_func()->m_typeToValueType.value(propertyType, QVariant::Invalid);
}

QStringList QtVariantPropertyManager::attributes(int propertyType) const
{
    // An empty list for types that register no attributes, such as bool, string, group and
    // file-open.
    return d_func()->m_typeToAttributeToAttributeType.value(propertyType).keys();
}

int QtVariantPropertyManager::attributeType(int propertyType, const QString &attribute) const
{
    return d_func()->m_typeToAttributeToAttributeType.value(propertyType).value(attribute, QVariant::Invalid);
}

// The typed value is wrapped in a QVariant, for example a double property gives a double variant.
// A group, or a property without a wrapped property, gives an invalid variant.
QVariant QtVariantPropertyManager::value(const QtProperty *property) const
{
    QtProperty *internProp = d_func()->m_propertyToWrapped.value(property);
    if (!internProp)
        return QVariant();
    QtAbstractPropertyManager *manager = internProp->propertyManager();
    if (auto *intManager = qobject_cast<QtIntPropertyManager *>(manager))
        return intManager->value(internProp);
    if (auto *doubleManager = qobject_cast<QtDoublePropertyManager *>(manager))
        return doubleManager->value(internProp);
    if (auto *boolManager = qobject_cast<QtBoolPropertyManager *>(manager))
        return boolManager->value(internProp);
    if (auto *stringManager = qobject_cast<QtStringPropertyManager *>(manager))
        return stringManager->value(internProp);
    if (auto *enumManager = qobject_cast<QtEnumPropertyManager *>(manager))
        return enumManager->value(internProp);
    if (auto *fileOpenManager = qobject_cast<QtFileOpenPropertyManager *>(manager))
        return fileOpenManager->value(internProp);
    if (auto *nameEnumManager = qobject_cast<QtNameEnumComboPropertyManager *>(manager))
        return nameEnumManager->value(internProp);
    return QVariant();
}

void QtVariantPropertyManager::setValue(QtProperty *property, const QVariant &val)
{
    const int valueUserType = val.userType();
    // An invalid QVariant has user type 0 and changes nothing.
    if (!valueUserType)
        return;
    const int type = valueType(property);
    // The value must already have the property's value type or be convertible to it; otherwise
    // nothing changes.
    if (valueUserType != type && !val.canConvert(type))
        return;
    QtProperty *internProp = d_func()->m_propertyToWrapped.value(property);
    if (!internProp)
        return;

    QtAbstractPropertyManager *manager = internProp->propertyManager();
    if (auto *intManager = qobject_cast<QtIntPropertyManager *>(manager)) {
        intManager->setValue(internProp, qvariant_cast<int>(val));
    } else if (auto *doubleManager = qobject_cast<QtDoublePropertyManager *>(manager)) {
        doubleManager->setValue(internProp, qvariant_cast<double>(val));
    } else if (auto *boolManager = qobject_cast<QtBoolPropertyManager *>(manager)) {
        boolManager->setValue(internProp, qvariant_cast<bool>(val));
    } else if (auto *stringManager = qobject_cast<QtStringPropertyManager *>(manager)) {
        stringManager->setValue(internProp, qvariant_cast<QString>(val));
    } else if (auto *enumManager = qobject_cast<QtEnumPropertyManager *>(manager)) {
        enumManager->setValue(internProp, qvariant_cast<int>(val));
    } else if (auto *fileOpenManager = qobject_cast<QtFileOpenPropertyManager *>(manager)) {
        fileOpenManager->setValue(internProp, qvariant_cast<QString>(val));
    } else if (auto *nameEnumManager = qobject_cast<QtNameEnumComboPropertyManager *>(manager)) {
        // An index picks a name, a text is free; anything else means nothing here.
        if (val.userType() == QMetaType::Int)
            nameEnumManager->setValue(internProp, val.toInt());
        else if (val.userType() == QMetaType::QString)
            nameEnumManager->setTextValue(internProp, val.toString());
    }
}

QVariant QtVariantPropertyManager::attributeValue(const QtProperty *property, const QString &attribute) const
{
    Q_D(const QtVariantPropertyManager);
    const int type = propertyType(property);
    // The type is 0 for an unknown property, and an attribute not registered for the type returns
    // invalid; for example, decimals on an int property.
    if (!type || !d->m_typeToAttributeToAttributeType.value(type).contains(attribute))
        return QVariant();
    QtProperty *internProp = d->m_propertyToWrapped.value(property);
    if (!internProp)
        return QVariant();

    QtAbstractPropertyManager *manager = internProp->propertyManager();
    if (auto *intManager = qobject_cast<QtIntPropertyManager *>(manager)) {
        if (attribute == d->m_maximumAttribute)
            return intManager->maximum(internProp);
        if (attribute == d->m_minimumAttribute)
            return intManager->minimum(internProp);
        if (attribute == d->m_singleStepAttribute)
            return intManager->singleStep(internProp);
    } else if (auto *doubleManager = qobject_cast<QtDoublePropertyManager *>(manager)) {
        if (attribute == d->m_maximumAttribute)
            return doubleManager->maximum(internProp);
        if (attribute == d->m_minimumAttribute)
            return doubleManager->minimum(internProp);
        if (attribute == d->m_singleStepAttribute)
            return doubleManager->singleStep(internProp);
        if (attribute == d->m_decimalsAttribute)
            return doubleManager->decimals(internProp);
    } else if (auto *enumManager = qobject_cast<QtEnumPropertyManager *>(manager)) {
        if (attribute == d->m_enumNamesAttribute)
            return enumManager->enumNames(internProp);
        if (attribute == d->m_enumIconsAttribute)
            return QVariant::fromValue(enumManager->enumIcons(internProp));
    } else if (auto *nameEnumManager = qobject_cast<QtNameEnumComboPropertyManager *>(manager)) {
        if (attribute == d->m_nameEnumAttribute)
            return nameEnumManager->enumNames(internProp);
    }
    return QVariant();
}

void QtVariantPropertyManager::setAttribute(QtProperty *property, const QString &attribute, const QVariant &value)
{
    Q_D(QtVariantPropertyManager);
    // An attribute the type does not have, or an empty value, changes nothing.
    if (!attributeValue(property, attribute).isValid() || !value.isValid())
        return;
    // A valid attributeValue result can only be returned after the wrapped property was found, so
    // internProp is not null here.
    QtProperty *internProp = d->m_propertyToWrapped.value(property);

    QtAbstractPropertyManager *manager = internProp->propertyManager();
    if (auto *intManager = qobject_cast<QtIntPropertyManager *>(manager)) {
        if (attribute == d->m_maximumAttribute)
            intManager->setMaximum(internProp, qvariant_cast<int>(value));
        else if (attribute == d->m_minimumAttribute)
            intManager->setMinimum(internProp, qvariant_cast<int>(value));
        else if (attribute == d->m_singleStepAttribute)
            intManager->setSingleStep(internProp, qvariant_cast<int>(value));
    } else if (auto *doubleManager = qobject_cast<QtDoublePropertyManager *>(manager)) {
        if (attribute == d->m_maximumAttribute)
            doubleManager->setMaximum(internProp, qvariant_cast<double>(value));
        else if (attribute == d->m_minimumAttribute)
            doubleManager->setMinimum(internProp, qvariant_cast<double>(value));
        else if (attribute == d->m_singleStepAttribute)
            doubleManager->setSingleStep(internProp, qvariant_cast<double>(value));
        else if (attribute == d->m_decimalsAttribute)
            doubleManager->setDecimals(internProp, qvariant_cast<int>(value));
    } else if (auto *enumManager = qobject_cast<QtEnumPropertyManager *>(manager)) {
        if (attribute == d->m_enumNamesAttribute)
            enumManager->setEnumNames(internProp, qvariant_cast<QStringList>(value));
        else if (attribute == d->m_enumIconsAttribute)
            enumManager->setEnumIcons(internProp, qvariant_cast<QtIconMap>(value));
    } else if (auto *nameEnumManager = qobject_cast<QtNameEnumComboPropertyManager *>(manager)) {
        if (attribute == d->m_nameEnumAttribute)
            nameEnumManager->setEnumNames(internProp, qvariant_cast<QStringList>(value));
    }
}

bool QtVariantPropertyManager::hasValue(const QtProperty *property) const
{
    // Only groups have no value; an unknown property has type 0, which is not the group id, so it
    // reports a value.
    return propertyType(property) != groupTypeId();
}

QString QtVariantPropertyManager::valueText(const QtProperty *property) const
{
    // The text and the icon come from the wrapped property, so each typed manager formats its own
    // values.
    const QtProperty *internProp = d_func()->m_propertyToWrapped.value(property);
    return internProp ? internProp->valueText() : QString();
}

QIcon QtVariantPropertyManager::valueIcon(const QtProperty *property) const
{
    const QtProperty *internProp = d_func()->m_propertyToWrapped.value(property);
    return internProp ? internProp->valueIcon() : QIcon();
}

void QtVariantPropertyManager::initializeProperty(QtProperty *property)
{
    Q_D(QtVariantPropertyManager);
    QtVariantProperty *varProp = variantProperty(property);
    // m_propertyType was set by addProperty(type, name); outside that call it is 0, which finds no
    // typed manager and creates no wrapped property.
    QtAbstractPropertyManager *manager = d->m_typeToPropertyManager.value(d->m_propertyType);
    if (!varProp || !manager)
        return;
    QtProperty *internProp = manager->addProperty();
    // Both directions are stored: the slots map a wrapped property to its variant property, and
    // reads and writes map the other way.
    d->m_internalToProperty.insert(internProp, varProp);
    d->m_propertyToWrapped.insert(varProp, internProp);
}

void QtVariantPropertyManager::uninitializeProperty(QtProperty *property)
{
    Q_D(QtVariantPropertyManager);
    // A property without a type entry was never created here, so nothing is undone for it.
    const auto typeIt = d->m_propertyToType.find(property);
    if (typeIt == d->m_propertyToType.end())
        return;
    const auto it = d->m_propertyToWrapped.find(property);
    if (it != d->m_propertyToWrapped.end()) {
        QtProperty *internProp = it.value();
        d->m_propertyToWrapped.erase(it);
        if (internProp) {
            d->m_internalToProperty.remove(internProp);
            // The reverse entry is removed before the delete, so changes reported while the
            // wrapped property is taken apart find no variant property.
            delete internProp;
        }
    }
    // The type entry is erased last, so variantProperty and propertyType still answer while the
    // wrapped property is deleted.
    d->m_propertyToType.erase(typeIt);
}

QtProperty *QtVariantPropertyManager::createProperty()
{
    Q_D(QtVariantPropertyManager);
    // Only addProperty(type, name) creates properties: it knows their type.
    if (!d->m_creatingProperty)
        return nullptr;
    auto *property = new QtVariantProperty(this);
    // The pair holds the property as a variant property and its type, read later by
    // variantProperty and propertyType.
    d->m_propertyToType.insert(property, qMakePair(property, d->m_propertyType));
    return property;
}

void QtVariantPropertyManager::setProperties(QSet<QtProperty *> properties)
{
    // Everything is read before clear(): this manager's own properties die there, so they are skipped, and
    // listeners of what clear() and the copying emit may clear the sources' managers.
    const std::function<PropertyCopy(const QtVariantPropertyManager *, const QtVariantProperty *)> read
        = [this, &read](const QtVariantPropertyManager *sourceManager, const QtVariantProperty *source) {
              // The source's wrapped property is looked up in the source manager's map; only a
              // name-list property needs it, for its free text.
              PropertyCopy copy = copyOf(this, source, sourceManager->d_func()->m_propertyToWrapped.value(source));
              const QList<QtProperty *> subProperties = source->subProperties();
              for (QtProperty *sub : subProperties) {
                  // A sub-property of another manager, or of a type this manager cannot create, is left out.
                  const QtVariantProperty *subSource = sourceManager->variantProperty(sub);
                  // Recursion follows every accepted sub-property, so whole subtrees are copied
                  // before anything changes.
                  if (subSource && isPropertyTypeSupported(subSource->propertyType()))
                      copy.children.append(read(sourceManager, subSource));
              }
              return copy;
          };
    QList<PropertyCopy> copies;
    for (QtProperty *property : qAsConst(properties)) {
        // Sub-properties are skipped at the top level because they come along with their top-level
        // parent.
        if (!property || property->propertyManager() == this || property->isSubProperty())
            continue;
        auto *manager = qobject_cast<QtVariantPropertyManager *>(property->propertyManager());
        if (const QtVariantProperty *source = manager ? manager->variantProperty(property) : nullptr)
            copies.append(read(manager, source));
    }
    // Removes every property of this manager, so the copies fully replace what was here.
    clear();
    // Properties are recreated in the set's iteration order, which QSet does not define.
    for (const PropertyCopy &copy : qAsConst(copies)) {
        if (QtVariantProperty *target = addProperty(copy.type, copy.name))
            paste(this, target, copy);
    }
}

#include "moc_qtvariantpropertymanager.cpp"
