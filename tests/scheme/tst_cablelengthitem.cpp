/*
 * Exercises CableLengthItem, the editable cable-length label of a scheme line, both inside a live
 * TileViewWidget and on its own. LineScheme builds a scheme with one line and shows it in an
 * active view. For each edited signal the view sends, it records the length the line holds at that
 * moment. A test clicks the item, types through LineScheme::type, then checks the recorded steps,
 * the stored length and the text shown. A committed edit is expected to leave the item alive until
 * events are processed and then replace it, so the tests watch it through QPointer.
 */
#include "../calculation/schemebuilder.h"
#include "cablelengthitem.h"
#include "qtile.h"
#include "testfixture.h"
#include "tileviewwidget.h"
#include "vornviewmodel.h"

#include <QApplication>
#include <QClipboard>
#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QScopedPointer>
#include <QSignalSpy>
#include <QStyleOptionGraphicsItem>
#include <QtTest>

namespace {

// Each step the history records, with the length the line held then.
struct RecordedSteps
{
    // One entry per edited signal, holding the stored length read when the signal arrived; it
    // stays empty when a commit writes nothing, which several tests assert.
    QVector<double> lengthsM;
};

// One line on channel 0 of a controller, shown in an active view.
class LineScheme
{
public:
    // The order matters: the line must exist before the model is built over the builder's
    // controller, the edited connection is made before any click so the first step is caught, and
    // the window is made active so QTest's key clicks reach the view.
    explicit LineScheme(double lengthM)
    {
        // The new line is the first tile of channel 0, path {0, 0}, which storedLengthM and
        // setStoredLength address.
        m_builder.line({ 0 }, 1.0, 1.0, lengthM);
        m_model.reset(new VORNViewModel(m_builder.controller()));
        view.setModel(m_model.data());
        QObject::connect(&view, &TileViewWidget::edited, [this] { editing.lengthsM.append(storedLengthM()); });
        view.resize(800, 600);
        view.show();
        QApplication::setActiveWindow(&view);
    }

    // Waits for activation and requires exactly one length item, so that item() below is this
    // line's label.
    bool ready() { return QTest::qWaitForWindowActive(&view) && view.lengthItems().size() == 1; }
    // QList::value returns nullptr when the list is empty, so a test that skipped ready() gets a
    // null pointer rather than an out-of-range read.
    CableLengthItem *item() const { return view.lengthItems().value(0); }
    // Reads the model, not the item, so it shows what a commit actually wrote rather than what is
    // displayed.
    double storedLengthM() const { return m_builder.at({ 0, 0 }).data(TileRole::Length).toDouble(); }
    // The role is the caller's choice: tests pass TileRole::LengthUnclamped to store a value
    // beyond what typing allows, as a file may hold it.
    void setStoredLength(int role, double lengthM) { m_builder.set({ 0, 0 }, role, lengthM); }

    // Scrolls the item into the viewport first; otherwise the mapped centre could fall outside it
    // and the click would miss.
    QPoint itemPoint()
    {
        view.centerOn(item());
        return view.mapFromScene(item()->sceneBoundingRect().center());
    }
    void click() { QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, itemPoint()); }
    // Sent directly: QTest reports every press the view leaves unaccepted.
    void clickAt(const QPoint &point, Qt::MouseButton button)
    {
        // The scene finds the item under the global position.
        const QPoint global = view.viewport()->mapToGlobal(point);
        // The press reports the button as held and the release below reports no held buttons, as
        // after a real click.
        QMouseEvent press(QEvent::MouseButtonPress, point, global, button, button, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, point, global, button, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &release);
    }

