/*
 * Tests of the tree property browser: how its rows follow properties that are added, inserted,
 * removed and deleted through managers, how factories are bound to managers to make editors, when
 * those editors close and are deleted, what the rows show, and how the splitter and row layout
 * behave. Each test builds managers, properties and a QtTreePropertyBrowser, then checks the
 * browser's QTreeWidget through the TreeTest helpers. Two local helpers count delegate size
 * requests and created editors, so tests can measure work and tell which factory made an editor.
 */
#include "tst_propertybrowser.h"

#include "qteditorfactory.h"
#include "qtpropertybrowser.h"
#include "qtpropertymanager.h"
#include "qttreepropertybrowser.h"
#include "treetesthelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QItemDelegate>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTreeWidget>
#include <QtTest>

using namespace TreeTest;

namespace {
// Counts how often the tree asks for a row's size: each layout of all rows asks again for many of them.
class CountingDelegate : public QItemDelegate
{
public:
    // Mutable because sizeHint is const. It counts every call for the delegate's whole life, so
    // one delegate serves one measurement.
    mutable int sizeHints = 0;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Counting is all that changes; the size is still the base delegate's.
        ++sizeHints;
        return QItemDelegate::sizeHint(option, index);
    }
};

// Row sizes asked for while groups of four rows are shown and then cleared.
int sizeHintsToBuildAndClear(int groupCount)
{
    // The managers and the delegate are declared before the browser, so they are destroyed after
    // it. The tree never owns a delegate set with setItemDelegate, so the delegate must outlive
    // the tree.
    QtGroupPropertyManager groups;
    QtDoublePropertyManager doubles;
    CountingDelegate delegate;
    QtTreePropertyBrowser browser;
    treeOf(browser)->setItemDelegate(&delegate);
    // The browser is shown first, so the rows added below are laid out as a visible view, which is
    // where size hints get asked.
    showBrowser(browser);
    QList<QtProperty *> shown;
    // Each group gets four doubles, so 50 groups make 50 group rows and 200 value rows.
    for (int g = 0; g < groupCount; ++g) {
        QtProperty *group = groups.addProperty(QStringLiteral("g%1").arg(g));
        for (int i = 0; i < 4; ++i)
            group->addSubProperty(doubles.addProperty(QStringLiteral("v%1").arg(i)));
        shown.append(group);
    }
    // Groups are added only once they are complete, so each addProperty brings in a whole subtree
    // at once.
    for (QtProperty *group : qAsConst(shown))
        browser.addProperty(group);
    // Lets the pending layout run before clearing, and again after clearing, so both phases count
    // toward the total.
    QCoreApplication::processEvents();
    browser.clear();
    QCoreApplication::processEvents();
    return delegate.sizeHints;
}

// Counts the editors this factory makes, so a test can see which of several bound factories
// actually served a click.
class CountingLineEditFactory : public QtLineEditFactory
{
public:
    int created = 0;

protected:
    QWidget *createEditor(QtStringPropertyManager *manager, QtProperty *property, QWidget *parent) override
    {
        // Only counts; the editor still comes from the base line-edit factory.
        ++created;
        return QtLineEditFactory::createEditor(manager, property, parent);
    }
};
} // namespace

