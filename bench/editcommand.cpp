#include "editcommand.h"

#include "actionmanager.h"
#include "qtile.h"
#include "receiver.h"
#include "rowpath.h"
#include "scriptedprompter.h"
#include "tileitem.h"
#include "tileviewwidget.h"
#include "treeitem.h"
#include "vornviewmodel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSet>
#include <functional>

namespace {

constexpr int minimumEdits = 20;

int countTiles(const QAbstractItemModel &model, const QModelIndex &parent)
{
    int count = 0;
    for (int row = 0; row < model.rowCount(parent); ++row)
        count += 1 + countTiles(model, model.index(row, 0, parent));
    return count;
}

// The tiles below the controller, without its channels.
int tileCount(const QAbstractItemModel &model)
{
    const QModelIndex controller = model.index(0, 0);
    return countTiles(model, controller) - model.rowCount(controller);
}

// The tiles the scene draws.
int drawnTiles(const TileViewWidget &view)
{
    QSet<QModelIndex> tiles;
    for (QGraphicsItem *item : view.cells()) {
        const QModelIndex index = static_cast<QTile *>(item)->index();
        if (index.isValid() && index.data(TreeItem::RoleItemType).toInt() == TreeItem::TileItem)
            tiles.insert(index);
    }
    return tiles.size();
}

// The row path of the first line on a channel's trunk, or of its last tile; empty when there is none.
RowPath trunkTile(const QAbstractItemModel &model, int channelRow, bool firstLine)
{
    const QModelIndex channel = model.index(channelRow, 0, model.index(0, 0));
    const int rows = model.rowCount(channel);
    if (!firstLine)
        return rows > 0 ? RowPath { channelRow, rows - 1 } : RowPath();
    for (int row = 0; row < rows; ++row) {
        if (model.index(row, 0, channel).data(TileRole::TypeTile).toInt() == TileItem::TileLine)
            return RowPath { channelRow, row };
    }
    return RowPath();
}

RowPath offset(RowPath path, int rows)
{
    path.last() += rows;
    return path;
}

struct Step
{
    QString name;
    int tilesAdded; // how the edit changes the number of tiles
    bool command; // adds a snapshot to the history
    // Finds the edit's tiles in the scheme as it is now and returns the edit; empty when a tile is missing.
    std::function<std::function<void()>()> prepare;
};

} // namespace

