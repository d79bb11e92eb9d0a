/*
 * Tests the scheme's editing commands and the undo history that runs them. Scheme turns a short
 * text notation into a SchemeBuilder scheme, puts a VORNViewModel and ActionManager over it, and
 * writes the scheme back in the same notation, so most tests state the scheme before and after as
 * strings. Commands are built on indexes found by row paths, given the manager through
 * Scheme::run, then executed, undone and redone. The Receiver tests drive the same edits through
 * the history and count its edited, resetCurrentTile and update signals. anonymous() blanks node
 * names before schemes restored from history are compared.
 */
#include "../calculation/schemebuilder.h"
#include "actionmanager.h"
#include "addtilecommands.h"
#include "apppaths.h"
#include "basechangedflag.h"
#include "basegenerations.h"
#include "changefromtileparam.h"
#include "command.h"
#include "contourcommands.h"
#include "copytilecommand.h"
#include "draganddropcommands.h"
#include "qtile.h"
#include "receiver.h"
#include "rechangelengthcable.h"
#include "testfixture.h"
#include "vornviewmodel.h"
#include "vyxitem.h"

#include <QFile>
#include <QRegularExpression>
#include <QScopedPointer>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <functional>

using PathList = QVector<RowPath>;
// Registers PathList with the meta-type system so it can serve as a QTest data column.
Q_DECLARE_METATYPE(PathList)

namespace {

// A scheme written as text: the channels split by "|", tiles by spaces, a node's branch in
// parentheses after its name. Names beginning with "L" are lines (the name is the cable's), with
// "N" nodes, any other an address-unit group of one unit of one address. "*" after a tile makes
// it its channel's contour end. text() writes the scheme back the same way; a node with no name
// shows as "+", spaces in cable names as "_".
class Scheme
{
public:
    // Parses channel 0, skips one "|", then parses channel 1; text with no "|" leaves channel 1
    // empty. Contours are set only after every tile exists, and the model and manager come last so
    // they see the finished scheme.
    explicit Scheme(const QString &text)
    {
        // Indexed by channel; a channel without a "*" keeps a default-constructed path.
        RowPath ends[2];
        int position = 0;
        for (int channel = 0; channel < 2; ++channel) {
            parseList(text, position, { channel }, ends);
            if (position < text.size() && text.at(position) == QLatin1Char('|'))
                ++position;
        }
        m_builder.setContours(ends[0], ends[1]);
        m_view.reset(new VORNViewModel(m_builder.controller()));
        m_manager.setModel(m_view.data());
    }

    VORNViewModel *model() const { return m_view.data(); }
    ActionManager &manager() { return m_manager; }
    SchemeBuilder &builder() { return m_builder; }
    QModelIndex controller() const { return m_view->index(0, 0); }
    // Resolves a path below the controller, whose first element picks the channel; a path that
    // leads nowhere gives an invalid index, as rowPaths expects.
    QModelIndex at(const RowPath &path) const { return RowPaths::indexAt(model(), controller(), path); }
    QModelIndexList atAll(const PathList &paths) const
    {
        QModelIndexList indexes;
        for (const RowPath &path : paths)
            indexes.append(at(path));
        return indexes;
    }

    // trimmed() removes the blank left by an empty channel: "A" and "" give "A | " and then "A |",
    // while "" and "B" give "| B".
    QString text() const
    {
        const QPair<QModelIndex, QModelIndex> ends = VyxItem::contourEnds(model());
        QStringList channels;
        for (int channel = 0; channel < 2; ++channel)
            channels.append(listText(at({ channel }), { ends.first, ends.second }));
        return QString(channels.at(0) + QStringLiteral(" | ") + channels.at(1)).trimmed();
    }

    // The manager must be set before execute, since commands act through it.
    template<typename C> bool run(C &command)
    {
        command.setManager(&m_manager);
        return command.execute();
    }

private:
    // Reads tiles up to a "|" or ")" without consuming it, so the caller steps over it. Example
    // for "N(B C)": N is read up to "(", the node is created and the parenthesis skipped, the
    // recursive call adds B and C under N and stops at ")", and the increment after it skips that
    // ")".
    void parseList(const QString &text, int &position, const RowPath &parent, RowPath ends[2])
    {
        while (position < text.size()) {
            const QChar c = text.at(position);
            if (c == QLatin1Char('|') || c == QLatin1Char(')'))
                return;
            if (c.isSpace()) {
                ++position;
                continue;
            }
            QString name;
            // A name runs to the next blank, parenthesis or "|", so a "*" stays in it until
            // removed below.
            while (position < text.size() && !QStringLiteral(" ()|").contains(text.at(position)))
                name.append(text.at(position++));
            const bool end = name.endsWith(QLatin1Char('*'));
            // QString::remove drops every "*" in the name, not only a trailing one.
            name.remove(QLatin1Char('*'));
            RowPath path;
            // Lines get length 10.0 and keep the name as their cable name; nodes and groups keep
            // it in TileRole::Name.
            if (name.startsWith(QLatin1Char('L'))) {
                path = m_builder.line(parent, 1.0, 1.0, 10.0);
                m_builder.set(path, TileRole::NameCable, name);
            } else {
                path = name.startsWith(QLatin1Char('N')) ? m_builder.node(parent) : m_builder.group(parent, 1.0, 1);
                m_builder.set(path, TileRole::Name, name);
            }
            // path.first() is the channel, so a later "*" in the same channel replaces an earlier
            // one.
            if (end)
                ends[path.first()] = path;
            if (position < text.size() && text.at(position) == QLatin1Char('(')) {
                ++position;
                parseList(text, position, path, ends);
                ++position;
            }
        }
    }

    // Writes each tile's name, then "*" if it is a contour end, then its children in parentheses.
    // Example: a node N that is an end, with children X and Y, gives "N*(X Y)".
    QString listText(const QModelIndex &parent, const QVector<QModelIndex> &ends) const
    {
        QStringList tiles;
        for (int row = 0; row < model()->rowCount(parent); ++row) {
            const QModelIndex tile = model()->index(row, 0, parent);
            QString text;
            switch (tile.data(TileRole::TypeTile).toInt()) {
            case TileItem::TileLine:
                // Blanks become "_" so a cable name never splits into two tiles in the text.
                text = tile.data(TileRole::NameCable).toString().replace(QLatin1Char(' '), QLatin1Char('_'));
                break;
            case TileItem::TileNode:
                text = tile.data(TileRole::Name).toString();
                if (text.isEmpty())
                    text = QStringLiteral("+");
                break;
            default:
                text = tile.data(TileRole::Name).toString();
                break;
            }
            if (ends.contains(tile))
                text.append(QLatin1Char('*'));
            if (model()->rowCount(tile) > 0)
                text += QLatin1Char('(') + listText(tile, ends) + QLatin1Char(')');
            tiles.append(text);
        }
        return tiles.join(QLatin1Char(' '));
    }

