// Tests of the editing actions: the two menus, the address limit, drag and drop with its contour
// upkeep, adding, removing and pasting tiles, snapshots, and the update held during a command.
#include "linefixture.h"

#include "actionmanager.h"
#include "calculatevyx.h"
#include "qtile.h"
#include "rowpath.h"
#include "testfixture.h"
#include "vornviewmodel.h"
#include "vyxitem.h"

#include <QAction>
#include <QDomDocument>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Collects the titles of the boxes the fixture's prompter recorded, in the order they were shown.
// A test can then compare the whole sequence of boxes, or an empty list when no box appeared.
QStringList titlesOf(const QList<Prompter::Message> &messages)
{
    QStringList titles;
    for (const Prompter::Message &message : messages)
        titles.append(message.title);
    return titles;
}

// A snapshot taken in a function that has returned, so that nothing of it lives on the stack.
QByteArray snapshotOf(const ActionManager &manager)
{
    return manager.saveState();
}

// Every tile below parent, in tree order.
QModelIndexList tilesBelow(const QAbstractItemModel &model, const QModelIndex &parent)
{
    // Walks the tree depth first and lists each tile before its own descendants. For "nN[uA] uB"
    // under a channel it gives N, A, B. The recursion stops at tiles with no rows.
    QModelIndexList tiles;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex tile = model.index(row, 0, parent);
        tiles << tile << tilesBelow(model, tile);
    }
    return tiles;
}

// Gives every tile and the controller values of their own, numbers that no float holds among them.
void fillEveryRole(Line &line, const QString &text)
{
    // Sets the controller's roles first, then every tile's roles. Nodes only advance the counter,
    // so each tile's numbers still follow its place in tree order. This replaces unit labels, so
    // find() by an earlier label no longer reaches a unit after this call.
    QAbstractItemModel &model = line.model;
    model.setData(line.top(), text, VyxRole::Name);
    model.setData(line.top(), 3.8, VyxRole::VoltageDown);
    model.setData(line.top(), 0.1, VyxRole::Capacity);
    model.setData(line.top(), 212.5, VyxRole::SumResistance);
    model.setData(line.top(), 1.0 / 3.0, VyxRole::SumConsumption);
    model.setData(line.top(), 4.3, VyxRole::TemperatureCoefficient);
    model.setData(line.top(), -12.25, VyxRole::Temperature);
    model.setData(line.top(), 127, VyxRole::MaxCountAddress);
    TileItem::DataLineStruct cable;
    cable.nameCable = text + QStringLiteral(" cable");
    cable.size = 0.8;
    cable.resistance = 36.6;
    cable.capacity = 70.1;
    cable.length = 12.5;
    model.setData(line.top(), QVariant::fromValue(cable), VyxRole::DefaultLineData);
    // k counts every tile, nodes included. In "nN[uA]", N takes k=1 and gets no values; A takes
    // k=2, which gives Resistance 0.25, Capacity 2e-17, Length 123458.789, Count 3,
    // CountBusyAddress 2, HasInsulator true and Show true.
    int k = 0;
    for (const QModelIndex &tile : tilesBelow(model, line.top())) {
        ++k;
        const int kind = tile.data(TileRole::TypeTile).toInt();
        // Nodes carry no cable or unit values, so they keep whatever they held before.
        if (kind == TileItem::TileNode)
            continue;
        model.setData(tile, QString(text + QString::number(k)), TileRole::NameCable);
        model.setData(tile, 0.1 * k, TileRole::Size);
        model.setData(tile, 1.0 / (k + 2), TileRole::Resistance);
        model.setData(tile, 1e-17 * k, TileRole::Capacity);
        model.setData(tile, 123456.789 + k, TileRole::Length);
        // Lines stop after the cable values; only address units go on to get the unit fields
        // below.
        if (kind != TileItem::TileAddressUnit)
            continue;
        model.setData(tile, QString(text + QStringLiteral(" unit ") + QString::number(k)), TileRole::Name);
        model.setData(tile, 0.25 * k, TileRole::Consumption);
        // Count stays between 1 and 4 and busy addresses between 0 and 2, so every unit gets a
        // small, nonzero count.
        model.setData(tile, 1 + k % 4, TileRole::Count);
        model.setData(tile, k % 3, TileRole::CountBusyAddress);
        model.setData(tile, k % 36, TileRole::TypeAU);
        model.setData(tile, QStringLiteral("./Resources/IconAU/au_%1.png").arg(k), TileRole::Icon);
        model.setData(tile, QStringLiteral("%1-%2").arg(k).arg(k + 3), TileRole::BusyAddressesStr);
        model.setData(tile, k % 2 == 0, TileRole::HasInsulator);
        model.setData(tile, k % 3 != 0, TileRole::Show);
        model.setData(tile, QString(text + QStringLiteral(" room ") + QString::number(k)), TileRole::Label);
    }
}

// Every role of the controller, its channels and its tiles; model indexes as the row paths they name.
QList<QPair<QString, QVariant>> everyRole(const QAbstractItemModel &model)
{
    // Builds a flat list of (place, value) pairs for the controller, each channel and each tile,
    // in tree order. Two models can then be compared entry by entry. A key mismatch shows where
    // their shapes part, and a value mismatch shows which role differs.
    QList<QPair<QString, QVariant>> roles;
    const QModelIndex top = model.index(0, 0);
    QModelIndexList items { top };
    for (int row = 0; row < model.rowCount(top); ++row)
        items << model.index(row, 0, top) << tilesBelow(model, model.index(row, 0, top));
    for (const QModelIndex &item : qAsConst(items)) {
        // The key is depth, row and child count, with no labels or pointers, so it matches between
        // two separately built models. For example, a tile at row 1 of channel 0 with two children
        // reads "2:1/2", given a path of channel row then tile row.
        const QString where = QString::number(RowPaths::pathOf(item).size()) + QLatin1Char(':')
            + QString::number(item.row()) + QLatin1Char('/') + QString::number(model.rowCount(item));
        // Reads the 41 user roles UserRole to UserRole+40 inclusive. A role an item does not hold
        // gives an invalid QVariant on both sides, and the two compare equal.
        for (int role = Qt::UserRole; role <= Qt::UserRole + 40; ++role) {
            QVariant value = model.data(item, role);
            // An index from one model never equals one from another, so held indexes are turned
            // into the row paths they point at before comparing.
            if (value.userType() == qMetaTypeId<QModelIndex>()
                || value.userType() == qMetaTypeId<QPersistentModelIndex>())
                value = QVariant::fromValue(RowPaths::pathOf(value.value<QModelIndex>()));
            roles.append({ where + QStringLiteral(" role ") + QString::number(role), value });
        }
        roles.append({ where + QStringLiteral(" display"), model.data(item, Qt::DisplayRole) });
    }
    return roles;
}

} // namespace

