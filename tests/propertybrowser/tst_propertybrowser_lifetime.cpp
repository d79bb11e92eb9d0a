/*
 * Exercises the tree property browser when properties, editors and factories die while an edit is
 * open or while a signal is still being delivered. Most tests open a real editor through the
 * helpers from treetesthelpers.h and then remove, delete, clear or rebind something. They flush
 * deferred deletions and check that the rows, the manager's values and the focus still agree and
 * that the browser still opens editors. ReusingStringManager makes each new property take the
 * address of the one destroyed before it, so an editor still bound to the old address would write
 * into the new property.
 */
#include "tst_propertybrowser.h"

#include "qteditorfactory.h"
#include "qtpropertybrowser.h"
#include "qtpropertymanager.h"
#include "qttreepropertybrowser.h"
#include "treetesthelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QtTest>

#include <algorithm>
#include <new>

using namespace TreeTest;

namespace {

// Every property of this kind lives in the same storage, as a freed block handed out again would.
class ReusedProperty : public QtProperty
{
public:
    explicit ReusedProperty(QtAbstractPropertyManager *manager)
        : QtProperty(manager)
    {
    }
    // Returns the one static buffer on every call, so only one ReusedProperty may be alive at a
    // time; a second would share its bytes. The assertion catches a derived type larger than the
    // buffer.
    static void *operator new(std::size_t size)
    {
        Q_ASSERT(size <= sizeof(storage));
        return storage;
    }
    // Frees nothing: the storage is static and the destructor has already run, so the next new
    // hands out the same bytes.
    static void operator delete(void *) { }

private:
    // Aligned like std::max_align_t so that every member of QtProperty placed in it keeps its
    // alignment.
    alignas(std::max_align_t) static char storage[256];
};
alignas(std::max_align_t) char ReusedProperty::storage[256];

// String manager whose addProperty builds each property in ReusedProperty's single buffer, so
// deleting one and adding another yields the same address.
class ReusingStringManager : public QtStringPropertyManager
{
protected:
    QtProperty *createProperty() override { return new ReusedProperty(this); }
};

} // namespace

// Crosses six ways of closing the open editor with six reactions of the commit listener. That is
// 36 rows, less the two where a delete meets the same delete, so 34 rows.
void TestPropertyBrowser::removalCommitsOpenEditorAndSurvivesListener_data()
{
    QTest::addColumn<QString>("removal");
    QTest::addColumn<QString>("reaction");
    QTest::addColumn<bool>("commits");
    // Opening another editor closes the open one, as a removal does.
    const QStringList removals { "remove group", "clear", "remove sub-property", "delete group", "delete property",
        "open another editor" };
    const QStringList reactions { "nothing", "delete group", "delete property", "clear", "remove group",
        "remove sub-property" };
    for (const QString &removal : removals) {
        for (const QString &reaction : reactions) {
            // Deleting what is being deleted is the caller's own double delete.
            if (removal.startsWith("delete") && removal == reaction)
                continue;
            // The property dies before its editor closes: what was typed has no property left to go to.
            const bool commits = removal != "delete property";
            // Row names read like "clear, listener: remove group"; only "delete property" expects
            // no commit.
            QTest::newRow(qPrintable(removal + ", listener: " + reaction)) << removal << reaction << commits;
        }
    }
}

