// Tests of the two dialogs that show the component base in the scheme editor: the address-unit
// dialog with its check/count model and spin-box delegate, and the cable dialog; how they read the
// base, what they return, their column layouts and their reload on a newer base.
#include "addcabledialog.h"
#include "addressunittypes.h"
#include "addsensordialog.h"
#include "apppaths.h"
#include "basechangedflag.h"
#include "basegenerations.h"
#include "comboboxitemdelegate1.h"
#include "qstandarditemmodelproxycheck.h"
#include "testfixture.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTableView>
#include <QtTest>

namespace {

// Two cables of the same name, a cable with unreadable numbers; a kind with its own icon, one
// without, one with a foreign icon path and a type outside the list, a copy of the second, and a
// kind with an unreadable consumption.
const char *const kBase = R"(<ComponentsBase>
    <Cables>
        <Cable Name="Alpha" Size="0.5" Resistance="91.3" Capacity="120"/>
        <Cable Name="Twin" Size="0.8" Resistance="35.7" Capacity="85"/>
        <Cable Name="Twin" Size="1.5" Resistance="10.1" Capacity="62"/>
        <Cable Name="Bad" Size="x" Resistance="-1" Capacity="1"/>
    </Cables>
    <Sensors>
        <Sensor Name="Smoke" Consumption="0.4" MaxCountAddress="1" HasInsulator="0" PathIcon="./Resources/IconAU/au_5.png" TypeAU="24"/>
        <Sensor Name="Heat" Consumption="0.25" MaxCountAddress="2" HasInsulator="1" PathIcon="" TypeAU="23"/>
        <Sensor Name="Module" Consumption="1.5" MaxCountAddress="4" HasInsulator="1" PathIcon="/etc/hosts" TypeAU="99"/>
        <Sensor Name="Heat" Consumption="0.25" MaxCountAddress="2" HasInsulator="1" PathIcon="" TypeAU="23"/>
        <Sensor Name="Broken" Consumption="abc" MaxCountAddress="1" HasInsulator="0" PathIcon="" TypeAU="1"/>
    </Sensors>
</ComponentsBase>
)";

// One cable and one kind whose names appear nowhere in kBase. Writing this file over the user's
// base after the dialogs have loaded lets a reload be told apart from a stale table by the names
// "Fresh" and "New kind" alone.
const char *const kFreshBase = R"(<ComponentsBase>
    <Cables>
        <Cable Name="Fresh" Size="2" Resistance="5.7" Capacity="55"/>
    </Cables>
    <Sensors>
        <Sensor Name="New kind" Consumption="0.1" MaxCountAddress="1" HasInsulator="0" PathIcon="" TypeAU="3"/>
    </Sensors>
</ComponentsBase>
)";

// Collects the display text of every row in one column, top to bottom. A model with no rows gives
// an empty list, which is how the tests express "nothing was read".
QStringList columnTexts(const QAbstractItemModel *model, int column)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, column).data().toString();
    return texts;
}

// Renders each row as its column-1 count, prefixed by "+" when column 0 is checked, and joins the
// rows with spaces. For the four kinds of kBase with only Heat (row 1) ticked at 3, this gives "0
// +3 0 0". A checked row with count 0 shows as "+0".
QString counts(const QAbstractItemModel *model)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row) {
        // Only an exact Qt::Checked earns the "+", so a partially checked state would read as
        // unticked.
        const bool checked = model->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
        texts << (checked ? QStringLiteral("+") : QString()) + model->index(row, 1).data(Qt::EditRole).toString();
    }
    return texts.join(QLatin1Char(' '));
}

// Column indices not hidden in the view, in ascending order, compared against whole layouts such
// as {0, 1}.
QList<int> visibleColumns(const QTableView *view)
{
    QList<int> columns;
    for (int column = 0; column < view->model()->columnCount(); ++column) {
        if (!view->isColumnHidden(column))
            columns << column;
    }
    return columns;
}

