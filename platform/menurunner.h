// How a popup menu is run: exec() at a global position in the programs, a script in tests.
#pragma once

#include <QMenu>
#include <QPoint>

#include <functional>

class QAction;

// Returns the chosen action, nullptr when the menu was closed without a choice.
using MenuRunner = std::function<QAction *(QMenu *, const QPoint &)>;

inline MenuRunner execMenuRunner()
{
    return [](QMenu *menu, const QPoint &globalPos) { return menu->exec(globalPos); };
}
