#include "tileviewwidget.h"

#include "actionmanager.h"
#include "addressunitkind.h"
#include "addressunittypes.h"
#include "apppaths.h"
#include "blockingmousescrollbar.h"
#include "cablelengthitem.h"
#include "calculatevyx.h"
#include "kindicon.h"
#include "myqgraphicsrectitem.h"
#include "qtile.h"
#include "receiver.h"
#include "tilecellkinds.h"
#include "tileitem.h"
#include "vornviewmodel.h"
#include "vyxitem.h"

#include <QCoreApplication>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QItemSelectionModel>
#include <QPainter>
#include <QScrollBar>

namespace {

const char *const tileImageNames[] = {
    "tile_hor",
    "tile_ver",
    "tile_node_left",
    "tile_node_right",
    "tile_coner_left",
    "tile_coner_right",
    "no_icon_device",
    "current_item",
    "current_item_select",
    "tile_add_plus",
    "q7315vyx",
    "voltage_down_celect_fail",
    "voltage_down_celect_normal",
    "angle_copy",
    "conture_corner",
    "conture_ver_line",
    "icon_damage_first",
    "icon_damage_second",
    "q7315vyx_gost",
};
constexpr int tileImageCount = int(sizeof(tileImageNames) / sizeof(tileImageNames[0]));

// A new view shows the scheme at half size.
constexpr double InitialZoom = 0.5;
// The address count stands between the two channels, its right end at this x; its width is
// guessed from the caption's length.
constexpr int CountLabelRight = 112;
constexpr int ApproxCharWidth = 7;

// Shared by every view for the life of the program; only the GUI thread touches them.
QMap<int, QPixmap> &tileImages()
{
    static QMap<int, QPixmap> images;
    return images;
}

QVector<QPixmap> &standardTypeIcons()
{
    static QVector<QPixmap> icons;
    return icons;
}

} // namespace

TileViewWidget::TileViewWidget(QWidget *parent)
    : QGraphicsView(parent)
    , m_scene(new QGraphicsScene(this))
    , m_clipboard(new QList<QPersistentModelIndex>)
{
    // The scene is thrown away and built again after every change: an index would be rebuilt
    // as often as it is used.
    m_scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    setScene(m_scene);
    loadTileIcons(GridSize);
    setStyleSheet(
        QStringLiteral(".TileViewWidget{ background-color: #ffffff; } QScrollBar:horizontal { border: 1px solid grey; "
                       "background: #E0E0E0;} QScrollBar:vertical { border: 1px solid grey; background: #E0E0E0;}"));
    setMouseTracking(true);
    setHorizontalScrollBar(new BlockingMouseScrollbar(Qt::Horizontal, this));
    connect(horizontalScrollBar(), &QScrollBar::sliderReleased, this, &TileViewWidget::changeCenterScroll);
    connect(verticalScrollBar(), &QScrollBar::sliderReleased, this, &TileViewWidget::changeCenterScroll);
    m_zoom = InitialZoom;
    scale(m_zoom, m_zoom);
}

// The scene, the selection model and the engine are children of the view.
TileViewWidget::~TileViewWidget()
{
    releaseUnpolishedItems();
}

void TileViewWidget::releaseUnpolishedItems()
{
    // The scene polishes the items added since the event loop last ran in one go, from an event
    // it posts to itself; until then, deleting any of them searches the whole waiting list. A
    // scene built and thrown away again before that (two rebuilds in one handler, a report
    // picture) would cost the square of its items: the polish runs first.
    QCoreApplication::sendPostedEvents(m_scene, QEvent::MetaCall);
}

void TileViewWidget::loadTileIcons(int size)
{
    const QString sizeText = QString::number(size);
    QMap<int, QPixmap> &images = tileImages();
    for (int key = 0; key < tileImageCount; ++key) {
        images.insert(key,
            QPixmap(AppPaths::resolve(QStringLiteral("./Resources/IconTileView/") + sizeText + QLatin1Char('/')
                + QLatin1String(tileImageNames[key]) + QLatin1Char('_') + sizeText + QStringLiteral(".png"))));
    }
    QVector<QPixmap> &icons = standardTypeIcons();
    if (icons.isEmpty()) {
        for (int code = 0; code < AddressUnitTypes::Count; ++code) {
            icons.append(QPixmap(AppPaths::resolve(
                QStringLiteral("./Resources/IconTileView/icons_gost_48/") + QString::number(code) + ".png")));
        }
    }
}

