/*
 * Checks the property and manager layer of the property browser: sub-property trees and their
 * signals, change notifications from property setters, clamping and rejection of values in the
 * int, double and enum managers, locale-independent value texts, and how editor factories keep
 * open editors in step with their managers. ManagerLog turns each structural or change signal of
 * one manager into a text line, so a test can compare a whole signal sequence at once. cleanup
 * runs after every test function and undoes the locale change and pending editor deletions, so one
 * test cannot leak state into the next.
 */
#include "tst_propertybrowser.h"

#include "qteditorfactory.h"
#include "qtpropertybrowser.h"
#include "qtpropertymanager.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QSpinBox>
#include <QtTest>

#include <limits>

namespace {
QString nameOf(QtProperty *property)
{
    // "-" stands for a null property, such as a missing parent or an insertion at the front of the
    // list.
    return property ? property->propertyName() : QStringLiteral("-");
}
} // namespace

ManagerLog::ManagerLog(QtAbstractPropertyManager *manager)
{
    // Each signal appends one line in arrival order; the log object is the connection context, so
    // recording stops when it is destroyed.
    connect(manager, &QtAbstractPropertyManager::propertyInserted, this,
        [this](QtProperty *p, QtProperty *parent, QtProperty *after) {
            entries << QStringLiteral("inserted %1 in %2 after %3").arg(nameOf(p), nameOf(parent), nameOf(after));
        });
    connect(manager, &QtAbstractPropertyManager::propertyRemoved, this, [this](QtProperty *p, QtProperty *parent) {
        entries << QStringLiteral("removed %1 from %2").arg(nameOf(p), nameOf(parent));
    });
    connect(manager, &QtAbstractPropertyManager::propertyChanged, this,
        [this](QtProperty *p) { entries << QStringLiteral("changed ") + nameOf(p); });
    connect(manager, &QtAbstractPropertyManager::propertyDestroyed, this,
        [this](QtProperty *p) { entries << QStringLiteral("destroyed ") + nameOf(p); });
}

void TestPropertyBrowser::cleanup()
{
    // numberTextsIgnoreLocale sets a Russian default locale; restoring the system one keeps later
    // tests from formatting numbers under it.
    QLocale::setDefault(QLocale::system());
    // Destroys editors and factories whose deletion was only posted, before the next test function
    // starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestPropertyBrowser::propertySettersSignalOnlyRealChanges_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("signalsOnChange");
    // signalsOnChange is the expected propertyChanged count after the first set, and it must stay
    // the same after an identical second set.
    QTest::newRow("tool tip") << "toolTip" << 1;
    QTest::newRow("status tip") << "statusTip" << 1;
    QTest::newRow("what's this") << "whatsThis" << 1;
    QTest::newRow("name") << "name" << 1;
    QTest::newRow("enabled") << "enabled" << 1;
    QTest::newRow("modified") << "modified" << 1;
    QTest::newRow("identifier is silent") << "id" << 0;
}

void TestPropertyBrowser::propertySettersSignalOnlyRealChanges()
{
    QFETCH(QString, field);
    QFETCH(int, signalsOnChange);
    QtStringPropertyManager manager;
    QtProperty *p = manager.addProperty(QStringLiteral("p"));
    // Each branch sets its field to a fixed non-default value, so calling apply twice checks that
    // repeating a value emits nothing.
    const auto apply = [&] {
        if (field == "toolTip")
            p->setToolTip("t");
        else if (field == "statusTip")
            p->setStatusTip("s");
        else if (field == "whatsThis")
            p->setWhatsThis("w");
        else if (field == "name")
            p->setPropertyName("n");
        else if (field == "enabled")
            p->setEnabled(false);
        else if (field == "modified")
            p->setModified(true);
        else
            p->setPropertyId("id");
    };
    QSignalSpy spy(&manager, &QtAbstractPropertyManager::propertyChanged);
    apply();
    QCOMPARE(spy.count(), signalsOnChange);
    // A second identical set must not emit, so the count does not grow.
    apply();
    QCOMPARE(spy.count(), signalsOnChange);
    // These three checks confirm that only the chosen field changed, while the others keep their
    // defaults of empty identifier, enabled and not modified.
    QCOMPARE(p->propertyId(), field == "id" ? QStringLiteral("id") : QString());
    QCOMPARE(p->isEnabled(), field != "enabled");
    QCOMPARE(p->isModified(), field == "modified");
}

