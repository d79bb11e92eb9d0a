// The editing timings of vornbench: a fixed sequence of edits run through the undo history of a
// tile view, as the view's own input runs them.
#pragma once

#include "timing.h"

#include <QModelIndex>
#include <QString>

struct EditBench
{
    Timing edit; // one edit: the command, the snapshot and the view's rebuild
    Timing undo; // one undo or redo: the restore of a snapshot and the view's rebuild
    Timing snapshot; // taking one snapshot of the controller alone
    Timing restore; // restoring one snapshot into the controller alone
    Timing rebuild; // a bare rebuild of the same scheme's scene
    Timing calculate; // F5: the calculation and the rebuild of calculate mode
    int edits = 0;
    int commands = 0; // the edits that add a snapshot to the history
    double historyKibPerCommand = 0;
    // Why the sequence stopped: an edit that changed the scheme otherwise than it should, or a
    // scene that no longer shows the scheme. Empty when all went as planned.
    QString error;
};

// Runs the sequence rounds times (at least as often as 20 edits take) on a tile view over
// controller, then times repeat snapshots and repeat bare rebuilds.
EditBench measureEdits(const QModelIndex &controller, int rounds, int repeat);
