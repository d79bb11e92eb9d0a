// The view of one line controller's scheme: a grid of cells rebuilt from the line model after
// every change, with labels, the contour loop and, in calculate mode, the voltage drops.
#pragma once

#include "vyxcalcresult.h"

#include <QFont>
#include <QGraphicsView>
#include <QHash>
#include <QMap>
#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QSharedPointer>
#include <QVector>

class CableLengthItem;
class CalculateVyx;
class CellLayer;
class MyQGraphicsRectItem;
class QGraphicsItem;
class QGraphicsPixmapItem;
class QGraphicsScene;
class QGraphicsSimpleTextItem;
class QHelpEvent;
class QItemSelectionModel;
class QSettings;
class QTile;
class SceneBlockBuilder;
class ActionManager;
class Receiver;
class VORNViewModel;

// The tiles copied with Ctrl+C or the tile menu, shared by the views of one window. Persistent,
// so that a tile removed or replaced since (by an undo, say) drops out instead of dangling.
using TileClipboard = QSharedPointer<QList<QPersistentModelIndex>>;

class TileViewWidget : public QGraphicsView
{
    Q_OBJECT
public:
    // The keys of the tile image table (0 to 5 are also the cell kinds).
    enum Image : int {
        ImageHorizontal = 0,
        ImageVertical = 1,
        ImageNodeLeft = 2,
        ImageNodeRight = 3,
        ImageCornerLeft = 4,
        ImageCornerRight = 5,
        ImageNoIcon = 6,
        ImageCurrent = 7,
        ImageCurrentSelect = 8,
        ImagePlus = 9,
        ImageController = 10,
        ImageDropFail = 11,
        ImageDropNormal = 12,
        ImageExtentMark = 13,
        ImageContourCorner = 14,
        ImageContourLine = 15,
        ImageDamageFirst = 16,
        ImageDamageSecond = 17,
        ImageControllerStandard = 18,
    };
    static constexpr int GridSize = 128;

    explicit TileViewWidget(QWidget *parent = nullptr);
    ~TileViewWidget() override;

    // The shared tables of pictures (null pixmaps for missing files).
    static void loadTileIcons(int size);
    static QPixmap tileImage(int key);
    static QPixmap standardTypeIcon(int typeCode);

    void setModel(VORNViewModel *model);
    VORNViewModel *model() const { return m_model; }
    QItemSelectionModel *selectionModel() const { return m_selectionModel; }
    CalculateVyx *engine() const { return m_engine; }
    // The editing actions and the undo history, created by setModel().
    ActionManager *actionManager() const { return m_actionManager; }
    Receiver *receiver() const { return m_receiver; }
    void setSettings(QSettings *settings);
    // The tile clipboard the main window shares between its views; a view has its own until then.
    void setClipboard(const TileClipboard &clipboard);
    TileClipboard clipboard() const { return m_clipboard; }
    // The selected tiles (those still in the tree).
    QModelIndexList selectedIndexes() const;
    // The grid and the pictures follow the settings: a change of either rebuilds the scene.
    void setStandardIcons(bool on);
    bool standardIcons() const { return m_standardIcons; }

    void rebuildScene();
    // Holds the view's builds back for a scope: setModel(), setSettings() and setStandardIcons()
    // within it build the scene once, when it ends, however many of them change what is shown.
    class BuildHold
    {
    public:
        explicit BuildHold(TileViewWidget *view);
        ~BuildHold();
        BuildHold(const BuildHold &) = delete;
        BuildHold &operator=(const BuildHold &) = delete;

    private:
        TileViewWidget *m_view;
    };
    void setDamageMode(int mode);
    int damageMode() const { return m_damageMode; }
    // How many times the scene was built; callers compare it to tell whether a rebuild happened.
    quint64 rebuildCount() const { return m_rebuildCount; }
    bool isCalculateMode() const { return m_calculateMode; }
    // Leaves calculate mode (the rebuild is queued, as the caller may be an item of the scene
    // that the rebuild deletes) and emits userOffCalculateMode(); false when it was not on.
    bool leaveCalculateMode();

    VyxCalcResult calculate();
    QPair<QModelIndex, QModelIndex> conturePaths() const;
    QModelIndex rootIndex() const;

