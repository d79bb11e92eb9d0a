/*
 * Widens a table's window so its shown columns, and its title, fit. A helper measures what a
 * column's values need through the view's own delegate. The main function adds up the shown
 * sections, the frame, the row header and a scroll bar, and grows the window by the shortfall, up
 * to the screen's width.
 */
#include "columnsinsight.h"

#include "titlebar.h"

#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>

namespace {

// What the column's values need, as the view's delegate measures them.
int widestValue(const QTableView *view, int column)
{
    const QAbstractItemModel *model = view->model();
    // The option copies the view's font and icon size, so each delegate's size hint matches what
    // the view paints.
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.font = view->font();
    const int icon = view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view);
    option.decorationSize = view->iconSize().isValid() ? view->iconSize() : QSize(icon, icon);
    int widest = 0;
    for (int row = 0; model && row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, column);
        widest = qMax(widest, view->itemDelegate(index)->sizeHint(option, index).width());
    }
    // The table draws its grid line inside each column.
    return widest + (view->showGrid() ? 1 : 0);
}

} // namespace

void widenToShowColumns(QTableView *view)
{
    const QHeaderView *header = view->horizontalHeader();
    int lastShown = -1;
    // Scans visual positions from the right, so the last shown section is the rightmost on screen,
    // whatever its logical number.
    for (int visual = header->count() - 1; visual >= 0 && lastShown < 0; --visual) {
        if (!header->isSectionHidden(header->logicalIndex(visual)))
            lastShown = header->logicalIndex(visual);
    }
    int columns = 0;
    for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section))
            continue;
        // A stretched last section's current size is only the space left over, so it is measured
        // by its header hint or its widest value instead.
        if (section == lastShown && header->stretchLastSection())
            columns += qMax(header->sectionSizeHint(section), widestValue(view, section));
        else
            columns += header->sectionSize(section);
    }
    const QHeaderView *rows = view->verticalHeader();
    // Both frame edges count. The scroll bar's width is reserved even when it is hidden, so that a
    // later scroll bar cuts off no column.
    const int needed = columns + 2 * view->frameWidth() + (rows->isVisible() ? rows->width() : 0)
        + view->verticalScrollBar()->sizeHint().width();
    QWidget *window = view->window();
    // The title too: the owner puts a kind's name in it.
    int width = qMax(window->width() + needed - view->width(), widthForTitle(window));
    if (const QScreen *screen = window->screen())
        width = qMin(width, screen->availableGeometry().width());
    // Only widens; a smaller result leaves the window as it is.
    if (width > window->width())
        window->resize(width, window->height());
}
