// A one-column tree model over the subtree of one tree item (a line controller, or the solution).
#pragma once

#include <QAbstractItemModel>
#include <QPersistentModelIndex>

class TreeItem;

class VORNViewModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    // The model shows the item behind index as its one top row; it owns no item. When that item
    // leaves its own model, this model is reset and has no rows from then on.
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

    // Bracket a change that replaces the items below the top row behind the model's back
    // (restoring a snapshot), so that views and held indexes let go of the old items.
    void beginReset() { beginResetModel(); }
    void endReset() { endResetModel(); }

protected:
    TreeItem *itemFor(const QModelIndex &index) const;
    // For a model that owns its root item, which then never goes away before the model.
    void setRootItem(TreeItem *root) { m_ownedRoot = root; }
    // The item of the top row; null when the source index's item is gone.
    TreeItem *rootItem() const;

private:
    void watchSource(const QAbstractItemModel *source);
    // True when removing rows first to last under parent of the source model takes the root with them.
    bool removes(const QModelIndex &parent, int first, int last) const;
    void beginLosingRoot();
    void endLosingRoot();

    TreeItem *m_ownedRoot = nullptr;
    QPersistentModelIndex m_sourceIndex;
    bool m_losingRoot = false;
    QString m_header;
};