void TestPropertyBrowser::browserTracksSubPropertiesOfManager()
{
    QtGroupPropertyManager groups;
    QtStringPropertyManager strings;
    QtProperty *g = groups.addProperty("G");
    QtProperty *h = groups.addProperty("H");
    QtProperty *a = strings.addProperty("a");
    QtProperty *b = strings.addProperty("b");
    QtProperty *c = strings.addProperty("c");
    g->addSubProperty(a);
    QtTreePropertyBrowser browser;
    QTreeWidget *tree = treeOf(browser);

    QtBrowserItem *top = browser.addProperty(g);
    QVERIFY(top);
    // Adding a property that is already top-level returns null and adds no second row.
    QVERIFY(!browser.addProperty(g));
    QCOMPARE(browser.items(a).size(), 1);
    QCOMPARE(browser.items(a).first()->parent(), top);

    g->addSubProperty(b);
    // A null "after" argument inserts c in front of the existing children, which gives the order
    // c, a, b below.
    g->insertSubProperty(c, nullptr);
    QCOMPARE(rowNames(tree->topLevelItem(0)), (QStringList { "c", "a", "b" }));
    QCOMPARE(top->children().size(), 3);
    // Removing a sub-property drops its row and its browser item.
    g->removeSubProperty(a);
    QCOMPARE(rowNames(tree->topLevelItem(0)), (QStringList { "c", "b" }));
    QVERIFY(browser.items(a).isEmpty());

    // As with sub-properties, inserting after null puts h first among the top-level properties,
    // ahead of g.
    browser.insertProperty(h, nullptr);
    h->addSubProperty(b);
    QCOMPARE(browser.properties(), (QList<QtProperty *> { h, g }));
    QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("H"));
    // b is now a child of both g and h, so it has one browser item under each.
    QCOMPARE(browser.items(b).size(), 2);

    // Removing g drops its whole subtree: b keeps only its item under h, and c, which is only
    // under g, has none left.
    browser.removeProperty(g);
    QCOMPARE(browser.items(b).size(), 1);
    QVERIFY(browser.items(c).isEmpty());
    QCOMPARE(tree->topLevelItemCount(), 1);
    // No longer shown: changes under g reach no row.
    g->addSubProperty(a);
    QVERIFY(browser.items(a).isEmpty());
    // clear removes every top-level property and its rows.
    browser.clear();
    QVERIFY(browser.properties().isEmpty());
    QCOMPARE(tree->topLevelItemCount(), 0);
}

void TestPropertyBrowser::removedPropertyLeavesEveryBrowser()
{
    QtGroupPropertyManager groups;
    QtStringPropertyManager strings;
    QtProperty *g = groups.addProperty("G");
    QtProperty *s = strings.addProperty("s");
    QtProperty *t = strings.addProperty("t");
    g->addSubProperty(s);
    g->addSubProperty(t);
    QtTreePropertyBrowser first;
    QtTreePropertyBrowser second;
    first.addProperty(g);
    second.addProperty(g);
    // t is now shown twice in the second browser, once under g and once at the top level.
    second.addProperty(t);

    // Deleting a property removes its rows from every browser that shows it, not only from the one
    // that added it.
    delete s;
    QCOMPARE(rowNames(treeOf(first)->topLevelItem(0)), QStringList { "t" });
    QCOMPARE(rowNames(treeOf(second)->topLevelItem(0)), QStringList { "t" });

    // Deleting t removes both its top-level item and its row under g, so g is left as the only
    // top-level property.
    delete t;
    QCOMPARE(second.properties(), QList<QtProperty *> { g });
    QCOMPARE(treeOf(second)->topLevelItemCount(), 1);
    // Deleting the last top-level property empties both browsers.
    delete g;
    QVERIFY(first.properties().isEmpty());
    QCOMPARE(treeOf(first)->topLevelItemCount(), 0);
    QCOMPARE(treeOf(second)->topLevelItemCount(), 0);
}

void TestPropertyBrowser::managerDestroyedBeforeBrowserAndFactory()
{
    // The factory and browser outlive both managers, which are deleted by hand below.
    QtLineEditFactory factory;
    QtTreePropertyBrowser browser;
    showBrowser(browser);
    auto *groups = new QtGroupPropertyManager;
    auto *strings = new QtStringPropertyManager;
    QtProperty *g = groups->addProperty("G");
    QtProperty *s = strings->addProperty("s");
    g->addSubProperty(s);
    browser.setFactoryForManager(strings, &factory);
    browser.addProperty(g);
    // Held in a QPointer so the test can see when the editor is finally deleted.
    QPointer<QLineEdit> editor = clickValue<QLineEdit>(treeOf(browser), "s");
    QVERIFY(editor);

    // Deleting the string manager unbinds it from the factory and removes s's row from under G.
    delete strings;
    QVERIFY(factory.propertyManagers().isEmpty());
    QCOMPARE(treeOf(browser)->topLevelItem(0)->childCount(), 0);
    // The editor is not deleted yet, so keys can still reach it after its property is gone; the
    // test only goes on afterwards.
    QTest::keyClicks(editor.data(), "x");
    delete groups;
    QVERIFY(browser.properties().isEmpty());
    // Runs the pending deleteLater calls, after which the editor must be gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!editor);

    // The browser still works with a new manager.
    QtStringPropertyManager fresh;
    QtProperty *n = fresh.addProperty("n");
    browser.setFactoryForManager(&fresh, &factory);
    browser.addProperty(n);
    QVERIFY(clickValue<QLineEdit>(treeOf(browser), "n"));
}

