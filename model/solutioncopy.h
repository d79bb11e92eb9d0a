// A copy of a solution's line controllers, for work that lets events run while it reads the
// solution and must see the solution as it was when the work began.
#pragma once

#include <memory>

class ModelSolution;

// A model of the same projects, in the same order, each holding a copy of every line controller
// made through the snapshot that the undo history takes of one; null when a controller cannot be
// copied so (deeper than a file may be). Nothing of the files comes along.
std::unique_ptr<ModelSolution> copySolution(const ModelSolution &solution);