    // The current scene's items, valid until the next rebuild.
    const QVector<QGraphicsItem *> &cells() const { return m_cells; }
    // The cell inserted last under an index (a node has several), or null.
    QTile *cellFor(const QModelIndex &index) const;
    QList<QGraphicsItem *> cellsFor(const QModelIndex &index) const;
    const QVector<CableLengthItem *> &lengthItems() const { return m_lengthItems; }
    const QVector<QGraphicsItem *> &nameLabels() const { return m_nameLabels; }
    const QVector<QGraphicsItem *> &groupLabels() const { return m_groupLabels; }
    const QVector<QGraphicsItem *> &contourItems() const { return m_contourItems; }
    // The drop marks and damage labels of calculate mode.
    const QVector<QGraphicsItem *> &calculateItems() const { return m_calculateItems; }
    QRect extent() const { return m_extent; }
    double zoom() const { return m_zoom; }
    // The picture a cell of an address-unit group shows.
    QPixmap tilePixmap(int kind, const QModelIndex &index);

signals:
    void edited(bool changed);
    void resetCurrentTile();
    void changeFromTileParam(const QModelIndex &index, const QString &name, const QVariant &value);
    void userOffCalculateMode();
    void selectCurrentIndexTile(const QModelIndexList &tiles);
    // The scene was built again from the model; in calculate mode it shows a new calculation.
    void rebuilt();

public slots:
    void repaint();
    // Leave calculate mode when it is on, else step the history; the clipboard is emptied.
    void undo();
    void redo();
    void viewVoltageDown(bool on);
    void resetRectScene();
    void updateLabel();
    void changeValueLengthCable();
    void changeCenterScroll();

    // The font of every label on the scheme.
    static QFont labelFont();

    // The topmost cell with a tile behind it under a view point; null when there is none.
    QTile *tileAt(const QPoint &viewPoint) const;
    // The cells a band selects: those around the centre of a small rectangle, else those wholly
    // inside; connectors and corners left out.
    QList<QTile *> tilesInRect(const QRectF &sceneRect) const;
    void selectTile(QTile *cell);
    void selectTiles(const QList<QTile *> &cells);
    void moveCenterBy(const QPointF &offset);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    // The plus button keeps one size on the screen at any zoom: this many times smaller than a
    // cell's picture at full size. Far out it would outgrow half a cell and reach into the other
    // half, where it means the other place: there it keeps to half a cell.
    static constexpr double PlusButtonShrink = 6;
    static constexpr double MaxPlusButtonScale = 0.5;
    double plusButtonScale() const;
    // How the scene's items stack: the cells and the extent marks; the picture being dragged; the
    // marks, labels and drawings over the cells; the selection marks; the plus button and the
    // rubber band on top.
    static constexpr qreal CellZ = 0;
    static constexpr qreal GhostZ = 0.5;
    static constexpr qreal OverlayZ = 0.8;
    static constexpr qreal SelectionMarkZ = 0.9;
    static constexpr qreal TopZ = 1;

    void queueRebuild();
    // Builds the scene now, or once the last BuildHold ends.
    void requestRebuild();
    void releaseUnpolishedItems();
    bool isPlainItem(const QGraphicsItem *item) const;
    // What items() finds under a view point, each group of cells replaced by its cells there.
    QList<QGraphicsItem *> itemsAndCellsAt(const QPoint &viewPoint) const;
    // The tip of a cell under the mouse, where no item above it has one of its own.
    bool showCellToolTip(QHelpEvent *event);
    bool isEditingLength() const;
    void updatePlusButton(QTile *cell);
    bool isOnPlusButton(const QPoint &viewPoint) const;
    void highlightNode(QTile *nodeCell);
    void removeHighlights();
    void leftClickRelease(QMouseEvent *event);
    void dropTile(QTile *source, QTile *target, const QModelIndexList &selection);
    void showTileMenu(const QList<QTile *> &cells);
    void copySelection();
    void pasteAtMouse();
    void removeSelection();
    QModelIndexList clipboardIndexes() const;
    // A key as the keyboard's Latin layout names it: Ctrl+C and V also work under a Cyrillic layout.
    static int latinKey(const QKeyEvent *event);
    void drawAddressCount();
    QPixmap unitPicture(const QModelIndex &group);
    void layoutTiles();
    // node: for a connector or a corner, the node's own cell.
    QTile *createTile(int kind, const QPoint &grid, const QModelIndex &index, const QTile *node = nullptr);
    void growExtent(int gx, int gy);
    void drawLengthLabels();
    void drawUnitName(const QModelIndex &group, int gx, int gy);
    void placeExtentMarks();
    void drawContours();
    void drawContourPath(const QPoint &first, const QPoint &second);
    // Drop marks of calculate mode, and the damage views when they are on and computable.
    void drawCalculation();
    void drawChannelDamage(bool damageViews);
    void drawGrid();
    QGraphicsItem *addImage(int key, const QPointF &position, qreal z, qreal rotation = 0);
    // Into the scene, or into the groups being built when a part of the scheme is being made.
    void placeItem(QGraphicsItem *item);
    // A picture at each position, made the first time and moved, shown or hidden since, until the
    // next rebuild: marking a cell then costs nothing of the size of the scene.
    void showMarks(QVector<QGraphicsItem *> &pool, QList<QGraphicsItem *> &shown, int key,
        const QVector<QPointF> &positions, qreal z);
    QGraphicsSimpleTextItem *addLabel(const QString &text, const QColor &color, const QPointF &position);
    static QString plainToolTip(const QString &text);
    static QPixmap rotatedPixmap(const QPixmap &pixmap, qreal degrees);