    SchemeBuilder m_builder;
    QScopedPointer<VORNViewModel> m_view;
    ActionManager m_manager;
};

// A scheme's text with every node shown as "+": the project file, and so a snapshot, keeps no
// node names.
QString anonymous(const QString &text)
{
    // Matches a token beginning with N, or the literal <Node>, at the start or after a blank or
    // "(", and keeps that leading character through \1. Example: "Node A | N(X)" becomes "+ A |
    // +(X)". Any other tile name starting with N is blanked too.
    static const QRegularExpression nodeName(QStringLiteral("(^|[ (])(N[^ ()|*]*|<Node>)"));
    return QString(text).replace(nodeName, QStringLiteral("\\1+"));
}

// A cell of the scheme for a command's target, as the view would hand it over.
struct Cell
{
    // Copy and drag commands receive a pointer to tile, so a Cell must outlive the command that
    // uses it.
    Cell(int kind, const QModelIndex &index)
        : tile(kind)
    {
        tile.setIndex(index);
    }
    QTile tile;
};

// One step of a history sequence on a scheme.
void runStep(Scheme &scheme, Receiver &receiver, const QString &step)
{
    // Each step addresses channel 0 or its first tile by path at the moment it runs; "remove
    // nothing" passes an invalid index, and an unknown step fails the test.
    if (step == QLatin1String("node"))
        receiver.addNode(scheme.at({ 0 }), Place::FirstChild);
    else if (step == QLatin1String("line"))
        receiver.addLine(scheme.at({ 0 }), Place::FirstChild);
    else if (step == QLatin1String("remove first"))
        receiver.removeItems({ scheme.at({ 0, 0 }) });
    else if (step == QLatin1String("remove nothing"))
        receiver.removeItems({ QModelIndex() });
    else if (step == QLatin1String("rename first"))
        receiver.changeFromTileParam(scheme.at({ 0, 0 }), QStringLiteral("Name"), QStringLiteral("R"));
    else if (step == QLatin1String("length"))
        receiver.rechangeLengthCable();
    else if (step == QLatin1String("undo"))
        receiver.undo();
    else if (step == QLatin1String("redo"))
        receiver.redo();
    else
        QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
}

// A history whose commands all ran inside a function that has returned.
void editInAFunction(Scheme &scheme, Receiver &receiver)
{
    // The index and the calls live only in this function's frame;
    // historyOutlivesTheFunctionThatEdited undoes them after it returns.
    const QModelIndex channel = scheme.at({ 0 });
    receiver.addNode(channel, Place::FirstChild);
    receiver.addLine(channel, Place::FirstChild);
}

} // namespace

class TestCommands : public TestFixture
{
    Q_OBJECT

private slots:
    void rowPaths_data();
    void rowPaths();
    void rowPathWithoutController_data();
    void rowPathWithoutController();
    void commands_data();
    void commands();
    void parameterChange_data();
    void parameterChange();
    void cableFromBase_data();
    void cableFromBase();
    void labelsReachTheirRoleInRussian();
    void copyPaste_data();
    void copyPaste();
    void history_data();
    void history();
    void historyRebuildsOncePerCommand();
    void outsideChangeIsAStep();
    void historyWithoutController();
    void historyKeepsControllerParameters();
    void historyOutlivesTheFunctionThatEdited();
    void removeItemRebuildsOnce_data();
    void removeItemRebuildsOnce();
    void dragAndDropMulti_data();
    void dragAndDropMulti();
};

// The scheme "| A N(B C D)" has an empty channel 0 and, in channel 1, A at row 0 and N at row 1
// holding B, C and D. The tile column names the expected tile: "" for the unnamed channel, "-" for
// an invalid index.
void TestCommands::rowPaths_data()
{
    QTest::addColumn<RowPath>("path");
    QTest::addColumn<QString>("tile");

    QTest::newRow("tile at row 2 under the tile at row 1 of channel 1") << RowPath { 1, 1, 2 } << "D";
    QTest::newRow("trunk tile") << RowPath { 1, 0 } << "A";
    QTest::newRow("channel") << RowPath { 1 } << "";
    QTest::newRow("controller: empty path") << RowPath {} << "-";
    QTest::newRow("row beyond a node's children") << RowPath { 1, 1, 3 } << "-";
    QTest::newRow("row beyond a channel's tiles") << RowPath { 1, 2 } << "-";
    QTest::newRow("third channel") << RowPath { 2 } << "-";
    QTest::newRow("below a tile without children") << RowPath { 1, 0, 0 } << "-";
    QTest::newRow("in an empty channel") << RowPath { 0, 0 } << "-";
    QTest::newRow("negative row") << RowPath { 1, -1 } << "-";
}

void TestCommands::rowPaths()
{
    QFETCH(RowPath, path);
    QFETCH(QString, tile);
    Scheme scheme(QStringLiteral("| A N(B C D)"));
    // A RemoveItem with no tiles serves only to reach indexFromPath through a manager.
    RemoveItem command({});
    command.setManager(&scheme.manager());

    const QModelIndex index = command.indexFromPath(path);
    QCOMPARE(index.isValid(), tile != QLatin1String("-"));
    if (!index.isValid())
        return;
    QCOMPARE(index.data(TileRole::Name).toString(), tile);
    // Each valid index must map back to the very path it came from.
    QCOMPARE(Command::pathFromIndex(index), path);
    // A command's own list holds no path yet.
    QVERIFY(!command.indexFromPath(0).isValid());
}

void TestCommands::rowPathWithoutController_data()
{
    QTest::addColumn<bool>("channelModel");
    QTest::newRow("a project of the solution model") << false;
    QTest::newRow("a tile of a model over a channel") << true;
}