void TestPropertyBrowser::subPropertiesKeepOrderAndRefuseCycles()
{
    QtGroupPropertyManager manager;
    QtProperty *a = manager.addProperty("a");
    QtProperty *b = manager.addProperty("b");
    QtProperty *c = manager.addProperty("c");
    QtProperty *d = manager.addProperty("d");
    QtProperty *e = manager.addProperty("e");
    // The log starts after the properties are created, so only sub-property signals are recorded.
    ManagerLog log(&manager);

    a->addSubProperty(b);
    a->addSubProperty(c);
    // A null "after" puts d at the front, and inserting e after b places it directly behind b,
    // giving d, b, e, c.
    a->insertSubProperty(d, nullptr);
    a->insertSubProperty(e, b);
    QCOMPARE(a->subProperties(), (QList<QtProperty *> { d, b, e, c }));

    // The duplicate, self and cycle insertions are refused; only c gaining e succeeds, because one
    // property may have several parents.
    a->addSubProperty(b); // already there
    a->addSubProperty(a); // itself
    c->addSubProperty(e); // e may sit under two parents
    e->addSubProperty(a); // a is above e
    b->insertSubProperty(a, nullptr);
    QCOMPARE(a->subProperties(), (QList<QtProperty *> { d, b, e, c }));
    QCOMPARE(c->subProperties(), QList<QtProperty *> { e });
    QVERIFY(e->subProperties().isEmpty());
    QVERIFY(b->subProperties().isEmpty());

    a->removeSubProperty(b);
    // Removing a child that is no longer present is a no-op, so the log holds a single "removed b"
    // entry.
    a->removeSubProperty(b);
    QCOMPARE(a->subProperties(), (QList<QtProperty *> { d, e, c }));
    QCOMPARE(log.entries,
        (QStringList { "inserted b in a after -", "inserted c in a after b", "inserted d in a after -",
            "inserted e in a after b", "inserted e in c after -", "removed b from a" }));
    // The group manager stores no value, and isSubProperty is true only while a property has at
    // least one parent.
    QVERIFY(!a->hasValue());
    QVERIFY(!a->isSubProperty());
    QVERIFY(!b->isSubProperty());
    a->removeSubProperty(e);
    // Removing e from a leaves it with c as its parent, so it still counts as a sub-property.
    QVERIFY(e->isSubProperty()); // still under c
    c->removeSubProperty(e);
    QVERIFY(!e->isSubProperty());
}

void TestPropertyBrowser::destroyedPropertyLeavesParentsAndManager()
{
    QtStringPropertyManager manager;
    QtProperty *a = manager.addProperty("a");
    QtProperty *b = manager.addProperty("b");
    QtProperty *c = manager.addProperty("c");
    QtProperty *d = manager.addProperty("d");
    a->addSubProperty(b);
    c->addSubProperty(b);
    b->addSubProperty(d);
    // Recording starts after the tree is built, so only the effects of the deletion are logged.
    ManagerLog log(&manager);

    delete b;
    // The two removals come first but in no fixed order, so they are sorted before comparing;
    // "destroyed b" must follow them.
    QStringList removals = log.entries.mid(0, 2);
    removals.sort();
    QCOMPARE(removals, (QStringList { "removed b from a", "removed b from c" }));
    QCOMPARE(log.entries.mid(2), QStringList { "destroyed b" });
    QVERIFY(a->subProperties().isEmpty());
    QVERIFY(c->subProperties().isEmpty());
    // Only b leaves the manager; its child d survives as a top-level property.
    QCOMPARE(manager.properties(), (QSet<QtProperty *> { a, c, d }));

    // d lost its parent: it can be placed again, and clear destroys the rest.
    a->addSubProperty(d);
    QCOMPARE(a->subProperties(), QList<QtProperty *> { d });
    // clear removes every remaining property, including d, which is still placed under a.
    manager.clear();
    QVERIFY(manager.properties().isEmpty());
}