QPixmap TileViewWidget::tileImage(int key)
{
    return tileImages().value(key);
}

QPixmap TileViewWidget::standardTypeIcon(int typeCode)
{
    const QVector<QPixmap> &icons = standardTypeIcons();
    return typeCode >= 0 && typeCode < icons.size() ? icons.at(typeCode) : QPixmap();
}

void TileViewWidget::setModel(VORNViewModel *model)
{
    delete m_receiver;
    delete m_actionManager;
    delete m_selectionModel;
    delete m_engine;
    m_model = model;
    m_selectionModel = new QItemSelectionModel(model, this);
    m_engine = new CalculateVyx(model);
    m_engine->setParent(this);
    m_actionManager = new ActionManager(this);
    m_actionManager->setModel(model);
    if (m_settings)
        m_actionManager->setSettings(m_settings);
    connect(m_actionManager, &ActionManager::update, this, &TileViewWidget::repaint);
    connect(m_actionManager, &ActionManager::resetRectSceneBorder, this, &TileViewWidget::resetRectScene);
    m_receiver = new Receiver(m_actionManager);
    m_receiver->setParent(this);
    connect(m_receiver, &Receiver::edited, this, &TileViewWidget::edited);
    connect(m_receiver, &Receiver::resetCurrentTile, this, &TileViewWidget::resetCurrentTile);
    // The tiles the view had selected may have moved or gone with the edit.
    connect(m_receiver, &Receiver::resetCurrentTile, this, [this] { selectTiles({}); });
    connect(this, &TileViewWidget::changeFromTileParam, m_receiver, &Receiver::changeFromTileParam);
    m_selectedIndexes.clear();
    requestRebuild();
}

void TileViewWidget::setSettings(QSettings *settings)
{
    if (m_actionManager)
        m_actionManager->setSettings(settings);
    const bool changed = settings != m_settings;
    m_settings = settings;
    // A scene built before would lack the grid the settings ask for.
    if (changed && m_model)
        requestRebuild();
}

void TileViewWidget::setStandardIcons(bool on)
{
    if (on == m_standardIcons)
        return;
    m_standardIcons = on;
    if (m_model)
        requestRebuild();
}

void TileViewWidget::setClipboard(const TileClipboard &clipboard)
{
    if (clipboard)
        m_clipboard = clipboard;
}

QModelIndexList TileViewWidget::selectedIndexes() const
{
    QModelIndexList indexes;
    for (const QPersistentModelIndex &index : m_selectedIndexes) {
        if (index.isValid())
            indexes.append(index);
    }
    return indexes;
}

QModelIndex TileViewWidget::rootIndex() const
{
    return m_model ? m_model->index(0, 0) : QModelIndex();
}

QPair<QModelIndex, QModelIndex> TileViewWidget::conturePaths() const
{
    return VyxItem::contourEnds(m_model);
}

VyxCalcResult TileViewWidget::calculate()
{
    if (!m_engine)
        return VyxCalcResult();
    m_engine->prepareAll();
    return m_engine->results(rootIndex());
}

QTile *TileViewWidget::cellFor(const QModelIndex &index) const
{
    QTile *cell = m_cellsByIndex.value(index);
    if (cell && TileCells::isNodeCell(cell)) {
        const auto *node = static_cast<const NodeTile *>(cell);
        return static_cast<QTile *>(node->connectedAt(node->connectedCount() - 1));
    }
    return cell;
}

QList<QGraphicsItem *> TileViewWidget::cellsFor(const QModelIndex &index) const
{
    QTile *cell = m_cellsByIndex.value(index);
    if (!cell)
        return {};
    if (!TileCells::isNodeCell(cell))
        return { cell };
    // The cell made last first.
    const auto *node = static_cast<const NodeTile *>(cell);
    QList<QGraphicsItem *> cells;
    cells.reserve(node->connectedCount());
    for (int i = node->connectedCount() - 1; i >= 0; --i)
        cells.append(node->connectedAt(i));
    return cells;
}

