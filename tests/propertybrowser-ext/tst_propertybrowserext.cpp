/*
 * Exercises the name-list property manager, its editable combo box factory, and the file path
 * manager with its editor widget. The checks cover values, shown text and the exact order of
 * emitted signals. Each test builds its own manager and adds a property. Editor tests first
 * register the manager with a factory through addPropertyManager, so that createEditor can tie
 * each editor to that manager. logNameEnum turns every signal into a line of text, so a whole
 * sequence is checked with one comparison. The browse test reads dialog requests from the
 * fixture's prompter and queues answers into it instead of showing a real dialog.
 */
#include "tst_propertybrowserext.h"

#include "myfileopenwidget.h"
#include "qtfileopenfactory.h"
#include "qtnameenumcombofactory.h"
#include "qttreepropertybrowser.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

namespace {
// Records every signal of a name-list manager as text, in order.
QStringList *logNameEnum(QtNameEnumComboPropertyManager *manager, QStringList *log)
{
    // Each connection uses the manager as its context object, so the lambdas are disconnected
    // together with the manager.
    QObject::connect(
        manager, &QtAbstractPropertyManager::propertyChanged, manager, [log](QtProperty *) { *log << "changed"; });
    // valueChanged is overloaded for an index and for a text, so qOverload picks each one. The
    // "value N" and "text T" entries keep the two apart in the log.
    QObject::connect(manager, qOverload<QtProperty *, int>(&QtNameEnumComboPropertyManager::valueChanged), manager,
        [log](QtProperty *, int v) { *log << QStringLiteral("value %1").arg(v); });
    QObject::connect(manager, qOverload<QtProperty *, const QString &>(&QtNameEnumComboPropertyManager::valueChanged),
        manager, [log](QtProperty *, const QString &t) { *log << "text " + t; });
    QObject::connect(manager, &QtNameEnumComboPropertyManager::enumNamesChanged, manager,
        [log](QtProperty *, const QStringList &n) { *log << "names " + n.join(','); });
    // An icon map can't be compared as text, so only its size is logged.
    QObject::connect(manager, &QtNameEnumComboPropertyManager::enumIconsChanged, manager,
        [log](QtProperty *, const QtIconMap &i) { *log << QStringLiteral("icons %1").arg(i.size()); });
    return log;
}

// A solid 4x4 pixmap gives a non-null icon for checks that only ask whether an icon is present.
QIcon colourIcon(Qt::GlobalColor colour)
{
    QPixmap pixmap(4, 4);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// The using-declaration makes displayText callable from the test, so the manager's text can be
// read without a view.
class ExposedFileOpenManager : public QtFileOpenPropertyManager
{
public:
    using QtFileOpenPropertyManager::displayText;
};
} // namespace

// Each row runs a list of "kind:argument" operations on a fresh property. It then states the final
// index, the shown text, the free text and the full signal log.
void TestPropertyBrowserExt::nameEnumOperations_data()
{
    QTest::addColumn<QStringList>("operations");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("signalLog");
    // Setting three names on a new property emits the names, then a generic change, then index 0,
    // so the first name is picked.
    const QStringList abc { "names a,b,c", "changed", "value 0" };
    QTest::newRow("new property") << QStringList() << -1 << ""
                                  << "" << QStringList();
    QTest::newRow("three names") << QStringList { "names:a,b,c" } << 0 << "a"
                                 << "" << abc;
    // Emptying the names drops the index back to -1 and reports both the new list and the index.
    QTest::newRow("names emptied") << QStringList { "names:a,b,c", "names:" } << -1 << ""
                                   << "" << abc + QStringList { "names ", "changed", "value -1" };
    // Setting an identical list a second time emits nothing.
    QTest::newRow("same names twice") << QStringList { "names:a,b,c", "names:a,b,c" } << 0 << "a"
                                      << "" << abc;
    // Out-of-range indexes, both 3 and -1 with three names, change nothing and emit nothing.
    QTest::newRow("index past the end") << QStringList { "names:a,b,c", "value:3", "value:-1" } << 0 << "a"
                                        << "" << abc;
    QTest::newRow("negative without names") << QStringList { "value:-5" } << -1 << ""
                                            << "" << QStringList();
    QTest::newRow("index without names") << QStringList { "value:0" } << -1 << ""
                                         << "" << QStringList();
    QTest::newRow("pick an index") << QStringList { "names:a,b,c", "value:2" } << 2 << "c"
                                   << "" << abc + QStringList { "changed", "value 2" };
    // Free text moves the index to the name count, 3 here, just past the last name. A repeated
    // identical text emits nothing.
    QTest::newRow("free text once") << QStringList { "names:a,b,c", "text:X", "text:X" } << 3 << "X"
                                    << "X" << abc + QStringList { "changed", "text X" };
    // Picking index 1 while free text is set changes the index but keeps X as both the shown text
    // and the text.
    QTest::newRow("index keeps free text") << QStringList { "names:a,b,c", "text:X", "value:1" } << 1 << "X"
                                           << "X" << abc + QStringList { "changed", "text X", "changed", "value 1" };
    // Clearing the text empties it and shows the first name, while the index stays at 3.
    QTest::newRow("free text cleared") << QStringList { "names:a,b,c", "text:X", "text:" } << 3 << "a"
                                       << "" << abc + QStringList { "changed", "text X", "changed", "text " };
    // Without names, the name count is 0, so free text puts the index at 0.
    QTest::newRow("free text cleared, no names") << QStringList { "text:X", "text:" } << 0 << ""
                                                 << "" << QStringList { "changed", "text X", "changed", "text " };
    // Names set after free text pick index 0 but keep showing X.
    QTest::newRow("names keep free text")
        << QStringList { "text:X", "names:a,b" } << 0 << "X"
        << "X" << QStringList { "changed", "text X", "names a,b", "changed", "value 0" };
    // Icons are announced on every call, even with an identical map, unlike names.
    QTest::newRow("icons always signal") << QStringList { "icons", "icons" } << -1 << ""
                                         << "" << QStringList { "icons 1", "changed", "icons 1", "changed" };
}

void TestPropertyBrowserExt::nameEnumOperations()
{
    QFETCH(QStringList, operations);
    QtNameEnumComboPropertyManager manager;
    QtProperty *p = manager.addProperty("Cable model");
    QStringList log;
    logNameEnum(&manager, &log);
    for (const QString &operation : qAsConst(operations)) {
        // section(':', 1) takes everything after the first colon; an operation without a colon,
        // such as "icons", gets an empty argument.
        const QString argument = operation.section(':', 1);
        // SkipEmptyParts makes "names:" yield an empty list rather than a list holding one empty
        // name.
        if (operation.startsWith("names"))
            manager.setEnumNames(p, argument.split(',', Qt::SkipEmptyParts));
        else if (operation.startsWith("value"))
            manager.setValue(p, argument.toInt());
        else if (operation.startsWith("text"))
            manager.setTextValue(p, argument);
        else
            manager.setEnumIcons(p, QtIconMap { { 0, colourIcon(Qt::red) } });
    }
    // QTEST compares against the named column of the current data row.
    QTEST(manager.value(p), "value");
    QTEST(p->valueText(), "shown");
    QTEST(manager.text(p), "text");
    QTEST(log, "signalLog");

    // A property of another manager gives the defaults and is ignored.
    QtNameEnumComboPropertyManager other;
    QtProperty *foreign = other.addProperty("x");
    manager.setTextValue(foreign, "Y");
    QCOMPARE(manager.value(foreign), -1);
    QCOMPARE(manager.text(foreign), QString());
    // The owning manager also keeps an empty text, so the call to the wrong manager reached
    // neither of them.
    QCOMPARE(other.text(foreign), QString());
}

// The shown icon follows the index. Index 0 has the red icon. Free text moves the index to 2, the
// name count, which has no icon until a map with key 2 is set.
void TestPropertyBrowserExt::nameEnumIconFollowsValue()
{
    QtNameEnumComboPropertyManager manager;
    QtProperty *p = manager.addProperty("p");
    manager.setEnumNames(p, { "a", "b" });
    manager.setEnumIcons(p, QtIconMap { { 0, colourIcon(Qt::red) } });
    QVERIFY(!p->valueIcon().isNull());
    manager.setTextValue(p, "X");
    QVERIFY(p->valueIcon().isNull());
    manager.setEnumIcons(p, QtIconMap { { 0, colourIcon(Qt::red) }, { 2, colourIcon(Qt::blue) } });
    QVERIFY(!p->valueIcon().isNull());
}

// The editor is built from the manager's current state: free text X with index 1.
void TestPropertyBrowserExt::nameEnumEditorKeepsInStepWithoutEcho()
{
    QtNameEnumComboPropertyManager manager;
    QtProperty *p = manager.addProperty("Cable model");
    manager.setEnumNames(p, { "a", "b", "c" });
    manager.setTextValue(p, "X");
    manager.setValue(p, 1);
    QtNameEnumComboFactory factory;
    factory.addPropertyManager(&manager);
    QStringList log;
    logNameEnum(&manager, &log);

    QWidget parent;
    auto *combo = qobject_cast<QComboBox *>(factory.createEditor(p, &parent));
    QVERIFY(combo);
    QVERIFY(combo->isEditable());
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->currentText(), QStringLiteral("X"));
    // Building the editor must not echo its initial state back into the manager.
    QVERIFY(log.isEmpty());
    QCOMPARE(manager.value(p), 1);

