/*
 * Turns a map of drops per tile into a table of cable pieces and a table of totals per cable type.
 * setIndex computes the drops with a CalculateVyx of its own, while setDrops takes them
 * ready-made. Both store the root, the model and the drops and call rebuild, which orders the
 * tiles, reads each tile's cable data from the model and fills the pieces, the totals and the cut
 * flag. The getters return those vectors, and cablesModel and totalsModel turn them into new item
 * models with icons from a cache parented to the application object.
 */
#include "cablelengthsummary.h"

#include "calculatevyx.h"

#include "apppaths.h"
#include "tileitem.h"
#include "vyxitem.h"

#include <QCoreApplication>
#include <QHash>
#include <QIcon>
#include <QPair>
#include <QPointer>
#include <QStandardItemModel>

#include <algorithm>

namespace {

// One drop, with its tile and the row path used for sorting.
struct Entry
{
    QModelIndex tile;
    double dropV = 0;
    // Rows from the controller's channel down to the tile.
    QVector<int> path;
};

// Collects rows from the tile up to root, excluded, prepending each so the outermost comes first:
// row 2 under row 1 of root gives {1, 2}. If root is not an ancestor, the walk goes to the top and
// the path covers every level.
QVector<int> pathBelow(const QModelIndex &tile, const QModelIndex &root)
{
    QVector<int> path;
    for (QModelIndex current = tile; current.isValid() && current != root; current = current.parent())
        path.prepend(current.row());
    return path;
}

// The drops keyed by index compare equal rows by the items' addresses, which differ from run to
// run; the row path settles every tie the same way each time.
QVector<Entry> inSchemeOrder(const QMap<QModelIndex, double> &drops, const QModelIndex &root)
{
    QVector<Entry> entries;
    entries.reserve(drops.size());
    for (auto it = drops.cbegin(); it != drops.cend(); ++it)
        entries.append({ it.key(), it.value(), pathBelow(it.key(), root) });
    // The tile's own row decides first, then the whole path element by element. For example, {1,
    // 0} (row 0) comes before {0, 2} (row 2), and of {0, 1} and {1, 1} (both row 1), {0, 1} comes
    // first.
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        if (a.tile.row() != b.tile.row())
            return a.tile.row() < b.tile.row();
        return a.path < b.path;
    });
    return entries;
}

// Reading a picture costs more than the rest of a piece table: each is read once and kept while
// the application lives, as every fill of the order page shows the same two.
class IconCache : public QObject
{
public:
    QHash<QString, QIcon> icons;
};

QIcon cachedIcon(const QString &relativePath)
{
    // The QPointer turns null once the cache is deleted along with its parent, so a later call
    // makes a new cache instead of using a deleted one.
    static QPointer<IconCache> cache;
    if (!cache) {
        cache = new IconCache;
        cache->setParent(QCoreApplication::instance());
    }
    const QString path = AppPaths::resolve(relativePath);
    // Keyed by the resolved path; a missing entry is read once and stored, and later calls get the
    // stored icon.
    auto found = cache->icons.find(path);
    if (found == cache->icons.end())
        found = cache->icons.insert(path, QIcon(path));
    return found.value();
}

QStandardItem *numberItem(double value)
{
    auto *item = new QStandardItem;
    // Stored under EditRole as a double, so the cell holds a number rather than text.
    item->setData(value, Qt::EditRole);
    return item;
}

} // namespace

CableLengthSummary::CableLengthSummary() = default;

void CableLengthSummary::setModel(QAbstractItemModel *model)
{
    // Setting the same model again keeps the tables; a new model rebuilds with the root and drops
    // already held.
    if (model == m_model)
        return;
    m_model = model;
    rebuild();
}

void CableLengthSummary::setIndex(const QModelIndex &root, QAbstractItemModel *model)
{
    CalculateVyx calc(model);
    calc.prepareChannel(root);
    setDrops(root, model, calc.dropsOrdinary());
}

void CableLengthSummary::setDrops(
    const QModelIndex &root, QAbstractItemModel *model, const QMap<QModelIndex, double> &drops)
{
    m_root = root;
    m_model = model;
    m_drops = drops;
    rebuild();
}

