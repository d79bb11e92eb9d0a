// The calculation's results for one line controller: sums, verdict message and its colour.
#pragma once

#include <QColor>
#include <QMetaType>
#include <QString>

struct VyxCalcResult
{
    double capacitanceUf = 0;
    double resistanceOhm = 0;
    double consumptionMa = 0;
    int unitCount = 0;
    int occupiedAddresses = 0;
    double temperatureC = 0;
    bool error = false;
    QString message;
    QColor color;
};

Q_DECLARE_METATYPE(VyxCalcResult)
