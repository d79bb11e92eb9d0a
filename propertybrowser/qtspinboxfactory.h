// Editor factory of integer properties: a spin box with the manager's range and step.
#pragma once

#include "qtabstracteditorfactory.h"
#include "qtintpropertymanager.h"

class QtSpinBoxFactoryPrivate;

// Editor factory for the properties of QtIntPropertyManager. The slots named below live in
// QtSpinBoxFactoryPrivate and are reached through d_func(), which is why the connections use
// SIGNAL and SLOT strings.
class QtSpinBoxFactory : public QtAbstractEditorFactory<QtIntPropertyManager>
{
    Q_OBJECT
public:
    explicit QtSpinBoxFactory(QObject *parent = nullptr);
    // Passes any editors still open to the private part's deleteEditors.
    ~QtSpinBoxFactory() override;
    using QtAbstractEditorFactoryBase::createEditor;

protected:
    void connectPropertyManager(QtIntPropertyManager *manager) override;
    // Returns a spin box set up from manager's step, range and value for property.
    QWidget *createEditor(QtIntPropertyManager *manager, QtProperty *property, QWidget *parent) override;
    void disconnectPropertyManager(QtIntPropertyManager *manager) override;

private:
    QScopedPointer<QtSpinBoxFactoryPrivate> d_ptr;
    Q_DECLARE_PRIVATE(QtSpinBoxFactory)
    Q_DISABLE_COPY(QtSpinBoxFactory)
    Q_PRIVATE_SLOT(d_func(), void slotPropertyChanged(QtProperty *, int))
    Q_PRIVATE_SLOT(d_func(), void slotRangeChanged(QtProperty *, int, int))
    Q_PRIVATE_SLOT(d_func(), void slotSingleStepChanged(QtProperty *, int))
    Q_PRIVATE_SLOT(d_func(), void slotSetValue(int))
    Q_PRIVATE_SLOT(d_func(), void slotEditorDestroyed(QObject *))
    Q_PRIVATE_SLOT(d_func(), void slotPropertyDestroyed(QtProperty *))
};
