/*
 * Checks the stages that turn a built scheme into cable orders. CableLengthSummary splits each
 * tile with a drop into cable pieces and per-cable totals, and exposes them as item models.
 * SelectorCalculateCabel writes the cable of a picked row onto every tile after a prompt.
 * OrderFill reads a cable base file and fills a VyxOrder with limits, sums, a verdict and suitable
 * cables, and OrderDocument renders that order as text or HTML and writes it to disk. The
 * fixture's prompter is shared state: answers must be queued before the code asks, and its
 * messages are read afterwards.
 */
#include "cablelengthsummary.h"
#include "calculatevyx.h"
#include "orderdocument.h"
#include "schemebuilder.h"
#include "selectorcalculatecabel.h"
#include "testfiles.h"
#include "testfixture.h"

#include "projectitem.h"
#include "solutionitem.h"

#include <QDomDocument>
#include <QFile>
#include <QItemSelectionModel>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTranslator>
#include <QtTest>

#include <csignal>
#include <limits>
#include <sys/resource.h>

namespace {

// Rows of the scheme below, by row path.
const RowPath kLineA { 0, 0 };
// Group names give the unit count: kGroup0 is a group with no units and kGroup1 a group of one.
const RowPath kGroup3 { 0, 1 };
const RowPath kNode { 0, 2 };
// kLineB and kGroup1 sit one level deeper, inside the branch of the node at kNode; the last two
// paths belong to channel 1.
const RowPath kLineB { 0, 2, 0 };
const RowPath kGroup1 { 0, 2, 1 };
const RowPath kLineC { 0, 3 };
const RowPath kGroup0 { 0, 4 };
const RowPath kLineD { 1, 0 };
const RowPath kGroup2 { 1, 1 };

// A cable brand to write onto a tile: the text for TileRole::NameCable and the core size for
// TileRole::Size.
struct CableOf
{
    const char *name;
    double sizeMm;
};
// kThin05 and kThin08 share a name but not a size, and kThick08 shares kThin08's size but not its
// name, so the totals must key on name and size together; the summary test expects three totals
// from these.
const CableOf kThin05 { "KSPV 2x0.5", 0.5 };
const CableOf kThin08 { "KSPV 2x0.5", 0.8 };
const CableOf kThick08 { "KSPV 2x0.8", 0.8 };

// Every cable 50 Ohm/km and 100 nF/km, every unit 10 mA; drops in V:
// A 0.04, group of 3 0.05, B (node branch) 0.055, C 0.05, D 0.014, group of 2 0.017.
// Groups of one and of zero units have no drop.
void addChannel0(SchemeBuilder &b)
{
    // Each SchemeBuilder call below returns the path of the row it added, so wrapping the call
    // here names that row's cable in the same statement.
    const auto cable = [&](const RowPath &path, const CableOf &c) {
        b.set(path, TileRole::NameCable, QString::fromUtf8(c.name));
        b.set(path, TileRole::Size, c.sizeMm);
    };
    // Lines take resistance in Ohm/km, capacitance in nF/km and length in m; groups take current
    // in mA, unit count, addresses per unit, insulators, resistance, capacitance and segment
    // length.
    cable(b.line({ 0 }, 50, 100, 10), kThin05);
    cable(b.group({ 0 }, 10, 3, 1, false, 50, 100, 2), kThin05);
    const RowPath node = b.node({ 0 });
    cable(b.line(node, 50, 100, 5), kThick08);
    // A group of one unit has no segment, so it gives no piece, and the replacement test expects
    // it to keep its cable.
    cable(b.group(node, 10, 1, 1, false, 50, 100, 6), kThick08);
    cable(b.line({ 0 }, 50, 100, 4), kThin05);
    // A group of zero units: like the group of one, it has no drop, so it adds neither a piece nor
    // a total length.
    cable(b.group({ 0 }, 10, 0, 1, false, 50, 100, 8), kThin05);
}

// Channel 1 puts the 0.8 mm size on both tiles but under two names, so the line and the group land
// in different totals.
void addChannel1(SchemeBuilder &b)
{
    const auto cable = [&](const RowPath &path, const CableOf &c) {
        b.set(path, TileRole::NameCable, QString::fromUtf8(c.name));
        b.set(path, TileRole::Size, c.sizeMm);
    };
    cable(b.line({ 1 }, 50, 100, 7), kThin08);
    cable(b.group({ 1 }, 10, 2, 1, false, 50, 100, 3), kThick08);
}

// The same tree whichever channel is built first; the items then lie in memory in another order.
void buildScheme(SchemeBuilder &b, bool secondChannelFirst)
{
    // Either branch must leave identical row paths; piecesAndTotalsInSchemeOrder runs both and
    // expects the same output, so the order cannot come from insertion.
    if (secondChannelFirst) {
        addChannel1(b);
        addChannel0(b);
    } else {
        addChannel0(b);
        addChannel1(b);
    }
    // Limits in the order drop in V, capacitance, total resistance in Ohm, power and address
    // count, as fillOfAController reads them back.
    b.setLimits(0.045, 0.5, 3.0, 100.0, 6);
    b.setController(VyxRole::Name, QStringLiteral("Loop 1"));
    // The project is the controller's parent and the solution is the project's parent; OrderFill
    // reads both names from there.
    const QModelIndex project = b.controller().parent();
    b.model().setData(project, QStringLiteral("Hall A"), ProjectRole::Name);
    b.model().setData(project.parent(), QStringLiteral("Plant"), SolutionRole::Name);
}

// Expected form of one CableLengthSummary::Piece: cable name, core size, length in metres and
// whether the tile's drop exceeds the controller's drop limit.
struct PieceRow
{
    QString name;
    double sizeMm;
    double lengthM;
    bool overLimit;
};

// Exact == on the doubles: the expected sizes and lengths are the values passed to the builder, so
// no tolerance is used.
bool operator==(const PieceRow &a, const CableLengthSummary::Piece &b)
{
    return a.name == b.name && a.sizeMm == b.sizeMm && a.lengthM == b.lengthM && a.overLimit == b.overLimit;
}

// Base order: Thin (drop too high), Mid, Ten, a cable of zeros, Thick. Sizes 0.8, 10 and 2.5 sort
// differently as numbers and as texts.
QByteArray cableBase()
{
    // Five cables and no sensors; OrderFill lists each suitable cable with its Resistance and
    // Capacity attributes exactly as written, e.g. Mid/30/60.
    return "<ComponentsBase>\n    <Cables>\n"
           "        <Cable Name=\"Thin\" Size=\"0.5\" Resistance=\"100\" Capacity=\"50\"/>\n"
           "        <Cable Name=\"Mid\" Size=\"0.8\" Resistance=\"30\" Capacity=\"60\"/>\n"
           "        <Cable Name=\"Ten\" Size=\"10\" Resistance=\"5\" Capacity=\"50\"/>\n"
           "        <Cable Name=\"Zero\" Size=\"0\" Resistance=\"0\" Capacity=\"0\"/>\n"
           "        <Cable Name=\"Thick\" Size=\"2.5\" Resistance=\"10\" Capacity=\"50\"/>\n"
           "    </Cables>\n    <Sensors/>\n</ComponentsBase>\n";
}

// Answers a few (context, source) pairs, so each text shows which context it was looked up in.
class TableTranslator : public QTranslator
{
public:
    // Keyed by (context, source); a missing pair gives a null QString, which
    // QCoreApplication::translate treats as untranslated, so it falls back to the source text.
    QHash<QPair<QString, QString>, QString> texts;