// Each slot that has a _data partner runs once per row of that table. prompter() from the fixture
// records every box shown and answers questions from its queue of answers.
class TestActionManager : public TestFixture
{
    Q_OBJECT

private slots:
    void menuPlusCodes_data();
    void menuPlusCodes();
    void menuTileEntries_data();
    void menuTileEntries();
    void countAddressesAsCalculation_data();
    void countAddressesAsCalculation();
    void addressLimit_data();
    void addressLimit();
    void dragMoves_data();
    void dragMoves();
    void dragCopiesWholeRecords();
    void addTile_data();
    void addTile();
    void addLineCable_data();
    void addLineCable();
    void removeTile_data();
    void removeTile();
    void insertPasteElem_data();
    void insertPasteElem();
    void contours_data();
    void contours();
    void defaultLabelCountsUnits();
    void snapshotRestoresWholeController();
    void restoreGivesTheSnapshotsTree_data();
    void restoreGivesTheSnapshotsTree();
    void restoreInvalidatesHeldIndexes();
    void restoreRefusesUnreadable_data();
    void restoreRefusesUnreadable();
    void updateHeldDuringCommand();
};

// ---- menus ----

void TestActionManager::menuPlusCodes_data()
{
    // choice is the position of the action the fake menu returns, and -1 means the menu closes
    // with nothing chosen. code is what execMenuPlus must give back.
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("code");
    QTest::newRow("add address unit") << 0 << 1;
    QTest::newRow("add node") << 1 << 2;
    QTest::newRow("add line") << 2 << 3;
    QTest::newRow("closed without choice") << -1 << 0;
}

void TestActionManager::menuPlusCodes()
{
    QFETCH(int, choice);
    QFETCH(int, code);
    ActionManager manager;
    QStringList offered;
    // The runner stands in for showing the menu: it records every entry's text and returns the
    // chosen action, so no popup opens during the test.
    manager.setMenuRunner([&](QMenu *menu, const QPoint &) -> QAction * {
        for (QAction *action : menu->actions())
            offered.append(action->text());
        return choice < 0 ? nullptr : menu->actions().at(choice);
    });
    // Going by the rows, the code is the chosen entry's position plus one, and 0 when the menu is
    // closed.
    QCOMPARE(manager.execMenuPlus(QPoint(10, 10)), code);
    // All three entries are offered every time, in this order, whatever gets chosen.
    QCOMPARE(offered, (QStringList { "Add Address Unit", "Add Node", "Add Line" }));
}

void TestActionManager::menuTileEntries_data()
{
    // Each row builds a line from scheme, sets the first contour end, fills a clipboard and opens
    // the tile menu for the cells. It then checks the entries and the code of choosing the last
    // one.
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QStringList>("cells"); // graphic kind ":" name
    QTest::addColumn<QStringList>("clipboard"); // names; "gone" a removed tile
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<int>("lastCode"); // the code of the last entry, chosen

    // Channel 0 holds node N with units U, V and line L in its branch, then unit W; channel 1
    // stays empty.
    const QString scheme = QStringLiteral("nN[uU uV lL] uW");
    // full holds one entry, resolved to unit U below; none is an empty clipboard.
    const QStringList full { "A" };
    const QStringList none;
    QTest::newRow("line last child of its node")
        << scheme << "" << QStringList { "1:L" } << full
        << QStringList { "Resize line", "Looped", "Copy\tCtrl+C", "Paste\tCtrl+V", "Remove\tDelete" } << 6;
    QTest::newRow("line last child, empty clipboard")
        << scheme << "" << QStringList { "1:L" } << none
        << QStringList { "Resize line", "Looped", "Copy\tCtrl+C", "Remove\tDelete" } << 6;
    // A line that ends the contour offers "Remove looped" in place of "Looped", and the clipboard
    // being empty drops Paste.
    QTest::newRow("line that ends the contour")
        << scheme << "L" << QStringList { "1:L" } << none
        << QStringList { "Resize line", "Remove looped", "Copy\tCtrl+C", "Remove\tDelete" } << 6;
    QTest::newRow("unit not last") << scheme << "" << QStringList { "6:U" } << full
                                   << QStringList { "Rechange address unit", "Copy\tCtrl+C", "Paste\tCtrl+V",
                                          "Remove\tDelete" }
                                   << 6;
    QTest::newRow("unit last in its channel")
        << scheme << "" << QStringList { "6:W" } << none
        << QStringList { "Rechange address unit", "Looped", "Copy\tCtrl+C", "Remove\tDelete" } << 6;
    QTest::newRow("node") << scheme << "" << QStringList { "3:N" } << full
                          << QStringList { "Copy\tCtrl+C", "Paste\tCtrl+V", "Remove\tDelete" } << 6;
    // The clipboard's only entry points at a removed tile, so Paste is left out just as with an
    // empty clipboard.
    QTest::newRow("clipboard of removed tiles only")
        << scheme << "" << QStringList { "6:U" } << QStringList { "gone" }
        << QStringList { "Rechange address unit", "Copy\tCtrl+C", "Remove\tDelete" } << 6;
    // An empty channel offers only the loop entry, and choosing it gives 7, or 8 when the channel
    // already ends a contour.
    QTest::newRow("empty channel") << scheme << "" << QStringList { "1:#1" } << full << QStringList { "Looped" } << 7;
    QTest::newRow("empty channel that ends a contour")
        << scheme << "#1" << QStringList { "1:#1" } << full << QStringList { "Remove looped" } << 8;
    QTest::newRow("channel with tiles") << scheme << "" << QStringList { "1:#0" } << full << QStringList() << 0;
    QTest::newRow("several cells") << scheme << "" << QStringList { "6:U", "1:L" } << full
                                   << QStringList { "Copy\tCtrl+C", "Remove\tDelete" } << 6;
    // The empty name after ':' makes find() return an invalid index; one cell without a tile
    // leaves the menu empty, and the code is 0.
    QTest::newRow("several cells, one without a tile")
        << scheme << "" << QStringList { "6:U", "0:" } << full << QStringList() << 0;
    QTest::newRow("corner with clipboard")
        << scheme << "" << QStringList { "5:N" } << full << QStringList { "Paste\tCtrl+V", "Remove\tDelete" } << 6;
    QTest::newRow("corner without clipboard")
        << scheme << "" << QStringList { "4:N" } << none << QStringList { "Remove\tDelete" } << 6;
    // The empty name gives a corner cell with no tile, so nothing is offered.
    QTest::newRow("corner of a changed away tile")
        << scheme << "" << QStringList { "4:" } << full << QStringList() << 0;
    QTest::newRow("connector") << scheme << "" << QStringList { "0:N" } << full << QStringList() << 0;
}