void TestPropertyBrowser::treeShowsNamesValuesAndMarks()
{
    QtGroupPropertyManager groups;
    QtDoublePropertyManager doubles;
    QtProperty *g = groups.addProperty("Line param");
    QtProperty *length = doubles.addProperty("Length, m");
    doubles.setValue(length, 12.5);
    g->addSubProperty(length);
    QtTreePropertyBrowser browser;
    // With marking on, rows without a value, such as the group, get a dark background and an icon.
    browser.setPropertiesWithoutValueMarked(true);
    browser.setRootIsDecorated(false);
    browser.setHeaderVisible(false);
    browser.addProperty(g);
    QTreeWidget *tree = treeOf(browser);

    QCOMPARE(tree->columnCount(), 2);
    QVERIFY(!browser.isHeaderVisible());
    QVERIFY(tree->header()->isHidden());
    QVERIFY(!tree->rootIsDecorated());
    // Top-level items start expanded.
    QVERIFY(browser.isExpanded(browser.topLevelItem(g)));

    QTreeWidgetItem *groupRow = tree->topLevelItem(0);
    QTreeWidgetItem *lengthRow = groupRow->child(0);
    QCOMPARE(groupRow->text(0), QStringLiteral("Line param"));
    // The group row spans both columns because it has no value to show.
    QVERIFY(groupRow->isFirstColumnSpanned());
    QCOMPARE(groupRow->background(0).color(), tree->palette().color(QPalette::Dark));
    QVERIFY(!groupRow->icon(0).isNull());
    // The double shows two decimals, and the value column's tooltip repeats that text while no
    // tooltip is set.
    QCOMPARE(lengthRow->text(1), QStringLiteral("12.50"));
    QCOMPARE(lengthRow->toolTip(1), QStringLiteral("12.50"));
    QCOMPARE(lengthRow->background(0).style(), Qt::NoBrush);

    doubles.setValue(length, 3.0);
    // A modified property's name is shown in bold; an explicit tooltip replaces the value text in
    // the value column.
    length->setModified(true);
    length->setToolTip("metres");
    QCOMPARE(lengthRow->text(1), QStringLiteral("3.00"));
    QVERIFY(lengthRow->font(0).bold());
    QCOMPARE(lengthRow->toolTip(1), QStringLiteral("metres"));

    // Turning marking off again takes the background and icon away from rows that already exist.
    browser.setPropertiesWithoutValueMarked(false);
    QCOMPARE(groupRow->background(0).style(), Qt::NoBrush);
    QVERIFY(groupRow->icon(0).isNull());
}

