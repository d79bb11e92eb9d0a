/*
 * Shows the browser's items as rows of a two-column tree, property name in column 0 and value in
 * column 1. Two maps pair each QtBrowserItem with its QTreeWidgetItem and back: propertyInserted
 * adds a row and both entries, while propertyRemoved and forgetRows drop the entries of a row and
 * of all rows below it before the row is deleted. updateItem copies a property's texts, icons,
 * font, colours, span and enabled state onto its row; it runs on insertion, on itemChanged, on
 * expand and collapse, and for every row when marking or root decoration changes. Editors come
 * through the delegate, which tracks the one open editor.
 */
#include "qttreepropertybrowser.h"

#include "qtpropertyeditorview_p.h"
#include "qttreepropertybrowser_p.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace {
// Draws the style's branch sign, open or closed, into a 14 by 14 transparent pixmap; it is used
// for rows that show their own expand sign when the root is not decorated.
QIcon drawIndicatorIcon(const QPalette &palette, QStyle *style, bool open)
{
    QPixmap pix(14, 14);
    pix.fill(Qt::transparent);
    QStyleOption branchOption;
    branchOption.rect = QRect(2, 2, 9, 9);
    branchOption.palette = palette;
    branchOption.state = QStyle::State_Children;
    if (open)
        branchOption.state |= QStyle::State_Open;
    QPainter painter(&pix);
    style->drawPrimitive(QStyle::PE_IndicatorBranch, &branchOption, &painter);
    painter.end();
    return QIcon(pix);
}
} // namespace

// Must run before any other method: it creates the tree, the delegate and the icons that they all
// use.
void QtTreePropertyBrowserPrivate::init(QtTreePropertyBrowser *browser)
{
    q_ptr = browser;
    auto *layout = new QHBoxLayout(browser);
    layout->setContentsMargins(0, 0, 0, 0);
    m_treeWidget = new QtPropertyEditorView(browser, this);
    layout->addWidget(m_treeWidget);

    m_treeWidget->setColumnCount(2);
    m_treeWidget->setHeaderLabels(
        QStringList { QtTreePropertyBrowser::tr("Property"), QtTreePropertyBrowser::tr("Value") });
    m_treeWidget->setAlternatingRowColors(true);
    // Only the edit key opens an editor through the tree's own triggers; clicks and Return, Enter
    // and Space are handled in the view's event handlers.
    m_treeWidget->setEditTriggers(QAbstractItemView::EditKeyPressed);
    m_delegate = new QtPropertyEditorDelegate(browser, this);
    m_treeWidget->setItemDelegate(m_delegate);
    m_treeWidget->header()->setSectionsMovable(false);
    m_treeWidget->header()->setStretchLastSection(true);
    applyResizeMode();

    // The icons are drawn once, with the tree's palette and style at this moment.
    m_expandedIcon = drawIndicatorIcon(m_treeWidget->palette(), m_treeWidget->style(), true);
    m_collapsedIcon = drawIndicatorIcon(m_treeWidget->palette(), m_treeWidget->style(), false);

    // A marked row's sign depends on whether it is expanded, so updateItem runs again on every
    // expand and collapse.
    QObject::connect(
        m_treeWidget, &QTreeWidget::itemExpanded, browser, [this](QTreeWidgetItem *item) { updateItem(item); });
    QObject::connect(
        m_treeWidget, &QTreeWidget::itemCollapsed, browser, [this](QTreeWidgetItem *item) { updateItem(item); });
}

QtProperty *QtTreePropertyBrowserPrivate::indexToProperty(const QModelIndex &index) const
{
    // An index without a row gives a null item, which the map turns into a null browser item and
    // so a null property.
    QtBrowserItem *browserItem = m_itemToIndex.value(indexToItem(index));
    return browserItem ? browserItem->property() : nullptr;
}

QTreeWidgetItem *QtTreePropertyBrowserPrivate::indexToItem(const QModelIndex &index) const
{
    return m_treeWidget->indexToItem(index);
}

bool QtTreePropertyBrowserPrivate::hasValue(QTreeWidgetItem *item) const
{
    QtBrowserItem *browserItem = m_itemToIndex.value(item);
    // A row that is not in the map counts as having no value.
    return browserItem ? browserItem->property()->hasValue() : false;
}

QTreeWidgetItem *QtTreePropertyBrowserPrivate::editedItem() const
{
    return m_delegate->editedItem();
}

QWidget *QtTreePropertyBrowserPrivate::createEditor(QtProperty *property, QWidget *parent) const
{
    return q_ptr->createEditor(property, parent);
}

