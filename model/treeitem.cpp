/*
 * Each item owns its children through shared pointers in m_children and keeps a plain pointer to
 * its parent. row() finds an item's place by scanning its parent's list, and insertChildren()
 * builds new items through the derived class's createChild().
 */
#include "treeitem.h"

TreeItem::TreeItem(TreeItem *parent)
    : m_parent(parent)
{
    registerModelMetaTypes();
}

TreeItem::~TreeItem() = default;

bool TreeItem::setData(int, const QVariant &)
{
    return false;
}

QVariant TreeItem::data(int role) const
{
    if (role == RoleItemType)
        return QVariant::fromValue(static_cast<ItemType>(type()));
    return QVariant();
}

QSharedPointer<TreeItem> TreeItem::child(int row) const
{
    if (row < 0 || row >= m_children.size())
        return QSharedPointer<TreeItem>();
    return m_children.at(row);
}

int TreeItem::childCount() const
{
    return m_children.size();
}

int TreeItem::row() const
{
    if (!m_parent)
        return -1;
    const auto &siblings = m_parent->m_children;
    for (int i = 0; i < siblings.size(); ++i) {
        if (siblings.at(i).data() == this)
            return i;
    }
    return -1;
}

bool TreeItem::insertChildren(int position, int count)
{
    if (position < 0 || position > m_children.size() || count < 0)
        return false;
    for (int i = 0; i < count; ++i)
        m_children.insert(position, createChild());
    return true;
}

bool TreeItem::removeChildren(int position, int count)
{
    if (position < 0 || count < 0 || position + count > m_children.size())
        return false;
    m_children.remove(position, count);
    return true;
}

void TreeItem::appendChild(const QSharedPointer<TreeItem> &child)
{
    m_children.append(child);
}

void TreeItem::removeAllChildren()
{
    m_children.clear();
}
