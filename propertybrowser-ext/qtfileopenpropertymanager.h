// Manager of file-path properties.
#pragma once

#include "qtabstractpropertymanager.h"

class QtFileOpenPropertyManagerPrivate;

// Holds the path of each file-path property; a browser shows it as plain text and edits it through
// QtFileOpenFactory's path editor.
class QtFileOpenPropertyManager : public QtAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit QtFileOpenPropertyManager(QObject *parent = nullptr);
    ~QtFileOpenPropertyManager() override;

    QString value(const QtProperty *property) const;

public slots:
    // Does nothing for an unknown property or an unchanged path; otherwise it emits
    // propertyChanged, then valueChanged.
    void setValue(QtProperty *property, const QString &path);

signals:
    // Carries the new path; the factory uses it to refresh the open editors.
    void valueChanged(QtProperty *property, const QString &path);

protected:
    QString valueText(const QtProperty *property) const override;
    // The text a path editor shows for the path.
    QString displayText(const QtProperty *property) const;
    void initializeProperty(QtProperty *property) override;
    void uninitializeProperty(QtProperty *property) override;

private:
    QScopedPointer<QtFileOpenPropertyManagerPrivate> d_ptr;
    Q_DECLARE_PRIVATE(QtFileOpenPropertyManager)
    Q_DISABLE_COPY(QtFileOpenPropertyManager)
};
