// One address-unit kind of the component base: name, consumption, addresses, insulator, icon and type code.
#pragma once

#include <QString>

struct AddressUnitKind
{
    // A kind whose type code is not in the type list.
    static constexpr int NoType = -1;

    QString name;
    double consumptionMa = 0.0;
    int maxAddressCount = 0;
    bool hasInsulator = false;
    // As it stands in the file; check it with safeIconPath() before loading a picture from it.
    QString iconPath;
    // 0..35, or NoType; the reader never yields anything else.
    int typeCode = NoType;
    // As for a cable: a kind read with an invalid number is written back with the texts it was read with.
    bool keepsTexts = false;
    QString consumptionText {};
    QString maxAddressCountText {};

    bool hasType() const;

    // The icon path when it names a plain file under "Resources/IconAU/" (relative to the
    // application directory), else an empty text: the caller then shows the standard picture.
    static QString safeIconPath(const QString &path);
    QString safeIconPath() const { return safeIconPath(iconPath); }

    bool operator==(const AddressUnitKind &other) const
    {
        return name == other.name && consumptionMa == other.consumptionMa && maxAddressCount == other.maxAddressCount
            && hasInsulator == other.hasInsulator && iconPath == other.iconPath && typeCode == other.typeCode
            && keepsTexts == other.keepsTexts && consumptionText == other.consumptionText
            && maxAddressCountText == other.maxAddressCountText;
    }
    bool operator!=(const AddressUnitKind &other) const { return !(*this == other); }
};
