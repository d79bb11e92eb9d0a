/*
 * Lists the texts in a window that do not fit the room their widget gives them. cutTexts lets
 * pending events run, then a Checker walks every visible widget and dispatches on its type to a
 * check. Each check measures the text the way the widget or its style would draw it, compares that
 * with the part of the widget's room left in sight inside the window, and records a line "class
 * name: text needs N, has M" for each shortfall. Pages hidden behind stacks and tool boxes are
 * brought to the front in turn and checked too, and repeated lines are dropped.
 */
#include "textfit.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDockWidget>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QToolBox>
#include <QToolButton>
#include <QTreeView>
#include <QtMath>

namespace {

// What a text with a mnemonic shows: "&&" is one ampersand, a single one underlines the next letter.
QString withoutMnemonic(const QString &text)
{
    // Example: "Save && &Quit" shows as "Save & Quit": the pair becomes one ampersand, and the
    // lone one before Q is dropped while Q is kept. A lone ampersand at the very end is dropped.
    QString shown;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&')) {
            shown += text.at(i);
        } else if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&')) {
            shown += QLatin1Char('&');
            ++i;
        }
    }
    return shown;
}

// How much of the columns from left to right (the widget's coordinates) its parents up to the
// window leave in sight. Rows a scroll area hides can be scrolled into sight; columns cut by the
// window or a parent cannot.
int visibleWidth(const QWidget *widget, const QWidget *window, int left, int right)
{
    // offset is the widget's x position relative to the parent reached so far, summed over the
    // steps up.
    int offset = 0;
    const QWidget *current = widget;
    while (current != window && current->parentWidget()) {
        offset += current->x();
        current = current->parentWidget();
        // The parent's edges, expressed in the widget's coordinates, clip the range. Example:
        // widget at x 30 in a parent 100 wide, range 0 to 90: offset 30, left stays 0, right
        // becomes min(90, 70) = 70, so 70 is visible.
        left = qMax(left, -offset);
        right = qMin(right, current->width() - offset);
    }
    // Never negative, even when the range lies wholly outside a parent.
    return qMax(0, right - left);
}

// Walks widgets, measures their texts, and gathers the cut lines; m_window bounds the clipping and
// is the window checked against the screen.
class Checker
{
public:
    explicit Checker(QWidget *window)
        : m_window(window)
    {
    }

    void checkAll(QWidget *root)
    {
        // The root is checked along with every descendant.
        QList<QWidget *> widgets = root->findChildren<QWidget *>();
        widgets.prepend(root);
        for (QWidget *widget : qAsConst(widgets)) {
            // A widget whose parent is hidden is not visible either, so closed pages are left to
            // checkPagesBehind.
            if (!widget->isVisible())
                continue;
            // Only the first matching type is checked. The button classes do not derive from one
            // another, so each button gets its own check.
            if (auto *label = qobject_cast<QLabel *>(widget))
                checkLabel(label);
            else if (auto *push = qobject_cast<QPushButton *>(widget))
                checkPushButton(push);
            else if (auto *check = qobject_cast<QCheckBox *>(widget))
                checkIndicatorButton(check, QStyle::SE_CheckBoxContents);
            else if (auto *radio = qobject_cast<QRadioButton *>(widget))
                checkIndicatorButton(radio, QStyle::SE_RadioButtonContents);
            else if (auto *tool = qobject_cast<QToolButton *>(widget))
                checkToolButton(tool);
            else if (auto *combo = qobject_cast<QComboBox *>(widget))
                checkCombo(combo);
            else if (auto *header = qobject_cast<QHeaderView *>(widget))
                checkHeader(header);
            else if (auto *group = qobject_cast<QGroupBox *>(widget))
                checkGroup(group);
            else if (auto *bar = qobject_cast<QTabBar *>(widget))
                checkTabBar(bar);
            else if (auto *dock = qobject_cast<QDockWidget *>(widget))
                checkDock(dock);
            // Views are checked in a second chain, so a table or tree is checked on top of any
            // match above.
            if (auto *table = qobject_cast<QTableView *>(widget))
                checkCells(table);
            else if (auto *tree = qobject_cast<QTreeView *>(widget))
                checkTree(tree, QModelIndex(), 0);
        }
    }

    QStringList cuts() const { return m_cuts; }

