/*
 * Tests the variant property manager and its editor factory. It covers which property types exist
 * with which value types and attributes, how input values are converted, and how attributes clamp
 * or format values. It also covers how the name-list type routes ints and texts, and how editors,
 * browsers, property ids, compare and setProperties behave. logVariant records valueChanged,
 * attributeChanged and propertyChanged as text, so sequences compare in one step. clickValue opens
 * an editor in a shown tree browser by clicking the value column, as a user would. Several tests
 * rebuild or delete properties while an editor is open, to check that no stale change is reported.
 */
#include "tst_propertybrowserext.h"

#include "myfileopenwidget.h"
#include "qtpropertymanager.h"
#include "qttreepropertybrowser.h"
#include "qtvariantproperty.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QTreeWidget>
#include <QtTest>

namespace {
// Records the variant manager's value changes and property changes, in order.
void logVariant(QtVariantPropertyManager *manager, QStringList *log)
{
    // Values are logged as "type value", for example "int 5" or "QString X".
    QObject::connect(manager, &QtVariantPropertyManager::valueChanged, manager, [log](QtProperty *, const QVariant &v) {
        *log << QStringLiteral("%1 %2").arg(QString::fromLatin1(v.typeName()), v.toString());
    });
    QObject::connect(manager, &QtVariantPropertyManager::attributeChanged, manager,
        [log](QtProperty *, const QString &name, const QVariant &v) {
            // String lists are joined with commas, as in "enumNames=x,y". Other values use
            // toString, which turns an icon map into empty text, hence "enumIcons=".
            const QString shown = v.type() == QVariant::StringList ? v.toStringList().join(',') : v.toString();
            *log << QStringLiteral("%1=%2").arg(name, shown);
        });
    QObject::connect(manager, &QtAbstractPropertyManager::propertyChanged, manager,
        [log](QtProperty *p) { *log << "changed " + p->propertyName(); });
}

QWidget *editorFor(QtAbstractEditorFactoryBase *factory, QtProperty *property, QWidget *parent)
{
    return factory->createEditor(property, parent);
}

QWidget *clickValue(QtTreePropertyBrowser &browser, const QString &name)
{
    // Deferred deletions are flushed first, so editors closed earlier through deleteLater are gone
    // and can't be returned as the new editor.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto *tree = browser.findChild<QTreeWidget *>();
    const QList<QTreeWidgetItem *> rows = tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive, 0);
    // The name must match exactly one row; otherwise no click is made.
    if (rows.size() != 1)
        return nullptr;
    // The click lands mid-width in column 1, the value column, at the row's vertical centre.
    const int x = tree->header()->sectionViewportPosition(1) + tree->header()->sectionSize(1) / 2;
    QTest::mouseClick(
        tree->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, tree->visualItemRect(rows.first()).center().y()));
    // The editor is taken as the first visible direct child of the viewport.
    const QList<QWidget *> editors = tree->viewport()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *editor : editors) {
        if (!editor->isHidden())
            return editor;
    }
    return nullptr;
}
} // namespace

void TestPropertyBrowserExt::variantTypeTable_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("valueType");
    QTest::addColumn<QStringList>("attributes");
    QTest::newRow("int") << int(QVariant::Int) << int(QVariant::Int)
                         << QStringList { "maximum", "minimum", "singleStep" };
    QTest::newRow("double") << int(QVariant::Double) << int(QVariant::Double)
                            << QStringList { "decimals", "maximum", "minimum", "singleStep" };
    QTest::newRow("bool") << int(QVariant::Bool) << int(QVariant::Bool) << QStringList();
    QTest::newRow("string") << int(QVariant::String) << int(QVariant::String) << QStringList();
    // An enumeration stores its index as an int and takes icon and name attributes.
    QTest::newRow("enumeration") << QtVariantPropertyManager::enumTypeId() << int(QVariant::Int)
                                 << QStringList { "enumIcons", "enumNames" };
    // A group has no value, so its value type is Invalid.
    QTest::newRow("group") << QtVariantPropertyManager::groupTypeId() << int(QVariant::Invalid) << QStringList();
    QTest::newRow("file path") << QtVariantPropertyManager::fileOpenTypeId() << int(QVariant::String) << QStringList();
    // A name list stores an int index and has a single attribute, nameEnum.
    QTest::newRow("name list") << QtVariantPropertyManager::nameEnumComboTypeId() << int(QVariant::Int)
                               << QStringList { "nameEnum" };
}

