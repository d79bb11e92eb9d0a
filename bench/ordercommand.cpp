/*
 * Times building the order fill and rendering it as text and HTML for each controller, against the
 * channel calculation and suitable-cable search alone. It then prints both timings, their ratio,
 * and the per-repeat document bytes and suitable rows.
 */
#include "ordercommand.h"

#include "calccommand.h"

#include "timing.h"

#include "calculatevyx.h"
#include "modelsolution.h"
#include "orderdocument.h"

#include <QStandardItemModel>
#include <QTextStream>

void printOrderTimings(ModelSolution &model, const QString &baseFile, int repeat)
{
    QAbstractItemModel *solution = &model;
    const QVector<QModelIndex> controllers = controllersOf(model);
    // bytes and found keep adding up over every repeat, so the printed figures divide by repeat
    // (at least 1) to give one pass's total.
    qint64 bytes = 0;
    const Timing orders = measure(repeat, [&] {
        for (const QModelIndex &controller : controllers) {
            const OrderFill fill(solution, controller, baseFile);
            bytes += OrderDocument::toTxt(fill.order()).size();
            bytes += OrderDocument::toHtml(fill.order()).size();
        }
    });
    int found = 0;
    const Timing search = measure(repeat, [&] {
        for (const QModelIndex &controller : controllers) {
            CalculateVyx calc(solution);
            calc.prepareChannel(controller);
            calc.results(controller);
            // rowCount of the search result counts the suitable cables for this controller.
            found += calc.suitableCables(controller, baseFile)->rowCount();
        }
    });
    printTiming(QStringLiteral("orders"), orders);
    printTiming(QStringLiteral("search"), search);
    printRatio(QStringLiteral("orders_vs_search_ratio"), orders.medianMs, search.medianMs);
    QTextStream(stdout) << "order_bytes " << bytes / qMax(1, repeat) << '\n'
                        << "suitable_rows " << found / qMax(1, repeat) << '\n';
}
