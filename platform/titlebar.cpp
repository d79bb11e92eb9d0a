/*
 * Measures the title in a bold copy of the window's font, plus a fixed allowance; an untitled
 * window needs 0.
 */
#include "titlebar.h"

#include <QFontMetrics>
#include <QWidget>

namespace {

const int TitleBarDecorations = 120;

} // namespace

int widthForTitle(const QWidget *window)
{
    if (window->windowTitle().isEmpty())
        return 0;
    QFont font = window->font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(window->windowTitle()) + TitleBarDecorations;
}
