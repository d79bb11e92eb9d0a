// Manager of integer properties with a range and a single step.
#pragma once

#include "qtabstractpropertymanager.h"

// Defined in the implementation file as a QtRangedValues over this manager.
class QtIntPropertyManagerPrivate;

// Each property holds an integer value together with its own minimum, maximum and single step.
class QtIntPropertyManager : public QtAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit QtIntPropertyManager(QObject *parent = nullptr);
    // Out of line, because QScopedPointer needs the complete private type where it is destroyed.
    ~QtIntPropertyManager() override;

    int value(const QtProperty *property) const;
    // -INT_MAX for a property that is not held.
    int minimum(const QtProperty *property) const;
    // INT_MAX for a property that is not held.
    int maximum(const QtProperty *property) const;
    int singleStep(const QtProperty *property) const;

public slots:
    // Values outside the range are brought into it.
    void setValue(QtProperty *property, int value);
    void setMinimum(QtProperty *property, int minimum);
    void setMaximum(QtProperty *property, int maximum);
    // Sets both bounds in one call instead of two.
    void setRange(QtProperty *property, int minimum, int maximum);
    void setSingleStep(QtProperty *property, int step);

signals:
    void valueChanged(QtProperty *property, int value);
    // Carries both bounds, whichever of them changed.
    void rangeChanged(QtProperty *property, int minimum, int maximum);
    void singleStepChanged(QtProperty *property, int step);

protected:
    // The value as plain decimal text, or empty text for an unknown property.
    QString valueText(const QtProperty *property) const override;
    void initializeProperty(QtProperty *property) override;
    void uninitializeProperty(QtProperty *property) override;

private:
    QScopedPointer<QtIntPropertyManagerPrivate> d_ptr;
    Q_DECLARE_PRIVATE(QtIntPropertyManager)
    Q_DISABLE_COPY(QtIntPropertyManager)
};