void TestActionManager::menuTileEntries()
{
    QFETCH(QString, scheme);
    QFETCH(QString, end);
    QFETCH(QStringList, cells);
    QFETCH(QStringList, clipboard);
    QFETCH(QStringList, offered);
    QFETCH(int, lastCode);

    Line line(scheme);
    // An empty end resolves to an invalid index through find(), which leaves that contour without
    // an end.
    line.setEnds(end, QString());
    QModelIndexList clip;
    for (const QString &name : clipboard) {
        // "gone" takes a persistent index to V and then removes V. Qt makes such an index invalid
        // on removal, so the clipboard holds an invalid index rather than one to another row.
        if (name == QLatin1String("gone")) {
            const QPersistentModelIndex gone(line.find(QStringLiteral("V")));
            line.model.removeRow(gone.row(), gone.parent());
            clip.append(gone);
        } else {
            clip.append(line.find(QStringLiteral("U")));
        }
    }
    // The cells are owned here and freed when the test returns; tiles holds the raw pointers
    // execMenuTile takes.
    std::vector<std::unique_ptr<QTile>> owned;
    QVector<QTile *> tiles;
    for (const QString &cell : cells) {
        // The text before ':' is the cell's graphic kind, and the text after it is the tile label
        // or channel name that find() resolves.
        owned.emplace_back(new QTile(cell.section(QLatin1Char(':'), 0, 0).toInt()));
        owned.back()->setIndex(line.find(cell.section(QLatin1Char(':'), 1)));
        tiles.append(owned.back().get());
    }

    // The menu is run twice on the same state: first closed without a choice, which must give 0,
    // then with its last entry chosen. Both runs must offer the same entries, so closing the menu
    // must leave what is offered unchanged.
    for (const bool choose : { false, true }) {
        QStringList shown;
        // shown is new on each pass, and the runner captures it by reference, so the runner is set
        // again on every pass.
        line.manager.setMenuRunner([&](QMenu *menu, const QPoint &) -> QAction * {
            for (QAction *action : menu->actions())
                shown.append(action->text());
            return choose ? menu->actions().last() : nullptr;
        });
        const int code = line.manager.execMenuTile(tiles, QPoint(5, 5), clip);
        QCOMPARE(shown, offered);
        QCOMPARE(code, choose ? lastCode : 0);
    }
}

// ---- addresses ----

void TestActionManager::countAddressesAsCalculation_data()
{
    // groups holds pairs of unit count and addresses per unit. For the node row that gives 2*2 +
    // 1*3 = 7, and "units of no address" gives 5*0 + 2*1 = 2.
    QTest::addColumn<QVector<int>>("groups"); // count, addresses per unit, ...
    QTest::addColumn<bool>("inNode");
    QTest::addColumn<int>("addresses");
    QTest::newRow("one unit") << QVector<int> { 1, 1 } << false << 1;
    QTest::newRow("count times addresses") << QVector<int> { 3, 4 } << false << 12;
    QTest::newRow("units of no address") << QVector<int> { 5, 0, 2, 1 } << false << 2;
    QTest::newRow("in a node's branch") << QVector<int> { 2, 2, 1, 3 } << true << 7;
}

void TestActionManager::countAddressesAsCalculation()
{
    QFETCH(QVector<int>, groups);
    QFETCH(bool, inNode);
    QFETCH(int, addresses);
    Line line;
    // With inNode the groups go into the branch of a new node under channel 0; otherwise they go
    // straight into channel 1.
    const RowPath parent = inNode ? line.builder.node({ 0 }) : RowPath { 1 };
    // Pairs are read two at a time; an odd last value would be ignored.
    for (int i = 0; i + 1 < groups.size(); i += 2)
        line.builder.group(parent, 1.0, groups.at(i), groups.at(i + 1));
    // The calculation reads the same model, so the manager's count must agree with it as well as
    // with the expected number.
    CalculateVyx calculation(&line.model);
    QCOMPARE(line.manager.countAddresses(line.top()), addresses);
    QCOMPARE(line.manager.countAddresses(line.top()), calculation.addressCount(line.top()));
}

void TestActionManager::addressLimit_data()
{
    // count units of perUnit addresses each are in use against maximum. A change adds added
    // addresses and frees removed ones, and refusal is the box text when the result goes over the
    // limit.
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("perUnit");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("added");
    QTest::addColumn<int>("removed");
    QTest::addColumn<QString>("refusal"); // empty: accepted

    // The refusal must match to the last character, trailing space included. The first number is
    // the total after the change, the second the limit.
    const QString text = QStringLiteral("Attempt to introduce an element of %1 exceeds the value of %2. Remove "
                                        "unnecessary elements and add necessary ");
    // 127 in use plus 1 gives 128, over 127, so it is refused. In "replacement by more", 12 - 4 +
    // 5 = 13 is over 12, while taking 4 for 4 stays at 12 and is accepted.
    QTest::newRow("127 of 127, one more") << 127 << 1 << 127 << 1 << 0 << text.arg(128).arg(127);
    QTest::newRow("127 of 127, nothing more") << 127 << 1 << 127 << 0 << 0 << QString();
    // 40 units of no address use 0 of a 0 limit; adding nothing stays within it.
    QTest::newRow("group of units of no address") << 40 << 0 << 0 << 0 << 0 << QString();
    QTest::newRow("count times addresses") << 3 << 4 << 12 << 1 << 0 << text.arg(13).arg(12);
    QTest::newRow("replacement frees the old addresses") << 3 << 4 << 12 << 4 << 4 << QString();
    QTest::newRow("replacement by more") << 3 << 4 << 12 << 5 << 4 << text.arg(13).arg(12);
}

void TestActionManager::addressLimit()
{
    QFETCH(int, count);
    QFETCH(int, perUnit);
    QFETCH(int, maximum);
    QFETCH(int, added);
    QFETCH(int, removed);
    QFETCH(QString, refusal);

    Line line;
    // One group of count units is added to channel 0, and the limit is then set on the controller.
    line.builder.group({ 0 }, 1.0, count, perUnit);
    line.model.setData(line.top(), maximum, VyxRole::MaxCountAddress);
    // The return value is true when the change is accepted, with no tile given.
    QCOMPARE(line.manager.checkAddressLimit(QModelIndex(), added, removed), refusal.isEmpty());
    // An accepted change must show no box at all.
    if (refusal.isEmpty()) {
        QVERIFY(prompter().messages.isEmpty());
        return;
    }
    // A refusal shows exactly one critical box with a single Ok button.
    QCOMPARE(prompter().messages.size(), 1);
    const Prompter::Message &box = prompter().messages.first();
    QCOMPARE(box.icon, Prompter::Icon::Critical);
    QCOMPARE(box.title, QStringLiteral("Create Item"));
    QCOMPARE(box.text, refusal);
    QCOMPARE(box.buttons, QStringList { "Ok" });
}

// ---- drag and drop ----

