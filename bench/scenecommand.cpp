#include "scenecommand.h"

#include "modelsolution.h"
#include "tileviewwidget.h"
#include "vornviewmodel.h"

#include <QCoreApplication>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QPixmap>
#include <QPoint>
#include <QSet>

namespace {

int countTiles(const ModelSolution &model, const QModelIndex &parent)
{
    int count = 0;
    for (int row = 0; row < model.rowCount(parent); ++row)
        count += 1 + countTiles(model, model.index(row, 0, parent));
    return count;
}

// Where the baseline puts its k-th item: a square of cells about as wide as it is high, so the
// scene's index has as much to sort as for a scheme.
QPointF gridPosition(int k, int columns)
{
    return QPointF(TileViewWidget::GridSize * (k % columns), TileViewWidget::GridSize * (k / columns));
}

} // namespace

QModelIndex largestController(const ModelSolution &model)
{
    QModelIndex largest;
    int largestTiles = -1;
    const QModelIndex top = model.index(0, 0);
    for (int p = 0; p < model.rowCount(top); ++p) {
        const QModelIndex project = model.index(p, 0, top);
        for (int k = 0; k < model.rowCount(project); ++k) {
            const QModelIndex controller = model.index(k, 0, project);
            // The controller's own rows are its channels.
            const int tiles = countTiles(model, controller) - model.rowCount(controller);
            if (tiles > largestTiles) {
                largestTiles = tiles;
                largest = controller;
            }
        }
    }
    return largest;
}

SceneBuild measureSceneBuild(const QModelIndex &controller, int repeat)
{
    VORNViewModel model(controller);
    TileViewWidget view;
    view.setModel(&model);

    SceneBuild build;
    // Each step ends as the program's event loop would go on: with the polish the scene posts for
    // new items. Without it the scene keeps every item it ever had waiting for that polish and
    // scans the whole list for each item it deletes, so each rebuild would be slower than the last.
    build.timing = measure(repeat, [&] {
        view.rebuildScene();
        QCoreApplication::processEvents();
    });

    const QList<QGraphicsItem *> items = view.scene()->items();
    for (const QGraphicsItem *item : items) {
        if (item->type() == QGraphicsPixmapItem::Type)
            ++build.pixmapItems;
        else if (item->type() == QGraphicsTextItem::Type || item->type() == QGraphicsSimpleTextItem::Type)
            ++build.textItems;
    }
    build.cells = view.cells().size();
    // The cells are pictures the view draws without making them items of its scene.
    build.pixmapItems += build.cells;
    QSet<QPair<int, int>> taken;
    for (const QGraphicsItem *cell : view.cells()) {
        const QPoint position = cell->pos().toPoint();
        const QPair<int, int> key(position.x(), position.y());
        if (taken.contains(key))
            ++build.sharedPositions;
        taken.insert(key);
    }
    return build;
}

Timing measureSceneItems(int pixmapItems, int textItems, int repeat)
{
    QPixmap pixmap(TileViewWidget::GridSize, TileViewWidget::GridSize);
    pixmap.fill(Qt::white);
    int columns = 1;
    while (columns * columns < pixmapItems)
        ++columns;
    return measure(repeat, [&] {
        QGraphicsScene scene;
        for (int k = 0; k < pixmapItems; ++k) {
            auto *item = new QGraphicsPixmapItem(pixmap);
            item->setPos(gridPosition(k, columns));
            scene.addItem(item);
        }
        for (int k = 0; k < textItems; ++k) {
            auto *item = new QGraphicsSimpleTextItem(QString::number(k));
            item->setPos(gridPosition(k, columns) + QPointF(TileViewWidget::GridSize, 0));
            scene.addItem(item);
        }
        QCoreApplication::processEvents();
    });
}
