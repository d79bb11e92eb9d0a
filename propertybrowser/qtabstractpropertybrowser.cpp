/*
 * Keeps the browser's own record of which properties are on show and builds a tree of
 * QtBrowserItem objects for them, reporting each change to the derived view through itemInserted,
 * itemRemoved and itemChanged. Adding a top-level property creates items for it and its whole
 * subtree, and insertSubTree connects the browser to each manager whose properties appear,
 * counting them so that the last one to leave disconnects it. Signals of those managers then keep
 * the tree in step as sub-properties are inserted, removed, destroyed or changed. Before anything
 * is removed, editors are committed, and item references carrying a serial show whether listeners
 * removed or replaced items meanwhile. Factories are bound per manager and counted across
 * browsers, so a factory stops serving a manager only when no browser binds the pair.
 */
#include "qtabstractpropertybrowser.h"

#include "qtbrowseritem_p.h"

#include <QHash>
#include <QMap>

class QtAbstractPropertyBrowserPrivate
{
public:
    void insertSubTree(QtProperty *property, QtProperty *parentProperty);
    void removeSubTree(QtProperty *property, QtProperty *parentProperty);
    void createBrowserIndexes(QtProperty *property, QtProperty *parentProperty, QtProperty *afterProperty);
    void removeBrowserIndexes(QtProperty *property, QtProperty *parentProperty);
    QtBrowserItem *createBrowserIndex(QtProperty *property, QtBrowserItem *parentIndex, QtBrowserItem *afterIndex);
    void removeBrowserIndex(QtBrowserItem *index);
    void clearIndex(QtBrowserItem *index);
    QList<QtProperty *> shownChildren(QtProperty *property) const;

    // An item remembered across a call that may run listeners, and whether it is still the one on show.
    struct ItemRef
    {
        // The property the item was shown for, used to find the item's list again.
        QtProperty *property;
        QtBrowserItem *item;
        // Copied from the item when the ref is taken; each new item gets a fresh serial, so a new
        // item at the address of a deleted one does not match.
        quint64 serial;
    };
    // Items of the property under parentProperty (null meaning top level), or all of its items
    // when anyParent is set.
    QList<ItemRef> refsOf(QtProperty *property, QtProperty *parentProperty, bool anyParent) const;
    bool isAlive(const ItemRef &ref) const;
    // Commits the editors of the matching items, skipping any that an earlier commit removed.
    void commitEditorsOf(QtProperty *property, QtProperty *parentProperty, bool anyParent);
    // These remove without calling anything that runs listeners.
    void removeTopLevel(QtProperty *property);
    void removeUnder(QtProperty *property, QtProperty *parentProperty);

    // Drops one binding of the factory to the manager; callers take the manager out of
    // m_managerToFactory first.
    void releaseFactory(QtAbstractPropertyManager *manager, QtAbstractEditorFactoryBase *factory);

    void slotPropertyInserted(QtProperty *property, QtProperty *parentProperty, QtProperty *afterProperty);
    void slotPropertyRemoved(QtProperty *property, QtProperty *parentProperty);
    void slotPropertyDestroyed(QtProperty *property);
    void slotPropertyDataChanged(QtProperty *property);
    void slotManagerDestroyed(QObject *manager);
    void slotFactoryDestroyed(QObject *factory);

    QtAbstractPropertyBrowser *q_ptr = nullptr;
    // Top-level properties in the order shown.
    QList<QtProperty *> m_subItems;
    // How many properties of each manager are on show: the browser listens to a manager while any is.
    QHash<QtAbstractPropertyManager *, int> m_managerToProperties;
    // Every property shown, with the parents it is shown under (null for top level).
    QMap<QtProperty *, QList<QtProperty *>> m_propertyToParents;
    // At most one item per property, since insertProperty refuses a property already at top level.
    QMap<QtProperty *, QtBrowserItem *> m_topLevelPropertyToIndex;
    QList<QtBrowserItem *> m_topLevelIndexes;
    // One item for each place a property is shown, top level or under each item of each parent.
    QMap<QtProperty *, QList<QtBrowserItem *>> m_propertyToIndexes;
    QMap<QtAbstractPropertyManager *, QtAbstractEditorFactoryBase *> m_managerToFactory;
    // Starts at zero, so the first item made gets serial 1.
    quint64 m_lastSerial = 0;
};

