// The menu behind the plus button: add an address unit, a node or a line next to a tile.
#pragma once

#include <QMenu>

class QAction;

class MenuPlusClick : public QMenu
{
    Q_OBJECT
public:
    enum Code : int { None = 0, AddAddressUnit = 1, AddNode = 2, AddLine = 3 };

    explicit MenuPlusClick(QWidget *parent = nullptr);

    // The chosen code; None when the menu was closed without a choice.
    int typeAction() const { return m_typeAction; }

private slots:
    void setTypeAction();

private:
    void createActions();

    QAction *m_addAddressUnit = nullptr;
    QAction *m_addNode = nullptr;
    QAction *m_addLine = nullptr;
    int m_typeAction = None;
};
