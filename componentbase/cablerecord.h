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

    bool operator==(const CableRecord &other) const
    {
        return name == other.name && sizeText == other.sizeText && sizeMm == other.sizeMm
            && resistanceOhmPerKm == other.resistanceOhmPerKm && capacityNfPerKm == other.capacityNfPerKm;
    }
    bool operator!=(const CableRecord &other) const { return !(*this == other); }
};
