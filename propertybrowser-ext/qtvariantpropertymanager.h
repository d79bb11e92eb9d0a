// Manager of QVariant-based properties: one property type per typed manager it holds as children.
#pragma once

#include "qtabstractpropertymanager.h"
#include "qticonmap.h"

#include <QSet>
#include <QStringList>
#include <QVariant>

class QtVariantProperty;
class QtVariantPropertyManagerPrivate;

// Marker types: their meta-type ids name the property types without a value type of their own.
class QtEnumPropertyType
{
};
class QtGroupPropertyType
{
};
class QtFileOpenPropertyType
{
};
class QtNameEnumComboType
{
};
// Registers each empty marker type with Qt's meta-type system so it has a meta-type id usable with
// QVariant; the types carry no data.
Q_DECLARE_METATYPE(QtEnumPropertyType)
Q_DECLARE_METATYPE(QtGroupPropertyType)
Q_DECLARE_METATYPE(QtFileOpenPropertyType)
Q_DECLARE_METATYPE(QtNameEnumComboType)

class QtVariantPropertyManager : public QtAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit QtVariantPropertyManager(QObject *parent = nullptr);
    // Declared here and defined out of line because QScopedPointer must delete
    // QtVariantPropertyManagerPrivate, which is only forward-declared in this header and must be
    // complete where the destructor is defined.
    ~QtVariantPropertyManager() override;

    // Null for a type this manager does not support.
    virtual QtVariantProperty *addProperty(int propertyType, const QString &name = QString());

    // valueType is overloaded: a property pointer picks the non-virtual form, an int the virtual
    // per-type one, so a literal 0 goes to the int overload.
    int propertyType(const QtProperty *property) const;
    int valueType(const QtProperty *property) const;
    QtVariantProperty *variantProperty(const QtProperty *property) const;

    // The per-type queries are virtual, so a subclass can answer for property types of its own.
    virtual bool isPropertyTypeSupported(int propertyType) const;
    virtual int valueType(int propertyType) const;
    virtual QStringList attributes(int propertyType) const;
    virtual int attributeType(int propertyType, const QString &attribute) const;

    virtual QVariant value(const QtProperty *property) const;
    virtual QVariant attributeValue(const QtProperty *property, const QString &attribute) const;

    // Replaces this manager's properties by copies of the given ones; properties of this manager are skipped.
    void setProperties(QSet<QtProperty *> properties);

    static int enumTypeId();
    static int groupTypeId();
    static int iconMapTypeId();
    static int fileOpenTypeId();
    static int nameEnumComboTypeId();

public slots:
    // Virtual slots, so a connection made through this type reaches a subclass's override.
    virtual void setValue(QtProperty *property, const QVariant &val);
    virtual void setAttribute(QtProperty *property, const QString &attribute, const QVariant &value);

signals:
    void valueChanged(QtProperty *property, const QVariant &val);
    void attributeChanged(QtProperty *property, const QString &attribute, const QVariant &val);

protected:
    bool hasValue(const QtProperty *property) const override;
    QString valueText(const QtProperty *property) const override;
    QIcon valueIcon(const QtProperty *property) const override;
    void initializeProperty(QtProperty *property) override;
    void uninitializeProperty(QtProperty *property) override;
    QtProperty *createProperty() override;

private:
    // QtVariantEditorFactory and QtVariantProperty may reach d_ptr and the protected members.
    friend class QtVariantEditorFactory;
    friend class QtVariantProperty;
    QScopedPointer<QtVariantPropertyManagerPrivate> d_ptr;
    // Q_DECLARE_PRIVATE supplies d_func(); each Q_PRIVATE_SLOT below lets moc expose a slot of the
    // private class for string-based SIGNAL/SLOT connections, one overload per argument type.
    Q_DECLARE_PRIVATE(QtVariantPropertyManager)
    Q_DISABLE_COPY(QtVariantPropertyManager)
    Q_PRIVATE_SLOT(d_func(), void slotValueChanged(QtProperty *, int))
    Q_PRIVATE_SLOT(d_func(), void slotRangeChanged(QtProperty *, int, int))
    Q_PRIVATE_SLOT(d_func(), void slotSingleStepChanged(QtProperty *, int))
    Q_PRIVATE_SLOT(d_func(), void slotValueChanged(QtProperty *, double))
    Q_PRIVATE_SLOT(d_func(), void slotRangeChanged(QtProperty *, double, double))
    Q_PRIVATE_SLOT(d_func(), void slotSingleStepChanged(QtProperty *, double))
    Q_PRIVATE_SLOT(d_func(), void slotDecimalsChanged(QtProperty *, int))
    Q_PRIVATE_SLOT(d_func(), void slotValueChanged(QtProperty *, bool))
    Q_PRIVATE_SLOT(d_func(), void slotValueChanged(QtProperty *, const QString &))
    Q_PRIVATE_SLOT(d_func(), void slotEnumNamesChanged(QtProperty *, const QStringList &))
    Q_PRIVATE_SLOT(d_func(), void slotEnumIconsChanged(QtProperty *, const QtIconMap &))
};
