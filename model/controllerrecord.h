// What the line-controller dialog edits: the record the solution manager hands it and takes back.
#pragma once

#include "tileitem.h"
#include "vyxitem.h"

#include <QModelIndex>
#include <QString>

#include <functional>

struct ControllerRecord
{
    QString name;
    int countSens = 0; // kept by the controller, never shown or changed by the dialog
    double voltageDownV = 2.0;
    double capacityUf = 0.1;
    double resistanceOhm = 200;
    double consumptionMa = 64;
    int maxCountAddress = 127;
    TileItem::DataLineStruct defaultCable;
    VyxItem::Temperature material { 3.8, 20 };
};

// Runs the dialog modally under the window title title, for the project whose controllers' names
// it must not repeat and the edited controller (invalid when adding). An edit is prefilled from
// record; true, with record holding the dialog's contents, when it was accepted.
using ControllerRunner = std::function<bool(
    const QString &title, const QModelIndex &project, const QModelIndex &controller, ControllerRecord &record)>;
