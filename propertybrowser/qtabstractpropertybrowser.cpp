#include "qtabstractpropertybrowser.h"

#include "qtbrowseritem_p.h"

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

    void slotPropertyInserted(QtProperty *property, QtProperty *parentProperty, QtProperty *afterProperty);
    void slotPropertyRemoved(QtProperty *property, QtProperty *parentProperty);
    void slotPropertyDestroyed(QtProperty *property);
    void slotPropertyDataChanged(QtProperty *property);
    void slotManagerDestroyed(QObject *manager);
    void slotFactoryDestroyed(QObject *factory);

    QtAbstractPropertyBrowser *q_ptr = nullptr;
    // Top-level properties in the order shown.
    QList<QtProperty *> m_subItems;
    QMap<QtAbstractPropertyManager *, QList<QtProperty *>> m_managerToProperties;
    // Every property shown, with the parents it is shown under (null for top level).
    QMap<QtProperty *, QList<QtProperty *>> m_propertyToParents;
    QMap<QtProperty *, QtBrowserItem *> m_topLevelPropertyToIndex;
    QList<QtBrowserItem *> m_topLevelIndexes;
    QMap<QtProperty *, QList<QtBrowserItem *>> m_propertyToIndexes;
    QMap<QtAbstractPropertyManager *, QtAbstractEditorFactoryBase *> m_managerToFactory;
};

void QtAbstractPropertyBrowserPrivate::insertSubTree(QtProperty *property, QtProperty *parentProperty)
{
    const auto it = m_propertyToParents.find(property);
    if (it != m_propertyToParents.end()) {
        // Already shown elsewhere: its manager is connected and its children are known.
        it->append(parentProperty);
        return;
    }
    QtAbstractPropertyManager *manager = property->propertyManager();
    if (m_managerToProperties.value(manager).isEmpty()) {
        QObject::connect(manager, SIGNAL(propertyInserted(QtProperty *, QtProperty *, QtProperty *)), q_ptr,
            SLOT(slotPropertyInserted(QtProperty *, QtProperty *, QtProperty *)));
        QObject::connect(manager, SIGNAL(propertyRemoved(QtProperty *, QtProperty *)), q_ptr,
            SLOT(slotPropertyRemoved(QtProperty *, QtProperty *)));
        QObject::connect(
            manager, SIGNAL(propertyDestroyed(QtProperty *)), q_ptr, SLOT(slotPropertyDestroyed(QtProperty *)));
        QObject::connect(
            manager, SIGNAL(propertyChanged(QtProperty *)), q_ptr, SLOT(slotPropertyDataChanged(QtProperty *)));
    }
    m_managerToProperties[manager].append(property);
    m_propertyToParents[property].append(parentProperty);

    const QList<QtProperty *> subList = property->subProperties();
    for (QtProperty *sub : subList)
        insertSubTree(sub, property);
}

void QtAbstractPropertyBrowserPrivate::removeSubTree(QtProperty *property, QtProperty *parentProperty)
{
    const auto it = m_propertyToParents.find(property);
    if (it == m_propertyToParents.end())
        return;
    it->removeAll(parentProperty);
    if (!it->isEmpty())
        return;
    m_propertyToParents.erase(it);

    QtAbstractPropertyManager *manager = property->propertyManager();
    const auto mit = m_managerToProperties.find(manager);
    if (mit != m_managerToProperties.end()) {
        mit->removeAll(property);
        if (mit->isEmpty()) {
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

    const QList<QtProperty *> subList = property->subProperties();
    for (QtProperty *sub : subList)
        removeSubTree(sub, property);
}

void QtAbstractPropertyBrowserPrivate::createBrowserIndexes(
    QtProperty *property, QtProperty *parentProperty, QtProperty *afterProperty)
{
    QMap<QtBrowserItem *, QtBrowserItem *> parentToAfter;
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
        parentToAfter[nullptr] = nullptr;
    }

    for (auto it = parentToAfter.cbegin(); it != parentToAfter.cend(); ++it)
        createBrowserIndex(property, it.key(), it.value());
}

QtBrowserItem *QtAbstractPropertyBrowserPrivate::createBrowserIndex(
    QtProperty *property, QtBrowserItem *parentIndex, QtBrowserItem *afterIndex)
{
    auto *newIndex = new QtBrowserItem(q_ptr, property, parentIndex);
    if (parentIndex) {
        parentIndex->d_func()->addChild(newIndex, afterIndex);
    } else {
        m_topLevelPropertyToIndex[property] = newIndex;
        m_topLevelIndexes.insert(m_topLevelIndexes.indexOf(afterIndex) + 1, newIndex);
    }
    m_propertyToIndexes[property].append(newIndex);

    q_ptr->itemInserted(newIndex, afterIndex);

    QtBrowserItem *afterChild = nullptr;
    const QList<QtProperty *> subItems = property->subProperties();
    for (QtProperty *child : subItems)
        afterChild = createBrowserIndex(child, newIndex, afterChild);
    return newIndex;
}

void QtAbstractPropertyBrowserPrivate::removeBrowserIndexes(QtProperty *property, QtProperty *parentProperty)
{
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
    const QList<QtBrowserItem *> children = index->children();
    for (int i = children.size() - 1; i >= 0; --i)
        removeBrowserIndex(children.at(i));

    q_ptr->itemRemoved(index);

    if (index->parent()) {
        index->parent()->d_func()->removeChild(index);
    } else {
        m_topLevelPropertyToIndex.remove(index->property());
        m_topLevelIndexes.removeAll(index);
    }

    QtProperty *property = index->property();
    const auto it = m_propertyToIndexes.find(property);
    if (it != m_propertyToIndexes.end()) {
        it->removeAll(index);
        if (it->isEmpty())
            m_propertyToIndexes.erase(it);
    }
    delete index;
}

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
    if (!m_propertyToParents.contains(parentProperty))
        return;
    createBrowserIndexes(property, parentProperty, afterProperty);
    insertSubTree(property, parentProperty);
}

