/*
 * Thin accessors over the private data. Browser, property and parent are set once at construction,
 * and children returns the list as the browser keeps it at that moment.
 */
#include "qtbrowseritem.h"

#include "qtbrowseritem_p.h"

QtBrowserItem::QtBrowserItem(QtAbstractPropertyBrowser *browser, QtProperty *property, QtBrowserItem *parent)
    : d_ptr(new QtBrowserItemPrivate)
{
    d_ptr->m_browser = browser;
    d_ptr->m_property = property;
    d_ptr->m_parent = parent;
}

QtBrowserItem::~QtBrowserItem() = default;

QtProperty *QtBrowserItem::property() const
{
    return d_func()->m_property;
}

QtBrowserItem *QtBrowserItem::parent() const
{
    return d_func()->m_parent;
}

QList<QtBrowserItem *> QtBrowserItem::children() const
{
    return d_func()->m_children;
}

QtAbstractPropertyBrowser *QtBrowserItem::browser() const
{
    return d_func()->m_browser;
}