void QtTreePropertyBrowserPrivate::propertyInserted(QtBrowserItem *index, QtBrowserItem *afterIndex)
{
    // A null or unknown afterIndex gives a null afterItem, and the row goes first; a null parent
    // item makes it a top-level row.
    QTreeWidgetItem *afterItem = m_indexToItem.value(afterIndex);
    QTreeWidgetItem *parentItem = m_indexToItem.value(index->parent());
    auto *newItem = new QTreeWidgetItem;
    // Every row is marked editable; an editor opens only if the row is enabled and a factory gives
    // one.
    newItem->setFlags(newItem->flags() | Qt::ItemIsEditable);
    m_itemToIndex[newItem] = index;
    m_indexToItem[index] = newItem;
    // Appending is the common case, and then no search is needed.
    if (parentItem) {
        const int count = parentItem->childCount();
        const bool last = afterItem && count > 0 && parentItem->child(count - 1) == afterItem;
        // With children A, B and C and afterItem C, count is 3 and C is last, so the row goes at 3
        // without a search; with afterItem A, indexOfChild gives 0 and it goes at 1; with no
        // afterItem, at 0.
        parentItem->insertChild(last ? count : (afterItem ? parentItem->indexOfChild(afterItem) + 1 : 0), newItem);
        // Each expanded row costs the tree on every later change of rows: only rows with children are.
        if (count == 0)
            parentItem->setExpanded(true);
    } else {
        const int count = m_treeWidget->topLevelItemCount();
        const bool last = afterItem && count > 0 && m_treeWidget->topLevelItem(count - 1) == afterItem;
        m_treeWidget->insertTopLevelItem(
            last ? count : (afterItem ? m_treeWidget->indexOfTopLevelItem(afterItem) + 1 : 0), newItem);
    }
    // Runs after insertion because updateItem reads the parent's enabled flag.
    updateItem(newItem);
}

void QtTreePropertyBrowserPrivate::propertyRemoved(QtBrowserItem *index)
{
    QTreeWidgetItem *item = m_indexToItem.take(index);
    if (!item)
        return;
    // The rows below go with this one, at once; their items are removed after it.
    forgetRows(item);
    // The editor had its chance to commit before the removal began; nothing may run listeners now.
    m_delegate->closeEditorAt(item, false);
    if (m_treeWidget->currentItem() == item)
        m_treeWidget->setCurrentItem(nullptr);
    // Taken out by position when it is the last row, so that emptying a long list needs no search.
    QTreeWidgetItem *parent = item->parent();
    const int count = parent ? parent->childCount() : m_treeWidget->topLevelItemCount();
    // With three top-level rows and this one third, count is 3 and topLevelItem(2) is the item, so
    // it is taken at 2.
    if (count > 0 && (parent ? parent->child(count - 1) : m_treeWidget->topLevelItem(count - 1)) == item) {
        if (parent)
            parent->takeChild(count - 1);
        else
            m_treeWidget->takeTopLevelItem(count - 1);
    }
    // Deleting a QTreeWidgetItem also removes it from its parent or tree and deletes its children,
    // so a row that was not taken goes as well.
    delete item;
}

void QtTreePropertyBrowserPrivate::forgetRows(QTreeWidgetItem *item)
{
    // Each child's browser item is looked up in m_itemToIndex before the recursion drops that
    // child's own entry, since the lookup needs it.
    m_itemToIndex.remove(item);
    m_spannedItems.remove(item);
    for (int i = 0; i < item->childCount(); ++i) {
        QTreeWidgetItem *child = item->child(i);
        m_indexToItem.remove(m_itemToIndex.value(child));
        forgetRows(child);
    }
}