    // Manager changes update the combo. The log then holds only the manager's own signals, none
    // from the combo feeding a value back.
    manager.setValue(p, 2);
    QCOMPARE(combo->currentIndex(), 2);
    manager.setTextValue(p, "Y");
    QCOMPARE(combo->currentText(), QStringLiteral("Y"));
    // New names rebuild the items, and the index resets to 0 as in the "names keep free text" row.
    manager.setEnumNames(p, { "d", "e" });
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(1), QStringLiteral("e"));
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(log, (QStringList { "changed", "value 2", "changed", "text Y", "names d,e", "changed", "value 0" }));

    // Icons reach only editors created afterwards.
    manager.setEnumIcons(p, QtIconMap { { 0, colourIcon(Qt::red) } });
    QVERIFY(combo->itemIcon(0).isNull());
    auto *later = qobject_cast<QComboBox *>(factory.createEditor(p, &parent));
    QVERIFY(later && !later->itemIcon(0).isNull());
    // The later editor still shows Y, because new names keep the free text.
    QCOMPARE(later->currentText(), QStringLiteral("Y"));
}

void TestPropertyBrowserExt::nameEnumEditorSendsUserChoices()
{
    QtNameEnumComboPropertyManager manager;
    QtProperty *p = manager.addProperty("Cable model");
    manager.setEnumNames(p, { "a", "b", "c" });
    QtNameEnumComboFactory factory;
    factory.addPropertyManager(&manager);
    QWidget parent;
    auto *combo = qobject_cast<QComboBox *>(factory.createEditor(p, &parent));
    QVERIFY(combo);
    // Key clicks are only processed in a shown, exposed window.
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QStringList log;
    logNameEnum(&manager, &log);

    // Each typed character is sent at once as text. The index ends at 3, the name count.
    QTest::keyClicks(combo->lineEdit(), "ZW");
    QCOMPARE(manager.text(p), QStringLiteral("ZW"));
    QCOMPARE(manager.value(p), 3);
    QCOMPARE(log, (QStringList { "changed", "text Z", "changed", "text ZW" }));

    // Picking a name sends the name as text first, then its index.
    log.clear();
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(log, (QStringList { "changed", "text b", "changed", "value 1" }));
    QCOMPARE(manager.value(p), 1);
    QCOMPARE(p->valueText(), QStringLiteral("b"));

    // Deleting the editor first checks that later manager changes no longer go to the destroyed
    // combo.
    delete combo;
    manager.setValue(p, 2);
    QCOMPARE(manager.value(p), 2);
}

