#include "qtpropertyeditorview_p.h"

#include "qtproperty.h"
#include "qttreepropertybrowser_p.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>

namespace {
bool isEditable(const QTreeWidgetItem *item)
{
    const Qt::ItemFlags wanted = Qt::ItemIsEditable | Qt::ItemIsEnabled;
    return (item->flags() & wanted) == wanted;
}
} // namespace

QtPropertyEditorView::QtPropertyEditorView(QWidget *parent, QtTreePropertyBrowserPrivate *browser)
    : QTreeWidget(parent)
    , m_browser(browser)
{
    // A wrapped row's height depends on its column's width: the rows are laid out again when it changes.
    connect(header(), &QHeaderView::sectionResized, this, [this] {
        if (wordWrap())
            scheduleDelayedItemsLayout();
    });
}

bool QtPropertyEditorView::editValue(QTreeWidgetItem *item)
{
    return edit(indexFromItem(item, 1), QAbstractItemView::AllEditTriggers, nullptr);
}

void QtPropertyEditorView::setFirstColumnSpanned(QTreeWidgetItem *item, bool span)
{
    // The tree lays out all its rows before it records a span, so that building a tree of groups would take
    // time quadratic in its rows. A new row is laid out later anyway, and the layout reads the spans then; while
    // the tree believes it is collapsing, it leaves the layout for later.
    const State previous = state();
    setState(CollapsingState);
    item->setFirstColumnSpanned(span);
    setState(previous);
}

void QtPropertyEditorView::mousePressEvent(QMouseEvent *event)
{
    QTreeWidget::mousePressEvent(event);
    QTreeWidgetItem *item = itemAt(event->pos());
    if (!item || event->button() != Qt::LeftButton)
        return;
    if (item != m_browser->editedItem() && header()->logicalIndexAt(event->pos().x()) == 1 && isEditable(item)) {
        editValue(item);
    } else if (!m_browser->hasValue(item) && m_browser->m_markPropertiesWithoutValue && !rootIsDecorated()) {
        // The marked row carries its own expand sign at the left.
        if (event->pos().x() + header()->offset() < 20)
            item->setExpanded(!item->isExpanded());
    }
}

void QtPropertyEditorView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!m_browser->editedItem()) {
            QTreeWidgetItem *item = currentItem();
            if (item && isEditable(item)) {
                event->accept();
                QModelIndex index = currentIndex();
                if (index.column() == 0) {
                    index = index.sibling(index.row(), 1);
                    setCurrentIndex(index);
                }
                edit(index, QAbstractItemView::AllEditTriggers, nullptr);
                return;
            }
        }
        break;
    default:
        break;
    }
    QTreeWidget::keyPressEvent(event);
}

QtPropertyEditorDelegate::QtPropertyEditorDelegate(QObject *parent, QtTreePropertyBrowserPrivate *browser)
    : QItemDelegate(parent)
    , m_browser(browser)
{
}

QWidget *QtPropertyEditorDelegate::createEditor(
    QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    if (index.column() != 1 || !m_browser)
        return nullptr;
    QtProperty *property = m_browser->indexToProperty(index);
    QTreeWidgetItem *item = m_browser->indexToItem(index);
    if (!property || !item || !(item->flags() & Qt::ItemIsEnabled))
        return nullptr;
    QWidget *editor = m_browser->createEditor(property, parent);
    if (!editor)
        return nullptr;
    editor->setAutoFillBackground(true);
    connect(editor, &QObject::destroyed, this, &QtPropertyEditorDelegate::slotEditorDestroyed);
    m_editedItem = item;
    m_editedWidget = editor;
    return editor;
}

void QtPropertyEditorDelegate::updateEditorGeometry(
    QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &) const
{
    QRect rect = option.rect.adjusted(0, 0, 0, -1);
    // A row of wrapped lines is taller than an editor needs: the editor keeps its own height, centred.
    const int height = editor->sizeHint().height();
    if (height > 0 && rect.height() > height)
        rect = QRect(rect.left(), rect.top() + (rect.height() - height) / 2, rect.width(), height);
    editor->setGeometry(rect);
}

void QtPropertyEditorDelegate::destroyEditor(QWidget *editor, const QModelIndex &) const
{
    // The editor may be inside its own signal (a change that clears the browser): never delete it at once.
    forget(editor);
    editor->deleteLater();
}

QSize QtPropertyEditorDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QtPropertyEditorView *view = m_browser ? m_browser->m_treeWidget : nullptr;
    if (!view || !view->wordWrap() || !index.isValid())
        return QItemDelegate::sizeHint(option, index) + QSize(3, 4);
    // The tree asks without a width, while a wrapped text needs the width it will be drawn in: the
    // column's, or the whole row's for a row that spans both, less the indentation of its depth.
    QTreeWidgetItem *item = m_browser->indexToItem(index);
    const bool spanned = item && m_browser->m_spannedItems.contains(item);
    int width = spanned ? view->viewport()->width() : view->header()->sectionSize(index.column());
    if (index.column() == 0 || spanned) {
        int depth = view->rootIsDecorated() ? 1 : 0;
        for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
            ++depth;
        width -= depth * view->indentation();
    }
    QStyleOptionViewItem wrapped(option);
    wrapped.features |= QStyleOptionViewItem::WrapText;
    wrapped.rect = QRect(0, 0, qMax(1, width), qMax(1, option.rect.height()));
    return QItemDelegate::sizeHint(wrapped, index) + QSize(3, 4);
}

bool QtPropertyEditorDelegate::eventFilter(QObject *object, QEvent *event)
{
    // Switching windows must not end the edit.
    if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent *>(event)->reason() == Qt::ActiveWindowFocusReason)
        return false;
    if (event->type() == QEvent::KeyPress && object->isWidgetType()) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The editor sees the key first, and the edit ends once the event loop runs again. Qt's own filter
            // would post that end with the bare editor, and by then the editor may be gone with its row or its
            // factory and its address taken by the next editor; so the end is posted here with a guard instead.
            // Our editors commit as they are edited: nothing is left to fix up or refuse first.
            QMetaObject::invokeMethod(
                this, [this, editor = QPointer<QWidget>(static_cast<QWidget *>(object))] { commitAndClose(editor); },
                Qt::QueuedConnection);
            return false;
        }
    }
    return QItemDelegate::eventFilter(object, event);
}

void QtPropertyEditorDelegate::commitAndClose(const QPointer<QWidget> &editor)
{
    if (editor)
        emit commitData(editor);
    // A listener of the commit may have deleted it.
    if (editor)
        emit closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
}

void QtPropertyEditorDelegate::closeEditorAt(QTreeWidgetItem *item, bool commit)
{
    QWidget *editor = m_editedWidget;
    if (!editor)
        return;
    if (item) {
        const QTreeWidgetItem *row = m_editedItem;
        while (row && row != item)
            row = row->parent();
        if (!row)
            return;
    }
    if (commit) {
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
        return;
    }
    m_editedWidget = nullptr;
    m_editedItem = nullptr;
    const QSignalBlocker blocker(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void QtPropertyEditorDelegate::slotEditorDestroyed(QObject *object)
{
    forget(object);
}

void QtPropertyEditorDelegate::forget(QObject *editor) const
{
    if (static_cast<QObject *>(m_editedWidget) == editor) {
        m_editedWidget = nullptr;
        m_editedItem = nullptr;
    }
}