// Without channelModel, the controller's parent must give the empty path. With it, the model's
// root is channel 0 of "A N(B) |", where N is row 1, and B below N also gives the empty path.
void TestCommands::rowPathWithoutController()
{
    QFETCH(bool, channelModel);
    Scheme scheme(QStringLiteral("A N(B) |"));
    SchemeBuilder &builder = scheme.builder();
    if (!channelModel) {
        QCOMPARE(Command::pathFromIndex(builder.controller().parent()), RowPath());
        return;
    }
    // The top of this model is a channel: walking up ends at an invalid index, not a controller.
    VORNViewModel channel(builder.at({ 0 }));
    const QModelIndex node = channel.index(1, 0, channel.index(0, 0));
    QCOMPARE(node.data(TileRole::Name).toString(), QStringLiteral("N"));
    QCOMPARE(Command::pathFromIndex(channel.index(0, 0, node)), RowPath());
}

// value holds a Place, a DropMode or a QTile kind depending on the command, or an unused 0; result
// is what execute returns.
void TestCommands::commands_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("command");
    QTest::addColumn<PathList>("tiles");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("after");

    // New nodes are named "Node", and new lines show the cable name "Calculated_cable".
    QTest::newRow("node at the top of a channel")
        << "A B | C"
        << "node" << PathList { { 0 } } << int(Place::FirstChild) << true << "Node A B | C";
    QTest::newRow("node before a tile") << "A B | C"
                                        << "node" << PathList { { 0, 1 } } << int(Place::Before) << true
                                        << "A Node B | C";
    QTest::newRow("node after a tile") << "A B | C"
                                       << "node" << PathList { { 0, 1 } } << int(Place::After) << true
                                       << "A B Node | C";
    QTest::newRow("node into a branch") << "N(X) |"
                                        << "node" << PathList { { 0, 0 } } << int(Place::FirstChild) << true
                                        << "N(Node X) |";
    // Execute still reports true although the scheme is unchanged.
    QTest::newRow("node beside a channel: no third channel, nothing to undo")
        << "A | B"
        << "node" << PathList { { 1 } } << int(Place::Before) << true << "A | B";
    QTest::newRow("node at an invalid tile") << "A |"
                                             << "node" << PathList { { 0, 5 } } << int(Place::After) << true << "A |";
    QTest::newRow("line before a tile") << "A B |"
                                        << "line" << PathList { { 0, 1 } } << int(Place::Before) << true
                                        << "A Calculated_cable B |";
    QTest::newRow("line after a tile clears the contours")
        << "A* | B*"
        << "line" << PathList { { 0, 0 } } << int(Place::After) << true << "A Calculated_cable | B";
    QTest::newRow("contour marked") << "A B | C"
                                    << "add contour" << PathList { { 0, 1 } } << 0 << true << "A B* | C";
    // An invalid tile makes execute return false and leaves the scheme as it was.
    QTest::newRow("contour marked, invalid tile") << "A B | C"
                                                  << "add contour" << PathList { { 0, 7 } } << 0 << false << "A B | C";
    QTest::newRow("contour cleared") << "A B* | C*"
                                     << "remove contour" << PathList { { 1, 0 } } << 0 << true << "A B* | C";
    // A moves after C; the two paths are the dragged tile and the drop target.
    QTest::newRow("move after a tile") << "A B C |"
                                       << "drag" << PathList { { 0, 0 }, { 0, 2 } } << int(DropMode::After) << true
                                       << "B C A |";
    QTest::newRow("move before a tile") << "A B C |"
                                        << "drag" << PathList { { 0, 2 }, { 0, 0 } } << int(DropMode::Before) << true
                                        << "C A B |";
    QTest::newRow("move to the other channel")
        << "A B | C"
        << "drag" << PathList { { 0, 1 }, { 1 } } << int(DropMode::IntoChannel) << true << "A | B C";
    QTest::newRow("move a node with its branch into another")
        << "N(X Y) M(Z) |"
        << "drag" << PathList { { 0, 0 }, { 0, 1 } } << int(DropMode::IntoBranch) << true << "M(N(X Y) Z) |";
    QTest::newRow("move out of its own branch")
        << "N(X Y) |"
        << "drag" << PathList { { 0, 0, 1 }, { 0, 0 } } << int(DropMode::After) << true << "N(X) Y |";
    // For copy, the last path is the target cell and value its kind: A and B are pasted after C.
    QTest::newRow("paste after a tile") << "A B C |"
                                        << "copy" << PathList { { 0, 0 }, { 0, 1 }, { 0, 2 } }
                                        << int(QTile::AddressUnit) << true << "A B C A B |";
    // N's child C is listed beside N itself; the result is still "A |".
    QTest::newRow("remove a node and a tile")
        << "A N(B C) D |"
        << "remove" << PathList { { 0, 1 }, { 0, 2 }, { 0, 1, 1 } } << 0 << true << "A |";
    // Tiles from inside N, from channel 0 and from channel 1 go in one command; N keeps only C.
    QTest::newRow("remove tiles of two parents")
        << "A N(B C) D | E"
        << "remove" << PathList { { 0, 1, 0 }, { 0, 2 }, { 1, 0 } } << 0 << true << "A N(C) |";
    QTest::newRow("cable length") << "L1 |"
                                  << "length" << PathList {} << 0 << true << "L1 |";
}

