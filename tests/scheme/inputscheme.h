// The scheme view's input fixture: a small controller in a shown view, its tiles named, with the
// menus and dialogs scripted and the mouse and keys sent as the window system sends them.
#pragma once

#include "scenechecks.h"

#include "actionmanager.h"
#include "menurunner.h"
#include "qtile.h"
#include "tileviewwidget.h"
#include "vornviewmodel.h"
#include "vyxitem.h"

#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QtTest>

#include <cmath>

namespace SchemeInput {

using SceneChecks::Cell;
using SceneChecks::cellOfTile;
using SceneChecks::tileOf;

enum class Half { Upper, Centre, Lower };

// The menus as a test runs them: the entries offered (texts before the shortcut), and the one
// chosen by its text.
struct MenuScript
{
    QString choice;
    int runs = 0;
    QStringList offered;
};

inline MenuRunner scriptedRunner(MenuScript *script)
{
    return [script](QMenu *menu, const QPoint &) -> QAction * {
        ++script->runs;
        script->offered.clear();
        QAction *chosen = nullptr;
        for (QAction *action : menu->actions()) {
            if (action->isSeparator())
                continue;
            const QString text = action->text().section(QLatin1Char('\t'), 0, 0);
            script->offered.append(text);
            if (!chosen && text == script->choice)
                chosen = action;
        }
        return chosen;
    };
}

// A unit by its name, a line by its cable: what the project file (and so a snapshot) keeps.
inline QString nameOf(const QModelIndex &index)
{
    if (!index.isValid())
        return QStringLiteral("-");
    switch (index.data(TileRole::TypeTile).toInt()) {
    case TileItem::TileNode:
        return QStringLiteral("node");
    case TileItem::TileLine:
        return index.data(TileRole::NameCable).toString();
    default:
        return index.data(TileRole::Name).toString();
    }
}

// The tiles below parent by name in row order, a node's branch in brackets.
inline QString rowsText(const QModelIndex &parent)
{
    const QAbstractItemModel *model = parent.model();
    QStringList rows;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex child = model->index(row, 0, parent);
        QString text = nameOf(child);
        if (child.data(TileRole::TypeTile).toInt() == TileItem::TileNode)
            text += QLatin1Char('[') + rowsText(child) + QLatin1Char(']');
        rows.append(text);
    }
    return rows.join(QLatin1Char(','));
}

// A small controller in a view shown on screen, its tiles named:
//   channel 0: L1 (line), a node (branch: A1 unit, L2 line), U1 (unit), loop end U1
//   channel 1: U2 (unit), loop end U2
class InputScheme
{
public:
    InputScheme()
    {
        const RowPath l1 = m_builder.line({ 0 }, 36.6, 70, 10);
        const RowPath node = m_builder.node({ 0 });
        const RowPath a1 = m_builder.group(node, 1.0, 1);
        const RowPath l2 = m_builder.line(node, 36.6, 70, 10);
        const RowPath u1 = m_builder.group({ 0 }, 1.0, 1);
        const RowPath u2 = m_builder.group({ 1 }, 1.0, 1);
        m_builder.set(l1, TileRole::NameCable, QStringLiteral("L1"));
        m_builder.set(l2, TileRole::NameCable, QStringLiteral("L2"));
        m_builder.set(a1, TileRole::Name, QStringLiteral("A1"));
        m_builder.set(u1, TileRole::Name, QStringLiteral("U1"));
        m_builder.set(u2, TileRole::Name, QStringLiteral("U2"));
        m_builder.setContours(u1, u2);
        m_model.reset(new VORNViewModel(m_builder.controller()));
        view.setModel(m_model.data());
        view.actionManager()->setMenuRunner(scriptedRunner(&menu));
        // Every dialog is recorded by its class and rejected.
        view.actionManager()->setDialogRunner([this](QDialog *dialog) {
            dialogs.append(QString::fromLatin1(dialog->metaObject()->className()));
            return int(QDialog::Rejected);
        });
        view.resize(1200, 900);
        view.show();
    }

    // Shown, active and focused, as Ctrl+C needs.
    bool ready()
    {
        QApplication::setActiveWindow(&view);
        if (!QTest::qWaitForWindowActive(&view))
            return false;
        view.setFocus();
        return view.hasFocus();
    }

    VORNViewModel *model() const { return m_model.data(); }

    // Both channels' rows, "channel 0 | channel 1".
    QString rows() const
    {
        const QModelIndex root = m_model->index(0, 0);
        return rowsText(m_model->index(0, 0, root)) + QStringLiteral(" | ") + rowsText(m_model->index(1, 0, root));
    }
    // The loop ends of both channels by name, "-" for none.
    QString contours() const
    {
        const QPair<QModelIndex, QModelIndex> ends = VyxItem::contourEnds(m_model.data());
        return nameOf(ends.first) + QStringLiteral(" | ") + nameOf(ends.second);
    }