void TileViewWidget::repaint()
{
    rebuildScene();
}

void TileViewWidget::viewVoltageDown(bool on)
{
    m_calculateMode = on;
    rebuildScene();
}

void TileViewWidget::setDamageMode(int mode)
{
    if (mode == 0 || mode == 1)
        m_damageMode = mode;
    rebuildScene();
}

bool TileViewWidget::leaveCalculateMode()
{
    if (!m_calculateMode)
        return false;
    m_calculateMode = false;
    queueRebuild();
    emit userOffCalculateMode();
    return true;
}

TileViewWidget::BuildHold::BuildHold(TileViewWidget *view)
    : m_view(view)
{
    ++m_view->m_buildHolds;
}

TileViewWidget::BuildHold::~BuildHold()
{
    if (--m_view->m_buildHolds == 0 && m_view->m_buildHeld)
        m_view->rebuildScene();
}

void TileViewWidget::requestRebuild()
{
    if (m_buildHolds > 0)
        m_buildHeld = true;
    else
        rebuildScene();
}

void TileViewWidget::queueRebuild()
{
    if (m_rebuildQueued)
        return;
    m_rebuildQueued = true;
    // The caller may be an item of the scene that the rebuild deletes.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_rebuildQueued)
                rebuildScene();
        },
        Qt::QueuedConnection);
}

void TileViewWidget::changeValueLengthCable()
{
    auto *item = qobject_cast<CableLengthItem *>(sender());
    if (!item || !m_model)
        return;
    auto *cell = item->data(0).value<QTile *>();
    // The cell is read before anything that may rebuild the scene.
    const QModelIndex line = cell ? cell->index() : QModelIndex();
    const double lengthM = item->value();
    // Escape, or Return on the untouched text, leaves the length as it is: writing it again would
    // cut a length read from a file down to the longest that can be typed.
    if (!line.isValid() || lengthM == line.data(TileRole::Length).toDouble())
        return;
    m_model->setData(line, lengthM, TileRole::Length);
    if (m_receiver)
        m_receiver->rechangeLengthCable();
    // The sender is still in its own key or focus handler.
    queueRebuild();
}

void TileViewWidget::changeCenterScroll()
{
    centerOn(mapToScene(viewport()->rect().center()));
}

void TileViewWidget::updateLabel()
{
    for (CableLengthItem *item : qAsConst(m_lengthItems)) {
        auto *cell = item->data(0).value<QTile *>();
        if (!cell)
            continue;
        const double lengthM = cell->index().data(TileRole::Length).toDouble();
        item->setPlainText(QString::number(lengthM, 'g', 6) + tr(" m"));
    }
}

void TileViewWidget::rebuildScene()
{
    m_rebuildQueued = false;
    m_buildHeld = false;
    ++m_rebuildCount;
    // Every pointer into the scene dies with clear().
    releaseUnpolishedItems();
    m_scene->clear();
    m_lengthItems.clear();
    m_marker = nullptr;
    m_plusButton = nullptr;
    m_plusCell = nullptr;
    m_controllerPicture = nullptr;
    m_ghost = nullptr;
    for (auto &mark : m_extentMarks)
        mark = nullptr;
    for (auto &icon : m_damageIcons)
        icon = nullptr;
    m_rubberBand = nullptr;
    m_highlights.clear();
    m_highlightPool.clear();
    m_selectionMarks.clear();
    m_selectionPool.clear();
    // A band drawn before belongs to cells that are gone.
    m_bandRect = QRectF();
    m_bandStart = QPoint();
    m_contourPoints.clear();
    m_contourItems.clear();
    m_calculateItems.clear();
    m_gridLines.clear();
    m_groupLabels.clear();
    m_nameLabels.clear();
    m_cells.clear();
    m_cellsByIndex.clear();

    drawAddressCount();

    m_ghost = new QGraphicsPixmapItem;
    m_ghost->setFlag(QGraphicsItem::ItemIsSelectable);
    m_ghost->setZValue(GhostZ);
    m_ghost->hide();
    m_scene->addItem(m_ghost);

    m_marker = new QGraphicsPixmapItem(tileImage(ImageCurrent));
    m_marker->hide();
    m_marker->setZValue(OverlayZ);
    m_scene->addItem(m_marker);

    m_plusButton = new QGraphicsPixmapItem(tileImage(ImagePlus));
    m_plusButton->setScale(plusButtonScale());
    m_plusButton->setZValue(TopZ);
    m_plusButton->hide();
    m_scene->addItem(m_plusButton);

    m_controllerPicture
        = new ShrinkingPixmapItem(tileImage(m_standardIcons ? ImageControllerStandard : ImageController));
    m_controllerPicture->setPos(-GridSize, -GridSize);
    m_scene->addItem(m_controllerPicture);

    layoutTiles();

    if (m_calculateMode)
        drawCalculation();

    if (!m_extent.isEmpty())
        placeExtentMarks();
    drawContours();

    m_rubberBand = new MyQGraphicsRectItem;
    m_rubberBand->hide();
    m_scene->addItem(m_rubberBand);

    drawGrid();
    placeExtentMarks();
    emit rebuilt();
}

