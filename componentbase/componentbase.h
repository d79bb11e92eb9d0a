// The whole component base in memory: its cables and address-unit kinds, in file order.
#pragma once

#include "addressunitkind.h"
#include "cablerecord.h"

#include <QVector>

struct ComponentBase
{
    QVector<CableRecord> cables;
    QVector<AddressUnitKind> kinds;
};
