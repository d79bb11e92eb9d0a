// Editor factory of enumeration properties: a combo box of the names and their icons.
#pragma once

#include "qtabstracteditorfactory.h"
#include "qtenumpropertymanager.h"

// Defined in the implementation file; the Q_PRIVATE_SLOT entries below are called on it through
// d_func().
class QtEnumEditorFactoryPrivate;

// The three protected overrides receive the manager already typed as QtEnumPropertyManager.
class QtEnumEditorFactory : public QtAbstractEditorFactory<QtEnumPropertyManager>
{
    Q_OBJECT
public:
    explicit QtEnumEditorFactory(QObject *parent = nullptr);
    // Out of line, because QScopedPointer needs the complete private type where it is destroyed.
    ~QtEnumEditorFactory() override;
    using QtAbstractEditorFactoryBase::createEditor;

protected:
    // Subscribes this factory to the manager's signals; disconnectPropertyManager undoes the same
    // connections.
    void connectPropertyManager(QtEnumPropertyManager *manager) override;
    // Returns a combo box holding the property's names and icons, with its current index selected.
    QWidget *createEditor(QtEnumPropertyManager *manager, QtProperty *property, QWidget *parent) override;
    void disconnectPropertyManager(QtEnumPropertyManager *manager) override;

private:
    // Owns the private part and deletes it with the factory.
    QScopedPointer<QtEnumEditorFactoryPrivate> d_ptr;
    Q_DECLARE_PRIVATE(QtEnumEditorFactory)
    Q_DISABLE_COPY(QtEnumEditorFactory)
    Q_PRIVATE_SLOT(d_func(), void slotPropertyChanged(QtProperty *, int))
    Q_PRIVATE_SLOT(d_func(), void slotEnumNamesChanged(QtProperty *, const QStringList &))
    Q_PRIVATE_SLOT(d_func(), void slotEnumIconsChanged(QtProperty *, const QtIconMap &))
    Q_PRIVATE_SLOT(d_func(), void slotSetValue(int))
    Q_PRIVATE_SLOT(d_func(), void slotEditorDestroyed(QObject *))
    Q_PRIVATE_SLOT(d_func(), void slotPropertyDestroyed(QtProperty *))
};