void TestPropertyBrowser::disabledPropertyIsGreyedAndNotEditable()
{
    QtGroupPropertyManager groups;
    QtStringPropertyManager strings;
    QtProperty *g = groups.addProperty("G");
    QtProperty *a = strings.addProperty("a");
    QtProperty *b = strings.addProperty("b");
    g->addSubProperty(a);
    g->addSubProperty(b);
    QtLineEditFactory factory;
    QtTreePropertyBrowser browser;
    browser.setFactoryForManager(&strings, &factory);
    browser.addProperty(g);
    showBrowser(browser);
    QTreeWidget *tree = treeOf(browser);
    // Reads the item's enabled flag for the row found by name.
    const auto enabled = [&](const QString &name) { return bool(findRow(tree, name)->flags() & Qt::ItemIsEnabled); };

    a->setEnabled(false);
    QVERIFY(!enabled("a"));
    QVERIFY(enabled("b"));
    // A disabled row opens no editor when its value is clicked.
    QVERIFY(!clickValue<QLineEdit>(tree, "a"));

    QPointer<QLineEdit> editor = clickValue<QLineEdit>(tree, "b");
    QVERIFY(editor);
    // Disabling the group disables its children as well, and it closes b's open editor, which is
    // then deleted at the next deferred-delete pass.
    g->setEnabled(false);
    QVERIFY(!enabled("G"));
    QVERIFY(!enabled("b"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!editor);

    // Re-enabling the group restores b but not a, which keeps its own disabled state.
    g->setEnabled(true);
    QVERIFY(enabled("b"));
    QVERIFY(!enabled("a"));
}

void TestPropertyBrowser::clickOnValueOpensEditorOnlyWithFactory()
{
    QtStringPropertyManager strings;
    QtProperty *s = strings.addProperty("s");
    strings.setValue(s, "cable");
    QtTreePropertyBrowser browser;
    browser.addProperty(s);
    showBrowser(browser);
    QTreeWidget *tree = treeOf(browser);
    // Without a factory bound to the manager, a click on the value opens nothing.
    QVERIFY(!clickValue<QLineEdit>(tree, "s"));

    QtLineEditFactory factory;
    browser.setFactoryForManager(&strings, &factory);
    // Column 0 is the name column; a click there opens no editor, only a click on the value does.
    clickOn(tree, "s", 0);
    QVERIFY(!openEditor<QLineEdit>(tree));
    QLineEdit *editor = clickValue<QLineEdit>(tree, "s");
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("cable"));

    // Escape closes the editor, Return on the current row opens it again.
    QTest::keyClick(editor, Qt::Key_Escape);
    // Escape closes the editor; flushing deferred deletes removes it before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!openEditor<QLineEdit>(tree));
    QTest::keyClick(tree, Qt::Key_Return);
    QVERIFY(openEditor<QLineEdit>(tree));
}

void TestPropertyBrowser::rebindingFactoryReplacesEarlierBinding()
{
    QtStringPropertyManager strings;
    QtProperty *s = strings.addProperty("s");
    QtProperty *t = strings.addProperty("t");
    CountingLineEditFactory first;
    CountingLineEditFactory second;
    auto *third = new CountingLineEditFactory;
    QtTreePropertyBrowser browser;
    browser.addProperty(s);
    browser.addProperty(t);
    showBrowser(browser);
    QTreeWidget *tree = treeOf(browser);

    // Binding a second factory to the same manager replaces the first, so only the second makes
    // editors.
    browser.setFactoryForManager(&strings, &first);
    browser.setFactoryForManager(&strings, &second);
    QVERIFY(clickValue<QLineEdit>(tree, "s"));
    QCOMPARE(first.created, 0);
    QCOMPARE(second.created, 1);

    // Binding the same factory twice in a row still gives one binding: a single click creates
    // exactly one editor.
    browser.setFactoryForManager(&strings, &first);
    browser.setFactoryForManager(&strings, &first);
    QVERIFY(clickValue<QLineEdit>(tree, "t"));
    QCOMPARE(first.created, 1);
    QCOMPARE(second.created, 1);

    // After unsetting there is no factory, so no editor opens.
    browser.unsetFactoryForManager(&strings);
    QVERIFY(!clickValue<QLineEdit>(tree, "s"));

    // Deleting a bound factory unbinds it, so no editor opens and neither counter moves.
    browser.setFactoryForManager(&strings, third);
    delete third;
    QVERIFY(!clickValue<QLineEdit>(tree, "t"));
    QCOMPARE(first.created + second.created, 2);
}

void TestPropertyBrowser::clearingFromEditorSignalDefersDeletion_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("action");
    // Two editor types times three actions give six rows, named like "string, clear".
    for (const char *type : { "string", "int" }) {
        for (const char *action : { "clear", "remove", "delete" })
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(type, action))) << type << action;
    }
}

