// Property browser as a two-column tree (name, value); a click on a value opens its editor there.
#pragma once

#include "qtabstractpropertybrowser.h"

class QtTreePropertyBrowserPrivate;

class QtTreePropertyBrowser : public QtAbstractPropertyBrowser
{
    Q_OBJECT
public:
    explicit QtTreePropertyBrowser(QWidget *parent = nullptr);
    ~QtTreePropertyBrowser() override;

    bool rootIsDecorated() const;
    void setRootIsDecorated(bool show);
    bool isHeaderVisible() const;
    void setHeaderVisible(bool visible);
    // Properties without a value (groups) get a dark row.
    bool propertiesWithoutValueMarked() const;
    void setPropertiesWithoutValueMarked(bool mark);

    bool isExpanded(QtBrowserItem *item) const;
    void setExpanded(QtBrowserItem *item, bool expanded);
    // Opens the editor of the item's value, as a click on it does.
    void editItem(QtBrowserItem *item);

protected:
    void itemInserted(QtBrowserItem *item, QtBrowserItem *afterItem) override;
    void itemRemoved(QtBrowserItem *item) override;
    void itemChanged(QtBrowserItem *item) override;

private:
    friend class QtTreePropertyBrowserPrivate;
    QScopedPointer<QtTreePropertyBrowserPrivate> d_ptr;
    Q_DECLARE_PRIVATE(QtTreePropertyBrowser)
    Q_DISABLE_COPY(QtTreePropertyBrowser)
};