    // The window manager draws the title in a bold face beside its own icon and buttons, about
    // 100 pixels on Openbox; a window narrower than that shows its title cut short.
    void checkTitle(QWidget *window)
    {
        // Measured in bold, the face the title is drawn in; the fixed 100 pixels stand for the
        // icon and buttons.
        QFont bold = window->font();
        bold.setBold(true);
        const int need = QFontMetrics(bold).horizontalAdvance(window->windowTitle()) + 100;
        if (!window->windowTitle().isEmpty() && need > window->width())
            cut(window, window->windowTitle() + QStringLiteral(" (title)"), need, window->width());
    }

private:
    void cut(const QWidget *widget, const QString &text, int need, int have)
    {
        // One line per shortfall: class, object name, quoted text, then the width or height needed
        // and the amount available.
        m_cuts << QStringLiteral("%1 %2: \"%3\" needs %4, has %5")
                      .arg(QLatin1String(widget->metaObject()->className()), widget->objectName(), text)
                      .arg(need)
                      .arg(have);
    }

    int visibleWidth(const QWidget *widget, const QRect &room) const
    {
        // The right end is one past the room's last column, so the range's length equals the
        // room's width.
        return ::visibleWidth(widget, m_window, room.left(), room.left() + room.width());
    }

    void checkLabel(QLabel *label)
    {
        const QString text = label->text();
        // Blank labels and labels that show a pixmap have no text to fit.
        if (text.trimmed().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull())
            return;
        // The margin is taken from each side, as the label draws its text inside it.
        QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
        int indent = label->indent();
        // A negative indent on a framed label means half the width of an x, as QLabel does;
        // without a frame it means none.
        if (indent < 0 && label->frameWidth() > 0)
            indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
        if (indent > 0)
            room.setWidth(room.width() - indent);
        const int width = visibleWidth(label, room);
        const bool rich = label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        QSize need;
        if (rich) {
            // Rich text is laid out as the label lays it out, with no document margin, and wrapped
            // at the visible width when the label wraps.
            QTextDocument document;
            document.setDefaultFont(label->font());
            document.setDocumentMargin(0);
            document.setHtml(text);
            if (label->wordWrap())
                document.setTextWidth(width);
            need = QSize(qCeil(document.idealWidth()), qCeil(document.size().height()));
        } else {
            int flags = int(label->alignment());
            if (label->wordWrap())
                flags |= Qt::TextWordWrap;
            // Mnemonics are shown only when the label has a buddy, so only then does an ampersand
            // take no room.
            if (label->buddy())
                flags |= Qt::TextShowMnemonic;
            // Without wrapping, the bounds are made so wide that the text is measured on its
            // natural lines.
            const QRect bounds(0, 0, label->wordWrap() ? width : 1 << 20, 1 << 20);
            need = label->fontMetrics().boundingRect(bounds, flags, text).size();
        }
        // Width is checked first; a label reports at most one cut.
        if (need.width() > width)
            cut(label, text, need.width(), width);
        // A pixel or two of a line's leading may go; a whole line may not.
        else if (need.height() > room.height() + 2)
            cut(label, text + QStringLiteral(" (height)"), need.height(), room.height());
    }

    void checkPushButton(QPushButton *button)
    {
        // The option gets the features the button's own painting gives the style, so that the
        // contents rectangle matches what is drawn.
        QStyleOptionButton option = buttonOption(button);
        if (button->isDefault() || button->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        if (button->isFlat())
            option.features |= QStyleOptionButton::Flat;
        if (button->menu())
            option.features |= QStyleOptionButton::HasMenu;
        // A menu button's arrow takes room beside the text.
        const int indicator
            = button->menu() ? button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, button) : 0;
        checkButtonText(button, option, QStyle::SE_PushButtonContents, indicator);
    }

    void checkIndicatorButton(QAbstractButton *button, QStyle::SubElement contents)
    {
        checkButtonText(button, buttonOption(button), contents, 0);
    }

    static QStyleOptionButton buttonOption(QAbstractButton *button)
    {
        QStyleOptionButton option;
        // initFrom supplies state, palette, font and direction; text, icon and icon size are added
        // by hand.
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        return option;
    }

