/*
 * Runs the line-controller calculation for every controller of a loaded solution. The results can
 * be printed as JSON, computed only for timing, or skipped in favour of a walk that sums tile role
 * values. Each controller is wrapped in a VORNViewModel and a CalculateVyx. calculate sets the
 * contour end points, prepares, collects the ordinary drops and the results for the view's top
 * row, and, when both ends are valid, the two between-points drop maps. Drop maps are keyed by
 * tile index and printed as row paths with values.
 */
#include "calccommand.h"

#include "calculatevyx.h"
#include "modelsolution.h"
#include "projectitem.h"
#include "rowpath.h"
#include "tileitem.h"
#include "vornviewmodel.h"
#include "vyxitem.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardItemModel>
#include <QTextStream>
#include <functional>

namespace {

// Calls visit(project name, controller index) for every controller in solution order.
void forEachController(
    const ModelSolution &model, const std::function<void(const QString &, const QModelIndex &)> &visit)
{
    // The solution sits at row 0 of the root. Projects are its children and controllers are the
    // projects' children.
    const QModelIndex top = model.index(0, 0);
    for (int p = 0; p < model.rowCount(top); ++p) {
        const QModelIndex project = model.index(p, 0, top);
        const QString projectName = project.data(ProjectRole::Name).toString();
        for (int k = 0; k < model.rowCount(project); ++k)
            visit(projectName, model.index(k, 0, project));
    }
}

QJsonArray rowPath(const QModelIndex &tile)
{
    QJsonArray path;
    for (int row : RowPaths::pathOf(tile))
        path.append(row);
    return path;
}

// Entries come out in the map's key order, each as its tile's row path and drop value.
QJsonArray dropList(const QMap<QModelIndex, double> &drops)
{
    QJsonArray list;
    for (auto it = drops.constBegin(); it != drops.constEnd(); ++it)
        list.append(
            QJsonObject { { QStringLiteral("path"), rowPath(it.key()) }, { QStringLiteral("value"), it.value() } });
    return list;
}

struct ControllerCalculation
{
    VyxCalcResult result;
    QMap<QModelIndex, double> drops;
    QMap<QModelIndex, double> between;
    QMap<QModelIndex, double> swapped;
};

// The between maps stay empty when either contour end is invalid or when the matching calcBetween
// call returns false.
ControllerCalculation calculate(CalculateVyx &calc, const VORNViewModel &view)
{
    ControllerCalculation c;
    const QPair<QModelIndex, QModelIndex> ends = VyxItem::contourEnds(&view);
    calc.setPoints(ends.first, ends.second);
    calc.prepareAll();
    c.drops = calc.dropsOrdinary();
    c.result = calc.results(view.index(0, 0));
    if (ends.first.isValid() && ends.second.isValid()) {
        if (calc.calcBetweenPoints())
            c.between = calc.dropsBetweenPoints();
        if (calc.calcBetweenPointsSwapped())
            c.swapped = calc.dropsBetweenPointsSwapped();
    }
    return c;
}

} // namespace

void printCalculation(const ModelSolution &model, const QString &baseFile)
{
    QJsonArray controllers;
    forEachController(model, [&](const QString &projectName, const QModelIndex &controller) {
        VORNViewModel view(controller);
        CalculateVyx calc(&view);
        const ControllerCalculation c = calculate(calc, view);
        QJsonArray suitable;
        // A null cables model leaves suitable empty, because the loop condition checks it first.
        QStandardItemModel *cables = calc.suitableCables(view.index(0, 0), baseFile);
        for (int row = 0; cables && row < cables->rowCount(); ++row)
            suitable.append(cables->index(row, 0).data().toString());
        controllers.append(QJsonObject {
            { QStringLiteral("project"), projectName },
            { QStringLiteral("name"), controller.data(VyxRole::Name).toString() },
            { QStringLiteral("capacitance"), c.result.capacitanceUf },
            { QStringLiteral("resistance"), c.result.resistanceOhm },
            { QStringLiteral("consumption"), c.result.consumptionMa },
            { QStringLiteral("units"), c.result.unitCount },
            { QStringLiteral("addresses"), c.result.occupiedAddresses },
            { QStringLiteral("error"), c.result.error },
            { QStringLiteral("message"), c.result.message },
            { QStringLiteral("color"), c.result.color.name() },
            { QStringLiteral("drops"), dropList(c.drops) },
            { QStringLiteral("between"), dropList(c.between) },
            { QStringLiteral("swapped"), dropList(c.swapped) },
            { QStringLiteral("suitable"), suitable },
        });
    });
    // All controllers go out as one indented JSON array, written once after the last controller.
    QTextStream(stdout) << QJsonDocument(controllers).toJson(QJsonDocument::Indented);
}

void calculateAll(const ModelSolution &model)
{
    forEachController(model, [](const QString &, const QModelIndex &controller) {
        VORNViewModel view(controller);
        CalculateVyx calc(&view);
        // The result is discarded; only the work of calculating is wanted here.
        calculate(calc, view);
    });
}

double walkAll(const ModelSolution &model)
{
    // Reads the roles the calculation needs, so the walk cannot be optimised away.
    static const int roles[] = { TileRole::TypeTile, TileRole::Resistance, TileRole::Capacity, TileRole::Length,
        TileRole::Consumption, TileRole::Count, TileRole::CountBusyAddress };
    double sum = 0;
    forEachController(model, [&](const QString &, const QModelIndex &controller) {
        VORNViewModel view(controller);
        // A std::function is used so that the lambda can call itself through visit. Each tile is
        // read before its children.
        std::function<void(const QModelIndex &)> visit = [&](const QModelIndex &parent) {
            const int rows = view.rowCount(parent);
            for (int row = 0; row < rows; ++row) {
                const QModelIndex tile = view.index(row, 0, parent);
                for (int role : roles)
                    sum += tile.data(role).toDouble();
                visit(tile);
            }
        };
        // The walk starts at the children of the view's top row, so the top row's own roles are
        // not summed.
        const QModelIndex top = view.index(0, 0);
        for (int channel = 0; channel < view.rowCount(top); ++channel)
            visit(view.index(channel, 0, top));
    });
    return sum;
}

// Same order as forEachController: project by project, controllers by row.
QVector<QModelIndex> controllersOf(const ModelSolution &model)
{
    QVector<QModelIndex> controllers;
    const QModelIndex top = model.index(0, 0);
    for (int p = 0; p < model.rowCount(top); ++p) {
        const QModelIndex project = model.index(p, 0, top);
        for (int k = 0; k < model.rowCount(project); ++k)
            controllers << model.index(k, 0, project);
    }
    return controllers;
}
