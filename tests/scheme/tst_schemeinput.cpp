// Tests of the scheme view's input, driven through a shown view: drags, band selection, keys, the
// clipboard, the two menus, calculate mode, undo and redo, and zoom.
#include "inputscheme.h"

#include "actionmanager.h"
#include "cablelengthitem.h"
#include "menurunner.h"
#include "qtile.h"
#include "receiver.h"
#include "testfixture.h"
#include "tileviewwidget.h"
#include "vornviewmodel.h"

#include <QDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QToolTip>
#include <QWheelEvent>
#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace SceneChecks;
using namespace SchemeInput;

namespace {

// The keys a Cyrillic layout reports for the physical C and V keys (Qt names a letter by its
// upper-case code point).
constexpr int CyrillicEs = 0x0421;
constexpr int CyrillicEm = 0x041C;

// Counts the entries that still name a row, so a copied tile that was later removed, or whose
// model is gone, counts as nothing.
int validCount(const QList<QPersistentModelIndex> &indexes)
{
    return int(
        std::count_if(indexes.begin(), indexes.end(), [](const QPersistentModelIndex &i) { return i.isValid(); }));
}

// The scheme every InputScheme starts from. Channels are split by " | " and a node's branch is
// bracketed after it; a test that expects this string back expects nothing to have changed.
const QString fixtureRows = QStringLiteral("L1,node[A1,L2],U1 | U2");
// One entry per channel, split as in the rows; the rows below also expect "-" for a channel.
const QString fixtureContours = QStringLiteral("U1 | U2");

} // namespace

// Each slot builds its own InputScheme and checks ready() before acting. A slot ending in _data
// fills the table its namesake reads row by row with QFETCH.
class TestSchemeInput : public TestFixture
{
    Q_OBJECT

private slots:
    void dragAndDrop_data();
    void dragAndDrop();
    void bandSelectionAndDelete();
    void copyAndPaste_data();
    void copyAndPaste();
    void clickEndsTheBand();
    void copyKeysAfterAClick_data();
    void copyKeysAfterAClick();
    void tileMenu_data();
    void tileMenu();
    void plusButton_data();
    void plusButton();
    void dialogGestures_data();
    void dialogGestures();
    void calculateModeOnlyEnds_data();
    void calculateModeOnlyEnds();
    void undoAndRedo();
    void zoom_data();
    void zoom();
    void closedTabLeavesClipboardEmpty();
    void toolTips_data();
    void toolTips();

private:
    // The prompter's message texts in the order they were shown, compared whole against a row's
    // expected list so that an extra message fails the row too.
    QStringList shownTexts()
    {
        QStringList texts;
        for (const Prompter::Message &message : prompter().messages)
            texts.append(message.text);
        return texts;
    }
};

// Each row drags one tile's centre onto a place in another cell and gives the rows, contours and
// messages expected afterwards; rows ending "no drop" expect the fixture unchanged.
void TestSchemeInput::dragAndDrop_data()
{
    QTest::addColumn<bool>("branchSelected");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<Half>("half");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("contours");
    QTest::addColumn<QStringList>("shown");

    // The trailing parameters default to no messages and no band, so most rows give only what
    // differs from a plain drag.
    const auto row = [](const char *name, const QString &from, const QString &to, Half half, const QString &rows,
                         const QString &contours, const QStringList &shown = {}, bool branchSelected = false) {
        QTest::newRow(name) << branchSelected << from << to << half << rows << contours << shown;
    };
    row("trunk line before a trunk unit", "L1", "U1", Half::Upper, "node[A1,L2],L1,U1 | U2", fixtureContours);
    // The last tile of the channel a tile moves into ends that channel's loop.
    row("trunk line after a trunk unit", "L1", "U1", Half::Lower, "node[A1,L2],U1,L1 | U2", "L1 | U2");
    row("onto the other channel's cell", "L1", "ch1", Half::Lower, "node[A1,L2],U1 | L1,U2", fixtureContours);
    row("corner's lower half: first in that branch", "L1", "node/corner", Half::Lower, "node[L1,A1,L2],U1 | U2",
        fixtureContours);
    row("corner's upper half: no drop", "L1", "node/corner", Half::Upper, fixtureRows, fixtureContours);
    row("onto a connector: no drop", "L1", "node/connector", Half::Centre, fixtureRows, fixtureContours);
    // A move inside a branch leaves neither channel's end where it was.
    row("own node's corner: first in the own branch", "L2", "node/corner", Half::Upper, "L1,node[L2,A1],U1 | U2",
        "- | -");
    // Dropping a node into its own branch is refused with a message, and the scheme keeps its
    // fixture rows.
    row("node onto its own child: loop refused", "node", "A1", Half::Upper, fixtureRows, fixtureContours,
        { "Error, lopped child and parent." });
    row("node with its branch before a trunk line", "node", "L1", Half::Upper, "node[A1,L2],L1,U1 | U2",
        fixtureContours, { "Do you want copy childs?" });
    row("branch line to the end of the trunk", "L2", "U1", Half::Lower, "L1,node[A1],U1,L2 | U2", "L2 | U2");
    row("a loop end to the end of the other channel", "U2", "U1", Half::Lower, "L1,node[A1,L2],U1,U2 | ", "U2 | -");
    row("channel cell: no drop", "ch0", "U2", Half::Upper, fixtureRows, fixtureContours);
    // With the branch's two tiles selected by a band, one of them drags both; a tile outside the
    // band moves alone.
    row("a selected tile drags the selection", "A1", "U1", Half::Lower, "L1,node[],U1,A1,L2 | U2", "- | -", {}, true);
    row("a tile outside the selection moves alone", "L1", "U1", Half::Upper, "node[A1,L2],L1,U1 | U2", fixtureContours,
        {}, true);
}