    // The button's text, its icon and what else takes room beside them, against the contents
    // rectangle its style gives it.
    void checkButtonText(
        QAbstractButton *button, const QStyleOptionButton &option, QStyle::SubElement contents, int extra)
    {
        // Measured as shown, so a mnemonic ampersand counts for nothing and a doubled one counts
        // once.
        const QString text = withoutMnemonic(button->text());
        if (text.isEmpty())
            return;
        const QRect room = button->style()->subElementRect(contents, &option, button);
        // extra is the menu arrow's width, or 0. An icon adds its width plus 4 pixels of spacing.
        int need = button->fontMetrics().horizontalAdvance(text) + extra;
        if (!option.icon.isNull())
            need += option.iconSize.width() + 4;
        const int width = visibleWidth(button, room);
        if (need > width)
            cut(button, text, need, width);
    }

    void checkToolButton(QToolButton *button)
    {
        // Icon-only buttons, buttons with no text, and the scroll buttons of a tab bar show no
        // text to fit.
        if (button->toolButtonStyle() == Qt::ToolButtonIconOnly || button->text().isEmpty()
            || qobject_cast<QTabBar *>(button->parentWidget()))
            return;
        // A button that follows the style and has an icon is skipped.
        if (button->toolButtonStyle() == Qt::ToolButtonFollowStyle && !button->icon().isNull())
            return;
        // The size hint covers text, icon and arrow, and is compared with the part of the button
        // in sight.
        const int need = button->sizeHint().width();
        const int width = visibleWidth(button, button->rect());
        if (need > width)
            cut(button, withoutMnemonic(button->text()), need, width);
    }

    void checkCombo(QComboBox *combo)
    {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        option.subControls = QStyle::SC_All;
        option.iconSize = combo->iconSize();
        const QRect field
            = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        const int width = visibleWidth(combo, field);
        // Every item is checked, not only the current one, since any of them can be shown in the
        // field.
        for (int row = 0; row < combo->count(); ++row) {
            const QString text = combo->itemText(row);
            // The label is drawn one pixel in from each side of the field; what counts is its ink, as
            // the combo box measures it for its own size.
            int need = combo->fontMetrics().boundingRect(text).width() + 2;
            if (!combo->itemIcon(row).isNull())
                need += combo->iconSize().width() + 4;
            if (need > width)
                cut(combo, text, need, width);
        }
    }

