// The icon picker's list: icons on a grid, with a context menu to add and remove images.
#pragma once

#include "menurunner.h"

#include <QListView>

class QAction;

class ListViewImage : public QListView
{
    Q_OBJECT
public:
    explicit ListViewImage(QWidget *parent = nullptr);

    void setMenuRunner(const MenuRunner &runner);

    QAction *addImageAction() const { return m_addAction; }
    QAction *removeImageAction() const { return m_removeAction; }
    QAction *removeAllAction() const { return m_removeAllAction; }

signals:
    void addImageSgnl();
    void save();

public slots:
    void doAction(QAction *action);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void removeAllImages();

    QAction *m_addAction;
    QAction *m_removeAction;
    QAction *m_removeAllAction;
    MenuRunner m_menuRunner;
};
