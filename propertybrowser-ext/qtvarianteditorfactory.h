// Editor factory of variant properties: hands each property type to the typed factory made for it.
#pragma once

#include "qtabstracteditorfactory.h"
#include "qtvariantpropertymanager.h"

class QtVariantEditorFactoryPrivate;

// Owns one typed factory per supported type and links it to the typed managers inside each variant
// manager it serves.
class QtVariantEditorFactory : public QtAbstractEditorFactory<QtVariantPropertyManager>
{
    Q_OBJECT
public:
    explicit QtVariantEditorFactory(QObject *parent = nullptr);
    ~QtVariantEditorFactory() override;
    using QtAbstractEditorFactoryBase::createEditor;

protected:
    void connectPropertyManager(QtVariantPropertyManager *manager) override;
    // Returns null when the property's type has no factory or the property has no wrapped
    // property.
    QWidget *createEditor(QtVariantPropertyManager *manager, QtProperty *property, QWidget *parent) override;
    void disconnectPropertyManager(QtVariantPropertyManager *manager) override;

private:
    QScopedPointer<QtVariantEditorFactoryPrivate> d_ptr;
    Q_DECLARE_PRIVATE(QtVariantEditorFactory)
    Q_DISABLE_COPY(QtVariantEditorFactory)
};
