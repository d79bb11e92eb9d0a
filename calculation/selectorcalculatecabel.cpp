#include "selectorcalculatecabel.h"

#include "linecable.h"
#include "prompter.h"
#include "treeitem.h"

#include <QAbstractItemModel>
#include <QItemSelectionModel>

SelectorCalculateCabel::SelectorCalculateCabel(QAbstractItemModel *model)
    : QObject(nullptr)
    , m_model(model)
{
}

void SelectorCalculateCabel::setRootIndex(const QModelIndex &root)
{
    m_root = root;
}

void SelectorCalculateCabel::setSelectionModel(QItemSelectionModel *selection)
{
    m_selection = selection;
}

void SelectorCalculateCabel::reset()
{
    m_root = QPersistentModelIndex();
    m_selection = nullptr;
    m_cable = TileItem::DataLineStruct();
}

void SelectorCalculateCabel::currentSelectedCable()
{
    // Without a controller there is no scheme to put the cable on.
    if (!m_selection || !m_root.isValid())
        return;
    const QModelIndexList selected = m_selection->selectedIndexes();
    if (selected.isEmpty()) {
        Prompter::show(Prompter::Icon::Warning, nullptr, tr("Warning"), tr("Please, select cable."), tr("Ok"));
        return;
    }

    // Whichever cell was clicked, the cable is the whole row: read from the selection's own model,
    // which may be a sorting proxy over the cables.
    const QModelIndex first = selected.first();
    const QAbstractItemModel *table = m_selection->model();
    const auto cell = [&](int column) { return table->index(first.row(), column, first.parent()).data(Qt::EditRole); };
    m_cable.nameCable = cell(0).toString();
    m_cable.size = cell(1).toDouble();
    m_cable.resistance = cell(2).toDouble();
    m_cable.capacity = cell(3).toDouble();

    const Prompter::Message question = Prompter::question(Prompter::Icon::Warning, nullptr, tr("Warning"),
        tr("ALL cables in the scheme will be replaced by the selected brand, continue?"), { tr("Yes"), tr("No") });
    if (Prompter::current()->ask(question) == 0) {
        const QModelIndex root = m_root;
        applyCable(root);
        emit updateDataCable(root);
        emit changeNewCableForAllScheme();
        emit schemeChanged(root);
    }
    m_cable = TileItem::DataLineStruct();
}

void SelectorCalculateCabel::applyCable(const QModelIndex &index)
{
    if (!m_model || !index.isValid())
        return;
    // Only tiles carry cables; the controller and the channels answer the same roles with
    // other meanings.
    if (m_model->data(index, TreeItem::RoleItemType).toInt() == TreeItem::TileItem) {
        const int kind = m_model->data(index, TileRole::TypeTile).toInt();
        if (kind == TileItem::TileLine) {
            m_cable.length = m_model->data(index, TileRole::Length).toDouble();
            m_model->setData(index, QVariant::fromValue(m_cable), TileRole::LineData);
        } else if (kind == TileItem::TileAddressUnit && m_model->data(index, TileRole::Count).toInt() != 1) {
            // A single unit has no segments to cable; a group of 0 units still takes the cable.
            m_cable.length = m_model->data(index, TileRole::Length).toDouble();
            LineCable::write(m_model, index, m_cable, TileRole::LengthUnclamped);
        }
    }
    const int rows = m_model->rowCount(index);
    for (int row = 0; row < rows; ++row)
        applyCable(m_model->index(row, 0, index));
}