void TestPropertyBrowserExt::variantTypeTable()
{
    QFETCH(int, type);
    QFETCH(int, valueType);
    QFETCH(QStringList, attributes);
    QtVariantPropertyManager manager;
    QVERIFY(manager.isPropertyTypeSupported(type));
    QCOMPARE(manager.valueType(type), valueType);
    // Attribute names are compared as an ordered list, here in alphabetical order.
    QCOMPARE(manager.attributes(type), attributes);
    QtVariantProperty *p = manager.addProperty(type, "p");
    QVERIFY(p);
    QCOMPARE(p->propertyType(), type);
    QCOMPARE(p->valueType(), valueType);
    // Every listed type has a value except the group.
    QCOMPARE(p->hasValue(), type != QtVariantPropertyManager::groupTypeId());
    QCOMPARE(manager.variantProperty(p), p);

    QCOMPARE(manager.attributeType(QtVariantPropertyManager::enumTypeId(), "enumIcons"),
        QtVariantPropertyManager::iconMapTypeId());
    QCOMPARE(
        manager.attributeType(QtVariantPropertyManager::nameEnumComboTypeId(), "nameEnum"), int(QVariant::StringList));
    QVERIFY(!manager.isPropertyTypeSupported(QVariant::Date));
    // An unsupported type yields no property.
    QVERIFY(!manager.addProperty(QVariant::Date, "d"));
    // The base class addProperty, which has no type, is refused.
    QVERIFY(!static_cast<QtAbstractPropertyManager &>(manager).addProperty("plain"));
    // Only the single typed property was actually added.
    QCOMPARE(manager.properties().size(), 1);
}

void TestPropertyBrowserExt::variantValueConversions_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariant>("input");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<int>("changes");
    const int enumType = QtVariantPropertyManager::enumTypeId();
    QTest::newRow("int") << int(QVariant::Int) << QVariant(5) << QVariant(5) << 1;
    // Text is converted to the property's value type: "12" becomes 12.
    QTest::newRow("int from text") << int(QVariant::Int) << QVariant("12") << QVariant(12) << 1;
    // An invalid input leaves the default 0 and emits nothing.
    QTest::newRow("int from nothing") << int(QVariant::Int) << QVariant() << QVariant(0) << 0;
    QTest::newRow("double from text") << int(QVariant::Double) << QVariant("1.5") << QVariant(1.5) << 1;
    // A double keeps all its digits when stored; decimals affect only the shown text.
    QTest::newRow("double not rounded") << int(QVariant::Double) << QVariant(12.345678) << QVariant(12.345678) << 1;
    QTest::newRow("bool from int") << int(QVariant::Bool) << QVariant(1) << QVariant(true) << 1;
    QTest::newRow("string from int") << int(QVariant::String) << QVariant(42) << QVariant("42") << 1;
    QTest::newRow("enumeration index") << enumType << QVariant(2) << QVariant(2) << 1;
    // Index 5 is past the three names set by the test, so it is rejected: the value stays 0 and
    // nothing is emitted.
    QTest::newRow("enumeration past the end") << enumType << QVariant(5) << QVariant(0) << 0;
    // A group ignores the value and stays invalid.
    QTest::newRow("group has no value") << QtVariantPropertyManager::groupTypeId() << QVariant(1) << QVariant() << 0;
}

