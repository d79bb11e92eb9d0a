#include "browsercolumns.h"

#include "qttreepropertybrowser.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace BrowserColumns {

void fitNames(QtTreePropertyBrowser *browser, int maxWidth)
{
    auto *tree = browser->findChild<QTreeWidget *>();
    if (!tree)
        return;
    int widest = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        const QTreeWidgetItem *item = *it;
        // Group rows span both columns and need no room in the first.
        if (item->isFirstColumnSpanned())
            continue;
        int depth = 0;
        for (const QTreeWidgetItem *parent = item->parent(); parent; parent = parent->parent())
            ++depth;
        const QFontMetrics metrics(item->font(0));
        widest = qMax(widest, metrics.horizontalAdvance(item->text(0)) + depth * tree->indentation());
    }
    if (widest == 0)
        return;
    // Room for the cell's margins and the grid line.
    const int width = qMin(widest + 3 * tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 12, maxWidth);
    QHeaderView *header = tree->header();
    header->setStretchLastSection(true);
    header->setSectionResizeMode(0, QHeaderView::Interactive);
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    header->resizeSection(0, width);
}

} // namespace BrowserColumns
