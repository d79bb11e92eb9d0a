// Private part of QtTreePropertyBrowser: the tree widget and the map between its rows and browser items.
#pragma once

#include "qttreepropertybrowser.h"

#include <QIcon>
#include <QMap>
#include <QModelIndex>
#include <QSet>

class QTreeWidgetItem;
class QtBrowserItem;
class QtProperty;
class QtPropertyEditorDelegate;
class QtPropertyEditorView;
class QWidget;

class QtTreePropertyBrowserPrivate
{
public:
    void init(QtTreePropertyBrowser *browser);

    QtProperty *indexToProperty(const QModelIndex &index) const;
    QTreeWidgetItem *indexToItem(const QModelIndex &index) const;
    bool hasValue(QTreeWidgetItem *item) const;
    QTreeWidgetItem *editedItem() const;
    QWidget *createEditor(QtProperty *property, QWidget *parent) const;

    void propertyInserted(QtBrowserItem *index, QtBrowserItem *afterIndex);
    void propertyRemoved(QtBrowserItem *index);
    // Unmaps a row and every row below it.
    void forgetRows(QTreeWidgetItem *item);
    void updateItem(QTreeWidgetItem *item);
    void updateAllItems();
    void enableItem(QTreeWidgetItem *item) const;
    void applyResizeMode();

    QtTreePropertyBrowser *q_ptr = nullptr;
    QtPropertyEditorView *m_treeWidget = nullptr;
    QtPropertyEditorDelegate *m_delegate = nullptr;
    QMap<QtBrowserItem *, QTreeWidgetItem *> m_indexToItem;
    QMap<QTreeWidgetItem *, QtBrowserItem *> m_itemToIndex;
    // Rows that span both columns; asking the tree costs a search through all of them.
    QSet<QTreeWidgetItem *> m_spannedItems;
    QtTreePropertyBrowser::ResizeMode m_resizeMode = QtTreePropertyBrowser::Stretch;
    bool m_headerVisible = true;
    bool m_markPropertiesWithoutValue = false;
    QIcon m_expandedIcon;
    QIcon m_collapsedIcon;
};