void TestActionManager::dragMoves_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("ends");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("mode");
    // answer is queued for the question about a dragged tile's children; rows whose drag asks
    // nothing leave it unused.
    QTest::addColumn<int>("answer"); // to the children question: 0 Yes, 1 No
    QTest::addColumn<bool>("moved");
    QTest::addColumn<QString>("trees");
    QTest::addColumn<QString>("endsAfter");
    QTest::addColumn<QStringList>("boxes");

    // scheme: "channel 0 / channel 1 / contour ends"; move: "from mode to"; after: the same as scheme.
    const auto row = [](const char *name, const QString &scheme, const QString &move, int answer, bool moved,
                         const QString &after, const QStringList &boxes = QStringList()) {
        // The scheme splits on " / " into channel 0, channel 1 and the contour ends. In "uA uB uC
        // /  / |" the middle part is empty, so channel 1 is built empty.
        const QStringList before = scheme.split(QStringLiteral(" / "));
        // The move text "from mode to" splits on spaces; the mode is the middle word.
        const QStringList step = move.split(QLatin1Char(' '));
        // The trees themselves contain " / ", so the ends are taken after the last one. In "uB /
        // uA / |" the trees are "uB / uA" and the ends "|"; mid(split + 3) skips the three
        // separator characters.
        const int split = after.lastIndexOf(QStringLiteral(" / "));
        QTest::newRow(name) << before.at(0) << before.at(1) << before.at(2) << step.at(0) << step.at(2)
                            << step.at(1).toInt() << answer << moved << after.left(split) << after.mid(split + 3)
                            << boxes;
    };
    // The title of the box shown when the target cannot take the dragged tile there.
    const QStringList create { "Create insert index" };
    row("after a sibling", "uA uB uC /  / |", "A 5 C", 0, true, "uB uC uA /  / |");
    row("before a sibling", "uA uB uC /  / |", "C 4 A", 0, true, "uC uA uB /  / |");
    row("first in its own branch", "nN[uA uB] /  / |", "B 1 N", 0, true, "nN[uB uA] /  / |");
    row("first in another branch", "nN[uA] nM[uB] /  / |", "A 2 M", 0, true, "nN nM[uA uB] /  / |");
    row("into the other channel", "uA uB /  / |", "A 3 #1", 0, true, "uB / uA / |");
    row("into a channel onto a tile", "uA uB /  / |", "A 3 B", 0, false, "uA uB /  / |", create);
    row("beside a channel, a third channel", "uA uB /  / |", "A 4 #1", 0, false, "uA uB /  / |", create);
    // A node cannot go into its own branch; the drag is refused with a "Drag and drop" box and the
    // tree stays as it was.
    row("into its own descendant", "nN[nM[uA]] /  / |", "N 2 M", 0, false, "nN[nM[uA]] /  / |", { "Drag and drop" });
    row("no drop", "uA uB /  / |", "A 0 B", 0, false, "uA uB /  / |");
    row("with children, Yes", "nN[uA lB] uC /  / |", "N 5 C", 0, true, "uC nN[uA lB] /  / |", { "Childs" });
    // Answering No moves the node alone and drops its children, so only "nN" arrives after C.
    row("with children, No drops them", "nN[uA lB] uC /  / |", "N 5 C", 1, true, "uC nN /  / |", { "Childs" });
    row("deep children, Yes", "nN[nM[nK[uA] lB] uC] uD /  / |", "N 5 D", 0, true, "uD nN[nM[nK[uA] lB] uC] /  / |",
        { "Childs" });
    // Contour ends.
    row("the end moves before its siblings", "uA uB uC /  / C|", "C 4 A", 0, true, "uC uA uB /  / B|");
    row("an earlier sibling of the end leaves", "uA uB uC /  / C|", "A 3 #1", 0, true, "uB uC / uA / C|");
    // The tile dropped after the contour's end in channel 1 becomes the new end there, while
    // channel 0 loses A.
    row("a tile dropped after the end takes the loop", "uA uB / uD uE / |E", "A 5 E", 0, true, "uB / uD uE uA / |A");
    row("a tile dropped after the end in its own parent takes the loop", "uA uB uC /  / C|", "A 5 C", 0, true,
        "uB uC uA /  / A|");
    row("a tile dropped before the end leaves it", "uA uB / uD uE / |E", "A 4 D", 0, true, "uB / uA uD uE / |E");
    row("the other channel's end keeps its tile", "uA uB / uD uE / B|E", "D 4 A", 0, true, "uD uA uB / uE / B|E");
    // A leaves N's branch and lands in M's, away from both contour ends, and both ends come back
    // empty.
    row("a move away from both ends clears them", "nN[uA] nM uB /  / B|", "A 2 M", 0, true, "nN nM[uA] uB /  / |");
}

void TestActionManager::dragMoves()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, ends);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, mode);
    QFETCH(int, answer);
    QFETCH(bool, moved);
    QFETCH(QString, trees);
    QFETCH(QString, endsAfter);
    QFETCH(QStringList, boxes);

    // Both channels are built from the row's texts before the ends are set, since setEnds finds
    // tiles by their labels.
    Line line(first, second);
    line.setEnds(ends.section(QLatin1Char('|'), 0, 0), ends.section(QLatin1Char('|'), 1));
    // Confirms the ends were set as written before the move, so a wrong label in a row fails here
    // rather than later.
    QCOMPARE(line.ends(), ends);
    prompter().answers.enqueue(answer);
    QSignalSpy updates(&line.manager, &ActionManager::update);

    // The drag's return value says whether anything moved; the tree, the ends and the boxes are
    // then checked against the row.
    QCOMPARE(line.manager.drag(line.find(from), line.find(to), mode), moved);
    QCOMPARE(line.trees(), trees);
    QCOMPARE(line.ends(), endsAfter);
    QCOMPARE(titlesOf(prompter().messages), boxes);
    // A drop must never leave the controller with a third channel.
    QCOMPARE(line.model.rowCount(line.top()), 2);
    // Drag and drop emits no update signal of its own.
    QCOMPARE(updates.count(), 0);
}

