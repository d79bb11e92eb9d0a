// The address-unit dialog's item delegate: the unit count is edited in a spin box.
#pragma once

#include <QStyledItemDelegate>

class ComboBoxItemDelegate1 : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int MaxCount = 127;

    explicit ComboBoxItemDelegate1(QObject *parent = nullptr);

    // A spin box for the count column; no editor for any other column, so that a name or a
    // number of the base is never overwritten with a count.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
};