    // Keys by character; a few stand for keys with no character of their own.
    void type(const QString &keys)
    {
        // Example: the keys 2, 5, '<', '#' and a carriage return type "25", step left over the 5,
        // delete it and press Return, so "2" is committed.
        for (const QChar c : keys) {
            switch (c.unicode()) {
            case '<':
                QTest::keyClick(&view, Qt::Key_Left);
                break;
            case '>':
                QTest::keyClick(&view, Qt::Key_Right);
                break;
            case '#':
                QTest::keyClick(&view, Qt::Key_Delete);
                break;
            case '\b':
                QTest::keyClick(&view, Qt::Key_Backspace);
                break;
            case '\t':
                QTest::keyClick(&view, Qt::Key_Tab);
                break;
            case '\r':
                QTest::keyClick(&view, Qt::Key_Return);
                break;
            case '\n':
                QTest::keyClick(&view, Qt::Key_Enter);
                break;
            // 0x1b is the Escape character, used by the unchangedCommit rows.
            case 0x1b:
                QTest::keyClick(&view, Qt::Key_Escape);
                break;
            default:
                QTest::keyClick(&view, c.toLatin1());
                break;
            }
        }
    }
    // Empties the text being edited, wherever the click left the cursor.
    void clearText() { type(QString(12, QLatin1Char('>')) + QString(12, QLatin1Char('\b'))); }

private:
    // Declared first, so that they outlive the view and the cells' indexes.
    SchemeBuilder m_builder;
    // Built after the builder has its line, since the model reads the builder's controller.
    QScopedPointer<VORNViewModel> m_model;

public:
    // Public so the tests can compare the recorded steps directly.
    RecordedSteps editing;
    TileViewWidget view;
};

} // namespace

class TestCableLengthItem : public TestFixture
{
    Q_OBJECT

private slots:
    void parseLength_data();
    void parseLength();
    void editing_data();
    void editing();
    void unchangedCommit_data();
    void unchangedCommit();
    void outsideText_data();
    void outsideText();
    void deselectionCommits();
    void rebuildWhileEditing();
    void pressInCalculateMode();
    void otherButtonsDoNotEdit_data();
    void otherButtonsDoNotEdit();
    void toolTip_data();
    void toolTip();
    void withoutLineOrTileView();
    void drawnLikeTheDocument_data();
    void drawnLikeTheDocument();
};

// The clamp applies only to a bare number: "250000" becomes 100000 while "250000 m" keeps 250000.
// Text that is empty, not a number, NaN or infinite yields 0.
void TestCableLengthItem::parseLength_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("lengthM");

    QTest::newRow("zero with unit") << "0 m" << 0.0;
    QTest::newRow("number with unit") << "250 m" << 250.0;
    QTest::newRow("bare number") << "250" << 250.0;
    QTest::newRow("two digits with unit") << "12 m" << 12.0;
    QTest::newRow("fraction with unit") << "12.5 m" << 12.5;
    QTest::newRow("unit without blank") << "7m" << 7.0;
    QTest::newRow("bare number above the maximum") << "250000" << 100000.0;
    QTest::newRow("shown length above the maximum") << "250000 m" << 250000.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("not a number") << "nan" << 0.0;
    QTest::newRow("infinity with unit") << "inf m" << 0.0;
}

void TestCableLengthItem::parseLength()
{
    QFETCH(QString, text);
    QFETCH(double, lengthM);
    QCOMPARE(CableLengthItem::parseLength(text), lengthM);
}

