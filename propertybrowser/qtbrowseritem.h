// One appearance of a property in a browser; a property shown in two places has two items.
#pragma once

#include <QList>
#include <QScopedPointer>

class QtAbstractPropertyBrowser;
class QtBrowserItemPrivate;
class QtProperty;

class QtBrowserItem
{
public:
    QtProperty *property() const;
    QtBrowserItem *parent() const;
    QList<QtBrowserItem *> children() const;
    QtAbstractPropertyBrowser *browser() const;

private:
    QtBrowserItem(QtAbstractPropertyBrowser *browser, QtProperty *property, QtBrowserItem *parent);
    ~QtBrowserItem();

    friend class QtAbstractPropertyBrowserPrivate;
    QScopedPointer<QtBrowserItemPrivate> d_ptr;
    Q_DECLARE_PRIVATE(QtBrowserItem)
    Q_DISABLE_COPY(QtBrowserItem)
};