void QtTreePropertyBrowserPrivate::updateItem(QTreeWidgetItem *item)
{
    QtBrowserItem *browserItem = m_itemToIndex.value(item);
    if (!browserItem)
        return;
    QtProperty *property = browserItem->property();
    const bool hasValue = property->hasValue();
    // A marked row is a row without value, shown in the dark style.
    const bool marked = !hasValue && m_markPropertiesWithoutValue;

    QIcon expandIcon;
    // Rows with a value get value text, icon and tooltip in column 1, with the value text as
    // tooltip when the property has none; column 1 of a row without value is left untouched.
    if (hasValue) {
        QString toolTip = property->toolTip();
        if (toolTip.isEmpty())
            toolTip = property->valueText();
        item->setToolTip(1, toolTip);
        item->setIcon(1, property->valueIcon());
        item->setText(1, property->valueText());
    } else if (marked && !m_treeWidget->rootIsDecorated()) {
        expandIcon = item->isExpanded() ? m_expandedIcon : m_collapsedIcon;
    }
    // A default icon clears the sign from rows that no longer need one.
    item->setIcon(0, expandIcon);
    // m_spannedItems holds exactly the rows without value, and sizeHint reads it; the span changes
    // only when membership disagrees with hasValue, e.g. a row that gains a value while still in
    // the set is removed and unspanned.
    if (m_spannedItems.contains(item) == hasValue) {
        if (hasValue)
            m_spannedItems.remove(item);
        else
            m_spannedItems.insert(item);
        m_treeWidget->setFirstColumnSpanned(item, !hasValue);
    }
    item->setToolTip(0, property->propertyName());
    item->setStatusTip(0, property->statusTip());
    item->setWhatsThis(0, property->whatsThis());
    item->setText(0, property->propertyName());

    QFont font = item->font(0);
    font.setBold(property->isModified());
    item->setFont(0, font);

    const QPalette palette = m_treeWidget->palette();
    for (int column = 0; column < 2; ++column) {
        // Empty brushes bring back the default look when a row stops being marked.
        item->setBackground(column, marked ? palette.brush(QPalette::Dark) : QBrush());
        item->setForeground(column, marked ? palette.brush(QPalette::BrightText) : QBrush());
    }

    // disabled becomes true only when a row that was enabled turns disabled, so its editor is
    // closed just once.
    const bool wasEnabled = item->flags() & Qt::ItemIsEnabled;
    bool disabled = false;
    if (!property->isEnabled()) {
        // Disabled in its own right, so that enabling a parent leaves it greyed.
        item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
        disabled = wasEnabled;
    } else {
        QTreeWidgetItem *parent = item->parent();
        const bool isEnabled = !parent || (parent->flags() & Qt::ItemIsEnabled);
        if (isEnabled && !wasEnabled) {
            // Also enables again the children whose own properties are enabled.
            enableItem(item);
        } else if (!isEnabled && wasEnabled) {
            // The tree greys the children itself.
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
            disabled = true;
        }
    }
    m_treeWidget->viewport()->update();
    // Last: a listener of what the closing editor commits may remove this very row.
    if (disabled)
        m_delegate->closeEditorAt(item, true);
}

void QtTreePropertyBrowserPrivate::updateAllItems()
{
    const QList<QTreeWidgetItem *> items = m_itemToIndex.keys();
    for (QTreeWidgetItem *item : items) {
        // Updating one may close an editor whose listeners remove others.
        if (m_itemToIndex.contains(item))
            updateItem(item);
    }
}

// A child whose property is disabled, or that has no browser item, stays disabled, and the
// recursion stops there, leaving its rows below as they are.
void QtTreePropertyBrowserPrivate::enableItem(QTreeWidgetItem *item) const
{
    item->setFlags(item->flags() | Qt::ItemIsEnabled);
    for (int i = 0; i < item->childCount(); ++i) {
        QTreeWidgetItem *child = item->child(i);
        QtBrowserItem *browserItem = m_itemToIndex.value(child);
        if (browserItem && browserItem->property()->isEnabled())
            enableItem(child);
        else
            child->setFlags(child->flags() & ~Qt::ItemIsEnabled);
    }
}

void QtTreePropertyBrowserPrivate::applyResizeMode()
{
    // Stretch is the fallback for a mode the switch does not list.
    QHeaderView::ResizeMode mode = QHeaderView::Stretch;
    switch (m_resizeMode) {
    case QtTreePropertyBrowser::Interactive:
        mode = QHeaderView::Interactive;
        break;
    case QtTreePropertyBrowser::Stretch:
        mode = QHeaderView::Stretch;
        break;
    case QtTreePropertyBrowser::Fixed:
        mode = QHeaderView::Fixed;
        break;
    case QtTreePropertyBrowser::ResizeToContents:
        mode = QHeaderView::ResizeToContents;
        break;
    }
    QHeaderView *header = m_treeWidget->header();
    header->setSectionResizeMode(0, mode);
    // The value column always stretches, whatever the mode of the name column.
    header->setSectionResizeMode(1, QHeaderView::Stretch);
}

QtTreePropertyBrowser::QtTreePropertyBrowser(QWidget *parent)
    : QtAbstractPropertyBrowser(parent)
    , d_ptr(new QtTreePropertyBrowserPrivate)
{
    d_ptr->init(this);
}

QtTreePropertyBrowser::~QtTreePropertyBrowser()
{
    Q_D(QtTreePropertyBrowser);
    // The tree goes first, while this browser is whole, so that nothing it emits reaches a half-destroyed one.
    disconnect(d->m_treeWidget, nullptr, this, nullptr);
    delete d->m_treeWidget;
    d->m_treeWidget = nullptr;
    // The rows went with the tree, so the maps would only hold dangling pointers.
    d->m_indexToItem.clear();
    d->m_itemToIndex.clear();
}

bool QtTreePropertyBrowser::rootIsDecorated() const
{
    return d_func()->m_treeWidget->rootIsDecorated();
}