// With clear set, the keys start from empty text; without it, they act on the selection the click
// leaves over the shown number.
void TestCableLengthItem::editing_data()
{
    QTest::addColumn<double>("startM");
    QTest::addColumn<bool>("clear");
    // Typed after the click; see LineScheme::type for the keys without a character.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<double>("committedM");
    QTest::addColumn<QString>("shown");

    QTest::newRow("digits then Return") << 120.0 << true << "250\r" << 250.0 << "250 m";
    QTest::newRow("digits then Enter") << 120.0 << true << "250\n" << 250.0 << "250 m";
    // Trace: after clearing, "2500" leaves the cursor at the end; two Left keys put it between
    // "25" and "00", Delete removes one 0, 7 gives "2570" with the cursor before the last 0, Right
    // moves past it and Backspace removes it, so Return commits 257.
    QTest::newRow("cursor keys, Delete and Backspace edit") << 120.0 << true << "2500<<#7>\b\r" << 257.0 << "257 m";
    // Only digits reach the text, so "2.5" becomes "25" and, in the rows below, "-40" and "4a0m"
    // become "40".
    QTest::newRow("point ignored") << 120.0 << true << "2.5\r" << 25.0 << "25 m";
    QTest::newRow("comma ignored") << 120.0 << true << "2,5\r" << 25.0 << "25 m";
    QTest::newRow("minus ignored") << 120.0 << true << "-40\r" << 40.0 << "40 m";
    QTest::newRow("letters ignored") << 120.0 << true << "4a0m\r" << 40.0 << "40 m";
    QTest::newRow("tab ignored") << 120.0 << true << "2\t5\r" << 25.0 << "25 m";
    // Typing is capped: 250000 commits as 100000.
    QTest::newRow("above the maximum") << 120.0 << true << "250000\r" << 100000.0 << "100000 m";
    // Empty text commits 0, matching parseLength on an empty string.
    QTest::newRow("empty text") << 120.0 << true << "\r" << 0.0 << "0 m";
    // The click selects the number shown, wherever it falls.
    QTest::newRow("digits replace the number shown") << 10.0 << false << "25\r" << 25.0 << "25 m";
    QTest::newRow("digits replace a longer number") << 120.0 << false << "25\r" << 25.0 << "25 m";
    QTest::newRow("Backspace empties the number shown") << 120.0 << false << "\b7\r" << 7.0 << "7 m";
    // The click selects "10"; Right drops the selection with the cursor at its end, so 5 is
    // appended and "105" commits.
    QTest::newRow("a cursor key ends the selection") << 10.0 << false << ">5\r" << 105.0 << "105 m";
}

// A click starts editing; the keys typed end it, and the view writes the value into the line.
void TestCableLengthItem::editing()
{
    QFETCH(double, startM);
    QFETCH(bool, clear);
    QFETCH(QString, keys);
    QFETCH(double, committedM);
    QFETCH(QString, shown);

    LineScheme scheme(startM);
    QVERIFY(scheme.ready());
    QPointer<CableLengthItem> item = scheme.item();
    // A left click must start editing and show the bare number without its unit, formatted as
    // QString::number with 'g' and six significant digits.
    scheme.click();
    QVERIFY(item->isEditing());
    QCOMPARE(item->toPlainText(), QString::number(startM, 'g', 6));
    if (clear)
        scheme.clearText();
    scheme.type(keys);

    // Exactly one step is recorded, and its length already equals the committed one, so the value
    // is written before edited is emitted.
    QCOMPARE(scheme.editing.lengthsM, QVector<double>({ committedM }));
    QCOMPARE(scheme.storedLengthM(), committedM);
    // Right after the commit the old item still exists, no longer editing and showing the number
    // with its unit again.
    QVERIFY(item);
    QVERIFY(!item->isEditing());
    QCOMPARE(item->toPlainText(), shown);

    // The committed edit rebuilds the scene, this item with it.
    QCoreApplication::processEvents();
    // The QPointer turned null, so the old item was deleted; scheme.item() now returns its
    // replacement.
    QVERIFY(item.isNull());
    QCOMPARE(scheme.item()->toPlainText(), shown);
    QVERIFY(!scheme.item()->isEditing());
}

// Second row: 12345.67 is shown as "12345.7", and Escape must restore the stored 12345.67 rather
// than reparse the shown text. The untouched-Return row expects the same, so text equal to what
// was shown counts as no change.
void TestCableLengthItem::unchangedCommit_data()
{
    QTest::addColumn<double>("startM");
    QTest::addColumn<bool>("clear");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");

    QTest::newRow("Escape restores the committed value") << 120.0 << true << "999\x1b"
                                                         << "120 m";
    QTest::newRow("Escape keeps digits beyond the shown six") << 12345.67 << true << "9\x1b"
                                                              << "12345.7 m";
    QTest::newRow("Return on the untouched text") << 12345.67 << false << "\r"
                                                  << "12345.7 m";
    // 150000 exceeds the 100000 that typing allows; both rows expect it kept.
    QTest::newRow("Escape on a length above the maximum") << 150000.0 << true << "5\x1b"
                                                          << "150000 m";
    QTest::newRow("Return on a length above the maximum") << 150000.0 << false << "\r"
                                                          << "150000 m";
}