// selectedRows lists only rows whose every column is selected, in selection order. Sorting makes
// the comparison independent of the order in which rows were picked.
QList<int> selectedRows(const QTableView *view)
{
    QList<int> rows;
    for (const QModelIndex &index : view->selectionModel()->selectedRows())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Adds one whole row to the selection without clearing earlier ones and without any mouse event.
// The tests use it to see what a selection alone does to the ticks.
void selectRow(QTableView *view, int row)
{
    view->selectionModel()->select(
        view->model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// One "namexcount" entry per returned unit, joined by spaces. Heat with 3 gives "Heatx3", and no
// units give an empty string.
QString describe(const QVector<AddSensorDialog::SelectedUnit> &units)
{
    QStringList texts;
    for (const AddSensorDialog::SelectedUnit &unit : units)
        texts << unit.name + QLatin1Char('x') + QString::number(unit.count);
    return texts.join(QLatin1Char(' '));
}

// Renders an icon to a 32x32 image so that two icons compare by pixels. A null icon gives a null
// QImage, so "no icon" compares equal to an empty expectation.
QImage iconImage(const QIcon &icon)
{
    return icon.isNull() ? QImage() : icon.pixmap(32, 32).toImage();
}

// Raised by uniqueKey on every call, so successive tests in one run never share a key.
int g_keyNumber = 0;

} // namespace

class TestBaseDialogs : public TestFixture
{
    Q_OBJECT

private:
    // The file the dialogs read as the user's base, inside the fixture's data folder.
    QString userBase() const { return dataFolder() + QStringLiteral("/ComponentBase.cbvyx"); }
    // Truncates first, so a shorter text leaves no tail of an earlier one. A failed open makes
    // QVERIFY return from this helper only, while the calling test goes on.
    void writeUserBase(const QByteArray &text)
    {
        QFile file(userBase());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    // An application directory without a starter base, so that only the user's base is read.
    void withoutStarterBase()
    {
        // An empty folder under the fixture's temporary path becomes the application directory, so
        // no starter base can be found.
        const QString dir = tempPath(QStringLiteral("app"));
        QDir().mkpath(dir);
        AppPaths::setApplicationDir(dir);
    }
    QString uniqueKey() const
    {
        // The process id keeps keys of separate test processes apart, and the counter keeps tests
        // of one run apart. The first call in process 1234 gives "tst_basedialogs_1234_1".
        return QStringLiteral("tst_basedialogs_%1_%2").arg(QCoreApplication::applicationPid()).arg(++g_keyNumber);
    }

private slots:
    // QtTest runs each slot that has a _data twin once per row the twin adds, with QFETCH reading
    // that row's columns.
    void proxyCheckPairedWrites_data();
    void proxyCheckPairedWrites();
    void countIsTheOnlyEditableColumn_data();
    void countIsTheOnlyEditableColumn();
    void onlyTheMouseTicks_data();
    void onlyTheMouseTicks();

    void baseFiles_data();
    void baseFiles();
    void starterBaseAfterDamagedUserBase();
    void kindIcons_data();
    void kindIcons();

    void selectedUnits_data();
    void selectedUnits();
    void selectedUnitRecord();
    void acceptNeedsAChoice();
    void setUnitForEdit_data();
    void setUnitForEdit();

    void additionallyShowsColumns();
    void columnWidthsPerLayout();

    void lengthField_data();
    void lengthField();
    void setCurrentCable_data();
    void setCurrentCable();

    void reloadOnNewerGeneration();
    void flagNotAttachable();
};

// ---- the check/count model and the delegate ----

void TestBaseDialogs::proxyCheckPairedWrites_data()
{
    // Each row gives the row's state before, which column is written and with what value, and the
    // state expected afterwards.
    QTest::addColumn<bool>("checkedBefore");
    QTest::addColumn<int>("countBefore");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("checkedAfter");
    QTest::addColumn<int>("countAfter");

    // Ticking gives a count of 1, and unticking drops the count to 0. A count of 3 ticks an
    // unticked row. A count of 0 leaves a ticked row ticked (shown as "+0") and an unticked row
    // unticked.
    QTest::newRow("check") << false << 0 << 0 << int(Qt::Checked) << true << 1;
    QTest::newRow("uncheck") << true << 4 << 0 << int(Qt::Unchecked) << false << 0;
    QTest::newRow("count 3 on an unchecked row") << false << 0 << 1 << 3 << true << 3;
    QTest::newRow("count 0 on a checked row") << true << 2 << 1 << 0 << true << 0;
    QTest::newRow("count 0 on an unchecked row") << false << 0 << 1 << 0 << false << 0;
}

void TestBaseDialogs::proxyCheckPairedWrites()
{
    QFETCH(bool, checkedBefore);
    QFETCH(int, countBefore);
    QFETCH(int, column);
    QFETCH(int, value);
    QFETCH(bool, checkedAfter);
    QFETCH(int, countAfter);

    // A one-row model built by hand, with no dialog, so only the model's own setData pairing is
    // exercised.
    QStandardItemModelProxyCheck model;
    auto *name = new QStandardItem(QStringLiteral("Smoke"));
    name->setCheckable(true);
    name->setCheckState(checkedBefore ? Qt::Checked : Qt::Unchecked);
    auto *count = new QStandardItem;
    count->setData(countBefore, Qt::EditRole);
    model.appendRow({ name, count });

    // The check goes in through CheckStateRole on column 0 and the count through EditRole on
    // column 1, the same roles the view and the delegate use.
    const int role = column == 0 ? Qt::CheckStateRole : Qt::EditRole;
    QVERIFY(model.setData(model.index(0, column), value, role));
    QCOMPARE(model.index(0, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked, checkedAfter);
    QCOMPARE(model.index(0, 1).data(Qt::EditRole).toInt(), countAfter);
    // A check-state write must not disturb the name text in the same cell.
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("Smoke"));
}

void TestBaseDialogs::countIsTheOnlyEditableColumn_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    // Row 1 of kBase is the first "Heat". The expected text is what the clicked cell shows once
    // the clicks and typing are over.
    QTest::newRow("name") << 0 << "Heat";
    QTest::newRow("count") << 1 << "3";
    QTest::newRow("consumption") << 2 << "0.25";
}

void TestBaseDialogs::countIsTheOnlyEditableColumn()
{
    QFETCH(int, column);
    QFETCH(QString, text);

    writeUserBase(kBase);
    AddSensorDialog dialog;
    // The extra layout is switched on so that the consumption column 2 is visible and can be
    // clicked.
    dialog.setExtraSettings(true);
    dialog.show();
    // The window must be active for the mouse clicks and the later key clicks to reach the view
    // and the editor.
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTableView *view = dialog.tableView();
    const QModelIndex cell = view->model()->index(1, column);
    const QPoint centre = view->visualRect(cell).center();
    // The single click selects the row, which ticks it with a count of 1. The double click then
    // asks for an editor, and only the count column may open one.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre);

    // The delegate's editor is created as a child of the viewport. No spin box means no editor was
    // opened.
    auto *spin = view->viewport()->findChild<QSpinBox *>();
    QCOMPARE(spin != nullptr, column == 1);
    if (spin) {
        QCOMPARE(spin->maximum(), ComboBoxItemDelegate1::MaxCount);
        QCOMPARE(spin->value(), 1); // the selection gave the row one unit
        // Add's shortcut Return leaves the editor open: the typed count must be in the table already.
        spin->selectAll();
        QTest::keyClicks(spin, QStringLiteral("3"));
        // The typed 3 must already be in the model before Return, because Return accepts the
        // dialog at once.
        QCOMPARE(counts(view->model()), QStringLiteral("0 +3 0 0"));
        QTest::keyClick(spin, Qt::Key_Return);
        // Accepting may finish after the key event returns, so the check retries until the dialog
        // is hidden.
        QTRY_VERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(describe(dialog.selectedUnits()), QStringLiteral("Heatx3"));
    }
    QCOMPARE(cell.data().toString(), text);
    // Columns other than count keep the count of 1 that the selecting click gave row 1.
    QCOMPARE(counts(view->model()), column == 1 ? QStringLiteral("0 +3 0 0") : QStringLiteral("0 +1 0 0"));
}

void TestBaseDialogs::onlyTheMouseTicks_data()
{
    // Steps: "click:R", "shift:R" and "ctrl:R" click row R's name with those modifiers;
    // "count:R=N" opens row R's count editor with the mouse and types N; "key:K" presses K.
    QTest::addColumn<QString>("steps");
    // countsShown is the expected counts() text, and units is the expected describe() text of
    // selectedUnits().
    QTest::addColumn<QString>("countsShown");
    QTest::addColumn<QString>("units");

    // Tab commits the typed 3 and moves focus, but the cell it moves to is not ticked.
    QTest::newRow("Tab after a typed count") << "count:1=3 key:Tab"
                                             << "0 +3 0 0"
                                             << "Heatx3";
    QTest::newRow("two Tabs after a typed count") << "count:1=3 key:Tab key:Tab"
                                                  << "0 +3 0 0"
                                                  << "Heatx3";
    // Moving the current cell with Tab after one click leaves only row 0 ticked.
    QTest::newRow("Tab through the table") << "click:0 key:Tab key:Tab"
                                           << "+1 0 0 0"
                                           << "Smokex1";
    QTest::newRow("arrow keys") << "click:0 key:Down key:Down key:Up"
                                << "+1 0 0 0"
                                << "Smokex1";
    // Shift+Down extends the keyboard selection, yet ticks nothing beyond the clicked row.
    QTest::newRow("Shift and an arrow key") << "click:0 key:Shift+Down"
                                            << "+1 0 0 0"
                                            << "Smokex1";
    // The typed 3 on the first Heat row survives a click on the second Heat row (row 3), which
    // gets 1. The two Heat entries come back separately, in row order.
    QTest::newRow("a click after a typed count") << "count:1=3 click:3"
                                                 << "0 +3 0 +1"
                                                 << "Heatx3 Heatx1";
    // A Shift-click ticks every row of the range 0..2 with one unit each.
    QTest::newRow("Shift-click") << "click:0 shift:2"
                                 << "+1 +1 +1 0"
                                 << "Smokex1 Heatx1 Modulex1";
    // A Control-click adds row 2 alone, leaving row 1 unticked.
    QTest::newRow("Control-click") << "click:0 ctrl:2"
                                   << "+1 0 +1 0"
                                   << "Smokex1 Modulex1";
}

// Rows picked with the mouse count one unit each; keys that only move through the table, and
// the editor a count was typed in, tick nothing more.
void TestBaseDialogs::onlyTheMouseTicks()
{
    QFETCH(QString, steps);
    QFETCH(QString, countsShown);
    QFETCH(QString, units);

    writeUserBase(kBase);
    AddSensorDialog dialog;
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTableView *view = dialog.tableView();
    const auto centre
        = [view](int row, int column) { return view->visualRect(view->model()->index(row, column)).center(); };
    // A step like "count:1=3" splits at its first colon into kind "count" and what "1=3". The
    // count then splits at "=" into the row and the typed text.
    for (const QString &step : steps.split(QLatin1Char(' '))) {
        const QString kind = step.section(QLatin1Char(':'), 0, 0);
        const QString what = step.section(QLatin1Char(':'), 1);
        if (kind == QLatin1String("key")) {
            // QKeySequence parses names like "Shift+Down". The first combination's key and
            // modifier bits are separated with the modifier mask.
            const QKeySequence key(what);
            // Keys go wherever focus is: the spin box after a count step, otherwise the table.
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus);
            QTest::keyClick(focus, Qt::Key(key[0] & ~Qt::KeyboardModifierMask),
                Qt::KeyboardModifiers(key[0] & Qt::KeyboardModifierMask));
        } else if (kind == QLatin1String("count")) {
            // Same click-then-double-click as in countIsTheOnlyEditableColumn. The click ticks the
            // row, and the double click opens the count editor.
            const QPoint at = centre(what.section(QLatin1Char('='), 0, 0).toInt(), 1);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            auto *spin = view->viewport()->findChild<QSpinBox *>();
            QVERIFY(spin);
            spin->selectAll();
            QTest::keyClicks(spin, what.section(QLatin1Char('='), 1));
        } else {
            // "shift", "ctrl" and any other kind all click the name column, and only the modifiers
            // differ.
            const Qt::KeyboardModifiers modifiers = kind == QLatin1String("shift") ? Qt::ShiftModifier
                : kind == QLatin1String("ctrl")                                    ? Qt::ControlModifier
                                                                                   : Qt::NoModifier;
            QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, centre(what.toInt(), 0));
        }
    }

    QCOMPARE(counts(view->model()), countsShown);
    QCOMPARE(describe(dialog.selectedUnits()), units);
}

