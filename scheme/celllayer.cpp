#include "celllayer.h"

#include "sceneblock.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// The index's squares are this many scene units wide and high: eight cells.
constexpr qreal SquareSide = 8 * 128;

int squareOf(qreal coordinate)
{
    return int(std::floor(coordinate / SquareSide));
}

// Ordered by column, then by row: the squares of a column between two rows follow each other.
quint64 squareKey(int x, int y)
{
    return (quint64(quint32(x) ^ 0x80000000u) << 32) | (quint32(y) ^ 0x80000000u);
}

} // namespace

CellLayer::CellLayer()
{
    // The painted area, rather than the whole scheme, tells which cells to draw.
    setFlag(ItemUsesExtendedStyleOption);
}

CellLayer::~CellLayer()
{
    qDeleteAll(m_cells);
}

void CellLayer::reserve(int cells)
{
    m_cells.reserve(cells);
    m_rects.reserve(cells);
    m_entries.reserve(size_t(cells));
}

void CellLayer::addCell(QGraphicsItem *cell)
{
    const QRectF rect = cell->boundingRect().translated(cell->pos());
    if (scene())
        prepareGeometryChange();
    const int number = m_cells.size();
    m_cells.append(cell);
    m_rects.append(rect);
    m_rect |= rect;
    // A square the cell only touches holds it too: the lookups take the squares an area touches.
    for (int x = squareOf(rect.left()); x <= squareOf(rect.right()); ++x) {
        for (int y = squareOf(rect.top()); y <= squareOf(rect.bottom()); ++y)
            m_entries.push_back({ squareKey(x, y), number });
    }
    m_sorted = false;
}

void CellLayer::sortEntries() const
{
    if (m_sorted)
        return;
    std::sort(m_entries.begin(), m_entries.end());
    m_sorted = true;
}

QVector<int> CellLayer::near(const QRectF &area) const
{
    QVector<int> found;
    const QRectF within = sceneWidened(area) & sceneWidened(m_rect);
    if (within.isEmpty())
        return found;
    if (area.contains(m_rect)) {
        found.resize(m_cells.size());
        std::iota(found.begin(), found.end(), 0);
        return found;
    }
    sortEntries();
    const int top = squareOf(within.top());
    const int bottom = squareOf(within.bottom());
    quint64 firstSquare = 0;
    bool several = false;
    for (int x = squareOf(within.left()); x <= squareOf(within.right()); ++x) {
        const quint64 last = squareKey(x, bottom);
        auto entry = std::lower_bound(m_entries.cbegin(), m_entries.cend(), Entry { squareKey(x, top), -1 });
        for (; entry != m_entries.cend() && entry->square <= last; ++entry) {
            if (found.isEmpty())
                firstSquare = entry->square;
            else
                several = several || entry->square != firstSquare;
            found.append(entry->cell);
        }
    }
    // A cell in two squares is found twice; the cells of several squares come square by square.
    if (several) {
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
    }
    return found;
}

void CellLayer::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    const QTransform base = painter->worldTransform();
    // The scene draws an item that comes within two pixels of the painted area; a cell drawn in
    // vain is clipped away, a cell left out would leave a gap.
    const qreal detail = QStyleOptionGraphicsItem::levelOfDetailFromTransform(base);
    const qreal margin = detail > 0 ? 2 / detail : 0;
    // A view tells the part it paints; a picture of a part of the scene only clips the painter.
    QRectF shown = option->exposedRect;
    if (painter->hasClipping())
        shown &= painter->clipBoundingRect();
    if (shown.isEmpty())
        return;
    const QRectF area = shown.adjusted(-margin, -margin, margin, margin);
    QStyleOptionGraphicsItem cellOption(*option);
    for (int i : near(area)) {
        QGraphicsItem *cell = m_cells.at(i);
        if (!m_rects.at(i).intersects(area) || !cell->isVisible())
            continue;
        const QPointF at = cell->pos();
        painter->setWorldTransform(QTransform(base).translate(at.x(), at.y()));
        const QRectF own = cell->boundingRect();
        cellOption.rect = own.toRect();
        cellOption.exposedRect = own;
        cell->paint(painter, &cellOption, widget);
    }
    painter->setWorldTransform(base);
}

// The tests below are the scene's own for an item at a point and for an item meeting an area.
bool CellLayer::cellAt(int i, const QPointF &point) const
{
    const QGraphicsItem *cell = m_cells.at(i);
    return cell->isVisible() && sceneWidened(m_rects.at(i)).intersects(QRectF(point, QSizeF(1, 1)))
        && cell->contains(point - cell->pos());
}

bool CellLayer::cellMeets(int i, const QPainterPath &area, const QRectF &areaRect, Qt::ItemSelectionMode mode) const
{
    const QGraphicsItem *cell = m_cells.at(i);
    if (!cell->isVisible())
        return false;
    const QRectF rect = sceneWidened(m_rects.at(i));
    const bool within = mode == Qt::ContainsItemShape || mode == Qt::ContainsItemBoundingRect;
    if (within ? !areaRect.contains(rect) : !areaRect.intersects(rect))
        return false;
    const bool byShape = mode == Qt::ContainsItemShape || mode == Qt::IntersectsItemShape;
    return !byShape || cell->collidesWithPath(area.translated(-cell->pos()), mode);
}

bool CellLayer::contains(const QPointF &point) const
{
    for (int i : near(QRectF(point, QSizeF(1, 1)))) {
        if (cellAt(i, point))
            return true;
    }
    return false;
}

bool CellLayer::collidesWithPath(const QPainterPath &path, Qt::ItemSelectionMode mode) const
{
    if (path.isEmpty())
        return false;
    const QRectF areaRect = path.controlPointRect();
    for (int i : near(areaRect)) {
        if (cellMeets(i, path, areaRect, mode))
            return true;
    }
    return false;
}

QList<QGraphicsItem *> CellLayer::cellsAt(const QPointF &point) const
{
    QList<QGraphicsItem *> found;
    const QVector<int> candidates = near(QRectF(point, QSizeF(1, 1)));
    for (auto i = candidates.crbegin(); i != candidates.crend(); ++i) {
        if (cellAt(*i, point))
            found.append(m_cells.at(*i));
    }
    return found;
}

QList<QGraphicsItem *> CellLayer::cellsAt(const QPainterPath &area, Qt::ItemSelectionMode mode) const
{
    QList<QGraphicsItem *> found;
    if (area.isEmpty())
        return found;
    const QRectF areaRect = area.controlPointRect();
    const QVector<int> candidates = near(areaRect);
    for (auto i = candidates.crbegin(); i != candidates.crend(); ++i) {
        if (cellMeets(*i, area, areaRect, mode))
            found.append(m_cells.at(*i));
    }
    return found;
}
