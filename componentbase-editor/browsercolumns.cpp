#include "browsercolumns.h"

#include "qtproperty.h"
#include "qttreepropertybrowser.h"

#include <QFontMetrics>
#include <QStyle>

namespace BrowserColumns {

namespace {

int widestLabel(const QList<QtProperty *> &properties, int depth, const QFontMetrics &metrics, int indentation)
{
    int widest = 0;
    for (const QtProperty *property : properties) {
        // Group rows span both columns and need no room in the first.
        if (property->hasValue())
            widest = qMax(widest, metrics.horizontalAdvance(property->propertyName()) + depth * indentation);
        widest = qMax(widest, widestLabel(property->subProperties(), depth + 1, metrics, indentation));
    }
    return widest;
}

} // namespace

void fitNames(QtTreePropertyBrowser *browser, int maxWidth)
{
    QStyle *style = browser->style();
    const int widest = widestLabel(browser->properties(), browser->rootIsDecorated() ? 1 : 0,
        QFontMetrics(browser->font()), style->pixelMetric(QStyle::PM_TreeViewIndentation, nullptr, browser));
    if (widest == 0)
        return;
    // Room for the cell's margins and the grid line.
    const int margins = 3 * style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, browser) + 12;
    browser->setSplitterPosition(qMin(widest + margins, maxWidth));
}

} // namespace BrowserColumns
