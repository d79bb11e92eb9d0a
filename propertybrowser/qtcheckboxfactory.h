// Editor factory of true/false properties: a check box.
#pragma once

#include "qtabstracteditorfactory.h"
#include "qtboolpropertymanager.h"

class QtCheckBoxFactoryPrivate;

// Gives one check box per open editor, kept in step with the manager's value both ways.
class QtCheckBoxFactory : public QtAbstractEditorFactory<QtBoolPropertyManager>
{
    Q_OBJECT
public:
    explicit QtCheckBoxFactory(QObject *parent = nullptr);
    ~QtCheckBoxFactory() override;
    using QtAbstractEditorFactoryBase::createEditor;

protected:
    // Follows the manager's property destruction and its value changes.
    void connectPropertyManager(QtBoolPropertyManager *manager) override;
    // The box comes back already showing the value and its label, wired to write toggles to the
    // manager.
    QWidget *createEditor(QtBoolPropertyManager *manager, QtProperty *property, QWidget *parent) override;
    void disconnectPropertyManager(QtBoolPropertyManager *manager) override;

private:
    QScopedPointer<QtCheckBoxFactoryPrivate> d_ptr;
    // The private slots are reached through d_func, under the names the string-based connections
    // use.
    Q_DECLARE_PRIVATE(QtCheckBoxFactory)
    Q_DISABLE_COPY(QtCheckBoxFactory)
    Q_PRIVATE_SLOT(d_func(), void slotPropertyChanged(QtProperty *, bool))
    Q_PRIVATE_SLOT(d_func(), void slotSetValue(bool))
    Q_PRIVATE_SLOT(d_func(), void slotEditorDestroyed(QObject *))
    Q_PRIVATE_SLOT(d_func(), void slotPropertyDestroyed(QtProperty *))
};
