// Editor factory of name-list properties: an editable combo box of the names.
#pragma once

#include "qtabstracteditorfactory.h"
#include "qtnameenumcombopropertymanager.h"

class QtNameEnumComboFactoryPrivate;

// Builds editable combo boxes for QtNameEnumComboPropertyManager: the list holds the property's
// names, and the edit field takes any text. Both an index chosen from the list and typed text
// reach the manager, through slotSetValue and slotSetTextValue.
class QtNameEnumComboFactory : public QtAbstractEditorFactory<QtNameEnumComboPropertyManager>
{
    Q_OBJECT
public:
    explicit QtNameEnumComboFactory(QObject *parent = nullptr);
    ~QtNameEnumComboFactory() override;
    using QtAbstractEditorFactoryBase::createEditor;

protected:
    void connectPropertyManager(QtNameEnumComboPropertyManager *manager) override;
    QWidget *createEditor(QtNameEnumComboPropertyManager *manager, QtProperty *property, QWidget *parent) override;
    void disconnectPropertyManager(QtNameEnumComboPropertyManager *manager) override;

private:
    // Owns the private part; the destructor deletes the editors still open before this is freed.
    QScopedPointer<QtNameEnumComboFactoryPrivate> d_ptr;
    // Provides d_func(), through which the private slots below are reached.
    Q_DECLARE_PRIVATE(QtNameEnumComboFactory)
    Q_DISABLE_COPY(QtNameEnumComboFactory)
    Q_PRIVATE_SLOT(d_func(), void slotPropertyChanged(QtProperty *, int))
    Q_PRIVATE_SLOT(d_func(), void slotPropertyChanged(QtProperty *, const QString &))
    Q_PRIVATE_SLOT(d_func(), void slotEnumNamesChanged(QtProperty *, const QStringList &))
    Q_PRIVATE_SLOT(d_func(), void slotEnumIconsChanged(QtProperty *, const QtIconMap &))
    Q_PRIVATE_SLOT(d_func(), void slotSetValue(int))
    Q_PRIVATE_SLOT(d_func(), void slotSetTextValue(const QString &))
    Q_PRIVATE_SLOT(d_func(), void slotEditorDestroyed(QObject *))
    Q_PRIVATE_SLOT(d_func(), void slotPropertyDestroyed(QtProperty *))
};