void TestActionManager::dragCopiesWholeRecords()
{
    // N carries A and B in its branch, and C follows it in channel 0.
    Line line(QStringLiteral("nN[uA lB] uC"));
    TileItem::DataAddressUnitStruct unit;
    unit.name = QStringLiteral("Detector");
    unit.icon = QStringLiteral("./Resources/IconAU/own.png");
    unit.consumption = 0.25;
    unit.countBusyAddress = 2;
    unit.busyAddressesStr = QStringLiteral("3-4");
    unit.hasInsulator = true;
    // The record keeps the label "A", so find() still reaches the tile after the record is
    // written.
    unit.label = QStringLiteral("A");
    unit.show = true;
    unit.count = 3;
    unit.typeAU = 7;
    TileItem::DataLineStruct cable;
    cable.nameCable = QStringLiteral("KPSE 1x2x0.5");
    cable.size = 0.5;
    cable.capacity = 100;
    cable.resistance = 36.6;
    cable.length = 12.5;
    const QModelIndex a = line.find(QStringLiteral("A"));
    line.model.setData(a, QVariant::fromValue(unit), TileRole::AddressUnitData);
    line.model.setData(a, QVariant::fromValue(cable), TileRole::LineData);
    line.model.setData(line.find(QStringLiteral("B")), QVariant::fromValue(cable), TileRole::LineData);

    // Yes to the children question, so N's branch moves along with it.
    prompter().answers.enqueue(0);
    QVERIFY(line.manager.drag(line.find(QStringLiteral("N")), line.find(QStringLiteral("C")), DropMode::After));
    const QModelIndex copied = line.find(QStringLiteral("A"));
    // After N drops after C, N stands at row 1 of channel 0, so the copy of A has that as its
    // parent's row.
    QCOMPARE(copied.parent().row(), 1);
    QCOMPARE(copied.data(TileRole::TypeTile).toInt(), int(TileItem::TileAddressUnit));
    const auto read = copied.data(TileRole::AddressUnitData).value<TileItem::DataAddressUnitStruct>();
    // Every field of the unit record must arrive, not only the ones the tree text shows.
    QCOMPARE(read.name, unit.name);
    QCOMPARE(read.icon, unit.icon);
    QCOMPARE(read.consumption, unit.consumption);
    QCOMPARE(read.countBusyAddress, unit.countBusyAddress);
    QCOMPARE(read.busyAddressesStr, unit.busyAddressesStr);
    QCOMPARE(read.hasInsulator, unit.hasInsulator);
    QCOMPARE(read.show, unit.show);
    QCOMPARE(read.count, unit.count);
    QCOMPARE(read.typeAU, unit.typeAU);
    // Both tiles in the moved branch must keep the whole cable record.
    for (const QModelIndex &tile : { copied, line.find(QStringLiteral("B")) }) {
        const auto readCable = tile.data(TileRole::LineData).value<TileItem::DataLineStruct>();
        QCOMPARE(readCable.nameCable, cable.nameCable);
        QCOMPARE(readCable.size, cable.size);
        QCOMPARE(readCable.capacity, cable.capacity);
        QCOMPARE(readCable.resistance, cable.resistance);
        QCOMPARE(readCable.length, cable.length);
    }
}

// ---- adding and removing ----

void TestActionManager::addTile_data()
{
    // kind picks addNode or addLine; at is resolved by find(), and an empty name gives an invalid
    // index; place is passed to the manager unchanged.
    QTest::addColumn<QString>("kind"); // "node" or "line"
    QTest::addColumn<QString>("at");
    QTest::addColumn<int>("place");
    QTest::addColumn<QString>("trees");
    QTest::addColumn<bool>("added");

    const auto row = [](const char *name, const QString &kind, const QString &at, int place, const QString &trees,
                         bool added) { QTest::newRow(name) << kind << at << place << trees << added; };
    // Going by the row names, place 0 puts the new tile first under at, 1 before it and 2 after
    // it. A channel as at takes only the first of these, and 3 adds nothing.
    row("node first in a channel", "node", "#1", 0, "uA nN[lB] / n", true);
    row("node first in a branch", "node", "N", 0, "uA nN[n lB] / ", true);
    row("line before a tile", "line", "N", 1, "uA l nN[lB] / ", true);
    row("line after a tile", "line", "B", 2, "uA nN[lB l] / ", true);
    row("node at an invalid index", "node", "", 0, "uA nN[lB] / ", false);
    row("line at an invalid index", "line", "", 2, "uA nN[lB] / ", false);
    row("node beside a channel", "node", "#0", 1, "uA nN[lB] / ", false);
    row("line beside a channel", "line", "#1", 2, "uA nN[lB] / ", false);
    row("unknown place", "node", "A", 3, "uA nN[lB] / ", false);
}

void TestActionManager::addTile()
{
    QFETCH(QString, kind);
    QFETCH(QString, at);
    QFETCH(int, place);
    QFETCH(QString, trees);
    QFETCH(bool, added);

    // Each row starts from unit A and node N with line B, and A ends the first contour so that
    // clearing can be seen.
    Line line(QStringLiteral("uA nN[lB]"));
    line.setEnds(QStringLiteral("A"), QString());
    QSignalSpy updates(&line.manager, &ActionManager::update);
    TileItem::DataLineStruct record;
    // addNode gives nothing back; addLine returns the cable record it wrote, which stays default
    // when nothing is added.
    if (kind == QLatin1String("node"))
        line.manager.addNode(line.find(at), place);
    else
        record = line.manager.addLine(line.find(at), place);

    QCOMPARE(line.trees(), trees);
    // No addition may create a third channel.
    QCOMPARE(line.model.rowCount(line.top()), 2);
    // One update signal for each tile added, and none when the addition is refused.
    QCOMPARE(updates.count(), added ? 1 : 0);
    // Every addition clears both contours.
    QCOMPARE(line.ends(), added ? QStringLiteral("|") : QStringLiteral("A|"));
    // A new line with no default cable takes the name "Calculated cable".
    if (kind == QLatin1String("line"))
        QCOMPARE(record.nameCable, added ? QStringLiteral("Calculated cable") : QString());
}

void TestActionManager::addLineCable_data()
{
    // Each row sets a default cable on the controller, adds a line first in channel 0 and checks
    // what the new line took from it.
    QTest::addColumn<QString>("presetName");
    QTest::addColumn<double>("presetSize");
    QTest::addColumn<double>("presetLength");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("size");

    // The default with no name, size or length gives the named fallback; a length alone keeps the
    // empty name and zero size.
    QTest::newRow("no default cable") << "" << 0.0 << 0.0 << "Calculated cable" << 0.0;
    QTest::newRow("default cable") << "KPSE" << 1.5 << 55.0 << "KPSE" << 1.5;
    QTest::newRow("default cable with a length only") << "" << 0.0 << 30.0 << "" << 0.0;
}

void TestActionManager::addLineCable()
{
    QFETCH(QString, presetName);
    QFETCH(double, presetSize);
    QFETCH(double, presetLength);
    QFETCH(QString, name);
    QFETCH(double, size);

    Line line;
    TileItem::DataLineStruct preset;
    preset.nameCable = presetName;
    preset.size = presetSize;
    preset.length = presetLength;
    // Capacity and resistance are set only for a named cable; otherwise they keep the record's own
    // initial values.
    if (!presetName.isEmpty()) {
        preset.capacity = 100;
        preset.resistance = 36.6;
    }
    line.model.setData(line.top(), QVariant::fromValue(preset), VyxRole::DefaultLineData);

    const TileItem::DataLineStruct record = line.manager.addLine(line.channel(0), Place::FirstChild);
    const QModelIndex tile = line.model.index(0, 0, line.channel(0));
    QCOMPARE(tile.data(TileRole::TypeTile).toInt(), int(TileItem::TileLine));
    QCOMPARE(tile.data(TileRole::NameCable).toString(), name);
    QCOMPARE(tile.data(TileRole::Size).toDouble(), size);
    // Capacity and resistance follow the default cable in every row, whatever its name.
    QCOMPARE(tile.data(TileRole::Capacity).toDouble(), preset.capacity);
    QCOMPARE(tile.data(TileRole::Resistance).toDouble(), preset.resistance);
    // The new line's length is 10 in every row, even where the default cable sets 55 or 30.
    QCOMPARE(tile.data(TileRole::Length).toDouble(), 10.0);
    QCOMPARE(record.nameCable, name);
    QCOMPARE(record.length, 10.0);
}