// ---- reading the base ----

void TestBaseDialogs::baseFiles_data()
{
    QTest::addColumn<QByteArray>("content"); // "<dir>": a folder in the file's place; empty: no file
    QTest::addColumn<QString>("cableMessage");
    QTest::addColumn<QStringList>("cables");
    QTest::addColumn<QString>("unitMessage");
    QTest::addColumn<QStringList>("units");

    // The expected names from kBase: "Bad" and "Broken" are missing, while both "Twin" cables and
    // both "Heat" kinds stay, in file order.
    const QStringList cables { "Alpha", "Twin", "Twin" };
    const QStringList units { "Smoke", "Heat", "Module", "Heat" };
    // The error texts each dialog is expected to report. A cable failure and a kind failure give
    // different texts for the same file.
    const QString notOpen = QStringLiteral("File base is not open!");
    const QString noCables = QStringLiteral("Document base cables is not opening!");
    const QString noUnits = QStringLiteral("Document base with address units is not opening!");
    // A base whose Sensors element precedes Cables. Both dialogs are expected to reject it.
    const QByteArray sensorsFirst = "<ComponentsBase><Sensors><Sensor Name=\"S\"/></Sensors>"
                                    "<Cables><Cable Name=\"C\" Size=\"1\"/></Cables></ComponentsBase>";

    QTest::newRow("valid base") << QByteArray(kBase) << QString() << cables << QString() << units;
    // With no file and no starter base, both tables stay empty and nothing is reported.
    QTest::newRow("no file") << QByteArray() << QString() << QStringList() << QString() << QStringList();
    QTest::newRow("sensors first") << sensorsFirst << noCables << QStringList() << noUnits << QStringList();
    // Cables are read from a base with no Sensors element, while the kind dialog reports its own
    // error.
    QTest::newRow("cables without sensors")
        << QByteArray("<ComponentsBase><Cables><Cable Name=\"C\" Size=\"1\"/></Cables></ComponentsBase>") << QString()
        << QStringList { "C" } << noUnits << QStringList();
    // A declaration line before the root makes both dialogs report, even though the rest is kBase
    // unchanged.
    QTest::newRow("declaration first") << QByteArray("<?xml version=\"1.0\"?>\n") + kBase << noCables << QStringList()
                                       << noUnits << QStringList();
    QTest::newRow("not XML") << QByteArray("Name;Size\nAlpha;0.5\n") << noCables << QStringList() << noUnits
                             << QStringList();
    // A folder in the file's place cannot be opened, so each dialog gives the "not open" text
    // instead of the parse text.
    QTest::newRow("unreadable") << QByteArray("<dir>") << notOpen << QStringList() << notOpen << QStringList();
}

