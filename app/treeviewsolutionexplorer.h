// The tree of the open solution in the main window's explorer dock; its context menu and keys
// become signals for the solution manager and the window. It changes nothing in the model.
#pragma once

#include "menurunner.h"

#include <QPersistentModelIndex>
#include <QTreeView>

class QAction;

class TreeViewSolutionExplorer : public QTreeView
{
    Q_OBJECT
public:
    explicit TreeViewSolutionExplorer(QWidget *parent = nullptr);

    // How the context menu is run; exec() unless a test scripts it.
    void setMenuRunner(const MenuRunner &runner);

signals:
    void createSolution();
    void saveSolution();
    void closeSolution();
    void addVORN(QModelIndex index);
    void editParamsVORN(QModelIndex index);
    void removeVORN(QModelIndex index);
    void addProject();
    void removeProject(QModelIndex index);

public slots:
    void actionTrigered();

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QAction *makeAction(const QKeySequence &key);
    void retranslate();
    // The action that a released key fires, given the key and modifiers of its press.
    QAction *actionForKey(int key, Qt::KeyboardModifiers modifiers) const;

    QPersistentModelIndex m_menuIndex;
    QAction *m_saveAction = nullptr;
    QAction *m_closeAction = nullptr;
    QAction *m_addVornAction = nullptr;
    QAction *m_removeAction = nullptr;
    QAction *m_editVornAction = nullptr;
    QAction *m_addProjectAction = nullptr;
    QAction *m_createSolutionAction = nullptr;
    int m_key = 0;
    Qt::KeyboardModifiers m_modifiers;
    MenuRunner m_menuRunner = execMenuRunner();
};
