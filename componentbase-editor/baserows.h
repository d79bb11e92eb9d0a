// The rows of the editor's two tables: built from the file's records and from the entry dialogs,
// read back for saving, for the dialogs and for the duplicate search.
#pragma once

#include "componentbase.h"
#include "newcablewizard.h"
#include "newsensorwizard.h"

#include <QList>

class QStandardItem;
class QStandardItemModel;

namespace BaseRows {

enum CableColumn { CableName, CableSize, CableResistance, CableCapacity, CableColumnCount };
enum SensorColumn {
    SensorName,
    SensorConsumption,
    SensorAddressCount,
    SensorInsulator,
    SensorIconPath,
    SensorType,
    SensorColumnCount
};

// Set on the name cell of a row read with an invalid number: its number cells hold the file's texts,
// which the file gets back until the row is edited.
constexpr int KeepsTextsRole = Qt::UserRole + 10;

// A row as the file holds it: texts.
QList<QStandardItem *> cableRow(const CableRecord &cable);
QList<QStandardItem *> sensorRow(const AddressUnitKind &kind);

// A new row from an entry dialog: numbers as texts in the general 6-digit form.
QList<QStandardItem *> appendedCableRow(const CableRecord &data);
QList<QStandardItem *> appendedSensorRow(const NewSensorWizard::SensorData &data);

// Overwrites a row with an entry dialog's record: numbers as numbers.
void writeCableRow(QStandardItemModel *model, int row, const CableRecord &data);
void writeSensorRow(QStandardItemModel *model, int row, const NewSensorWizard::SensorData &data);

// What the dialogs show for a row.
NewSensorWizard::SensorData sensorData(const QStandardItemModel *model, int row);

// What the file gets for a row; also what the cable dialog shows.
CableRecord cableRecord(const QStandardItemModel *model, int row);
AddressUnitKind kindRecord(const QStandardItemModel *model, int row);

// The first row that the file would hold as the same record (numbers compared at the precision the
// file keeps); -1 when there is none.
int findCable(const QStandardItemModel *model, const CableRecord &data);
int findKind(const QStandardItemModel *model, const NewSensorWizard::SensorData &data);

// The type list's position of a type text; -1 for a text that is not in the list.
int typeCodeOf(const QString &typeText);

} // namespace BaseRows