// Records property under parentProperty; only on its first appearance does it count toward its
// manager and recurse into its sub-properties.
void QtAbstractPropertyBrowserPrivate::insertSubTree(QtProperty *property, QtProperty *parentProperty)
{
    const auto it = m_propertyToParents.find(property);
    if (it != m_propertyToParents.end()) {
        // Already shown elsewhere: its manager is connected and its children are known.
        it->append(parentProperty);
        return;
    }
    QtAbstractPropertyManager *manager = property->propertyManager();
    // A count of zero means no property of this manager is on show yet, so the browser starts
    // listening to it now.
    if (m_managerToProperties.value(manager) == 0) {
        QObject::connect(manager, SIGNAL(propertyInserted(QtProperty *, QtProperty *, QtProperty *)), q_ptr,
            SLOT(slotPropertyInserted(QtProperty *, QtProperty *, QtProperty *)));
        QObject::connect(manager, SIGNAL(propertyRemoved(QtProperty *, QtProperty *)), q_ptr,
            SLOT(slotPropertyRemoved(QtProperty *, QtProperty *)));
        QObject::connect(
            manager, SIGNAL(propertyDestroyed(QtProperty *)), q_ptr, SLOT(slotPropertyDestroyed(QtProperty *)));
        QObject::connect(
            manager, SIGNAL(propertyChanged(QtProperty *)), q_ptr, SLOT(slotPropertyDataChanged(QtProperty *)));
    }
    ++m_managerToProperties[manager];
    m_propertyToParents[property].append(parentProperty);

    // The recursion uses the model's current sub-properties; the parent list keeps later
    // appearances from counting twice.
    const QList<QtProperty *> subList = property->subProperties();
    for (QtProperty *sub : subList)
        insertSubTree(sub, property);
}

// Undoes insertSubTree for one parent; only when the property has no parent left does it uncount
// its manager and recurse into its children.
void QtAbstractPropertyBrowserPrivate::removeSubTree(QtProperty *property, QtProperty *parentProperty)
{
    const auto it = m_propertyToParents.find(property);
    if (it == m_propertyToParents.end())
        return;
    // removeAll drops every entry for this parent, so a parent recorded twice is forgotten at
    // once.
    it->removeAll(parentProperty);
    if (!it->isEmpty())
        return;
    m_propertyToParents.erase(it);

    QtAbstractPropertyManager *manager = property->propertyManager();
    const auto mit = m_managerToProperties.find(manager);
    if (mit != m_managerToProperties.end()) {
        // When the last shown property of the manager goes, all four connections made by
        // insertSubTree are undone.
        if (--mit.value() <= 0) {
            m_managerToProperties.erase(mit);
            QObject::disconnect(manager, SIGNAL(propertyInserted(QtProperty *, QtProperty *, QtProperty *)), q_ptr,
                SLOT(slotPropertyInserted(QtProperty *, QtProperty *, QtProperty *)));
            QObject::disconnect(manager, SIGNAL(propertyRemoved(QtProperty *, QtProperty *)), q_ptr,
                SLOT(slotPropertyRemoved(QtProperty *, QtProperty *)));
            QObject::disconnect(
                manager, SIGNAL(propertyDestroyed(QtProperty *)), q_ptr, SLOT(slotPropertyDestroyed(QtProperty *)));
            QObject::disconnect(
                manager, SIGNAL(propertyChanged(QtProperty *)), q_ptr, SLOT(slotPropertyDataChanged(QtProperty *)));
        }
    }

    // The model may have changed already (a sub-property is unlinked before its removal is announced).
    const QList<QtProperty *> subList = shownChildren(property);
    // Children are read from the browser's items, which must still exist: callers run this before
    // removeBrowserIndexes.
    for (QtProperty *sub : subList)
        removeSubTree(sub, property);
}