// execute gives the scheme after, undo the scheme before (contours aside: the history's snapshots
// keep those), redo the scheme after again.
void TestCommands::commands()
{
    QFETCH(QString, before);
    QFETCH(QString, command);
    QFETCH(PathList, tiles);
    QFETCH(int, value);
    QFETCH(bool, result);
    QFETCH(QString, after);
    Scheme scheme(before);
    const QModelIndexList indexes = scheme.atAll(tiles);
    // A node moved with its branch keeps it.
    prompter().answers.enqueue(0);

    // target outlives execute, undo and redo, since a CopyTileCommand keeps a pointer to its tile.
    QScopedPointer<Command> edit;
    QScopedPointer<Cell> target;
    if (command == QLatin1String("node"))
        edit.reset(new AddNode(indexes.first(), value));
    else if (command == QLatin1String("line"))
        edit.reset(new AddLine(indexes.first(), value));
    else if (command == QLatin1String("add contour"))
        edit.reset(new AddConture(indexes.first()));
    else if (command == QLatin1String("remove contour"))
        edit.reset(new RemoveConture(indexes.first()));
    else if (command == QLatin1String("drag"))
        edit.reset(new DragAndDrop(indexes.at(0), indexes.at(1), value));
    else if (command == QLatin1String("remove"))
        edit.reset(new RemoveItem(indexes));
    else if (command == QLatin1String("length"))
        edit.reset(new RechangeLengthCable);
    else if (command == QLatin1String("copy")) {
        target.reset(new Cell(value, indexes.last()));
        edit.reset(new CopyTileCommand(indexes.mid(0, indexes.size() - 1), &target->tile));
    }
    QVERIFY(edit);

    QCOMPARE(scheme.run(*edit), result);
    QCOMPARE(scheme.text(), after);
    const auto withoutContours = [](QString text) { return text.remove(QLatin1Char('*')); };
    // True for "add contour" and "remove contour"; every other command is compared with the stars
    // stripped from both sides.
    const bool contourCommand = command.contains(QLatin1String("contour"));
    edit->undo();
    QCOMPARE(contourCommand ? scheme.text() : withoutContours(scheme.text()),
        contourCommand ? before : withoutContours(before));
    edit->redo();
    QCOMPARE(contourCommand ? scheme.text() : withoutContours(scheme.text()),
        contourCommand ? after : withoutContours(after));
}

// The label picks the role written, as the parameter panel's labels do; written is what that role
// must hold after execute and after redo.
void TestCommands::parameterChange_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QVariant>("written");
    // A length stored before the change (as a file may hold it), or none.
    QTest::addColumn<QVariant>("storedLength");

    QTest::newRow("name") << "A"
                          << "Name" << QVariant("B") << int(TileRole::Name) << true << QVariant("B") << QVariant();
    QTest::newRow("count") << "A"
                           << "Count address units, pcs" << QVariant(4) << int(TileRole::Count) << true << QVariant(4)
                           << QVariant();
    QTest::newRow("insulator") << "A"
                               << "Has insulator" << QVariant(1) << int(TileRole::HasInsulator) << true
                               << QVariant(true) << QVariant();
    QTest::newRow("busy address") << "A"
                                  << "Busy address" << QVariant("3-5") << int(TileRole::BusyAddressesStr) << true
                                  << QVariant("3-5") << QVariant();
    QTest::newRow("consumption") << "A"
                                 << "Consumption, mA" << QVariant(0.25) << int(TileRole::Consumption) << true
                                 << QVariant(0.25) << QVariant();
    QTest::newRow("addresses per unit") << "A"
                                        << "Count address, pcs" << QVariant(2) << int(TileRole::CountBusyAddress)
                                        << true << QVariant(2) << QVariant();
    QTest::newRow("type") << "A"
                          << "Type AU" << QVariant(7) << int(TileRole::TypeAU) << true << QVariant(7) << QVariant();
    // On an address unit, "Length between, m" writes TileRole::Length.
    QTest::newRow("length between writes the line's length")
        << "A"
        << "Length between, m" << QVariant(12.5) << int(TileRole::Length) << true << QVariant(12.5) << QVariant();
    QTest::newRow("length") << "L1"
                            << "Length, m" << QVariant(12.5) << int(TileRole::LengthUnclamped) << true << QVariant(12.5)
                            << QVariant();
    // The file-held 250000 is read as previous before the change, so undo must bring back 250000
    // rather than a capped value.
    QTest::newRow("length above the typing limit comes back on undo")
        << "L1"
        << "Length, m" << QVariant(12.5) << int(TileRole::LengthUnclamped) << true << QVariant(12.5)
        << QVariant(250000.0);
    QTest::newRow("resistance") << "L1"
                                << "Resistance, Ohm/km" << QVariant(48.0) << int(TileRole::Resistance) << true
                                << QVariant(48.0) << QVariant();
    QTest::newRow("capacity per km") << "L1"
                                     << "Capacity, nF/km" << QVariant(60.0) << int(TileRole::Capacity) << true
                                     << QVariant(60.0) << QVariant();
    QTest::newRow("capacity") << "L1"
                              << "Capacity, nF" << QVariant(61.0) << int(TileRole::Capacity) << true << QVariant(61.0)
                              << QVariant();
    QTest::newRow("size") << "L1"
                          << "Size, mm" << QVariant(0.8) << int(TileRole::Size) << true << QVariant(0.8) << QVariant();
    QTest::newRow("cable by name") << "L1"
                                   << "Cable model" << QVariant("KSPV") << int(TileRole::NameCable) << true
                                   << QVariant("KSPV") << QVariant();
    // Both rows return true yet leave the cable name "L1".
    QTest::newRow("cable by an index past the base's cables writes nothing")
        << "L1"
        << "Cable model" << QVariant(1000000) << int(TileRole::NameCable) << true << QVariant("L1") << QVariant();
    QTest::newRow("cable by a value of another type writes nothing")
        << "L1"
        << "Cable model" << QVariant(1.5) << int(TileRole::NameCable) << true << QVariant("L1") << QVariant();
    // An unknown label also returns true and writes nothing; only a null label makes execute
    // return false.
    QTest::newRow("another label writes nothing")
        << "A"
        << "Colour" << QVariant("B") << int(TileRole::Name) << true << QVariant("A") << QVariant();
    QTest::newRow("null label") << "A" << QString() << QVariant("B") << int(TileRole::Name) << false << QVariant("A")
                                << QVariant();
}

void TestCommands::parameterChange()
{
    QFETCH(QString, before);
    QFETCH(QString, label);
    QFETCH(QVariant, value);
    QFETCH(int, role);
    QFETCH(bool, result);
    QFETCH(QVariant, written);
    QFETCH(QVariant, storedLength);
    Scheme scheme(before + QStringLiteral(" |"));
    const QModelIndex tile = scheme.at({ 0, 0 });
    if (storedLength.isValid())
        scheme.model()->setData(tile, storedLength, TileRole::LengthUnclamped);
    // Read after storedLength is written, so undo is checked against the file-held value.
    const QVariant previous = tile.data(role);
    QSignalSpy updates(&scheme.manager(), &ActionManager::update);

    ChangeFromTileParam change(tile, label, value);
    QCOMPARE(scheme.run(change), result);
    QCOMPARE(tile.data(role), written);
    // One update for a successful change, none when execute fails.
    QCOMPARE(updates.count(), result ? 1 : 0);
    change.undo();
    QCOMPARE(tile.data(role), previous);
    change.redo();
    QCOMPARE(tile.data(role), written);
}