void TestPropertyBrowserExt::variantValueConversions()
{
    QFETCH(int, type);
    QFETCH(QVariant, input);
    QtVariantPropertyManager manager;
    QtVariantProperty *p = manager.addProperty(type, "p");
    // enumNames is set on every row's property; only the enumeration uses it.
    p->setAttribute("enumNames", QStringList { "a", "b", "c" });
    QSignalSpy values(&manager, &QtVariantPropertyManager::valueChanged);
    p->setValue(input);
    QTEST(p->value(), "expected");
    QTEST(int(values.count()), "changes");
}

void TestPropertyBrowserExt::variantAttributes()
{
    QtVariantPropertyManager manager;
    QStringList log;
    logVariant(&manager, &log);

    QtVariantProperty *n = manager.addProperty(QVariant::Int, "n");
    n->setAttribute("minimum", 0);
    n->setAttribute("maximum", 10);
    // The value 20 is clamped to the maximum, 10.
    n->setValue(20);
    log.clear();
    n->setAttribute("maximum", 5);
    n->setAttribute("decimals", 3);
    // Lowering the maximum below the value reports both bounds, then the clamped value 5, then one
    // property change. decimals on an int logs nothing and is not stored.
    QCOMPARE(log, (QStringList { "minimum=0", "maximum=5", "int 5", "changed n" }));
    QCOMPARE(n->attributeValue("maximum"), QVariant(5));
    QVERIFY(!n->attributeValue("decimals").isValid());

    QtVariantProperty *x = manager.addProperty(QVariant::Double, "x");
    x->setValue(2.5);
    // With decimals set to 3, 2.5 is shown as "2.500".
    x->setAttribute("decimals", 3);
    QCOMPARE(x->valueText(), QStringLiteral("2.500"));
    // The lowered minimum lets -45 through unclamped.
    x->setAttribute("minimum", -60.0);
    x->setValue(-45.0);
    QCOMPARE(x->value(), QVariant(-45.0));

    QtVariantProperty *e = manager.addProperty(QtVariantPropertyManager::enumTypeId(), "e");
    log.clear();
    e->setAttribute("enumNames", QStringList { "x", "y" });
    e->setAttribute("enumIcons", QVariant::fromValue(QtIconMap { { 1, QIcon() } }));
    // Setting the names first selects index 0. The icon map is logged as empty text followed by a
    // change.
    QCOMPARE(log, (QStringList { "enumNames=x,y", "int 0", "changed e", "enumIcons=", "changed e" }));
    QCOMPARE(qvariant_cast<QtIconMap>(e->attributeValue("enumIcons")).keys(), QList<int> { 1 });
    QCOMPARE(e->valueText(), QStringLiteral("x"));

    // File paths have no attributes; name lists have exactly "nameEnum".
    QtVariantProperty *path = manager.addProperty(QtVariantPropertyManager::fileOpenTypeId(), "path");
    path->setValue(QStringLiteral("/a/b"));
    // nameEnum is ignored on a file path; the value and text are untouched.
    path->setAttribute("nameEnum", QStringList { "q" });
    QCOMPARE(path->value(), QVariant(QStringLiteral("/a/b")));
    QCOMPARE(path->valueText(), QStringLiteral("/a/b"));
    QVERIFY(!path->attributeValue("nameEnum").isValid());

    QtVariantProperty *cable = manager.addProperty(QtVariantPropertyManager::nameEnumComboTypeId(), "cable");
    // enumNames is ignored on a name list, so the index stays -1.
    cable->setAttribute("enumNames", QStringList { "ignored" });
    QCOMPARE(cable->value(), QVariant(-1));
    QVERIFY(!cable->attributeValue("enumNames").isValid());
    cable->setAttribute("nameEnum", QStringList { "a", "b" });
    QCOMPARE(cable->value(), QVariant(0));
    QCOMPARE(cable->attributeValue("nameEnum"), QVariant(QStringList { "a", "b" }));
    // An empty list returns the index to -1.
    cable->setAttribute("nameEnum", QStringList());
    QCOMPARE(cable->value(), QVariant(-1));
}