// A commit that leaves the length as it was writes nothing and records no step: writing the
// length again would cut one longer than the maximum, read from a file, down to the maximum.
void TestCableLengthItem::unchangedCommit()
{
    QFETCH(double, startM);
    QFETCH(bool, clear);
    QFETCH(QString, keys);
    QFETCH(QString, shown);

    // Starts at 1 m, then stores the row's length through the unclamped role, bypassing the typing
    // cap; the repaint comes before the click.
    LineScheme scheme(1);
    QVERIFY(scheme.ready());
    scheme.setStoredLength(TileRole::LengthUnclamped, startM);
    scheme.view.repaint();
    QPointer<CableLengthItem> item = scheme.item();
    scheme.click();
    QVERIFY(item->isEditing());
    if (clear)
        scheme.clearText();
    scheme.type(keys);

    QCOMPARE(scheme.storedLengthM(), startM);
    QVERIFY(scheme.editing.lengthsM.isEmpty());
    // Unlike editing(), the item survives processing events here, so no rebuild followed this
    // commit.
    QCoreApplication::processEvents();
    QVERIFY(item);
    QVERIFY(!item->isEditing());
    QCOMPARE(item->toPlainText(), shown);
}

void TestCableLengthItem::outsideText_data()
{
    QTest::addColumn<QString>("route");

    QTest::newRow("input method") << "input method";
    QTest::newRow("dropped text") << "drop";
    QTest::newRow("paste from the context menu") << "context menu";
}

// Text that does not come through the keys never reaches the length: "1,5" would read as 1.
void TestCableLengthItem::outsideText()
{
    QFETCH(QString, route);

    LineScheme scheme(120);
    QVERIFY(scheme.ready());
    scheme.click();
    scheme.clearText();
    scheme.type(QStringLiteral("25"));
    // Each route tries to insert this text into the edited "25"; Return must still commit exactly
    // 25 as the only step.
    const QString outside = QStringLiteral("1,5");
    const QPoint point = scheme.itemPoint();
    QWidget *viewport = scheme.view.viewport();

    if (route == QLatin1String("input method")) {
        // An input-method commit goes to the view, which passes it on to the focused item.
        QInputMethodEvent event;
        event.setCommitString(outside);
        QApplication::sendEvent(&scheme.view, &event);
    } else if (route == QLatin1String("drop")) {
        // Enter, move and drop are sent in the order a real drag delivers them.
        QMimeData mime;
        mime.setText(outside);
        QDragEnterEvent enter(point, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &enter);
        QDragMoveEvent move(point, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QDropEvent drop(point, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &drop);
    } else {
        // Pastes through the item's own context menu by the action's object name "edit-paste"; the
        // menu is then closed so it does not hold the keyboard for the Return below.
        QApplication::clipboard()->setText(outside);
        QContextMenuEvent event(QContextMenuEvent::Mouse, point, viewport->mapToGlobal(point));
        QApplication::sendEvent(viewport, &event);
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (QAction *action : menu->actions()) {
                if (action->objectName() == QLatin1String("edit-paste"))
                    action->trigger();
            }
            menu->close();
        }
    }
    scheme.type(QStringLiteral("\r"));

    QCOMPARE(scheme.editing.lengthsM, QVector<double>({ 25.0 }));
    QCOMPARE(scheme.storedLengthM(), 25.0);
}

// A press elsewhere on the scheme takes the selection away, which ends the edit as Return does.
void TestCableLengthItem::deselectionCommits()
{
    LineScheme scheme(120);
    QVERIFY(scheme.ready());
    QPointer<CableLengthItem> item = scheme.item();
    scheme.click();
    scheme.clearText();
    scheme.type(QStringLiteral("300"));
    // A point 200 pixels right of and below the item's centre, sent as a direct press and release.
    scheme.clickAt(scheme.itemPoint() + QPoint(200, 200), Qt::LeftButton);

    // The item is still alive and shows "300 m": losing the selection committed just as Return
    // would.
    QVERIFY(item);
    QVERIFY(!item->isEditing());
    QCOMPARE(item->toPlainText(), QStringLiteral("300 m"));
    QCOMPARE(scheme.editing.lengthsM, QVector<double>({ 300.0 }));
    QCOMPARE(scheme.storedLengthM(), 300.0);
}