void TestPropertyBrowser::clearingFromEditorSignalDefersDeletion()
{
    QFETCH(QString, type);
    QFETCH(QString, action);
    QtGroupPropertyManager groups;
    QtStringPropertyManager strings;
    QtIntPropertyManager ints;
    QtLineEditFactory lineEdits;
    QtSpinBoxFactory spinBoxes;
    QtProperty *g = groups.addProperty("G");
    QtProperty *s = strings.addProperty("s");
    QtProperty *n = ints.addProperty("n");
    g->addSubProperty(s);
    g->addSubProperty(n);
    QtTreePropertyBrowser browser;
    browser.setFactoryForManager(&strings, &lineEdits);
    browser.setFactoryForManager(&ints, &spinBoxes);
    browser.addProperty(g);
    showBrowser(browser);

    QtProperty *edited = type == "string" ? s : n;
    int changes = 0;
    // Runs from the manager's propertyChanged, which the open editor triggers, so it tears down
    // the edited row while that editor is still handling the key press.
    const auto react = [&](QtProperty *property) {
        if (property != edited)
            return;
        ++changes;
        if (action == "clear")
            browser.clear();
        else if (action == "remove")
            g->removeSubProperty(property);
        else
            delete property;
    };
    connect(&strings, &QtAbstractPropertyManager::propertyChanged, this, react);
    connect(&ints, &QtAbstractPropertyManager::propertyChanged, this, react);

    QPointer<QWidget> editor;
    if (type == "string") {
        editor = clickValue<QLineEdit>(treeOf(browser), "s");
        QVERIFY(editor);
        QTest::keyClicks(editor.data(), "x");
    } else {
        editor = clickValue<QSpinBox>(treeOf(browser), "n");
        QVERIFY(editor);
        QTest::keyClick(editor.data(), Qt::Key_Up);
    }
    // Exactly one change: the first keystroke runs the teardown, and no second change follows.
    QCOMPARE(changes, 1);
    QVERIFY(editor);
    // The editor is only hidden at this point and still alive; the posted deferred delete removes
    // it.
    QVERIFY(editor->isHidden());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!editor);
}

