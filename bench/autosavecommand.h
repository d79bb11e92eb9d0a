// The "autosave" subcommand of vornbench: one autosave of a solution against one save of it.
#pragma once

#include <QString>

class ModelSolution;

// Times one autosave of the loaded solution (every edit autosaving, settings kept in
// settingsFile) against one save of it, and prints both with their ratio. The model's files
// must lie in a folder of their own: both write there. An error text when either fails.
QString printAutosaveTimings(ModelSolution &model, const QString &settingsFile, int repeat);