// Reads the children of the first item only, taking it to stand for the others; a property with no
// item gives an empty list.
QList<QtProperty *> QtAbstractPropertyBrowserPrivate::shownChildren(QtProperty *property) const
{
    QList<QtProperty *> children;
    const QList<QtBrowserItem *> indexes = m_propertyToIndexes.value(property);
    if (!indexes.isEmpty()) {
        const QList<QtBrowserItem *> childIndexes = indexes.first()->children();
        for (QtBrowserItem *child : childIndexes)
            children.append(child->property());
    }
    return children;
}

QList<QtAbstractPropertyBrowserPrivate::ItemRef> QtAbstractPropertyBrowserPrivate::refsOf(
    QtProperty *property, QtProperty *parentProperty, bool anyParent) const
{
    QList<ItemRef> refs;
    const QList<QtBrowserItem *> indexes = m_propertyToIndexes.value(property);
    for (QtBrowserItem *idx : indexes) {
        QtBrowserItem *parentIdx = idx->parent();
        // An item matches a null parentProperty only when it is top level; otherwise its parent
        // item must show parentProperty.
        if (anyParent || (parentIdx ? parentIdx->property() == parentProperty : !parentProperty))
            refs.append(ItemRef { property, idx, idx->d_func()->m_serial });
    }
    return refs;
}

bool QtAbstractPropertyBrowserPrivate::isAlive(const ItemRef &ref) const
{
    const auto it = m_propertyToIndexes.constFind(ref.property);
    // The && order matters: the item is dereferenced for its serial only after the list proves it
    // still exists.
    return it != m_propertyToIndexes.constEnd() && it->contains(ref.item) && ref.item->d_func()->m_serial == ref.serial;
}

void QtAbstractPropertyBrowserPrivate::commitEditorsOf(QtProperty *property, QtProperty *parentProperty, bool anyParent)
{
    // The refs are taken before any commit, since commitEditors may run listeners that change
    // m_propertyToIndexes.
    const QList<ItemRef> refs = refsOf(property, parentProperty, anyParent);
    for (const ItemRef &ref : refs) {
        if (isAlive(ref))
            q_ptr->commitEditors(ref.item);
    }
}

// Removes a top-level property and its items; runs no listeners, so it may follow a commit that
// did.
void QtAbstractPropertyBrowserPrivate::removeTopLevel(QtProperty *property)
{
    // Removing the last one is the common case (clear), and then no search is needed.
    if (!m_subItems.isEmpty() && m_subItems.last() == property)
        m_subItems.removeLast();
    else
        m_subItems.removeAll(property);
    // The subtree goes before the items, because removeSubTree finds the children through those
    // items.
    removeSubTree(property, nullptr);
    removeBrowserIndexes(property, nullptr);
}

void QtAbstractPropertyBrowserPrivate::removeUnder(QtProperty *property, QtProperty *parentProperty)
{
    removeSubTree(property, parentProperty);
    removeBrowserIndexes(property, parentProperty);
}