void TestPropertyBrowser::intManagerKeepsValueInRange_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QStringList>("signalLog");
    // Start: range 0..10, value 8.
    QTest::newRow("value inside") << "value" << 5 << 0 << 5 << 0 << 10 << QStringList { "changed", "value 5" };
    // 20 is above the maximum 10, so the value is clamped to 10 and propertyChanged is emitted
    // before valueChanged.
    QTest::newRow("value above") << "value" << 20 << 0 << 10 << 0 << 10 << QStringList { "changed", "value 10" };
    QTest::newRow("value below") << "value" << -3 << 0 << 0 << 0 << 10 << QStringList { "changed", "value 0" };
    // Setting the current value emits no signals at all.
    QTest::newRow("same value") << "value" << 8 << 0 << 8 << 0 << 10 << QStringList();
    // Shrinking the range to 0..5 drags the value 8 down to 5; the range signal comes before the
    // value signals.
    QTest::newRow("range clamps") << "range" << 0 << 5 << 5 << 0 << 5
                                  << QStringList { "range 0 5", "changed", "value 5" };
    // Bounds 9 and 1 are swapped into 1..9, and 8 already fits, so only rangeChanged is emitted.
    QTest::newRow("range swapped") << "range" << 9 << 1 << 8 << 1 << 9 << QStringList { "range 1 9" };
    // A minimum of 12 above the maximum 10 lifts the maximum to 12 as well, and the value 8 rises
    // to 12.
    QTest::newRow("minimum above maximum")
        << "minimum" << 12 << 0 << 12 << 12 << 12 << QStringList { "range 12 12", "changed", "value 12" };
    // A maximum of -2 below the minimum 0 lowers the minimum to -2, and the value follows down to
    // -2.
    QTest::newRow("maximum below minimum")
        << "maximum" << -2 << 0 << -2 << -2 << -2 << QStringList { "range -2 -2", "changed", "value -2" };
}

void TestPropertyBrowser::intManagerKeepsValueInRange()
{
    QFETCH(QString, operation);
    QFETCH(int, first);
    QFETCH(int, second);
    QtIntPropertyManager manager;
    QtProperty *p = manager.addProperty("n");
    manager.setRange(p, 0, 10);
    manager.setValue(p, 8);
    QStringList log;
    // The logging connections are made after the setup, so the initial range and value do not
    // appear in the log.
    connect(&manager, &QtAbstractPropertyManager::propertyChanged, this, [&](QtProperty *) { log << "changed"; });
    connect(&manager, &QtIntPropertyManager::valueChanged, this,
        [&](QtProperty *, int v) { log << QStringLiteral("value %1").arg(v); });
    connect(&manager, &QtIntPropertyManager::rangeChanged, this,
        [&](QtProperty *, int lo, int hi) { log << QStringLiteral("range %1 %2").arg(lo).arg(hi); });

    if (operation == "value")
        manager.setValue(p, first);
    else if (operation == "range")
        manager.setRange(p, first, second);
    else if (operation == "minimum")
        manager.setMinimum(p, first);
    else
        manager.setMaximum(p, first);

    // QTEST compares each result with the data column of the same name.
    QTEST(manager.value(p), "value");
    QTEST(manager.minimum(p), "minimum");
    QTEST(manager.maximum(p), "maximum");
    QTEST(log, "signalLog");
    // The value text is the plain decimal number, with no grouping or other formatting.
    QCOMPARE(p->valueText(), QString::number(manager.value(p)));
}

void TestPropertyBrowser::doubleManagerStoresUnroundedValue()
{
    QtDoublePropertyManager manager;
    QtProperty *p = manager.addProperty("x");
    // The default precision is two decimals.
    QCOMPARE(manager.decimals(p), 2);
    manager.setValue(p, 1.23456);
    // The stored value keeps full precision; only the displayed text is rounded.
    QCOMPARE(manager.value(p), 1.23456);
    QCOMPARE(p->valueText(), QStringLiteral("1.23"));

    QSignalSpy decimals(&manager, &QtDoublePropertyManager::decimalsChanged);
    manager.setDecimals(p, 4);
    // With 4 decimals, 1.23456 is shown rounded as 1.2346.
    QCOMPARE(p->valueText(), QStringLiteral("1.2346"));
    manager.setDecimals(p, 40);
    // A request for 40 decimals is capped at 13; both calls changed the count, so decimalsChanged
    // fires twice.
    QCOMPARE(manager.decimals(p), 13);
    QCOMPARE(decimals.count(), 2);

    // No range set: cold ambient temperatures fit.
    manager.setValue(p, -40.5);
    // Without a range, a negative value such as -40.5 is kept as given.
    QCOMPARE(manager.value(p), -40.5);
    manager.setRange(p, -10.0, 10.0);
    // Narrowing the range afterwards clamps the stored value to the new minimum.
    QCOMPARE(manager.value(p), -10.0);

    QtDoubleSpinBoxFactory factory;
    factory.addPropertyManager(&manager);
    manager.setRange(p, -60.0, 60.0);
    manager.setValue(p, -45.25);
    QWidget parent;
    // The editor is created after the range and value are set, and must copy them without altering
    // the manager's value.
    auto *editor = qobject_cast<QDoubleSpinBox *>(factory.createEditor(p, &parent));
    QVERIFY(editor);
    QCOMPARE(editor->minimum(), -60.0);
    QCOMPARE(editor->maximum(), 60.0);
    QCOMPARE(editor->value(), -45.25);
    QCOMPARE(manager.value(p), -45.25);
}

