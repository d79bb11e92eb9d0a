// Manager of text properties.
#pragma once

#include "qtabstractpropertymanager.h"

class QtStringPropertyManagerPrivate;

// Manager of text properties: one QString per property, set through setValue and announced by
// valueChanged.
class QtStringPropertyManager : public QtAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit QtStringPropertyManager(QObject *parent = nullptr);
    ~QtStringPropertyManager() override;

    QString value(const QtProperty *property) const;

public slots:
    // Does nothing for properties it has not initialized or for a text equal to the current one,
    // so no signal fires for them.
    void setValue(QtProperty *property, const QString &value);

signals:
    void valueChanged(QtProperty *property, const QString &value);

protected:
    // Returns the raw string as it is stored.
    QString valueText(const QtProperty *property) const override;
    void initializeProperty(QtProperty *property) override;
    void uninitializeProperty(QtProperty *property) override;

private:
    QScopedPointer<QtStringPropertyManagerPrivate> d_ptr;
    Q_DECLARE_PRIVATE(QtStringPropertyManager)
    Q_DISABLE_COPY(QtStringPropertyManager)
};