void QtAbstractPropertyBrowserPrivate::releaseFactory(
    QtAbstractPropertyManager *manager, QtAbstractEditorFactoryBase *factory)
{
    const auto it = factory->m_browserBindings.find(manager);
    // If other browsers still bind the pair, only the count drops; e.g. a count of 2 becomes 1 and
    // the factory keeps the manager.
    if (it != factory->m_browserBindings.end() && --it.value() > 0)
        return;
    if (it != factory->m_browserBindings.end())
        factory->m_browserBindings.erase(it);
    // Reached also when no count was recorded, so the factory still forgets the manager.
    factory->breakConnection(manager);
    bool stillUsed = false;
    // Stops at the first manager of this browser still bound to the factory; if none, the browser
    // stops watching the factory's destruction.
    for (auto bound = m_managerToFactory.cbegin(); bound != m_managerToFactory.cend() && !stillUsed; ++bound)
        stillUsed = bound.value() == factory;
    if (!stillUsed)
        QObject::disconnect(factory, SIGNAL(destroyed(QObject *)), q_ptr, SLOT(slotFactoryDestroyed(QObject *)));
}

// Creates one item for property under each place parentProperty is shown, placed after
// afterProperty's item there.
void QtAbstractPropertyBrowserPrivate::createBrowserIndexes(
    QtProperty *property, QtProperty *parentProperty, QtProperty *afterProperty)
{
    QMap<QtBrowserItem *, QtBrowserItem *> parentToAfter;
    // Only parent items that hold afterProperty get an item; if afterProperty is not shown under
    // parentProperty, none is made.
    if (afterProperty) {
        const QList<QtBrowserItem *> afterIndexes = m_propertyToIndexes.value(afterProperty);
        for (QtBrowserItem *idx : afterIndexes) {
            QtBrowserItem *parentIdx = idx->parent();
            if ((parentProperty && parentIdx && parentIdx->property() == parentProperty)
                || (!parentProperty && !parentIdx))
                parentToAfter[parentIdx] = idx;
        }
    } else if (parentProperty) {
        const QList<QtBrowserItem *> parentIndexes = m_propertyToIndexes.value(parentProperty);
        for (QtBrowserItem *idx : parentIndexes)
            parentToAfter[idx] = nullptr;
    } else {
        // Top level with nothing before it: the null parent key places the item at the front.
        parentToAfter[nullptr] = nullptr;
    }

    for (auto it = parentToAfter.cbegin(); it != parentToAfter.cend(); ++it)
        createBrowserIndex(property, it.key(), it.value());
}

QtBrowserItem *QtAbstractPropertyBrowserPrivate::createBrowserIndex(
    QtProperty *property, QtBrowserItem *parentIndex, QtBrowserItem *afterIndex)
{
    // Every item gets a new serial, so refs taken earlier never match it.
    auto *newIndex = new QtBrowserItem(q_ptr, property, parentIndex);
    newIndex->d_func()->m_serial = ++m_lastSerial;
    if (parentIndex) {
        parentIndex->d_func()->addChild(newIndex, afterIndex);
    } else {
        m_topLevelPropertyToIndex[property] = newIndex;
        // Appending after the last top-level item skips the search.
        if (afterIndex && !m_topLevelIndexes.isEmpty() && m_topLevelIndexes.last() == afterIndex)
            m_topLevelIndexes.append(newIndex);
        else
            m_topLevelIndexes.insert(m_topLevelIndexes.indexOf(afterIndex) + 1, newIndex);
    }
    m_propertyToIndexes[property].append(newIndex);

    // The view hears of the item before its children, so each child's parent is already known to
    // it.
    q_ptr->itemInserted(newIndex, afterIndex);

    QtBrowserItem *afterChild = nullptr;
    const QList<QtProperty *> subItems = property->subProperties();
    for (QtProperty *child : subItems)
        afterChild = createBrowserIndex(child, newIndex, afterChild);
    return newIndex;
}

void QtAbstractPropertyBrowserPrivate::removeBrowserIndexes(QtProperty *property, QtProperty *parentProperty)
{
    // Items are collected first, then removed, since removal edits m_propertyToIndexes.
    QList<QtBrowserItem *> toRemove;
    const QList<QtBrowserItem *> indexes = m_propertyToIndexes.value(property);
    for (QtBrowserItem *idx : indexes) {
        QtBrowserItem *parentIdx = idx->parent();
        if ((parentProperty && parentIdx && parentIdx->property() == parentProperty) || (!parentProperty && !parentIdx))
            toRemove.append(idx);
    }
    for (QtBrowserItem *idx : qAsConst(toRemove))
        removeBrowserIndex(idx);
}