void CableLengthSummary::rebuild()
{
    // Every rebuild starts empty, so with no model or no drops the pieces and totals are empty and
    // the cut flag is false.
    m_pieces.clear();
    m_totals.clear();
    m_cut = false;
    if (!m_model || m_drops.isEmpty())
        return;

    // Read once from the root. The comparison below is strict: a drop equal to the limit is not
    // over it.
    const double limitV = m_model->data(m_root, VyxRole::VoltageDown).toDouble();
    QHash<QPair<QString, double>, int> totalRows;
    for (const Entry &entry : inSchemeOrder(m_drops, m_root)) {
        const auto value = [&](int role) { return m_model->data(entry.tile, role); };
        Piece piece;
        piece.name = value(TileRole::NameCable).toString();
        piece.sizeMm = value(TileRole::Size).toDouble();
        piece.lengthM = value(TileRole::Length).toDouble();
        piece.overLimit = entry.dropV > limitV;

        // A group of n units has n - 1 cable segments between them.
        const bool group = value(TileRole::TypeTile).toInt() == TileItem::TileAddressUnit;
        // A non-group tile counts as one segment. A group of 5 gives 4 segments, and a group of 1
        // or 0 gives 1.
        const int count = group ? value(TileRole::Count).toInt() : 0;
        const qint64 segments = count > 1 ? qint64(count) - 1 : 1;
        // A group of 2001 gives 2000 segments but only 1000 pieces and sets the cut flag; the
        // total below still adds 2000 times the length.
        const int shown = int(qMin<qint64>(segments, MaxGroupCopies));
        m_cut = m_cut || shown < segments;
        for (int i = 0; i < shown; ++i)
            m_pieces.append(piece);

        const double lengthM = double(segments) * piece.lengthM;
        // Totals merge on the exact name and size; totalRows maps each pair to its row in
        // m_totals, which keeps the order in which each pair was first seen.
        const QPair<QString, double> key(piece.name, piece.sizeMm);
        const auto found = totalRows.constFind(key);
        if (found != totalRows.cend()) {
            m_totals[found.value()].lengthM += lengthM;
        } else {
            totalRows.insert(key, m_totals.size());
            m_totals.append({ piece.name, piece.sizeMm, lengthM });
        }
    }
}

QVector<CableLengthSummary::Piece> CableLengthSummary::pieces() const
{
    return m_pieces;
}

QVector<CableLengthSummary::Total> CableLengthSummary::totals() const
{
    return m_totals;
}

bool CableLengthSummary::piecesCut() const
{
    return m_cut;
}

QStandardItemModel *CableLengthSummary::cablesModel() const
{
    if (m_drops.isEmpty())
        return nullptr;
    // Each call builds a new model from the current pieces.
    auto *model = new QStandardItemModel(0, 3);
    model->setHorizontalHeaderLabels({ QObject::tr("Name"), QObject::tr("Size, mm"), QObject::tr("Length, m") });
    // Both icons are looked up on every call, but the cache reads each file only once.
    const QIcon over = cachedIcon(QStringLiteral("./Resources/IconTileView/128/voltage_down_celect_fail_128.png"));
    const QIcon normal = cachedIcon(QStringLiteral("./Resources/IconTileView/128/voltage_down_celect_normal_128.png"));
    for (const Piece &piece : m_pieces) {
        auto *name = new QStandardItem(piece.overLimit ? over : normal, piece.name);
        name->setSizeHint(QSize(64, 64));
        model->appendRow({ name, numberItem(piece.sizeMm), numberItem(piece.lengthM) });
    }
    return model;
}

QStandardItemModel *CableLengthSummary::totalsModel() const
{
    if (m_drops.isEmpty())
        return nullptr;
    auto *model = new QStandardItemModel(0, 3);
    const QStringList headers { QObject::tr("Name"), QObject::tr("Size, mm"), QObject::tr("Sum Length, m") };
    for (int i = 0; i < headers.size(); ++i)
        model->setHeaderData(i, Qt::Horizontal, headers.at(i), Qt::EditRole);
    for (const Total &total : m_totals) {
        auto *name = new QStandardItem;
        // The name is set under EditRole and has no icon, unlike the pieces table.
        name->setData(total.name, Qt::EditRole);
        model->appendRow({ name, numberItem(total.sizeMm), numberItem(total.lengthM) });
    }
    return model;
}
