// vornbench fuzz: mutated inputs for every reader of the product, each read in a child process,
// with a table of crashes, hangs and data lost.
#pragma once

#include <QStringList>

// vornbench fuzz [--count N] [--seed S] [--jobs J] [--reader NAME] [--keep DIR]
int fuzz(const QStringList &args);
// vornbench fuzz-one READER SANDBOX: the child side.
int fuzzOne(const QStringList &args);
