/*
 * Sets up a read-only table with single-row selection and no headers or grid, whose middle column
 * fills whatever width the first and third columns leave. The widths are laid out again on each
 * resize and whenever updateColumns is called.
 */
#include "tableviewtypeproject.h"

#include <QHeaderView>

TableViewTypeProject::TableViewTypeProject(QWidget *parent)
    : QTableView(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setStyleSheet(QStringLiteral("background-color:#fafafa"));
    setFrameShape(QFrame::NoFrame);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setDefaultDropAction(Qt::IgnoreAction);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setShowGrid(false);
    setWordWrap(false);
    horizontalHeader()->hide();
    verticalHeader()->hide();
}

void TableViewTypeProject::updateColumns()
{
    // With no model, or fewer than three columns, there is nothing to lay out.
    if (!model() || model()->columnCount() < 3)
        return;
    resizeColumnToContents(0);
    resizeColumnToContents(2);
    const int rest = viewport()->width() - columnWidth(0) - columnWidth(2);
    // For example, a 400-pixel viewport with columns 0 and 2 of 40 and 90 leaves 270 for column 1,
    // but never less than the header's minimum section.
    setColumnWidth(1, qMax(rest, horizontalHeader()->minimumSectionSize()));
}

void TableViewTypeProject::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    updateColumns();
}