// Each row's line is "name size resistance capacity" as lineText builds it. The base lists KPS,
// KSR and two Twins in that order, so index 1 is KSR and "Twin" resolves to the first Twin.
void TestCommands::cableFromBase_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("line");
    // L1 is "L1" of 0 mm, 1 Ohm/km, 1 nF/km.
    QTest::newRow("a base cable brings its figures") << QVariant("KSR") << false << "KSR 0.8 18 90";
    QTest::newRow("the first cable of that name") << QVariant("Twin") << false << "Twin 1 10 50";
    QTest::newRow("a base cable by its index") << QVariant(1) << false << "KSR 0.8 18 90";
    QTest::newRow("another name is only a name") << QVariant("Mine") << false << "Mine 0 1 1";
    QTest::newRow("the base as the editor saved it") << QVariant("KSR") << true << "KSR 1.5 9 80";
}

void TestCommands::cableFromBase()
{
    QFETCH(QVariant, value);
    QFETCH(bool, saved);
    QFETCH(QString, line);

    // The KSR entry is spliced in second, so the saved row can replace its figures without
    // changing any cable's index.
    const auto writeBase = [](const QByteArray &ksr) {
        QFile file(AppPaths::dataFolder() + QStringLiteral("/ComponentBase.cbvyx"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("<ComponentsBase><Cables>"
                   "<Cable Name=\"KPS\" Size=\"0.5\" Resistance=\"36.8\" Capacity=\"100\"/>"
            + ksr
            + "<Cable Name=\"Twin\" Size=\"1\" Resistance=\"10\" Capacity=\"50\"/>"
              "<Cable Name=\"Twin\" Size=\"2\" Resistance=\"5\" Capacity=\"60\"/>"
              "</Cables><Sensors/></ComponentsBase>");
    };
    writeBase("<Cable Name=\"KSR\" Size=\"0.8\" Resistance=\"18\" Capacity=\"90\"/>");
    // The flag key includes the process id, so test processes running at once do not share it.
    const QString key = QStringLiteral("vorn-test-commands-%1").arg(QCoreApplication::applicationPid());
    BaseChangedFlag flag(key);
    QCOMPARE(flag.create(), BaseChangedFlag::Status::Ok);
    BaseGenerations::shared().setKey(key);

    Scheme scheme(QStringLiteral("L1 |"));
    const QModelIndex tile = scheme.at({ 0, 0 });
    const auto lineText = [&tile] {
        return QStringList { tile.data(TileRole::NameCable).toString(),
            QString::number(tile.data(TileRole::Size).toDouble()),
            QString::number(tile.data(TileRole::Resistance).toDouble()),
            QString::number(tile.data(TileRole::Capacity).toDouble()) }
            .join(QLatin1Char(' '));
    };
    const QString before = lineText();
    // The manager has read the base once already.
    QVERIFY(scheme.manager().baseCable(QStringLiteral("KPS"), nullptr));
    // The file is rewritten after the manager's first read and the flag is raised; the change must
    // then bring the rewritten figures 1.5, 9 and 80.
    if (saved) {
        writeBase("<Cable Name=\"KSR\" Size=\"1.5\" Resistance=\"9\" Capacity=\"80\"/>");
        QCOMPARE(BaseChangedFlag(key).raise(), BaseChangedFlag::Status::Ok);
    }

    ChangeFromTileParam change(tile, QStringLiteral("Cable model"), value);
    QVERIFY(scheme.run(change));
    QCOMPARE(lineText(), line);
    // Undo must restore all four figures, not only the name.
    change.undo();
    QCOMPARE(lineText(), before);
    change.redo();
    QCOMPARE(lineText(), line);
    QCOMPARE(prompter().messages.size(), 0);
}

void TestCommands::labelsReachTheirRoleInRussian()
{
    QTranslator translator;
    // The translation must really differ, or the test would pass without Russian being active.
    QVERIFY(translator.load(QStringLiteral("vyx_ru"), TestFixture::appDir()));
    QCoreApplication::installTranslator(&translator);
    // The panel shows its labels translated and sends them as they stand in the source.
    QVERIFY(QCoreApplication::translate("CurrentTileParam", "Length, m") != QLatin1String("Length, m"));
    Scheme scheme(QStringLiteral("L1 |"));
    const QModelIndex tile = scheme.at({ 0, 0 });
    ChangeFromTileParam change(tile, QStringLiteral("Length, m"), 42.0);
    const bool run = scheme.run(change);
    // Removed before any check, so a failing check leaves no Russian translation for later tests.
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(run);
    QCOMPARE(tile.data(TileRole::Length).toDouble(), 42.0);
}

void TestCommands::outsideChangeIsAStep()
{
    Scheme scheme(QStringLiteral("L1 |"));
    Receiver receiver(&scheme.manager());
    QSignalSpy updates(&scheme.manager(), &ActionManager::update);
    QSignalSpy edited(&receiver, &Receiver::edited);
    const QModelIndex line = scheme.at({ 0, 0 });
    scheme.model()->setData(line, QStringLiteral("New"), TileRole::NameCable);

    // The direct setData made no step; recordOutsideChange records one, bringing the history to
    // two entries with one update and one edited signal.
    receiver.recordOutsideChange();
    QCOMPARE(receiver.size(), 2);
    QCOMPARE(updates.count(), 1);
    QCOMPARE(edited.count(), 1);
    receiver.undo();
    QCOMPARE(scheme.at({ 0, 0 }).data(TileRole::NameCable).toString(), QStringLiteral("L1"));
    receiver.redo();
    QCOMPARE(scheme.at({ 0, 0 }).data(TileRole::NameCable).toString(), QStringLiteral("New"));
}

void TestCommands::copyPaste_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<PathList>("tiles");
    QTest::addColumn<RowPath>("target");
    QTest::addColumn<int>("cell");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("after");

    // Tiles are pasted in row order whatever order they are listed in: {0,2}, {0,0}, {0,1} paste
    // as A B C.
    QTest::newRow("three tiles of one parent after a trunk tile, in row order")
        << "A B C D |" << PathList { { 0, 2 }, { 0, 0 }, { 0, 1 } } << RowPath { 0, 3 } << int(QTile::AddressUnit)
        << true << "A B C D A B C |";
    QTest::newRow("on a line") << "A L1 |" << PathList { { 0, 0 } } << RowPath { 0, 1 } << int(QTile::Vertical) << true
                               << "A L1 A |";
    // Where a paste lands depends on the cell kind: a node's corner puts it at the start of the
    // branch, the node's own cell after the node, a channel's cell at its top, a connector
    // nowhere.
    QTest::newRow("on a node's corner: at the start of its branch")
        << "N(X) A B |" << PathList { { 0, 1 }, { 0, 2 } } << RowPath { 0, 0 } << int(QTile::CornerRight) << true
        << "N(A B X) A B |";
    QTest::newRow("on a node's own cell: after it")
        << "N(X) A | B" << PathList { { 1, 0 } } << RowPath { 0, 0 } << int(QTile::NodeLeft) << true << "N(X) B A | B";
    QTest::newRow("on the channel's cell: at its top")
        << "A | B" << PathList { { 0, 0 } } << RowPath { 1 } << int(QTile::Vertical) << true << "A | A B";
    QTest::newRow("on a node's connector: nothing, contours cleared")
        << "N(X) A* | B*" << PathList { { 0, 1 } } << RowPath { 0, 0 } << int(QTile::Horizontal) << true
        << "N(X) A | B";
    // Tiles from two parents go under a new unnamed node, shown as "+"; tiles from three parents
    // nest into a chain of such nodes.
    QTest::newRow("two parents: a new node carries them")
        << "A N(B) C |" << PathList { { 0, 0 }, { 0, 1, 0 } } << RowPath { 0, 2 } << int(QTile::AddressUnit) << true
        << "A N(B) C +(B) A |";
    QTest::newRow("three parents: a chain of nodes")
        << "A N(B) M(D) C |" << PathList { { 0, 0 }, { 0, 1, 0 }, { 0, 2, 0 } } << RowPath { 0, 3 }
        << int(QTile::AddressUnit) << true << "A N(B) M(D) C +(+(D) B) A |";
    QTest::newRow("two parents onto a node's corner")
        << "A N(B) |" << PathList { { 0, 0 }, { 0, 1, 0 } } << RowPath { 0, 1 } << int(QTile::CornerLeft) << true
        << "A N(+(B) A B) |";
    // With two parents, a connector target fails outright and keeps the contour mark, unlike the
    // single-parent row above, which returns true and clears it.
    QTest::newRow("two parents onto a node's connector: nothing at all")
        << "A N(B) C* |" << PathList { { 0, 0 }, { 0, 1, 0 } } << RowPath { 0, 1 } << int(QTile::Horizontal) << false
        << "A N(B) C* |";
    // Only listed children are copied: N without X becomes a bare N, and with Y listed it becomes
    // N(Y).
    QTest::newRow("a node without its listed children")
        << "N(X) A |" << PathList { { 0, 0 } } << RowPath { 0, 1 } << int(QTile::AddressUnit) << true << "N(X) A N |";
    QTest::newRow("a node with one listed child")
        << "N(X Y) A |" << PathList { { 0, 0 }, { 0, 0, 1 } } << RowPath { 0, 1 } << int(QTile::AddressUnit) << true
        << "N(X Y) A N(Y) |";
    QTest::newRow("two tiles onto the first of them") << "A B |" << PathList { { 0, 0 }, { 0, 1 } } << RowPath { 0, 0 }
                                                      << int(QTile::AddressUnit) << true << "A A B B |";
    QTest::newRow("a node into its own branch") << "N(X) |" << PathList { { 0, 0 }, { 0, 0, 0 } } << RowPath { 0, 0 }
                                                << int(QTile::CornerLeft) << true << "N(N(X) X) |";
    QTest::newRow("contours cleared") << "A B* | C*" << PathList { { 0, 0 } } << RowPath { 0, 1 }
                                      << int(QTile::AddressUnit) << true << "A B A | C";
    QTest::newRow("invalid tiles skipped") << "A B |" << PathList { { 0, 9 }, { 0, 0 } } << RowPath { 0, 1 }
                                           << int(QTile::AddressUnit) << true << "A B A |";
    // An invalid target returns false and leaves the contours.
    QTest::newRow("invalid target") << "A B* |" << PathList { { 0, 0 } } << RowPath { 0, 9 } << int(QTile::AddressUnit)
                                    << false << "A B* |";
}

void TestCommands::copyPaste()
{
    QFETCH(QString, before);
    QFETCH(PathList, tiles);
    QFETCH(RowPath, target);
    QFETCH(int, cell);
    QFETCH(bool, result);
    QFETCH(QString, after);
    Scheme scheme(before);
    Cell targetCell(cell, scheme.at(target));
    CopyTileCommand copy(scheme.atAll(tiles), &targetCell.tile);

    QCOMPARE(scheme.run(copy), result);
    QCOMPARE(scheme.text(), after);
    // Undo is compared with the stars stripped, as in commands().
    copy.undo();
    QCOMPARE(scheme.text().remove(QLatin1Char('*')), QString(before).remove(QLatin1Char('*')));
}

// size is the number of history entries, index the current one, and edits, resets and updates
// count the edited, resetCurrentTile and update signals. A fresh history holds one entry at index
// 0.
void TestCommands::history_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<int>("edits");
    QTest::addColumn<int>("resets");
    QTest::addColumn<int>("updates");

    QTest::newRow("fresh tab: undo and redo do nothing")
        << QStringList { "undo", "redo" } << 1 << 0 << "A |" << 0 << 0 << 0;
    QTest::newRow("one command") << QStringList { "node" } << 2 << 1 << "Node A |" << 1 << 1 << 1;
    QTest::newRow("undo") << QStringList { "node", "undo" } << 2 << 0 << "A |" << 2 << 2 << 2;
    QTest::newRow("undo past the start does nothing")
        << QStringList { "node", "undo", "undo" } << 2 << 0 << "A |" << 2 << 2 << 2;
    QTest::newRow("undo and redo") << QStringList { "node", "line", "undo", "undo", "redo", "redo" } << 3 << 2
                                   << "Calculated_cable Node A |" << 6 << 6 << 6;
    // Each undo takes the snapshot read ahead after the step before it.
    QTest::newRow("undo to the start") << QStringList { "node", "line", "node", "undo", "undo", "undo" } << 4 << 0
                                       << "A |" << 6 << 6 << 6;
    QTest::newRow("redo past the end does nothing")
        << QStringList { "node", "undo", "redo", "redo" } << 2 << 1 << "Node A |" << 3 << 3 << 3;
    // Trace: three nodes give four entries at index 3; two undos reach index 1; the line drops the
    // two later entries and lands at index 2 of 3, so redo finds nothing. Edits count 3 + 2 + 1 =
    // 6.
    QTest::newRow("three commands, two undos, one new: the undone states are gone")
        << QStringList { "node", "node", "node", "undo", "undo", "line", "redo" } << 3 << 2
        << "Calculated_cable Node A |" << 6 << 6 << 6;
    // Removing an invalid index still makes a step and one edited signal, but no update.
    QTest::newRow("a command that changes nothing is recorded")
        << QStringList { "remove nothing" } << 2 << 1 << "A |" << 1 << 1 << 0;
    QTest::newRow("removal") << QStringList { "remove first", "undo" } << 2 << 0 << "A |" << 2 << 2 << 2;
    // A rename updates without resetting the current tile; undoing it does reset it.
    QTest::newRow("a parameter change keeps the panel")
        << QStringList { "rename first" } << 2 << 1 << "R |" << 1 << 0 << 1;
    QTest::newRow("a parameter change undone clears the panel")
        << QStringList { "rename first", "undo" } << 2 << 0 << "A |" << 2 << 1 << 2;
    // The cable-length step is recorded but emits no update.
    QTest::newRow("cable length") << QStringList { "length" } << 2 << 1 << "A |" << 1 << 1 << 0;
}

