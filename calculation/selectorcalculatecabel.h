// Puts one cable, picked in a table of cables, on every line and every group of several units of
// a line controller's scheme, after asking.
#pragma once

#include "tileitem.h"

#include <QModelIndex>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPointer>

class QAbstractItemModel;
class QItemSelectionModel;

class SelectorCalculateCabel : public QObject
{
    Q_OBJECT
public:
    explicit SelectorCalculateCabel(QAbstractItemModel *model);

    void setRootIndex(const QModelIndex &root);
    QModelIndex rootIndex() const { return m_root; }
    // The table the cable is picked in: whole rows of name, size, resistance, capacity (any
    // model, a sorting proxy included).
    void setSelectionModel(QItemSelectionModel *selection);
    // Forgets the controller and the table: each fill of the order page starts afresh.
    void reset();
    // Writes the held cable below index, depth first.
    void applyCable(const QModelIndex &index);

signals:
    void updateDataCable(const QModelIndex &root);
    void changeNewCableForAllScheme();
    // The controller's scheme was changed in place: open tabs of it rebuild and record the change,
    // and the solution is modified.
    void schemeChanged(const QModelIndex &controller);

public slots:
    // Reads the cable from the row of the first selected index, asks, and on Yes puts it on the
    // controller's scheme and emits the three signals; warns when nothing is selected. Needs a
    // controller and a table; the held cable is forgotten afterwards.
    void currentSelectedCable();

private:
    QAbstractItemModel *m_model = nullptr;
    QPointer<QItemSelectionModel> m_selection;
    QPersistentModelIndex m_root;
    TileItem::DataLineStruct m_cable;
};
