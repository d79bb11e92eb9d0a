#include "comboboxitemdelegate1.h"

#include "qstandarditemmodelproxycheck.h"

#include <QSpinBox>

ComboBoxItemDelegate1::ComboBoxItemDelegate1(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QWidget *ComboBoxItemDelegate1::createEditor(
    QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    Q_UNUSED(option)
    if (index.column() != QStandardItemModelProxyCheck::CountColumn)
        return nullptr;
    auto *editor = new QSpinBox(parent);
    editor->setFrame(false);
    editor->setRange(0, MaxCount);
    // Each value goes to the table as it is typed: Add is pressed with Return, which leaves the
    // editor open, and must see the count the user sees.
    auto *self = const_cast<ComboBoxItemDelegate1 *>(this);
    connect(
        editor, QOverload<int>::of(&QSpinBox::valueChanged), self, [self, editor] { emit self->commitData(editor); });
    return editor;
}

void ComboBoxItemDelegate1::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *spin = qobject_cast<QSpinBox *>(editor))
        spin->setValue(index.data(Qt::EditRole).toInt());
}

void ComboBoxItemDelegate1::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *spin = qobject_cast<QSpinBox *>(editor);
    if (!spin)
        return;
    spin->interpretText();
    model->setData(index, spin->value(), Qt::EditRole);
}