EditBench measureEdits(const QModelIndex &controller, int rounds, int repeat)
{
    EditBench bench;
    ScriptedPrompter prompter;
    PrompterScope scope(&prompter);

    VORNViewModel model(controller);
    TileViewWidget view;
    view.setModel(&model);
    QCoreApplication::processEvents();
    ActionManager *manager = view.actionManager();
    Receiver *receiver = view.receiver();
    if (!manager || !receiver) {
        bench.error = QStringLiteral("The scheme view has no editing actions.");
        return bench;
    }

    // A: the first line of the first channel's trunk; Z: the last tile of the second channel.
    const RowPath a = trunkTile(model, 0, true);
    const RowPath z = trunkTile(model, 1, false);
    if (a.isEmpty() || z.isEmpty()) {
        bench.error = QStringLiteral("The scheme needs a line on the first channel's trunk and a tile on the second.");
        return bench;
    }
    int updates = 0;
    QObject::connect(manager, &ActionManager::update, [&updates] { ++updates; });
    auto at = [&model](const RowPath &path) { return RowPaths::indexAt(&model, model.index(0, 0), path); };
    auto edit = [](std::function<void()> run, const QModelIndexList &needed) {
        for (const QModelIndex &index : needed) {
            if (!index.isValid())
                return std::function<void()>();
        }
        return run;
    };

    // A round adds, moves, pastes and removes as many tiles as it started with, so that every
    // round edits the same scheme.
    const QVector<Step> steps {
        { QStringLiteral("add node"), 1, true,
            [&] {
                const QModelIndex anchor = at(a);
                return edit([=] { receiver->addNode(anchor, Place::After); }, { anchor });
            } },
        { QStringLiteral("add line"), 1, true,
            [&] {
                const QModelIndex anchor = at(z);
                return edit([=] { receiver->addLine(anchor, Place::After); }, { anchor });
            } },
        // The new line goes from the second channel's end to just after A.
        { QStringLiteral("move"), 0, true,
            [&] {
                const QModelIndex from = at(offset(z, 1));
                const QModelIndex to = at(a);
                return edit([=] { receiver->dragAndDrop(from, to, DropMode::After); }, { from, to });
            } },
        // The moved line and the new node, pasted after A's own cell.
        { QStringLiteral("paste"), 2, true,
            [&] {
                const QModelIndexList tiles { at(offset(a, 1)), at(offset(a, 2)) };
                QTile *target = view.cellFor(at(a));
                if (!target || target->kind() != QTile::Vertical)
                    return std::function<void()>();
                return edit([=] { receiver->copyTiles(tiles, target); }, tiles);
            } },
        { QStringLiteral("remove"), -4, true,
            [&] {
                QModelIndexList tiles;
                for (int k = 1; k <= 4; ++k)
                    tiles << at(offset(a, k));
                return edit([=] { receiver->removeItems(tiles); }, tiles);
            } },
        { QStringLiteral("undo"), 4, false, [&] { return std::function<void()>([=] { receiver->undo(); }); } },
        { QStringLiteral("redo"), -4, false, [&] { return std::function<void()>([=] { receiver->redo(); }); } },
    };

    // Tiles below a line or a group are not drawn: the scene must draw as many more or fewer
    // tiles as the scheme gained or lost.
    int expected = tileCount(model);
    int expectedDrawn = drawnTiles(view);
    const qint64 historyBefore = receiver->historyBytes();
    const int neededRounds = (minimumEdits + steps.size() - 1) / steps.size();
    QVector<double> samples;
    QVector<double> restoreSamples;
    for (int round = 0; round < qMax(rounds, neededRounds); ++round) {
        for (const Step &step : steps) {
            const std::function<void()> run = step.prepare();
            if (!run) {
                bench.error = QStringLiteral("Edit %1 (%2): a tile it works on is missing.")
                                  .arg(bench.edits + 1)
                                  .arg(step.name);
                return bench;
            }
            // From the call to the end of the rebuild, and the events the new scene posts.
            const int updatesBefore = updates;
            QElapsedTimer timer;
            timer.start();
            run();
            QCoreApplication::processEvents();
            (step.command ? samples : restoreSamples).append(double(timer.nsecsElapsed()) / 1e6);
            ++bench.edits;
            if (step.command)
                ++bench.commands;

            // However many rows an edit touches, the view rebuilds once.
            if (updates - updatesBefore > 1) {
                bench.error = QStringLiteral("Edit %1 (%2) rebuilt the scene %3 times.")
                                  .arg(bench.edits)
                                  .arg(step.name)
                                  .arg(updates - updatesBefore);
                return bench;
            }
            expected += step.tilesAdded;
            expectedDrawn += step.tilesAdded;
            const int tiles = tileCount(model);
            const int drawn = drawnTiles(view);
            if (tiles != expected || drawn != expectedDrawn) {
                bench.error = QStringLiteral("Edit %1 (%2) left %3 tiles, %4 of them drawn; %5 and %6 expected.")
                                  .arg(bench.edits)
                                  .arg(step.name)
                                  .arg(tiles)
                                  .arg(drawn)
                                  .arg(expected)
                                  .arg(expectedDrawn);
                return bench;
            }
        }
    }
    bench.edit = summarize(samples);
    bench.undo = summarize(restoreSamples);
    bench.historyKibPerCommand = double(receiver->historyBytes() - historyBefore) / 1024.0 / bench.commands;

    qint64 snapshotBytes = 0;
    bench.snapshot = measure(repeat, [&] { snapshotBytes += manager->saveState().size(); });
    if (snapshotBytes <= 0)
        bench.error = QStringLiteral("The snapshot of the controller is empty.");
    // Restoring one snapshot into the controller alone, as undo and redo do before their rebuild.
    const QByteArray state = manager->saveState();
    bench.restore = measure(repeat, [&] { manager->restoreState(state); });
    bench.rebuild = measure(repeat, [&] {
        view.rebuildScene();
        QCoreApplication::processEvents();
    });
    // F5: the calculation for the results dock and the scene drawn again with the drops on it.
    bench.calculate = measure(
        repeat,
        [&] {
            view.calculate();
            view.viewVoltageDown(true);
            QCoreApplication::processEvents();
        },
        [&] {
            view.viewVoltageDown(false);
            QCoreApplication::processEvents();
        });
    view.viewVoltageDown(false);
    return bench;
}