void QtTreePropertyBrowser::setRootIsDecorated(bool show)
{
    Q_D(QtTreePropertyBrowser);
    d->m_treeWidget->setRootIsDecorated(show);
    // A marked row's own expand sign depends on root decoration, so every row is redone.
    d->updateAllItems();
}

bool QtTreePropertyBrowser::isHeaderVisible() const
{
    return d_func()->m_headerVisible;
}

void QtTreePropertyBrowser::setHeaderVisible(bool visible)
{
    Q_D(QtTreePropertyBrowser);
    if (d->m_headerVisible == visible)
        return;
    d->m_headerVisible = visible;
    d->m_treeWidget->header()->setVisible(visible);
}

bool QtTreePropertyBrowser::propertiesWithoutValueMarked() const
{
    return d_func()->m_markPropertiesWithoutValue;
}

void QtTreePropertyBrowser::setPropertiesWithoutValueMarked(bool mark)
{
    Q_D(QtTreePropertyBrowser);
    if (d->m_markPropertiesWithoutValue == mark)
        return;
    d->m_markPropertiesWithoutValue = mark;
    d->updateAllItems();
}

QtTreePropertyBrowser::ResizeMode QtTreePropertyBrowser::resizeMode() const
{
    return d_func()->m_resizeMode;
}

void QtTreePropertyBrowser::setResizeMode(ResizeMode mode)
{
    Q_D(QtTreePropertyBrowser);
    if (d->m_resizeMode == mode)
        return;
    d->m_resizeMode = mode;
    d->applyResizeMode();
}

int QtTreePropertyBrowser::splitterPosition() const
{
    return d_func()->m_treeWidget->header()->sectionSize(0);
}

void QtTreePropertyBrowser::setSplitterPosition(int position)
{
    Q_D(QtTreePropertyBrowser);
    // Stretch and ResizeToContents would override a width that is set by hand, so the mode becomes
    // Interactive first.
    if (d->m_resizeMode == Stretch || d->m_resizeMode == ResizeToContents)
        setResizeMode(Interactive);
    QHeaderView *header = d->m_treeWidget->header();
    // The width never goes below the header's minimum section size: a position of -5 with a
    // minimum of 20 gives 20.
    header->resizeSection(0, qMax(position, header->minimumSectionSize()));
}

bool QtTreePropertyBrowser::wordWrap() const
{
    return d_func()->m_treeWidget->wordWrap();
}

void QtTreePropertyBrowser::setWordWrap(bool wrap)
{
    d_func()->m_treeWidget->setWordWrap(wrap);
}

bool QtTreePropertyBrowser::isExpanded(QtBrowserItem *item) const
{
    QTreeWidgetItem *treeItem = d_func()->m_indexToItem.value(item);
    // An item that is not shown reads as collapsed.
    return treeItem && treeItem->isExpanded();
}

void QtTreePropertyBrowser::setExpanded(QtBrowserItem *item, bool expanded)
{
    if (QTreeWidgetItem *treeItem = d_func()->m_indexToItem.value(item))
        treeItem->setExpanded(expanded);
}

void QtTreePropertyBrowser::editItem(QtBrowserItem *item)
{
    Q_D(QtTreePropertyBrowser);
    if (!d->m_indexToItem.contains(item))
        return;
    // Closing the editor open now commits it, and a listener of that may remove this very row.
    d->m_delegate->closeEditorAt(nullptr, true);
    QTreeWidgetItem *treeItem = d->m_indexToItem.value(item);
    if (!treeItem)
        return;
    d->m_treeWidget->setCurrentItem(treeItem, 1);
    // setCurrentItem emits signals whose listeners may remove the row, so it is looked up again.
    treeItem = d->m_indexToItem.value(item);
    if (treeItem)
        d->m_treeWidget->editValue(treeItem);
}

void QtTreePropertyBrowser::commitEditors(QtBrowserItem *item)
{
    Q_D(QtTreePropertyBrowser);
    // A null item closes whatever editor is open, while an item that is not shown closes nothing.
    QTreeWidgetItem *treeItem = item ? d->m_indexToItem.value(item) : nullptr;
    if (item && !treeItem)
        return;
    d->m_delegate->closeEditorAt(treeItem, true);
}

void QtTreePropertyBrowser::itemInserted(QtBrowserItem *item, QtBrowserItem *afterItem)
{
    d_func()->propertyInserted(item, afterItem);
}

void QtTreePropertyBrowser::itemRemoved(QtBrowserItem *item)
{
    d_func()->propertyRemoved(item);
}

void QtTreePropertyBrowser::itemChanged(QtBrowserItem *item)
{
    Q_D(QtTreePropertyBrowser);
    // Items that are not shown are ignored.
    if (QTreeWidgetItem *treeItem = d->m_indexToItem.value(item))
        d->updateItem(treeItem);
}
