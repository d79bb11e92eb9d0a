// A named entry of a property tree; its value lives in the manager that created it.
#pragma once

#include <QIcon>
#include <QList>
#include <QMetaType>
#include <QScopedPointer>
#include <QString>

class QtAbstractPropertyManager;
class QtPropertyPrivate;

class QtProperty
{
public:
    virtual ~QtProperty();
    // True when identifier, texts and the enabled and modified flags agree; values are not compared.
    virtual bool compare(QtProperty *other) const;

    QList<QtProperty *> subProperties() const;
    // True while another property holds this one among its sub-properties.
    bool isSubProperty() const;
    QtAbstractPropertyManager *propertyManager() const;

    QString toolTip() const;
    QString statusTip() const;
    QString whatsThis() const;
    QString propertyName() const;
    QString propertyId() const;
    bool isEnabled() const;
    bool isModified() const;

    bool hasValue() const;
    QIcon valueIcon() const;
    QString valueText() const;

    void setToolTip(const QString &text);
    void setStatusTip(const QString &text);
    void setWhatsThis(const QString &text);
    void setPropertyName(const QString &text);
    void setPropertyId(const QString &id);
    void setEnabled(bool enable);
    void setModified(bool modified);

    void addSubProperty(QtProperty *property);
    void insertSubProperty(QtProperty *property, QtProperty *afterProperty);
    void removeSubProperty(QtProperty *property);

protected:
    explicit QtProperty(QtAbstractPropertyManager *manager);
    void propertyChanged();

private:
    friend class QtAbstractPropertyManager;
    QScopedPointer<QtPropertyPrivate> d_ptr;
    Q_DECLARE_PRIVATE(QtProperty)
    Q_DISABLE_COPY(QtProperty)
};

Q_DECLARE_METATYPE(QtProperty *)