void TestPropertyBrowser::demonstrationEditsEveryType()
{
    QtGroupPropertyManager groups;
    QtStringPropertyManager strings;
    QtIntPropertyManager ints;
    QtDoublePropertyManager doubles;
    QtBoolPropertyManager bools;
    QtEnumPropertyManager enums;
    QtLineEditFactory lineEdits;
    QtSpinBoxFactory spinBoxes;
    QtDoubleSpinBoxFactory doubleSpinBoxes;
    QtCheckBoxFactory checkBoxes;
    QtEnumEditorFactory combos;

    QtProperty *group = groups.addProperty("Demo");
    QtProperty *name = strings.addProperty("Name");
    QtProperty *count = ints.addProperty("Count");
    QtProperty *length = doubles.addProperty("Length");
    QtProperty *flag = bools.addProperty("Flag");
    QtProperty *kind = enums.addProperty("Kind");
    // Count runs from 0 to 10 in steps of 2, so two Up presses go 0 to 2 to 4.
    ints.setRange(count, 0, 10);
    ints.setSingleStep(count, 2);
    // One Down press from 0 with a step of 0.5 gives -0.5, which the row shows with two decimals
    // as "-0.50".
    doubles.setRange(length, -50.0, 50.0);
    doubles.setSingleStep(length, 0.5);
    // The enum starts at index 0 ("a"); two Down presses in the combo give index 2, shown as "c".
    enums.setEnumNames(kind, { "a", "b", "c" });
    for (QtProperty *p : { name, count, length, flag, kind })
        group->addSubProperty(p);

    QtTreePropertyBrowser browser;
    browser.setFactoryForManager(&strings, &lineEdits);
    browser.setFactoryForManager(&ints, &spinBoxes);
    browser.setFactoryForManager(&doubles, &doubleSpinBoxes);
    browser.setFactoryForManager(&bools, &checkBoxes);
    browser.setFactoryForManager(&enums, &combos);
    browser.addProperty(group);
    showBrowser(browser);
    QTreeWidget *tree = treeOf(browser);

    QStringList log;
    // Each manager logs propertyChanged; the expected log below shows it arrives before the
    // matching valueChanged for each edit.
    for (QtAbstractPropertyManager *m :
        std::initializer_list<QtAbstractPropertyManager *> { &strings, &ints, &doubles, &bools, &enums })
        connect(m, &QtAbstractPropertyManager::propertyChanged, this,
            [&](QtProperty *p) { log << "changed " + p->propertyName(); });
    connect(&strings, &QtStringPropertyManager::valueChanged, this,
        [&](QtProperty *p, const QString &v) { log << p->propertyName() + "=" + v; });
    connect(&ints, &QtIntPropertyManager::valueChanged, this,
        [&](QtProperty *p, int v) { log << p->propertyName() + "=" + QString::number(v); });
    connect(&doubles, &QtDoublePropertyManager::valueChanged, this,
        [&](QtProperty *p, double v) { log << p->propertyName() + "=" + QString::number(v); });
    connect(&bools, &QtBoolPropertyManager::valueChanged, this,
        [&](QtProperty *p, bool v) { log << p->propertyName() + "=" + (v ? "true" : "false"); });
    connect(&enums, &QtEnumPropertyManager::valueChanged, this,
        [&](QtProperty *p, int v) { log << p->propertyName() + "=" + QString::number(v); });

    QLineEdit *lineEdit = clickValue<QLineEdit>(tree, "Name");
    QVERIFY(lineEdit);
    // Typing two characters commits twice, first "A" then "Ab", so two pairs of log entries
    // appear.
    QTest::keyClicks(lineEdit, "Ab");
    QSpinBox *spinBox = clickValue<QSpinBox>(tree, "Count");
    QVERIFY(spinBox);
    QTest::keyClick(spinBox, Qt::Key_Up);
    QTest::keyClick(spinBox, Qt::Key_Up);
    QDoubleSpinBox *doubleSpinBox = clickValue<QDoubleSpinBox>(tree, "Length");
    QVERIFY(doubleSpinBox);
    QTest::keyClick(doubleSpinBox, Qt::Key_Down);
    QCheckBox *checkBox = clickValue<QCheckBox>(tree, "Flag");
    QVERIFY(checkBox);
    // Space toggles the check box from false to true; the row shows it as "True".
    QTest::keyClick(checkBox, Qt::Key_Space);
    QComboBox *combo = clickValue<QComboBox>(tree, "Kind");
    QVERIFY(combo);
    QCOMPARE(combo->currentText(), QStringLiteral("a"));
    QTest::keyClick(combo, Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_Down);

    QCOMPARE(strings.value(name), QStringLiteral("Ab"));
    QCOMPARE(ints.value(count), 4);
    QCOMPARE(doubles.value(length), -0.5);
    QCOMPARE(bools.value(flag), true);
    QCOMPARE(enums.value(kind), 2);
    // One "changed" and one value entry per step: two for Name, two for Count, one for Length, one
    // for Flag and two for Kind.
    QCOMPARE(log,
        (QStringList { "changed Name", "Name=A", "changed Name", "Name=Ab", "changed Count", "Count=2", "changed Count",
            "Count=4", "changed Length", "Length=-0.5", "changed Flag", "Flag=true", "changed Kind", "Kind=1",
            "changed Kind", "Kind=2" }));
    QCOMPARE(rowNames(tree->topLevelItem(0)), (QStringList { "Name", "Count", "Length", "Flag", "Kind" }));
    QStringList shown;
    for (int i = 0; i < 5; ++i)
        shown << tree->topLevelItem(0)->child(i)->text(1);
    QCOMPARE(shown, (QStringList { "Ab", "4", "-0.50", "True", "c" }));
}

void TestPropertyBrowser::splitterSetsNameColumnAndStaysDraggable_data()
{
    QTest::addColumn<bool>("beforeShow");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("expectedMode");
    // Whatever mode is asked for, setting the splitter position leaves the browser in Interactive
    // mode.
    QTest::newRow("stretch, set before show")
        << true << int(QtTreePropertyBrowser::Stretch) << int(QtTreePropertyBrowser::Interactive);
    QTest::newRow("stretch, set when shown")
        << false << int(QtTreePropertyBrowser::Stretch) << int(QtTreePropertyBrowser::Interactive);
    QTest::newRow("fit to contents") << false << int(QtTreePropertyBrowser::ResizeToContents)
                                     << int(QtTreePropertyBrowser::Interactive);
    QTest::newRow("interactive") << false << int(QtTreePropertyBrowser::Interactive)
                                 << int(QtTreePropertyBrowser::Interactive);
}