    QGraphicsScene *m_scene = nullptr;
    VORNViewModel *m_model = nullptr;
    QItemSelectionModel *m_selectionModel = nullptr;
    QGraphicsPixmapItem *m_marker = nullptr;
    QGraphicsPixmapItem *m_plusButton = nullptr;
    QGraphicsPixmapItem *m_controllerPicture = nullptr;
    QGraphicsPixmapItem *m_ghost = nullptr;
    QGraphicsPixmapItem *m_extentMarks[5] = {};
    QGraphicsPixmapItem *m_damageIcons[2] = {};
    QRect m_extent;
    double m_zoom = 1.0;
    QVector<CableLengthItem *> m_lengthItems;
    QMap<QModelIndex, double> m_dropsOrdinary;
    QMap<QModelIndex, double> m_dropsBetween;
    QMap<QModelIndex, double> m_dropsSwapped;
    bool m_calculateMode = false;
    ActionManager *m_actionManager = nullptr;
    Receiver *m_receiver = nullptr;
    CalculateVyx *m_engine = nullptr;
    QHash<QString, QPixmap> m_iconCache;
    // Four half-size copies of a picture, by the picture's cache key.
    QHash<qint64, QPixmap> m_fourCache;
    // Tile images turned for the contour, by image key and degrees.
    QHash<QPair<int, int>, QPixmap> m_turnedImages;
    QVector<QPoint> m_contourPoints;
    QVector<QGraphicsItem *> m_contourItems;
    int m_damageMode = 0;
    QSettings *m_settings = nullptr;
    MyQGraphicsRectItem *m_rubberBand = nullptr;
    QList<QGraphicsItem *> m_highlights;
    QVector<QGraphicsItem *> m_highlightPool;
    // The part of the scheme being made goes into these groups, when set.
    SceneBlockBuilder *m_blocks = nullptr;
    // The cells being made go into it, while the layout runs.
    CellLayer *m_cellLayer = nullptr;
    bool m_standardIcons = false;
    QVector<QGraphicsItem *> m_groupLabels;
    QVector<QGraphicsItem *> m_nameLabels;
    QVector<QGraphicsItem *> m_cells;
    // Each tile's and channel's own cell; a node's other cells are in its node cell's list, in the
    // order they were made.
    QHash<QModelIndex, QTile *> m_cellsByIndex;
    QVector<QGraphicsItem *> m_calculateItems;
    QVector<QGraphicsItem *> m_gridLines;
    bool m_rebuildQueued = false;
    int m_buildHolds = 0;
    bool m_buildHeld = false;
    // Counts the rebuilds, so that code holding cells across a menu can tell they are gone.
    quint64 m_rebuildCount = 0;

    // Input state; view points, (0,0) meaning none.
    QPoint m_lastMousePoint;
    QPoint m_dragStart;
    QPoint m_rightPressPoint;
    QPoint m_bandStart;
    QPoint m_middlePressPoint;
    // Which half of its cell the plus button was put in: zoomed out the button is larger than
    // half a cell, so its position no longer tells.
    bool m_plusAtBottom = false;
    // The cell the plus button was last put on, until the next rebuild.
    QTile *m_plusCell = nullptr;
    int m_keyModifiers = 0;
    int m_key = 0;
    QRectF m_bandRect;
    QList<QGraphicsItem *> m_selectionMarks;
    QVector<QGraphicsItem *> m_selectionPool;
    QList<QPersistentModelIndex> m_selectedIndexes;
    TileClipboard m_clipboard;
    bool m_channelWarningShown = false;
};