void TestActionManager::removeTile_data()
{
    // ask says whether removeTile may ask about children; answer is queued for that question, and
    // emitted lists the signals in the order they must come.
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("ask");
    QTest::addColumn<int>("answer"); // 0 Yes, 1 No
    QTest::addColumn<QString>("trees");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QStringList>("emitted");

    const QStringList both { "resetRectSceneBorder", "update" };
    QTest::newRow("tile without children") << "A" << true << 0 << "nN[uB lC] / " << 0 << both;
    QTest::newRow("with children, Yes") << "N" << true << 0 << "uA / " << 1 << both;
    // Answering No keeps the node, yet both signals still come and the ends are still cleared.
    QTest::newRow("with children, No") << "N" << true << 1 << "uA nN[uB lC] / " << 1 << both;
    // Without asking, the node goes with its children and no box is shown.
    QTest::newRow("with children, no question") << "N" << false << 1 << "uA / " << 0 << both;
    // A channel and an invalid index are left alone: no box, no signal, and the contour end stays.
    QTest::newRow("a channel") << "#0" << true << 0 << "uA nN[uB lC] / " << 0 << QStringList();
    QTest::newRow("an invalid index") << "" << true << 0 << "uA nN[uB lC] / " << 0 << QStringList();
}

void TestActionManager::removeTile()
{
    QFETCH(QString, target);
    QFETCH(bool, ask);
    QFETCH(int, answer);
    QFETCH(QString, trees);
    QFETCH(int, questions);
    QFETCH(QStringList, emitted);

    Line line(QStringLiteral("uA nN[uB lC]"));
    line.setEnds(QStringLiteral("A"), QString());
    QStringList order;
    // Both signals append to one list, so the test sees their order as well as their count.
    connect(&line.manager, &ActionManager::update, this, [&] { order << QStringLiteral("update"); });
    connect(&line.manager, &ActionManager::resetRectSceneBorder, this,
        [&] { order << QStringLiteral("resetRectSceneBorder"); });
    // Queued for every row, though only the node rows that ask use it.
    prompter().answers.enqueue(answer);

    line.manager.removeTile(line.find(target), ask);
    QCOMPARE(line.trees(), trees);
    QCOMPARE(prompter().messages.size(), questions);
    QCOMPARE(order, emitted);
    // The contours are cleared whatever the answer.
    QCOMPARE(line.ends(), emitted.isEmpty() ? QStringLiteral("A|") : QStringLiteral("|"));
    // The question box must carry exactly this title, text and pair of buttons, keep a fixed size
    // and show the remove icon.
    if (questions == 1) {
        const Prompter::Message &box = prompter().messages.first();
        QCOMPARE(box.title, QStringLiteral("Remove Tile"));
        QCOMPARE(box.text, QStringLiteral("Do you want remove item with child?"));
        QCOMPARE(box.buttons, (QStringList { "Yes", "No" }));
        QVERIFY(box.fixedSizeDialog);
        QVERIFY(box.windowIcon.endsWith(QStringLiteral("/Resources/IconWindow/remove_tile_action.png")));
    }
}

void TestActionManager::insertPasteElem_data()
{
    // kind is the graphic kind of the pasted-on cell. In trees, "?" marks the new row: its tile
    // type is outside the three kinds the tree text knows and its label is empty.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("at");
    QTest::addColumn<QString>("trees"); // "?" the inserted row
    QTest::addColumn<QString>("ends");
    QTest::addColumn<QStringList>("boxes");

    const auto row = [](const char *name, int kind, const QString &at, const QString &trees, const QString &ends,
                         const QStringList &boxes = QStringList()) {
        QTest::newRow(name) << kind << at << trees << ends << boxes;
    };
    // On a channel's line cell the new row goes first in that channel; on a tile's line cell it
    // goes after that tile.
    row("line cell of a channel", QTile::Vertical, "#1", "uA nN[lB] / ?", "A|");
    row("line cell of a line", QTile::Vertical, "B", "uA nN[lB ?] / ", "A|");
    row("node cell", QTile::NodeRight, "N", "uA nN[lB] ? / ", "A|");
    row("unit cell", QTile::AddressUnit, "A", "uA ? nN[lB] / ", "A|");
    // On a node's corner the new row goes first in the node's branch, while on the node's own cell
    // it goes after the node.
    row("corner cell", QTile::CornerLeft, "N", "uA nN[? lB] / ", "A|");
    // A unit cell on a channel would add a third channel, so nothing is inserted and the ends
    // stay.
    row("unit cell on a channel, a third channel", QTile::AddressUnit, "#0", "uA nN[lB] / ", "A|");
    // A connector inserts nothing, yet both contour ends are cleared, as they are for an unknown
    // kind, which also shows a warning.
    row("connector", QTile::Horizontal, "N", "uA nN[lB] / ", "|");
    row("unknown kind", 8, "N", "uA nN[lB] / ", "|", { "Warning" });
}

void TestActionManager::insertPasteElem()
{
    QFETCH(int, kind);
    QFETCH(QString, at);
    QFETCH(QString, trees);
    QFETCH(QString, ends);
    QFETCH(QStringList, boxes);

    Line line(QStringLiteral("uA nN[lB]"));
    line.setEnds(QStringLiteral("A"), QString());
    QSignalSpy updates(&line.manager, &ActionManager::update);
    // A cell made for this test alone; only its kind and its index matter to insertPasteElem.
    QTile cell(kind);
    cell.setIndex(line.find(at));
    // Returns the new row's index, or an invalid one when nothing was inserted.
    const QModelIndex inserted = line.manager.insertPasteElem(&cell);
    QCOMPARE(line.trees(), trees);
    // A row inserts exactly when its expected tree holds "?".
    QCOMPARE(inserted.isValid(), trees.contains(QLatin1Char('?')));
    if (inserted.isValid())
        QCOMPARE(inserted.data(TileRole::TypeTile).toInt(), int(TileItem::TileNotSet));
    QCOMPARE(line.ends(), ends);
    QCOMPARE(titlesOf(prompter().messages), boxes);
    // Inserting for a paste emits no update; a later step is left to ask for it.
    QCOMPARE(updates.count(), 0);

    // No cell at all gives an invalid index.
    QVERIFY(!line.manager.insertPasteElem(nullptr).isValid());
}

// ---- contours and labels ----