// A rebuild for another reason deletes the item being edited; the typed text is dropped.
void TestCableLengthItem::rebuildWhileEditing()
{
    LineScheme scheme(120);
    QVERIFY(scheme.ready());
    QPointer<CableLengthItem> item = scheme.item();
    scheme.click();
    // No clearText: the click selected "120", so this 3 replaces it in the editor but is never
    // committed.
    scheme.type(QStringLiteral("3"));
    // The rebuild runs at once: the item is gone without processing events, and the new label
    // shows the untouched 120 m.
    scheme.view.rebuildScene();

    QVERIFY(item.isNull());
    QVERIFY(scheme.editing.lengthsM.isEmpty());
    QCOMPARE(scheme.storedLengthM(), 120.0);
    QCOMPARE(scheme.item()->toPlainText(), QStringLiteral("120 m"));
}

// In calculate mode a press only leaves that mode; the rebuild it queues deletes the item.
void TestCableLengthItem::pressInCalculateMode()
{
    LineScheme scheme(120);
    QVERIFY(scheme.ready());
    // Enters calculate mode; the spy below counts userOffCalculateMode.
    scheme.view.viewVoltageDown(true);
    QSignalSpy left(&scheme.view, &TileViewWidget::userOffCalculateMode);
    QPointer<CableLengthItem> item = scheme.item();
    scheme.click();

    // One click leaves calculate mode and emits the signal once, yet does not start editing.
    QVERIFY(!scheme.view.isCalculateMode());
    QCOMPARE(left.count(), 1);
    QVERIFY(item);
    QVERIFY(!item->isEditing());
    QCOMPARE(item->toPlainText(), QStringLiteral("120 m"));

    QCoreApplication::processEvents();
    QVERIFY(item.isNull());
    QVERIFY(!scheme.item()->isEditing());
    QVERIFY(scheme.editing.lengthsM.isEmpty());
    QCOMPARE(scheme.storedLengthM(), 120.0);
}

void TestCableLengthItem::otherButtonsDoNotEdit_data()
{
    QTest::addColumn<int>("button");

    QTest::newRow("right") << int(Qt::RightButton);
    QTest::newRow("middle") << int(Qt::MiddleButton);
}

// Such a press may give the item focus, but keys then must not write a length it never read.
void TestCableLengthItem::otherButtonsDoNotEdit()
{
    QFETCH(int, button);

    LineScheme scheme(120);
    QVERIFY(scheme.ready());
    QPointer<CableLengthItem> item = scheme.item();
    // Sent through clickAt rather than QTest, for the reason given on that method.
    scheme.clickAt(scheme.itemPoint(), Qt::MouseButton(button));
    QVERIFY(!item->isEditing());
    // A digit, Return and Escape: none of them may change the shown text or record a step.
    scheme.type(QStringLiteral("5\r\x1b"));

    QVERIFY(item);
    QCOMPARE(item->toPlainText(), QStringLiteral("120 m"));
    QVERIFY(scheme.editing.lengthsM.isEmpty());
    QCOMPARE(scheme.storedLengthM(), 120.0);
}

// The tip has no blank before the unit and stays within 0 to 100000: a stored 250000 shows 100000
// and -5 shows 0.
void TestCableLengthItem::toolTip_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<double>("lengthM");
    QTest::addColumn<QString>("tip");

    QTest::newRow("length") << int(TileRole::Length) << 120.5 << "Length cable = 120.5m";
    QTest::newRow("above the maximum") << int(TileRole::LengthUnclamped) << 250000.0 << "Length cable = 100000m";
    QTest::newRow("negative") << int(TileRole::LengthUnclamped) << -5.0 << "Length cable = 0m";
}

void TestCableLengthItem::toolTip()
{
    QFETCH(int, role);
    QFETCH(double, lengthM);
    QFETCH(QString, tip);

    LineScheme scheme(1);
    QVERIFY(scheme.ready());
    scheme.setStoredLength(role, lengthM);
    // The tip is read after a hover enter delivered through the scene.
    QGraphicsSceneHoverEvent hover(QEvent::GraphicsSceneHoverEnter);
    scheme.view.scene()->sendEvent(scheme.item(), &hover);
    QCOMPARE(scheme.item()->toolTip(), tip);
}