void TestCommands::history()
{
    QFETCH(QStringList, steps);
    QFETCH(int, size);
    QFETCH(int, index);
    QFETCH(QString, scheme);
    QFETCH(int, edits);
    QFETCH(int, resets);
    QFETCH(int, updates);
    Scheme edited(QStringLiteral("A |"));
    Receiver receiver(&edited.manager());
    QSignalSpy editedSpy(&receiver, &Receiver::edited);
    QSignalSpy resetSpy(&receiver, &Receiver::resetCurrentTile);
    QSignalSpy updateSpy(&edited.manager(), &ActionManager::update);

    for (const QString &step : steps)
        runStep(edited, receiver, step);

    QCOMPARE(receiver.size(), size);
    QCOMPARE(receiver.index(), index);
    QCOMPARE(anonymous(edited.text()), anonymous(scheme));
    QCOMPARE(editedSpy.count(), edits);
    // Every edited signal must carry true as its first argument.
    for (const QList<QVariant> &arguments : qAsConst(editedSpy))
        QCOMPARE(arguments.value(0).toBool(), true);
    QCOMPARE(resetSpy.count(), resets);
    QCOMPARE(updateSpy.count(), updates);
    // The history holds bytes even when it has only its first entry.
    QVERIFY(receiver.historyBytes() > 0);
}

