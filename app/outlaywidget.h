// The modal order dialog: the calculation of one line controller of the open solution, one
// recommended cable put on its whole scheme, and the controller's order saved as TXT or HTML.
#pragma once

#include <QDialog>
#include <QDomDocument>
#include <QDomElement>
#include <QPersistentModelIndex>
#include <QScopedPointer>
#include <QStringList>

class OrderFill;
class QAbstractItemModel;
class QSortFilterProxyModel;
class QTableView;
class QWidget;
class SelectorCalculateCabel;

namespace Ui {
class OutlayWidget;
class VyxOrder;
class ProjectOrder;
class SolutionOrder;
}

class OutlayWidget : public QDialog
{
    Q_OBJECT
public:
    explicit OutlayWidget(QWidget *parent = nullptr);
    ~OutlayWidget() override;

    // Shows the solution model (not owned) in the tree, the page of its top row, and makes the
    // selector that puts a recommended cable on a whole scheme.
    void connectCableSignals(QAbstractItemModel *model);
    // Selects a valid index in the tree and shows its page.
    void setCurrentIndex(const QModelIndex &index);
    // The "Detail" tab of a controller, from the page's current fill.
    void fillVyxOrder(const QModelIndex &index);

signals:
    // A cable was put on the whole scheme of this controller.
    void schemeChanged(const QModelIndex &controller);

public slots:
    void currentChanged(const QModelIndex &index);
    void saveOrderAll();
    void saveCurrentVyxOrder();
    QString getTypeFileFormat(const QString &path);
    void saveSolutionOrderOnTxt(const QString &path);
    void saveSolutionOrderOnHtml(const QString &path);
    void saveVyxOrderOnTxt(const QString &path);
    void saveVyxOrderOnHtml(const QString &path);
    QDomElement createTable(
        const QStringList &headers, const QStringList &values, QDomDocument document, const QString &caption);
    // The "Main" tab of a controller, from a new fill that replaces the previous one.
    void constructVyxOrder(const QModelIndex &index);
    void updateSecondTabWithNewCable();

private:
    // Headers that sort their table on a click; the table starts in its model's order.
    static void prepareTable(QTableView *view, QSortFilterProxyModel *proxy);
    void writeDocument(const QString &path, const QByteArray &bytes);

    QScopedPointer<Ui::OutlayWidget> m_form;
    QScopedPointer<Ui::VyxOrder> m_vyx;
    QScopedPointer<Ui::ProjectOrder> m_project;
    QScopedPointer<Ui::SolutionOrder> m_solution;
    QWidget *m_vyxPage = nullptr;
    QWidget *m_projectPage = nullptr;
    QWidget *m_solutionPage = nullptr;

    // One per table: the views keep their proxies (and selection models) while fills come and go.
    QSortFilterProxyModel *m_piecesProxy = nullptr;
    QSortFilterProxyModel *m_totalsProxy = nullptr;
    QSortFilterProxyModel *m_recommendedProxy = nullptr;
    QSortFilterProxyModel *m_selectionProxy = nullptr;

    QAbstractItemModel *m_model = nullptr;
    QPersistentModelIndex m_current;
    // The fill whose models the controller page shows, and its controller.
    QScopedPointer<OrderFill> m_fill;
    QPersistentModelIndex m_fillController;
    QScopedPointer<SelectorCalculateCabel> m_selector;
};
