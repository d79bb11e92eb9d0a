// Brings another program's window to the front.
#pragma once

#include <QtGlobal>

// Raises and activates the first top-level window of the process: the first of the window
// manager's client list whose owner is that process, or without a window manager the lowest
// visible top-level window of it. False when the process has no such window or the platform is
// not X11.
bool raiseProcessWindow(qint64 pid);
