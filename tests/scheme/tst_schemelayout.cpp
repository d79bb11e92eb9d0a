// Tests of the scheme layout: on schemes of every shape, the cells the view draws stand exactly
// where the rounds of pushing, followed step by step, put them.
#include "../../bench/deterministicrandom.h"
#include "../calculation/schemebuilder.h"
#include "iterativelayout.h"

#include "qtile.h"
#include "rowpath.h"
#include "schemelayout.h"
#include "tileitem.h"
#include "treeitem.h"
#include "vornviewmodel.h"

#include <QtTest>

#include <functional>

namespace {

TreeItem *append(TreeItem *parent, int type)
{
    QSharedPointer<TreeItem> child = parent->createChild();
    parent->appendChild(child);
    if (type != TileItem::TileNotSet)
        child->setData(TileRole::TypeTile, type);
    return child.data();
}

// A tile that is no group, node or line: it keeps its row and nothing below it is drawn.
TreeItem *unknown(TreeItem *parent)
{
    return append(parent, TileItem::TileNotSet);
}

TreeItem *leaf(TreeItem *parent, Random &random)
{
    return append(parent, random.below(2) == 0 ? TileItem::TileLine : TileItem::TileAddressUnit);
}

struct Shape
{
    int nodeShare = 30; // percent of the tiles that are nodes
    int unknownShare = 0; // percent of the other tiles that are of no known kind
    int hiddenShare = 0; // percent of lines and groups with a tile below them
    int maxBranch = 12;
    int maxDepth = 5;
};

// Fills parent with about budget tiles; returns how many it added.
int fillRandom(TreeItem *parent, int budget, int depth, const Shape &shape, Random &random)
{
    int used = 0;
    while (used < budget) {
        if (depth < shape.maxDepth && random.below(100) < shape.nodeShare) {
            TreeItem *node = append(parent, TileItem::TileNode);
            const int room = budget - used - 1;
            const int branch = room > 0 ? random.below(qMin(shape.maxBranch, room) + 1) : 0;
            used += 1 + fillRandom(node, branch, depth + 1, shape, random);
            continue;
        }
        TreeItem *tile = random.below(100) < shape.unknownShare ? unknown(parent) : leaf(parent, random);
        // Tiles below a line or a group are not drawn.
        if (random.below(100) < shape.hiddenShare)
            append(tile, TileItem::TileNode);
        ++used;
    }
    return used;
}

// A branch of length tiles, a line and a group in turn, now and then a nested node.
void fillCombBranch(TreeItem *node, int length, int depth, Random &random)
{
    int used = 0;
    while (used < length) {
        if (depth < 3 && length - used > 3 && random.below(6) == 0) {
            TreeItem *nested = append(node, TileItem::TileNode);
            const int nestedLength = qMin(2 + random.below(5), length - used - 1);
            fillCombBranch(nested, nestedLength, depth + 1, random);
            used += 1 + nestedLength;
        } else {
            leaf(node, random);
            ++used;
        }
    }
}

// Nodes one under another on the trunk, each with a branch longer than the way to the next.
void fillComb(TreeItem *channel, int budget, int trunkNodes, Random &random)
{
    leaf(channel, random);
    int used = 1;
    for (int n = 0; n < trunkNodes && used < budget; ++n) {
        TreeItem *node = append(channel, TileItem::TileNode);
        ++used;
        const int left = budget - used;
        const int share = left / (trunkNodes - n);
        const int length
            = n + 1 == trunkNodes ? left : qMin(left, qMax(1, share - share / 4 + random.below(share / 2 + 1)));
        fillCombBranch(node, length, 1, random);
        used += length;
        if (random.below(4) == 0) {
            leaf(channel, random);
            ++used;
        }
    }
}

// A chain of nodes, each the first tile of the one above, each with a few tiles after it.
void fillChain(TreeItem *parent, int depth, Random &random)
{
    for (int level = 0; level < depth; ++level) {
        TreeItem *node = append(parent, TileItem::TileNode);
        for (int k = random.below(3); k > 0; --k)
            leaf(parent, random);
        parent = node;
    }
    leaf(parent, random);
}

// Children written as text: L a line, U a group, X a tile of no known kind, (...) a node with its branch.
void fillFromText(TreeItem *parent, const QString &text, int &at)
{
    while (at < text.size()) {
        const QChar c = text.at(at++);
        if (c == QLatin1Char('L'))
            append(parent, TileItem::TileLine);
        else if (c == QLatin1Char('U'))
            append(parent, TileItem::TileAddressUnit);
        else if (c == QLatin1Char('X'))
            unknown(parent);
        else if (c == QLatin1Char('('))
            fillFromText(append(parent, TileItem::TileNode), text, at);
        else if (c == QLatin1Char(')'))
            return;
    }
}

using Fill = std::function<void(TreeItem *channel, int channelRow)>;

TreeItem *itemOf(const QModelIndex &index)
{
    return static_cast<TreeItem *>(index.internalPointer());
}

QString describe(const LayoutCell &cell, const QVector<int> &renumbered)
{
    QStringList rows;
    for (int row : RowPaths::pathOf(cell.index))
        rows.append(QString::number(row));
    return QStringLiteral("%1 at %2,%3 of %4 node %5")
        .arg(cell.kind)
        .arg(cell.grid.x())
        .arg(cell.grid.y())
        .arg(rows.join(QLatin1Char('.')))
        .arg(cell.node < 0 ? -1 : renumbered.at(cell.node));
}

QStringList texts(const QVector<LayoutCell> &cells, const QVector<int> &order)
{
    QVector<int> renumbered(cells.size(), -1);
    for (int i = 0; i < order.size(); ++i)
        renumbered[order.at(i)] = i;
    QStringList list;
    for (int number : order)
        list.append(describe(cells.at(number), renumbered));
    return list;
}

// The rounds add a pushed node's connectors after all cells laid out before; the layout puts them
// right after the node's corner, in the order the pushes added them. Everything else keeps its order.
QVector<int> connectorsAfterCorners(const QVector<LayoutCell> &cells)
{
    QHash<int, QVector<int>> added;
    QSet<int> hasConnector;
    QVector<bool> isAdded(cells.size(), false);
    for (int i = 0; i < cells.size(); ++i) {
        const LayoutCell &cell = cells.at(i);
        if (cell.kind != QTile::Horizontal)
            continue;
        if (hasConnector.contains(cell.node)) {
            added[cell.node].append(i);
            isAdded[i] = true;
        }
        hasConnector.insert(cell.node);
    }
    QVector<int> order;
    for (int i = 0; i < cells.size(); ++i) {
        if (isAdded.at(i))
            continue;
        order.append(i);
        if (cells.at(i).kind == QTile::CornerLeft || cells.at(i).kind == QTile::CornerRight)
            order += added.value(cells.at(i).node);
    }
    return order;
}

QVector<int> inOrder(int count)
{
    QVector<int> order(count);
    for (int i = 0; i < count; ++i)
        order[i] = i;
    return order;
}

} // namespace