// An item whose cell is missing or whose line is gone has no tool tip, and a press edits it
// without a view to ask about calculate mode.
void TestCableLengthItem::withoutLineOrTileView()
{
    QGraphicsScene scene;
    QGraphicsView view(&scene);
    // No cell at all; the scene takes ownership of both items.
    auto *withoutCell = new CableLengthItem(nullptr);
    scene.addItem(withoutCell);
    // The builder is destroyed at the closing brace below, so the tile's index points at a line
    // that no longer exists.
    QTile goneLine(QTile::Vertical);
    {
        SchemeBuilder builder;
        builder.line({ 0 }, 1.0, 1.0, 120.0);
        goneLine.setIndex(builder.at({ 0, 0 }));
    }
    auto *withGoneLine = new CableLengthItem(&goneLine);
    scene.addItem(withGoneLine);

    for (CableLengthItem *item : { withoutCell, withGoneLine }) {
        QGraphicsSceneHoverEvent hover(QEvent::GraphicsSceneHoverEnter);
        scene.sendEvent(item, &hover);
        QVERIFY(item->toolTip().isEmpty());
    }

    // Only withoutCell is clicked; with a plain QGraphicsView there is no TileViewWidget to ask
    // about calculate mode.
    withoutCell->setPlainText(QStringLiteral("75 m"));
    view.resize(400, 300);
    view.show();
    QApplication::setActiveWindow(&view);
    QVERIFY(QTest::qWaitForWindowActive(&view));
    view.centerOn(withoutCell);
    QTest::mouseClick(
        view.viewport(), Qt::LeftButton, {}, view.mapFromScene(withoutCell->sceneBoundingRect().center()));
    QVERIFY(withoutCell->isEditing());
    // Editing drops the unit from the shown text: "75 m" becomes "75".
    QCOMPARE(withoutCell->toPlainText(), QStringLiteral("75"));
}

void TestCableLengthItem::drawnLikeTheDocument_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("short") << QStringLiteral("0 m");
    QTest::newRow("long") << QStringLiteral("100000 m");
    QTest::newRow("exponent") << QStringLiteral("1.23457e+06 m");
    QTest::newRow("cyrillic unit") << QStringLiteral("250 \u043c");
}

// The item draws its text itself until it is edited; it must look and measure as the text
// document it builds then.
void TestCableLengthItem::drawnLikeTheDocument()
{
    QFETCH(QString, text);
    // Paints one item into an image two pixels larger than its bounding rect, shifted by one pixel
    // so strokes on the rect's edge are kept; the call goes through QGraphicsItem and dispatches
    // virtually to the item's own paint.
    const auto render = [](CableLengthItem &item) {
        QImage image(item.boundingRect().size().toSize() + QSize(2, 2), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(1, 1);
        QStyleOptionGraphicsItem option;
        static_cast<QGraphicsItem &>(item).paint(&painter, &option, nullptr);
        return image;
    };
    // drawn stays in its non-editing state, while edited is put into editing below.
    CableLengthItem drawn(nullptr);
    drawn.setFont(TileViewWidget::labelFont());
    drawn.setPlainText(text);
    CableLengthItem edited(nullptr);
    edited.setFont(TileViewWidget::labelFont());
    edited.setPlainText(text);
    // Text interaction is then switched off so no cursor or selection is drawn. The text is set
    // again so both items hold the same string, whatever setEditing did to it.
    edited.setEditing(true, false);
    edited.setTextInteractionFlags(Qt::NoTextInteraction);
    edited.setPlainText(text);

    // Bounds, text, font and every pixel must agree, including for the exponent and Cyrillic rows.
    QCOMPARE(drawn.boundingRect(), edited.boundingRect());
    QCOMPARE(drawn.toPlainText(), edited.toPlainText());
    QCOMPARE(drawn.font(), edited.font());
    QCOMPARE(render(drawn), render(edited));
}

QTEST_MAIN(TestCableLengthItem)
#include "tst_cablelengthitem.moc"