// Starts from the fixture, optionally band-selects the branch, drags with the mouse and then
// compares the scheme, its contours and the shown messages with the row.
void TestSchemeInput::dragAndDrop()
{
    QFETCH(bool, branchSelected);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(Half, half);
    QFETCH(QString, rows);
    QFETCH(QString, contours);
    QFETCH(QStringList, shown);

    InputScheme scheme;
    QVERIFY(scheme.ready());
    QCOMPARE(scheme.rows(), fixtureRows);
    QCOMPARE(scheme.contours(), fixtureContours);
    // selectBranch is expected to leave exactly the branch's two tiles selected; the assertion
    // guards the rows that depend on that.
    if (branchSelected) {
        scheme.selectBranch();
        QCOMPARE(scheme.view.selectedIndexes().size(), 2);
    }
    // A null point means the name or place was not found, which would make the drag meaningless,
    // so both ends are checked first.
    const QPoint source = scheme.point(from, Half::Centre);
    const QPoint target = scheme.point(to, half);
    QVERIFY(!source.isNull());
    QVERIFY(!target.isNull());
    // Children are copied along when asked.
    prompter().answers.enqueue(0);

    scheme.drag(source, target);
    // Lets any work the drop queued on the event loop run before the scheme is read.
    QCoreApplication::processEvents();

    QCOMPARE(scheme.rows(), rows);
    QCOMPARE(scheme.contours(), contours);
    QCOMPARE(shownTexts(), shown);
    // The scene shows the scheme as it now is: a cell of a moved-away row would name nothing.
    for (QGraphicsItem *item : scheme.view.cells())
        QVERIFY(static_cast<QTile *>(item)->index().isValid());
}

// Delete on an empty selection adds no history entry and no rebuild. A band then selects three
// tiles, and one Delete removes them together as a single entry with a single rebuild.
void TestSchemeInput::bandSelectionAndDelete()
{
    InputScheme scheme;
    QVERIFY(scheme.ready());
    Receiver *history = scheme.view.receiver();
    // Counts the action manager's update signals, so the number of view rebuilds can be checked
    // after each step.
    QSignalSpy updates(scheme.view.actionManager(), &ActionManager::update);

    // Nothing selected: Delete changes nothing.
    QTest::keyClick(&scheme.view, Qt::Key_Delete);
    QCOMPARE(scheme.rows(), fixtureRows);
    // The history starts with one entry before any edit; it is still one, so the empty Delete
    // recorded nothing.
    QCOMPARE(history->size(), 1);
    QCOMPARE(updates.count(), 0);

    // The band holds the branch's two tiles and the trunk unit beside them, wholly.
    const QPointF from(-3 * Cell - 16, 4 * Cell - 8);
    const QPointF to(8, 6 * Cell + 8);
    // The band must start on empty space: a press on a tile would begin a drag instead of a band.
    QVERIFY(scheme.view.items(scheme.view.mapFromScene(from)).isEmpty());
    scheme.band(from, to);
    QModelIndexList expected { scheme.indexNamed("A1"), scheme.indexNamed("L2"), scheme.indexNamed("U1") };
    QModelIndexList selected = scheme.view.selectedIndexes();
    // Both lists are sorted before comparing, because the order of selectedIndexes is not what the
    // test checks.
    std::sort(expected.begin(), expected.end());
    std::sort(selected.begin(), selected.end());
    QCOMPARE(selected, expected);
    QCOMPARE(updates.count(), 0);

    QTest::keyClick(&scheme.view, Qt::Key_Delete);
    // A1, L2 and U1 are gone, leaving L1 and the emptied node in the first channel.
    QCOMPARE(scheme.rows(), QStringLiteral("L1,node[] | U2"));
    QCOMPARE(scheme.contours(), QStringLiteral("- | -"));
    // One new entry for the three removals, so a single undo would bring all three back.
    QCOMPARE(history->size(), 2);
    // The view rebuilds once for the whole removal.
    QCOMPARE(updates.count(), 1);
    QVERIFY(scheme.view.selectedIndexes().isEmpty());
}

