/*
 * An icon-mode list whose context menu depends on where the right click lands. On an item it
 * offers to remove that item; on empty space it offers to add an image or remove all. The chosen
 * action goes to doAction, which either emits addImageSgnl for the owner to handle, or removes
 * rows from the attached model and emits save. The menu is shown through a replaceable MenuRunner,
 * so a caller can pick the action without a real popup.
 */
#include "listviewimage.h"

#include "prompter.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>

ListViewImage::ListViewImage(QWidget *parent)
    : QListView(parent)
    , m_addAction(new QAction(tr("Add image"), this))
    , m_removeAction(new QAction(tr("Remove image"), this))
    , m_removeAllAction(new QAction(tr("Remove all"), this))
{
    setViewMode(QListView::IconMode);
    setGridSize(QSize(100, 80));
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setIconSize(QSize(48, 48));
    setWordWrap(true);
    m_menuRunner = execMenuRunner();
}

void ListViewImage::setMenuRunner(const MenuRunner &runner)
{
    // An empty runner is ignored, so m_menuRunner is never empty and mousePressEvent can call it
    // unchecked.
    if (runner)
        m_menuRunner = runner;
}

void ListViewImage::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->pos());
    // The clicked index becomes current before the menu opens, so Remove image acts on the row
    // under the cursor. A click on empty space makes it invalid.
    setCurrentIndex(index);
    if (event->button() == Qt::RightButton) {
        QMenu menu;
        if (index.isValid()) {
            menu.addAction(m_removeAction);
        } else {
            menu.addAction(m_addAction);
            menu.addAction(m_removeAllAction);
        }
        // The runner returns the action chosen; null means nothing was chosen.
        if (QAction *chosen = m_menuRunner(&menu, event->globalPos()))
            doAction(chosen);
    }
    QListView::mousePressEvent(event);
}

void ListViewImage::doAction(QAction *action)
{
    if (action == m_addAction) {
        emit addImageSgnl();
    } else if (action == m_removeAction) {
        const QModelIndex index = currentIndex();
        if (index.isValid() && model()) {
            model()->removeRow(index.row(), index.parent());
            emit save();
        }
    } else if (action == m_removeAllAction) {
        removeAllImages();
    }
}

void ListViewImage::removeAllImages()
{
    if (!model() || model()->rowCount() == 0)
        return;
    Prompter::Message question = Prompter::question(
        Prompter::Icon::Question, nullptr, tr("Remove All"), tr("Are you sure?"), { tr("Yes"), tr("No") });
    // Removing every image is not what a stray Return should do.
    question.defaultButton = 1;
    // ask returns the index of the pressed button, and only 0 ("Yes") goes on. "No", the default,
    // or any other result leaves the rows.
    if (Prompter::current()->ask(question) != 0)
        return;
    model()->removeRows(0, model()->rowCount());
    emit save();
}
