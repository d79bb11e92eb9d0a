// The "orders" subcommand of vornbench: the order dialog's page fills and documents, timed.
#pragma once

#include <QString>

class ModelSolution;

// Times an order fill with both documents for every controller against the calculation and
// suitable-cable search alone, and prints both with their ratio. baseFile empty: the base the
// program would read.
void printOrderTimings(ModelSolution &model, const QString &baseFile, int repeat);