void TestCommands::historyRebuildsOncePerCommand()
{
    // Adds a node at the top of both channels: two operations, each asking for a rebuild.
    class TwoNodes : public Command
    {
    public:
        // Both additions go through m_manager, set on the command before it runs; the history must
        // still produce a single update for them.
        explicit TwoNodes(const QModelIndexList &channels)
            : m_channels(channels)
        {
        }
        bool execute() override
        {
            for (const QModelIndex &channel : qAsConst(m_channels))
                m_manager->addNode(channel, Place::FirstChild);
            return true;
        }
        // Left empty: this test never undoes.
        void undo() override { }
        void redo() override { }

    private:
        QModelIndexList m_channels;
    };
    Scheme edited(QStringLiteral("A | B"));
    Receiver receiver(&edited.manager());
    QSignalSpy updates(&edited.manager(), &ActionManager::update);

    // One command, so one step: two entries.
    receiver.runCommand(QSharedPointer<Command>(new TwoNodes({ edited.at({ 0 }), edited.at({ 1 }) })));
    QCOMPARE(edited.text(), QStringLiteral("Node A | Node B"));
    QCOMPARE(updates.count(), 1);
    QCOMPARE(receiver.size(), 2);
}

void TestCommands::historyWithoutController()
{
    // A model over an invalid index has no controller.
    VORNViewModel empty { QModelIndex() };
    ActionManager manager;
    manager.setModel(&empty);
    Receiver receiver(&manager);
    QSignalSpy edits(&receiver, &Receiver::edited);

    receiver.addNode(empty.index(0, 0), Place::FirstChild);
    receiver.undo();
    receiver.redo();
    // After an addNode, an undo and a redo, nothing is recorded: one entry, index 0, zero bytes
    // and no edited signal.
    QCOMPARE(receiver.size(), 1);
    QCOMPARE(receiver.index(), 0);
    QCOMPARE(receiver.historyBytes(), 0);
    QCOMPARE(edits.count(), 0);
}

void TestCommands::historyKeepsControllerParameters()
{
    Scheme edited(QStringLiteral("A |"));
    SchemeBuilder &builder = edited.builder();
    builder.setController(VyxRole::Name, QStringLiteral("K1"));
    builder.setController(VyxRole::MaxCountAddress, 20);
    Receiver receiver(&edited.manager());
    receiver.addNode(edited.at({ 0 }), Place::FirstChild);
    // The panel writes controller parameters without a step.
    builder.setController(VyxRole::Name, QStringLiteral("K2"));
    builder.setController(VyxRole::MaxCountAddress, 30);

    // Undo brings back K1 and 20, the values recorded with the history, and drops the later
    // unrecorded writes; redo also gives K1, since that entry was recorded before the panel's
    // writes.
    receiver.undo();
    QCOMPARE(edited.controller().data(VyxRole::Name).toString(), QStringLiteral("K1"));
    QCOMPARE(edited.controller().data(VyxRole::MaxCountAddress).toInt(), 20);
    QCOMPARE(edited.text(), QStringLiteral("A |"));
    receiver.redo();
    QCOMPARE(edited.controller().data(VyxRole::Name).toString(), QStringLiteral("K1"));
    QCOMPARE(anonymous(edited.text()), QStringLiteral("+ A |"));
}

