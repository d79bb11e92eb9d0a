// Private data of QtBrowserItem, kept by the browser that owns the item.
#pragma once

#include <QList>

class QtAbstractPropertyBrowser;
class QtBrowserItem;
class QtProperty;

class QtBrowserItemPrivate
{
public:
    void addChild(QtBrowserItem *child, QtBrowserItem *after)
    {
        m_children.insert(after ? m_children.indexOf(after) + 1 : 0, child);
    }
    void removeChild(QtBrowserItem *child) { m_children.removeAll(child); }

    QtAbstractPropertyBrowser *m_browser = nullptr;
    QtProperty *m_property = nullptr;
    QtBrowserItem *m_parent = nullptr;
    QList<QtBrowserItem *> m_children;
};
