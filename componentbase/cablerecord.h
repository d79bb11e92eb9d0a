// One cable of the component base: brand name, conductor size and its electrical data per km.
#pragma once

#include <QString>

struct CableRecord
{
    QString name;
    // The size as it stands in the file; the writer writes it back unchanged.
    QString sizeText;
    double sizeMm = 0.0;
    double resistanceOhmPerKm = 0.0;
    double capacityNfPerKm = 0.0;
    // A record read with an invalid number keeps the texts of its numbers as the file held them, and the
    // writer writes them back unchanged: the record stays invalid until the user changes it, instead of
    // turning into a valid 0. (Initialised in the class, so that a record given by its first fields is whole.)
    bool keepsTexts = false;
    QString resistanceText {};
    QString capacityText {};

    bool operator==(const CableRecord &other) const
    {
        return name == other.name && sizeText == other.sizeText && sizeMm == other.sizeMm
            && resistanceOhmPerKm == other.resistanceOhmPerKm && capacityNfPerKm == other.capacityNfPerKm
            && keepsTexts == other.keepsTexts && resistanceText == other.resistanceText
            && capacityText == other.capacityText;
    }
    bool operator!=(const CableRecord &other) const { return !(*this == other); }
};
