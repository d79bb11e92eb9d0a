/*
 * Keeps a start-page list of recent solutions in a QStandardItemModel. Each row has a display
 * name, a cleaned path under PathRole and a pinned flag under PinnedRole. addRecentElement puts a
 * file at the top, either by moving its existing row or by adding a row and dropping the lowest
 * unpinned one. A left release in the pin column toggles the pin; elsewhere it emits
 * clickOpenSolution, which openRecentSolution turns into openRecentSolutionSignal with the path. A
 * right press runs the context menu, and paintEvent draws the pin and hover marks over the base
 * painting.
 */
#include "listviewrecent.h"

#include "apppaths.h"
#include "prompter.h"
#include "rightclicklistrecent.h"

#include <QDesktopServices>
#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <QPersistentModelIndex>
#include <QStandardItemModel>

// The view starts on its own model. m_ownModel stays owned even after setViewModel switches to
// another model.
ListViewRecent::ListViewRecent(QWidget *parent)
    : QListView(parent)
    , m_ownModel(new QStandardItemModel)
{
    m_model = m_ownModel;
    setModel(m_model);
    m_hoverMark.load(AppPaths::resolve(QStringLiteral("Resources/StartPage/select.png")));
    m_pinMark.load(AppPaths::resolve(QStringLiteral("Resources/StartPage/pined.png")));

    setSelectionMode(QAbstractItemView::NoSelection);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    setMinimumHeight(200);
    setMaximumWidth(200);
    setFont(QFont(QStringLiteral("MS Shell Dlg 2"), 10));
    // The left padding keeps the pin column, PinColumnWidth wide, free of item text.
    setStyleSheet(QStringLiteral("QListView{color: rgb(255, 128, 64);} \t\t\t\t  QListView::item{border: 0px; "
                                 "padding-left: ")
        + QString::number(PinColumnWidth)
        + QStringLiteral("px;}\t\t\t\tQListView::item:selected{background-color: green}"));
    setEditTriggers(QAbstractItemView::NoEditTriggers);

    connect(this, &ListViewRecent::clickOpenSolution, this, &ListViewRecent::openRecentSolution);
}

ListViewRecent::~ListViewRecent()
{
    // The view lets go of the model before the model goes.
    setModel(nullptr);
    delete m_ownModel;
}

ListViewRecent::FolderOpener ListViewRecent::desktopFolderOpener()
{
    return [](const QUrl &url) { return QDesktopServices::openUrl(url); };
}

void ListViewRecent::setViewModel(QStandardItemModel *model)
{
    // A null model or the model already shown changes nothing. A model passed in is not owned.
    if (!model || model == m_model)
        return;
    m_model = model;
    setModel(model);
}

QList<QStandardItem *> ListViewRecent::makeRow(const QString &name, const QString &path, bool pinned)
{
    auto *item = new QStandardItem(name);
    item->setData(path, PathRole);
    item->setData(pinned, PinnedRole);
    item->setEditable(false);
    return { item };
}

bool ListViewRecent::moveToTop(const RecentElement &element)
{
    // One row per file, however its path was written; the rows hold cleaned paths.
    const QString file = QDir::cleanPath(element.path);
    // Paths are compared cleaned, so "a/./b.vrn" and "a/b.vrn" find the same row. The existing row
    // keeps its own name and pin; the element's are not used.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QModelIndex index = m_model->index(row, 0);
        if (index.data(PathRole).toString() != file)
            continue;
        const QString name = index.data().toString();
        const bool pinned = index.data(PinnedRole).toBool();
        m_model->removeRow(row);
        m_model->insertRow(0, makeRow(name, file, pinned));
        return true;
    }
    return false;
}

void ListViewRecent::addRecentElement(ListViewRecent::RecentElement element)
{
    if (moveToTop(element))
        return;
    const QList<QStandardItem *> row = makeRow(element.name, QDir::cleanPath(element.path), element.pinned);
    // While there is room, the new row simply goes on top.
    if (m_model->rowCount() < MaximumRows) {
        m_model->insertRow(0, row);
        return;
    }
    // Row 0 is the newest and never makes room; pinned rows are kept.
    for (int candidate = m_model->rowCount() - 1; candidate >= 1; --candidate) {
        if (m_model->index(candidate, 0).data(PinnedRole).toBool())
            continue;
        m_model->removeRow(candidate);
        m_model->insertRow(0, row);
        return;
    }
    // When every row below the top is pinned, the file is not added, and the items of the unused
    // row are deleted here.
    qDeleteAll(row);
}

void ListViewRecent::openRecentSolution(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const QString path = index.data(PathRole).toString();
    if (!path.isEmpty())
        emit openRecentSolutionSignal(path);
}

