// Loading a solution without message boxes and pointing it at another folder, for the commands
// that read a solution and write it elsewhere.
#pragma once

#include <QString>

class ModelSolution;

// Loads the solution; the product's error texts (the solution's, then those of each project that
// could not be read, one a line), empty when everything was read.
QString load(ModelSolution &model, const QString &path);

// Points the loaded solution and every project at outDir, creating the project folders, so
// that saving writes nothing outside it: a project's file was resolved when it was read.
void moveSolution(ModelSolution &model, const QString &outDir);
