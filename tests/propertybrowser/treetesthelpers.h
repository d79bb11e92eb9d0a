// Helpers of the tree browser tests: find rows, click on them, find open editors.
#pragma once

#include "qttreepropertybrowser.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <QtTest>

namespace TreeTest {

// Returns the QTreeWidget found by a recursive findChild over the browser's descendants, or null
// if there is none; the helpers below expect exactly one tree to be present.
inline QTreeWidget *treeOf(QtTreePropertyBrowser &browser)
{
    return browser.findChild<QTreeWidget *>();
}

inline QTreeWidgetItem *findRow(QTreeWidget *tree, const QString &name)
{
    // Only column 0 is searched, but across every level of the tree because of MatchRecursive.
    const QList<QTreeWidgetItem *> rows = tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive, 0);
    // Null both when no row matches and when the name matches several rows, so an ambiguous name
    // is treated as not found.
    return rows.size() == 1 ? rows.first() : nullptr;
}

inline QStringList rowNames(QTreeWidgetItem *parent)
{
    QStringList names;
    // Only direct children are listed, in display order; deeper rows do not appear.
    for (int i = 0; i < parent->childCount(); ++i)
        names << parent->child(i)->text(0);
    return names;
}

inline void clickOn(QTreeWidget *tree, const QString &name, int column)
{
    QTreeWidgetItem *row = findRow(tree, name);
    // On failure QVERIFY2 returns from this void function, so no click is sent and the message
    // names the missing row.
    QVERIFY2(row, qPrintable(name));
    // The click lands in the horizontal middle of the column's header section, in viewport
    // coordinates, and the vertical middle of the row; a section starting at 150 with width 200
    // gives x = 250.
    const int x = tree->header()->sectionViewportPosition(column) + tree->header()->sectionSize(column) / 2;
    QTest::mouseClick(
        tree->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, tree->visualItemRect(row).center().y()));
}

// The open editor of the given kind, or null.
template<class Editor> Editor *openEditor(QTreeWidget *tree)
{
    // Only direct children of the viewport are searched, and the first one that is not hidden is
    // returned, so an editor that still exists but is hidden does not count.
    const QList<Editor *> editors = tree->viewport()->findChildren<Editor *>(QString(), Qt::FindDirectChildrenOnly);
    for (Editor *editor : editors) {
        if (!editor->isHidden())
            return editor;
    }
    return nullptr;
}

template<class Editor> Editor *clickValue(QTreeWidget *tree, const QString &name)
{
    // Widgets with a pending deleteLater are destroyed first, so an editor from an earlier click
    // cannot be returned in place of the new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    clickOn(tree, name, 1);
    return openEditor<Editor>(tree);
}

inline void showBrowser(QtTreePropertyBrowser &browser)
{
    browser.resize(420, 320);
    browser.show();
    // Waiting for exposure makes row rectangles and mouse clicks refer to a window that is
    // actually shown; on failure QVERIFY returns from this function.
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
}

} // namespace TreeTest
