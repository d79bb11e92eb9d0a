// The "calc" subcommand and the calculation timings of vornbench.
#pragma once

#include <QModelIndex>
#include <QString>
#include <QVector>

class ModelSolution;

// Prints every controller's results as JSON; baseFile empty: the base the program would read.
void printCalculation(const ModelSolution &model, const QString &baseFile);

// Calculates every controller of the solution (sums, verdict, drops, both two-point maps).
void calculateAll(const ModelSolution &model);
// Every line controller of the solution, project by project.
QVector<QModelIndex> controllersOf(const ModelSolution &model);

// One depth-first walk over every controller that reads each tile's roles once.
double walkAll(const ModelSolution &model);