// Each row copies the tile under the mouse, or empty space when copied is empty, then pastes while
// hovering another tile or empty space.
void TestSchemeInput::copyAndPaste_data()
{
    QTest::addColumn<QString>("copied");
    QTest::addColumn<QString>("pastedOn");
    QTest::addColumn<bool>("cyrillic");
    QTest::addColumn<QString>("rows");

    const auto row = [](const char *name, const QString &copied, const QString &pastedOn, bool cyrillic,
                         const QString &rows) { QTest::newRow(name) << copied << pastedOn << cyrillic << rows; };
    row("after the hovered tile", "L1", "U1", false, "L1,node[A1,L2],U1,L1 | U2");
    row("into the other channel", "U1", "U2", false, "L1,node[A1,L2],U1 | U2,U1");
    row("Cyrillic layout", "L1", "U1", true, "L1,node[A1,L2],U1,L1 | U2");
    row("empty clipboard", "", "U1", false, fixtureRows);
    row("over empty space", "L1", "", false, fixtureRows);
}

// Copy and paste act on the hovered tile, through the Latin keys or a Cyrillic layout's keys for
// the same physical keys.
void TestSchemeInput::copyAndPaste()
{
    QFETCH(QString, copied);
    QFETCH(QString, pastedOn);
    QFETCH(bool, cyrillic);
    QFETCH(QString, rows);

    InputScheme scheme;
    QVERIFY(scheme.ready());
    // The history size before either key, so the check at the end can tell whether the paste added
    // an entry.
    const int entries = scheme.view.receiver()->size();

    // An empty name means the copy is made over empty space; emptyPoint must still give a usable
    // point.
    const QPoint copyPoint = copied.isEmpty() ? scheme.emptyPoint() : scheme.point(copied, Half::Centre);
    QVERIFY(!copyPoint.isNull());
    scheme.hover(copyPoint);
    if (cyrillic)
        scheme.cyrillicKeys(CyrillicEs, 54);
    else
        scheme.copyKeys();
    // A copy over empty space leaves no valid entry, which is what makes the "empty clipboard" row
    // paste nothing.
    QCOMPARE(validCount(*scheme.view.clipboard()), copied.isEmpty() ? 0 : 1);
    if (!copied.isEmpty())
        QCOMPARE(QModelIndex(scheme.view.clipboard()->first()), scheme.indexNamed(copied));

    const QPoint pastePoint = pastedOn.isEmpty() ? scheme.emptyPoint() : scheme.point(pastedOn, Half::Centre);
    QVERIFY(!pastePoint.isNull());
    scheme.hover(pastePoint);
    if (cyrillic)
        scheme.cyrillicKeys(CyrillicEm, 55);
    else
        scheme.pasteKey();
    QCoreApplication::processEvents();

    QCOMPARE(scheme.rows(), rows);
    // A paste that changed the rows must add exactly one history entry, and one that did not must
    // add none; for example, "after the hovered tile" expects entries + 1.
    QCOMPARE(scheme.view.receiver()->size(), entries + (rows == fixtureRows ? 0 : 1));
}

// After a band selection, clicking a tile selects that tile alone: Ctrl+C then copies the hovered
// tile, not the tiles of the earlier band.
void TestSchemeInput::clickEndsTheBand()
{
    InputScheme scheme;
    QVERIFY(scheme.ready());
    scheme.selectBranch();
    QCOMPARE(scheme.view.selectedIndexes().size(), 2);

    // A plain click on L1 replaces the two-tile band with L1 alone.
    scheme.click(scheme.point(QStringLiteral("L1"), Half::Centre));
    QCOMPARE(scheme.view.selectedIndexes(), QModelIndexList { scheme.indexNamed(QStringLiteral("L1")) });
    scheme.copyKeys();
    QCOMPARE(validCount(*scheme.view.clipboard()), 1);
    QCOMPARE(QModelIndex(scheme.view.clipboard()->first()), scheme.indexNamed(QStringLiteral("L1")));
}

void TestSchemeInput::copyKeysAfterAClick_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("copies");

    // Key sequences in typeKeys' notation: "+" presses a key and "-" lets it go. Only Control held
    // alone while the copy key goes down copies, whichever key is let go first.
    QTest::newRow("Control let go last") << "+Ctrl +C -C -Ctrl" << true;
    QTest::newRow("Control let go first") << "+Ctrl +C -Ctrl -C" << true;
    QTest::newRow("Cyrillic layout, Control let go last") << "+Ctrl +Es -Es -Ctrl" << true;
    QTest::newRow("Cyrillic layout, Control let go first") << "+Ctrl +Es -Ctrl -Es" << true;
    QTest::newRow("C alone") << "+C -C" << false;
    QTest::newRow("C pressed before Control") << "+C +Ctrl -C -Ctrl" << false;
    QTest::newRow("Control and Shift") << "+Ctrl +Shift +C -C -Shift -Ctrl" << false;
}