void ListViewRecent::openContainingFolder(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // Opening the folder may hand control to the user, who may change the list meanwhile.
    const QPersistentModelIndex row(index);
    const QString path = index.data(PathRole).toString();
    // Paths in the rows are cleaned and use '/', so the folder is the text before the last slash.
    // A bare file name gives an empty folder and leads to the removal question.
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash < 0 ? QString() : path.left(slash);

    if (folder.isEmpty() || !QDir(folder).exists()) {
        const Prompter::Message question = Prompter::question(Prompter::Icon::Question, nullptr, tr("Calculation VORN"),
            tr("A specified path does not exist, remove solution from list?"), { tr("Yes"), tr("No") });
        // 0 is the first button, "Yes". The row is only removed if it still exists after the
        // dialog.
        if (Prompter::current()->ask(question) == 0 && row.isValid())
            m_model->removeRow(row.row());
        return;
    }
    // The folder is there: a failure belongs to the file browser, not to the list.
    if (!m_folderOpener(QUrl::fromLocalFile(folder)))
        Prompter::show(Prompter::Icon::Warning, nullptr, tr("Calculation VORN"),
            tr("The folder %1 could not be opened.").arg(QDir::toNativeSeparators(folder)), tr("Ok"));
}

QRect ListViewRecent::pinRect(const QModelIndex &index) const
{
    const QRect row = visualRect(index);
    // A row that is not visible gives an empty rect, which contains no point and draws no mark.
    if (row.isEmpty())
        return QRect();
    return QRect(row.left(), row.top(), PinColumnWidth, row.height());
}

void ListViewRecent::mouseMoveEvent(QMouseEvent *event)
{
    m_lastMouse = event->pos();
    viewport()->update();
    QListView::mouseMoveEvent(event);
}

void ListViewRecent::leaveEvent(QEvent *event)
{
    // (-1, -1) lies on no row, so the next paint shows no hover mark.
    m_lastMouse = QPoint(-1, -1);
    viewport()->update();
    QListView::leaveEvent(event);
}

void ListViewRecent::mousePressEvent(QMouseEvent *event)
{
    m_releaseEndsMenu = false;
    if (event->button() == Qt::RightButton) {
        const QModelIndex index = indexAt(event->pos());
        // A right press on a row runs the menu and skips the base handling. The flag makes the
        // release of that press do nothing.
        if (index.isValid()) {
            m_releaseEndsMenu = true;
            runContextMenu(index, event->globalPos());
            return;
        }
    }
    QListView::mousePressEvent(event);
}

void ListViewRecent::mouseReleaseEvent(QMouseEvent *event)
{
    m_lastMouse = event->pos();
    // The release of the press that opened the context menu opens nothing.
    if (m_releaseEndsMenu) {
        m_releaseEndsMenu = false;
        return;
    }
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid() && pinRect(index).contains(event->pos())) {
        // A release in the pin column flips the row's pin and repaints; the solution is not
        // opened.
        m_model->setData(index, !index.data(PinnedRole).toBool(), PinnedRole);
        viewport()->update();
    } else {
        // Opening a solution adds it to this list, which moves the rows under the index.
        emit clickOpenSolution(index);
    }
    clearSelection();
    setCurrentIndex(QModelIndex());
}

void ListViewRecent::runContextMenu(const QModelIndex &index, const QPoint &globalPos)
{
    const QPersistentModelIndex row(index);
    RightClickListRecent menu;
    // The menu runner returns the chosen action, or null when the menu is dismissed.
    QAction *chosen = m_menuRunner(&menu, globalPos);
    // The persistent index turns invalid if the row was removed while the menu was open; then
    // nothing is done.
    if (!chosen || !row.isValid())
        return;
    if (chosen == menu.openAction()) {
        const QString path = row.data(PathRole).toString();
        if (!path.isEmpty())
            emit openRecentSolutionSignal(path);
    } else if (chosen == menu.openFolderAction()) {
        openContainingFolder(row);
    } else if (chosen == menu.removeAction()) {
        m_model->removeRow(row.row());
    }
}

namespace {

// A mark of the pin column's width, in the middle of its row's height.
QRect markRect(const QRect &pinColumn)
{
    const int side = ListViewRecent::PinColumnWidth;
    // A square of the column's width is centred vertically. For example, a 30-pixel row with a
    // 20-pixel side gives top + 5.
    return QRect(pinColumn.left(), pinColumn.top() + (pinColumn.height() - side) / 2, side, side);
}

} // namespace

void ListViewRecent::paintEvent(QPaintEvent *event)
{
    QListView::paintEvent(event);
    QPainter painter(viewport());
    // The row under the last mouse position is found before the marks are drawn.
    const QModelIndex hovered = indexAt(m_lastMouse);
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QModelIndex index = m_model->index(row, 0);
        if (!index.data(PinnedRole).toBool())
            continue;
        const QRect mark = pinRect(index);
        if (!mark.isEmpty())
            painter.drawImage(markRect(mark), m_pinMark);
    }
    // The hover mark only appears on an unpinned row; a pinned row already shows its pin mark.
    if (hovered.isValid() && !hovered.data(PinnedRole).toBool())
        painter.drawImage(markRect(pinRect(hovered)), m_hoverMark);
}
