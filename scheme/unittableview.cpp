#include "unittableview.h"

#include <QScopedValueRollback>

UnitTableView::UnitTableView(QWidget *parent)
    : QTableView(parent)
{
}

void UnitTableView::keyPressEvent(QKeyEvent *event)
{
    const QScopedValueRollback<bool> moving(m_movingByKeys, true);
    QTableView::keyPressEvent(event);
}

void UnitTableView::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Tab in the count editor closes it and moves on to the next cell.
    const QScopedValueRollback<bool> moving(m_movingByKeys, true);
    QTableView::closeEditor(editor, hint);
}