void TileViewWidget::drawAddressCount()
{
    const QModelIndex root = rootIndex();
    int used = 0;
    int max = 0;
    if (root.isValid() && m_engine) {
        used = m_engine->results(root).occupiedAddresses;
        m_model->setData(root, used, VyxRole::CountSens);
        max = root.data(VyxRole::MaxCountAddress).toInt();
    }
    const QString caption = tr("Count address au:") + QLatin1Char('\n');
    auto *label = new QGraphicsTextItem;
    label->setFont(labelFont());
    label->setPlainText(caption + QString::number(used) + QLatin1Char('/') + QString::number(max) + tr(" pcs."));
    label->setDefaultTextColor(QColor(max < used ? QStringLiteral("#ff0000") : QStringLiteral("#00ff00")));
    label->setPos(CountLabelRight - ApproxCharWidth * caption.size(), GridSize);
    label->setZValue(OverlayZ);
    m_scene->addItem(label);
}

QFont TileViewWidget::labelFont()
{
    static const QFont font = [] {
        QFont times(QStringLiteral("Times"), 14);
        // Where no font is called Times, a serif face of the same metrics keeps the labels in place.
        times.setStyleHint(QFont::Serif);
        return times;
    }();
    return font;
}

QPixmap TileViewWidget::tilePixmap(int kind, const QModelIndex &index)
{
    if (kind != QTile::AddressUnit)
        return tileImage(kind);
    const QPixmap picture = unitPicture(index);
    if (index.data(TileRole::Count).toInt() <= 1)
        return picture;
    // The four copies depend on the picture alone; many groups share one.
    const auto cached = m_fourCache.constFind(picture.cacheKey());
    if (cached != m_fourCache.constEnd())
        return cached.value();
    QPixmap four(GridSize, GridSize);
    four.fill(Qt::white);
    QPainter painter(&four);
    const int half = GridSize / 2;
    for (const QPoint &corner : { QPoint(0, 0), QPoint(0, half), QPoint(half, 0), QPoint(half, half) })
        painter.drawPixmap(QRect(corner, QSize(half, half)), picture);
    painter.end();
    m_fourCache.insert(picture.cacheKey(), four);
    return four;
}

QPixmap TileViewWidget::unitPicture(const QModelIndex &group)
{
    if (m_standardIcons) {
        // Type codes come from files.
        const QPixmap icon = standardTypeIcon(group.data(TileRole::TypeAU).toInt());
        return icon.isNull() ? tileImage(ImageNoIcon) : icon;
    }
    const QString name = group.data(TileRole::Name).toString();
    const auto cached = m_iconCache.constFind(name);
    if (cached != m_iconCache.constEnd())
        return cached.value();
    // Picture paths come from files: only plain names under the icon folder are loaded.
    const QString path = AddressUnitKind::safeIconPath(group.data(TileRole::Icon).toString());
    if (path.isEmpty())
        return tileImage(ImageNoIcon);
    QPixmap picture;
    KindIcon::readPicture(AppPaths::resolve(path), picture);
    if (picture.isNull())
        return tileImage(ImageNoIcon);
    m_iconCache.insert(name, picture);
    return picture;
}
