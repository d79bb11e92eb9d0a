// The context menu of a recent-solution row: open it, open its folder or take it off the list.
#pragma once

#include <QMenu>

class RightClickListRecent : public QMenu
{
    Q_OBJECT
public:
    enum Choice { None = -1, Open = 0, OpenContainingFolder = 1, Remove = 2 };

    explicit RightClickListRecent(QWidget *parent = nullptr);

    QAction *openAction() const { return m_open; }
    QAction *openFolderAction() const { return m_openFolder; }
    QAction *removeAction() const { return m_remove; }
    // What the user chose; None until an action is triggered.
    Choice choice() const { return m_choice; }

private:
    QAction *m_open = nullptr;
    QAction *m_openFolder = nullptr;
    QAction *m_remove = nullptr;
    Choice m_choice = None;
};
