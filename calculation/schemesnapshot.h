// A flat copy of the tiles below one index, read once through the item-data roles.
#pragma once

#include <QModelIndex>

#include <vector>

class QAbstractItemModel;

class SchemeSnapshot
{
public:
    // Tile kinds as the calculation sees them; channels and unknown kinds are Other.
    enum Kind : qint8 { Group = 0, Node = 1, Line = 2, Other = 3 };

    struct Tile
    {
        QModelIndex index;
        int parent = -1;
        int row = 0;
        // The rows of a tile have the consecutive ids first .. first + rows - 1.
        int first = 0;
        int rows = 0;
        Kind kind = Other;
        bool insulator = false;
        int count = 0;
        int busyAddresses = 0;
        // Line length, or the segment length between the units of a group.
        double lengthM = 0;
        double capacityNfPerKm = 0;
        double resistanceOhmPerKm = 0;
        double consumptionMa = 0;

        // Current drawn through the tile's parent chain: a group's units, a node's whole branch.
        double loadMa = 0;
        // The sum of loadMa over the tile's own rows.
        double rowsLoadMa = 0;
        // The sum of loadMa over the siblings before and after the tile.
        double loadBeforeMa = 0;
        double loadAfterMa = 0;
    };

    // Only the root, an invalid index, with no rows.
    SchemeSnapshot();
    // Reads every row below root; root itself is tile 0.
    SchemeSnapshot(const QAbstractItemModel *model, const QModelIndex &root);

    const QAbstractItemModel *model() const { return m_model; }
    const QModelIndex &root() const { return m_tiles.at(0).index; }
    int size() const { return int(m_tiles.size()); }
    const Tile &tile(int id) const { return m_tiles[size_t(id)]; }
    // The id of a tile's row, -1 when there is no such row.
    int child(int id, int row) const;
    // The id of an index of the same model below (or at) a root that is a line controller, -1 when
    // it is not there.
    int find(const QModelIndex &index) const;
    // True when id is ancestor or below it.
    bool isWithin(int id, int ancestor) const;

private:
    void read(const QModelIndex &root);
    void computeLoads();

    const QAbstractItemModel *m_model = nullptr;
    std::vector<Tile> m_tiles;
};