void TestPropertyBrowserExt::nameEnumRouting_data()
{
    QTest::addColumn<QVariant>("input");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("signalLog");
    // A string becomes free text: the index moves to 3, past the three names, and the log shows
    // the QString type.
    QTest::newRow("text is free") << QVariant(QStringLiteral("X")) << 3 << "X"
                                  << QStringList { "QString X", "changed cable" };
    QTest::newRow("int picks a name") << QVariant(2) << 2 << "c" << QStringList { "int 2", "changed cable" };
    // Only ints and strings are routed. Doubles and bools are dropped without a signal, and the
    // value stays at 0.
    QTest::newRow("double is ignored") << QVariant(2.0) << 0 << "a" << QStringList();
    QTest::newRow("bool is ignored") << QVariant(true) << 0 << "a" << QStringList();
    QTest::newRow("index past the end") << QVariant(5) << 0 << "a" << QStringList();
}

void TestPropertyBrowserExt::nameEnumRouting()
{
    QFETCH(QVariant, input);
    QtVariantPropertyManager manager;
    QtVariantProperty *cable = manager.addProperty(QtVariantPropertyManager::nameEnumComboTypeId(), "cable");
    cable->setAttribute("nameEnum", QStringList { "a", "b", "c" });
    QStringList log;
    logVariant(&manager, &log);
    cable->setValue(input);
    QTEST(cable->value().toInt(), "value");
    QTEST(cable->valueText(), "shown");
    QTEST(log, "signalLog");
}

void TestPropertyBrowserExt::variantFactoryCreatesTypedEditors()
{
    // The manager is on the heap so that deleting it later shows whether the factory forgets it.
    auto *manager = new QtVariantPropertyManager;
    QtVariantEditorFactory factory;
    factory.addPropertyManager(manager);
    QWidget parent;
    // Each call adds a new property of the given type to the manager.
    const auto editorOf = [&](int type) { return editorFor(&factory, manager->addProperty(type, "p"), &parent); };
    QVERIFY(qobject_cast<QSpinBox *>(editorOf(QVariant::Int)));
    QVERIFY(qobject_cast<QDoubleSpinBox *>(editorOf(QVariant::Double)));
    QVERIFY(qobject_cast<QCheckBox *>(editorOf(QVariant::Bool)));
    QVERIFY(qobject_cast<QLineEdit *>(editorOf(QVariant::String)));
    auto *enumCombo = qobject_cast<QComboBox *>(editorOf(QtVariantPropertyManager::enumTypeId()));
    QVERIFY(enumCombo && !enumCombo->isEditable());
    auto *nameCombo = qobject_cast<QComboBox *>(editorOf(QtVariantPropertyManager::nameEnumComboTypeId()));
    QVERIFY(nameCombo && nameCombo->isEditable());
    QVERIFY(qobject_cast<myFileOpenWidget *>(editorOf(QtVariantPropertyManager::fileOpenTypeId())));
    // A group gets no editor.
    QVERIFY(!editorOf(QtVariantPropertyManager::groupTypeId()));

    // An edit in the editor reaches the variant property.
    QtVariantProperty *length = manager->addProperty(QVariant::Double, "Length, m");
    auto *spin = qobject_cast<QDoubleSpinBox *>(editorFor(&factory, length, &parent));
    QVERIFY(spin);
    QSignalSpy values(manager, &QtVariantPropertyManager::valueChanged);
    // One step from 0 gives 1.0. It arrives as exactly one valueChanged, carrying the variant
    // property itself.
    spin->stepBy(1);
    QCOMPARE(values.count(), 1);
    QCOMPARE(values.first().at(0).value<QtProperty *>(), static_cast<QtProperty *>(length));
    QCOMPARE(length->value(), QVariant(1.0));

    factory.removePropertyManager(manager);
    // Once its manager is removed, the factory makes no editor for that manager's properties.
    QVERIFY(!editorFor(&factory, length, &parent));
    factory.addPropertyManager(manager);
    // Deleting the manager removes it from the factory's list.
    delete manager;
    QVERIFY(factory.propertyManagers().isEmpty());
}