void TestBaseDialogs::baseFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, cableMessage);
    QFETCH(QStringList, cables);
    QFETCH(QString, unitMessage);
    QFETCH(QStringList, units);

    // Without this, a missing or damaged user base would be replaced by the starter base and the
    // tables would not be empty.
    withoutStarterBase();
    // "<dir>" is the row's sentinel for putting a folder at the file's path.
    if (content == "<dir>")
        QVERIFY(QDir().mkpath(userBase()));
    else if (!content.isEmpty())
        writeUserBase(content);

    // An empty text means no message at all. Otherwise exactly one error is expected, with an Ok
    // button, no parent and the dialog's own window icon. The reset makes the next dialog's check
    // count only its own message.
    const auto checkMessage = [this](const QString &text, const QString &iconFile) {
        if (text.isEmpty()) {
            QVERIFY(prompter().messages.isEmpty());
            return;
        }
        QCOMPARE(prompter().messages.size(), 1);
        const Prompter::Message &message = prompter().messages.first();
        QCOMPARE(message.title, QStringLiteral("Error"));
        QCOMPARE(message.text, text);
        QCOMPARE(message.buttons, QStringList { QStringLiteral("Ok") });
        QCOMPARE(message.parent, nullptr);
        QVERIFY2(message.windowIcon.endsWith(iconFile), qPrintable(message.windowIcon));
        prompter().reset();
    };

    // The messages are checked right after construction, so reading and reporting happen while the
    // dialog is built.
    AddCableDialog cableDialog;
    checkMessage(cableMessage, QStringLiteral("/Resources/IconWindow/line_icon.png"));
    QCOMPARE(columnTexts(cableDialog.cableModel(), 0), cables);

    AddSensorDialog unitDialog;
    checkMessage(unitMessage, QStringLiteral("/Resources/IconWindow/au_icon.png"));
    QCOMPARE(columnTexts(unitDialog.unitModel(), 0), units);
}

// The starter base is not hidden here, so the fixture's application directory with its starter
// file stays in use.
void TestBaseDialogs::starterBaseAfterDamagedUserBase()
{
    // The user's base is damaged: it is reported, and the starter base is shown instead.
    writeUserBase("<Cables/>");
    AddCableDialog cableDialog;
    AddSensorDialog unitDialog;
    QCOMPARE(prompter().messages.size(), 2);
    const QString starter = AppPaths::applicationDir() + QStringLiteral("/ComponentBase.cbvyx");
    // Guards the row-count checks below, which would mean nothing if no starter file existed.
    QVERIFY(QFile::exists(starter));
    QVERIFY(cableDialog.cableModel()->rowCount() > 0);
    QVERIFY(unitDialog.unitModel()->rowCount() > 0);
    // The starter base's numbers are shown as the file holds them.
    const QAbstractItemModel *cables = cableDialog.cableModel();
    // Column 2 of the cable table is resistance, and its values are compared as text.
    QCOMPARE(cables->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Resistance, Ohm/km"));
    QVERIFY(columnTexts(cables, 2).contains(QStringLiteral("91.3")));
}

void TestBaseDialogs::kindIcons_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("standard");
    // The picture path is resolved through AppPaths, so the expected icon loads from the same
    // place the dialog uses.
    QTest::addColumn<QString>("picture"); // under the application directory; empty: no icon

    QTest::newRow("own icon") << 0 << false << "Resources/IconAU/au_5.png";
    // In standard mode the kind's own icon is ignored for the picture named by its TypeAU: Smoke's
    // 24 gives icons_gost_48/24.png.
    QTest::newRow("own icon, standard mode") << 0 << true << "Resources/IconTileView/icons_gost_48/24.png";
    // An empty icon path falls back to the TypeAU picture even outside standard mode: Heat's 23
    // gives 23.png.
    QTest::newRow("no icon path") << 1 << false << "Resources/IconTileView/icons_gost_48/23.png";
    // An absolute path plus type 99, which is not in the list, gives no icon in either mode.
    QTest::newRow("foreign path, type outside the list") << 2 << false << "";
    QTest::newRow("type outside the list, standard mode") << 2 << true << "";
}

void TestBaseDialogs::kindIcons()
{
    QFETCH(int, row);
    QFETCH(bool, standard);
    QFETCH(QString, picture);

    writeUserBase(kBase);
    AddSensorDialog dialog;
    dialog.setStandardIcons(standard);
    // The icon is read from column 0's DecorationRole.
    const QIcon icon = dialog.unitModel()->index(row, 0).data(Qt::DecorationRole).value<QIcon>();
    const QImage expected = picture.isEmpty() ? QImage() : iconImage(QIcon(AppPaths::resolve(picture)));
    // Makes sure the expected picture really loaded, so two null images cannot pass as a match.
    QVERIFY(picture.isEmpty() || !expected.isNull());
    QCOMPARE(iconImage(icon), expected);
    // A type outside the list has no caption.
    QCOMPARE(dialog.unitModel()->index(2, 6).data().toString(), QString());
    QCOMPARE(dialog.unitModel()->index(1, 6).data().toString(), AddressUnitTypes::caption(23));
}

// ---- choosing address units ----

