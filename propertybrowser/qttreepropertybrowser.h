// Property browser as a two-column tree (name, value); a click on a value opens its editor there.
#pragma once

#include "qtabstractpropertybrowser.h"

class QtTreePropertyBrowserPrivate;

class QtTreePropertyBrowser : public QtAbstractPropertyBrowser
{
    Q_OBJECT
public:
    // How the name column takes its width; the value column always takes the rest.
    enum ResizeMode { Interactive, Stretch, Fixed, ResizeToContents };
    Q_ENUM(ResizeMode)

    explicit QtTreePropertyBrowser(QWidget *parent = nullptr);
    ~QtTreePropertyBrowser() override;

    bool rootIsDecorated() const;
    void setRootIsDecorated(bool show);
    bool isHeaderVisible() const;
    void setHeaderVisible(bool visible);
    // Properties without a value (groups) get a dark row.
    bool propertiesWithoutValueMarked() const;
    void setPropertiesWithoutValueMarked(bool mark);

    ResizeMode resizeMode() const;
    void setResizeMode(ResizeMode mode);
    // Width of the name column in pixels. Setting it turns a Stretch or ResizeToContents browser Interactive,
    // so that the user can still drag the line between the columns.
    int splitterPosition() const;
    void setSplitterPosition(int position);

    // Names and values longer than their column take as many lines as they need, rather than being cut.
    bool wordWrap() const;
    void setWordWrap(bool wrap);

    bool isExpanded(QtBrowserItem *item) const;
    void setExpanded(QtBrowserItem *item, bool expanded);
    // Opens the editor of the item's value, as a click on it does.
    void editItem(QtBrowserItem *item);

protected:
    void itemInserted(QtBrowserItem *item, QtBrowserItem *afterItem) override;
    void itemRemoved(QtBrowserItem *item) override;
    void itemChanged(QtBrowserItem *item) override;
    void commitEditors(QtBrowserItem *item) override;

private:
    friend class QtTreePropertyBrowserPrivate;
    QScopedPointer<QtTreePropertyBrowserPrivate> d_ptr;
    Q_DECLARE_PRIVATE(QtTreePropertyBrowser)
    Q_DISABLE_COPY(QtTreePropertyBrowser)
};