    // Only horizontal headers are checked; their sections are columns whose width is fixed by the
    // view.
    void checkHeader(QHeaderView *header)
    {
        QAbstractItemModel *model = header->model();
        if (!model || header->orientation() != Qt::Horizontal)
            return;
        QStyle *style = header->style();
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section))
                continue;
            const QString text = model->headerData(section, header->orientation(), Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            // As the header itself takes room from the label before it elides the text.
            QStyleOptionHeader option;
            option.initFrom(header);
            option.section = section;
            option.text = text;
            option.orientation = header->orientation();
            // The section is measured as a rectangle of its own width and the header's height.
            option.rect = header->orientation() == Qt::Horizontal
                ? QRect(0, 0, header->sectionSize(section), header->height())
                : QRect(0, 0, header->width(), header->sectionSize(section));
            // The header margin is taken on both sides of the label.
            int margin = 2 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            const auto arrow = Qt::Alignment(style->styleHint(QStyle::SH_Header_ArrowAlignment, nullptr, header));
            // A sort arrow aligned to the vertical centre sits beside the text and takes its room;
            // in other alignments it takes none.
            if (header->isSortIndicatorShown() && header->sortIndicatorSection() == section) {
                option.sortIndicator = header->sortIndicatorOrder() == Qt::AscendingOrder
                    ? QStyleOptionHeader::SortDown
                    : QStyleOptionHeader::SortUp;
                if (arrow & Qt::AlignVCenter)
                    margin += style->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header);
            }
            // The style's label rectangle, less the margins, is the width the text has.
            const QRect label = style->subElementRect(QStyle::SE_HeaderLabel, &option, header);
            const int need = header->fontMetrics().horizontalAdvance(text);
            const int width = label.width() - margin;
            if (need > width)
                cut(header, text, need, width);
        }
    }

    // A value cut short is fine where its tooltip shows it whole; a column the window leaves out of
    // sight is not, while the window could be wider.
    void checkCells(QTableView *table)
    {
        QAbstractItemModel *model = table->model();
        if (!model)
            return;
        QStyleOptionViewItem option;
        // The option is set up as a table's own item drawing sets it, so the delegate's size hint
        // matches what is drawn.
        option.initFrom(table);
        option.font = table->font();
        const int icon = table->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, table);
        option.decorationSize = table->iconSize().isValid() ? table->iconSize() : QSize(icon, icon);
        option.decorationPosition = QStyleOptionViewItem::Left;
        option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        option.textElideMode = table->textElideMode();
        int columns = 0;
        for (int column = 0; column < model->columnCount(); ++column) {
            if (table->isColumnHidden(column))
                continue;
            const int width = table->columnWidth(column);
            // columns sums the widths of the shown columns, for the check at the end.
            columns += width;
            for (int row = 0; row < model->rowCount(); ++row) {
                if (table->isRowHidden(row))
                    continue;
                const QModelIndex index = model->index(row, column);
                const int need = table->itemDelegate(index)->sizeHint(option, index).width();
                const QString text = index.data().toString();
                // A cut counts only when the tooltip does not already show the same text whole.
                if (need > width && index.data(Qt::ToolTipRole).toString() != text)
                    cut(table, text, need, width);
            }
        }
        const QScreen *screen = m_window->screen();
        // Too many columns to see is a cut only while the window is narrower than the screen's
        // available width; at full width nothing more could be done.
        if (columns > table->viewport()->width() && screen && m_window->width() < screen->availableGeometry().width())
            cut(table, QStringLiteral("(columns out of sight)"), columns, table->viewport()->width());
    }

    // The rows shown of a tree: each text fits its column after the indentation, or its tooltip
    // shows it whole; a wrapped one has the height of its lines.
    void checkTree(QTreeView *tree, const QModelIndex &parent, int depth)
    {
        QAbstractItemModel *model = tree->model();
        // Rows under a collapsed parent are not shown and are skipped; the same test ends the
        // recursion below them.
        if (!model || (parent.isValid() && !tree->isExpanded(parent)))
            return;
        QStyleOptionViewItem option;
        option.initFrom(tree);
        option.font = tree->font();
        const int icon = tree->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, tree);
        option.decorationSize = tree->iconSize().isValid() ? tree->iconSize() : QSize(icon, icon);
        option.decorationPosition = QStyleOptionViewItem::Left;
        option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        // Example: indentation 20 at depth 1 with a decorated root gives 20 × (1 + 1) = 40 pixels
        // before the first column's text.
        const int indent = tree->indentation() * (depth + (tree->rootIsDecorated() ? 1 : 0));
        for (int row = 0; row < model->rowCount(parent); ++row) {
            if (tree->isRowHidden(row, parent))
                continue;
            for (int column = 0; column < model->columnCount(parent); ++column) {
                if (tree->isColumnHidden(column))
                    continue;
                const QModelIndex index = model->index(row, column, parent);
                const QString text = index.data().toString();
                // Only column 0 carries the indentation.
                const int need
                    = tree->itemDelegate(index)->sizeHint(option, index).width() + (column == 0 ? indent : 0);
                // A row whose first column spans it has the whole viewport for its text.
                const int width = tree->isFirstColumnSpanned(row, parent) ? tree->viewport()->width()
                                                                          : tree->columnWidth(column);
                if (tree->wordWrap()) {
                    // A wrapped text has the row's height for its lines; the delegate measures it
                    // at the column's width.
                    const QSize lines = tree->itemDelegate(index)->sizeHint(option, index);
                    const int height = tree->visualRect(index).height();
                    // A few pixels of the delegate's own margin may stand out; a word may not.
                    if (!text.isEmpty() && lines.width() > width + 4)
                        cut(tree, text, lines.width(), width);
                    else if (!text.isEmpty() && lines.height() > height)
                        cut(tree, text + QStringLiteral(" (height)"), lines.height(), height);
                } else if (need > width && index.data(Qt::ToolTipRole).toString() != text) {
                    cut(tree, text, need, width);
                }
            }
            // Each row's children are visited; a collapsed row returns at once.
            checkTree(tree, model->index(row, 0, parent), depth + 1);
        }
    }

    void checkGroup(QGroupBox *group)
    {
        if (group->title().isEmpty())
            return;
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.textAlignment = group->alignment();
        // The frame and label subcontrols, plus the check box when there is one, let the style
        // place the label as the group box draws it.
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (group->isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        option.lineWidth = 1;
        option.features = group->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
        const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        const int width = visibleWidth(group, group->rect());
        // right() is the last pixel inside, so right() + 1 is the width the label reaches from the
        // group's left edge.
        if (label.right() + 1 > width)
            cut(group, withoutMnemonic(option.text), label.right() + 1, width);
    }

    void checkTabBar(QTabBar *bar)
    {
        for (int tab = 0; tab < bar->count(); ++tab) {
            // A fresh option per tab, carrying its side buttons' sizes so the style takes their
            // room from the text rectangle.
            QStyleOptionTab option;
            option.initFrom(bar);
            option.rect = bar->tabRect(tab);
            option.text = bar->tabText(tab);
            option.shape = bar->shape();
            option.icon = bar->tabIcon(tab);
            option.iconSize = bar->iconSize();
            if (QWidget *button = bar->tabButton(tab, QTabBar::LeftSide))
                option.leftButtonSize = button->size();
            if (QWidget *button = bar->tabButton(tab, QTabBar::RightSide))
                option.rightButtonSize = button->size();
            const QRect room = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
            // TextShowMnemonic makes a mnemonic ampersand take no width, as it does when the tab
            // draws its text.
            const int need = bar->fontMetrics().size(Qt::TextShowMnemonic, option.text).width();
            const int width = visibleWidth(bar, room);
            if (need > width)
                cut(bar, withoutMnemonic(option.text), need, width);
        }
    }

    void checkDock(QDockWidget *dock)
    {
        // A custom title bar widget draws its own title; an empty title has nothing to fit.
        if (dock->titleBarWidget() || dock->windowTitle().isEmpty())
            return;
        QStyleOptionDockWidget option;
        option.initFrom(dock);
        option.title = dock->windowTitle();
        option.closable = dock->features() & QDockWidget::DockWidgetClosable;
        option.movable = dock->features() & QDockWidget::DockWidgetMovable;
        option.floatable = dock->features() & QDockWidget::DockWidgetFloatable;
        const int height = dock->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, dock);
        // The title bar is the dock's full width at the style's title bar height, the rectangle
        // the style places the text in.
        option.rect = QRect(0, 0, dock->width(), height);
        const QRect room = dock->style()->subElementRect(QStyle::SE_DockWidgetTitleBarText, &option, dock);
        const int need = dock->fontMetrics().horizontalAdvance(withoutMnemonic(option.title));
        if (need > room.width())
            cut(dock, option.title, need, room.width());
    }

    QWidget *m_window;
    QStringList m_cuts;
};

