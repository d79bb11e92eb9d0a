// The start page's list of recently used solutions: newest first, pinned rows never pushed out,
// a click opens a row, the pin column at the left of each row toggles its pin.
#pragma once

#include "menurunner.h"
#include "recentelement.h"

#include <QImage>
#include <QListView>
#include <QPoint>
#include <QUrl>

#include <functional>

class QStandardItem;
class QStandardItemModel;

class ListViewRecent : public QListView
{
    Q_OBJECT
public:
    using RecentElement = ::RecentElement;
    // Opens a folder in the desktop's file browser; false when that failed.
    using FolderOpener = std::function<bool(const QUrl &)>;

    enum Role : int { PathRole = Qt::UserRole, PinnedRole = Qt::UserRole + 1 };
    static constexpr int MaximumRows = 10;
    // Width of the pin column at the left of each row, and the size of its marks.
    static constexpr int PinColumnWidth = 16;

    explicit ListViewRecent(QWidget *parent = nullptr);
    ~ListViewRecent() override;

    QStandardItemModel *viewModel() const { return m_model; }
    // Shows model instead of the list's own one; the caller keeps it alive while it is shown.
    void setViewModel(QStandardItemModel *model);

    // Moves the row with the element's name and path to the top; false when there is none.
    bool moveToTop(const RecentElement &element);
    void openContainingFolder(const QModelIndex &index);

    void setMenuRunner(const MenuRunner &runner) { m_menuRunner = runner; }
    void setFolderOpener(const FolderOpener &opener) { m_folderOpener = opener; }
    static FolderOpener desktopFolderOpener();

    // Where a row's pin mark is drawn and clicked, in viewport coordinates.
    QRect pinRect(const QModelIndex &index) const;

signals:
    void openRecentSolutionSignal(QString path);
    void clickOpenSolution(const QModelIndex &index);

public slots:
    void openRecentSolution(const QModelIndex &index);
    void addRecentElement(ListViewRecent::RecentElement element);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    static QList<QStandardItem *> makeRow(const QString &name, const QString &path, bool pinned);
    void runContextMenu(const QModelIndex &index, const QPoint &globalPos);

    QStandardItemModel *m_model = nullptr;
    // The list's own model, shown until another is set.
    QStandardItemModel *m_ownModel = nullptr;
    QPoint m_lastMouse { -1, -1 };
    bool m_releaseEndsMenu = false;
    QImage m_hoverMark;
    QImage m_pinMark;
    MenuRunner m_menuRunner = execMenuRunner();
    FolderOpener m_folderOpener = desktopFolderOpener();
};