void TestBaseDialogs::selectedUnits_data()
{
    QTest::addColumn<QList<int>>("select"); // rows, selected first
    QTest::addColumn<QList<int>>("setCounts"); // row, count, ... written afterwards
    QTest::addColumn<QString>("countsShown");
    QTest::addColumn<QString>("units");

    // Row 2 gets 2 and row 0 gets 3, each ticked by its count. They come back in row order, not
    // write order.
    QTest::newRow("checked rows in row order") << QList<int>() << QList<int> { 2, 2, 0, 3 } << "+3 0 +2 0"
                                               << "Smokex3 Modulex2";
    // Row 1 set to 2 then 0 stays ticked ("+0") but is not returned. Row 3 at 1 is returned as the
    // second Heat kind.
    QTest::newRow("a count set to 0 is not returned") << QList<int>() << QList<int> { 1, 2, 1, 0, 3, 1 } << "0 +0 0 +1"
                                                      << "Heatx1";
    // Selection alone ticks each selected row with one unit.
    QTest::newRow("selected rows count one unit each") << QList<int> { 0, 1, 2 } << QList<int>() << "+1 +1 +1 0"
                                                       << "Smokex1 Heatx1 Modulex1";
    // The count of 1 from selecting row 2 is overwritten by 5, and the result is still a single
    // entry.
    QTest::newRow("a selected row keeps its count") << QList<int> { 2 } << QList<int> { 2, 5 } << "0 0 +5 0"
                                                    << "Modulex5";
    // Both selected rows are zeroed, so nothing is counted. The dialog then returns one unit of
    // the selected row that comes first in the table: row 0, although row 3 was selected first.
    QTest::newRow("no count: the first selected row, one unit")
        << QList<int> { 3, 0 } << QList<int> { 0, 0, 3, 0 } << "+0 0 0 +0"
        << "Smokex1";
    QTest::newRow("nothing") << QList<int>() << QList<int>() << "0 0 0 0"
                             << "";
}

void TestBaseDialogs::selectedUnits()
{
    QFETCH(QList<int>, select);
    QFETCH(QList<int>, setCounts);
    QFETCH(QString, countsShown);
    QFETCH(QString, units);

    writeUserBase(kBase);
    AddSensorDialog dialog;
    for (const int row : select)
        selectRow(dialog.tableView(), row);
    QAbstractItemModel *model = dialog.unitModel();
    // Counts are written in (row, count) pairs. The i + 1 bound skips a dangling odd element.
    for (int i = 0; i + 1 < setCounts.size(); i += 2)
        model->setData(model->index(setCounts.at(i), 1), setCounts.at(i + 1), Qt::EditRole);

    QCOMPARE(counts(model), countsShown);
    QCOMPARE(describe(dialog.selectedUnits()), units);
}

void TestBaseDialogs::selectedUnitRecord()
{
    writeUserBase(kBase);
    AddSensorDialog dialog;
    dialog.setExtraSettings(true);
    // The address, label and show fields are copied into every returned unit, next to the kind's
    // own values from the base.
    dialog.findChild<QLineEdit *>(QStringLiteral("lineEditAddresses"))->setText(QStringLiteral("5;6"));
    dialog.findChild<QLineEdit *>(QStringLiteral("lineEditLabel"))->setText(QStringLiteral("Hall"));
    dialog.findChild<QCheckBox *>(QStringLiteral("checkBoxShowLabel"))->setChecked(true);
    QAbstractItemModel *model = dialog.unitModel();
    // Heat is ticked through its count and Module through its check box. The result lists them in
    // row order.
    model->setData(model->index(1, 1), 4, Qt::EditRole);
    model->setData(model->index(2, 0), Qt::Checked, Qt::CheckStateRole);

    const QVector<AddSensorDialog::SelectedUnit> units = dialog.selectedUnits();
    QCOMPARE(units.size(), 2);
    const AddSensorDialog::SelectedUnit &heat = units.at(0);
    QCOMPARE(heat.name, QStringLiteral("Heat"));
    QCOMPARE(heat.count, 4);
    QCOMPARE(heat.consumption, 0.25);
    QCOMPARE(heat.countAddress, 2);
    QCOMPARE(heat.hasInsulator, true);
    QCOMPARE(heat.icon, QString());
    QCOMPARE(heat.typeAU, 23);
    QCOMPARE(heat.busyAddressesStr, QStringLiteral("5;6"));
    QCOMPARE(heat.label, QStringLiteral("Hall"));
    QCOMPARE(heat.show, true);
    // A kind whose type is outside the list is returned with type 0, its path as the file has it.
    QCOMPARE(units.at(1).name, QStringLiteral("Module"));
    // Module's TypeAU of 99 is outside the list, so it comes back as 0.
    QCOMPARE(units.at(1).typeAU, 0);
    QCOMPARE(units.at(1).icon, QStringLiteral("/etc/hosts"));
}

void TestBaseDialogs::acceptNeedsAChoice()
{
    writeUserBase(kBase);

    AddSensorDialog unitDialog;
    unitDialog.show();
    // Add with no row chosen gives a warning, keeps the dialog open and leaves the result at
    // Rejected.
    QTest::mouseClick(unitDialog.findChild<QPushButton *>(QStringLiteral("buttonAdd")), Qt::LeftButton);
    QCOMPARE(prompter().messages.size(), 1);
    QCOMPARE(prompter().messages.first().icon, Prompter::Icon::Warning);
    QCOMPARE(prompter().messages.first().title, QStringLiteral("Warning"));
    QCOMPARE(prompter().messages.first().text, QStringLiteral("Please, select address unit or push \"Cancel\"."));
    QVERIFY(unitDialog.isVisible());
    QCOMPARE(unitDialog.result(), int(QDialog::Rejected));
    selectRow(unitDialog.tableView(), 2);
    // Once a row is selected, acceptCheckData accepts and hides the dialog directly.
    unitDialog.acceptCheckData();
    QCOMPARE(unitDialog.result(), int(QDialog::Accepted));
    QVERIFY(!unitDialog.isVisible());

    // The cable dialog's warning must be the only message counted below.
    prompter().reset();
    AddCableDialog cableDialog;
    cableDialog.show();
    QTest::mouseClick(cableDialog.findChild<QPushButton *>(QStringLiteral("buttonAdd")), Qt::LeftButton);
    QCOMPARE(prompter().messages.size(), 1);
    QCOMPARE(prompter().messages.first().title, QStringLiteral("Warning"));
    QCOMPARE(prompter().messages.first().text, QStringLiteral("Please, select cable or push \"Cancel\"."));
    QVERIFY(cableDialog.isVisible());
    // A length typed and Return pressed: Return is Add's shortcut.
    cableDialog.selectFirstCable();
    QApplication::setActiveWindow(&cableDialog);
    QVERIFY(QTest::qWaitForWindowActive(&cableDialog));
    auto *length = cableDialog.findChild<QLineEdit *>(QStringLiteral("lenthEdit"));
    length->setFocus();
    QTest::keyClicks(length, QStringLiteral("40"));
    QTest::keyClick(length, Qt::Key_Return);
    QTRY_VERIFY(!cableDialog.isVisible());
    QCOMPARE(cableDialog.result(), int(QDialog::Accepted));
    // The typed "40" reaches the returned cable record as a length of 40.
    QCOMPARE(cableDialog.currentCable().length, 40.0);
}

