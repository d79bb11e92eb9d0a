// A cable as a tile of the scheme holds it: when a record means "no cable", and writing one onto
// a line or an address-unit group.
#pragma once

#include "tileitem.h"

class QAbstractItemModel;
class QModelIndex;

namespace LineCable {

// The length a new line gets, and a new group that starts from the controller's default cable.
constexpr double NewLengthM = 10.0;

// A record with an empty name and size, capacity, resistance and length 0: no cable chosen.
bool isEmpty(const TileItem::DataLineStruct &cable);

// Writes name, size, resistance, capacity and length through the model, one role each, so that
// each role keeps its own rule; a line's length is clamped (TileRole::Length), a group's length
// between units is not (TileRole::LengthUnclamped).
void write(QAbstractItemModel *model, const QModelIndex &tile, const TileItem::DataLineStruct &cable,
    int lengthRole = TileRole::Length);

} // namespace LineCable