// Each row gives the starting text, the keys typed at the end of the line, the expected signal log
// and the shown text afterwards.
void TestPropertyBrowserExt::nameEnumEditorTakesTextAsTyped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QString>("shown");

    const QStringList none;
    QTest::newRow("closed unchanged on a name") << "beta"
                                                << "" << none << "beta";
    QTest::newRow("closed unchanged on a free text") << "X"
                                                     << "" << none << "X";
    // An empty text shows the first name, alpha.
    QTest::newRow("closed unchanged, empty") << ""
                                             << "" << none << "alpha";
    // "al" stays free text even though it begins alpha; completion must not fill in the name.
    QTest::newRow("a prefix of a name stays a prefix")
        << ""
        << "al" << QStringList { "changed", "text a", "changed", "text al" } << "al";
    // The cursor starts after X, so "beta" is appended and yields Xbeta, never the name beta
    // itself.
    QTest::newRow("a name typed in full")
        << "X"
        << "beta"
        << QStringList { "changed", "text Xb", "changed", "text Xbe", "changed", "text Xbet", "changed", "text Xbeta" }
        << "Xbeta";
}

// The combo box picks the name equal to its text when editing ends; with the text as it was,
// the property must not hear of it.
void TestPropertyBrowserExt::nameEnumEditorTakesTextAsTyped()
{
    QFETCH(QString, text);
    QFETCH(QString, typed);
    QFETCH(QStringList, log);
    QFETCH(QString, shown);

    QtNameEnumComboPropertyManager manager;
    QtProperty *p = manager.addProperty("Cable model");
    manager.setEnumNames(p, { "alpha", "beta", "gamma" });
    manager.setTextValue(p, text);
    QtNameEnumComboFactory factory;
    factory.addPropertyManager(&manager);
    QWidget parent;
    auto *combo = qobject_cast<QComboBox *>(factory.createEditor(p, &parent));
    QVERIFY(combo);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QStringList heard;
    logNameEnum(&manager, &heard);

    // end(false) moves the cursor to the end without selecting, so typing appends instead of
    // replacing.
    combo->lineEdit()->end(false);
    QTest::keyClicks(combo->lineEdit(), typed);
    // Emitting editingFinished directly ends the edit without needing a focus change.
    emit combo->lineEdit()->editingFinished();
    QCOMPARE(heard, log);
    QCOMPARE(p->valueText(), shown);
    // The typed text must not be added to the combo as a new item.
    QCOMPARE(combo->count(), 3);
}

