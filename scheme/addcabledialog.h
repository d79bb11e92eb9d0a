// The modal dialog in which the user picks a cable of the component base and enters a length, for
// a line or for the cable between the units of an address-unit group.
#pragma once

#include "basegenerations.h"
#include "tileitem.h"

#include <QDialog>
#include <QItemSelection>
#include <QScopedPointer>

class BaseGenerations;
class QItemSelectionModel;
class QStandardItemModel;
class QTableView;

namespace Ui {
class AddCableForm;
}

class AddCableDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AddCableDialog(QWidget *parent = nullptr);
    ~AddCableDialog() override;

    // Whose base generations decide when the table is reloaded; Tarrow's shared counter unless a
    // test sets another. Not owned.
    void setGenerations(BaseGenerations *generations);

    // Looks at the base-changed flag and reloads the table when the base is newer than the one
    // shown; false when the flag could not be read (the table is kept).
    bool checkSharedBase();
    bool loadBaseCables(const QString &path);

    void clearCableSelection();
    void selectFirstCable();
    void setCurrentCable(const TileItem::DataLineStruct &cable);
    // The first selected row's cable with the typed length; an empty record without a selection.
    TileItem::DataLineStruct currentCable() const;
    void setGroupMessageVisible(bool visible);
    void setExtraSettings(bool on);
    bool isExtraSettings() const;

    // For tests and the owner's settings.
    QTableView *tableView() const { return m_view; }
    QStandardItemModel *cableModel() const { return m_model; }
    void setLengthText(const QString &text);
    QString lengthText() const;

public slots:
    void acceptCheckData();
    void changeCurrentSelection(const QItemSelection &selected, const QItemSelection &deselected);
    void openExtraSettings(bool on);

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Puts a new, empty model with its headers into the view and deletes the old one.
    void setModel(QStandardItemModel *model);
    // The user's base, else the starter base.
    void loadBase();
    void reloadBase();

    QStandardItemModel *m_model = nullptr;
    QItemSelectionModel *m_selection = nullptr;
    QTableView *m_view = nullptr;
    QScopedPointer<Ui::AddCableForm> m_form;
    BaseCopy m_base;
};
