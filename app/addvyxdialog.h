// The modal dialog in which the user names a line controller and sets its limits, its default
// cable from the component base and the cable material.
#pragma once

#include "controllerrecord.h"
#include "dialogrunner.h"

#include <QDialog>
#include <QPersistentModelIndex>
#include <QScopedPointer>

class QStandardItemModel;

namespace Ui {
class AddVyxDialog;
}

class AddVyxDialog : public QDialog
{
    Q_OBJECT
public:
    using DataDialog = ControllerRecord;

    // project: whose controllers' names the new name must not repeat; controller: the edited one,
    // invalid when a new one is added.
    AddVyxDialog(QModelIndex project, QModelIndex controller, QWidget *parent = nullptr);
    ~AddVyxDialog() override;

    void setParam(const DataDialog &data);
    DataDialog getParam() const;

    // Appends the cables of the base file to the cable table; false when the file is missing or
    // cannot be used (the latter is told to the user).
    bool loadBaseCables(const QString &path);

    // What the solution manager runs for "Add" and "Edit": a dialog of its own per call, run by run.
    static ControllerRunner runner(const DialogRunner &run = execDialogRunner());

    // The cable text of the combo box: name, size and the figures per km.
    static QString cableText(const TileItem::DataLineStruct &cable);

    QStandardItemModel *cableModel() const { return m_cables; }

public slots:
    void setParamFromGBox(int index);
    void checkDataDialog();
    void setMessageAppromo();
    void extraSettingsView(bool shown);

private:
    void fillMaterials();
    void fillCableBox();
    void selectCable(const TileItem::DataLineStruct &cable);
    void warn(const QString &text);

    QScopedPointer<Ui::AddVyxDialog> m_form;
    QStandardItemModel *m_cables = nullptr;
    QPersistentModelIndex m_project;
    QPersistentModelIndex m_controller;
    // The combo item of a stored default cable that the base does not hold, or -1.
    int m_storedCableItem = -1;
};