void TestPropertyBrowserExt::nameEnumListShowsWholeNames()
{
    QtNameEnumComboPropertyManager manager;
    QtProperty *p = manager.addProperty("Cable model");
    const QString longest = QStringLiteral("Dravik KL-FR 1x2x0.8 fire resistant");
    manager.setEnumNames(p, { "Dravik KL 1x2x0.8", longest });
    QtNameEnumComboFactory factory;
    factory.addPropertyManager(&manager);
    QWidget parent;
    parent.resize(300, 200);
    auto *combo = qobject_cast<QComboBox *>(factory.createEditor(p, &parent));
    QVERIFY(combo);
    // The combo is 100 px wide, narrower than the longest name, so only the popup's own width can
    // show the whole name.
    combo->setGeometry(150, 0, 100, 20);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    combo->showPopup();
    // The popup opens asynchronously, so visibility is polled.
    QTRY_VERIFY(combo->view()->isVisible());
    // Names that differ only at their end are told apart in the list.
    QVERIFY(combo->view()->viewport()->width() >= combo->view()->fontMetrics().horizontalAdvance(longest));
    combo->hidePopup();
}

void TestPropertyBrowserExt::filePathManagerAndEditors()
{
    ExposedFileOpenManager manager;
    QtProperty *p = manager.addProperty("Path");
    QCOMPARE(manager.value(p), QString());
    QCOMPARE(p->valueText(), QString());
    QSignalSpy values(&manager, &QtFileOpenPropertyManager::valueChanged);
    manager.setValue(p, "/data");
    // The second identical setValue emits nothing, so the count stays at 1.
    manager.setValue(p, "/data");
    QCOMPARE(values.count(), 1);
    QCOMPARE(manager.displayText(p), QStringLiteral("/data"));

    QtFileOpenFactory factory;
    factory.addPropertyManager(&manager);
    QWidget parent;
    // Two editors for the same property check that an edit in one reaches the other.
    auto *first = qobject_cast<myFileOpenWidget *>(factory.createEditor(p, &parent));
    auto *second = qobject_cast<myFileOpenWidget *>(factory.createEditor(p, &parent));
    QVERIFY(first && second);
    QCOMPARE(second->text(), QStringLiteral("/data"));

    // Typing appends to "/data" one key at a time. Each key is one valueChanged: 1 + 2 = 3.
    QTest::keyClicks(first->findChild<QLineEdit *>(), "/a");
    QCOMPARE(manager.value(p), QStringLiteral("/data/a"));
    QCOMPARE(second->text(), QStringLiteral("/data/a"));
    QCOMPARE(values.count(), 3);

    QSignalSpy secondText(second, &myFileOpenWidget::textChanged);
    manager.setValue(p, "/other");
    QCOMPARE(first->text(), QStringLiteral("/other"));
    QCOMPARE(second->displayText(), QStringLiteral("/other"));
    // Text pushed from the manager into an editor doesn't emit textChanged, so it can't echo back.
    QCOMPARE(secondText.count(), 0);
    QCOMPARE(values.count(), 4);
    second->setText("/other");
    // Setting text equal to the current text also emits nothing.
    QCOMPARE(secondText.count(), 0);
}

