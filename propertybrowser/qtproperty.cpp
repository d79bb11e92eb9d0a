/*
 * Implements a property node: descriptive texts, enabled and modified flags, and a list of
 * sub-properties with the matching set of parents, while value, text and icon are asked of the
 * owning manager. Each visible setter compares first and reports only a real change, through the
 * manager's private propertyChanged. insertSubProperty and removeSubProperty update both sides of
 * a parent–child link before the manager hears of it. The destructor leaves its manager, its
 * parents and its children in an order that holds up when listeners delete other objects.
 */
#include "qtproperty.h"

#include "qtabstractpropertymanager.h"
#include "qtabstractpropertymanager_p.h"
#include "qtproperty_p.h"

#include <QPointer>

QtProperty::QtProperty(QtAbstractPropertyManager *manager)
    : d_ptr(new QtPropertyPrivate(manager))
{
    // Set after construction so the private part can reach back to this property.
    d_ptr->q_ptr = this;
}

QtProperty::~QtProperty()
{
    Q_D(QtProperty);
    // Listeners below may delete other properties, a manager or clear one: out of the manager's set first, so
    // that nothing finds this property there or deletes it a second time.
    QPointer<QtAbstractPropertyManager> manager = d->m_manager;
    // held is false when the manager's set no longer lists this property; propertyDestroyed is
    // then not sent.
    const bool held = manager->d_func()->m_properties.remove(this);

    // Each parent hears of the removal once it no longer lists this property; a parent that dies meanwhile
    // takes itself out of m_parentItems.
    while (!d->m_parentItems.isEmpty()) {
        // One parent at a time, read again on each turn, since the calls below may change the set.
        QtProperty *parent = *d->m_parentItems.cbegin();
        d->m_parentItems.erase(d->m_parentItems.begin());
        parent->d_func()->m_subItems.removeAll(this);
        // Reported to the parent's own manager, which may differ from this property's manager.
        parent->d_func()->m_manager->d_func()->propertyRemoved(this, parent);
    }

    // manager is null here if a listener deleted the manager during the loop above.
    if (manager && held)
        manager->d_func()->propertyDestroyed(this);

    // Children are not deleted, only unlinked, so none of them keeps a pointer to this property.
    for (QtProperty *child : qAsConst(d->m_subItems))
        child->d_func()->m_parentItems.remove(this);
}

bool QtProperty::compare(QtProperty *other) const
{
    // A null property never compares equal.
    if (!other)
        return false;
    // Compares the identifier, texts and flags only; value, manager and sub-properties play no
    // part.
    return propertyId() == other->propertyId() && propertyName() == other->propertyName()
        && toolTip() == other->toolTip() && statusTip() == other->statusTip() && whatsThis() == other->whatsThis()
        && isEnabled() == other->isEnabled() && isModified() == other->isModified();
}

QList<QtProperty *> QtProperty::subProperties() const
{
    // Returned by value, so a caller's list does not change when children are inserted or removed
    // later.
    return d_func()->m_subItems;
}

bool QtProperty::isSubProperty() const
{
    // A property may have several parents; having any of them makes it a sub-property.
    return !d_func()->m_parentItems.isEmpty();
}

QtAbstractPropertyManager *QtProperty::propertyManager() const
{
    return d_func()->m_manager;
}

QString QtProperty::toolTip() const
{
    return d_func()->m_toolTip;
}

QString QtProperty::statusTip() const
{
    return d_func()->m_statusTip;
}

QString QtProperty::whatsThis() const
{
    return d_func()->m_whatsThis;
}

QString QtProperty::propertyName() const
{
    return d_func()->m_name;
}

QString QtProperty::propertyId() const
{
    return d_func()->m_id;
}

bool QtProperty::isEnabled() const
{
    return d_func()->m_enabled;
}

bool QtProperty::isModified() const
{
    return d_func()->m_modified;
}

bool QtProperty::hasValue() const
{
    // Value-related questions are answered by the manager, which holds the values.
    return d_func()->m_manager->hasValue(this);
}

