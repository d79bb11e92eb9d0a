/*
 * Tells whether a cable record means "no cable" and writes a cable onto a tile through the model's
 * setData, one role per field.
 */
#include "linecable.h"

#include <QAbstractItemModel>

namespace LineCable {

bool isEmpty(const TileItem::DataLineStruct &cable)
{
    // Exact comparisons: a non-empty name or any nonzero number counts as a chosen cable.
    return cable.nameCable.isEmpty() && cable.size == 0.0 && cable.capacity == 0.0 && cable.resistance == 0.0
        && cable.length == 0.0;
}

void write(QAbstractItemModel *model, const QModelIndex &tile, const TileItem::DataLineStruct &cable, int lengthRole)
{
    model->setData(tile, cable.nameCable, TileRole::NameCable);
    model->setData(tile, cable.size, TileRole::Size);
    model->setData(tile, cable.resistance, TileRole::Resistance);
    model->setData(tile, cable.capacity, TileRole::Capacity);
    model->setData(tile, cable.length, lengthRole);
}

} // namespace LineCable