// The keys as a user presses them after a click on a group, the focus given by the click; a
// copy is then offered for pasting on another tile.
void TestSchemeInput::copyKeysAfterAClick()
{
    QFETCH(QString, keys);
    QFETCH(bool, copies);

    InputScheme scheme;
    QVERIFY(scheme.ready());
    // Focus is taken away first, so that it can only come from the click that follows.
    scheme.view.clearFocus();
    QVERIFY(!scheme.view.hasFocus());

    // Unlike click, userClick is expected to give the view focus, as a user's click would; the
    // next check requires it.
    scheme.userClick(scheme.point(QStringLiteral("U1"), Half::Centre));
    QVERIFY(scheme.view.hasFocus());
    QCOMPARE(scheme.view.selectedIndexes(), QModelIndexList { scheme.indexNamed(QStringLiteral("U1")) });
    scheme.typeKeys(keys);

    // The hovered and selected tile is U1, so a copy must hold U1 and nothing else.
    QCOMPARE(validCount(*scheme.view.clipboard()), copies ? 1 : 0);
    if (copies)
        QCOMPARE(QModelIndex(scheme.view.clipboard()->first()), scheme.indexNamed(QStringLiteral("U1")));
    // Whether Paste is offered on U2 follows from whether the keys copied: a failed copy leaves
    // nothing to offer.
    scheme.click(scheme.point(QStringLiteral("U2"), Half::Centre), Qt::RightButton);
    QCOMPARE(scheme.menu.runs, 1);
    QCOMPARE(scheme.menu.offered.contains(QStringLiteral("Paste")), copies);
}

// Each row right-clicks one place, picks choice from the menu (an empty choice closes it) and
// gives the entries expected on offer and the rows afterwards.
void TestSchemeInput::tileMenu_data()
{
    QTest::addColumn<bool>("band");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QString>("rows");

    const auto row
        = [](const char *name, bool band, const QString &clicked, const QString &choice, const QStringList &offered,
              const QString &rows) { QTest::newRow(name) << band << clicked << choice << offered << rows; };
    // The entries a unit's menu offers when the click is not on a tile of a band.
    const QStringList unitEntries { "Rechange address unit", "Remove looped", "Copy", "Remove" };
    // The band holds the branch's two tiles.
    row("a band tile: the band", true, "A1", "Remove", { "Copy", "Remove" }, "L1,node[],U1 | U2");
    row("outside the band: that tile alone", true, "U1", "Remove", unitEntries, "L1,node[A1,L2] | U2");
    // Closing the menu without a choice leaves the fixture unchanged.
    row("no band, closed without a choice", false, "U1", "", unitEntries, fixtureRows);
    // A connector opens no menu at all, so the menu never runs and no choice is ever applied.
    row("a connector: no menu", true, "node/connector", "Remove", {}, fixtureRows);
}

// The menu records how many times it ran and what it offered, and answers with choice, so a
// menu-driven edit can be checked without a user.
void TestSchemeInput::tileMenu()
{
    QFETCH(bool, band);
    QFETCH(QString, clicked);
    QFETCH(QString, choice);
    QFETCH(QStringList, offered);
    QFETCH(QString, rows);

    InputScheme scheme;
    QVERIFY(scheme.ready());
    if (band) {
        scheme.selectBranch();
        QCOMPARE(scheme.view.selectedIndexes().size(), 2);
    }
    const QPoint at = scheme.point(clicked, Half::Centre);
    QVERIFY(!at.isNull());
    scheme.menu.choice = choice;

    scheme.click(at, Qt::RightButton);
    QCoreApplication::processEvents();

    // No expected entries means the menu must not have run at all.
    QCOMPARE(scheme.menu.runs, offered.isEmpty() ? 0 : 1);
    QCOMPARE(scheme.menu.offered, offered);
    QCOMPARE(scheme.rows(), rows);
}

// Each row hovers one half of a cell and clicks the plus button there, and "Add Node" puts node[]
// before or after the tile, or first in a branch or channel. The rows are repeated at several zoom
// levels.
void TestSchemeInput::plusButton_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QString>("hovered");
    QTest::addColumn<Half>("half");
    QTest::addColumn<bool>("onEdge");
    QTest::addColumn<QString>("rows");

    for (const double zoom : { 0.125, 0.3, 0.5, 1.0 }) {
        const auto row = [zoom](const char *name, const QString &hovered, Half half, const QString &rows) {
            // The zoom is put into the row name, so each of the repeated rows has its own name.
            QTest::addRow("%s, zoom %g", name, zoom) << zoom << hovered << half << false << rows;
        };
        row("lower half of a trunk unit: after it", "U1", Half::Lower, "L1,node[A1,L2],U1,node[] | U2");
        row("upper half of a trunk unit: before it", "U1", Half::Upper, "L1,node[A1,L2],node[],U1 | U2");
        row("lower half of a branch line: after it", "L2", Half::Lower, "L1,node[A1,L2,node[]],U1 | U2");
        row("upper half of a branch line: before it", "L2", Half::Upper, "L1,node[A1,node[],L2],U1 | U2");
        row("a corner: first in its branch", "node/corner", Half::Lower, "L1,node[node[],A1,L2],U1 | U2");
        row("a channel cell: first in the channel", "ch1", Half::Lower, "L1,node[A1,L2],U1 | node[],U2");
    }
    // The button stays in the half it acts for: moving onto any part of it over the cell keeps
    // what it does, however far out the view is.
    for (const double zoom : { 0.125, 0.2, 0.3, 0.5, 1.0 }) {
        const auto row = [zoom](const char *name, const QString &hovered, Half half, const QString &rows) {
            QTest::addRow("%s, zoom %g", name, zoom) << zoom << hovered << half << true << rows;
        };
        row("onto the button from a trunk unit's lower half: after it", "U1", Half::Lower,
            "L1,node[A1,L2],U1,node[] | U2");
        row("onto the button from a trunk unit's upper half: before it", "U1", Half::Upper,
            "L1,node[A1,L2],node[],U1 | U2");
        row("onto the button from a branch line's lower half: after it", "L2", Half::Lower,
            "L1,node[A1,L2,node[]],U1 | U2");
        row("onto the button from a branch line's upper half: before it", "L2", Half::Upper,
            "L1,node[A1,node[],L2],U1 | U2");
    }
}

