// What the scheme view's tests read from a built scene: cells as text, pictures compared by pixel,
// label texts, and the checks that hold for every laid out scheme.
#pragma once

#include "../calculation/schemebuilder.h"

#include "celllayer.h"
#include "projectitem.h"
#include "qtile.h"
#include "tileviewwidget.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QPainter>
#include <QTextDocument>
#include <QtTest>

namespace SceneChecks {

constexpr int Cell = TileViewWidget::GridSize;

inline QString textOf(const QGraphicsItem *item)
{
    if (const auto *text = dynamic_cast<const QGraphicsTextItem *>(item))
        return text->toPlainText();
    if (const auto *simple = dynamic_cast<const QGraphicsSimpleTextItem *>(item))
        return simple->text();
    return QString();
}

// Pixmaps compared pixel by pixel, whatever format each was kept in.
inline QImage pixels(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

inline bool samePicture(const QPixmap &a, const QPixmap &b)
{
    return pixels(a) == pixels(b);
}

// A picture whose four quadrants differ and whose 2x2 blocks are uniform, so that any way of
// drawing it at half size gives the same pixels.
inline QImage quadrants(
    const QColor &topLeft, const QColor &topRight, const QColor &bottomLeft, const QColor &bottomRight)
{
    QImage image(Cell, Cell, QImage::Format_ARGB32);
    QPainter painter(&image);
    const int half = Cell / 2;
    painter.fillRect(0, 0, half, half, topLeft);
    painter.fillRect(half, 0, half, half, topRight);
    painter.fillRect(0, half, half, half, bottomLeft);
    painter.fillRect(half, half, half, half, bottomRight);
    return image;
}

inline QPixmap fourCopies(const QPixmap &picture, bool smooth)
{
    QPixmap result(Cell, Cell);
    result.fill(Qt::white);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    const int half = Cell / 2;
    for (const QPoint &corner : { QPoint(0, 0), QPoint(0, half), QPoint(half, 0), QPoint(half, half) })
        painter.drawPixmap(QRect(corner, QSize(half, half)), picture);
    return result;
}

inline QString pathText(const QModelIndex &index)
{
    QStringList rows;
    for (int row : RowPaths::pathOf(index))
        rows.append(QString::number(row));
    return rows.join(QLatin1Char('.'));
}

// The text a tool tip shows: Qt takes a tip that looks like markup for rich text.
inline QString shownToolTip(const QString &tip)
{
    if (!Qt::mightBeRichText(tip))
        return tip;
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

inline QTile *tileOf(QGraphicsItem *item)
{
    return dynamic_cast<QTile *>(item);
}

// The cells the scene draws through its cell layer (the cells themselves are no items of it).
inline QSet<const QGraphicsItem *> drawnCells(const QGraphicsScene *scene)
{
    QSet<const QGraphicsItem *> cells;
    for (QGraphicsItem *item : scene->items()) {
        if (item->type() != CellLayer::Type)
            continue;
        for (const QGraphicsItem *cell : static_cast<const CellLayer *>(item)->cells())
            cells.insert(cell);
    }
    return cells;
}

// Every cell as "gx,gy:kind@row path of its index", sorted, so that a missing or an extra cell
// shows in the comparison.
inline QStringList cellList(const TileViewWidget &view)
{
    QStringList cells;
    for (QGraphicsItem *item : view.cells()) {
        const QTile *tile = tileOf(item);
        if (!tile)
            return { QStringLiteral("a cell that is no QTile") };
        cells.append(
            QStringLiteral("%1,%2:%3@%4")
                .arg(QString::number(tile->position().x() / Cell), QString::number(tile->position().y() / Cell))
                .arg(tile->kind())
                .arg(pathText(tile->index())));
    }
    cells.sort();
    return cells;
}

// The view's project files load through the product's reader into a new project of solution.
inline QModelIndex loadProject(ModelSolution &solution, const QString &file)
{
    const QModelIndex top = solution.index(0, 0);
    const int row = solution.rowCount(top);
    solution.insertRows(row, 1, top);
    const QModelIndex project = solution.index(row, 0, top);
    auto *item = static_cast<ProjectItem *>(static_cast<TreeItem *>(project.internalPointer()));
    const QString error = item->load(file);
    if (!error.isEmpty())
        qWarning().noquote() << file << error;
    return error.isEmpty() ? project : QModelIndex();
}

// The cell that stands for a tile: a node's own cell (not its connectors), else the one cell.
inline QTile *cellOfTile(const TileViewWidget &view, const QModelIndex &index)
{
    if (index.data(TileRole::TypeTile).toInt() != TileItem::TileNode)
        return view.cellFor(index);
    for (QGraphicsItem *item : view.cellsFor(index)) {
        if (dynamic_cast<NodeTile *>(item))
            return static_cast<QTile *>(item);
    }
    return nullptr;
}

inline QPoint gridOf(const QTile *tile)
{
    return QPoint(qRound(tile->position().x() / Cell), qRound(tile->position().y() / Cell));
}

struct TreeCount
{
    int lines = 0;
    int groups = 0;
    // A node's own cell, its connectors and its corner.
    int branchCells = 0;
};

// Checks where every tile below parent stands and what its node cells hold. top is the grid
// point of the cell under which the first child stands (the channel cell or a node's corner).
inline void checkChildren(
    const TileViewWidget &view, const QModelIndex &parent, const QPoint &top, int direction, TreeCount &count)
{
    const QAbstractItemModel *model = parent.model();
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex child = model->index(row, 0, parent);
        const QTile *cell = cellOfTile(view, child);
        QVERIFY2(cell, qPrintable(QStringLiteral("no cell for the tile at %1").arg(pathText(child))));
        QCOMPARE(gridOf(cell), top + QPoint(0, row + 1));
        switch (child.data(TileRole::TypeTile).toInt()) {
        case TileItem::TileLine:
            ++count.lines;
            QCOMPARE(cell->kind(), int(QTile::Vertical));
            QCOMPARE(view.cellsFor(child).size(), 1);
            break;
        case TileItem::TileAddressUnit:
            ++count.groups;
            QCOMPARE(cell->kind(), int(QTile::AddressUnit));
            QCOMPARE(view.cellsFor(child).size(), 1);
            break;
        case TileItem::TileNode: {
            const auto *node = static_cast<const NodeTile *>(cell);
            QCOMPARE(node->kind(), int(direction < 0 ? QTile::NodeLeft : QTile::NodeRight));
            QCOMPARE(node->connectedAt(0), static_cast<const QGraphicsItem *>(node));
            // The branch: a corner on the node's row and a connector in every column between them.
            const QTile *corner = nullptr;
            QSet<int> connectorColumns;
            for (int i = 1; i < node->connectedCount(); ++i) {
                const QTile *part = tileOf(node->connectedAt(i));
                QVERIFY(part);
                QCOMPARE(part->index(), child);
                QCOMPARE(part->attachedItem(), static_cast<const QGraphicsItem *>(node));
                QCOMPARE(gridOf(part).y(), gridOf(node).y());
                if (part->kind() == QTile::Horizontal) {
                    QVERIFY(!connectorColumns.contains(gridOf(part).x()));
                    connectorColumns.insert(gridOf(part).x());
                } else {
                    QCOMPARE(part->kind(), int(direction < 0 ? QTile::CornerLeft : QTile::CornerRight));
                    QVERIFY2(!corner, "two corners on one branch");
                    corner = part;
                }
            }
            QVERIFY2(corner, "a branch without its corner");
            QCOMPARE(view.cellsFor(child).size(), node->connectedCount());
            count.branchCells += node->connectedCount();
            const int steps = (gridOf(corner).x() - gridOf(node).x()) * direction;
            QVERIFY(steps >= 2);
            QCOMPARE(connectorColumns.size(), steps - 1);
            for (int step = 1; step < steps; ++step)
                QVERIFY(connectorColumns.contains(gridOf(node).x() + step * direction));
            checkChildren(view, child, gridOf(corner), direction, count);
            break;
        }
        default:
            QFAIL("a tile of no kind");
        }
        if (QTest::currentTestFailed())
            return;
    }
}

// What holds for every laid out scheme: no two cells on one grid point, every cell on the grid
// where the layout put it, every tile under its channel or its node's corner in row order, each
// channel on its own side, and nothing more or less than the tree holds.
inline void checkLayout(const TileViewWidget &view, VORNViewModel &model)
{
    QSet<QString> taken;
    for (QGraphicsItem *item : view.cells()) {
        const QTile *tile = tileOf(item);
        QVERIFY(tile);
        QCOMPARE(tile->pos(), tile->position());
        QCOMPARE(tile->position(), QPointF(gridOf(tile) * Cell));
        const QString point = QStringLiteral("%1,%2").arg(gridOf(tile).x()).arg(gridOf(tile).y());
        QVERIFY2(!taken.contains(point), qPrintable(QStringLiteral("two cells at ") + point));
        taken.insert(point);
        // Channel row 0 and its branches stay left of the controller, row 1 right of it.
        RowPath path = RowPaths::pathOf(tile->index());
        QVERIFY(!path.isEmpty());
        QVERIFY2(path.first() == 0 ? gridOf(tile).x() < 0 : gridOf(tile).x() > 0, qPrintable(pathText(tile->index())));
    }
    const QModelIndex controller = model.index(0, 0);
    TreeCount count;
    for (int channel = 0; channel < qMin(2, model.rowCount(controller)); ++channel) {
        const QModelIndex channelIndex = model.index(channel, 0, controller);
        const int direction = channel == 0 ? -1 : 1;
        const QTile *channelCell = view.cellFor(channelIndex);
        QVERIFY(channelCell);
        QCOMPARE(channelCell->kind(), int(QTile::Vertical));
        QCOMPARE(gridOf(channelCell), QPoint(direction, 1));
        checkChildren(view, channelIndex, gridOf(channelCell), direction, count);
        if (QTest::currentTestFailed())
            return;
    }
    int laidOut = 0;
    int branchCells = 0;
    for (QGraphicsItem *item : view.cells()) {
        const int kind = tileOf(item)->kind();
        ++(kind == QTile::Vertical || kind == QTile::AddressUnit ? laidOut : branchCells);
    }
    QCOMPARE(laidOut, count.lines + count.groups + qMin(2, model.rowCount(controller)));
    QCOMPARE(branchCells, count.branchCells);
}

// Each node with a long branch and nested nodes below it, one under another, as engineers draw
// a floor of rooms off one riser.
inline void buildComb(SchemeBuilder &builder, int channel)
{
    const RowPath channelPath { channel };
    for (int i = 0; i < 3; ++i) {
        const RowPath node = builder.node(channelPath);
        builder.line(node, 36.6, 70, 10);
        const RowPath inner = builder.node(node);
        builder.line(inner, 36.6, 70, 10);
        builder.group(inner, 0.3, 1);
        const RowPath deep = builder.node(inner);
        builder.group(deep, 0.3, 2);
        builder.line(deep, 36.6, 70, 5);
        builder.group(deep, 0.3, 1);
        builder.line(inner, 36.6, 70, 10);
        builder.line(node, 36.6, 70, 10);
        const RowPath second = builder.node(node);
        builder.group(second, 0.3, 1);
        builder.group(node, 0.3, 1);
        builder.line(channelPath, 36.6, 70, 20);
    }
}

inline QList<QGraphicsPixmapItem *> pixmapItemsAt(const QVector<QGraphicsItem *> &items, const QPointF &position)
{
    QList<QGraphicsPixmapItem *> found;
    for (QGraphicsItem *item : items) {
        auto *pixmapItem = dynamic_cast<QGraphicsPixmapItem *>(item);
        if (pixmapItem && pixmapItem->pos() == position)
            found.append(pixmapItem);
    }
    return found;
}

// A picture turned about its centre onto a transparent one of the same size.
inline QPixmap turned(const QPixmap &picture, qreal degrees, bool smooth)
{
    QPixmap result(picture.size());
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    painter.translate(picture.width() / 2.0, picture.height() / 2.0);
    painter.rotate(degrees);
    painter.translate(-picture.width() / 2.0, -picture.height() / 2.0);
    painter.drawPixmap(0, 0, picture);
    return result;
}

inline QString contourPiece(const QGraphicsItem *item)
{
    const auto *pixmapItem = dynamic_cast<const QGraphicsPixmapItem *>(item);
    if (!pixmapItem)
        return QStringLiteral("no picture");
    const struct
    {
        const char *name;
        int key;
        qreal degrees;
    } pieces[] = {
        { "line", TileViewWidget::ImageContourLine, 0 },
        { "line 90", TileViewWidget::ImageContourLine, 90 },
        { "corner", TileViewWidget::ImageContourCorner, 0 },
        { "corner -90", TileViewWidget::ImageContourCorner, -90 },
    };
    // Either way of drawing the turned picture will do.
    for (const auto &piece : pieces) {
        const QPixmap picture = TileViewWidget::tileImage(piece.key);
        if (samePicture(pixmapItem->pixmap(), turned(picture, piece.degrees, false))
            || samePicture(pixmapItem->pixmap(), turned(picture, piece.degrees, true)))
            return QLatin1String(piece.name);
    }
    return QStringLiteral("another picture");
}

inline QGraphicsTextItem *addressLabel(const TileViewWidget &view)
{
    for (QGraphicsItem *item : view.scene()->items()) {
        auto *text = dynamic_cast<QGraphicsTextItem *>(item);
        if (text && text->toPlainText().contains(QStringLiteral("Count address au:")))
            return text;
    }
    return nullptr;
}

} // namespace SceneChecks
