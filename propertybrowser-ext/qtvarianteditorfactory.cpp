/*
 * Builds one typed editor factory for each value type a variant property can have, and routes
 * editor requests to the right one. The constructor creates the factories and records each under
 * its type id. connectPropertyManager gives each factory the matching typed managers found among
 * the variant manager's children, and disconnectPropertyManager takes back the same pairs.
 * createEditor picks the factory by the property's type and asks it for an editor of the wrapped
 * typed property, so an edit changes that wrapped property and reaches the variant manager through
 * the typed manager's signals.
 */
#include "qtvarianteditorfactory.h"

#include "qteditorfactory.h"
#include "qtfileopenfactory.h"
#include "qtnameenumcombofactory.h"
#include "qtvariantpropertymanager_p.h"

class QtVariantEditorFactoryPrivate
{
public:
    // Passes the variant factory as the new factory's parent and files the factory under the type
    // id; a second call with the same id would replace the earlier entry in m_typeToFactory.
    template<class Factory> Factory *addFactory(QtVariantEditorFactory *q, int type)
    {
        auto *factory = new Factory(q);
        m_factoryToType.insert(factory, type);
        m_typeToFactory.insert(type, factory);
        return factory;
    }

    // findChildren searches the variant manager's children recursively, so every typed manager of
    // class Manager that it owns is registered with the factory; if it owns none, nothing is
    // registered.
    template<class Manager, class Factory> static void attach(QtVariantPropertyManager *manager, Factory *factory)
    {
        const QList<Manager *> managers = manager->findChildren<Manager *>();
        for (Manager *child : managers)
            factory->addPropertyManager(child);
    }

    template<class Manager, class Factory> static void detach(QtVariantPropertyManager *manager, Factory *factory)
    {
        const QList<Manager *> managers = manager->findChildren<Manager *>();
        for (Manager *child : managers)
            factory->removePropertyManager(child);
    }

    QtVariantEditorFactory *q_ptr = nullptr;
    QtSpinBoxFactory *m_spinBoxFactory = nullptr;
    QtDoubleSpinBoxFactory *m_doubleSpinBoxFactory = nullptr;
    QtCheckBoxFactory *m_checkBoxFactory = nullptr;
    QtLineEditFactory *m_lineEditFactory = nullptr;
    QtEnumEditorFactory *m_comboBoxFactory = nullptr;
    QtFileOpenFactory *m_fileOpenFactory = nullptr;
    QtNameEnumComboFactory *m_nameEnumComboFactory = nullptr;
    // Kept with the map the other way, as the variant factory's private part defines it; nothing reads it.
    QMap<QtAbstractEditorFactoryBase *, int> m_factoryToType;
    // The lookup that createEditor uses; a type with no entry here, such as the group type, gets
    // no editor.
    QMap<int, QtAbstractEditorFactoryBase *> m_typeToFactory;
};

QtVariantEditorFactory::QtVariantEditorFactory(QObject *parent)
    : QtAbstractEditorFactory<QtVariantPropertyManager>(parent)
    , d_ptr(new QtVariantEditorFactoryPrivate)
{
    Q_D(QtVariantEditorFactory);
    d->q_ptr = this;
    // Keys are the same type ids the variant manager registers, so propertyType() of a variant
    // property finds its factory here.
    d->m_spinBoxFactory = d->addFactory<QtSpinBoxFactory>(this, QVariant::Int);
    d->m_doubleSpinBoxFactory = d->addFactory<QtDoubleSpinBoxFactory>(this, QVariant::Double);
    d->m_checkBoxFactory = d->addFactory<QtCheckBoxFactory>(this, QVariant::Bool);
    d->m_lineEditFactory = d->addFactory<QtLineEditFactory>(this, QVariant::String);
    d->m_comboBoxFactory = d->addFactory<QtEnumEditorFactory>(this, QtVariantPropertyManager::enumTypeId());
    d->m_fileOpenFactory = d->addFactory<QtFileOpenFactory>(this, QtVariantPropertyManager::fileOpenTypeId());
    d->m_nameEnumComboFactory
        = d->addFactory<QtNameEnumComboFactory>(this, QtVariantPropertyManager::nameEnumComboTypeId());
}

QtVariantEditorFactory::~QtVariantEditorFactory() = default;

// Each typed manager class is paired with the factory that edits it, and disconnectPropertyManager
// undoes exactly these pairs.
void QtVariantEditorFactory::connectPropertyManager(QtVariantPropertyManager *manager)
{
    Q_D(QtVariantEditorFactory);
    using P = QtVariantEditorFactoryPrivate;
    P::attach<QtIntPropertyManager>(manager, d->m_spinBoxFactory);
    P::attach<QtDoublePropertyManager>(manager, d->m_doubleSpinBoxFactory);
    P::attach<QtBoolPropertyManager>(manager, d->m_checkBoxFactory);
    P::attach<QtStringPropertyManager>(manager, d->m_lineEditFactory);
    P::attach<QtEnumPropertyManager>(manager, d->m_comboBoxFactory);
    P::attach<QtFileOpenPropertyManager>(manager, d->m_fileOpenFactory);
    P::attach<QtNameEnumComboPropertyManager>(manager, d->m_nameEnumComboFactory);
}

QWidget *QtVariantEditorFactory::createEditor(QtVariantPropertyManager *manager, QtProperty *property, QWidget *parent)
{
    // value() returns null for an unregistered type, and propertyType gives 0 for a property this
    // manager does not know, so neither case finds a factory.
    QtAbstractEditorFactoryBase *factory = d_func()->m_typeToFactory.value(manager->propertyType(property));
    // The typed factory only knows the typed managers registered with it, so it must be given the
    // wrapped property and not the variant property.
    QtProperty *internProp = manager->d_func()->m_propertyToWrapped.value(property);
    return factory && internProp ? factory->createEditor(internProp, parent) : nullptr;
}

void QtVariantEditorFactory::disconnectPropertyManager(QtVariantPropertyManager *manager)
{
    Q_D(QtVariantEditorFactory);
    using P = QtVariantEditorFactoryPrivate;
    P::detach<QtIntPropertyManager>(manager, d->m_spinBoxFactory);
    P::detach<QtDoublePropertyManager>(manager, d->m_doubleSpinBoxFactory);
    P::detach<QtBoolPropertyManager>(manager, d->m_checkBoxFactory);
    P::detach<QtStringPropertyManager>(manager, d->m_lineEditFactory);
    P::detach<QtEnumPropertyManager>(manager, d->m_comboBoxFactory);
    P::detach<QtFileOpenPropertyManager>(manager, d->m_fileOpenFactory);
    P::detach<QtNameEnumComboPropertyManager>(manager, d->m_nameEnumComboFactory);
}
