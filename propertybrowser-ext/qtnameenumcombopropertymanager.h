// Manager of name lists offered in an editable combo box: a picked name or any free text.
#pragma once

#include "qtabstractpropertymanager.h"
#include "qticonmap.h"

#include <QStringList>

class QtNameEnumComboPropertyManagerPrivate;

class QtNameEnumComboPropertyManager : public QtAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit QtNameEnumComboPropertyManager(QObject *parent = nullptr);
    ~QtNameEnumComboPropertyManager() override;

    // Index into the names; -1 for none; the number of names after a free text.
    int value(const QtProperty *property) const;
    // The free text; when not empty it is what the property shows.
    QString text(const QtProperty *property) const;
    QStringList enumNames(const QtProperty *property) const;
    QtIconMap enumIcons(const QtProperty *property) const;

public slots:
    void setValue(QtProperty *property, int value);
    void setTextValue(QtProperty *property, const QString &text);
    void setEnumNames(QtProperty *property, const QStringList &names);
    void setEnumIcons(QtProperty *property, const QtIconMap &icons);

signals:
    void valueChanged(QtProperty *property, int value);
    void valueChanged(QtProperty *property, const QString &text);
    void enumNamesChanged(QtProperty *property, const QStringList &names);
    void enumIconsChanged(QtProperty *property, const QtIconMap &icons);

protected:
    QString valueText(const QtProperty *property) const override;
    QIcon valueIcon(const QtProperty *property) const override;
    void initializeProperty(QtProperty *property) override;
    void uninitializeProperty(QtProperty *property) override;

private:
    QScopedPointer<QtNameEnumComboPropertyManagerPrivate> d_ptr;
    Q_DECLARE_PRIVATE(QtNameEnumComboPropertyManager)
    Q_DISABLE_COPY(QtNameEnumComboPropertyManager)
};