void TestBaseDialogs::setUnitForEdit_data()
{
    QTest::addColumn<QString>("name"); // empty: the empty record
    QTest::addColumn<double>("consumption");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("show");
    QTest::addColumn<QString>("countsShown");
    QTest::addColumn<QList<int>>("selected");

    // The name, consumption and type of Heat match rows 1 and 3, so both get the record's count of
    // 4 and are selected.
    QTest::newRow("both rows of the kind") << "Heat" << 0.25 << 23 << true << "0 +4 0 +4" << QList<int> { 1, 3 };
    // Smoke matches row 0 alone. With show off, the label edit is disabled.
    QTest::newRow("label not shown") << "Smoke" << 0.4 << 24 << false << "+4 0 0 0" << QList<int> { 0 };
    // Consumption 0.3 matches no row, so nothing is ticked or selected, and the leftover count on
    // row 2 is cleared.
    QTest::newRow("other consumption") << "Heat" << 0.3 << 23 << true << "0 0 0 0" << QList<int>();
    // Type 22 differs from Heat's 23, so the record matches no row either.
    QTest::newRow("other type") << "Heat" << 0.25 << 22 << true << "0 0 0 0" << QList<int>();
    // The default record clears the table and every field.
    QTest::newRow("empty record") << "" << 0.0 << 0 << false << "0 0 0 0" << QList<int>();
}

void TestBaseDialogs::setUnitForEdit()
{
    QFETCH(QString, name);
    QFETCH(double, consumption);
    QFETCH(int, type);
    QFETCH(bool, show);
    QFETCH(QString, countsShown);
    QFETCH(QList<int>, selected);

    writeUserBase(kBase);
    AddSensorDialog dialog;
    auto *label = dialog.findChild<QLineEdit *>(QStringLiteral("lineEditLabel"));
    auto *showLabel = dialog.findChild<QCheckBox *>(QStringLiteral("checkBoxShowLabel"));
    auto *addresses = dialog.findChild<QLineEdit *>(QStringLiteral("lineEditAddresses"));
    // What an earlier use left behind.
    selectRow(dialog.tableView(), 2);
    dialog.unitModel()->setData(dialog.unitModel()->index(2, 1), 3, Qt::EditRole);
    label->setText(QStringLiteral("old"));
    label->setEnabled(false);
    showLabel->setChecked(true);

    // Filled in only when a name is given, so the empty row passes a default-constructed tile.
    TileItem::AllDataTile tile;
    if (!name.isEmpty()) {
        tile.typeTile = TileItem::TileAddressUnit;
        TileItem::DataAddressUnitStruct &unit = tile.addressUnit;
        unit.name = name;
        unit.consumption = consumption;
        // The busy-address count and icon copy kBase's values for the kind, so that only
        // consumption and type vary between rows.
        unit.countBusyAddress = name == QLatin1String("Heat") ? 2 : 1;
        unit.icon = name == QLatin1String("Heat") ? QString() : QStringLiteral("./Resources/IconAU/au_5.png");
        unit.typeAU = type;
        unit.count = 4;
        unit.show = show;
        unit.label = QStringLiteral("Hall");
        unit.busyAddressesStr = QStringLiteral("7");
    }
    dialog.setUnitForEdit(tile);

    QCOMPARE(counts(dialog.unitModel()), countsShown);
    QCOMPARE(selectedRows(dialog.tableView()), selected);
    QCOMPARE(showLabel->isChecked(), show);
    QCOMPARE(label->text(), name.isEmpty() ? QString() : QStringLiteral("Hall"));
    // The label edit is enabled exactly when the record shows its label, or when the record is
    // empty.
    QCOMPARE(label->isEnabled(), name.isEmpty() || show);
    QCOMPARE(addresses->text(), name.isEmpty() ? QString() : QStringLiteral("7"));
}

// ---- column layouts ----

void TestBaseDialogs::additionallyShowsColumns()
{
    writeUserBase(kBase);
    AddSensorDialog unitDialog;
    // isVisible needs the dialog shown, so the extra fields can only count as visible after this.
    unitDialog.show();
    const QStringList extraFields { "labelAddresses", "lineEditAddresses", "labelLabel", "lineEditLabel",
        "checkBoxShowLabel" };
    // Counts the extra fields found by object name that are visible, from 0 up to all five.
    const auto fieldsShown = [&] {
        int shown = 0;
        for (const QString &name : extraFields)
            shown += unitDialog.findChild<QWidget *>(name)->isVisible() ? 1 : 0;
        return shown;
    };
    // The standard layout shows only the name and count columns.
    QCOMPARE(visibleColumns(unitDialog.tableView()), (QList<int> { 0, 1 }));
    QCOMPARE(fieldsShown(), 0);
    // The extra button turns the option on and shows all seven columns 0 to 6 together with the
    // five fields.
    QTest::mouseClick(unitDialog.findChild<QPushButton *>(QStringLiteral("extraButton")), Qt::LeftButton);
    QVERIFY(unitDialog.isExtraSettings());
    QCOMPARE(visibleColumns(unitDialog.tableView()), (QList<int> { 0, 1, 2, 3, 4, 5, 6 }));
    QCOMPARE(fieldsShown(), extraFields.size());
    unitDialog.setExtraSettings(false);
    QCOMPARE(visibleColumns(unitDialog.tableView()), (QList<int> { 0, 1 }));
    QCOMPARE(fieldsShown(), 0);

    AddCableDialog cableDialog;
    cableDialog.show();
    // The cable dialog's standard layout also has two columns, and its extra layout has four.
    QCOMPARE(visibleColumns(cableDialog.tableView()), (QList<int> { 0, 1 }));
    QTest::mouseClick(cableDialog.findChild<QPushButton *>(QStringLiteral("extraButton")), Qt::LeftButton);
    QVERIFY(cableDialog.isExtraSettings());
    QCOMPARE(visibleColumns(cableDialog.tableView()), (QList<int> { 0, 1, 2, 3 }));
    cableDialog.setExtraSettings(false);
    QVERIFY(!cableDialog.isExtraSettings());
    QCOMPARE(visibleColumns(cableDialog.tableView()), (QList<int> { 0, 1 }));
}