void TestSchemeInput::plusButton()
{
    QFETCH(double, zoom);
    QFETCH(QString, hovered);
    QFETCH(Half, half);
    QFETCH(bool, onEdge);
    QFETCH(QString, rows);

    InputScheme scheme;
    QVERIFY(scheme.ready());
    // Every row picks "Add Node", so the new node[] in the rows shows where the button acted.
    scheme.menu.choice = QStringLiteral("Add Node");
    scheme.zoomTo(zoom);
    // The zoom is checked first, because every later point depends on the view's scale.
    QVERIFY(qAbs(scheme.view.zoom() - zoom) < 0.001);
    // Centring on the cell keeps the button within the viewport even when zoomed in to 1.
    scheme.view.centerOn(scheme.cell(hovered));
    const QPoint at = scheme.plusPoint(hovered, half, onEdge);
    QVERIFY(!at.isNull());
    // Drawn in the half it acts for.
    const QRectF button = scheme.shownPlusButton()->sceneBoundingRect();
    // Scene y grows downwards, so the lower half's button must start at or below the cell's middle
    // and the upper half's must end at or above it.
    const qreal middle = scheme.cell(hovered)->y() + Cell / 2;
    QVERIFY2(half == Half::Lower ? button.top() >= middle : button.bottom() <= middle,
        qPrintable(
            QStringLiteral("%1 to %2 about the middle").arg(button.top() - middle).arg(button.bottom() - middle)));

    // The button is clicked at the point plusPoint gave; with onEdge that point lies at the
    // button's edge.
    scheme.click(at);
    QCoreApplication::processEvents();

    QCOMPARE(scheme.menu.runs, 1);
    // The plus menu offers these three entries in this order, whatever was hovered.
    QCOMPARE(scheme.menu.offered, (QStringList { "Add Address Unit", "Add Node", "Add Line" }));
    QCOMPARE(scheme.rows(), rows);
}

// Each row opens a dialog by double click, tile menu or plus menu and names the dialog expected;
// an empty name means none opens.
void TestSchemeInput::dialogGestures_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("dialog");

    QTest::newRow("double click on a line") << "double"
                                            << "L1"
                                            << ""
                                            << "AddCableDialog";
    QTest::newRow("double click on a unit") << "double"
                                            << "U1"
                                            << ""
                                            << "AddSensorDialog";
    // A node opens no dialog on double click.
    QTest::newRow("double click on a node") << "double"
                                            << "node"
                                            << ""
                                            << "";
    QTest::newRow("tile menu: resize line") << "menu"
                                            << "L1"
                                            << "Resize line"
                                            << "AddCableDialog";
    QTest::newRow("tile menu: rechange address unit") << "menu"
                                                      << "U1"
                                                      << "Rechange address unit"
                                                      << "AddSensorDialog";
    QTest::newRow("plus menu: add address unit") << "plus"
                                                 << "U1"
                                                 << "Add Address Unit"
                                                 << "AddSensorDialog";
}

// Any gesture other than "double" or "menu" clicks the plus button in the lower half of the
// target.
void TestSchemeInput::dialogGestures()
{
    QFETCH(QString, gesture);
    QFETCH(QString, target);
    QFETCH(QString, choice);
    QFETCH(QString, dialog);

    InputScheme scheme;
    QVERIFY(scheme.ready());
    scheme.menu.choice = choice;
    if (gesture == QLatin1String("double"))
        scheme.doubleClick(scheme.point(target, Half::Centre));
    else if (gesture == QLatin1String("menu"))
        scheme.click(scheme.point(target, Half::Centre), Qt::RightButton);
    else
        scheme.click(scheme.plusPoint(target, Half::Lower));
    QCoreApplication::processEvents();

    // Joined with commas, so a row expecting one dialog fails if two open, and "" means no dialog
    // was opened.
    QCOMPARE(scheme.dialogs.join(QLatin1Char(',')), dialog);
    // Opening a dialog must not itself change the scheme.
    QCOMPARE(scheme.rows(), fixtureRows);
}

// One row for each input that could edit the scheme while calculate mode is on.
void TestSchemeInput::calculateModeOnlyEnds_data()
{
    QTest::addColumn<QString>("gesture");

    for (const char *gesture : { "plus menu", "drag", "tile menu", "double click", "C", "V", "Delete", "undo", "redo" })
        QTest::newRow(gesture) << QString::fromLatin1(gesture);
}