void TestPropertyBrowser::splitterSetsNameColumnAndStaysDraggable()
{
    QFETCH(bool, beforeShow);
    QFETCH(int, mode);
    QFETCH(int, expectedMode);
    QtStringPropertyManager strings;
    QtTreePropertyBrowser browser;
    browser.addProperty(strings.addProperty("Cable designation"));
    // A new browser starts in Stretch mode.
    QCOMPARE(browser.resizeMode(), QtTreePropertyBrowser::Stretch);
    browser.setResizeMode(QtTreePropertyBrowser::ResizeMode(mode));
    if (beforeShow)
        browser.setSplitterPosition(150);
    showBrowser(browser);
    if (!beforeShow)
        browser.setSplitterPosition(150);
    QHeaderView *header = treeOf(browser)->header();

    QCOMPARE(int(browser.resizeMode()), expectedMode);
    QCOMPARE(browser.splitterPosition(), 150);
    // The value column takes the rest of the viewport: a viewport 400 wide would leave 250 for it.
    QCOMPARE(header->sectionSize(1), header->viewport()->width() - 150);

    // The value column follows the browser's width; the name column keeps its width.
    browser.resize(500, 320);
    QCOMPARE(browser.splitterPosition(), 150);
    QCOMPARE(header->sectionSize(1), header->viewport()->width() - 150);

    // The user drags the line between the columns.
    const int y = header->height() / 2;
    // The press at x 149 lands just left of the column boundary at 150; the move and release 60
    // pixels right put the boundary at 210.
    QTest::mousePress(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(149, y));
    QMouseEvent move(QEvent::MouseMove, QPoint(209, y), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(header->viewport(), &move);
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(209, y));
    QCOMPARE(browser.splitterPosition(), 210);

    // A negative position is clamped up to the header's minimum section size.
    browser.setSplitterPosition(-5);
    QCOMPARE(browser.splitterPosition(), header->minimumSectionSize());
}

void TestPropertyBrowser::buildingAndClearingGrowLinearly()
{
    // Four times the rows may cost four times the work, give or take what a screenful of rows costs.
    const int small = sizeHintsToBuildAndClear(50);
    // Four times the groups gives 1000 rows instead of 250.
    const int large = sizeHintsToBuildAndClear(200);
    // Linear growth lands near four times the small count, and the factor five plus 200 leaves
    // room for what one screenful costs. Quadratic growth would be near sixteen times: with small
    // at 1000, large must stay under 5200.
    QVERIFY2(large < 5 * small + 200, qPrintable(QStringLiteral("%1 then %2").arg(small).arg(large)));
}

void TestPropertyBrowser::groupRowsSpanBothColumnsOnceLaidOut()
{
    QtGroupPropertyManager groups;
    QtStringPropertyManager strings;
    QtTreePropertyBrowser browser;
    showBrowser(browser);
    // Groups are added one by one to a browser that is already shown, so each is laid out as it
    // comes.
    for (int g = 0; g < 3; ++g) {
        QtProperty *group = groups.addProperty(QStringLiteral("G%1").arg(g));
        group->addSubProperty(strings.addProperty(QStringLiteral("s%1").arg(g)));
        browser.addProperty(group);
    }
    QTreeWidget *tree = treeOf(browser);
    // Lets the layout run before spanning and widths are checked.
    QCoreApplication::processEvents();
    for (int g = 0; g < 3; ++g) {
        QTreeWidgetItem *groupRow = tree->topLevelItem(g);
        QVERIFY(groupRow->isFirstColumnSpanned());
        QVERIFY(groupRow->isExpanded());
        // The group row's rect is as wide as the whole header, so it covers both columns.
        QCOMPARE(tree->visualItemRect(groupRow).width(), tree->header()->length());
        QVERIFY(!groupRow->child(0)->isFirstColumnSpanned());
        // Row 0, column 0 under group g is the name cell of that group's only value row, which
        // must fit inside the name column.
        const QModelIndex valueRowName = tree->model()->index(0, 0, tree->model()->index(g, 0));
        QVERIFY(tree->visualRect(valueRowName).width() <= tree->header()->sectionSize(0));
    }
}