void TestBaseDialogs::columnWidthsPerLayout()
{
    writeUserBase(kBase);
    // An INI file under the temporary path, so stored widths neither leak into nor read from real
    // settings.
    QSettings settings(tempPath(QStringLiteral("dialogs.ini")), QSettings::IniFormat);
    AddSensorDialog dialog;
    dialog.setSettings(&settings);
    dialog.show();
    QHeaderView *header = dialog.tableView()->horizontalHeader();
    auto *extra = dialog.findChild<QPushButton *>(QStringLiteral("extraButton"));
    // Builds a settings key such as "dialogSens/standardWin/columnWidth(2)".
    const auto key = [](const char *layout, int section) {
        return QStringLiteral("dialogSens/%1/columnWidth(%2)").arg(QLatin1String(layout)).arg(section);
    };

    // First toggle: nothing stored for the layout with the extra columns, so no width changes.
    header->resizeSection(0, 70);
    // With nothing stored for the extra layout, section 0 keeps its 70, and that 70 is then found
    // under "additionallyWin".
    extra->click();
    QCOMPARE(header->sectionSize(0), 70);
    // The newly shown columns 2 to 5 must get a nonzero width.
    for (int column = 2; column < 6; ++column)
        QVERIFY2(header->sectionSize(column) > 0, qPrintable(QString::number(column)));
    QCOMPARE(settings.value(key("additionallyWin", 0)).toInt(), 70);

    // The widths set while the extra columns are shown (150 and 90) land under "standardWin" on
    // the next toggle. Section 0 returns to the 70 kept under "additionallyWin".
    header->resizeSection(0, 150);
    header->resizeSection(2, 90);
    extra->click();
    QCOMPARE(settings.value(key("standardWin", 0)).toInt(), 150);
    QCOMPARE(settings.value(key("standardWin", 2)).toInt(), 90);
    QCOMPARE(header->sectionSize(0), 70);

    // The 60 set now is saved on this toggle, while 150 and 90 come back. The following toggle
    // restores 60.
    header->resizeSection(0, 60);
    extra->click();
    QCOMPARE(header->sectionSize(0), 150);
    QCOMPARE(header->sectionSize(2), 90);
    extra->click();
    QCOMPARE(header->sectionSize(0), 60);

    // The owner restoring the option at start stores nothing over the kept widths.
    AddSensorDialog restored;
    restored.setSettings(&settings);
    restored.setExtraSettings(true);
    QCOMPARE(restored.tableView()->horizontalHeader()->sectionSize(0), 150);
    QCOMPARE(settings.value(key("additionallyWin", 0)).toInt(), 60);
}

// ---- the cable dialog ----

void TestBaseDialogs::lengthField_data()
{
    // typed is what the keys enter, text is what the field keeps, and lengthM is the length it
    // yields.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("lengthM");

    QTest::newRow("decimal") << "12.5"
                             << "12.5" << 12.5;
    // Letters are dropped key by key, so "1a2b" keeps "12".
    QTest::newRow("letters refused") << "1a2b"
                                     << "12" << 12.0;
    // A second point is dropped, so "1.2.3" keeps "1.23".
    QTest::newRow("second point refused") << "1.2.3"
                                          << "1.23" << 1.23;
    // A comma is dropped rather than read as a decimal point, so "3,5" becomes 35.
    QTest::newRow("comma refused") << "3,5"
                                   << "35" << 35.0;
    QTest::newRow("point first") << ".5"
                                 << ".5" << 0.5;
    // An empty field and a lone point both give a length of 0.
    QTest::newRow("empty") << ""
                           << "" << 0.0;
    QTest::newRow("point alone") << "."
                                 << "." << 0.0;
}

void TestBaseDialogs::lengthField()
{
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(double, lengthM);

    writeUserBase(kBase);
    AddCableDialog dialog;
    // Clears any text the dialog starts with, so only the typed keys remain.
    dialog.setLengthText(QString());
    auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("lenthEdit"));
    QTest::keyClicks(edit, typed);
    QCOMPARE(dialog.lengthText(), text);
    // Without a selection currentCable is all zeros, as setCurrentCable's rows show, so a cable is
    // selected before the length is read.
    dialog.selectFirstCable();
    QCOMPARE(dialog.currentCable().length, lengthM);
}

void TestBaseDialogs::setCurrentCable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("size");
    QTest::addColumn<double>("resistance");
    QTest::addColumn<double>("capacity");
    QTest::addColumn<int>("row"); // -1: none selected
    QTest::addColumn<QString>("lengthText");

    // A cable is found by name plus size, resistance and capacity together: Twin 1.5/10.1/62 is
    // row 2, and Twin 0.8/35.7/85 is row 1.
    QTest::newRow("second cable of a name") << "Twin" << 1.5 << 10.1 << 62.0 << 2 << "25";
    QTest::newRow("first cable of a name") << "Twin" << 0.8 << 35.7 << 85.0 << 1 << "25";
    // Capacity 86 matches neither Twin row, so the selection is cleared.
    QTest::newRow("name with other numbers") << "Twin" << 0.8 << 35.7 << 86.0 << -1 << "25";
    // "Bad" was left out when the base was read, so nothing can match it.
    QTest::newRow("cable left out of the table") << "Bad" << 0.0 << 0.0 << 1.0 << -1 << "25";
    // The empty record (length 0) leaves the earlier "7". Each named record sets the text to its
    // 25, even when no row matches.
    QTest::newRow("empty record") << "" << 0.0 << 0.0 << 0.0 << -1 << "7";
}