void QtAbstractPropertyBrowserPrivate::removeBrowserIndex(QtBrowserItem *index)
{
    // The item goes before its children, so that a view can drop a whole branch at once.
    q_ptr->itemRemoved(index);
    const QList<QtBrowserItem *> children = index->children();
    // Children go last to first, each through this same function, so each gets its own itemRemoved
    // and map cleanup.
    for (int i = children.size() - 1; i >= 0; --i)
        removeBrowserIndex(children.at(i));

    if (index->parent()) {
        index->parent()->d_func()->removeChild(index);
    } else {
        m_topLevelPropertyToIndex.remove(index->property());
        if (!m_topLevelIndexes.isEmpty() && m_topLevelIndexes.last() == index)
            m_topLevelIndexes.removeLast();
        else
            m_topLevelIndexes.removeAll(index);
    }

    QtProperty *property = index->property();
    const auto it = m_propertyToIndexes.find(property);
    if (it != m_propertyToIndexes.end()) {
        it->removeAll(index);
        if (it->isEmpty())
            m_propertyToIndexes.erase(it);
    }
    // Deleted only after every list and map has let go of it.
    delete index;
}

// Deletes an item and its children, deepest first, without notifying the view or touching the
// maps; used only by the destructor.
void QtAbstractPropertyBrowserPrivate::clearIndex(QtBrowserItem *index)
{
    const QList<QtBrowserItem *> children = index->children();
    for (QtBrowserItem *child : children)
        clearIndex(child);
    delete index;
}

void QtAbstractPropertyBrowserPrivate::slotPropertyInserted(
    QtProperty *property, QtProperty *parentProperty, QtProperty *afterProperty)
{
    // Ignored unless the parent is on show in this browser.
    if (!m_propertyToParents.contains(parentProperty))
        return;
    // Items first, so the later insertSubTree sees the new property already shown.
    createBrowserIndexes(property, parentProperty, afterProperty);
    insertSubTree(property, parentProperty);
}

void QtAbstractPropertyBrowserPrivate::slotPropertyRemoved(QtProperty *property, QtProperty *parentProperty)
{
    if (!m_propertyToParents.contains(parentProperty))
        return;
    // Only the item under this parent has its editors committed.
    commitEditorsOf(property, parentProperty, false);
    // A listener of the closing editor may have removed or deleted either property meanwhile.
    if (!m_propertyToParents.contains(parentProperty) || !m_propertyToParents.value(property).contains(parentProperty))
        return;
    removeUnder(property, parentProperty);
}

void QtAbstractPropertyBrowserPrivate::slotPropertyDestroyed(QtProperty *property)
{
    // Usually gone already through propertyRemoved of its parents; what is left of it goes now, while it is whole.
    if (!m_propertyToParents.contains(property))
        return;
    // Editors of every item of the property are committed before any is removed.
    commitEditorsOf(property, nullptr, true);
    const QList<QtProperty *> parents = m_propertyToParents.value(property);
    for (QtProperty *parent : parents) {
        // A removal may already have dropped this parent, e.g. a parent listed twice loses both
        // entries at once, so each is checked again.
        if (!m_propertyToParents.value(property).contains(parent))
            continue;
        if (parent)
            removeUnder(property, parent);
        else
            removeTopLevel(property);
    }
}

void QtAbstractPropertyBrowserPrivate::slotPropertyDataChanged(QtProperty *property)
{
    if (!m_propertyToParents.contains(property))
        return;
    // Updating an item may close its editor, and a listener of that may change anything.
    const QList<ItemRef> refs = refsOf(property, nullptr, true);
    for (const ItemRef &ref : refs) {
        if (isAlive(ref))
            q_ptr->itemChanged(ref.item);
    }
}

