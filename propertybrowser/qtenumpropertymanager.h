// Manager of enumeration properties: an index into a list of names, with an icon per name.
#pragma once

#include "qtabstractpropertymanager.h"
#include "qticonmap.h"

#include <QStringList>

// Defined in the implementation file as a QtEnumValues over this manager.
class QtEnumPropertyManagerPrivate;

// Each property holds an index into its own list of names; the text and icon shown are those of
// that index.
class QtEnumPropertyManager : public QtAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit QtEnumPropertyManager(QObject *parent = nullptr);
    // Out of line, because QScopedPointer needs the complete private type where it is destroyed.
    ~QtEnumPropertyManager() override;

    // -1 when there are no names.
    int value(const QtProperty *property) const;
    QStringList enumNames(const QtProperty *property) const;
    QtIconMap enumIcons(const QtProperty *property) const;

public slots:
    // Takes only an index inside the names, for example 0 to 2 for three names; an index equal to
    // the current one emits nothing.
    void setValue(QtProperty *property, int value);
    // Resets the value to 0, or to -1 for an empty list, then emits enumNamesChanged,
    // propertyChanged and valueChanged in that order; an equal list does nothing.
    void setEnumNames(QtProperty *property, const QStringList &names);
    // Emits for any held property, even when the icons are the same.
    void setEnumIcons(QtProperty *property, const QtIconMap &icons);

signals:
    void valueChanged(QtProperty *property, int value);
    void enumNamesChanged(QtProperty *property, const QStringList &names);
    void enumIconsChanged(QtProperty *property, const QtIconMap &icons);

protected:
    // Gives the name at the current index, or empty text.
    QString valueText(const QtProperty *property) const override;
    QIcon valueIcon(const QtProperty *property) const override;
    void initializeProperty(QtProperty *property) override;
    void uninitializeProperty(QtProperty *property) override;

private:
    QScopedPointer<QtEnumPropertyManagerPrivate> d_ptr;
    Q_DECLARE_PRIVATE(QtEnumPropertyManager)
    Q_DISABLE_COPY(QtEnumPropertyManager)
};