void TestCommands::historyOutlivesTheFunctionThatEdited()
{
    Scheme edited(QStringLiteral("A | B"));
    Receiver receiver(&edited.manager());
    editInAFunction(edited, receiver);
    // The line, added last, sits at the top of channel 0; the persistent index tracks it.
    const QPersistentModelIndex held = edited.at({ 0, 0 });

    receiver.undo();
    // Undoing the line invalidates that index.
    QVERIFY(!held.isValid());
    QCOMPARE(anonymous(edited.text()), QStringLiteral("+ A | B"));
    receiver.undo();
    QCOMPARE(edited.text(), QStringLiteral("A | B"));
    receiver.redo();
    receiver.redo();
    QCOMPARE(anonymous(edited.text()), QStringLiteral("Calculated_cable + A | B"));
}

void TestCommands::removeItemRebuildsOnce_data()
{
    QTest::addColumn<bool>("throughHistory");
    QTest::newRow("run by the history") << true;
    QTest::newRow("run on its own") << false;
}

void TestCommands::removeItemRebuildsOnce()
{
    QFETCH(bool, throughHistory);
    // In this scheme {0,1} is N, {0,1,1,0} is C under M, {0,1,2} is E, and {1,0} is G in the other
    // channel.
    Scheme scheme(QStringLiteral("A N(B M(C D) E) F* | G"));
    // The node, a child of it, a grandchild and the node again: each goes once.
    const QModelIndexList tiles = scheme.atAll(PathList { { 0, 1, 1, 0 }, { 0, 1 }, { 0, 1, 2 }, { 0, 1 }, { 1, 0 } });
    QSignalSpy updates(&scheme.manager(), &ActionManager::update);
    QSignalSpy borders(&scheme.manager(), &ActionManager::resetRectSceneBorder);
    QSignalSpy removals(scheme.model(), &QAbstractItemModel::rowsRemoved);
    Receiver receiver(&scheme.manager());

    RemoveItem removal(tiles);
    if (throughHistory)
        receiver.removeItems(tiles);
    else
        QVERIFY(scheme.run(removal));

    // However many of them are listed, the removal yields one update, one border reset and three
    // rowsRemoved signals, whether run by the history or on its own.
    QCOMPARE(scheme.text(), QStringLiteral("A F |"));
    QCOMPARE(updates.count(), 1);
    QCOMPARE(borders.count(), 1);
    QCOMPARE(removals.count(), 3);
    QVERIFY(prompter().messages.isEmpty());
}

// loop marks drops that are refused with a warning, such as onto a tile of a dragged node's branch
// or onto that node's corner.
void TestCommands::dragAndDropMulti_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<PathList>("tiles");
    QTest::addColumn<RowPath>("target");
    QTest::addColumn<int>("cell");
    QTest::addColumn<bool>("loop");
    QTest::addColumn<QString>("after");

    QTest::newRow("after a tile") << "A B C |" << PathList { { 0, 0 }, { 0, 1 } } << RowPath { 0, 2 }
                                  << int(QTile::AddressUnit) << false << "C A B |";
    QTest::newRow("copies go in above the dragged tiles")
        << "A B C D |" << PathList { { 0, 2 }, { 0, 3 } } << RowPath { 0, 0 } << int(QTile::AddressUnit) << false
        << "A C D B |";
    // Moving every tile of channel 0 leaves it empty, hence "| A B C".
    QTest::newRow("to the other channel")
        << "A B | C" << PathList { { 0, 0 }, { 0, 1 } } << RowPath { 1 } << int(QTile::Vertical) << false << "| A B C";
    QTest::newRow("a node with its branch") << "N(X) A |" << PathList { { 0, 0 }, { 0, 0, 0 } } << RowPath { 0, 1 }
                                            << int(QTile::AddressUnit) << false << "A N(X) |";
    QTest::newRow("onto a tile below a dragged node")
        << "N(X Y) A |" << PathList { { 0, 0 }, { 0, 1 } } << RowPath { 0, 0, 1 } << int(QTile::AddressUnit) << true
        << "N(X Y) A |";
    QTest::newRow("onto a dragged node's corner") << "N(X) A |" << PathList { { 0, 0 }, { 0, 1 } } << RowPath { 0, 0 }
                                                  << int(QTile::CornerLeft) << true << "N(X) A |";
    QTest::newRow("onto a dragged node's own cell") << "A N(X) B |" << PathList { { 0, 0 }, { 0, 1 } }
                                                    << RowPath { 0, 1 } << int(QTile::NodeRight) << false << "A N B |";
    QTest::newRow("onto a node's connector: nothing moves")
        << "N(X) A B |" << PathList { { 0, 1 }, { 0, 2 } } << RowPath { 0, 0 } << int(QTile::Horizontal) << false
        << "N(X) A B |";
}

// A drop is one step of the history: undo gives the scheme before it.
void TestCommands::dragAndDropMulti()
{
    QFETCH(QString, before);
    QFETCH(PathList, tiles);
    QFETCH(RowPath, target);
    QFETCH(int, cell);
    QFETCH(bool, loop);
    QFETCH(QString, after);
    Scheme scheme(before);
    Receiver receiver(&scheme.manager());
    QSignalSpy updates(&scheme.manager(), &ActionManager::update);
    Cell targetCell(cell, scheme.at(target));

    receiver.dragAndDropMulti(scheme.atAll(tiles), &targetCell.tile);

    QCOMPARE(scheme.text(), after);
    // Every row records one step, even a refused drop; a refused drop emits no update and shows
    // exactly one warning.
    QCOMPARE(receiver.size(), 2);
    QCOMPARE(updates.count(), loop ? 0 : 1);
    QCOMPARE(prompter().messages.size(), loop ? 1 : 0);
    if (loop) {
        const Prompter::Message &warning = prompter().messages.first();
        QCOMPARE(warning.icon, Prompter::Icon::Warning);
        QCOMPARE(warning.title, QStringLiteral("Drag and drop"));
        QCOMPARE(warning.text, QStringLiteral("Error, lopped child and parent."));
        QCOMPARE(warning.buttons, QStringList { QStringLiteral("Ok") });
    }
    receiver.undo();
    // Compared through anonymous, since the restored scheme keeps no node names.
    QCOMPARE(anonymous(scheme.text()), anonymous(before));
}

QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
