// Zoom with Control and the wheel, panning with the wheel (Shift for across), and the move of the
// view's centre, kept within the scene, that panning with the middle button uses too.
#include "tileviewwidget.h"

#include <QGraphicsPixmapItem>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>

namespace {

// The scale changes by this factor per eighth of a degree of the wheel.
constexpr double ZoomFactorPerStep = 1.00107;
// The view's scale stays within these.
constexpr double MinScale = 0.125;
constexpr double MaxScale = 1.0;

} // namespace

void TileViewWidget::wheelEvent(QWheelEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const QPoint angle = event->angleDelta();
    if (modifiers == Qt::ControlModifier) {
        const double factor = std::pow(ZoomFactorPerStep, angle.y());
        const double scaled = transform().m11() * factor;
        if (scaled > MaxScale || scaled < MinScale)
            return;
        const QPoint cursor = event->position().toPoint();
        const QPointF before = mapToScene(cursor);
        m_zoom *= factor;
        scale(factor, factor);
        const QPointF after = mapToScene(cursor);
        moveCenterBy((before - after) * factor);
        if (m_plusButton) {
            m_plusButton->hide();
            m_plusButton->setScale(plusButtonScale());
        }
    } else if (modifiers == Qt::ShiftModifier) {
        // Some platforms turn a shifted wheel into a horizontal one.
        moveCenterBy(QPointF(-(angle.y() != 0 ? angle.y() : angle.x()), 0));
    } else if (modifiers == Qt::NoModifier) {
        moveCenterBy(QPointF(0, -angle.y()));
    }
    event->accept();
}

double TileViewWidget::plusButtonScale() const
{
    return qMin(MaxPlusButtonScale, 1.0 / m_zoom / PlusButtonShrink);
}

void TileViewWidget::moveCenterBy(const QPointF &offset)
{
    const QRectF visible = mapToScene(viewport()->rect()).boundingRect();
    const QRectF scene = sceneRect();
    const QRectF allowed(scene.left() + visible.width() / 2, scene.top() + visible.height() / 2,
        scene.width() - visible.width(), scene.height() - visible.height());
    const QPointF wanted = mapToScene(viewport()->rect().center()) + offset;
    QPointF centre = wanted;
    if (!allowed.contains(wanted)) {
        const auto fit = [](double value, double low, double high) {
            const double whole = std::trunc(value);
            if (whole > low && whole < high)
                return whole;
            return std::abs(whole - low) <= std::abs(whole - high) ? low : high;
        };
        centre = QPointF(
            fit(wanted.x(), allowed.left(), allowed.right()), fit(wanted.y(), allowed.top(), allowed.bottom()));
    }
    centerOn(centre);
}
