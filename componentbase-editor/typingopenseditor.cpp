#include "typingopenseditor.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTreeWidget>

TypingOpensEditor::TypingOpensEditor(QWidget *area)
    : QObject(area)
    , m_tree(area->findChild<QTreeWidget *>())
{
    if (m_tree)
        m_tree->installEventFilter(this);
}

bool TypingOpensEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || watched != m_tree)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // Only text: navigation, Return, Space and shortcuts keep their meaning in the tree.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = key->text();
    if (text.isEmpty() || !text.at(0).isPrint() || text.at(0).isSpace())
        return false;
    const QModelIndex current = m_tree->currentIndex();
    // A row with rows below it is a group, which has no value to type into.
    if (!current.isValid() || m_tree->model()->hasChildren(current.sibling(current.row(), 0)))
        return false;
    const QModelIndex value = current.sibling(current.row(), 1);
    const Qt::ItemFlags editable = Qt::ItemIsEditable | Qt::ItemIsEnabled;
    if ((value.flags() & editable) != editable || m_tree->indexWidget(value))
        return false;
    m_tree->edit(value);
    QWidget *editor = m_tree->indexWidget(value);
    if (!editor)
        return false;
    // The editor opens with its text selected, so the key replaces the shown value as a click would.
    QWidget *target = editor->focusWidget() ? editor->focusWidget() : editor;
    QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(), key->count());
    QCoreApplication::sendEvent(target, &copy);
    return true;
}