void TestPropertyBrowserExt::panelRebuildFromEditorChange()
{
    // As the tile panel does: every change clears the browser and shows a new group with a new factory.
    QtVariantPropertyManager manager;
    QtTreePropertyBrowser browser;
    browser.setPropertiesWithoutValueMarked(true);
    browser.setRootIsDecorated(false);
    browser.setHeaderVisible(false);
    QtProperty *group = nullptr;
    QStringList changes;
    bool building = false;
    QString cableText;
    const auto build = [&](const QString &cableName) {
        // Filling in the values writes nothing back.
        const QScopedValueRollback<bool> guard(building, true);
        // The browser is cleared before the old group is deleted. Each build sets a new factory,
        // parented to the browser.
        browser.clear();
        delete group;
        group = manager.addProperty(QtVariantPropertyManager::groupTypeId(), "Line param");
        QtVariantProperty *cable = manager.addProperty(QtVariantPropertyManager::nameEnumComboTypeId(), "Cable model");
        cable->setAttribute("nameEnum", QStringList { "Dravik KL 2x0.5", "Dravik KL 2x0.8" });
        // A QString is routed as free text; the first build passes an empty one.
        cable->setValue(cableName);
        group->addSubProperty(cable);
        QtVariantProperty *length = manager.addProperty(QVariant::Double, "Length, m");
        length->setValue(12.5);
        group->addSubProperty(length);
        browser.setFactoryForManager(&manager, new QtVariantEditorFactory(&browser));
        browser.addProperty(group);
    };
    build(QString());
    // Connecting after the first build keeps that build out of the change list.
    connect(&manager, &QtVariantPropertyManager::valueChanged, this, [&](QtProperty *p, const QVariant &v) {
        if (building)
            return;
        changes << p->propertyName() + "=" + v.toString();
        if (p->propertyName() == "Cable model")
            cableText = p->valueText();
        // The rebuild runs inside valueChanged, while the editor that sent the change is still
        // handling the key press.
        build(cableText);
    });
    browser.resize(400, 300);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));

    QPointer<QComboBox> combo = qobject_cast<QComboBox *>(clickValue(browser, "Cable model"));
    QVERIFY(combo);
    // The single key "A" triggers a rebuild that replaces the combo.
    QTest::keyClicks(combo->lineEdit(), "A");
    QCOMPARE(changes, QStringList { "Cable model=A" });
    // Once deferred deletions run, the old combo is gone, and the QPointer confirms it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!combo);

    auto *spin = qobject_cast<QDoubleSpinBox *>(clickValue(browser, "Length, m"));
    QVERIFY(spin);
    QCOMPARE(spin->value(), 12.5);
    // One step up takes 12.5 to 13.5 and triggers a further rebuild.
    QTest::keyClick(spin, Qt::Key_Up);
    QCOMPARE(changes, (QStringList { "Cable model=A", "Length, m=13.5" }));
    combo = qobject_cast<QComboBox *>(clickValue(browser, "Cable model"));
    QVERIFY(combo);
    // The rebuilt row still shows the typed A carried through cableText.
    QCOMPARE(combo->currentText(), QStringLiteral("A"));
}

void TestPropertyBrowserExt::destroyingEditedPropertyReportsNoChange()
{
    QtVariantPropertyManager manager;
    QtVariantEditorFactory factory;
    QtTreePropertyBrowser browser;
    QtVariantProperty *group = manager.addProperty(QtVariantPropertyManager::groupTypeId(), "Line param");
    QtVariantProperty *length = manager.addProperty(QVariant::Double, "Length, m");
    length->setValue(12.5);
    group->addSubProperty(length);
    browser.setFactoryForManager(&manager, &factory);
    browser.addProperty(group);
    browser.resize(400, 300);
    browser.show();
    // An active window is needed for the spin box to receive keyboard focus.
    QVERIFY(QTest::qWaitForWindowActive(&browser));

    // Typed text waits in the spin box until it loses the focus, which it does when its row goes.
    auto *spin = qobject_cast<QDoubleSpinBox *>(clickValue(browser, "Length, m"));
    QVERIFY(spin);
    QCOMPARE(QApplication::focusWidget(), spin);
    // Ctrl+A selects the text, and "5" replaces it without being committed yet.
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(spin, "5");
    QStringList changes;
    connect(&manager, &QtVariantPropertyManager::valueChanged, this, [&](QtProperty *p, const QVariant &) {
        changes << p->propertyName() + "=" + manager.variantProperty(p)->value().toString();
    });

    // Deleting the property while its text is pending must emit no valueChanged, and the row must
    // leave the group.
    delete length;
    QCOMPARE(changes, QStringList());
    QCOMPARE(browser.topLevelItems().first()->children().size(), 0);
}