// In calculate mode any editing gesture only leaves the mode: no menu, no dialog, no edit and no
// history step, with the clipboard and the selection kept.
void TestSchemeInput::calculateModeOnlyEnds()
{
    QFETCH(QString, gesture);

    InputScheme scheme;
    QVERIFY(scheme.ready());
    // Something to undo and something to redo; then L1 selected and U1 in the clipboard.
    Receiver *history = scheme.view.receiver();
    // The history starts at one entry; two added nodes make three, and one undo moves the index
    // from 2 to 1, leaving one step to redo.
    history->addNode(scheme.indexNamed("U1"), Place::After);
    history->addNode(scheme.indexNamed("U1"), Place::After);
    history->undo();
    QCOMPARE(history->index(), 1);
    scheme.click(scheme.point("L1", Half::Centre));
    QCOMPARE(scheme.view.selectedIndexes(), QModelIndexList { scheme.indexNamed("L1") });
    scheme.hover(scheme.point("U1", Half::Centre));
    scheme.copyKeys();
    QCOMPARE(scheme.view.clipboard()->size(), 1);
    // The menu answer is set in case a menu opens by mistake; it would then make a visible edit
    // that the checks below would catch.
    scheme.menu.choice = gesture == QLatin1String("plus menu") ? QStringLiteral("Add Node") : QStringLiteral("Remove");

    // viewVoltageDown(true) is what this test uses to enter calculate mode.
    scheme.view.viewVoltageDown(true);
    QVERIFY(scheme.view.isCalculateMode());
    // The rows and a copy of the clipboard are taken after entering the mode, so they can be
    // compared after the gesture.
    const QString rows = scheme.rows();
    const QList<QPersistentModelIndex> clipboard = *scheme.view.clipboard();
    // Counts the signal for leaving calculate mode by user input; each gesture must raise it
    // exactly once.
    QSignalSpy left(&scheme.view, &TileViewWidget::userOffCalculateMode);

    if (gesture == QLatin1String("plus menu")) {
        scheme.click(scheme.plusPoint("U1", Half::Lower));
    } else if (gesture == QLatin1String("drag")) {
        scheme.drag(scheme.point("L1", Half::Centre), scheme.point("U1", Half::Lower));
    } else if (gesture == QLatin1String("tile menu")) {
        scheme.click(scheme.point("U1", Half::Centre), Qt::RightButton);
    } else if (gesture == QLatin1String("double click")) {
        scheme.doubleClick(scheme.point("U1", Half::Centre));
    } else if (gesture == QLatin1String("C")) {
        scheme.hover(scheme.point("L1", Half::Centre));
        scheme.copyKeys();
    } else if (gesture == QLatin1String("V")) {
        scheme.hover(scheme.point("U1", Half::Centre));
        scheme.pasteKey();
    } else if (gesture == QLatin1String("Delete")) {
        QTest::keyClick(&scheme.view, Qt::Key_Delete);
    } else if (gesture == QLatin1String("undo")) {
        scheme.view.undo();
    } else {
        scheme.view.redo();
    }
    QCoreApplication::processEvents();

    // The gesture ended the mode and did nothing else, as the checks below confirm.
    QVERIFY(!scheme.view.isCalculateMode());
    QCOMPARE(left.count(), 1);
    QCOMPARE(scheme.menu.runs, 0);
    QCOMPARE(scheme.dialogs, QStringList());
    QCOMPARE(scheme.rows(), rows);
    // Still three entries with the index at 1: neither undo nor redo moved through the history,
    // and nothing was added.
    QCOMPARE(history->size(), 3);
    QCOMPARE(history->index(), 1);
    QCOMPARE(*scheme.view.clipboard(), clipboard);
    // A double click begins with a click, which selects what it falls on.
    const QString selected = gesture == QLatin1String("double click") ? "U1" : "L1";
    QCOMPARE(scheme.view.selectedIndexes(), QModelIndexList { scheme.indexNamed(selected) });
}