// An editor on n holds an uncommitted 7 when something closes it; the close must commit 7 first,
// and the listener then removes or deletes more from inside that commit.
void TestPropertyBrowser::removalCommitsOpenEditorAndSurvivesListener()
{
    QFETCH(QString, removal);
    QFETCH(QString, reaction);
    QFETCH(bool, commits);
    QtGroupPropertyManager groups;
    QtIntPropertyManager ints;
    QtSpinBoxFactory spinBoxes;
    QtProperty *g = groups.addProperty("G");
    QtProperty *n = ints.addProperty("n");
    QtProperty *m = ints.addProperty("m");
    g->addSubProperty(n);
    g->addSubProperty(m);
    QtTreePropertyBrowser browser;
    browser.setFactoryForManager(&ints, &spinBoxes);
    browser.addProperty(g);
    showBrowser(browser);

    QPointer<QSpinBox> editor = clickValue<QSpinBox>(treeOf(browser), "n");
    QVERIFY(editor);
    // Ctrl+A selects the shown 0 so that typing replaces it and the editor holds 7, not 07.
    QTest::keyClick(editor.data(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor.data(), "7");
    // Typing alone has not reached the manager; the value only arrives when the editor closes.
    QCOMPARE(ints.value(n), 0);

    bool committed = false;
    // The committed flag makes the reaction run once, since the reaction itself can close editors
    // and set values again.
    connect(&ints, &QtIntPropertyManager::valueChanged, this, [&](QtProperty *property, int value) {
        if (property != n || value != 7 || committed)
            return;
        committed = true;
        // The editor commits before anything is removed: its row is still on show.
        QCOMPARE(browser.items(n).size(), 1);
        if (reaction == "delete group") {
            delete g;
            // Nulling the pointers lets the checks below tell a deleted group or property from a
            // surviving one.
            g = nullptr;
        } else if (reaction == "delete property") {
            delete n;
            n = nullptr;
        } else if (reaction == "clear") {
            browser.clear();
        } else if (reaction == "remove group") {
            browser.removeProperty(g);
        } else if (reaction == "remove sub-property") {
            g->removeSubProperty(n);
        }
    });

    if (removal == "remove group") {
        browser.removeProperty(g);
    } else if (removal == "clear") {
        browser.clear();
    } else if (removal == "remove sub-property") {
        g->removeSubProperty(n);
    } else if (removal == "delete group") {
        delete g;
        g = nullptr;
    } else if (removal == "delete property") {
        delete n;
        n = nullptr;
    } else {
        // Opening m's editor closes n's, which must commit it like the removals above.
        browser.editItem(browser.items(m).value(0));
    }

    QCOMPARE(committed, commits);
    // n is null once deleted, and then there is no value left to read.
    if (n && commits)
        QCOMPARE(ints.value(n), 7);
    // What is left on show is exactly what still belongs there.
    QTreeWidget *tree = treeOf(browser);
    // The group leaves the browser if the removal took it or the listener did after its commit; a
    // deleted group makes g null instead.
    const bool groupRemoved = removal == "remove group" || removal == "clear"
        || (committed && (reaction == "clear" || reaction == "remove group"));
    const bool groupShown = g && !groupRemoved;
    QCOMPARE(browser.properties().size(), groupShown ? 1 : 0);
    QCOMPARE(tree->topLevelItemCount(), groupShown ? 1 : 0);
    if (groupShown) {
        QStringList names;
        // After "remove sub-property" only m is left, so the row below G must read ["m"].
        for (QtProperty *sub : g->subProperties())
            names << sub->propertyName();
        QCOMPARE(rowNames(tree->topLevelItem(0)), names);
    }

    // The closed editor goes through deferred deletion, so its QPointer is only null after these
    // events are delivered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!editor);

    // The browser still works.
    QtProperty *fresh = ints.addProperty("fresh");
    browser.addProperty(fresh);
    QVERIFY(clickValue<QSpinBox>(tree, "fresh"));
}

// Four editor kinds in three situations each, 12 rows: a factory deleted inside its editor's
// change, alone or in a browser, and one deleted while its editor only has focus.
void TestPropertyBrowser::factoryDeletedInsideItsEditorsSignal_data()
{
    QTest::addColumn<QString>("editorKind");
    QTest::addColumn<bool>("inBrowser");
    QTest::addColumn<QString>("when");
    const QStringList kinds { "line edit", "spin box", "check box", "combo box" };
    for (const QString &kind : kinds) {
        QTest::newRow(qPrintable(kind + ", alone, inside its change")) << kind << false << "inside its change";
        QTest::newRow(qPrintable(kind + ", in a browser, inside its change")) << kind << true << "inside its change";
        QTest::newRow(qPrintable(kind + ", in a browser, while it has focus")) << kind << true << "while it has focus";
    }
}

// The factory dies while its editor is alive, either from a listener on the change the editor
// itself caused or outright; the editor must be freed later, and the focus and the browser must
// carry on.
void TestPropertyBrowser::factoryDeletedInsideItsEditorsSignal()
{
    QFETCH(QString, editorKind);
    QFETCH(bool, inBrowser);
    QFETCH(QString, when);
    QtStringPropertyManager strings;
    QtIntPropertyManager ints;
    QtBoolPropertyManager bools;
    QtEnumPropertyManager enums;
    QtProperty *s = strings.addProperty("s");
    QtProperty *n = ints.addProperty("n");
    QtProperty *b = bools.addProperty("b");
    QtProperty *e = enums.addProperty("e");
    enums.setEnumNames(e, { "a", "b" });

    // A QPointer, so the check after the deletion can see that the factory is gone.
    QPointer<QtAbstractEditorFactoryBase> factory;
    QtAbstractPropertyManager *manager = nullptr;
    QtProperty *property = nullptr;
    // Somewhere for the focus to go afterwards.
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *elsewhere = new QLineEdit(&window);
    auto *holder = new QWidget(&window);
    auto *browser = new QtTreePropertyBrowser(&window);
    layout->addWidget(elsewhere);
    layout->addWidget(holder);
    layout->addWidget(browser);
    // Generic over factory and manager types. In a browser the binding goes through
    // setFactoryForManager, alone the factory watches the manager itself. The factory is created
    // with new and deleted only by the test.
    const auto bind = [&](auto *f, auto *m) {
        if (inBrowser)
            browser->setFactoryForManager(m, f);
        else
            f->addPropertyManager(m);
        factory = f;
        manager = m;
    };
    if (editorKind == "line edit") {
        bind(new QtLineEditFactory, &strings);
        property = s;
    } else if (editorKind == "spin box") {
        bind(new QtSpinBoxFactory, &ints);
        property = n;
    } else if (editorKind == "check box") {
        bind(new QtCheckBoxFactory, &bools);
        property = b;
    } else {
        bind(new QtEnumEditorFactory, &enums);
        property = e;
    }

    window.resize(420, 320);
    window.show();
    // The window must be active for setFocus and focusWidget to mean anything.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QPointer<QWidget> editor;
    if (inBrowser) {
        browser->addProperty(property);
        browser->editItem(browser->items(property).value(0));
        // editItem gives focus to the editor it opens, so the focus widget is that editor.
        editor = QApplication::focusWidget();
        QVERIFY(editor && editor != elsewhere);
    } else {
        editor = factory->createEditor(property, holder);
        QVERIFY(editor);
        editor->show();
        editor->setFocus();
    }

    int changes = 0;
    // Deletes the factory from inside the manager's change signal, while the editor's own signal
    // that set the value is still on the stack.
    connect(manager, &QtAbstractPropertyManager::propertyChanged, this, [&](QtProperty *changed) {
        if (changed != property || when != "inside its change")
            return;
        ++changes;
        delete factory.data();
    });

    if (when == "inside its change") {
        // Each kind is driven by the action that makes it set a value: a keystroke, a step, a
        // click, or picking "b" at index 1.
        if (auto *lineEdit = qobject_cast<QLineEdit *>(editor.data()))
            QTest::keyClicks(lineEdit, "x");
        else if (auto *spinBox = qobject_cast<QSpinBox *>(editor.data()))
            spinBox->stepBy(1);
        else if (auto *checkBox = qobject_cast<QCheckBox *>(editor.data()))
            checkBox->click();
        else
            qobject_cast<QComboBox *>(editor.data())->setCurrentIndex(1);
        QCOMPARE(changes, 1);
        // The editor outlives the deletion of its factory until deferred deletions are delivered.
        QVERIFY(editor);
    } else {
        delete factory.data();
    }
    QVERIFY(!factory);

    // The event loop runs and the focus moves on, as it would after a panel swapped its factories.
    QCoreApplication::processEvents();
    elsewhere->setFocus();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!editor);
    // QTRY_COMPARE waits in case the focus moves only after further events.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(elsewhere));
    QTest::keyClicks(elsewhere, "typed");
    QCOMPARE(elsewhere->text(), QStringLiteral("typed"));
    if (inBrowser) {
        // The browser goes on without the factory: the row is shown, and has no editor any more.
        QCOMPARE(browser->items(property).size(), 1);
        // With the factory gone, editItem opens nothing and the focus stays elsewhere.
        browser->editItem(browser->items(property).value(0));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(elsewhere));
    }
}

