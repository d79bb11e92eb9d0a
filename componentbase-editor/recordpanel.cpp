/*
 * Builds a read-only panel on a tree browser with its own variant manager: the constructor makes
 * and shows one group, addValue hangs each value under it and records it, and setRecordShown takes
 * the whole group off or puts it back at the top level.
 */
#include "recordpanel.h"

#include "qtvariantproperty.h"

RecordPanel::RecordPanel(const QString &groupName, QWidget *parent)
    : QtTreePropertyBrowser(parent)
    , m_manager(new QtVariantPropertyManager(this))
{
    setHeaderVisible(false);
    setRootIsDecorated(false);
    setPropertiesWithoutValueMarked(true);
    m_group = m_manager->addProperty(QtVariantPropertyManager::groupTypeId(), groupName);
    addProperty(m_group);
}

RecordPanel::~RecordPanel()
{
    // Take the items down while the manager still exists.
    clear();
}

QtVariantProperty *RecordPanel::addValue(int propertyType, const QString &label)
{
    QtVariantProperty *property = m_manager->addProperty(propertyType, label);
    m_group->addSubProperty(property);
    m_values.append(property);
    return property;
}

void RecordPanel::setRecordShown(bool shown)
{
    // The panel counts as showing a record whenever the group is a top-level item, so a repeated
    // call changes nothing.
    if (shown == isRecordShown())
        return;
    if (shown)
        addProperty(m_group);
    else
        removeProperty(m_group);
}

bool RecordPanel::isRecordShown() const
{
    return !topLevelItems().isEmpty();
}

void RecordPanel::setEnumValue(QtVariantProperty *property, const QStringList &names, int index)
{
    const QString namesAttribute = QStringLiteral("enumNames");
    if (index < 0 || index >= names.size()) {
        // Without names the enumeration shows nothing, rather than keeping the last entry shown.
        property->setAttribute(namesAttribute, QStringList());
        return;
    }
    // Names are replaced only when they differ from those held; the index is then set against
    // them.
    if (property->attributeValue(namesAttribute).toStringList() != names)
        property->setAttribute(namesAttribute, names);
    property->setValue(index);
}