void QtAbstractPropertyBrowserPrivate::slotManagerDestroyed(QObject *manager)
{
    // Map keys are unique, so at most one binding is dropped.
    for (auto it = m_managerToFactory.begin(); it != m_managerToFactory.end(); ++it) {
        if (static_cast<QObject *>(it.key()) == manager) {
            // The factory forgets the manager itself.
            it.value()->m_browserBindings.remove(it.key());
            m_managerToFactory.erase(it);
            return;
        }
    }
}

void QtAbstractPropertyBrowserPrivate::slotFactoryDestroyed(QObject *factory)
{
    // Every manager bound to the dying factory loses its binding; erase returns the next position.
    for (auto it = m_managerToFactory.begin(); it != m_managerToFactory.end();) {
        if (static_cast<QObject *>(it.value()) == factory)
            it = m_managerToFactory.erase(it);
        else
            ++it;
    }
}

QtAbstractPropertyBrowser::QtAbstractPropertyBrowser(QWidget *parent)
    : QWidget(parent)
    , d_ptr(new QtAbstractPropertyBrowserPrivate)
{
    d_ptr->q_ptr = this;
}

QtAbstractPropertyBrowser::~QtAbstractPropertyBrowser()
{
    Q_D(QtAbstractPropertyBrowser);
    // The derived browser is gone: drop the items without telling it.
    const QList<QtBrowserItem *> indexes = d->m_topLevelIndexes;
    for (QtBrowserItem *index : indexes)
        d->clearIndex(index);
    d->m_topLevelIndexes.clear();
    const QList<QtAbstractPropertyManager *> managers = d->m_managerToProperties.keys();
    for (QtAbstractPropertyManager *manager : managers)
        disconnect(manager, nullptr, this, nullptr);
    const auto bindings = d->m_managerToFactory;
    // The map is emptied before each release, so releaseFactory finds no other manager using the
    // factory and stops watching it.
    d->m_managerToFactory.clear();
    for (auto it = bindings.cbegin(); it != bindings.cend(); ++it) {
        disconnect(it.key(), nullptr, this, nullptr);
        disconnect(it.value(), nullptr, this, nullptr);
        d->releaseFactory(it.key(), it.value());
    }
}

QList<QtProperty *> QtAbstractPropertyBrowser::properties() const
{
    return d_func()->m_subItems;
}

QList<QtBrowserItem *> QtAbstractPropertyBrowser::items(QtProperty *property) const
{
    return d_func()->m_propertyToIndexes.value(property);
}

// Null when the property is not shown at top level.
QtBrowserItem *QtAbstractPropertyBrowser::topLevelItem(QtProperty *property) const
{
    return d_func()->m_topLevelPropertyToIndex.value(property);
}

QList<QtBrowserItem *> QtAbstractPropertyBrowser::topLevelItems() const
{
    return d_func()->m_topLevelIndexes;
}

void QtAbstractPropertyBrowser::clear()
{
    Q_D(QtAbstractPropertyBrowser);
    // What a listener of the closing editor adds meanwhile stays; what it removes is not removed twice.
    QList<QtAbstractPropertyBrowserPrivate::ItemRef> shown;
    for (QtBrowserItem *index : qAsConst(d->m_topLevelIndexes))
        shown.append(d->refsOf(index->property(), nullptr, false));
    commitEditors(nullptr);
    // Last to first, so each removeTopLevel takes the removeLast path: for A, B, C it removes C,
    // then B, then A, with no search.
    for (int i = shown.size() - 1; i >= 0; --i) {
        if (d->isAlive(shown.at(i)))
            d->removeTopLevel(shown.at(i).property);
    }
}

