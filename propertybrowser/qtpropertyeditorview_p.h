// The tree widget and item delegate inside QtTreePropertyBrowser.
#pragma once

#include <QItemDelegate>
#include <QPointer>
#include <QTreeWidget>

class QtTreePropertyBrowserPrivate;

class QtPropertyEditorView : public QTreeWidget
{
    Q_OBJECT
public:
    QtPropertyEditorView(QWidget *parent, QtTreePropertyBrowserPrivate *browser);

    QTreeWidgetItem *indexToItem(const QModelIndex &index) const { return itemFromIndex(index); }
    // Opens the value editor; a row without one (no factory, a group) is simply not edited.
    bool editValue(QTreeWidgetItem *item);
    // Like QTreeWidgetItem::setFirstColumnSpanned, without laying out every row at once.
    void setFirstColumnSpanned(QTreeWidgetItem *item, bool span);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QtTreePropertyBrowserPrivate *m_browser;
};

class QtPropertyEditorDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    QtPropertyEditorDelegate(QObject *parent, QtTreePropertyBrowserPrivate *browser);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void updateEditorGeometry(
        QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // Editors talk to their managers directly; nothing goes through the item model.
    void setEditorData(QWidget *, const QModelIndex &) const override { }
    void setModelData(QWidget *, QAbstractItemModel *, const QModelIndex &) const override { }
    void destroyEditor(QWidget *editor, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool eventFilter(QObject *object, QEvent *event) override;

    // Closes the editor open on item or below it (on any row for a null item). With commit it may commit what
    // was typed, as a hidden spin box does, and its listeners may change anything; without, its signals are
    // blocked meanwhile and it is forgotten at once (its row is going).
    void closeEditorAt(QTreeWidgetItem *item, bool commit);
    QTreeWidgetItem *editedItem() const { return m_editedItem; }

private slots:
    void slotEditorDestroyed(QObject *object);

private:
    // Ends the edit that Return started, unless the editor has gone meanwhile.
    void commitAndClose(const QPointer<QWidget> &editor);
    void forget(QObject *editor) const;

    QtTreePropertyBrowserPrivate *m_browser;
    mutable QTreeWidgetItem *m_editedItem = nullptr;
    mutable QWidget *m_editedWidget = nullptr;
};