void TestActionManager::contours_data()
{
    // Each row names an operation, its tile and the contour ends the line must have afterwards, as
    // "first|second".
    QTest::addColumn<QStringList>("step"); // operation, tile, contour ends after it

    QTest::newRow("loop a line of channel 0") << QStringList { "add", "B", "B|D" };
    QTest::newRow("loop an empty channel") << QStringList { "add", "#1", "A|#1" };
    QTest::newRow("loop at an invalid index") << QStringList { "add", "", "A|D" };
    QTest::newRow("remove the loop at its end") << QStringList { "remove", "A", "|D" };
    QTest::newRow("remove the loop elsewhere") << QStringList { "remove", "B", "A|D" };
    QTest::newRow("reset both") << QStringList { "reset", "", "|" };
    QTest::newRow("paste resets both") << QStringList { "paste", "", "|" };
}

void TestActionManager::contours()
{
    QFETCH(QStringList, step);
    const QString operation = step.at(0);
    const QString tile = step.at(1);

    // A ends channel 0's contour and D channel 1's before each operation.
    Line line(QStringLiteral("nN[lB] uA"), QStringLiteral("uD"));
    line.setEnds(QStringLiteral("A"), QStringLiteral("D"));
    // The empty-channel row removes D first, so channel 1 has no tiles when it is looped.
    if (tile == QLatin1String("#1"))
        line.model.removeRow(0, line.channel(1));
    QSignalSpy updates(&line.manager, &ActionManager::update);
    // Every operation but a reset emits one update, even a loop at an invalid index that leaves
    // the ends as they were.
    int expectedUpdates = 1;
    if (operation == QLatin1String("add")) {
        line.manager.addConture(line.find(tile));
    } else if (operation == QLatin1String("remove")) {
        line.manager.removeConture(line.find(tile));
    } else if (operation == QLatin1String("reset")) {
        line.manager.resetConture();
        expectedUpdates = 0;
    } else {
        // Pasting A at B clears both ends, as every addition does.
        line.manager.pasteTile({ line.find(QStringLiteral("A")) }, line.find(QStringLiteral("B")));
    }
    QCOMPARE(line.ends(), step.at(2));
    QCOMPARE(updates.count(), expectedUpdates);
}

void TestActionManager::defaultLabelCountsUnits()
{
    // The count of units on the scheme, the new one included, so labels can repeat.
    Line line(QStringLiteral("uA nN[uB lL]"), QStringLiteral("uC"));
    // With C removed, units A and B remain on the scheme.
    line.manager.removeTile(line.find(QStringLiteral("C")));
    const QModelIndex added = line.find(QStringLiteral("B"));
    // B counts itself and A, giving 2 and so "AU2", though labels may then repeat.
    line.manager.setDefaultNameAU(added);
    QCOMPARE(added.data(TileRole::Label).toString(), QStringLiteral("AU2"));
}

// ---- snapshots ----

void TestActionManager::snapshotRestoresWholeController()
{
    // The file format keeps labels of address units only.
    Line line(QStringLiteral("uA n[l uC]"), QStringLiteral("uD"));
    // The controller's name and address limit are set so that the snapshot can be seen to bring
    // them back.
    line.model.setData(line.top(), QStringLiteral("Floor 2"), VyxRole::Name);
    line.model.setData(line.top(), 64, VyxRole::MaxCountAddress);
    line.setEnds(QStringLiteral("C"), QStringLiteral("D"));
    const QByteArray snapshot = snapshotOf(line.manager);
    QVERIFY(!snapshot.isEmpty());

    // Every part changes after the snapshot: a tile is removed, a node is added, and the name and
    // limit are changed.
    line.manager.removeTile(line.find(QStringLiteral("A")));
    line.manager.addNode(line.channel(1), Place::FirstChild);
    line.model.setData(line.top(), QStringLiteral("Renamed"), VyxRole::Name);
    line.model.setData(line.top(), 8, VyxRole::MaxCountAddress);
    // "n" is an unlabelled node, the one added first in channel 1.
    QCOMPARE(line.trees(), QStringLiteral("n[l uC] / n uD"));

    // Restoring brings back the tree, both controller values and both contour ends.
    QVERIFY(line.manager.restoreState(snapshot));
    QCOMPARE(line.trees(), QStringLiteral("uA n[l uC] / uD"));
    QCOMPARE(line.top().data(VyxRole::Name).toString(), QStringLiteral("Floor 2"));
    QCOMPARE(line.top().data(VyxRole::MaxCountAddress).toInt(), 64);
    QCOMPARE(line.ends(), QStringLiteral("C|D"));
    // The history keeps what the snapshot says, not where it was taken.
    QCOMPARE(snapshotOf(line.manager), snapshot);
}

void TestActionManager::restoreGivesTheSnapshotsTree_data()
{
    // Each row builds a line, sets its ends, fills every role and takes a snapshot. It then checks
    // that a restore gives the same tree as reading that snapshot's XML into a fresh line.
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("firstEnd");
    QTest::addColumn<QString>("secondEnd");

    QTest::newRow("empty channels") << QString() << QString() << QStringLiteral("Floor 2") << QString() << QString();
    QTest::newRow("groups, nodes and lines, both contours")
        << QStringLiteral("uA nB[lC uD nE[uF lG]] lH") << QStringLiteral("lI nJ[nK[uL] lM] uN")
        << QStringLiteral("East") << QStringLiteral("H") << QStringLiteral("N");
    QTest::newRow("deep branches") << QStringLiteral("nA[nB[nC[nD[nE[uF lG]]]]]") << QStringLiteral("uH")
                                   << QStringLiteral("Deep") << QStringLiteral("G") << QString();
    // The controller's name holds markup, quotes, entities and whitespace, which the snapshot's
    // text must carry unchanged.
    QTest::newRow("texts with markup, entities, spaces and line breaks")
        << QStringLiteral("uA lB nC[uD]") << QStringLiteral("uE")
        << QStringLiteral("<b>A & B</b> \"q\" 'a'  two  spaces\nnext line\ttab") << QString() << QStringLiteral("E");
    QTest::newRow("texts in other scripts") << QStringLiteral("uA lB") << QStringLiteral("nC[uD]")
                                            << QStringLiteral("Этаж 2, щит №3 — ✓") << QStringLiteral("B") << QString();
    // Carriage returns, tabs and "]]>" must also come back as they were.
    QTest::newRow("carriage returns, tabs and closing brackets")
        << QStringLiteral("uA lB") << QStringLiteral("uC") << QStringLiteral("a\r\nb\t\tc ]]> d>e") << QString()
        << QString();
}