void TestPropertyBrowser::doubleManagerRefusesNonFiniteNumbers_data()
{
    QTest::addColumn<QString>("setter");
    QTest::addColumn<double>("number");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("value NaN") << "value" << nan;
    QTest::newRow("value +inf") << "value" << inf;
    QTest::newRow("value -inf") << "value" << -inf;
    QTest::newRow("minimum NaN") << "minimum" << nan;
    QTest::newRow("minimum +inf") << "minimum" << inf;
    QTest::newRow("maximum -inf") << "maximum" << -inf;
    QTest::newRow("range up to NaN") << "range" << nan;
    QTest::newRow("step NaN") << "step" << nan;
    QTest::newRow("step +inf") << "step" << inf;
}

void TestPropertyBrowser::doubleManagerRefusesNonFiniteNumbers()
{
    QFETCH(QString, setter);
    QFETCH(double, number);
    QtDoublePropertyManager manager;
    QtProperty *p = manager.addProperty("p");
    // The starting state is set before the spies exist, so any count above zero comes from the
    // rejected call.
    manager.setRange(p, -100.0, 100.0);
    manager.setValue(p, 12.5);
    manager.setSingleStep(p, 0.5);
    QSignalSpy changes(&manager, &QtAbstractPropertyManager::propertyChanged);
    QSignalSpy ranges(&manager, &QtDoublePropertyManager::rangeChanged);
    QSignalSpy steps(&manager, &QtDoublePropertyManager::singleStepChanged);

    if (setter == "value")
        manager.setValue(p, number);
    else if (setter == "minimum")
        manager.setMinimum(p, number);
    else if (setter == "maximum")
        manager.setMaximum(p, number);
    else if (setter == "range")
        manager.setRange(p, 0.0, number);
    else
        manager.setSingleStep(p, number);

    QCOMPARE(manager.value(p), 12.5);
    QCOMPARE(manager.minimum(p), -100.0);
    QCOMPARE(manager.maximum(p), 100.0);
    QCOMPARE(manager.singleStep(p), 0.5);
    // The text still reflects 12.5 with the default two decimals.
    QCOMPARE(p->valueText(), QStringLiteral("12.50"));
    // The rejected call must emit no signal of any kind.
    QCOMPARE(changes.count() + ranges.count() + steps.count(), 0);
}

void TestPropertyBrowser::numberTextsIgnoreLocale()
{
    // The Russian locale writes a comma as the decimal separator and groups thousands with spaces;
    // the texts below must show neither.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QtDoublePropertyManager doubles;
    QtIntPropertyManager ints;
    QtBoolPropertyManager bools;
    QtProperty *d = doubles.addProperty("d");
    QtProperty *i = ints.addProperty("i");
    QtProperty *b = bools.addProperty("b");
    doubles.setValue(d, 12.5);
    ints.setValue(i, 1234567);
    QCOMPARE(d->valueText(), QStringLiteral("12.50"));
    QCOMPARE(i->valueText(), QStringLiteral("1234567"));
    // Bool texts stay in English whatever the default locale is.
    QCOMPARE(b->valueText(), QStringLiteral("False"));
    bools.setValue(b, true);
    QCOMPARE(b->valueText(), QStringLiteral("True"));

    QtDoubleSpinBoxFactory doubleFactory;
    QtSpinBoxFactory intFactory;
    doubleFactory.addPropertyManager(&doubles);
    intFactory.addPropertyManager(&ints);
    QWidget parent;
    auto *doubleEditor = qobject_cast<QDoubleSpinBox *>(doubleFactory.createEditor(d, &parent));
    auto *intEditor = qobject_cast<QSpinBox *>(intFactory.createEditor(i, &parent));
    QVERIFY(doubleEditor && intEditor);
    // Editors created under the same locale show the same plain texts as valueText.
    QCOMPARE(doubleEditor->text(), QStringLiteral("12.50"));
    QCOMPARE(intEditor->text(), QStringLiteral("1234567"));

    // A comma typed as the decimal separator means one, never a thousands separator.
    const struct
    {
        const char *typed;
        double value;
    } typings[] = { { "0,75", 0.75 }, { "3.5", 3.5 }, { "-2,25", -2.25 } };
    // The range is set so that all three typed values lie inside it.
    doubles.setRange(d, -100.0, 100.0);
    for (const auto &t : typings) {
        doubleEditor->selectAll();
        QTest::keyClicks(doubleEditor, QString::fromLatin1(t.typed));
        QTest::keyClick(doubleEditor, Qt::Key_Return);
        QCOMPARE(doubles.value(d), t.value);
    }
}