    QString translate(const char *context, const char *source, const char * = nullptr, int = -1) const override
    {
        return texts.value({ QString::fromLatin1(context), QString::fromUtf8(source) });
    }
    bool isEmpty() const override { return texts.isEmpty(); }
};

struct InstalledTranslator
{
    // Installs the translator on construction and removes it in the destructor. A failed QCOMPARE
    // returns from the test function early, and this still leaves no translator installed for
    // later tests.
    explicit InstalledTranslator(QTranslator *translator)
        : m_translator(translator)
    {
        QCoreApplication::installTranslator(m_translator);
    }
    ~InstalledTranslator() { QCoreApplication::removeTranslator(m_translator); }
    QTranslator *m_translator;
};

// Collects the text of each direct child with the given tag, in document order; used to read the
// th and td cells of one row.
QStringList texts(const QDomElement &parent, const QString &tag)
{
    QStringList list;
    for (QDomElement e = parent.firstChildElement(tag); !e.isNull(); e = e.nextSiblingElement(tag))
        list << e.text();
    return list;
}

QString golden(const char *name)
{
    // Reads data/<name> as located by QFINDTESTDATA; a missing file yields an empty string, which
    // txtDocuments rejects before comparing.
    return QString::fromUtf8(readFile(QFINDTESTDATA(QString::fromLatin1("data/") + QLatin1String(name))));
}

} // namespace

Q_DECLARE_METATYPE(QVector<PieceRow>)

