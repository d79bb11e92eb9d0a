// A one-column tree model over the subtree of one tree item (a line controller, or the solution).
#pragma once

#include <QAbstractItemModel>
#include <QPersistentModelIndex>

class TreeItem;

class VORNViewModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    // The model shows the item behind index as its one top row; it owns no item.
    explicit VORNViewModel(const QModelIndex &index);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(
        int section, Qt::Orientation orientation, const QVariant &value, int role = Qt::EditRole) override;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool insertColumns(int column, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeColumns(int column, int count, const QModelIndex &parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    int childCount(const QModelIndex &index) const;

    // The index the model was built from.
    QModelIndex sourceIndex() const { return m_sourceIndex; }

    // Bracket a change that replaces the items below the top row behind the model's back
    // (restoring a snapshot), so that views and held indexes let go of the old items.
    void beginReset() { beginResetModel(); }
    void endReset() { endResetModel(); }

protected:
    TreeItem *itemFor(const QModelIndex &index) const;
    void setRootItem(TreeItem *root) { m_root = root; }
    TreeItem *rootItem() const { return m_root; }

private:
    TreeItem *m_root = nullptr;
    QPersistentModelIndex m_sourceIndex;
    QString m_header;
};