void TestPropertyBrowserExt::identifiersAndCompare()
{
    QtVariantPropertyManager manager;
    QtVariantProperty *a = manager.addProperty(QVariant::Int, "n");
    QtVariantProperty *b = manager.addProperty(QVariant::Int, "n");
    QtVariantProperty *c = manager.addProperty(QVariant::Double, "n");
    // A new property has an empty id, so looking up the empty id finds one of this manager's
    // properties.
    QCOMPARE(a->propertyId(), QString());
    QVERIFY(manager.properties().contains(manager.qtProperty(QString())));

    QSignalSpy changed(&manager, &QtAbstractPropertyManager::propertyChanged);
    b->setPropertyId("cable");
    // Setting an id emits no propertyChanged.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(manager.qtProperty("cable"), static_cast<QtProperty *>(b));
    QVERIFY(!manager.qtProperty("none"));
    b->setPropertyId(QString());

    // Two properties of the same type with equal values compare equal.
    QVERIFY(a->compare(b));
    b->setValue(3);
    // The base QtProperty::compare ignores the value, while the variant compare checks it.
    QVERIFY(a->QtProperty::compare(b));
    QVERIFY(!a->compare(b));
    a->setValue(3);
    QVERIFY(a->compare(b));
    b->setStatusTip("tip");
    // The status tip is part of the base comparison.
    QVERIFY(!a->QtProperty::compare(b));
    b->setStatusTip(QString());
    // Equal values, different value types.
    a->setValue(0);
    // 0 and 0.0 are equal values of different types. The base comparison passes, but the variant
    // comparison fails.
    QVERIFY(a->QtProperty::compare(c));
    QVERIFY(!a->compare(c));

    QtStringPropertyManager plain;
    QtProperty *text = plain.addProperty("n");
    // A property of another manager, or nullptr, never compares equal.
    QVERIFY(!a->compare(text));
    QVERIFY(!a->compare(nullptr));
}

