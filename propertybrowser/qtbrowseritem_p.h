// Private data of QtBrowserItem, kept by the browser that owns the item.
#pragma once

#include <QList>

class QtAbstractPropertyBrowser;
class QtBrowserItem;
class QtProperty;

class QtBrowserItemPrivate
{
public:
    // Appending and removing the last child are the common cases, and need no search.
    void addChild(QtBrowserItem *child, QtBrowserItem *after)
    {
        if (after && !m_children.isEmpty() && m_children.last() == after)
            m_children.append(child);
        else
            m_children.insert(after ? m_children.indexOf(after) + 1 : 0, child);
    }
    void removeChild(QtBrowserItem *child)
    {
        if (!m_children.isEmpty() && m_children.last() == child)
            m_children.removeLast();
        else
            m_children.removeAll(child);
    }

    QtAbstractPropertyBrowser *m_browser = nullptr;
    QtProperty *m_property = nullptr;
    QtBrowserItem *m_parent = nullptr;
    QList<QtBrowserItem *> m_children;
    // Never reused, unlike the address: tells an item from a later one at the same place.
    quint64 m_serial = 0;
};