void TestPropertyBrowserExt::filePathBrowseThroughPrompter()
{
    QtFileOpenPropertyManager manager;
    QtProperty *p = manager.addProperty("Path");
    manager.setValue(p, "/old/path");
    QtFileOpenFactory factory;
    factory.addPropertyManager(&manager);
    QWidget parent;
    auto *editor = qobject_cast<myFileOpenWidget *>(factory.createEditor(p, &parent));
    QVERIFY(editor);
    auto *button = editor->findChild<QToolButton *>();
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("..."));

    // No answer is queued, so the dialog yields nothing. Only the request is recorded, and the
    // value is unchanged.
    button->click();
    QCOMPARE(prompter().fileRequests.size(), 1);
    const Prompter::FileRequest request = prompter().fileRequests.first();
    QCOMPARE(request.caption, QStringLiteral("Open File"));
    QCOMPARE(request.filter, QStringLiteral("Files (*.*)"));
    // The dialog's directory is empty even though the property holds a path.
    QCOMPARE(request.dir, QString());
    QCOMPARE(request.parent, static_cast<QWidget *>(editor));
    QCOMPARE(manager.value(p), QStringLiteral("/old/path"));

    // The queued answer is returned by the next file request.
    prompter().fileAnswers.enqueue("/chosen/file.txt");
    button->click();
    QCOMPARE(editor->text(), QStringLiteral("/chosen/file.txt"));
    QCOMPARE(manager.value(p), QStringLiteral("/chosen/file.txt"));
}

void TestPropertyBrowserExt::filePathEditorInBrowserTakesTyping()
{
    QtFileOpenPropertyManager manager;
    QtProperty *p = manager.addProperty("Path");
    manager.setValue(p, "/data");
    QtFileOpenFactory factory;
    QtTreePropertyBrowser browser;
    browser.setFactoryForManager(&manager, &factory);
    browser.addProperty(p);
    browser.resize(400, 200);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));

    // Opened as a click on the value opens it: the keys typed next replace the path, as in a text editor.
    browser.editItem(browser.topLevelItem(p));
    // The editor is created inside the tree's viewport.
    QVERIFY(browser.findChild<QTreeWidget *>()->viewport()->findChild<myFileOpenWidget *>());
    QVERIFY(browser.focusWidget());
    QTest::keyClicks(browser.focusWidget(), "/a");
    // The typed "/a" replaced "/data" instead of being appended to it.
    QCOMPARE(manager.value(p), QStringLiteral("/a"));
}

// QTEST_MAIN supplies main, which creates the application and runs every private slot of the test
// object.
QTEST_MAIN(TestPropertyBrowserExt)