Q_DECLARE_METATYPE(Fill)

class TestSchemeLayout : public QObject
{
    Q_OBJECT

private slots:
    void sameCellsAsTheRounds_data();
    void sameCellsAsTheRounds();
};

void TestSchemeLayout::sameCellsAsTheRounds_data()
{
    QTest::addColumn<Fill>("fill");

    auto bothChannels = [](const std::function<void(TreeItem *, Random &)> &fill, quint32 seed) {
        return Fill([fill, seed](TreeItem *channel, int channelRow) {
            Random random(seed * 2 + quint32(channelRow));
            fill(channel, random);
        });
    };
    auto text = [](const QString &left, const QString &right) {
        return Fill([left, right](TreeItem *channel, int channelRow) {
            int at = 0;
            fillFromText(channel, channelRow == 0 ? left : right, at);
        });
    };

    QTest::newRow("two empty channels") << text(QString(), QString());
    QTest::newRow("a lone node on each channel") << text("(UL)", "L(U)");
    QTest::newRow("upper branch pushed two columns") << text("((LL)(U))", "((LL)(U))");
    // In the first round the third trunk node's inner branch meets its sibling and the third trunk
    // node meets the last one's branch: both move, although the inner branch's push alone would
    // have freed the trunk node. So each branch ends further out than it needs to.
    QTest::newRow("a branch pushed in the round its own inner branch moves")
        << text("((())())(L(()LU(())(U()))())(U(L()(L())U)())ULU()(())", "U");
    QTest::newRow("tiles of no known kind leave rows empty")
        << text("(LX(LL)XL)(XL(U)L)(X(LLL))", "(L(XXL)L)X(U(LL)L)(LL)");
    QTest::newRow("lines and groups with tiles below them") << bothChannels(
        [](TreeItem *channel, Random &random) {
            Shape shape;
            shape.hiddenShare = 30;
            fillRandom(channel, 150, 0, shape, random);
        },
        3);
    for (int trunkNodes : { 12, 31, 62 }) {
        QTest::addRow("comb, 500 tiles, %d trunk nodes", trunkNodes) << bothChannels(
            [trunkNodes](TreeItem *channel, Random &random) { fillComb(channel, 250, trunkNodes, random); }, 5);
    }
    QTest::newRow("comb, 2000 tiles, one trunk node per 8 tiles")
        << bothChannels([](TreeItem *channel, Random &random) { fillComb(channel, 1000, 124, random); }, 6);
    QTest::newRow("comb, a trunk node per 3 tiles")
        << bothChannels([](TreeItem *channel, Random &random) { fillComb(channel, 300, 100, random); }, 7);
    QTest::newRow("chain of nested nodes")
        << bothChannels([](TreeItem *channel, Random &random) { fillChain(channel, 60, random); }, 8);
    const struct
    {
        const char *name;
        int nodeShare;
        int unknownShare;
        int maxBranch;
        int maxDepth;
    } randomShapes[] = {
        { "few nodes, long trunks", 10, 0, 12, 5 },
        { "a node in three tiles", 30, 0, 12, 5 },
        { "mostly nodes", 60, 0, 8, 6 },
        { "deep and narrow", 45, 0, 4, 12 },
        { "long branches", 25, 0, 40, 3 },
        { "with tiles of no known kind", 35, 15, 12, 5 },
    };
    for (const auto &kind : randomShapes) {
        for (quint32 seed = 1; seed <= 8; ++seed) {
            Shape shape;
            shape.nodeShare = kind.nodeShare;
            shape.unknownShare = kind.unknownShare;
            shape.maxBranch = kind.maxBranch;
            shape.maxDepth = kind.maxDepth;
            const int budget = 20 + int(seed) * 25;
            QTest::addRow("%s, seed %u", kind.name, seed) << bothChannels(
                [shape, budget](TreeItem *channel, Random &random) { fillRandom(channel, budget, 0, shape, random); },
                seed * 101);
        }
    }
}

void TestSchemeLayout::sameCellsAsTheRounds()
{
    QFETCH(Fill, fill);

    SchemeBuilder builder;
    for (int row = 0; row < 2; ++row)
        fill(itemOf(builder.controller().model()->index(row, 0, builder.controller())), row);
    VORNViewModel model(builder.controller());
    const QModelIndex controller = model.index(0, 0);

    const SchemeLayoutResult rounds = IterativeLayout::layout(&model, controller);
    const SchemeLayoutResult layout = SchemeLayout::layout(&model, controller);

    QCOMPARE(
        texts(layout.cells, inOrder(layout.cells.size())), texts(rounds.cells, connectorsAfterCorners(rounds.cells)));
    QCOMPARE(layout.extentPoints, rounds.extentPoints);
}

QTEST_MAIN(TestSchemeLayout)
#include "tst_schemelayout.moc"