// Return and Enter, each with seven things that can happen before the posted end of edit arrives:
// 14 rows.
void TestPropertyBrowser::editEndedByReturnSkipsEditorGoneMeanwhile_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("meanwhile");
    const QStringList meanwhiles { "nothing", "row removed", "property deleted", "browser cleared", "editor disabled",
        "another editor opened", "factory deleted" };
    for (const int key : { int(Qt::Key_Return), int(Qt::Key_Enter) }) {
        for (const QString &meanwhile : meanwhiles) {
            const QString keyName = key == Qt::Key_Return ? QStringLiteral("Return") : QStringLiteral("Enter");
            QTest::newRow(qPrintable(keyName + ", then " + meanwhile)) << key << meanwhile;
        }
    }
}

// Return posts the end of the edit. If the edited row, property or factory goes first, the
// delegate must never name the freed editor in commitData or closeEditor, and the next editor must
// keep working.
void TestPropertyBrowser::editEndedByReturnSkipsEditorGoneMeanwhile()
{
    QFETCH(int, key);
    QFETCH(QString, meanwhile);
    // Every editor opened, and whether the view was ever told to commit or close one already freed. Only the
    // addresses are compared: a freed editor must not be touched.
    QList<QPointer<QWidget>> editors;
    bool endOfFreedEditor = false;
    // A freed editor's QPointer is null, so a signal naming its old address matches no entry and
    // sets the flag. For example, closeEditor for the first editor after it was freed and before
    // the second was opened.
    const auto checkEnd = [&](QWidget *editor) {
        const bool open = std::any_of(
            editors.cbegin(), editors.cend(), [editor](const QPointer<QWidget> &e) { return e == editor; });
        endOfFreedEditor = endOfFreedEditor || !open;
    };

    QtStringPropertyManager strings;
    // On the heap, so that the "factory deleted" case can delete and replace it; the scope guard
    // deletes whichever factory is current at the end.
    QPointer<QtLineEditFactory> factory = new QtLineEditFactory;
    const auto deleteFactory = qScopeGuard([&factory] { delete factory.data(); });
    QtProperty *a = strings.addProperty("a");
    QtProperty *b = strings.addProperty("b");
    QtTreePropertyBrowser browser;
    browser.setFactoryForManager(&strings, factory.data());
    browser.addProperty(a);
    browser.addProperty(b);
    showBrowser(browser);
    QTreeWidget *tree = treeOf(browser);
    // Listens until the browser goes, which ends the edit still open.
    QObject listener;
    connect(tree->itemDelegate(), &QAbstractItemDelegate::commitData, &listener, checkEnd);
    connect(tree->itemDelegate(), &QAbstractItemDelegate::closeEditor, &listener, checkEnd);

    QPointer<QLineEdit> first = clickValue<QLineEdit>(tree, "a");
    QVERIFY(first);
    editors << first.data();
    QTest::keyClicks(first.data(), "x");
    // The column holds an int, so it is cast back to a key.
    QTest::keyClick(first.data(), Qt::Key(key));
    // Before the event loop runs again, the edited row goes, or its property, or its factory, or another edit
    // begins.
    if (meanwhile == "row removed") {
        browser.removeProperty(a);
    } else if (meanwhile == "property deleted") {
        delete a;
        a = nullptr;
    } else if (meanwhile == "browser cleared") {
        browser.clear();
        browser.addProperty(b);
    } else if (meanwhile == "editor disabled") {
        a->setEnabled(false);
    } else if (meanwhile == "another editor opened") {
        // Opening b's editor closes the one on a.
        browser.editItem(browser.items(b).value(0));
    } else if (meanwhile == "factory deleted") {
        delete factory.data();
        // A fresh factory is bound so that b can still get an editor below.
        factory = new QtLineEditFactory;
        browser.setFactoryForManager(&strings, factory.data());
    }
    // The deletions are delivered before the end of the edit that Return posted, as QTest::qWait, the end of
    // exec() or a listener flushing them would deliver them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Every case but "nothing" frees the first editor by the time deletions are flushed.
    QCOMPARE(first.isNull(), meanwhile != "nothing");

    if (meanwhile == "nothing") {
        // Return ends the edit once the event loop runs, and keeps what was typed.
        QVERIFY(!first->isHidden());
        QCoreApplication::processEvents();
        QVERIFY(first->isHidden());
        QVERIFY(!openEditor<QLineEdit>(tree));
        QVERIFY(!endOfFreedEditor);
        QCOMPARE(strings.value(a), QStringLiteral("x"));
        return;
    }

    // The next edit is on another row; its editor may take the address of the one just freed.
    QPointer<QLineEdit> second
        = meanwhile == "another editor opened" ? openEditor<QLineEdit>(tree) : clickValue<QLineEdit>(tree, "b");
    QVERIFY(second);
    editors << second.data();
    // Delivers the end of edit that Return posted, which must neither reach the freed editor nor
    // close the second one.
    QCoreApplication::processEvents();
    QVERIFY(!endOfFreedEditor);
    QVERIFY(second && !second->isHidden());
    QCOMPARE(openEditor<QLineEdit>(tree), second.data());
    QTest::keyClicks(second.data(), "y");
    // The line edit writes each keystroke to the manager, so "y" shows without a commit.
    QCOMPARE(strings.value(b), QStringLiteral("y"));
    // a is null only in the "property deleted" case; otherwise it keeps the "x" typed before.
    if (a)
        QCOMPARE(strings.value(a), QStringLiteral("x"));
}

