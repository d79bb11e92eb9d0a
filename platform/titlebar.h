// The width a top-level window needs for the window manager to show its whole title.
#pragma once

class QWidget;

// The title in the bold face title bars use, and the room the window manager's own icon and
// buttons take beside it (about 100 pixels on Openbox).
int widthForTitle(const QWidget *window);