void TestActionManager::restoreGivesTheSnapshotsTree()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, text);
    QFETCH(QString, firstEnd);
    QFETCH(QString, secondEnd);

    Line line(first, second);
    // The ends are set before fillEveryRole, because it renames the units and find() would then
    // miss them.
    line.setEnds(firstEnd, secondEnd);
    fillEveryRole(line, text);
    const QByteArray snapshot = snapshotOf(line.manager);

    // The tree the snapshot holds, as the element reader of the files reads it.
    Line expected;
    QDomDocument document;
    QVERIFY(document.setContent(qUncompress(snapshot)));
    static_cast<VyxItem *>(expected.top().internalPointer())->loadFromXml(document.documentElement());

    // Changed in every part before the restore.
    line.manager.addNode(line.channel(0), Place::FirstChild);
    line.manager.addLine(line.channel(1), Place::FirstChild);
    fillEveryRole(line, QStringLiteral("changed"));
    line.setEnds(QString(), QString());

    QVERIFY(line.manager.restoreState(snapshot));
    QCOMPARE(line.trees(), expected.trees());
    // Every character of a text comes back, line breaks and tabs too.
    QCOMPARE(line.top().data(VyxRole::Name).toString(), text);
    // Both lists walk their trees the same way, so equal keys at each position mean the same place
    // in each tree.
    const auto restored = everyRole(line.model);
    const auto read = everyRole(expected.model);
    QCOMPARE(restored.size(), read.size());
    for (int i = 0; i < restored.size(); ++i) {
        QCOMPARE(restored.at(i).first, read.at(i).first);
        // The message names the place and role and prints both values when a single role differs.
        QVERIFY2(restored.at(i).second == read.at(i).second,
            qPrintable(restored.at(i).first + QStringLiteral(": ") + restored.at(i).second.toString()
                + QStringLiteral(" != ") + read.at(i).second.toString()));
    }
    // The limits came back at single precision, as from a file: written again, they match the tree read.
    QCOMPARE(qUncompress(snapshotOf(line.manager)), qUncompress(snapshotOf(expected.manager)));
}

void TestActionManager::restoreInvalidatesHeldIndexes()
{
    // The snapshot is taken before any index is held, so the restore has something to replace them
    // with.
    Line line(QStringLiteral("uA n[uB]"));
    const QByteArray snapshot = line.manager.saveState();
    const QPersistentModelIndex held(line.find(QStringLiteral("B")));
    const QPersistentModelIndex top(line.top());
    QSignalSpy resets(&line.model, &QAbstractItemModel::modelReset);

    // A restore resets the model once. Qt then invalidates every persistent index, the
    // controller's included, even when the tree comes back the same.
    QVERIFY(line.manager.restoreState(snapshot));
    QCOMPARE(resets.count(), 1);
    QVERIFY(!held.isValid());
    QVERIFY(!top.isValid());
    QCOMPARE(line.trees(), QStringLiteral("uA n[uB] / "));
}

void TestActionManager::restoreRefusesUnreadable_data()
{
    // Each row is a snapshot restoreState must refuse; warning is the message qUncompress prints
    // for it, empty when none is expected.
    QTest::addColumn<QByteArray>("snapshot");
    QTest::addColumn<QString>("warning");

    QTest::newRow("empty") << QByteArray() << QString();
    // Bytes that qUncompress cannot inflate, so it prints the warning given.
    QTest::newRow("not compressed") << QByteArray("\0\0\0\x10<VYX name=\"x\"/>", 19)
                                    << "qUncompress: Z_DATA_ERROR: Input data is corrupted";
    QTest::newRow("not XML") << qCompress("VYX name") << QString();
    QTest::newRow("another element") << qCompress("<Channel name=\"x\"/>") << QString();
    // A document type declaring an entity is refused, and so is an undeclared entity within a tile
    // below.
    QTest::newRow("a document type") << qCompress("<!DOCTYPE VYX [<!ENTITY e \"x\">]><VYX name=\"&e;\"/>") << QString();
    // Whole channels are read before the text breaks off.
    QTest::newRow("cut off after a channel")
        << qCompress("<VYX name=\"y\"><Channel name=\"a\"><Node><Line length=\"2\"/></Node></Channel><Channel")
        << QString();
    QTest::newRow("an undeclared entity in a tile")
        << qCompress("<VYX name=\"y\"><Channel name=\"a\"><Sensor name=\"&e;\"/></Channel></VYX>") << QString();
}

void TestActionManager::restoreRefusesUnreadable()
{
    QFETCH(QByteArray, snapshot);
    QFETCH(QString, warning);

    Line line(QStringLiteral("uA nN[lB]"));
    line.model.setData(line.top(), QStringLiteral("Floor 2"), VyxRole::Name);
    const QPersistentModelIndex held(line.find(QStringLiteral("B")));
    QSignalSpy resets(&line.model, &QAbstractItemModel::modelReset);
    // The expected warning is declared in advance, so qUncompress's message counts as expected
    // output.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));

    // A refused restore leaves the model as it was: no reset, the held index still valid, and the
    // tree and name unchanged.
    QVERIFY(!line.manager.restoreState(snapshot));
    QCOMPARE(resets.count(), 0);
    QVERIFY(held.isValid());
    QCOMPARE(line.trees(), QStringLiteral("uA nN[lB] / "));
    QCOMPARE(line.top().data(VyxRole::Name).toString(), QStringLiteral("Floor 2"));

    // Without a controller there is nothing to take or to restore.
    ActionManager bare;
    QVERIFY(bare.saveState().isEmpty());
    QVERIFY(!bare.restoreState(line.manager.saveState()));
}

// ---- one rebuild per command ----

void TestActionManager::updateHeldDuringCommand()
{
    // Four units in channel 0, three of which are removed inside the command.
    Line line(QStringLiteral("uA uB uC uD"));
    QStringList order;
    connect(&line.manager, &ActionManager::update, this, [&] { order << QStringLiteral("update"); });
    connect(&line.manager, &ActionManager::resetRectSceneBorder, this,
        [&] { order << QStringLiteral("resetRectSceneBorder"); });

    // Commands nest: the inner endCommand releases nothing, and only the outermost one lets the
    // held signals out.
    line.manager.beginCommand();
    line.manager.beginCommand();
    for (const char *name : { "A", "B", "C" })
        line.manager.removeTile(line.find(QLatin1String(name)));
    line.manager.endCommand();
    // An addition inside the open command is held too, so nothing has been emitted before the last
    // endCommand.
    line.manager.addNode(line.find(QStringLiteral("D")), Place::After);
    QVERIFY(order.isEmpty());
    line.manager.endCommand();
    // Four operations give one border reset followed by one update.
    QCOMPARE(order, (QStringList { "resetRectSceneBorder", "update" }));
    QCOMPARE(line.tree(0), QStringLiteral("uD n"));

    // Outside a command each operation asks for its rebuild at once.
    order.clear();
    // An endCommand with no command open emits nothing; the two updates that follow come from the
    // next two calls.
    line.manager.endCommand();
    line.manager.requestUpdate();
    line.manager.addConture(line.find(QStringLiteral("D")));
    QCOMPARE(order, (QStringList { "update", "update" }));
}

QTEST_MAIN(TestActionManager)
#include "tst_actionmanager.moc"
