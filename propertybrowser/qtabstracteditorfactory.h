// Editor factories: create the editing widget of a property for the managers bound to them.
#pragma once

#include "qtabstractpropertymanager.h"
#include "qtproperty.h"

#include <QHash>
#include <QObject>
#include <QSet>

class QWidget;

// Non-template base through which a browser holds any factory; the browser, as friend, adjusts
// m_browserBindings and calls breakConnection.
class QtAbstractEditorFactoryBase : public QObject
{
    Q_OBJECT
public:
    virtual QWidget *createEditor(QtProperty *property, QWidget *parent) = 0;

protected:
    explicit QtAbstractEditorFactoryBase(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    // Makes the factory stop serving the given manager; a browser calls it once no browser binds
    // the pair.
    virtual void breakConnection(QtAbstractPropertyManager *manager) = 0;

protected slots:
    virtual void managerDestroyed(QObject *manager) = 0;

private:
    // How many browsers bind this factory to each manager: the last one to let go disconnects it.
    QHash<QtAbstractPropertyManager *, int> m_browserBindings;

    friend class QtAbstractPropertyBrowser;
    friend class QtAbstractPropertyBrowserPrivate;
};

// Keeps the set of managers of type PropertyManager it serves and gives subclasses hooks to
// connect to, disconnect from and build editors for them.
template<class PropertyManager> class QtAbstractEditorFactory : public QtAbstractEditorFactoryBase
{
public:
    explicit QtAbstractEditorFactory(QObject *parent)
        : QtAbstractEditorFactoryBase(parent)
    {
    }

    // Finds the registered manager that owns the property and hands off to the typed overload;
    // null when none does.
    QWidget *createEditor(QtProperty *property, QWidget *parent) override
    {
        PropertyManager *manager = propertyManager(property);
        return manager ? createEditor(manager, property, parent) : nullptr;
    }

    void addPropertyManager(PropertyManager *manager)
    {
        // A null or already registered manager is ignored, so connectPropertyManager runs once per
        // manager.
        if (!manager || m_managers.contains(manager))
            return;
        m_managers.insert(manager);
        connectPropertyManager(manager);
        // Lets the factory forget a manager deleted while still registered.
        connect(manager, &QObject::destroyed, this, &QtAbstractEditorFactory::managerDestroyed);
    }

    void removePropertyManager(PropertyManager *manager)
    {
        if (!m_managers.contains(manager))
            return;
        // Undoes addPropertyManager in reverse order; an unregistered manager is ignored.
        disconnect(manager, &QObject::destroyed, this, &QtAbstractEditorFactory::managerDestroyed);
        disconnectPropertyManager(manager);
        m_managers.remove(manager);
    }

    QSet<PropertyManager *> propertyManagers() const { return m_managers; }

    // Looks the property up without touching it, so a property destroyed meanwhile gives null.
    PropertyManager *propertyManager(QtProperty *property) const
    {
        // A linear scan: each manager is asked for its whole property set.
        for (PropertyManager *manager : m_managers) {
            if (manager->properties().contains(property))
                return manager;
        }
        return nullptr;
    }

protected:
    virtual void connectPropertyManager(PropertyManager *manager) = 0;
    virtual QWidget *createEditor(PropertyManager *manager, QtProperty *property, QWidget *parent) = 0;
    virtual void disconnectPropertyManager(PropertyManager *manager) = 0;

    void managerDestroyed(QObject *manager) override
    {
        // The manager is half destroyed: compare addresses only.
        for (PropertyManager *m : qAsConst(m_managers)) {
            // The cast is an upcast, which needs only the address, not the dying object's dynamic
            // type; disconnectPropertyManager is not called here.
            if (static_cast<QObject *>(m) == manager) {
                m_managers.remove(m);
                return;
            }
        }
    }

private:
    void breakConnection(QtAbstractPropertyManager *manager) override
    {
        for (PropertyManager *m : qAsConst(m_managers)) {
            // Maps the base pointer back to the typed one in the set so removePropertyManager can
            // run the subclass's disconnect hook.
            if (static_cast<QtAbstractPropertyManager *>(m) == manager) {
                removePropertyManager(m);
                return;
            }
        }
    }

    QSet<PropertyManager *> m_managers;
};