void settle()
{
    // Three rounds, so that events posted while handling the previous round, such as layout
    // requests, also run.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

} // namespace

// Shows each page behind the one in front of every visible stack or tool box and checks it, then
// brings the front page back.
template<typename Pages>
void checkPagesBehind(const QList<Pages *> &all, Checker &checker)
{
    for (Pages *pages : all) {
        // Hidden stacks are skipped; only a stack that could be seen has pages the user can switch
        // to.
        if (!pages->isVisible())
            continue;
        const int current = pages->currentIndex();
        for (int page = 0; page < pages->count(); ++page) {
            // The front page was already checked with the window.
            if (page == current)
                continue;
            pages->setCurrentIndex(page);
            // A page is laid out only once it is shown, so events are let run before measuring it.
            settle();
            checker.checkAll(pages->widget(page));
        }
        // The front page comes back; cutTexts runs the events of that change before it returns.
        pages->setCurrentIndex(current);
    }
}

QStringList cutTexts(QWidget *window)
{
    // Pending layouts are run first, so sizes are final before they are measured.
    settle();
    Checker checker(window);
    checker.checkTitle(window);
    checker.checkAll(window);
    // Pages that are not in front are laid out only when they are shown.
    checkPagesBehind(window->findChildren<QStackedWidget *>(), checker);
    checkPagesBehind(window->findChildren<QToolBox *>(), checker);
    settle();
    QStringList cuts = checker.cuts();
    // A widget can be checked more than once, as when a nested stack's front page is checked with
    // the window and again with the page behind that holds it, so the same line can repeat.
    cuts.removeDuplicates();
    return cuts;
}