void TestPropertyBrowser::enumManagerValueRules_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("valueSignals");
    const QStringList three { "a", "b", "c" };
    // An index inside the names is accepted with a single valueChanged.
    QTest::newRow("pick last") << three << 2 << 2 << "c" << 1;
    // An index past the end is refused, and the value stays at 0, which setEnumNames chose.
    QTest::newRow("past the end") << three << 3 << 0 << "a" << 0;
    QTest::newRow("negative with names") << three << -1 << 0 << "a" << 0;
    QTest::newRow("same index") << three << 0 << 0 << "a" << 0;
    // With no names, any index is refused and the value stays -1 with empty text.
    QTest::newRow("no names, negative") << QStringList() << -5 << -1 << "" << 0;
    QTest::newRow("no names, zero") << QStringList() << 0 << -1 << "" << 0;
}

void TestPropertyBrowser::enumManagerValueRules()
{
    QFETCH(QStringList, names);
    QFETCH(int, set);
    QtEnumPropertyManager manager;
    QtProperty *p = manager.addProperty("e");
    // Before any names exist, the value is -1.
    QCOMPARE(manager.value(p), -1);
    // Names are set before the spies, so their own value change is not counted; a non-empty list
    // starts at index 0.
    manager.setEnumNames(p, names);
    QSignalSpy values(&manager, &QtEnumPropertyManager::valueChanged);
    QSignalSpy changes(&manager, &QtAbstractPropertyManager::propertyChanged);
    manager.setValue(p, set);
    QTEST(manager.value(p), "value");
    QTEST(p->valueText(), "text");
    QTEST(int(values.count()), "valueSignals");
    // Every value change also emits exactly one propertyChanged.
    QCOMPARE(changes.count(), values.count());
}

void TestPropertyBrowser::enumNamesAndIconsSignals()
{
    QtEnumPropertyManager manager;
    QtProperty *p = manager.addProperty("e");
    QStringList log;
    connect(&manager, &QtAbstractPropertyManager::propertyChanged, this, [&](QtProperty *) { log << "changed"; });
    connect(&manager, &QtEnumPropertyManager::valueChanged, this,
        [&](QtProperty *, int v) { log << QStringLiteral("value %1").arg(v); });
    connect(&manager, &QtEnumPropertyManager::enumNamesChanged, this,
        [&](QtProperty *, const QStringList &n) { log << "names " + n.join(','); });
    connect(&manager, &QtEnumPropertyManager::enumIconsChanged, this,
        [&](QtProperty *, const QtIconMap &icons) { log << QStringLiteral("icons %1").arg(icons.size()); });

    // The first list emits names, changed and value 0, as the value moves from -1 to 0; the
    // identical second list emits nothing.
    manager.setEnumNames(p, { "a", "b" });
    manager.setEnumNames(p, { "a", "b" });
    manager.setValue(p, 1);
    // An empty list resets the value to -1 with its own changed and value signals.
    manager.setEnumNames(p, {});
    QPixmap pixmap(4, 4);
    pixmap.fill(Qt::red);
    const QtIconMap icons { { 0, QIcon(pixmap) } };
    manager.setEnumIcons(p, icons);
    // Unlike the repeated names, the identical second icon map still emits both signals, as the
    // expected log shows.
    manager.setEnumIcons(p, icons);
    QCOMPARE(log,
        (QStringList { "names a,b", "changed", "value 0", "changed", "value 1", "names ", "changed", "value -1",
            "icons 1", "changed", "icons 1", "changed" }));

    // With no names there is no current item, so no icon is shown; after names return with value
    // 0, the icon for key 0 appears.
    QVERIFY(p->valueIcon().isNull());
    manager.setEnumNames(p, { "x" });
    QVERIFY(!p->valueIcon().isNull());
}

