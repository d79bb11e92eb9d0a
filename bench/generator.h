// Writes deterministic synthetic solutions for measuring load, save, calculation and the scheme's scene.
#pragma once

#include <QString>

class ModelSolution;

struct GeneratorOptions
{
    // Default: trunks of lines and groups with a node now and then. Comb: trunks of nodes one under
    // another, each with a long branch, so that the layout has to push branches apart many times.
    enum class Shape { Default, Comb };

    Shape shape = Shape::Default;
    int projects = 10;
    int controllers = 10; // per project
    int tiles = 500; // per controller, over both channels
    quint32 seed = 1;
    // Nodes on each channel's trunk of a comb; 0: one per 8 tiles of the channel.
    int trunkNodes = 0;
};

// Fills an empty model with the solution "bench" in folder outDir (projects alternate between
// the solution's folder and its subfolder "projects").
void generateSolution(ModelSolution &model, const QString &outDir, const GeneratorOptions &options);