QtBrowserItem *QtAbstractPropertyBrowser::addProperty(QtProperty *property)
{
    Q_D(QtAbstractPropertyBrowser);
    // Appends after the last top-level property, or at the front when there is none.
    return insertProperty(property, d->m_subItems.isEmpty() ? nullptr : d->m_subItems.last());
}

QtBrowserItem *QtAbstractPropertyBrowser::insertProperty(QtProperty *property, QtProperty *afterProperty)
{
    Q_D(QtAbstractPropertyBrowser);
    // A null property or one already at top level gives null and changes nothing.
    if (!property || d->m_topLevelPropertyToIndex.contains(property))
        return nullptr;

    int newPos = 0;
    QtProperty *properAfter = nullptr;
    // An afterProperty not shown at top level counts as none, and the new property goes first.
    if (afterProperty && d->m_topLevelPropertyToIndex.contains(afterProperty)) {
        properAfter = afterProperty;
        // Appending is the common case, and then no search is needed.
        newPos
            = d->m_subItems.last() == afterProperty ? d->m_subItems.size() : d->m_subItems.indexOf(afterProperty) + 1;
    }
    d->createBrowserIndexes(property, nullptr, properAfter);
    d->insertSubTree(property, nullptr);
    // m_subItems is updated last, after the items and subtree exist.
    d->m_subItems.insert(newPos, property);
    return topLevelItem(property);
}

void QtAbstractPropertyBrowser::removeProperty(QtProperty *property)
{
    Q_D(QtAbstractPropertyBrowser);
    // Only a top-level item counts; a property shown only under parents is left alone.
    const QList<QtAbstractPropertyBrowserPrivate::ItemRef> refs = d->refsOf(property, nullptr, false);
    if (refs.isEmpty())
        return;
    commitEditors(refs.first().item);
    // A listener of the closing editor may have removed or deleted the property meanwhile.
    if (d->isAlive(refs.first()))
        d->removeTopLevel(property);
}

void QtAbstractPropertyBrowser::unsetFactoryForManager(QtAbstractPropertyManager *manager)
{
    Q_D(QtAbstractPropertyBrowser);
    // take removes the binding before releaseFactory looks for other users.
    if (QtAbstractEditorFactoryBase *factory = d->m_managerToFactory.take(manager))
        d->releaseFactory(manager, factory);
}

QWidget *QtAbstractPropertyBrowser::createEditor(QtProperty *property, QWidget *parent)
{
    QtAbstractEditorFactoryBase *factory = d_func()->m_managerToFactory.value(property->propertyManager());
    // Null when no factory is bound to the property's manager.
    return factory ? factory->createEditor(property, parent) : nullptr;
}

// Does nothing here; clear passes null.
void QtAbstractPropertyBrowser::commitEditors(QtBrowserItem *)
{
}

bool QtAbstractPropertyBrowser::addFactory(
    QtAbstractPropertyManager *abstractManager, QtAbstractEditorFactoryBase *abstractFactory)
{
    Q_D(QtAbstractPropertyBrowser);
    if (!abstractManager || !abstractFactory)
        return false;
    QtAbstractEditorFactoryBase *old = d->m_managerToFactory.value(abstractManager);
    // Binding the same pair again changes no count.
    if (old == abstractFactory)
        return true;
    d->m_managerToFactory.insert(abstractManager, abstractFactory);
    // One count per browser binding, read by releaseFactory across browsers.
    ++abstractFactory->m_browserBindings[abstractManager];
    // A replaced factory stops listening to the manager unless another browser still binds them.
    if (old)
        d->releaseFactory(abstractManager, old);
    connect(abstractManager, SIGNAL(destroyed(QObject *)), this, SLOT(slotManagerDestroyed(QObject *)),
        Qt::UniqueConnection);
    connect(abstractFactory, SIGNAL(destroyed(QObject *)), this, SLOT(slotFactoryDestroyed(QObject *)),
        Qt::UniqueConnection);
    return true;
}

#include "moc_qtabstractpropertybrowser.cpp"
