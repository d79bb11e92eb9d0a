// Base of the items of the solution tree: solution, project, line controller, channel, tile.
#pragma once

#include <QMetaType>
#include <QSharedPointer>
#include <QVariant>
#include <QVector>

class TreeItem
{
public:
    // The kinds of item. Derived classes reach the classes of the same names through "::".
    enum ItemType { SolutionItem = 0, ProjectItem = 1, VyxItem = 2, ChannelItem = 3, TileItem = 4 };

    // Role 256 (Qt::UserRole) of every item gives its kind as an ItemType.
    static constexpr int RoleItemType = 256;

    explicit TreeItem(TreeItem *parent);
    virtual ~TreeItem();

    TreeItem(const TreeItem &) = delete;
    TreeItem &operator=(const TreeItem &) = delete;

    // A new item of the next level whose parent is this item, not yet inserted anywhere.
    virtual QSharedPointer<TreeItem> createChild() = 0;
    virtual bool setData(int role, const QVariant &value);
    virtual QVariant data(int role) const;
    virtual int type() const = 0;

    QSharedPointer<TreeItem> child(int row) const;
    int childCount() const;
    TreeItem *parent() const { return m_parent; }
    // The row of this item under its parent; -1 for the root.
    int row() const;

    bool insertChildren(int position, int count);
    bool removeChildren(int position, int count);
    // Appends an item made by createChild() (used by the file readers).
    void appendChild(const QSharedPointer<TreeItem> &child);
    void removeAllChildren();

private:
    TreeItem *m_parent;
    QVector<QSharedPointer<TreeItem>> m_children;
};

Q_DECLARE_METATYPE(TreeItem::ItemType)

// Registers the model's value types with Qt's meta-type system; safe to call more than once.
void registerModelMetaTypes();
