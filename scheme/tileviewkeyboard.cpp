// Keyboard input on the scheme view and what it acts on: copy, paste and delete through the tile
// clipboard, and undo and redo of the history.
#include "tileviewwidget.h"

#include "cablelengthitem.h"
#include "qtile.h"
#include "receiver.h"
#include "tilecellkinds.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QKeyEvent>

using namespace TileCells;

namespace {

// Under another layout X11 reports that layout's letter; these are the X11 key codes of the
// physical C and V keys.
constexpr quint32 ScanCodeC = 54;
constexpr quint32 ScanCodeV = 55;

bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_Mode_switch:
        return true;
    default:
        return false;
    }
}

} // namespace

QModelIndexList TileViewWidget::clipboardIndexes() const
{
    QModelIndexList indexes;
    for (const QPersistentModelIndex &index : qAsConst(*m_clipboard)) {
        if (index.isValid())
            indexes.append(index);
    }
    return indexes;
}

int TileViewWidget::latinKey(const QKeyEvent *event)
{
    const int key = event->key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return key;
    switch (event->nativeScanCode()) {
    case ScanCodeC:
        return Qt::Key_C;
    case ScanCodeV:
        return Qt::Key_V;
    default:
        return key;
    }
}

void TileViewWidget::undo()
{
    if (leaveCalculateMode() || !m_receiver)
        return;
    m_receiver->undo();
    m_clipboard->clear();
}

void TileViewWidget::redo()
{
    if (leaveCalculateMode() || !m_receiver)
        return;
    m_receiver->redo();
    m_clipboard->clear();
}

bool TileViewWidget::isEditingLength() const
{
    auto *length = dynamic_cast<CableLengthItem *>(m_scene->focusItem());
    return length && length->isEditing();
}

void TileViewWidget::keyPressEvent(QKeyEvent *event)
{
    // A modifier going down (Control after C, say) is part of no combination of its own.
    if (!event->isAutoRepeat() && !isModifierKey(event->key())) {
        m_key = latinKey(event);
        m_keyModifiers = int(event->modifiers());
    }
    QGraphicsView::keyPressEvent(event);
}

void TileViewWidget::keyReleaseEvent(QKeyEvent *event)
{
    const int key = latinKey(event);
    // The combination is the one the key went down with: many let go of Control before C.
    const bool pressedHere = key != 0 && key == m_key;
    const Qt::KeyboardModifiers modifiers = pressedHere ? Qt::KeyboardModifiers(m_keyModifiers) : event->modifiers();
    // Keys typed into a cable length are the length's.
    if (!event->isAutoRepeat() && !isEditingLength()) {
        if (key == Qt::Key_C && modifiers == Qt::ControlModifier && hasFocus()) {
            if (!leaveCalculateMode())
                copySelection();
        } else if (key == Qt::Key_V) {
            if (!leaveCalculateMode())
                pasteAtMouse();
        } else if (key == Qt::Key_Delete) {
            if (!leaveCalculateMode())
                removeSelection();
        }
    }
    // Letting go of a modifier in between leaves the key pressed with it.
    if (pressedHere && !event->isAutoRepeat())
        m_key = 0;
    QGraphicsView::keyReleaseEvent(event);
}

void TileViewWidget::copySelection()
{
    const QList<QTile *> band = m_bandRect.isNull() ? QList<QTile *>() : tilesInRect(m_bandRect);
    QList<QPersistentModelIndex> copied;
    for (QTile *cell : band) {
        if (isTile(cell->index()))
            copied.append(cell->index());
    }
    if (copied.isEmpty()) {
        QTile *cell = tileAt(m_lastMousePoint);
        if (m_marker && m_marker->isVisible() && cell && !isConnector(cell))
            copied.append(cell->index());
    }
    *m_clipboard = copied;
}

void TileViewWidget::pasteAtMouse()
{
    QTile *cell = tileAt(m_lastMousePoint);
    // Nothing under the mouse, nothing to paste onto.
    if (!cell || isConnector(cell) || !m_receiver)
        return;
    const QModelIndexList tiles = clipboardIndexes();
    if (!tiles.isEmpty())
        m_receiver->copyTiles(tiles, cell);
}

void TileViewWidget::removeSelection()
{
    const QModelIndexList tiles = selectedIndexes();
    if (tiles.isEmpty() || !m_receiver)
        return;
    m_receiver->removeItems(tiles);
    m_clipboard->clear();
    selectTiles({});
}
