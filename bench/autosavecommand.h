// The "autosave" subcommand of vornbench: one autosave of a solution against one save of it.
#pragma once

#include <QString>

class ModelSolution;

// Times one autosave of the loaded solution (every edit autosaving, settings kept in
// settingsFile) against one save of it, and prints both with their ratio; then the autosave after
// a one-tile edit against saving the one project that edit changed. The model's files must lie
// in a folder of their own: all of them write there. An error text when any fails.
QString printAutosaveTimings(ModelSolution &model, const QString &settingsFile, int repeat);
