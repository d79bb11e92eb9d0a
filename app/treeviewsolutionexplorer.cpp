/*
 * Turns the solution tree's context menu and keys into signals. Seven actions, each with its key,
 * all go through actionTrigered, which picks the signal by sender() and passes the current index.
 * A right click makes the clicked row current and builds a menu from the row's item type, then
 * runs it through m_menuRunner. Key presses are remembered, and on release, while the view has
 * focus, actionForKey maps them back to an action.
 */
#include "treeviewsolutionexplorer.h"

#include "solutionitem.h"
#include "treeitem.h"

#include <QAction>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

TreeViewSolutionExplorer::TreeViewSolutionExplorer(QWidget *parent)
    : QTreeView(parent)
{
    m_saveAction = makeAction(QKeySequence(int(Qt::CTRL) | Qt::Key_S));
    m_closeAction = makeAction(QKeySequence(int(Qt::CTRL) | Qt::Key_Q));
    m_addVornAction = makeAction(QKeySequence(int(Qt::CTRL) | Qt::Key_D));
    m_removeAction = makeAction(QKeySequence(Qt::Key_Delete));
    m_editVornAction = makeAction(QKeySequence(Qt::Key_F2));
    // Add project has no key, and actionForKey never returns it.
    m_addProjectAction = makeAction(QKeySequence());
    m_createSolutionAction = makeAction(QKeySequence(int(Qt::CTRL) | Qt::Key_N));
    retranslate();

    setHeaderHidden(true);
    // A long name widens the column and the tree scrolls sideways, rather than the name being cut.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setMouseTracking(true);
    // Only these three actions are added to the view, so only their shortcuts fire as shortcuts.
    // Ctrl+S, Ctrl+Q and Ctrl+N reach the view as key presses and are fired from keyReleaseEvent.
    addAction(m_removeAction);
    addAction(m_addVornAction);
    addAction(m_editVornAction);
    setRootIsDecorated(true);
}

QAction *TreeViewSolutionExplorer::makeAction(const QKeySequence &key)
{
    auto *action = new QAction(this);
    action->setShortcut(key);
    // Only while the explorer has the focus: Delete in a scheme view removes tiles, never the
    // project that happens to be current here.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // Every action shares one slot, which tells them apart by sender().
    connect(action, &QAction::triggered, this, &TreeViewSolutionExplorer::actionTrigered);
    return action;
}

void TreeViewSolutionExplorer::retranslate()
{
    m_saveAction->setText(tr("Save solution"));
    m_closeAction->setText(tr("Close solution"));
    m_addVornAction->setText(tr("Add VORN"));
    m_removeAction->setText(tr("Remove"));
    m_editVornAction->setText(tr("Edit VORN"));
    m_addProjectAction->setText(tr("Add project"));
    m_createSolutionAction->setText(tr("Create solution"));
}

void TreeViewSolutionExplorer::setMenuRunner(const MenuRunner &runner)
{
    // An empty runner is ignored, so m_menuRunner is never empty when the menu runs.
    if (runner)
        m_menuRunner = runner;
}

void TreeViewSolutionExplorer::actionTrigered()
{
    // sender() is the action when the call comes through its triggered signal; a direct call has
    // no sender and matches no branch.
    const QObject *action = sender();
    // The action uses the row current when it fires; a right click has just made that the clicked
    // row.
    const QModelIndex current = selectionModel() ? selectionModel()->currentIndex() : QModelIndex();
    if (action == m_saveAction) {
        emit saveSolution();
    } else if (action == m_closeAction) {
        emit closeSolution();
    } else if (action == m_addVornAction) {
        emit addVORN(current);
    } else if (action == m_removeAction) {
        // Remove has two meanings: a project row emits removeProject and a controller row emits
        // removeVORN. Any other kind emits nothing.
        const int kind = current.data(TreeItem::RoleItemType).toInt();
        if (kind == TreeItem::ProjectItem)
            emit removeProject(current);
        else if (kind == TreeItem::VyxItem)
            emit removeVORN(current);
    } else if (action == m_editVornAction) {
        emit editParamsVORN(current);
    } else if (action == m_addProjectAction) {
        emit addProject();
    } else if (action == m_createSolutionAction) {
        emit createSolution();
    }
}