// A paste is undone and redone through the view. The view's undo empties the clipboard, clears the
// selection and current tile, and signals edited(true). An undo through the receiver alone keeps
// the clipboard, whose entry then names a tile that is gone.
void TestSchemeInput::undoAndRedo()
{
    InputScheme scheme;
    QVERIFY(scheme.ready());
    const QString pasted = QStringLiteral("L1,node[A1,L2],U1,L1 | U2");
    scheme.hover(scheme.point("L1", Half::Centre));
    scheme.copyKeys();
    scheme.hover(scheme.point("U1", Half::Centre));
    scheme.pasteKey();
    QCOMPARE(scheme.rows(), pasted);
    scheme.click(scheme.point("L2", Half::Centre));
    QCOMPARE(scheme.view.selectedIndexes().size(), 1);
    // The clipboard as it was before the undo, kept to show that its entry stops naming a row.
    const QList<QPersistentModelIndex> held = *scheme.view.clipboard();
    QCOMPARE(held.size(), 1);
    // Counts the current-tile reset and the edited signals that each undo or redo must emit
    // exactly once.
    QSignalSpy cleared(&scheme.view, &TileViewWidget::resetCurrentTile);
    QSignalSpy edited(&scheme.view, &TileViewWidget::edited);

    scheme.view.undo();
    QCOMPARE(scheme.rows(), fixtureRows);
    // The view's undo empties the clipboard, so the paste that follows must change nothing.
    QVERIFY(scheme.view.clipboard()->isEmpty());
    // The restored tree holds new items: what was held before names none of them.
    QVERIFY(!held.first().isValid());
    QVERIFY(scheme.view.selectedIndexes().isEmpty());
    QCOMPARE(cleared.count(), 1);
    QCOMPARE(edited.count(), 1);
    QCOMPARE(edited.first().first().toBool(), true);
    scheme.hover(scheme.point("U1", Half::Centre));
    scheme.pasteKey();
    QCOMPARE(scheme.rows(), fixtureRows);

    // Redo brings back the paste and emits the same two signals once more.
    scheme.view.redo();
    QCOMPARE(scheme.rows(), pasted);
    QCOMPARE(cleared.count(), 2);
    QCOMPARE(edited.count(), 2);
    QCOMPARE(edited.last().first().toBool(), true);

    // Kept across a restore that did not empty it, the clipboard names a tile that is gone: V
    // pastes nothing.
    scheme.hover(scheme.point("L1", Half::Centre));
    scheme.copyKeys();
    QCOMPARE(scheme.view.clipboard()->size(), 1);
    // Undo straight through the receiver, not through the view: the clipboard keeps its entry, but
    // the entry is no longer valid.
    scheme.view.receiver()->undo();
    QCOMPARE(scheme.view.clipboard()->size(), 1);
    QVERIFY(!scheme.view.clipboard()->first().isValid());
    const int index = scheme.view.receiver()->index();
    scheme.hover(scheme.point("U1", Half::Centre));
    scheme.pasteKey();
    QCOMPARE(scheme.rows(), fixtureRows);
    // The paste added no history step, so the index did not move.
    QCOMPARE(scheme.view.receiver()->index(), index);
}

// Each row may first turn the wheel once by firstDelta, then turns it steps times by delta; taken
// is how many of those steps are expected to change the zoom.
void TestSchemeInput::zoom_data()
{
    QTest::addColumn<int>("firstDelta");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("taken");

    // 0.5 * 1.00107^(120 k) stays within [0.125, 1] for k from -10 to 5.
    QTest::newRow("in: stops before 1") << 0 << 120 << 8 << 5;
    // Ten steps out give 0.5 * 1.00107^-1200, about 0.139; an eleventh would give about 0.122,
    // below 0.125, so the last four are dropped.
    QTest::newRow("out: stops before 0.125") << 0 << -120 << 14 << 10;
    // 1.00107^648 brings 0.5 just below 1; any step in then goes above 1.
    QTest::newRow("in at zoom 1: nothing") << 648 << 120 << 1 << 0;
    QTest::newRow("the least step in at zoom 1: nothing") << 648 << 1 << 1 << 0;
}

// The zoom starts at 0.5 and each Ctrl+wheel notch multiplies it by 1.00107 to the power of the
// angle delta. A notch that would leave [0.125, 1] is dropped whole rather than clamped, as the
// exact check shows.
void TestSchemeInput::zoom()
{
    QFETCH(int, firstDelta);
    QFETCH(int, delta);
    QFETCH(int, steps);
    QFETCH(int, taken);

    InputScheme scheme;
    QVERIFY(scheme.ready());
    QCOMPARE(scheme.view.zoom(), 0.5);
    const QPointF at = scheme.view.viewport()->rect().center();
    // Sends a vertical angle delta with Control held to the viewport's centre, as a Ctrl+wheel
    // turn there.
    const auto wheel = [&](int angle) {
        QWheelEvent event(at, scheme.view.viewport()->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, angle),
            Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(scheme.view.viewport(), &event);
    };
    if (firstDelta != 0)
        wheel(firstDelta);
    // For firstDelta 648 this is about 0.99986, just inside the upper bound.
    const double start = 0.5 * std::pow(1.00107, firstDelta);
    COMPARE_NEAR(scheme.view.zoom(), start);

    for (int step = 0; step < steps; ++step)
        wheel(delta);

    // Five notches in give 0.5 * 1.00107^600, about 0.95, and a sixth would go past 1, so the "in"
    // row expects 5 of its 8 taken.
    const double expected = start * std::pow(1.00107, delta * taken);
    QVERIFY2(qAbs(scheme.view.zoom() - expected) < 1e-9,
        qPrintable(QStringLiteral("%1 != %2").arg(scheme.view.zoom()).arg(expected)));
    // The view's horizontal scale must match the reported zoom, so the drawn scale follows the
    // zoom.
    QVERIFY(qAbs(scheme.view.transform().m11() - expected) < 1e-9);
    QVERIFY(scheme.view.zoom() <= 1 && scheme.view.zoom() >= 0.125);
}

