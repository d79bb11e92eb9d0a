// Writes deterministic synthetic solutions for measuring load, save and calculation.
#pragma once

#include <QString>

class ModelSolution;

struct GeneratorOptions
{
    int projects = 10;
    int controllers = 10; // per project
    int tiles = 500; // per controller, over both channels
    quint32 seed = 1;
};

// Fills an empty model with the solution "bench" in folder outDir (projects alternate between
// the solution's folder and its subfolder "projects").
void generateSolution(ModelSolution &model, const QString &outDir, const GeneratorOptions &options);
