// What the scheme view draws around its cells: labels, extent marks, the contour loop, the grid
// and the voltage drops of calculate mode.
#include "tileviewwidget.h"

#include "cablelengthitem.h"
#include "calculatevyx.h"
#include "qtile.h"
#include "sceneblock.h"
#include "tileitem.h"
#include "vornviewmodel.h"
#include "vyxitem.h"

#include <QGraphicsLineItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QMultiHash>
#include <QPainter>
#include <QSettings>
#include <QTextDocument>

namespace {

// The longest group name shown whole beside its cell; a longer one is cut to fit with "..".
constexpr int maxShownNameLength = TileViewWidget::GridSize / 14;
// A group's name stands this far below the top of its cell, under the group's label.
constexpr int UnitNameTop = 32;
// The damage views' captions stand beside the channels' first cells, lifted to their middle.
constexpr int DamageCaptionLift = 14;
// The drops of the two damage views beside a cell, from the top of the cell: the second
// channel's damage above the first's; lower beside a group of several units.
constexpr int SwappedDropTop = 35;
constexpr int BetweenDropTop = 71;
constexpr int SwappedDropTopSeveral = 64;
constexpr int BetweenDropTopSeveral = 96;

} // namespace

QString TileViewWidget::plainToolTip(const QString &text)
{
    // A tool tip that looks like markup would be rendered as markup; names come from files.
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

QGraphicsItem *TileViewWidget::addImage(int key, const QPointF &position, qreal z, qreal rotation)
{
    QPixmap image = tileImage(key);
    if (rotation != 0) {
        // A contour turns the same few pictures the same few ways on every rebuild.
        const QPair<int, int> turn(key, qRound(rotation));
        auto cached = m_turnedImages.constFind(turn);
        if (cached == m_turnedImages.constEnd())
            cached = m_turnedImages.insert(turn, rotatedPixmap(image, rotation));
        image = cached.value();
    }
    auto *item = new ShrinkingPixmapItem(image);
    item->setPos(position);
    item->setZValue(z);
    placeItem(item);
    return item;
}

void TileViewWidget::placeItem(QGraphicsItem *item)
{
    if (m_blocks)
        m_blocks->add(item);
    else
        m_scene->addItem(item);
}

void TileViewWidget::showMarks(
    QVector<QGraphicsItem *> &pool, QList<QGraphicsItem *> &shown, int key, const QVector<QPointF> &positions, qreal z)
{
    for (QGraphicsItem *mark : qAsConst(shown))
        mark->hide();
    shown.clear();
    for (int i = 0; i < positions.size(); ++i) {
        if (i == pool.size())
            pool.append(addImage(key, positions.at(i), z));
        QGraphicsItem *mark = pool.at(i);
        mark->setPos(positions.at(i));
        mark->show();
        shown.append(mark);
    }
}

QGraphicsSimpleTextItem *TileViewWidget::addLabel(const QString &text, const QColor &color, const QPointF &position)
{
    // Never edited by the user, and the plain item sets its text as plain text. The font goes
    // first: each of the two lays the text out.
    auto *label = new QGraphicsSimpleTextItem;
    label->setFont(labelFont());
    label->setText(text);
    label->setBrush(color);
    label->setPos(position);
    placeItem(label);
    return label;
}

QPixmap TileViewWidget::rotatedPixmap(const QPixmap &pixmap, qreal degrees)
{
    QPixmap turned(pixmap.size());
    turned.fill(Qt::transparent);
    if (pixmap.isNull())
        return turned;
    QPainter painter(&turned);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(pixmap.width() / 2.0, pixmap.height() / 2.0);
    painter.rotate(degrees);
    painter.translate(-pixmap.width() / 2.0, -pixmap.height() / 2.0);
    painter.drawPixmap(0, 0, pixmap);
    return turned;
}

void TileViewWidget::drawLengthLabels()
{
    for (QGraphicsItem *item : qAsConst(m_cells)) {
        auto *cell = static_cast<QTile *>(item);
        const int gx = int(cell->position().x()) / GridSize;
        const int gy = int(cell->position().y()) / GridSize;
        const QModelIndex index = cell->index();
        if (cell->kind() == QTile::AddressUnit) {
            drawUnitName(index, gx, gy);
            if (index.data(TileRole::Show).toBool()) {
                m_groupLabels.append(addLabel(index.data(TileRole::Label).toString(), QColor(127, 127, 127),
                    QPointF(GridSize * (gx + 1), GridSize * gy)));
            }
        } else if (cell->kind() == QTile::Vertical && index.data(TileRole::TypeTile).toInt() == TileItem::TileLine) {
            auto *length = new CableLengthItem(cell);
            length->setFont(labelFont());
            length->setPlainText(QString::number(index.data(TileRole::Length).toDouble(), 'g', 6) + tr(" m"));
            length->setPos(GridSize * (gx + 1), GridSize * gy);
            connect(length, &CableLengthItem::valueChanged, this, &TileViewWidget::changeValueLengthCable);
            placeItem(length);
            m_lengthItems.append(length);
        }
    }
}

void TileViewWidget::drawUnitName(const QModelIndex &group, int gx, int gy)
{
    const QString name = group.data(TileRole::Name).toString();
    const QString shown
        = name.size() > maxShownNameLength ? name.left(maxShownNameLength - 2) + QStringLiteral("..") : name;
    QGraphicsSimpleTextItem *label
        = addLabel(shown, Qt::black, QPointF(GridSize * (gx + 1), GridSize * gy + UnitNameTop));
    label->setToolTip(plainToolTip(name));
    m_nameLabels.append(label);
}

void TileViewWidget::placeExtentMarks()
{
    const QPoint corners[5] = {
        m_extent.topLeft() + QPoint(-GridSize, -2 * GridSize),
        m_extent.topRight() + QPoint(2 * GridSize, -2 * GridSize),
        m_extent.bottomLeft() + QPoint(-GridSize, 2 * GridSize),
        m_extent.bottomRight() + QPoint(2 * GridSize, 2 * GridSize),
        m_extent.center(),
    };
    for (int i = 0; i < 5; ++i)
        m_extentMarks[i] = static_cast<QGraphicsPixmapItem *>(addImage(ImageExtentMark, corners[i], CellZ));
}

void TileViewWidget::resetRectScene()
{
    // The marks placed last make way for the new ones, so that every rubber band's release and
    // every removal between two rebuilds does not leave five more items in the scene.
    for (QGraphicsPixmapItem *&mark : m_extentMarks) {
        delete mark;
        mark = nullptr;
    }
    placeExtentMarks();
}

void TileViewWidget::drawContours()
{
    // A loop runs the height of the scheme.
    SceneBlockBuilder blocks(m_scene, OverlayZ);
    m_blocks = &blocks;
    const QPair<QModelIndex, QModelIndex> ends = conturePaths();
    QVector<QModelIndex> endIndexes { ends.first };
    if (ends.second != ends.first)
        endIndexes.append(ends.second);
    for (const QModelIndex &end : qAsConst(endIndexes)) {
        if (!end.isValid() || m_cellsByIndex.isEmpty())
            continue;
        if (QTile *cell = cellFor(end))
            m_contourPoints.append(cell->position().toPoint());
    }
    if (m_contourPoints.size() == 1) {
        const QPoint p = m_contourPoints.first();
        m_contourItems.append(addImage(ImageContourLine, QPointF(p.x(), p.y() + GridSize), OverlayZ));
    } else if (m_contourPoints.size() == 2) {
        drawContourPath(m_contourPoints.at(0), m_contourPoints.at(1));
    }
    m_contourPoints.clear();
    m_blocks = nullptr;
}

void TileViewWidget::drawContourPath(const QPoint &first, const QPoint &second)
{
    // The loop runs down from the upper end and back along the row below the lower end.
    const bool secondIsUpper = second.y() <= first.y();
    const QPoint upper = secondIsUpper ? second : first;
    const QPoint lower = secondIsUpper ? first : second;
    const int n = qAbs(lower.y() - upper.y()) / GridSize;
    const int m = qAbs(lower.x() - upper.x()) / GridSize - 1;
    const int dx = lower.x() - upper.x();
    for (int i = 1; i <= n; ++i)
        m_contourItems.append(addImage(ImageContourLine, QPointF(upper.x(), upper.y() + GridSize * i), OverlayZ));
    for (int j = 1; j <= m; ++j) {
        const int x = dx < 1 ? lower.x() + GridSize * j : lower.x() - GridSize * j;
        m_contourItems.append(addImage(ImageContourLine, QPointF(x, lower.y() + GridSize), OverlayZ, 90));
    }
    m_contourItems.append(
        addImage(ImageContourCorner, QPointF(upper.x(), upper.y() + GridSize * (n + 1)), OverlayZ, dx > 0 ? 0 : -90));
    m_contourItems.append(
        addImage(ImageContourCorner, QPointF(lower.x(), lower.y() + GridSize), OverlayZ, dx > 0 ? -90 : 0));
}

void TileViewWidget::drawCalculation()
{
    if (!m_engine)
        return;
    const QPair<QModelIndex, QModelIndex> ends = conturePaths();
    m_engine->setPoints(ends.first, ends.second);
    m_engine->prepareAll();
    m_dropsOrdinary = m_engine->dropsOrdinary();
    bool damageViews = false;
    if (m_damageMode == 1 && ends.first.isValid() && ends.second.isValid() && ends.first != ends.second
        && m_engine->calcBetweenPoints()) {
        m_dropsBetween = m_engine->dropsBetweenPoints();
        if (m_engine->calcBetweenPointsSwapped()) {
            m_dropsSwapped = m_engine->dropsBetweenPointsSwapped();
            damageViews = true;
        }
    }
    drawChannelDamage(damageViews);
}

void TileViewWidget::drawChannelDamage(bool damageViews)
{
    // A mark on every line, and the drops beside the tiles.
    SceneBlockBuilder blocks(m_scene, OverlayZ);
    m_blocks = &blocks;
    if (damageViews) {
        const qreal captionY = GridSize + GridSize / 2 - DamageCaptionLift;
        m_damageIcons[0]
            = static_cast<QGraphicsPixmapItem *>(addImage(ImageDamageFirst, QPointF(-GridSize, GridSize), OverlayZ));
        QGraphicsSimpleTextItem *first = addLabel(tr("1st channel damage"), QColor(QStringLiteral("#000000")), {});
        first->setPos(-GridSize - first->boundingRect().width(), captionY);
        first->setZValue(OverlayZ);
        m_damageIcons[1]
            = static_cast<QGraphicsPixmapItem *>(addImage(ImageDamageSecond, QPointF(GridSize, GridSize), OverlayZ));
        QGraphicsSimpleTextItem *second
            = addLabel(tr("2st channel damage"), QColor(QStringLiteral("#f8940b")), QPointF(2 * GridSize, captionY));
        second->setZValue(OverlayZ);
        m_calculateItems << m_damageIcons[0] << first << m_damageIcons[1] << second;
    }

    // The two-point maps by tree item, so that each cell finds its drops without a scan.
    QMultiHash<void *, double> between;
    QMultiHash<void *, double> swapped;
    if (damageViews) {
        for (auto it = m_dropsBetween.constBegin(); it != m_dropsBetween.constEnd(); ++it)
            between.insert(it.key().internalPointer(), it.value());
        for (auto it = m_dropsSwapped.constBegin(); it != m_dropsSwapped.constEnd(); ++it)
            swapped.insert(it.key().internalPointer(), it.value());
    }
    const QModelIndex root = rootIndex();
    const double maxDropV = root.data(VyxRole::VoltageDown).toDouble();
    const auto dropLabels = [&](const QMultiHash<void *, double> &drops, const QModelIndex &index, const QColor &color,
                                const QPointF &position) {
        double drop = 0;
        for (auto it = drops.constFind(index.internalPointer());
             it != drops.constEnd() && it.key() == index.internalPointer(); ++it) {
            drop = it.value();
            QGraphicsSimpleTextItem *label = addLabel(QString::number(drop, 'g', 6) + tr("V"), color, position);
            label->setZValue(OverlayZ);
            m_calculateItems.append(label);
        }
        return drop;
    };

    for (QGraphicsItem *item : qAsConst(m_cells)) {
        auto *cell = static_cast<QTile *>(item);
        const QModelIndex index = cell->index();
        if (!index.isValid())
            continue;
        const QPointF p = cell->position();
        double d1 = 0;
        double d2 = 0;
        if (damageViews) {
            const bool single = index.data(TileRole::Count).toInt() <= 1;
            d2 = dropLabels(swapped, index, QColor(QStringLiteral("#f8940b")),
                QPointF(p.x() + GridSize, p.y() + (single ? SwappedDropTop : SwappedDropTopSeveral)));
            d1 = dropLabels(between, index, QColor(QStringLiteral("#000000")),
                QPointF(p.x() + GridSize, p.y() + (single ? BetweenDropTop : BetweenDropTopSeveral)));
        }
        const auto ordinary = m_dropsOrdinary.constFind(index);
        if (ordinary == m_dropsOrdinary.constEnd() || !root.isValid()
            || index.data(TileRole::TypeTile).toInt() != TileItem::TileLine)
            continue;
        // The verdict passes a drop equal to the limit.
        const bool normal = damageViews ? (maxDropV > d2 && maxDropV > d1) : ordinary.value() <= maxDropV;
        m_calculateItems.append(addImage(normal ? ImageDropNormal : ImageDropFail, p, OverlayZ));
    }
    m_blocks = nullptr;
}

void TileViewWidget::drawGrid()
{
    if (!m_settings || !m_settings->value(QStringLiteral("Main/ShowGrid")).toBool())
        return;
    const QRectF rect = m_scene->sceneRect();
    const int left = int(rect.left() / GridSize) * GridSize;
    const int top = int(rect.top() / GridSize) * GridSize;
    const int width = int(rect.width() / GridSize) * GridSize;
    const int height = int(rect.height() / GridSize) * GridSize;
    const int right = left + width;
    const int bottom = top + height;
    const QPen pen { QColor(Qt::lightGray) };
    SceneBlockBuilder blocks(m_scene, CellZ);
    const auto line = [&](int x1, int y1, int x2, int y2) {
        auto *item = new QGraphicsLineItem(x1, y1, x2, y2);
        item->setPen(pen);
        blocks.add(item);
        m_gridLines.append(item);
    };
    for (int x = left; x <= right; x += GridSize)
        line(x, top, x, bottom);
    for (int y = top; y <= bottom; y += GridSize)
        line(left, y, right, y);
}
