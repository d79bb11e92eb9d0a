#include "qstandarditemmodelproxycheck.h"

QStandardItemModelProxyCheck::QStandardItemModelProxyCheck(QObject *parent)
    : QStandardItemModel(parent)
{
}

bool QStandardItemModelProxyCheck::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // The paired cell is written through the base class: through this class, each write would
    // write the other cell again without end.
    if (index.isValid() && index.model() == this) {
        if (role == Qt::CheckStateRole && index.column() == NameColumn) {
            const int count = value.toBool() ? 1 : 0;
            QStandardItemModel::setData(index.siblingAtColumn(CountColumn), count, Qt::EditRole);
        } else if (role == Qt::EditRole && index.column() == CountColumn && value.toInt() > 0) {
            QStandardItemModel::setData(index.siblingAtColumn(NameColumn), Qt::Checked, Qt::CheckStateRole);
        }
    }
    return QStandardItemModel::setData(index, value, role);
}
