/*
 * Shows one TreeItem as the single top row: either a root given through setRootItem(), or the item
 * behind a persistent index into another model. Every row below it is reached through the items'
 * own parent and child links, with each index's internal pointer holding its TreeItem. The source
 * model's removals and resets are watched, so that once the root's item goes, the model resets and
 * rootItem() yields null, leaving no rows. Edits go straight to the items and are announced as
 * dataChanged.
 */
#include "vornviewmodel.h"

#include "treeitem.h"

VORNViewModel::VORNViewModel(const QModelIndex &index)
    : QAbstractItemModel(nullptr)
    , m_sourceIndex(index)
{
    if (index.isValid())
        watchSource(index.model());
}

void VORNViewModel::watchSource(const QAbstractItemModel *source)
{
    // The persistent index turns invalid when its item is removed; the reset makes the indexes
    // that views and callers hold of this model invalid too, instead of pointing at freed items.
    connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this,
        [this](const QModelIndex &parent, int first, int last) {
            if (removes(parent, first, last))
                beginLosingRoot();
        });
    connect(source, &QAbstractItemModel::rowsRemoved, this, &VORNViewModel::endLosingRoot);
    connect(source, &QAbstractItemModel::modelAboutToBeReset, this, &VORNViewModel::beginLosingRoot);
    connect(source, &QAbstractItemModel::modelReset, this, &VORNViewModel::endLosingRoot);
    connect(source, &QObject::destroyed, this, [this] {
        beginLosingRoot();
        endLosingRoot();
    });
}

bool VORNViewModel::removes(const QModelIndex &parent, int first, int last) const
{
    // Walks from the root up through its ancestors to the level where the removal happens. For
    // example, with the root at row 2 under P, removing rows 1 to 3 under P takes it, while
    // removing rows 3 to 5 doesn't.
    for (QModelIndex current = m_sourceIndex; current.isValid(); current = current.parent()) {
        if (current.parent() == parent)
            return current.row() >= first && current.row() <= last;
    }
    return false;
}

void VORNViewModel::beginLosingRoot()
{
    // The flag pairs each begin with exactly one end. rowsRemoved fires for every removal, yet
    // endResetModel() may run only after a beginResetModel(), and a second begin is skipped while
    // one is still open.
    if (m_losingRoot)
        return;
    m_losingRoot = true;
    beginResetModel();
}

void VORNViewModel::endLosingRoot()
{
    if (!m_losingRoot)
        return;
    m_losingRoot = false;
    endResetModel();
}

TreeItem *VORNViewModel::rootItem() const
{
    if (m_ownedRoot)
        return m_ownedRoot;
    // While a reset is open the root reads as gone, so views that ask for rows during it see none.
    if (m_losingRoot || !m_sourceIndex.isValid())
        return nullptr;
    return static_cast<TreeItem *>(m_sourceIndex.internalPointer());
}

TreeItem *VORNViewModel::itemFor(const QModelIndex &index) const
{
    if (!index.isValid())
        return nullptr;
    return static_cast<TreeItem *>(index.internalPointer());
}

QModelIndex VORNViewModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!parent.isValid()) {
        TreeItem *root = rootItem();
        return root ? createIndex(row, column, root) : QModelIndex();
    }
    TreeItem *parentItem = itemFor(parent);
    if (!parentItem)
        return QModelIndex();
    const QSharedPointer<TreeItem> child = parentItem->child(row);
    if (!child)
        return QModelIndex();
    return createIndex(row, column, child.data());
}

QModelIndex VORNViewModel::parent(const QModelIndex &index) const
{
    TreeItem *item = itemFor(index);
    if (!item || item == rootItem())
        return QModelIndex();
    TreeItem *parentItem = item->parent();
    if (!parentItem)
        return QModelIndex();
    // When the parent has no parent of its own, it is treated as the top row, at row 0.
    if (!parentItem->parent())
        return createIndex(0, 0, parentItem);
    const int row = parentItem->row();
    if (row < 0)
        return QModelIndex();
    return createIndex(row, 0, parentItem);
}

int VORNViewModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return rootItem() ? 1 : 0;
    TreeItem *item = itemFor(parent);
    return item ? item->childCount() : 0;
}

int VORNViewModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant VORNViewModel::data(const QModelIndex &index, int role) const
{
    TreeItem *item = itemFor(index);
    return item ? item->data(role) : QVariant();
}

bool VORNViewModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Roles 0 and 1 are Qt's display and decoration roles; they are refused here before any item
    // sees them.
    if (role == 0 || role == 1)
        return false;
    TreeItem *item = itemFor(index);
    if (!item)
        return false;
    const bool result = item->setData(role, value);
    if (result)
        emit dataChanged(index, index, QVector<int>());
    return result;
}

QVariant VORNViewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_header;
    return QVariant();
}

bool VORNViewModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (section != 0 || orientation != Qt::Horizontal || role != Qt::EditRole || value.userType() != QMetaType::QString)
        return false;
    m_header = value.toString();
    emit headerDataChanged(Qt::Horizontal, 0, 0);
    return true;
}

bool VORNViewModel::insertRows(int row, int count, const QModelIndex &parent)
{
    TreeItem *item = itemFor(parent);
    // The range is checked before anything is announced, so views never see a change that fails.
    if (!item || count < 1 || row < 0 || row > item->childCount())
        return false;
    // The last row announced is row + count - 1, so row 2 with count 3 announces rows 2 to 4.
    beginInsertRows(parent, row, row + count - 1);
    const bool result = item->insertChildren(row, count);
    endInsertRows();
    return result;
}

bool VORNViewModel::insertColumns(int, int, const QModelIndex &)
{
    return true;
}

bool VORNViewModel::removeRows(int row, int count, const QModelIndex &parent)
{
    TreeItem *item = itemFor(parent);
    // With four children, row 2 and count 3 would reach row 5, so the call is refused before
    // anything is announced.
    if (!item || count < 1 || row < 0 || row + count > item->childCount())
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    const bool result = item->removeChildren(row, count);
    endRemoveRows();
    return result;
}

bool VORNViewModel::removeColumns(int, int, const QModelIndex &)
{
    return true;
}

Qt::ItemFlags VORNViewModel::flags(const QModelIndex &) const
{
    // Without ItemIsEditable, views open no editor; setData() still works when called directly.
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

int VORNViewModel::childCount(const QModelIndex &index) const
{
    TreeItem *item = itemFor(index);
    return item ? item->childCount() : 0;
}
