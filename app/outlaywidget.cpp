/*
 * Shows a solution's tree and one page for the clicked item: a solution's name, folder and project
 * count, a project's name and child count, or the order for a Vyx item. connectCableSignals must
 * come first, since it sets the tree model, builds the SelectorCalculateCabel and shows the first
 * item. For a Vyx item an OrderFill computes the order and its tables, which reach the views only
 * through four WholeTextTips proxies. The selector works on the recommended table's selection, and
 * its signals rebuild the page; the File menu saves the shown order as TXT or HTML.
 */
#include "outlaywidget.h"

#include "ui_outlaywidget.h"
#include "ui_projectorder.h"
#include "ui_solutionorder.h"
#include "ui_vyxorder.h"

#include "apppaths.h"
#include "orderdocument.h"
#include "projectitem.h"
#include "prompter.h"
#include "selectorcalculatecabel.h"
#include "solutionitem.h"
#include "treeitem.h"
#include "vyxitem.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

namespace {

const char OutlayIcon[] = "./Resources/IconWindow/outlay_icon.png";

// The tables share the dialog's width, so a long cable name is cut short: its tooltip shows it whole.
class WholeTextTips : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    // A cell without a tooltip of its own gets its display text as tooltip, and any tooltip the
    // source gives is kept.
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == Qt::ToolTipRole && !QSortFilterProxyModel::data(index, role).isValid())
            return QSortFilterProxyModel::data(index, Qt::DisplayRole);
        return QSortFilterProxyModel::data(index, role);
    }
};

QString redOrGreen(bool over)
{
    // true, meaning the value is over its limit, gives red; false gives green.
    return over ? QStringLiteral("color: red;") : QStringLiteral("color: green;");
}

// A name typed without a suffix takes the one of the chosen filter: "*.html" gives ".html".
QString withFilterSuffix(const QString &path, const QString &filter)
{
    // Only the file name is checked, so a dot in a folder does not count. "out.d/report" with
    // "HTML files (*.html)" gives "out.d/report.html", while "report.txt" stays as it is under
    // either filter.
    if (QFileInfo(path).fileName().contains(QLatin1Char('.')))
        return path;
    // The first "*.word" in the filter wins. A filter without one leaves the path unchanged.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    const QRegularExpressionMatch match = pattern.match(filter);
    return match.hasMatch() ? path + QLatin1Char('.') + match.captured(1) : path;
}

} // namespace