void TestPropertyBrowserExt::setPropertiesCopiesOtherManagers()
{
    QtVariantPropertyManager source;
    QtProperty *group = source.addProperty(QtVariantPropertyManager::groupTypeId(), "G");
    group->setPropertyId("g");
    group->setStatusTip("status");
    group->setWhatsThis("what");
    group->setModified(true);
    QtVariantProperty *name = source.addProperty(QVariant::String, "Name");
    name->setValue(QStringLiteral("abc"));
    QtVariantProperty *cable = source.addProperty(QtVariantPropertyManager::nameEnumComboTypeId(), "Cable");
    cable->setAttribute("nameEnum", QStringList { "a", "b", "c" });
    cable->setValue(2);
    QtVariantProperty *length = source.addProperty(QVariant::Double, "Len");
    length->setAttribute("decimals", 3);
    length->setAttribute("minimum", -50.0);
    length->setAttribute("maximum", 50.0);
    length->setValue(-1.25);
    QtProperty *inner = source.addProperty(QtVariantPropertyManager::groupTypeId(), "Inner");
    QtVariantProperty *count = source.addProperty(QVariant::Int, "N");
    count->setValue(7);
    QtStringPropertyManager plain;
    QtProperty *foreign = plain.addProperty("Foreign");
    for (QtProperty *sub : { static_cast<QtProperty *>(name), static_cast<QtProperty *>(cable),
             static_cast<QtProperty *>(length), foreign, inner })
        group->addSubProperty(sub);
    inner->addSubProperty(count);
    QtVariantProperty *kind = source.addProperty(QtVariantPropertyManager::enumTypeId(), "Kind");
    kind->setAttribute("enumNames", QStringList { "x", "y", "z" });
    kind->setValue(2);
    kind->setEnabled(false);
    kind->setToolTip("not copied");

    QtVariantPropertyManager target;
    QtProperty *own = target.addProperty(QVariant::Int, "Own");
    // The list mixes the source's properties, the target's own property and a property of a string
    // manager.
    target.setProperties({ group, kind, name, own, foreign });

    QCOMPARE(target.properties().size(), 7);
    QtProperty *groupCopy = target.qtProperty("g");
    QVERIFY(groupCopy);
    QVERIFY(groupCopy->compare(group));
    QCOMPARE(groupCopy->statusTip(), QStringLiteral("status"));
    QCOMPARE(groupCopy->whatsThis(), QStringLiteral("what"));
    QStringList subNames;
    QStringList subValues;
    for (QtProperty *sub : groupCopy->subProperties()) {
        subNames << sub->propertyName();
        subValues << sub->valueText();
    }
    // The string manager's sub-property is skipped, and the remaining order is kept.
    QCOMPARE(subNames, (QStringList { "Name", "Cable", "Len", "Inner" }));
    // The cable shows index 2, "c". Len uses its 3 decimals, and a group shows empty text.
    QCOMPARE(subValues, (QStringList { "abc", "c", "-1.250", "" }));
    auto *lengthCopy = target.variantProperty(groupCopy->subProperties().at(2));
    QCOMPARE(lengthCopy->value(), QVariant(-1.25));
    QCOMPARE(lengthCopy->attributeValue("minimum"), QVariant(-50.0));
    QCOMPARE(lengthCopy->attributeValue("decimals"), QVariant(3));
    QtProperty *innerCopy = groupCopy->subProperties().at(3);
    QCOMPARE(innerCopy->subProperties().size(), 1);
    QCOMPARE(innerCopy->subProperties().first()->valueText(), QStringLiteral("7"));

    QtVariantProperty *kindCopy = nullptr;
    for (QtProperty *p : target.properties()) {
        if (p->propertyName() == "Kind")
            kindCopy = target.variantProperty(p);
    }
    QVERIFY(kindCopy);
    QCOMPARE(kindCopy->value(), QVariant(2));
    // The enabled state is copied, but the tool tip is not.
    QVERIFY(!kindCopy->isEnabled());
    QCOMPARE(kindCopy->toolTip(), QString());
    // compare includes the tool tip, so the copies differ until the source's tip is cleared.
    QVERIFY(!kindCopy->compare(kind));
    kind->setToolTip(QString());
    QVERIFY(kindCopy->compare(kind));
}

