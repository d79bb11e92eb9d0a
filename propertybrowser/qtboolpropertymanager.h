// Manager of true/false properties; shown as "True" or "False" in the interface language.
#pragma once

#include "qtabstractpropertymanager.h"

class QtBoolPropertyManagerPrivate;

class QtBoolPropertyManager : public QtAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit QtBoolPropertyManager(QObject *parent = nullptr);
    ~QtBoolPropertyManager() override;

    bool value(const QtProperty *property) const;

    // The shown text of a value: a translation, never to be read back as data.
    static QString boolText(bool value);

public slots:
    void setValue(QtProperty *property, bool value);

signals:
    void valueChanged(QtProperty *property, bool value);

protected:
    QString valueText(const QtProperty *property) const override;
    QIcon valueIcon(const QtProperty *property) const override;
    void initializeProperty(QtProperty *property) override;
    void uninitializeProperty(QtProperty *property) override;

private:
    QScopedPointer<QtBoolPropertyManagerPrivate> d_ptr;
    Q_DECLARE_PRIVATE(QtBoolPropertyManager)
    Q_DISABLE_COPY(QtBoolPropertyManager)
};