    QModelIndex indexNamed(const QString &name, const QModelIndex &parent = QModelIndex()) const
    {
        const QModelIndex from = parent.isValid() ? parent : m_model->index(0, 0);
        for (int row = 0; row < m_model->rowCount(from); ++row) {
            const QModelIndex child = m_model->index(row, 0, from);
            if (nameOf(child) == name)
                return child;
            const QModelIndex below = indexNamed(name, child);
            if (below.isValid())
                return below;
        }
        return QModelIndex();
    }

    // "ch0" and "ch1" name the channel cells, "node/corner" and "node/connector" the first node's
    // branch cells, any other name a tile's own cell.
    QTile *cell(const QString &spec) const
    {
        const QStringList parts = spec.split(QLatin1Char('/'));
        if (parts.first().startsWith(QLatin1String("ch"))) {
            const int channel = parts.first().mid(2).toInt();
            return view.cellFor(m_model->index(channel, 0, m_model->index(0, 0)));
        }
        const QModelIndex index = indexNamed(parts.first());
        if (parts.size() == 1)
            return cellOfTile(view, index);
        for (QGraphicsItem *item : view.cellsFor(index)) {
            QTile *tile = tileOf(item);
            const bool corner = tile->kind() == QTile::CornerLeft || tile->kind() == QTile::CornerRight;
            if ((parts.at(1) == QLatin1String("corner") && corner)
                || (parts.at(1) == QLatin1String("connector") && tile->kind() == QTile::Horizontal))
                return tile;
        }
        return nullptr;
    }

    // A view point in the given half of a cell where the view finds that very cell (the
    // pictures are transparent in places).
    QPoint point(const QString &spec, Half half) const
    {
        QTile *target = cell(spec);
        if (!target)
            return QPoint();
        QVector<int> dys;
        switch (half) {
        case Half::Upper:
            dys = { 32, 48, 24, 56, 60 };
            break;
        case Half::Centre:
            dys = { 64 };
            break;
        case Half::Lower:
            dys = { 96, 80, 104, 72, 68 };
            break;
        }
        for (int dy : qAsConst(dys)) {
            for (int step = 0; step <= 60; step += 4) {
                for (int dx : { Cell / 2 + step, Cell / 2 - step }) {
                    const QPoint at = view.mapFromScene(target->position() + QPointF(dx, dy));
                    if (view.tileAt(at) == target)
                        return at;
                }
            }
        }
        return QPoint();
    }