QIcon QtProperty::valueIcon() const
{
    return d_func()->m_manager->valueIcon(this);
}

QString QtProperty::valueText() const
{
    return d_func()->m_manager->valueText(this);
}

void QtProperty::setToolTip(const QString &text)
{
    Q_D(QtProperty);
    if (d->m_toolTip == text)
        return;
    d->m_toolTip = text;
    propertyChanged();
}

void QtProperty::setStatusTip(const QString &text)
{
    Q_D(QtProperty);
    if (d->m_statusTip == text)
        return;
    d->m_statusTip = text;
    propertyChanged();
}

void QtProperty::setWhatsThis(const QString &text)
{
    Q_D(QtProperty);
    if (d->m_whatsThis == text)
        return;
    d->m_whatsThis = text;
    propertyChanged();
}

void QtProperty::setPropertyName(const QString &text)
{
    Q_D(QtProperty);
    if (d->m_name == text)
        return;
    d->m_name = text;
    propertyChanged();
}

void QtProperty::setPropertyId(const QString &id)
{
    // The identifier is not shown, so browsers need not hear of it.
    d_func()->m_id = id;
}

void QtProperty::setEnabled(bool enable)
{
    Q_D(QtProperty);
    if (d->m_enabled == enable)
        return;
    d->m_enabled = enable;
    propertyChanged();
}

void QtProperty::setModified(bool modified)
{
    Q_D(QtProperty);
    if (d->m_modified == modified)
        return;
    d->m_modified = modified;
    propertyChanged();
}

void QtProperty::addSubProperty(QtProperty *property)
{
    Q_D(QtProperty);
    // Appends after the last child, or passes null for an empty list, which puts the child at
    // position 0.
    insertSubProperty(property, d->m_subItems.isEmpty() ? nullptr : d->m_subItems.last());
}

void QtProperty::insertSubProperty(QtProperty *property, QtProperty *afterProperty)
{
    Q_D(QtProperty);
    // A null property, or the property itself, is ignored.
    if (!property || property == this)
        return;

    // Refuse a cycle: this property must not be below the new child.
    QList<QtProperty *> pending = property->subProperties();
    QSet<QtProperty *> visited;
    while (!pending.isEmpty()) {
        QtProperty *item = pending.takeFirst();
        if (item == this)
            return;
        // visited keeps a subtree shared by several parents from being walked more than once.
        if (visited.contains(item))
            continue;
        visited.insert(item);
        pending += item->subProperties();
    }

    // With no afterProperty, or one that is not a child, the new child goes first and properAfter
    // stays null; for example, with children [X,Y], after Y gives position 2, the end.
    int newPos = 0;
    QtProperty *properAfter = nullptr;
    for (int pos = 0; pos < d->m_subItems.size(); ++pos) {
        QtProperty *item = d->m_subItems.at(pos);
        // An existing child is not added a second time, wherever it stands in the list.
        if (item == property)
            return;
        if (item == afterProperty) {
            newPos = pos + 1;
            properAfter = afterProperty;
        }
    }

    // Both sides are linked before the manager hears of it, so listeners see a consistent tree.
    d->m_subItems.insert(newPos, property);
    property->d_func()->m_parentItems.insert(this);
    d->m_manager->d_func()->propertyInserted(property, this, properAfter);
}

void QtProperty::removeSubProperty(QtProperty *property)
{
    Q_D(QtProperty);
    // A child is listed only once, since insertion refuses duplicates.
    const int pos = d->m_subItems.indexOf(property);
    if (pos < 0)
        return;
    // Unlinked before anyone hears of it: a listener may delete either property.
    d->m_subItems.removeAt(pos);
    property->d_func()->m_parentItems.remove(this);
    // Told to this property's manager, as on insertion.
    d->m_manager->d_func()->propertyRemoved(property, this);
}

void QtProperty::propertyChanged()
{
    // Every change to a shown attribute goes out through the manager's private part.
    d_func()->m_manager->d_func()->propertyChanged(this);
}
