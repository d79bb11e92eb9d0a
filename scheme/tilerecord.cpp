/*
 * Copies a subtree of the tile model into records and writes records back as new rows. read walks
 * column-0 children depth first. insert makes a row with insertRow, sets its kind and data, and
 * then inserts its children at rows 0, 1, 2 under it.
 */
#include "tilerecord.h"

#include <QAbstractItemModel>

TileRecord TileRecord::read(const QModelIndex &index, const std::function<bool(const QModelIndex &)> &keep)
{
    TileRecord record;
    if (!index.isValid())
        return record;
    record.kind = index.data(TileRole::TypeTile).toInt();
    record.data = index.data(TileRole::AllData).value<TileItem::AllDataTile>();
    const QAbstractItemModel *model = index.model();
    const int rows = model->rowCount(index);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex child = model->index(row, 0, index);
        // A child that keep rejects is left out together with all the tiles below it.
        if (!keep || keep(child))
            record.children.append(read(child, keep));
    }
    return record;
}

QModelIndex TileRecord::insert(QAbstractItemModel *model, const QModelIndex &parent, int row) const
{
    const QModelIndex created = insertRow(model, parent, row);
    // When the row cannot be made, nothing is written and no child is tried.
    if (!created.isValid())
        return created;
    model->setData(created, kind, TileRole::TypeTile);
    model->setData(created, QVariant::fromValue(data), TileRole::AllData);
    for (int i = 0; i < children.size(); ++i)
        children.at(i).insert(model, created, i);
    return created;
}

QModelIndex TileRecord::insertRow(QAbstractItemModel *model, const QModelIndex &parent, int row)
{
    if (!model || !parent.isValid())
        return QModelIndex();
    const int kind = parent.data(TreeItem::RoleItemType).toInt();
    if (kind != TreeItem::ChannelItem && kind != TreeItem::TileItem)
        return QModelIndex();
    if (!model->insertRow(row, parent))
        return QModelIndex();
    return model->index(row, 0, parent);
}

QModelIndex TileRecord::insertByPlace(QAbstractItemModel *model, const QModelIndex &anchor, PlaceOnScheme place)
{
    if (!anchor.isValid())
        return QModelIndex();
    switch (place) {
    case Place::FirstChild:
        return insertRow(model, anchor, 0);
    case Place::Before:
        // With the anchor at row 3, Before makes row 3 and moves the anchor to 4, while After
        // makes row 4. Both go under the anchor's parent; FirstChild goes under the anchor itself.
        return insertRow(model, anchor.parent(), anchor.row());
    case Place::After:
        return insertRow(model, anchor.parent(), anchor.row() + 1);
    default:
        return QModelIndex();
    }
}