// Two views share one clipboard. After the view it was copied from is destroyed, the entry stays
// in the other's clipboard but names nothing, so the other view neither pastes it nor offers
// Paste.
void TestSchemeInput::closedTabLeavesClipboardEmpty()
{
    InputScheme other;
    QScopedPointer<InputScheme> closed(new InputScheme);
    // other now reads and writes the clipboard owned by closed's view, so a copy in closed is seen
    // in other.
    other.view.setClipboard(closed->view.clipboard());
    QVERIFY(closed->ready());
    closed->hover(closed->point("L1", Half::Centre));
    closed->copyKeys();
    QCOMPARE(other.view.clipboard()->size(), 1);
    QVERIFY(other.view.clipboard()->first().isValid());

    // Destroys closed's view and model, which invalidates the persistent index the shared
    // clipboard holds.
    closed.reset();

    QVERIFY(other.ready());
    // The entry is still there, since first() is read, but it no longer names a row.
    QVERIFY(!other.view.clipboard()->first().isValid());
    // The history size before the paste, to prove that pasting the stale entry adds nothing.
    const int entries = other.view.receiver()->size();
    other.hover(other.point("U1", Half::Centre));
    other.pasteKey();
    QCOMPARE(other.rows(), fixtureRows);
    QCOMPARE(other.view.receiver()->size(), entries);
    // Nor does the tile menu offer to paste it.
    other.click(other.point("U1", Half::Centre), Qt::RightButton);
    QCOMPARE(other.menu.runs, 1);
    QVERIFY(!other.menu.offered.contains(QStringLiteral("Paste")));
}

// Each row puts the mouse on one place and gives the tool tip text expected there.
void TestSchemeInput::toolTips_data()
{
    // A tile's own cell, "NAME label" the unit name beside a unit, "NAME length" the length beside
    // a line, or "empty" where nothing lies.
    QTest::addColumn<QString>("place");
    // What the tip shows: a unit's name, a line's cable and size, or a length.
    QTest::addColumn<QString>("shown");

    QTest::newRow("unit cell under the hover mark") << "U2"
                                                    << "U2";
    QTest::newRow("unit cell in a branch") << "A1"
                                           << "A1";
    QTest::newRow("line cell") << "L1"
                               << "L1 (size)";
    QTest::newRow("unit name beside its cell") << "U2 label"
                                               << "U2";
    QTest::newRow("length beside its line") << "L1 length"
                                            << "length";
    QTest::newRow("empty space") << "empty"
                                 << "";
}

// The place's first word names a tile and the rest, if any, picks an item beside it. The mouse is
// moved there, a tool tip event is sent, and the shown tip is compared with the expected text
// after its placeholders are filled from the tile's data.
void TestSchemeInput::toolTips()
{
    QFETCH(QString, place);
    QFETCH(QString, shown);

    InputScheme scheme;
    QVERIFY(scheme.ready());
    // "L1 length" gives name L1 and part "length"; "U2" gives an empty part, meaning the tile's
    // own cell.
    const QString name = place.section(QLatin1Char(' '), 0, 0);
    const QString part = place.section(QLatin1Char(' '), 1);
    const QModelIndex tile = scheme.indexNamed(name);
    QRectF beside;
    // The name label is found by its text, and the length item by the tile its QTile data names.
    if (part == QLatin1String("label")) {
        for (QGraphicsItem *label : scheme.view.nameLabels()) {
            if (textOf(label) == name)
                beside = label->sceneBoundingRect();
        }
    } else if (part == QLatin1String("length")) {
        for (CableLengthItem *length : scheme.view.lengthItems()) {
            if (length->data(0).value<QTile *>()->index() == tile)
                beside = length->sceneBoundingRect();
        }
    }
    const QPoint at = name == QLatin1String("empty") ? scheme.emptyPoint()
        : part.isEmpty()                             ? scheme.point(name, Half::Upper)
                                                     : scheme.view.mapFromScene(beside.center());
    // A point beside a tile must not itself hit a tile, or the tip would come from the tile's own
    // cell.
    QVERIFY(!at.isNull());
    QVERIFY(part.isEmpty() || scheme.view.tileAt(at) == nullptr);
    // "size" stands for the tile's Size data followed by " mm", so "L1 (size)" expects the cable
    // name and its size.
    shown.replace(QLatin1String("size"), tile.data(TileRole::Size).toString() + QStringLiteral(" mm"));
    // Up to six significant digits, so a length of 12.5 gives "Length cable = 12.5m".
    if (shown == QLatin1String("length"))
        shown = QStringLiteral("Length cable = ") + QString::number(tile.data(TileRole::Length).toDouble(), 'g', 6)
            + QLatin1Char('m');

    // The mouse comes to rest there: the hover marks and the items' own hover handling come first.
    scheme.hover(at);
    // A tool tip event at the rested point, sent to the viewport, where the view answers with the
    // tip.
    QHelpEvent help(QEvent::ToolTip, at, scheme.view.viewport()->mapToGlobal(at));
    QApplication::sendEvent(scheme.view.viewport(), &help);
    QCOMPARE(QToolTip::text(), shown);
    // Hidden so that the next row does not start with this row's tip still shown.
    QToolTip::hideText();
}

QTEST_MAIN(TestSchemeInput)
#include "tst_schemeinput.moc"