class TestOrders : public TestFixture
{
    Q_OBJECT
private slots:
    void piecesAndTotalsInSchemeOrder_data()
    {
        QTest::addColumn<bool>("secondChannelFirst");
        QTest::newRow("channels built in order") << false;
        QTest::newRow("second channel built first") << true;
    }
    void piecesAndTotalsInSchemeOrder()
    {
        QFETCH(bool, secondChannelFirst);
        SchemeBuilder b;
        buildScheme(b, secondChannelFirst);
        CableLengthSummary summary;
        summary.setIndex(b.controller(), &b.model());
        summary.setModel(&b.model());

        // Row first, then the row path: the rows 0 of the first channel, of the node's branch and
        // of the second channel, then the rows 1, then row 3. Groups of 3 and 2 give 2 and 1 pieces.
        const QString thin = QString::fromUtf8(kThin05.name);
        const QString thick = QString::fromUtf8(kThick08.name);
        const QVector<PieceRow> expected {
            { thin, 0.5, 10, false }, // A
            { thick, 0.8, 5, true }, // B
            { thin, 0.8, 7, false }, // D
            { thin, 0.5, 2, true }, // group of 3
            { thin, 0.5, 2, true }, { thick, 0.8, 3, false }, // group of 2
            { thin, 0.5, 4, true }, // C
        };
        // Trace: rows 0 are A (0,0), B (0,2,0) and D (1,0). Rows 1 are the group of 3 at (0,1),
        // with two 2 m segments, and the group of 2 at (1,1), with one 3 m segment; the group of
        // one at (0,2,1) gives none. The node at row 2 is no piece, C is row 3, and the empty
        // group at row 4 gives none. Pieces are over the limit where the drop exceeds 0.045: B,
        // the group of 3 and C.
        const QVector<CableLengthSummary::Piece> pieces = summary.pieces();
        QCOMPARE(pieces.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(expected.at(i) == pieces.at(i), qPrintable(QStringLiteral("piece %1").arg(i)));
        // Seven pieces stay far below MaxGroupCopies, so nothing is cut.
        QVERIFY(!summary.piecesCut());

        // Same name, other size: its own row. A group adds n - 1 segments.
        const QVector<CableLengthSummary::Total> totals = summary.totals();
        // Totals come in the order in which each name and size pair first appears among the
        // pieces: thin 0.5 (A), thick 0.8 (B), thin 0.8 (D).
        QCOMPARE(totals.size(), 3);
        QCOMPARE(totals.at(0).name, thin);
        QCOMPARE(totals.at(0).sizeMm, 0.5);
        // Thin 0.5 mm: A's 10 m, two 2 m segments of the group of 3 and C's 4 m make 18 m.
        COMPARE_NEAR(totals.at(0).lengthM, 10 + 2 * 2 + 4);
        QCOMPARE(totals.at(1).name, thick);
        // Thick 0.8 mm: B's 5 m plus the single 3 m segment of the group of 2; the group of one
        // adds nothing.
        COMPARE_NEAR(totals.at(1).lengthM, 5 + 3);
        QCOMPARE(totals.at(2).name, thin);
        QCOMPARE(totals.at(2).sizeMm, 0.8);
        COMPARE_NEAR(totals.at(2).lengthM, 7);

        // cablesModel returns a new model that the caller deletes, hence the scoped pointer. It
        // has one row per piece, with name, size and length columns.
        QScopedPointer<QStandardItemModel> cables(summary.cablesModel());
        QVERIFY(cables);
        QCOMPARE(cables->rowCount(), expected.size());
        QCOMPARE(cables->columnCount(), 3);
        QCOMPARE(cables->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Length, m"));
        for (int row = 0; row < expected.size(); ++row) {
            QCOMPARE(cables->item(row, 0)->text(), expected.at(row).name);
            // Size and length are checked as numbers in Qt::EditRole, not as display text.
            QCOMPARE(cables->item(row, 1)->data(Qt::EditRole).toDouble(), expected.at(row).sizeMm);
            QCOMPARE(cables->item(row, 2)->data(Qt::EditRole).toDouble(), expected.at(row).lengthM);
            QVERIFY(!cables->item(row, 0)->icon().isNull());
        }
        QScopedPointer<QStandardItemModel> sums(summary.totalsModel());
        QVERIFY(sums);
        QCOMPARE(sums->rowCount(), 3);
        QCOMPARE(sums->headerData(2, Qt::Horizontal, Qt::EditRole).toString(), QStringLiteral("Sum Length, m"));
        QCOMPARE(sums->item(1, 0)->text(), thick);
        // Row 0, column 2 of the totals model is the thin 0.5 mm sum traced above, 10 + 4 + 4 = 18
        // m.
        COMPARE_NEAR(sums->item(0, 2)->data(Qt::EditRole).toDouble(), 18);
    }

    // A builder with no tiles gives no drops, so both lists are empty. Both model getters then
    // return null rather than empty models, so callers must check before use.
    void noDropsGiveNoTables()
    {
        SchemeBuilder b;
        CableLengthSummary summary;
        summary.setIndex(b.controller(), &b.model());
        QVERIFY(summary.pieces().isEmpty());
        QVERIFY(summary.totals().isEmpty());
        QVERIFY(!summary.cablesModel());
        QVERIFY(!summary.totalsModel());
    }

    // A group of count units gives count - 1 segment pieces, capped at MaxGroupCopies, and
    // piecesCut reports that the cap was hit. max + 1 units give exactly max pieces, uncut; max +
    // 2 would give max + 1, so it is cut; INT_MAX shows the cap holding at the top of the int
    // range.
    void groupCopiesAreBounded_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("pieces");
        QTest::addColumn<bool>("cut");
        const int max = CableLengthSummary::MaxGroupCopies;
        QTest::newRow("just fits") << max + 1 << max << false;
        QTest::newRow("one too many") << max + 2 << max << true;
        QTest::newRow("largest count") << std::numeric_limits<int>::max() << max << true;
    }
    void groupCopiesAreBounded()
    {
        QFETCH(int, count);
        QFETCH(int, pieces);
        QFETCH(bool, cut);
        SchemeBuilder b;
        // A group of count units with 1.5 m segments, then a 2 m line, under the same cable name,
        // so a single total covers both.
        const RowPath group = b.group({ 0 }, 10, count, 1, false, 50, 100, 1.5);
        b.set(group, TileRole::NameCable, QStringLiteral("KSPV"));
        const RowPath line = b.line({ 0 }, 50, 100, 2);
        b.set(line, TileRole::NameCable, QStringLiteral("KSPV"));
        // setDrops takes these drops as given instead of calculating them from the scheme; each of
        // the two tiles gets one.
        QMap<QModelIndex, double> drops;
        drops.insert(b.at(group), 0.1);
        drops.insert(b.at(line), 0.2);

        CableLengthSummary summary;
        summary.setDrops(b.controller(), &b.model(), drops);
        // The line adds one piece to the capped group pieces.
        QCOMPARE(summary.pieces().size(), pieces + 1);
        QCOMPARE(summary.piecesCut(), cut);
        QScopedPointer<QStandardItemModel> cables(summary.cablesModel());
        QCOMPARE(cables->rowCount(), pieces + 1);
        QCOMPARE(summary.totals().size(), 1);
        // The total still counts every segment, cut or not. For INT_MAX it is (2147483647 - 1) x
        // 1.5 + 2 m; converting the count to double first keeps the product out of int arithmetic.
        QCOMPARE(summary.totals().at(0).lengthM, (double(count) - 1) * 1.5 + 2);
    }

    void replacingEveryCable_data()
    {
        QTest::addColumn<QVector<int>>("selectedColumns");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("no selection") << QVector<int>() << 0 << false;
        // Button 1 is No; a single selected cell of the row is enough to pick it.
        QTest::newRow("answered No") << QVector<int> { 0, 1, 2, 3 } << 1 << false;
        QTest::newRow("whole row, Yes") << QVector<int> { 0, 1, 2, 3 } << 0 << true;
        QTest::newRow("one cell, Yes") << QVector<int> { 2 } << 0 << true;
    }
    void replacingEveryCable()
    {
        QFETCH(QVector<int>, selectedColumns);
        QFETCH(int, answer);
        QFETCH(bool, replaced);
        SchemeBuilder b;
        buildScheme(b, false);

        // The picked row is row 0 of a sorting view, row 1 of the cables themselves.
        QStandardItemModel cables(0, 4);
        // Columns are name, size, resistance and capacitance; the picked row's values become the
        // tiles' new ones.
        cables.appendRow({ new QStandardItem(QStringLiteral("Other")), new QStandardItem(QStringLiteral("0.5")),
            new QStandardItem(QStringLiteral("9")), new QStandardItem(QStringLiteral("9")) });
        // New's size is a double in Qt::EditRole while Other's is text; the replaced tiles must
        // end up with exactly 1.5.
        auto *size = new QStandardItem;
        size->setData(1.5, Qt::EditRole);
        cables.appendRow({ new QStandardItem(QStringLiteral("New")), size, new QStandardItem(QStringLiteral("12.5")),
            new QStandardItem(QStringLiteral("70")) });
        QSortFilterProxyModel sorted;
        sorted.setSourceModel(&cables);
        sorted.sort(0, Qt::AscendingOrder);
        QItemSelectionModel selection(&sorted);
        // Selections use the proxy's indexes, as a sorted view would hand them over.
        for (int column : selectedColumns)
            selection.select(sorted.index(0, column), QItemSelectionModel::Select);

        SelectorCalculateCabel selector(&b.model());
        selector.setRootIndex(b.controller());
        selector.setSelectionModel(&selection);
        // Signals are recorded as text so that one comparison checks their order and that each
        // carries this controller as root.
        QStringList emitted;
        connect(&selector, &SelectorCalculateCabel::updateDataCable, this,
            [&](const QModelIndex &root) { emitted << (root == b.controller() ? "update" : "update other"); });
        connect(&selector, &SelectorCalculateCabel::changeNewCableForAllScheme, this, [&] { emitted << "changed"; });
        connect(&selector, &SelectorCalculateCabel::schemeChanged, this,
            [&](const QModelIndex &root) { emitted << (root == b.controller() ? "scheme" : "scheme other"); });
        // The answer is the index of the pressed button in the box's list, so 0 is Yes; it must be
        // queued before the call that asks.
        prompter().answers.enqueue(answer);

        selector.currentSelectedCable();

        // Each call shows exactly one warning: either the request to select a cable or the
        // confirmation.
        QCOMPARE(prompter().messages.size(), 1);
        const Prompter::Message &box = prompter().messages.first();
        QCOMPARE(box.icon, Prompter::Icon::Warning);
        QCOMPARE(box.title, QStringLiteral("Warning"));
        if (selectedColumns.isEmpty()) {
            QCOMPARE(box.text, QStringLiteral("Please, select cable."));
        } else {
            QCOMPARE(
                box.text, QStringLiteral("ALL cables in the scheme will be replaced by the selected brand, continue?"));
            QCOMPARE(box.buttons, (QStringList { QStringLiteral("Yes"), QStringLiteral("No") }));
        }
        // Only a confirmed replacement emits, and then exactly updateDataCable,
        // changeNewCableForAllScheme and schemeChanged, in that order.
        QCOMPARE(emitted,
            replaced ? (QStringList { QStringLiteral("update"), QStringLiteral("changed"), QStringLiteral("scheme") })
                     : QStringList());

        // Lines keep their length, a group its segment length; a group of one keeps its cable.
        struct Tile
        {
            RowPath path;
            double lengthM;
            bool takesCable;
        };
        // Every tile of both channels. Lines and groups of 0, 2 and 3 units take the new name,
        // size, resistance and capacitance, the group of one does not, and every length stays as
        // built.
        const QVector<Tile> tiles { { kLineA, 10, true }, { kGroup3, 2, true }, { kLineB, 5, true },
            { kGroup1, 6, false }, { kLineC, 4, true }, { kGroup0, 8, true }, { kLineD, 7, true },
            { kGroup2, 3, true } };
        for (const Tile &tile : tiles) {
            const QModelIndex index = b.at(tile.path);
            const bool takes = replaced && tile.takesCable;
            QCOMPARE(index.data(TileRole::NameCable).toString() == QLatin1String("New"), takes);
            QCOMPARE(index.data(TileRole::Size).toDouble() == 1.5, takes);
            // Tiles that are not replaced keep the 50 and 100 that every cable was built with.
            QCOMPARE(index.data(TileRole::Resistance).toDouble(), takes ? 12.5 : 50.0);
            QCOMPARE(index.data(TileRole::Capacity).toDouble(), takes ? 70.0 : 100.0);
            QCOMPARE(index.data(TileRole::Length).toDouble(), tile.lengthM);
        }
        // The controller's limits, read through the same role numbers, stay.
        QCOMPARE(b.controller().data(VyxRole::VoltageDown).toDouble(), 0.045);
        QCOMPARE(b.controller().data(VyxRole::SumResistance).toDouble(), 3.0);
        QCOMPARE(b.controller().data(VyxRole::Capacity).toDouble(), 0.5);
    }

    // A group's length is the segment between its units, which no line cap bounds: the new cable
    // must not cut it to a line's longest length.
    void replacingKeepsLongGroupSegments_data()
    {
        // Segment lengths beyond TileItem::MaxLength: 2.5 times it for a group of 5, and 0.5 past
        // it for a group of zero units.
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("segmentM");
        QTest::newRow("group of 5, far beyond a line's cap") << 5 << TileItem::MaxLength * 2.5;
        QTest::newRow("group of 0, just beyond it") << 0 << TileItem::MaxLength + 0.5;
    }
    void replacingKeepsLongGroupSegments()
    {
        QFETCH(int, count);
        QFETCH(double, segmentM);
        SchemeBuilder b;
        const RowPath group = b.group({ 0 }, 10, count, 1, false, 50, 100, segmentM);
        // The stored segment must already exceed the cap before the replacement, or the final
        // check would prove nothing.
        QCOMPARE(b.at(group).data(TileRole::LengthUnclamped).toDouble(), segmentM);
        QStandardItemModel cables(1, 4);
        const QStringList row { QStringLiteral("New"), QStringLiteral("1.5"), QStringLiteral("12.5"),
            QStringLiteral("70") };
        for (int column = 0; column < row.size(); ++column)
            cables.setData(cables.index(0, column), row.at(column));
        QItemSelectionModel selection(&cables);
        selection.select(cables.index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        SelectorCalculateCabel selector(&b.model());
        selector.setRootIndex(b.controller());
        selector.setSelectionModel(&selection);
        prompter().answers.enqueue(0);

        selector.currentSelectedCable();

        const QModelIndex tile = b.at(group);
        QCOMPARE(tile.data(TileRole::NameCable).toString(), QStringLiteral("New"));
        QCOMPARE(tile.data(TileRole::Resistance).toDouble(), 12.5);
        // After the replacement the segment still has its long value and is not cut to MaxLength.
        QCOMPARE(tile.data(TileRole::LengthUnclamped).toDouble(), segmentM);
    }

    void resetSelectorDoesNothing()
    {
        SchemeBuilder b;
        buildScheme(b, false);
        QStandardItemModel cables(1, 4);
        QItemSelectionModel selection(&cables);
        selection.select(cables.index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        SelectorCalculateCabel selector(&b.model());
        selector.setRootIndex(b.controller());
        selector.setSelectionModel(&selection);
        QSignalSpy changed(&selector, &SelectorCalculateCabel::schemeChanged);

        // reset clears the root index; after it, currentSelectedCable neither asks nor emits, even
        // with a row selected.
        selector.reset();
        QVERIFY(!selector.rootIndex().isValid());
        selector.currentSelectedCable();
        QVERIFY(prompter().messages.isEmpty());
        QCOMPARE(changed.count(), 0);

        // A selection alone, without a controller, replaces nothing either.
        selector.setSelectionModel(&selection);
        // An answer is queued so that any prompt would be confirmed; the line's resistance staying
        // at 50 shows that no replacement ran.
        prompter().answers.enqueue(0);
        selector.currentSelectedCable();
        QCOMPARE(changed.count(), 0);
        QCOMPARE(b.at(kLineA).data(TileRole::Resistance).toDouble(), 50.0);
    }

    void fillOfAController()
    {
        SchemeBuilder b;
        buildScheme(b, false);
        // OrderFill reads the cable base from a path, so the base is first written into the
        // fixture's temporary folder.
        const QString base = tempPath(QStringLiteral("base.cbvyx"));
        QVERIFY(writeFile(base, cableBase()));

        const OrderFill fill(&b.model(), b.controller(), base);
        const VyxOrder &order = fill.order();
        QCOMPARE(order.vyxName, QStringLiteral("Loop 1"));
        QCOMPARE(order.projectName, QStringLiteral("Hall A"));
        QCOMPARE(order.solutionName, QStringLiteral("Plant"));
        const QStringList limits { order.maxCapacity, order.maxResistance, order.maxPower, order.maxCount,
            order.maxDrop };
        // Capacities print with four decimals here (0.5000, and 0.0033 below), while resistance,
        // power, count and drop print without trailing zeros.
        QCOMPARE(limits, (QStringList { "0.5000", "3", "100", "6", "0.045" }));
        const QStringList sums { order.sumCapacity, order.sumResistance, order.power, order.countAddresses,
            order.maxVoltageDrop };
        QCOMPARE(sums, (QStringList { "0.0033", "3.3", "60", "7", "0.055" }));
        const QVector<bool> over { order.capacityOver, order.resistanceOver, order.powerOver, order.addressesOver,
            order.dropOver };
        // Against the limits, 3.3 > 3, 7 > 6 and 0.055 > 0.045 are over; 0.0033 and 60 are not.
        QCOMPARE(over, (QVector<bool> { false, true, false, true, true }));
        // Three limits are exceeded, yet the verdict names only the total resistance, and it is
        // shown in red.
        QCOMPARE(order.verdict,
            QStringLiteral("Calculated cable does not fit. Exceeded the value of the total resistance."));
        QCOMPARE(order.verdictColor, QColor(255, 0, 0));
        QVERIFY(!order.error);

        QStringList cableNames;
        for (const VyxOrder::Cable &cable : order.suitable)
            cableNames << cable.name + QLatin1Char('/') + cable.resistance + QLatin1Char('/') + cable.capacity;
        // Thin and Zero are not offered; the remaining cables keep the base's order.
        QCOMPARE(cableNames, (QStringList { "Mid/30/60", "Ten/5/50", "Thick/10/50" }));

        QVERIFY(fill.pieces());
        QCOMPARE(fill.pieces()->rowCount(), 7);
        QCOMPARE(fill.totals()->rowCount(), 3);
        QVERIFY(!fill.piecesCut());

        // Sorted by size as numbers, not as texts.
        QVERIFY(fill.suitable());
        QCOMPARE(fill.suitable()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Size, mm"));
        QSortFilterProxyModel sorted;
        sorted.setSourceModel(fill.suitable());
        sorted.sort(1, Qt::AscendingOrder);
        QStringList bySize;
        for (int row = 0; row < sorted.rowCount(); ++row)
            bySize << sorted.index(row, 0).data().toString();
        // As numbers, 0.8 < 2.5 < 10 gives Mid, Thick, Ten; sorting the texts would put 10 before
        // 2.5.
        QCOMPARE(bySize, (QStringList { "Mid", "Thick", "Ten" }));
    }

    void fillOfAnEmptyScheme()
    {
        SchemeBuilder b;
        const QString base = tempPath(QStringLiteral("base.cbvyx"));
        QVERIFY(writeFile(base, cableBase()));
        const OrderFill fill(&b.model(), b.controller(), base);
        // With no tiles the order carries the error flag, and none of the three models exists.
        QVERIFY(fill.order().error);
        QVERIFY(!fill.suitable());
        QVERIFY(!fill.pieces());
        QVERIFY(!fill.totals());
        // Nothing limits an empty scheme, yet it cannot be calculated: no cable is recommended.
        QVERIFY(fill.order().suitable.isEmpty());
    }

    void documentsFollowTheVerdict_data()
    {
        QTest::addColumn<bool>("emptyScheme");
        QTest::addColumn<bool>("error");
        QTest::addColumn<QStringList>("cables");
        QTest::newRow("a scheme calculated") << false << false << QStringList { "Mid", "Ten", "Thick" };
        QTest::newRow("an empty scheme: an error verdict") << true << true << QStringList();
    }
    void documentsFollowTheVerdict()
    {
        QFETCH(bool, emptyScheme);
        QFETCH(bool, error);
        QFETCH(QStringList, cables);
        SchemeBuilder b;
        if (emptyScheme) {
            // The empty scheme still gets limits and a project name, so only the missing tiles can
            // cause the error.
            b.setLimits(0.045, 0.5, 3.0, 100.0, 6);
            b.model().setData(b.controller().parent(), QStringLiteral("Hall A"), ProjectRole::Name);
        } else {
            buildScheme(b, false);
        }
        const QString base = tempPath(QStringLiteral("base.cbvyx"));
        QVERIFY(writeFile(base, cableBase()));

        // Whoever writes the order (the dialog, the bench tool) gets the cables from the fill.
        const OrderFill fill(&b.model(), b.controller(), base);
        const VyxOrder &order = fill.order();
        QCOMPARE(order.error, error);
        QStringList names;
        for (const VyxOrder::Cable &cable : order.suitable)
            names << cable.name;
        QCOMPARE(names, cables);

        // The text shows the not-found message exactly when the order lists no cable, and it names
        // each listed cable otherwise.
        const QString txt = QString::fromUtf8(OrderDocument::toTxt(order));
        QCOMPARE(txt.contains(QStringLiteral("Cables for this scheme is not found!")), cables.isEmpty());
        for (const QString &name : cables)
            QVERIFY(txt.contains(name));

        QDomDocument html;
        // toHtml must produce well-formed XML, since QDomDocument parses it here.
        QVERIFY(html.setContent(OrderDocument::toHtml(order)));
        QDomElement cableTable;
        const QDomElement body = html.documentElement().firstChildElement(QStringLiteral("body"));
        // The cable table is found by its caption, not by its position.
        for (QDomElement t = body.firstChildElement(QStringLiteral("table")); !t.isNull();
             t = t.nextSiblingElement(QStringLiteral("table"))) {
            if (t.firstChildElement(QStringLiteral("caption")).text() == QLatin1String("Selection Of Cable"))
                cableTable = t;
        }
        QVERIFY(!cableTable.isNull());
        QStringList rows;
        // The loop starts at the second tr to skip the header row; the first td of each later row
        // is a cable name.
        for (QDomElement row
             = cableTable.firstChildElement(QStringLiteral("tr")).nextSiblingElement(QStringLiteral("tr"));
             !row.isNull(); row = row.nextSiblingElement(QStringLiteral("tr")))
            rows << row.firstChildElement(QStringLiteral("td")).text();
        QCOMPARE(rows, cables);
    }

    void txtDocuments_data()
    {
        QTest::addColumn<bool>("translated");
        QTest::addColumn<bool>("withCables");
        QTest::addColumn<QString>("expected");
        QTest::newRow("narrow") << false << true << golden("order_narrow.txt");
        QTest::newRow("narrow, no cable") << false << false << golden("order_narrow_none.txt");
        QTest::newRow("wide") << true << true << golden("order_wide.txt");
    }
    void txtDocuments()
    {
        QFETCH(bool, translated);
        QFETCH(bool, withCables);
        QFETCH(QString, expected);
        QVERIFY(!expected.isEmpty());
        SchemeBuilder b;
        buildScheme(b, false);
        const QString base = tempPath(QStringLiteral("base.cbvyx"));
        QVERIFY(writeFile(base, cableBase()));
        const OrderFill fill(&b.model(), b.controller(), base);
        // A copy of the fill's order, so clearing its cables leaves the fill untouched.
        VyxOrder order = fill.order();
        if (!withCables)
            order.suitable.clear();

        TableTranslator russian;
        if (translated)
            russian.texts.insert({ QStringLiteral("OutlayWidget"), QStringLiteral("VORN") }, QStringLiteral("ВОРН"));
        // Installed for every row, untranslated ones included; the empty table returns null texts,
        // so the source strings are used.
        InstalledTranslator installed(&russian);
        QCOMPARE(QString::fromUtf8(OrderDocument::toTxt(order)), expected);
    }

    void htmlDocument()
    {
        VyxOrder order;
        // Markup and an ampersand in the name: the title must read back as the raw name with no
        // child element, so the document has to escape them.
        order.vyxName = QStringLiteral("<b>Loop</b> & 1");
        order.solutionName = QStringLiteral("Plant");
        order.projectName = QStringLiteral("Hall A");
        order.maxCapacity = QStringLiteral("0.5000");
        order.maxResistance = QStringLiteral("3");
        order.maxPower = QStringLiteral("100");
        order.maxCount = QStringLiteral("6");
        order.maxDrop = QStringLiteral("0.045");
        order.sumCapacity = QStringLiteral("0.0033");
        order.sumResistance = QStringLiteral("3.3");
        order.power = QStringLiteral("60");
        order.countAddresses = QStringLiteral("7");
        order.maxVoltageDrop = QStringLiteral("0.055");
        order.suitable = { { QStringLiteral("Mid"), QStringLiteral("30"), QStringLiteral("60") } };

        // The cable table's header is looked up in its own context, the rest in the dialog's.
        TableTranslator translator;
        translator.texts.insert(
            { QStringLiteral("QObject"), QStringLiteral("Resistance") }, QStringLiteral("R (QObject)"));
        translator.texts.insert(
            { QStringLiteral("OutlayWidget"), QStringLiteral("Resistance") }, QStringLiteral("R (OutlayWidget)"));
        // Limits is translated only in the dialog's context, which the second caption must use.
        translator.texts.insert(
            { QStringLiteral("OutlayWidget"), QStringLiteral("Limits") }, QStringLiteral("Limits (OutlayWidget)"));
        InstalledTranslator installed(&translator);

        QDomDocument document;
        QVERIFY(document.setContent(OrderDocument::toHtml(order)));
        const QDomElement html = document.documentElement();
        QCOMPARE(html.tagName(), QStringLiteral("html"));
        const QDomElement head = html.firstChildElement(QStringLiteral("head"));
        // The head declares UTF-8 in a content-type meta element.
        QCOMPARE(head.firstChildElement(QStringLiteral("meta")).attribute(QStringLiteral("content")),
            QStringLiteral("text/html; charset=UTF-8"));
        QCOMPARE(head.firstChildElement(QStringLiteral("meta")).attribute(QStringLiteral("http-equiv")),
            QStringLiteral("content-type"));
        const QDomElement title = head.firstChildElement(QStringLiteral("title"));
        QCOMPARE(title.text(), order.vyxName);
        QVERIFY(title.firstChildElement().isNull());

        const QDomElement body = html.firstChildElement(QStringLiteral("body"));
        QVector<QDomElement> tables;
        for (QDomElement t = body.firstChildElement(QStringLiteral("table")); !t.isNull();
             t = t.nextSiblingElement(QStringLiteral("table")))
            tables << t;
        // Four tables (names, limits, scheme sums and cables), each with border 1, width 50% and
        // cellpadding 5.
        QCOMPARE(tables.size(), 4);
        QStringList captions;
        for (const QDomElement &t : tables) {
            captions << t.firstChildElement(QStringLiteral("caption")).text();
            QCOMPARE(t.attribute(QStringLiteral("border")), QStringLiteral("1"));
            QCOMPARE(t.attribute(QStringLiteral("width")), QStringLiteral("50%"));
            QCOMPARE(t.attribute(QStringLiteral("cellpadding")), QStringLiteral("5"));
        }
        QCOMPARE(captions, (QStringList { "VORN", "Limits (OutlayWidget)", "Scheme", "Selection Of Cable" }));

        // Turns each row into its th texts and td texts, each joined by '|', with '=' between
        // them; header rows therefore end with '=' and data rows start with it.
        const auto pairs = [](const QDomElement &table) {
            QStringList list;
            for (QDomElement row = table.firstChildElement(QStringLiteral("tr")); !row.isNull();
                 row = row.nextSiblingElement(QStringLiteral("tr")))
                list << texts(row, QStringLiteral("th")).join(QLatin1Char('|')) + QLatin1Char('=')
                        + texts(row, QStringLiteral("td")).join(QLatin1Char('|'));
            return list;
        };
        QCOMPARE(pairs(tables.at(0)),
            (QStringList { "VORN name=<b>Loop</b> & 1", "Solution name=Plant", "Project name=Hall A" }));
        QCOMPARE(pairs(tables.at(1)),
            (QStringList { "Max capacity=0.5000", "Max resistance=3", "Max power address unit=100",
                "Max count address unit=6", "Max drop voltage=0.045" }));
        QCOMPARE(pairs(tables.at(2)),
            (QStringList { "Sum capacity=0.0033", "Sum resistance=3.3", "Power address units=60",
                "Count address units=7", "Maximum voltage drop=0.055" }));
        // The cable header uses QObject's Resistance, not the dialog's, and its Capacity header
        // stays untranslated.
        QCOMPARE(pairs(tables.at(3)), (QStringList { "Name|R (QObject)|Capacity=", "=Mid|30|60" }));
    }

    void emptyNameKeepsTitleElement()
    {
        VyxOrder order;
        const QString path = tempPath(QStringLiteral("order.html"));
        // The raw bytes are searched because a parsed document cannot tell <title></title> from
        // <title/>.
        QVERIFY(OrderDocument::write(path, OrderDocument::toHtml(order)));
        const QByteArray bytes = readFile(path);
        QVERIFY2(bytes.contains("<title></title>"), bytes.constData());
        // Without cables the cable table holds its header row only.
        QDomDocument document;
        QVERIFY(document.setContent(bytes));
        // The fourth table is the cable table; with no suitable cables it has only its header row.
        QCOMPARE(document.elementsByTagName(QStringLiteral("table"))
                     .at(3)
                     .toElement()
                     .elementsByTagName(QStringLiteral("tr"))
                     .size(),
            1);
    }

    // The type is the text after the last dot of the file name, case kept; no dot in the file
    // name, or a dot at its end, gives an empty type.
    void typeOfPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("type");
        QTest::newRow("txt") << "/tmp/order.txt"
                             << "txt";
        QTest::newRow("upper case kept") << "/tmp/order.TXT"
                                         << "TXT";
        QTest::newRow("last dot") << "/tmp/order.v2.html"
                                  << "html";
        QTest::newRow("none") << "/tmp/order"
                              << "";
        QTest::newRow("dot in the folder only") << "/tmp/orders.d/order"
                                                << "";
        QTest::newRow("trailing dot") << "/tmp/order."
                                      << "";
    }
    void typeOfPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, type);
        QCOMPARE(OrderDocument::typeOfPath(path), type);
    }

    void failedWriteKeepsFile_data()
    {
        QTest::addColumn<bool>("diskFull");
        QTest::newRow("folder is a file") << false;
        QTest::newRow("disk full") << true;
    }
    void failedWriteKeepsFile()
    {
        QFETCH(bool, diskFull);
        // Both cases must leave this earlier file untouched.
        const QByteArray old = "the order written before\n";
        QString path = tempPath(QStringLiteral("order.txt"));
        QVERIFY(writeFile(path, old));
        // A name appended under order.txt makes a path whose folder is a regular file, so opening
        // it fails.
        if (!diskFull)
            path += QStringLiteral("/inner.txt");

        // Writing past the file size limit fails like a full disk, for the superuser too.
        rlimit saved {};
        // The current limits are saved so they can be restored right after the write.
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        // With SIGXFSZ ignored, a write past the size limit fails with an error instead of ending
        // the process.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        if (diskFull) {
            // Copying the saved limits keeps the hard limit and lowers only the soft one, to 8
            // bytes, far below the 4096 bytes written.
            rlimit small = saved;
            small.rlim_cur = 8;
            QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        }
        QString reason;
        // reason receives the failure text. The limit and the handler are restored before any
        // check, since a failing check returns early and would leave them set.
        const bool written = OrderDocument::write(path, QByteArray(4096, 'x'), &reason);
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);

        QVERIFY(!written);
        QVERIFY(!reason.isEmpty());
        QCOMPARE(readFile(tempPath(QStringLiteral("order.txt"))), old);
        // Only order.txt remains in the folder, so the failed write left no partial or temporary
        // file beside it.
        QCOMPARE(QDir(tempPath()).entryList(QDir::Files), QStringList { QStringLiteral("order.txt") });
    }
};

// The piece table carries icons, which need a GUI application.
QTEST_MAIN(TestOrders)
#include "tst_orders.moc"