// A stale editor must not write into a new property that took its old property's address.
void TestPropertyBrowser::editorOfDestroyedPropertyWritesNowhere()
{
    ReusingStringManager strings;
    QtLineEditFactory factory;
    factory.addPropertyManager(&strings);
    QWidget parent;
    QtProperty *old = strings.addProperty("old");
    auto *editor = qobject_cast<QLineEdit *>(factory.createEditor(old, &parent));
    QVERIFY(editor);

    delete old;
    QtProperty *fresh = strings.addProperty("fresh");
    // Confirms the reuse: without the same address, this test would prove nothing.
    QCOMPARE(static_cast<void *>(fresh), static_cast<void *>(old));
    strings.setValue(fresh, "kept");
    // The orphaned editor changes only its own text; fresh keeps "kept".
    QTest::keyClicks(editor, "typed late");
    QCOMPARE(strings.value(fresh), QStringLiteral("kept"));
    QCOMPARE(editor->text(), QStringLiteral("typed late"));
    // A new editor of the new property edits it as usual.
    auto *second = qobject_cast<QLineEdit *>(factory.createEditor(fresh, &parent));
    QVERIFY(second);
    QTest::keyClicks(second, "!");
    QCOMPARE(strings.value(fresh), QStringLiteral("kept!"));
    QCOMPARE(editor->text(), QStringLiteral("typed late"));
    delete fresh;
}