void TestPropertyBrowser::openEditorsFollowManagerWithoutEcho()
{
    QtIntPropertyManager ints;
    QtProperty *n = ints.addProperty("n");
    QtSpinBoxFactory factory;
    factory.addPropertyManager(&ints);
    QWidget parent;
    auto *first = qobject_cast<QSpinBox *>(factory.createEditor(n, &parent));
    auto *second = qobject_cast<QSpinBox *>(factory.createEditor(n, &parent));
    QVERIFY(first && second);
    // The spy starts after both editors exist, so only later changes are counted.
    QSignalSpy values(&ints, &QtIntPropertyManager::valueChanged);

    // The new value reaches both editors, while valueChanged fires once, so the editors do not
    // write the value back.
    ints.setValue(n, 7);
    QCOMPARE(first->value(), 7);
    QCOMPARE(second->value(), 7);
    QCOMPARE(values.count(), 1);

    // Stepping the first editor writes 8 to the manager, which then updates the second editor.
    first->stepBy(1);
    QCOMPARE(ints.value(n), 8);
    QCOMPARE(second->value(), 8);
    QCOMPARE(values.count(), 2);

    // The range 0..5 clamps 8 to 5, the third value change, and the new single step is forwarded
    // to open editors.
    ints.setRange(n, 0, 5);
    ints.setSingleStep(n, 2);
    QCOMPARE(second->maximum(), 5);
    QCOMPARE(second->value(), 5);
    QCOMPARE(second->singleStep(), 2);
    QCOMPARE(values.count(), 3);

    QtEnumPropertyManager enums;
    QtProperty *e = enums.addProperty("e");
    QtEnumEditorFactory enumFactory;
    enumFactory.addPropertyManager(&enums);
    auto *combo = qobject_cast<QComboBox *>(enumFactory.createEditor(e, &parent));
    QVERIFY(combo);
    QSignalSpy enumValues(&enums, &QtEnumPropertyManager::valueChanged);
    enums.setEnumNames(e, { "a", "b", "c" });
    enums.setValue(e, 2);
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->currentIndex(), 2);
    // The names first move the value from -1 to 0 and setValue then moves it to 2, giving two
    // signals; the combo lists all three names.
    QCOMPARE(enumValues.count(), 2);
    // Picking an item in the combo writes its index to the manager.
    combo->setCurrentIndex(1);
    QCOMPARE(enums.value(e), 1);
    QCOMPARE(enumValues.count(), 3);
}

void TestPropertyBrowser::factoryForgetsDestroyedEditorsAndManagers()
{
    // The manager is allocated on the heap so it can be deleted while the factory and an editor
    // are still alive.
    auto *strings = new QtStringPropertyManager;
    QtProperty *s = strings->addProperty("s");
    QPointer<QtLineEditFactory> factory = new QtLineEditFactory;
    factory->addPropertyManager(strings);
    // Adding the same manager a second time is ignored.
    factory->addPropertyManager(strings);
    QCOMPARE(factory->propertyManagers().size(), 1);

    QWidget parent;
    QWidget *gone = factory->createEditor(s, &parent);
    QPointer<QLineEdit> open = qobject_cast<QLineEdit *>(factory->createEditor(s, &parent));
    QVERIFY(gone && open);
    // After one editor is deleted, value changes must reach only the surviving editor.
    delete gone;
    strings->setValue(s, "after");
    QCOMPARE(open->text(), QStringLiteral("after"));

    delete strings;
    // Deleting the manager removes it from the factory's list.
    QVERIFY(factory->propertyManagers().isEmpty());
    // An editor whose manager is gone edits nothing.
    QTest::keyClicks(open.data(), "x");

    delete factory;
    // Deleting the factory removes the editors it created; flushing deferred deletes lets the
    // check pass whether that deletion is immediate or posted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!open);
}

// QTEST_MAIN supplies main, creating the application object and running every test slot.
QTEST_MAIN(TestPropertyBrowser)