void TreeViewSolutionExplorer::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QTreeView::changeEvent(event);
}

void TreeViewSolutionExplorer::keyPressEvent(QKeyEvent *event)
{
    // Remembered for keyReleaseEvent, which fires the action only once the key is up.
    m_key = event->key();
    m_modifiers = event->modifiers();
    QTreeView::keyPressEvent(event);
}

QAction *TreeViewSolutionExplorer::actionForKey(int key, Qt::KeyboardModifiers modifiers) const
{
    // The modifiers must match exactly, so Shift+Delete or Ctrl+Shift+S map to nothing.
    if (modifiers == Qt::NoModifier) {
        switch (key) {
        case Qt::Key_Delete:
            return m_removeAction;
        case Qt::Key_F2:
            return m_editVornAction;
        default:
            return nullptr;
        }
    }
    if (modifiers == Qt::ControlModifier) {
        switch (key) {
        case Qt::Key_D:
            return m_addVornAction;
        case Qt::Key_N:
            return m_createSolutionAction;
        case Qt::Key_Q:
            return m_closeAction;
        case Qt::Key_S:
            return m_saveAction;
        default:
            return nullptr;
        }
    }
    return nullptr;
}

void TreeViewSolutionExplorer::keyReleaseEvent(QKeyEvent *event)
{
    // Only a key whose press reached this view; one that a shortcut took was handled there.
    if (hasFocus() && m_key != 0) {
        if (QAction *action = actionForKey(m_key, m_modifiers))
            action->trigger();
    }
    // Reset on each release, so one press fires at most one action.
    m_key = 0;
    m_modifiers = Qt::NoModifier;
    QWidget::keyReleaseEvent(event);
}

void TreeViewSolutionExplorer::mousePressEvent(QMouseEvent *event)
{
    // Made on every press but filled only for a right click; it lives until this handler returns.
    QMenu menu;
    QItemSelectionModel *selection = selectionModel();
    if (event->button() == Qt::RightButton && selection) {
        // Deselects what was current and selects the row under the cursor, which is an invalid
        // index on empty space.
        selection->setCurrentIndex(selection->currentIndex(), QItemSelectionModel::Deselect);
        selection->setCurrentIndex(indexAt(event->pos()), QItemSelectionModel::Select);
        m_menuIndex = selection->currentIndex();

        // A row with no item type is treated as a solution row; this includes an invalid index
        // from the empty space under the rows.
        bool known = false;
        int kind = m_menuIndex.data(TreeItem::RoleItemType).toInt(&known);
        if (!known)
            kind = TreeItem::SolutionItem;
        switch (kind) {
        case TreeItem::SolutionItem:
            // With a non-empty folder, a solution is open and the menu offers add project, save
            // and close. Without one, such as on empty space, it offers only create solution.
            if (!m_menuIndex.data(SolutionRole::Folder).toString().isEmpty()) {
                menu.addAction(m_addProjectAction);
                menu.addAction(m_saveAction);
                menu.addAction(m_closeAction);
            } else {
                menu.addAction(m_createSolutionAction);
            }
            break;
        case TreeItem::ProjectItem:
            menu.addAction(m_addVornAction);
            menu.addAction(m_removeAction);
            break;
        case TreeItem::VyxItem:
            menu.addAction(m_editVornAction);
            menu.addAction(m_removeAction);
            break;
        default:
            break;
        }
        if (!menu.isEmpty()) {
            bool fired = false;
            // Set by the menu's triggered signal during the run. Capturing by reference is valid
            // because the menu dies with this frame.
            connect(&menu, &QMenu::triggered, this, [&fired] { fired = true; });
            QAction *chosen = m_menuRunner(&menu, event->globalPos());
            // exec() has triggered the chosen action already; a scripted runner only names it.
            if (chosen && !fired && menu.actions().contains(chosen))
                chosen->trigger();
        }
    }
    // The base handler runs for every button, after any menu has closed.
    QTreeView::mousePressEvent(event);
}
