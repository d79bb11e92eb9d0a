/*
 * Copies the tree below one index into a flat vector of tiles, reading each item's data roles
 * once, then derives the currents the calculation needs. read walks the model with an explicit
 * stack and hands each tile's rows a consecutive block of ids; computeLoads then runs from the
 * largest id down so rows are finished before their parents. find maps a model index back to an id
 * through its row path, and isWithin follows parent ids upward.
 */
#include "schemesnapshot.h"

#include "rowpath.h"
#include "tileitem.h"
#include "treeitem.h"

#include <QAbstractItemModel>

namespace {

void readTile(const QAbstractItemModel *model, SchemeSnapshot::Tile &t)
{
    // Lines and groups take their cable figures; nodes and other kinds keep the zeros of a fresh
    // Tile.
    switch (model->data(t.index, TileRole::TypeTile).toInt()) {
    case TileItem::TileAddressUnit:
        t.kind = SchemeSnapshot::Group;
        // Groups read the unclamped length, lines the ordinary Length role.
        t.lengthM = model->data(t.index, TileRole::LengthUnclamped).toDouble();
        t.capacityNfPerKm = model->data(t.index, TileRole::Capacity).toDouble();
        t.resistanceOhmPerKm = model->data(t.index, TileRole::Resistance).toDouble();
        t.consumptionMa = model->data(t.index, TileRole::Consumption).toDouble();
        t.count = model->data(t.index, TileRole::Count).toInt();
        t.busyAddresses = model->data(t.index, TileRole::CountBusyAddress).toInt();
        t.insulator = model->data(t.index, TileRole::HasInsulator).toBool();
        // 5 units of 12 mA draw 60 mA.
        t.loadMa = t.consumptionMa * t.count;
        break;
    case TileItem::TileNode:
        t.kind = SchemeSnapshot::Node;
        break;
    case TileItem::TileLine:
        t.kind = SchemeSnapshot::Line;
        t.lengthM = model->data(t.index, TileRole::Length).toDouble();
        t.capacityNfPerKm = model->data(t.index, TileRole::Capacity).toDouble();
        t.resistanceOhmPerKm = model->data(t.index, TileRole::Resistance).toDouble();
        break;
    default:
        t.kind = SchemeSnapshot::Other;
        break;
    }
}

// Kind of an item whose parent is neither a channel nor a tile (the controller level and above).
int itemType(const QAbstractItemModel *model, const QModelIndex &index)
{
    const QVariant type = model->data(index, TreeItem::RoleItemType);
    // -1 when the item answers no item type, which matches neither a channel nor a tile.
    return type.isValid() ? type.toInt() : -1;
}

} // namespace

SchemeSnapshot::SchemeSnapshot()
    : m_tiles(1)
{
}

SchemeSnapshot::SchemeSnapshot(const QAbstractItemModel *model, const QModelIndex &root)
    : m_model(model)
{
    Tile top;
    top.index = root;
    top.row = root.row();
    m_tiles.push_back(top);
    // Without a model only the root tile exists, holding root's index and row.
    if (!model)
        return;
    read(root);
    computeLoads();
}

void SchemeSnapshot::read(const QModelIndex &root)
{
    // Tiles are read depth first, the order in which schemes are built and stored, which keeps the
    // walk through the tree's memory short. Each tile's rows get a block of consecutive ids as soon
    // as the tile is read, so a parent always has a smaller id than its rows.
    struct Frame
    {
        int id;
        int next;
        bool holdsTiles;
    };
    bool rootHoldsTiles = false;
    if (root.isValid()) {
        const int type = itemType(m_model, root);
        rootHoldsTiles = type == TreeItem::ChannelItem || type == TreeItem::TileItem;
    }
    const auto allocateRows = [this](int id, int rows) {
        // The block goes at the vector's end, so its ids exceed every id handed out so far, the
        // parent's included.
        m_tiles[size_t(id)].first = size();
        m_tiles[size_t(id)].rows = rows;
        m_tiles.resize(m_tiles.size() + size_t(rows));
    };
    std::vector<Frame> stack;
    const int rootRows = m_model->rowCount(root);
    if (rootRows > 0) {
        allocateRows(0, rootRows);
        stack.push_back({ 0, 0, rootHoldsTiles });
    }
    while (!stack.empty()) {
        // frame and parent refer into vectors that push_back and resize may move, so both are
        // read, and next advanced, before the pushes below.
        Frame &frame = stack.back();
        const Tile &parent = m_tiles[size_t(frame.id)];
        if (frame.next >= parent.rows) {
            stack.pop_back();
            continue;
        }
        const int id = parent.first + frame.next;
        const bool parentHoldsTiles = frame.holdsTiles;
        Tile t;
        t.index = m_model->index(frame.next, 0, parent.index);
        t.parent = frame.id;
        t.row = frame.next++;
        bool holdsTiles = true;
        if (parentHoldsTiles) {
            readTile(m_model, t);
        } else {
            const int type = itemType(m_model, t.index);
            if (type == TreeItem::TileItem)
                readTile(m_model, t);
            else
                holdsTiles = type == TreeItem::ChannelItem;
        }
        // An invalid index is stored with no rows, ending that branch.
        const int rows = t.index.isValid() ? m_model->rowCount(t.index) : 0;
        m_tiles[size_t(id)] = t;
        if (rows > 0) {
            allocateRows(id, rows);
            stack.push_back({ id, 0, holdsTiles });
        }
    }
}

void SchemeSnapshot::computeLoads()
{
    for (int id = size() - 1; id >= 0; --id) {
        Tile &p = m_tiles[size_t(id)];
        if (p.rows == 0)
            continue;
        const size_t first = size_t(p.first);
        const size_t end = first + size_t(p.rows);
        double sum = 0;
        // Rows of 10, 0 and 5 mA get loadBeforeMa 0, 10, 10 and loadAfterMa 5, 5, 0; rowsLoadMa
        // becomes 15.
        for (size_t c = first; c < end; ++c) {
            m_tiles[c].loadBeforeMa = sum;
            sum += m_tiles[c].loadMa;
        }
        double after = 0;
        for (size_t c = end; c-- > first;) {
            m_tiles[c].loadAfterMa = after;
            after += m_tiles[c].loadMa;
        }
        p.rowsLoadMa = sum;
        // Only a node takes its rows' total as its own load; a line keeps 0 and a group its units'
        // load.
        if (p.kind == Node)
            p.loadMa = sum;
    }
}

int SchemeSnapshot::child(int id, int row) const
{
    const Tile &t = tile(id);
    return row >= 0 && row < t.rows ? t.first + row : -1;
}

int SchemeSnapshot::find(const QModelIndex &index) const
{
    // Without a model, or for an index of another model, nothing matches.
    if (!m_model || index.model() != m_model)
        return -1;
    int id = 0;
    for (int row : RowPaths::pathOf(index)) {
        id = child(id, row);
        if (id < 0)
            return -1;
    }
    // A tile of another controller of the same model has a path too; it must lead back to the index.
    return tile(id).index.internalPointer() == index.internalPointer() ? id : -1;
}

bool SchemeSnapshot::isWithin(int id, int ancestor) const
{
    // Climbs to the root, whose parent is -1, so an ancestor of -1 is never met.
    while (id >= 0) {
        if (id == ancestor)
            return true;
        id = tile(id).parent;
    }
    return false;
}
