// Editor factory of text properties: a line edit.
#pragma once

#include "qtabstracteditorfactory.h"
#include "qtstringpropertymanager.h"

// Defined in the implementation file; the Q_PRIVATE_SLOT entries below are called on it through
// d_func().
class QtLineEditFactoryPrivate;

// The protected overrides receive the manager already typed as QtStringPropertyManager.
class QtLineEditFactory : public QtAbstractEditorFactory<QtStringPropertyManager>
{
    Q_OBJECT
public:
    explicit QtLineEditFactory(QObject *parent = nullptr);
    // Out of line, because QScopedPointer needs the complete private type where it is destroyed.
    ~QtLineEditFactory() override;
    using QtAbstractEditorFactoryBase::createEditor;

protected:
    // Subscribes to value changes and property destruction; disconnectPropertyManager undoes both.
    void connectPropertyManager(QtStringPropertyManager *manager) override;
    // Returns a line edit showing the property's current text.
    QWidget *createEditor(QtStringPropertyManager *manager, QtProperty *property, QWidget *parent) override;
    void disconnectPropertyManager(QtStringPropertyManager *manager) override;

private:
    // Owns the private part and deletes it with the factory.
    QScopedPointer<QtLineEditFactoryPrivate> d_ptr;
    Q_DECLARE_PRIVATE(QtLineEditFactory)
    Q_DISABLE_COPY(QtLineEditFactory)
    Q_PRIVATE_SLOT(d_func(), void slotPropertyChanged(QtProperty *, const QString &))
    Q_PRIVATE_SLOT(d_func(), void slotSetValue(const QString &))
    Q_PRIVATE_SLOT(d_func(), void slotEditorDestroyed(QObject *))
    Q_PRIVATE_SLOT(d_func(), void slotPropertyDestroyed(QtProperty *))
};