void QtAbstractPropertyBrowserPrivate::slotPropertyRemoved(QtProperty *property, QtProperty *parentProperty)
{
    if (!m_propertyToParents.contains(parentProperty))
        return;
    removeSubTree(property, parentProperty);
    removeBrowserIndexes(property, parentProperty);
}

void QtAbstractPropertyBrowserPrivate::slotPropertyDestroyed(QtProperty *property)
{
    // Sub-properties have already left through propertyRemoved of their parents.
    if (m_subItems.contains(property))
        q_ptr->removeProperty(property);
}

void QtAbstractPropertyBrowserPrivate::slotPropertyDataChanged(QtProperty *property)
{
    if (!m_propertyToParents.contains(property))
        return;
    const QList<QtBrowserItem *> indexes = m_propertyToIndexes.value(property);
    for (QtBrowserItem *idx : indexes)
        q_ptr->itemChanged(idx);
}

void QtAbstractPropertyBrowserPrivate::slotManagerDestroyed(QObject *manager)
{
    for (auto it = m_managerToFactory.begin(); it != m_managerToFactory.end(); ++it) {
        if (static_cast<QObject *>(it.key()) == manager) {
            m_managerToFactory.erase(it);
            return;
        }
    }
}

void QtAbstractPropertyBrowserPrivate::slotFactoryDestroyed(QObject *factory)
{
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
    for (auto it = d->m_managerToFactory.cbegin(); it != d->m_managerToFactory.cend(); ++it) {
        disconnect(it.key(), nullptr, this, nullptr);
        disconnect(it.value(), nullptr, this, nullptr);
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
    const QList<QtProperty *> subList = properties();
    for (int i = subList.size() - 1; i >= 0; --i)
        removeProperty(subList.at(i));
}

QtBrowserItem *QtAbstractPropertyBrowser::addProperty(QtProperty *property)
{
    Q_D(QtAbstractPropertyBrowser);
    return insertProperty(property, d->m_subItems.isEmpty() ? nullptr : d->m_subItems.last());
}

QtBrowserItem *QtAbstractPropertyBrowser::insertProperty(QtProperty *property, QtProperty *afterProperty)
{
    Q_D(QtAbstractPropertyBrowser);
    if (!property)
        return nullptr;

    int newPos = 0;
    QtProperty *properAfter = nullptr;
    for (int pos = 0; pos < d->m_subItems.size(); ++pos) {
        QtProperty *item = d->m_subItems.at(pos);
        if (item == property)
            return nullptr;
        if (item == afterProperty) {
            newPos = pos + 1;
            properAfter = afterProperty;
        }
    }
    d->createBrowserIndexes(property, nullptr, properAfter);
    d->insertSubTree(property, nullptr);
    d->m_subItems.insert(newPos, property);
    return topLevelItem(property);
}

void QtAbstractPropertyBrowser::removeProperty(QtProperty *property)
{
    Q_D(QtAbstractPropertyBrowser);
    const int pos = d->m_subItems.indexOf(property);
    if (pos < 0)
        return;
    d->m_subItems.removeAt(pos);
    d->removeBrowserIndexes(property, nullptr);
    d->removeSubTree(property, nullptr);
}

void QtAbstractPropertyBrowser::unsetFactoryForManager(QtAbstractPropertyManager *manager)
{
    d_func()->m_managerToFactory.remove(manager);
}

QWidget *QtAbstractPropertyBrowser::createEditor(QtProperty *property, QWidget *parent)
{
    QtAbstractEditorFactoryBase *factory = d_func()->m_managerToFactory.value(property->propertyManager());
    return factory ? factory->createEditor(property, parent) : nullptr;
}

bool QtAbstractPropertyBrowser::addFactory(
    QtAbstractPropertyManager *abstractManager, QtAbstractEditorFactoryBase *abstractFactory)
{
    Q_D(QtAbstractPropertyBrowser);
    if (!abstractManager || !abstractFactory)
        return false;
    d->m_managerToFactory.insert(abstractManager, abstractFactory);
    connect(abstractManager, SIGNAL(destroyed(QObject *)), this, SLOT(slotManagerDestroyed(QObject *)),
        Qt::UniqueConnection);
    connect(abstractFactory, SIGNAL(destroyed(QObject *)), this, SLOT(slotFactoryDestroyed(QObject *)),
        Qt::UniqueConnection);
    return true;
}

#include "moc_qtabstractpropertybrowser.cpp"