    void mouse(QEvent::Type type, const QPoint &at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at, view.viewport()->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &event);
    }
    void hover(const QPoint &at) { mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }
    void click(const QPoint &at, Qt::MouseButton button = Qt::LeftButton)
    {
        hover(at);
        mouse(QEvent::MouseButtonPress, at, button, button);
        mouse(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }
    // As the window system sends it, so that the click gives the focus as a user's does.
    void userClick(const QPoint &at)
    {
        hover(at);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }
    // As the window system sends it: press, release, double click, release.
    void doubleClick(const QPoint &at)
    {
        click(at);
        mouse(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
    void drag(const QPoint &from, const QPoint &to)
    {
        hover(from);
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
    // A band drawn from one scene point to another.
    void band(const QPointF &from, const QPointF &to)
    {
        const QPoint start = view.mapFromScene(from);
        const QPoint end = view.mapFromScene(to);
        hover(start);
        mouse(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, (start + end) / 2, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, end, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
    }
    // A band around the node's branch, from a point where nothing lies.
    void selectBranch() { band(QPointF(-3 * Cell - 16, 4 * Cell - 8), QPointF(-2 * Cell + 8, 6 * Cell + 8)); }
    // The plus button when it is shown, else null.
    QGraphicsPixmapItem *shownPlusButton() const
    {
        const QPixmap plus = TileViewWidget::tileImage(TileViewWidget::ImagePlus);
        for (QGraphicsItem *item : view.scene()->items()) {
            auto *picture = dynamic_cast<QGraphicsPixmapItem *>(item);
            if (picture && picture->isVisible() && picture->pixmap().cacheKey() == plus.cacheKey())
                return picture;
        }
        return nullptr;
    }
    // A point of the plus button as it is drawn once the mouse hovers the given half of a cell,
    // on that cell: in that half and as far from its edges as can be, as a user clicks it; or
    // (onEdge) as near the other half as the drawn button reaches, where a user may move onto it.
    QPoint plusPoint(const QString &spec, Half half, bool onEdge = false)
    {
        QTile *target = cell(spec);
        hover(point(spec, half));
        QGraphicsPixmapItem *plus = shownPlusButton();
        if (!plus)
            return QPoint();
        const QRectF button = plus->sceneBoundingRect().translated(-target->position());
        const qreal top = qMax(button.top(), onEdge ? 0.0 : half == Half::Lower ? Cell / 2 + 1.0 : 0.0);
        const qreal bottom = qMin(button.bottom(),
            onEdge                    ? qreal(Cell)
                : half == Half::Lower ? qreal(Cell)
                                      : Cell / 2 - 1.0);
        // From the edge inward when aiming at the edge, else from the middle outward.
        QVector<qreal> dys;
        for (qreal step = 0; step <= bottom - top; step += 1) {
            if (onEdge)
                dys.append(half == Half::Lower ? top + step : bottom - step);
            else if (step <= (bottom - top) / 2)
                dys << (top + bottom) / 2 + step << (top + bottom) / 2 - step;
        }
        for (qreal dy : qAsConst(dys)) {
            for (qreal dx = 0; dx < button.width() / 2; dx += 2) {
                for (qreal x : { button.center().x() + dx, button.center().x() - dx }) {
                    const QPoint at = view.mapFromScene(target->position() + QPointF(x, dy));
                    // Far out a pixel spans several scene units: the view reads its corner.
                    const bool lower = view.mapToScene(at).y() - target->y() >= Cell / 2;
                    if (view.tileAt(at) == target && view.items(at).contains(plus)
                        && (onEdge || lower == (half == Half::Lower)))
                        return at;
                }
            }
        }
        return QPoint();
    }
    // The zoom as the nearest turn of the wheel with Control gives it from the start.
    void zoomTo(double zoom)
    {
        const int delta = int(std::log(zoom / view.zoom()) / std::log(1.00107));
        if (delta == 0)
            return;
        const QPointF at = view.viewport()->rect().center();
        QWheelEvent event(at, view.viewport()->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton,
            Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &event);
    }
    void copyKeys() { QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier); }
    void pasteKey() { QTest::keyClick(&view, Qt::Key_V); }
    // The keys as a Cyrillic layout reports them: that layout's letter, the Latin key's X11 code.
    void cyrillicKeys(int letter, quint32 scanCode)
    {
        QKeyEvent press(QEvent::KeyPress, letter, Qt::ControlModifier, scanCode, 0, 0);
        QApplication::sendEvent(&view, &press);
        QKeyEvent release(QEvent::KeyRelease, letter, Qt::ControlModifier, scanCode, 0, 0);
        QApplication::sendEvent(&view, &release);
    }

    // Key events as the window system sends them: "+Ctrl +C -Ctrl -C" presses Control, then C,
    // lets go of Control, then of C. Each event carries the modifiers held after it; "Es" is the
    // Cyrillic letter on the C key, with the C key's X11 code.
    void typeKeys(const QString &script)
    {
        static const QHash<QString, QPair<int, quint32>> keys {
            { QStringLiteral("Ctrl"), { Qt::Key_Control, 37 } },
            { QStringLiteral("Shift"), { Qt::Key_Shift, 50 } },
            { QStringLiteral("C"), { Qt::Key_C, 54 } },
            { QStringLiteral("Es"), { 0x0421, 54 } },
        };
        Qt::KeyboardModifiers held;
        for (const QString &step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const bool press = step.startsWith(QLatin1Char('+'));
            const QPair<int, quint32> key = keys.value(step.mid(1));
            const Qt::KeyboardModifier modifier = key.first == Qt::Key_Control ? Qt::ControlModifier
                : key.first == Qt::Key_Shift                                   ? Qt::ShiftModifier
                                                                               : Qt::NoModifier;
            held.setFlag(modifier, press);
            QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, key.first, held, key.second, 0, 0);
            QSpontaneKeyEvent::setSpontaneous(&event);
            qApp->notify(QApplication::focusWidget() ? QApplication::focusWidget() : &view, &event);
        }
    }

    // A view point where nothing at all lies, away from the scheme.
    QPoint emptyPoint() const
    {
        for (int y = 20; y < view.viewport()->height(); y += 40) {
            for (int x = 20; x < view.viewport()->width(); x += 40) {
                if (view.items(QPoint(x, y)).isEmpty())
                    return QPoint(x, y);
            }
        }
        return QPoint();
    }

private:
    // Declared first, so that they outlive the view and the cells' indexes.
    SchemeBuilder m_builder;
    QScopedPointer<VORNViewModel> m_model;

public:
    MenuScript menu;
    QStringList dialogs;
    TileViewWidget view;
};

} // namespace SchemeInput

Q_DECLARE_METATYPE(SchemeInput::Half)