void TestPropertyBrowserExt::setPropertiesKeepsFreeTextsWhenSourceGoes()
{
    auto *source = new QtVariantPropertyManager;
    const auto addCable = [&](const QString &id) {
        QtVariantProperty *cable = source->addProperty(QtVariantPropertyManager::nameEnumComboTypeId(), "Cable");
        cable->setPropertyId(id);
        cable->setAttribute("nameEnum", QStringList { "a", "b", "c" });
        return cable;
    };
    // Free text on a name list gives index 3, past the three names.
    addCable("typed")->setValue(QStringLiteral("Dravik KL 4x0.8"));
    QtVariantProperty *typedThenChosen = addCable("typed then chosen");
    typedThenChosen->setValue(QStringLiteral("own"));
    // An index set after free text becomes 1, while "own" stays shown.
    typedThenChosen->setValue(1);
    QtVariantProperty *emptied = addCable("emptied");
    emptied->setValue(QStringLiteral("x"));
    // Clearing the text shows the first name while the index stays at 3.
    emptied->setValue(QString());
    addCable("chosen")->setValue(2);
    QtVariantProperty *group = source->addProperty(QtVariantPropertyManager::groupTypeId(), "G");
    group->setPropertyId("group");
    group->addSubProperty(source->addProperty(QVariant::Double, "Len"));
    source->variantProperty(group->subProperties().first())->setValue(2.5);

    // A listener of the copy clears the source's manager as soon as anything happens.
    QtVariantPropertyManager target;
    target.addProperty(QVariant::Int, "Own");
    const auto dropSource = [&] {
        delete source;
        source = nullptr;
    };
    // The first propertyDestroyed on the target deletes the whole source manager during
    // setProperties.
    connect(&target, &QtAbstractPropertyManager::propertyDestroyed, this, [&] {
        if (source)
            dropSource();
    });
    // The copy has to complete even though its source manager is deleted partway through.
    target.setProperties(source->properties());
    QVERIFY(!source);

    const auto copy = [&](const QString &id) { return target.variantProperty(target.qtProperty(id)); };
    // Six properties: the four cables, the group and its Len; Own is not among them.
    QCOMPARE(target.properties().size(), 6);
    QCOMPARE(copy("typed")->value(), QVariant(3));
    QCOMPARE(copy("typed")->valueText(), QStringLiteral("Dravik KL 4x0.8"));
    QCOMPARE(copy("typed then chosen")->value(), QVariant(1));
    QCOMPARE(copy("typed then chosen")->valueText(), QStringLiteral("own"));
    QCOMPARE(copy("emptied")->value(), QVariant(3));
    QCOMPARE(copy("emptied")->valueText(), QStringLiteral("a"));
    QCOMPARE(copy("chosen")->value(), QVariant(2));
    QCOMPARE(copy("chosen")->valueText(), QStringLiteral("c"));
    QCOMPARE(copy("group")->subProperties().size(), 1);
    QCOMPARE(target.variantProperty(copy("group")->subProperties().first())->value(), QVariant(2.5));
}

void TestPropertyBrowserExt::wrappedRowsTakeTheLinesTheyNeed()
{
    QtVariantPropertyManager manager;
    QtVariantProperty *group = manager.addProperty(QtVariantPropertyManager::groupTypeId(), "Group");
    QtVariantProperty *shortName = manager.addProperty(QVariant::Double, "Size");
    QtVariantProperty *longName
        = manager.addProperty(QVariant::Double, "Temperature coefficient of the conductor's material (alpha), 10e-3/K");
    group->addSubProperty(shortName);
    group->addSubProperty(longName);
    QtTreePropertyBrowser browser;
    // Word wrap lets a row grow to as many lines as its name needs in the name column.
    browser.setWordWrap(true);
    browser.addProperty(group);
    browser.resize(300, 300);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    auto *tree = browser.findChild<QTreeWidget *>();
    QVERIFY(tree);
    const auto heightOf = [tree](QtProperty *property) {
        const QList<QTreeWidgetItem *> items = tree->findItems(property->propertyName(), Qt::MatchRecursive);
        return items.isEmpty() ? -1 : tree->visualItemRect(items.first()).height();
    };

    // Narrow: the long name takes several lines, all of them shown.
    const int line = heightOf(shortName);
    // Layout settles asynchronously, so the check polls for at least three lines, allowing 4 px of
    // margin per line.
    QTRY_VERIFY(heightOf(longName) >= 3 * (line - 4));
    const QTreeWidgetItem *item = tree->findItems(longName->propertyName(), Qt::MatchRecursive).first();
    // The needed height is the wrapped text in the name column's width, less the indentation and 4
    // px.
    const QRect needed
        = tree->fontMetrics().boundingRect(QRect(0, 0, tree->header()->sectionSize(0) - tree->indentation() - 4, 0),
            Qt::TextWordWrap, longName->propertyName());
    QVERIFY(tree->visualItemRect(item).height() >= needed.height());

    // Wide: one line again.
    browser.resize(1600, 300);
    // At 1600 px the long name fits on one line, so its row shrinks back to the short row's
    // height.
    QTRY_COMPARE(heightOf(longName), line);
}
