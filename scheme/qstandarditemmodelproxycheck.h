// The address-unit dialog's table model: a row's check box (column 0) and its unit count
// (column 1) are kept in step.
#pragma once

#include <QStandardItemModel>

class QStandardItemModelProxyCheck : public QStandardItemModel
{
    Q_OBJECT
public:
    enum Column { NameColumn = 0, CountColumn = 1 };

    explicit QStandardItemModelProxyCheck(QObject *parent = nullptr);

    // Checking a row gives it the count 1, unchecking the count 0; a count above 0 checks the row,
    // a count of 0 leaves the check as it is.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
};