// Replacing a manager's factory in one browser takes the old factory off that manager only when no
// other binding still uses it.
void TestPropertyBrowser::replacedFactoryLeavesManager()
{
    QtStringPropertyManager strings;
    QtStringPropertyManager others;
    QtLineEditFactory first;
    QtLineEditFactory second;
    QtTreePropertyBrowser browser;
    auto *otherBrowser = new QtTreePropertyBrowser;

    browser.setFactoryForManager(&strings, &first);
    browser.setFactoryForManager(&others, &first);
    otherBrowser->setFactoryForManager(&strings, &first);
    // first keeps strings, because otherBrowser still binds it.
    browser.setFactoryForManager(&strings, &second);
    // The other browser and the other manager still use the first factory.
    QCOMPARE(first.propertyManagers(), (QSet<QtStringPropertyManager *> { &strings, &others }));
    QCOMPARE(second.propertyManagers(), QSet<QtStringPropertyManager *> { &strings });

    // Deleting the other browser drops its binding, so first keeps only others.
    delete otherBrowser;
    QCOMPARE(first.propertyManagers(), QSet<QtStringPropertyManager *> { &others });
    browser.unsetFactoryForManager(&others);
    QVERIFY(first.propertyManagers().isEmpty());
    // Binding the same pair again leaves a single entry.
    browser.setFactoryForManager(&strings, &second);
    QCOMPARE(second.propertyManagers(), QSet<QtStringPropertyManager *> { &strings });

    // A panel that binds a new factory for each group it shows leaves only the last one listening.
    QList<QtLineEditFactory *> factories;
    for (int i = 0; i < 20; ++i) {
        // Parented to the browser, so the browser deletes them when it goes.
        factories << new QtLineEditFactory(&browser);
        browser.setFactoryForManager(&strings, factories.last());
    }
    // Each factory replaced by the next must have let go of strings; the index names any that did
    // not.
    for (int i = 0; i < factories.size() - 1; ++i)
        QVERIFY2(factories.at(i)->propertyManagers().isEmpty(), qPrintable(QString::number(i)));
    QCOMPARE(factories.last()->propertyManagers().size(), 1);
    // second was replaced by the first factory of the loop.
    QVERIFY(second.propertyManagers().isEmpty());
}
