// Editor factory of file-path properties: a path editor with a browse button.
#pragma once

#include "qtabstracteditorfactory.h"
#include "qtfileopenpropertymanager.h"

class QtFileOpenFactoryPrivate;

// Creates path editors for the properties of QtFileOpenPropertyManager and keeps them in step with
// the manager's values. The work is done in the private class, whose slots are reached through the
// Q_PRIVATE_SLOT declarations below.
class QtFileOpenFactory : public QtAbstractEditorFactory<QtFileOpenPropertyManager>
{
    Q_OBJECT
public:
    explicit QtFileOpenFactory(QObject *parent = nullptr);
    ~QtFileOpenFactory() override;
    using QtAbstractEditorFactoryBase::createEditor;

protected:
    void connectPropertyManager(QtFileOpenPropertyManager *manager) override;
    QWidget *createEditor(QtFileOpenPropertyManager *manager, QtProperty *property, QWidget *parent) override;
    void disconnectPropertyManager(QtFileOpenPropertyManager *manager) override;

private:
    // Owns the private part. It is freed after the destructor body has deleted the editors that
    // are still open.
    QScopedPointer<QtFileOpenFactoryPrivate> d_ptr;
    Q_DECLARE_PRIVATE(QtFileOpenFactory)
    Q_DISABLE_COPY(QtFileOpenFactory)
    Q_PRIVATE_SLOT(d_func(), void slotPropertyChanged(QtProperty *, const QString &))
    Q_PRIVATE_SLOT(d_func(), void slotSetValue(const QString &))
    Q_PRIVATE_SLOT(d_func(), void slotEditorDestroyed(QObject *))
    Q_PRIVATE_SLOT(d_func(), void slotPropertyDestroyed(QtProperty *))
};
