// Builds small solution trees through the model, as the rest of the program does (for tests that
// link the model).
#pragma once

#include "channelitem.h"
#include "modelsolution.h"
#include "projectitem.h"
#include "solutionitem.h"
#include "tileitem.h"
#include "vyxitem.h"

namespace ModelFixture {

// Appends one row after the parent's last child and returns its index; the row count read before
// inserting is the new row's number, so a parent with 3 children gets row 3.
inline QModelIndex addRow(ModelSolution &model, const QModelIndex &parent)
{
    const int row = model.rowCount(parent);
    model.insertRows(row, 1, parent);
    return model.index(row, 0, parent);
}

inline QModelIndex addProject(
    ModelSolution &model, const QString &name, const QString &storedPath = QStringLiteral("./"))
{
    // Projects are added under the root's first row, so the model must already hold that row
    // before this is called.
    const QModelIndex project = addRow(model, model.index(0, 0));
    model.setData(project, name, ProjectRole::Name);
    model.setData(project, storedPath, ProjectRole::StoredPath);
    return project;
}

// A line controller with its two channels, named as new controllers are.
inline QModelIndex addController(ModelSolution &model, const QModelIndex &project, const QString &name)
{
    const QModelIndex vyx = addRow(model, project);
    model.setData(vyx, name, VyxRole::Name);
    // Both channel rows are inserted as children of the new controller, at rows 0 and 1, before
    // they are named.
    model.insertRows(0, 2, vyx);
    model.setData(model.index(0, 0, vyx), QStringLiteral("Chanal 1"), ChannelRole::Name);
    model.setData(model.index(1, 0, vyx), QStringLiteral("Chanal 2"), ChannelRole::Name);
    return vyx;
}

// Takes any QAbstractItemModel, so tiles can also be added to models other than ModelSolution.
inline QModelIndex addTile(QAbstractItemModel &model, const QModelIndex &parent, int kind)
{
    const int row = model.rowCount(parent);
    model.insertRows(row, 1, parent);
    const QModelIndex tile = model.index(row, 0, parent);
    model.setData(tile, kind, TileRole::TypeTile);
    // Only node tiles get a default name here; other kinds keep whatever name the caller sets
    // afterwards.
    if (kind == TileItem::TileNode)
        model.setData(tile, QStringLiteral("<Node>"), TileRole::Name);
    return tile;
}

inline QModelIndex addLine(QAbstractItemModel &model, const QModelIndex &parent, const QString &cable, double lengthM)
{
    // Every line tile gets the same cable properties below; only the cable name and the length
    // vary between calls.
    const QModelIndex tile = addTile(model, parent, TileItem::TileLine);
    model.setData(tile, cable, TileRole::NameCable);
    model.setData(tile, 0.8, TileRole::Size);
    model.setData(tile, 36.6, TileRole::Resistance);
    model.setData(tile, 70.0, TileRole::Capacity);
    model.setData(tile, lengthM, TileRole::Length);
    return tile;
}

inline QModelIndex addGroup(QAbstractItemModel &model, const QModelIndex &parent, const QString &name, int count)
{
    const QModelIndex tile = addTile(model, parent, TileItem::TileAddressUnit);
    model.setData(tile, name, TileRole::Name);
    model.setData(tile, count, TileRole::Count);
    model.setData(tile, 0.35, TileRole::Consumption);
    model.setData(tile, 1, TileRole::CountBusyAddress);
    model.setData(tile, 20, TileRole::TypeAU);
    model.setData(tile, true, TileRole::HasInsulator);
    // The busy address range starts at 1 and ends at count, so a count of 5 gives "1-5".
    model.setData(tile, QStringLiteral("1-%1").arg(count), TileRole::BusyAddressesStr);
    model.setData(tile, QStringLiteral("Hall"), TileRole::Label);
    model.setData(tile, true, TileRole::Show);
    return tile;
}

} // namespace ModelFixture