void TestBaseDialogs::setCurrentCable()
{
    QFETCH(QString, name);
    QFETCH(double, size);
    QFETCH(double, resistance);
    QFETCH(double, capacity);
    QFETCH(int, row);
    QFETCH(QString, lengthText);

    writeUserBase(kBase);
    AddCableDialog dialog;
    // The length "7" and the first row stand for an earlier use that setCurrentCable has to
    // replace.
    dialog.setLengthText(QStringLiteral("7"));
    dialog.selectFirstCable();
    TileItem::DataLineStruct cable;
    cable.nameCable = name;
    cable.size = size;
    cable.resistance = resistance;
    cable.capacity = capacity;
    cable.length = name.isEmpty() ? 0.0 : 25.0;
    dialog.setCurrentCable(cable);

    QCOMPARE(selectedRows(dialog.tableView()), row < 0 ? QList<int>() : QList<int> { row });
    QCOMPARE(dialog.lengthText(), lengthText);
    const TileItem::DataLineStruct current = dialog.currentCable();
    if (row < 0) {
        QVERIFY(current.nameCable.isEmpty());
        // The four numbers are summed so that one comparison covers them all.
        QCOMPARE(current.size + current.resistance + current.capacity + current.length, 0.0);
    } else {
        QCOMPARE(current.nameCable, name);
        QCOMPARE(current.size, size);
        QCOMPARE(current.resistance, resistance);
        QCOMPARE(current.capacity, capacity);
        QCOMPARE(current.length, 25.0);
    }
}

// ---- the base-changed flag ----

void TestBaseDialogs::reloadOnNewerGeneration()
{
    const QString key = uniqueKey();
    // The owner creates the flag under a fresh key, and the generations object below reads that
    // same key.
    BaseChangedFlag owner(key);
    QCOMPARE(owner.create(), BaseChangedFlag::Status::Ok);
    BaseGenerations generations(key);

    writeUserBase(kBase);
    AddCableDialog cableDialog;
    AddSensorDialog unitDialog;
    cableDialog.setGenerations(&generations);
    unitDialog.setGenerations(&generations);
    unitDialog.unitModel()->setData(unitDialog.unitModel()->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    cableDialog.selectFirstCable();
    // The file changes on disk, but the flag is not raised yet.
    writeUserBase(kFreshBase);

    // No save since: nothing is read again.
    QStandardItemModel *oldCables = cableDialog.cableModel();
    // Without a raise the cable dialog keeps the very same model object, and the kind dialog keeps
    // its four rows.
    QVERIFY(cableDialog.checkSharedBase());
    QVERIFY(unitDialog.checkBaseChanged());
    QCOMPARE(cableDialog.cableModel(), oldCables);
    QCOMPARE(unitDialog.unitModel()->rowCount(), 4);

    // One save reloads both dialogs, also the one that looks after the other has cleared the flag.
    QCOMPARE(BaseChangedFlag(key).raise(), BaseChangedFlag::Status::Ok);
    QVERIFY(cableDialog.checkSharedBase());
    QCOMPARE(columnTexts(cableDialog.cableModel(), 0), QStringList { "Fresh" });
    QVERIFY(unitDialog.checkBaseChanged());
    QCOMPARE(columnTexts(unitDialog.unitModel(), 0), QStringList { "New kind" });
    // The tick on the old row 0 is not carried into the new table.
    QCOMPARE(counts(unitDialog.unitModel()), QStringLiteral("0"));
    // A reload reports nothing.
    QVERIFY(prompter().messages.isEmpty());

    // The new tables work with the views' new selection models and keep the option's columns.
    QCOMPARE(visibleColumns(cableDialog.tableView()), (QList<int> { 0, 1 }));
    QCOMPARE(visibleColumns(unitDialog.tableView()), (QList<int> { 0, 1 }));
    cableDialog.selectFirstCable();
    QCOMPARE(cableDialog.currentCable().nameCable, QStringLiteral("Fresh"));
    QCOMPARE(cableDialog.currentCable().resistance, 5.7);
    // Selecting the new row ticks it with one unit. This shows the new model is wired to the
    // view's current selection model.
    selectRow(unitDialog.tableView(), 0);
    QCOMPARE(counts(unitDialog.unitModel()), QStringLiteral("+1"));
    QCOMPARE(describe(unitDialog.selectedUnits()), QStringLiteral("New kindx1"));

    // Checked again without a save: the tables stay.
    QStandardItemModel *freshCables = cableDialog.cableModel();
    QStandardItemModelProxyCheck *freshUnits = unitDialog.unitModel();
    QVERIFY(cableDialog.checkSharedBase());
    QVERIFY(unitDialog.checkBaseChanged());
    QCOMPARE(cableDialog.cableModel(), freshCables);
    QCOMPARE(unitDialog.unitModel(), freshUnits);
    QCOMPARE(counts(unitDialog.unitModel()), QStringLiteral("+1"));
}

void TestBaseDialogs::flagNotAttachable()
{
    BaseGenerations generations(uniqueKey()); // no segment under this key
    writeUserBase(kBase);
    AddCableDialog cableDialog;
    AddSensorDialog unitDialog;
    cableDialog.setGenerations(&generations);
    unitDialog.setGenerations(&generations);

    // A key with no segment makes both checks fail, and each dialog reports once with a critical
    // message.
    QVERIFY(!cableDialog.checkSharedBase());
    QVERIFY(!unitDialog.checkBaseChanged());
    QCOMPARE(prompter().messages.size(), 2);
    for (const Prompter::Message &message : qAsConst(prompter().messages)) {
        QCOMPARE(message.icon, Prompter::Icon::Critical);
        QCOMPARE(message.title, QStringLiteral("Error attach shared"));
        QCOMPARE(
            message.text, QStringLiteral("Shared is not attach. Application association Pellmark is not installed."));
    }
    // On that failure the tables read from kBase stay: three cables and four kinds.
    QCOMPARE(cableDialog.cableModel()->rowCount(), 3);
    QCOMPARE(unitDialog.unitModel()->rowCount(), 4);
}

// QTEST_MAIN builds the application object and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestBaseDialogs)
#include "tst_basedialogs.moc"
