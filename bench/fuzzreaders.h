// The fuzz command's child side: one reader of the product run on one input, in a process of its
// own, so that a crash or a hang ends only that process.
#pragma once

#include <QString>

namespace FuzzReaders {

// Exit code of a run that wrote a project back with fewer tiles than it read, or a component base
// whose records read back otherwise than they were read.
constexpr int DataLost = 3;

// Runs the reader on sandbox/in, pointing every write of the product at sandbox/out. Returns the
// process's exit code: 0 whatever the product made of the input (refusing it is fine), DataLost
// after a project written back smaller or a base saved with records changed, 2 for an unknown reader.
int run(const QString &reader, const QString &sandbox);

} // namespace FuzzReaders