OutlayWidget::OutlayWidget(QWidget *parent)
    : QDialog(parent)
    , m_form(new Ui::OutlayWidget)
    , m_vyx(new Ui::VyxOrder)
    , m_project(new Ui::ProjectOrder)
    , m_solution(new Ui::SolutionOrder)
{
    m_form->setupUi(this);
    setWindowIcon(QIcon(AppPaths::resolve(QString::fromLatin1(OutlayIcon))));

    // A QDialog has no menu bar of its own, so the layout carries this one.
    auto *menuBar = new QMenuBar(this);
    QMenu *file = menuBar->addMenu(tr("File"));
    file->addAction(m_form->actionSaveOrder);
    file->addAction(m_form->actionClose);
    layout()->setMenuBar(menuBar);

    // The pages are made without a parent and handed to the stacked widget; the solution page
    // shows until an item is chosen.
    m_vyxPage = new QWidget;
    m_vyx->setupUi(m_vyxPage);
    m_projectPage = new QWidget;
    m_project->setupUi(m_projectPage);
    m_solutionPage = new QWidget;
    m_solution->setupUi(m_solutionPage);
    m_form->pages->addWidget(m_solutionPage);
    m_form->pages->addWidget(m_projectPage);
    m_form->pages->addWidget(m_vyxPage);
    m_form->pages->setCurrentWidget(m_solutionPage);

    // The proxies belong to the dialog, while the models behind them belong to whichever fill is
    // current.
    m_piecesProxy = new WholeTextTips(this);
    m_totalsProxy = new WholeTextTips(this);
    m_recommendedProxy = new WholeTextTips(this);
    m_selectionProxy = new WholeTextTips(this);
    prepareTable(m_vyx->usedView, m_piecesProxy);
    prepareTable(m_vyx->totalsView, m_totalsProxy);
    prepareTable(m_vyx->recommendedView, m_recommendedProxy);
    prepareTable(m_vyx->selectionView, m_selectionProxy);
    // The columns share the width, so there is nothing to scroll sideways.
    for (QTableView *view : { m_vyx->usedView, m_vyx->totalsView, m_vyx->recommendedView }) {
        view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    // The numbers take the width they need; the names share the rest with the last column.
    m_vyx->selectionView->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Stays off until a fill offers a non-empty recommended table.
    m_vyx->applyButton->setEnabled(false);

    connect(m_form->actionSaveOrder, &QAction::triggered, this, &OutlayWidget::saveCurrentVyxOrder);
    connect(m_form->actionClose, &QAction::triggered, this, &QDialog::accept);
    // The tree is narrow: a long name widens its column and the tree scrolls sideways, rather than
    // the name being cut short.
    m_form->treeView->header()->setStretchLastSection(false);
    m_form->treeView->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Only a click changes the page; keyboard moves through the tree do not call currentChanged.
    connect(m_form->treeView, &QTreeView::clicked, this, &OutlayWidget::currentChanged);
}

OutlayWidget::~OutlayWidget()
{
    // The views let go of the fill's models before the fill deletes them.
    for (QSortFilterProxyModel *proxy : { m_piecesProxy, m_totalsProxy, m_recommendedProxy, m_selectionProxy })
        proxy->setSourceModel(nullptr);
}

void OutlayWidget::prepareTable(QTableView *view, QSortFilterProxyModel *proxy)
{
    // Sorting reorders the proxy only, so the fill's models keep their own row order.
    view->setModel(proxy);
    view->verticalHeader()->hide();
    // A header click sorts by that column; no column is sorted before the first click.
    view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    view->setSortingEnabled(true);
}

void OutlayWidget::connectCableSignals(QAbstractItemModel *model)
{
    // setCurrentIndex later accepts only indexes of this model.
    m_model = model;
    m_form->treeView->setModel(model);

    // reset deletes the previous selector and its connections with it, so each call leaves a
    // single apply connection.
    m_selector.reset(new SelectorCalculateCabel(model));
    connect(
        m_vyx->applyButton, &QPushButton::clicked, m_selector.data(), &SelectorCalculateCabel::currentSelectedCable);
    connect(m_selector.data(), &SelectorCalculateCabel::changeNewCableForAllScheme, this,
        &OutlayWidget::updateSecondTabWithNewCable);
    connect(m_selector.data(), &SelectorCalculateCabel::updateDataCable, this, &OutlayWidget::constructVyxOrder);
    connect(m_selector.data(), &SelectorCalculateCabel::schemeChanged, this, &OutlayWidget::schemeChanged);

    // Shows the first top-level item. With a null model the invalid index only clears m_current.
    currentChanged(model ? model->index(0, 0) : QModelIndex());
}

void OutlayWidget::setCurrentIndex(const QModelIndex &index)
{
    QItemSelectionModel *selection = m_form->treeView->selectionModel();
    // An invalid index, a view without a selection model, or an index of any model but the shown
    // one is ignored.
    if (!index.isValid() || !selection || index.model() != m_model)
        return;
    // One item stands selected: the one whose page is shown.
    selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    m_form->treeView->scrollTo(index);
    currentChanged(index);
}

void OutlayWidget::currentChanged(const QModelIndex &index)
{
    if (index.isValid()) {
        // Saving is off for every page but a Vyx one. An invalid index leaves the page and the
        // action as they were.
        m_form->actionSaveOrder->setEnabled(false);
        const QAbstractItemModel *model = index.model();
        switch (index.data(TreeItem::RoleItemType).toInt()) {
        case TreeItem::VyxItem:
            m_form->pages->setCurrentWidget(m_vyxPage);
            // constructVyxOrder builds a fresh fill, so fillVyxOrder finds m_fillController equal
            // to index and fills the labels without building again.
            constructVyxOrder(index);
            fillVyxOrder(index);
            m_form->actionSaveOrder->setEnabled(true);
            break;
        case TreeItem::ProjectItem:
            m_form->pages->setCurrentWidget(m_projectPage);
            m_project->nameValue->setText(index.data(ProjectRole::Name).toString());
            // The count is the number of child rows under the clicked item.
            m_project->vyxCountValue->setText(QString::number(model->rowCount(index)));
            break;
        case TreeItem::SolutionItem:
            m_form->pages->setCurrentWidget(m_solutionPage);
            m_solution->nameValue->setText(index.data(SolutionRole::Name).toString());
            m_solution->pathValue->setText(index.data(SolutionRole::Folder).toString());
            m_solution->projectCountValue->setText(QString::number(model->rowCount(index)));
            break;
        default:
            break;
        }
    }
    // Kept even when invalid; updateSecondTabWithNewCable then does nothing.
    m_current = index;
}

void OutlayWidget::constructVyxOrder(const QModelIndex &index)
{
    // Without a model or a valid index, the previous fill and its tables stay shown.
    if (!m_model || !index.isValid())
        return;
    // The new fill's models are shown before the previous fill deletes its own.
    QScopedPointer<OrderFill> fill(new OrderFill(m_model, index));
    const VyxOrder &order = fill->order();

    // A selection made in the previous fill's table must not pick a cable for this controller.
    if (m_selector)
        m_selector->reset();

    m_vyx->messageLabel->setText(order.verdict);
    m_vyx->messageLabel->setStyleSheet(QStringLiteral("color: ") + order.verdictColor.name());
    m_piecesProxy->setSourceModel(fill->pieces());
    m_totalsProxy->setSourceModel(fill->totals());

    // An order with an error shows an empty recommended table and leaves the selector unbound,
    // while the selection table still lists the suitable cables.
    QStandardItemModel *suitable = order.error ? nullptr : fill->suitable();
    m_recommendedProxy->setSourceModel(suitable);
    m_selectionProxy->setSourceModel(fill->suitable());
    if (suitable) {
        // Each new fill shows the recommended cables sorted on the second column, rising.
        m_vyx->recommendedView->sortByColumn(1, Qt::AscendingOrder);
        if (m_selector) {
            // The selector is tied to this item and to the recommended view's selection.
            m_selector->setRootIndex(index);
            m_selector->setSelectionModel(m_vyx->recommendedView->selectionModel());
        }
    }
    // Three recommended cables enable apply, for example; an error order or an empty table
    // disables it.
    m_vyx->applyButton->setEnabled(suitable && suitable->rowCount() > 0);

    // After the swap the local pointer holds the previous fill, deleted on return once the proxies
    // already show the new models.
    m_fill.swap(fill);
    // Records which item the fill belongs to, for fillVyxOrder's check.
    m_fillController = index;
}

void OutlayWidget::fillVyxOrder(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // Builds only when there is no fill or it belongs to another item.
    if (!m_fill || m_fillController != index)
        constructVyxOrder(index);
    if (!m_fill)
        return;
    const VyxOrder &order = m_fill->order();

    m_vyx->vyxNameValue->setText(order.vyxName);
    m_vyx->solutionNameValue->setText(order.solutionName);
    m_vyx->projectNameValue->setText(order.projectName);

    m_vyx->maxCapacityValue->setText(order.maxCapacity);
    m_vyx->maxResistanceValue->setText(order.maxResistance);
    m_vyx->maxPowerValue->setText(order.maxPower);
    m_vyx->maxCountValue->setText(order.maxCount);
    m_vyx->maxDropValue->setText(order.maxDrop);

    m_vyx->sumCapacityValue->setText(order.sumCapacity);
    // Each value is coloured by its own over flag from the order.
    m_vyx->sumCapacityValue->setStyleSheet(redOrGreen(order.capacityOver));
    m_vyx->sumResistanceValue->setText(order.sumResistance);
    m_vyx->sumResistanceValue->setStyleSheet(redOrGreen(order.resistanceOver));
    m_vyx->powerValue->setText(order.power);
    m_vyx->powerValue->setStyleSheet(redOrGreen(order.powerOver));
    m_vyx->countAddressesValue->setText(order.countAddresses);
    m_vyx->countAddressesValue->setStyleSheet(redOrGreen(order.addressesOver));
    m_vyx->maxVoltageDropValue->setText(order.maxVoltageDrop);
    m_vyx->maxVoltageDropValue->setStyleSheet(redOrGreen(order.dropOver));

    m_vyx->verdictLabel->setText(order.verdict);
    m_vyx->verdictLabel->setStyleSheet(QStringLiteral("color: ") + order.verdictColor.name());

    // The selection table shows only when the order lists suitable cables and the proxy has rows.
    // Otherwise it is hidden, and a red message says none were found.
    const bool cables = !order.suitable.isEmpty() && m_selectionProxy->rowCount() > 0;
    m_vyx->selectionView->setVisible(cables);
    if (cables) {
        // Column 0 stretches over the rest, and the other columns keep the ResizeToContents mode
        // set in the constructor.
        m_vyx->selectionView->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
        m_vyx->selectionMessage->setStyleSheet(redOrGreen(false));
        m_vyx->selectionMessage->setText(tr("Also, you can use the cables for the whole circuit"));
    } else {
        m_vyx->selectionMessage->setStyleSheet(redOrGreen(true));
        m_vyx->selectionMessage->setText(tr("Suitable cables not found."));
    }
}

void OutlayWidget::updateSecondTabWithNewCable()
{
    // Only a shown Vyx item is rebuilt, through currentChanged, which makes a new fill so the
    // changed cable appears. Other pages stay as they are.
    if (m_current.isValid() && m_current.data(TreeItem::RoleItemType).toInt() == TreeItem::VyxItem)
        currentChanged(m_current);
}

void OutlayWidget::saveOrderAll()
{
    // The whole solution has no order document of its own: nothing offers it, and nothing is
    // written rather than an empty file.
}

void OutlayWidget::saveSolutionOrderOnTxt(const QString &)
{
}

void OutlayWidget::saveSolutionOrderOnHtml(const QString &)
{
}

void OutlayWidget::saveCurrentVyxOrder()
{
    Prompter::FileRequest request;
    request.parent = this;
    request.caption = tr("Order document");
    request.filter = tr("TXT files (*.txt);;HTML files (*.html)");
    const Prompter::SaveChoice choice = Prompter::current()->saveFileChoice(request);
    // An empty name means the dialog was cancelled.
    if (choice.fileName.isEmpty())
        return;

    const QString path = withFilterSuffix(choice.fileName, choice.selectedFilter);
    // The final path's suffix decides the format, not the filter: "plan.txt" saved under the HTML
    // filter is written as TXT. Any other suffix gets the warning, and nothing is written.
    const QString type = getTypeFileFormat(path);
    if (type == QLatin1String("txt")) {
        saveVyxOrderOnTxt(path);
    } else if (type == QLatin1String("html")) {
        saveVyxOrderOnHtml(path);
    } else {
        Prompter::show(Prompter::Icon::Warning, this, tr("Warning"),
            tr("The order is saved as a TXT or HTML file: give the file the suffix .txt or .html."), tr("Ok"),
            AppPaths::resolve(QString::fromLatin1(OutlayIcon)));
    }
}

QString OutlayWidget::getTypeFileFormat(const QString &path)
{
    return OrderDocument::typeOfPath(path);
}

void OutlayWidget::saveVyxOrderOnTxt(const QString &path)
{
    // Before any Vyx item has been shown there is no fill and nothing is written. Otherwise the
    // order written is that of the fill now shown.
    if (path.isEmpty() || !m_fill)
        return;
    writeDocument(path, OrderDocument::toTxt(m_fill->order()));
}

void OutlayWidget::saveVyxOrderOnHtml(const QString &path)
{
    if (path.isEmpty() || !m_fill)
        return;
    writeDocument(path, OrderDocument::toHtml(m_fill->order()));
}

void OutlayWidget::writeDocument(const QString &path, const QByteArray &bytes)
{
    // Only a failed write is reported, in a window without a parent.
    if (!OrderDocument::write(path, bytes))
        Prompter::show(Prompter::Icon::NoIcon, nullptr, tr("Error"), tr("File order is not save!"), tr("Ok"),
            AppPaths::resolve(QString::fromLatin1(OutlayIcon)));
}

QDomElement OutlayWidget::createTable(
    const QStringList &headers, const QStringList &values, QDomDocument document, const QString &caption)
{
    // The table is created with document but not inserted into it; the caller places the returned
    // element. A QDomDocument copy refers to the same document.
    QDomElement table = document.createElement(QStringLiteral("table"));
    table.setAttribute(QStringLiteral("border"), QStringLiteral("1"));
    table.setAttribute(QStringLiteral("width"), QStringLiteral("50%"));
    table.setAttribute(QStringLiteral("cellpadding"), QStringLiteral("5"));
    QDomElement captionElement = document.createElement(QStringLiteral("caption"));
    captionElement.appendChild(document.createTextNode(caption));
    table.appendChild(captionElement);
    // One row per header, a th with the header and a td with the value at the same index.
    // values.value gives an empty string when values is shorter, and extra values are ignored.
    for (int i = 0; i < headers.size(); ++i) {
        QDomElement row = document.createElement(QStringLiteral("tr"));
        QDomElement header = document.createElement(QStringLiteral("th"));
        header.appendChild(document.createTextNode(headers.at(i)));
        QDomElement value = document.createElement(QStringLiteral("td"));
        value.appendChild(document.createTextNode(values.value(i)));
        row.appendChild(header);
        row.appendChild(value);
        table.appendChild(row);
    }
    return table;
}
