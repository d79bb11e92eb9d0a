// The context menu of one or several tiles: change a line or an address unit, copy, paste,
// remove, make or remove a loop. Only the actions that apply to the cells are offered.
#pragma once

#include <QList>
#include <QMenu>
#include <QModelIndexList>
#include <QPersistentModelIndex>
#include <QVector>

class QAbstractItemModel;
class QAction;
class QTile;

class MenuRightClickTile : public QMenu
{
    Q_OBJECT
public:
    enum Code : int {
        None = 0,
        ResizeLine = 1,
        RechangeAddressUnit = 2,
        Copy = 3,
        Paste = 4,
        PasteToCorner = 5,
        Remove = 6,
        Loop = 7,
        RemoveLoop = 8,
    };

    // Keeps a copy of the clipboard's indexes, held persistently.
    explicit MenuRightClickTile(const QModelIndexList &clipboard, QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) { m_model = model; }
    // Adds the actions that apply to the cells; false when none do and no menu is to be shown.
    bool setTilePath(const QVector<QTile *> &cells);
    // The chosen code; None when the menu was closed without a choice.
    int typeAction() const { return m_typeAction; }

signals:
    void rechangeLine();
    void rechangeAU();
    void copyTile();
    void pasteTile();
    void pasteToCorner();
    void removeTile();
    void addConture();
    void removeConture();

private slots:
    void setTypeAction();

private:
    void createActions();
    bool clipboardHoldsTiles() const;
    bool setOneCell(const QTile *cell);
    void removeOffered();

    QAction *m_resizeLine = nullptr;
    QAction *m_rechangeAddressUnit = nullptr;
    QAction *m_copy = nullptr;
    QAction *m_paste = nullptr;
    QAction *m_pasteToCorner = nullptr;
    QAction *m_remove = nullptr;
    QAction *m_loop = nullptr;
    QAction *m_removeLoop = nullptr;
    QAbstractItemModel *m_model = nullptr;
    QList<QPersistentModelIndex> m_clipboard;
    int m_typeAction = None;
};
