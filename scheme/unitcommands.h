// The commands whose edit runs through the address-unit or the cable dialog.
#pragma once

#include "command.h"
#include "tileitem.h"
#include "tilerecord.h"

#include <QPersistentModelIndex>

// Adds the address units chosen in the dialog at a place relative to a tile. The paths are those
// of the tiles made, in scheme order, with their records, so that undo and redo need no dialog.
class AddAddressUnit : public AddTileCommand
{
public:
    AddAddressUnit(const QModelIndex &tile, PlaceOnScheme place);
    bool execute() override;
    void undo() override;
    void redo() override;

    const QVector<TileItem::AllDataTile> &tiles() const { return m_tiles; }

private:
    QPersistentModelIndex m_anchor;
    PlaceOnScheme m_place;
    QVector<TileItem::AllDataTile> m_tiles;
    QVector<TileRecord> m_records;
};

// Replaces an address-unit tile by the units chosen in the dialog. The tile's own record and
// path, and those of the tiles that took its place, are kept: the tile itself is gone afterwards.
class RechangeAddressUnit : public Command
{
public:
    explicit RechangeAddressUnit(const QModelIndex &tile);
    bool execute() override;
    void undo() override;
    void redo() override;

    const TileItem::DataAddressUnitStruct &previous() const { return m_previous; }
    const TileItem::DataAddressUnitStruct &next() const { return m_next; }

private:
    QPersistentModelIndex m_tile;
    RowPath m_path;
    TileItem::DataAddressUnitStruct m_previous;
    TileItem::DataAddressUnitStruct m_next;
    TileRecord m_oldRecord;
    QVector<RowPath> m_newPaths;
    QVector<TileRecord> m_newRecords;
    bool m_replaced = false;
};

// Gives a line the cable and length chosen in the cable dialog.
class RechangeLine : public Command
{
public:
    explicit RechangeLine(const QModelIndex &tile);
    bool execute() override;
    void undo() override;
    void redo() override;

    const TileItem::DataLineStruct &previous() const { return m_previous; }
    const TileItem::DataLineStruct &next() const { return m_next; }

private:
    void write(const TileItem::DataLineStruct &line);

    QPersistentModelIndex m_tile;
    RowPath m_path;
    TileItem::DataLineStruct m_previous;
    TileItem::DataLineStruct m_next;
};
