// The command of a cable length typed on the scheme: the length is already written to the line,
// the command only gives the change its step in the history.
#pragma once

#include "command.h"

class RechangeLengthCable : public Command
{
public:
    bool execute() override { return true; }
    void undo() override { }
    void redo() override { }
};
