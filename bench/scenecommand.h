// The scheme timings of vornbench: the tile view's scene rebuild and a baseline of plain items.
#pragma once

#include "timing.h"

#include <QModelIndex>

class ModelSolution;

struct SceneBuild
{
    Timing timing;
    int pixmapItems = 0; // cells, pictures and marks
    int textItems = 0; // labels and cable lengths
    int cells = 0;
    int sharedPositions = 0; // cells that stand where an earlier cell stands
};

// The line controller with the most tiles; invalid when the solution has none.
QModelIndex largestController(const ModelSolution &model);

// Builds a tile view over controller and times repeat rebuilds of its scene.
SceneBuild measureSceneBuild(const QModelIndex &controller, int repeat);

// Times creating and deleting a scene of as many plain pixmap and text items.
Timing measureSceneItems(int pixmapItems, int textItems, int repeat);
