/*
 * Builds the rows of the cable and sensor tables as BaseItem cells and reads them back as records.
 * Rows come from three places. File records keep their original number texts when keepsTexts is
 * set, and mark the name cell with KeepsTextsRole. Appended dialog entries get numbers formatted
 * by ComponentBaseFile. Overwritten rows get plain numbers and lose the mark. The readers turn
 * either form back into records, and the find functions compare at the file's precision to spot
 * duplicates.
 */
#include "baserows.h"

#include "addressunittypes.h"
#include "baseitem.h"
#include "componentbasefile.h"
#include "kindicon.h"

#include <QLocale>
#include <QStandardItemModel>

namespace BaseRows {

namespace {

QStandardItem *textItem(const QString &text)
{
    return new BaseItem(BaseItem::Text, text);
}

QStandardItem *numberItem(const QVariant &value)
{
    return new BaseItem(BaseItem::Number, value);
}

QStandardItem *nameItem(const QIcon &icon, const QString &name)
{
    return new BaseItem(icon, name);
}

// The shortest text that reads back as the same number.
QString plainNumber(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString cell(const QStandardItemModel *model, int row, int column)
{
    return model->data(model->index(row, column), Qt::DisplayRole).toString();
}

QVariant cellValue(const QStandardItemModel *model, int row, int column)
{
    return model->data(model->index(row, column), Qt::DisplayRole);
}

// Two numbers the file would write alike.
bool sameStored(double a, double b)
{
    return ComponentBaseFile::formatNumber(a) == ComponentBaseFile::formatNumber(b);
}

QIcon sensorIcon(const QString &iconPath, int typeCode)
{
    return KindIcon::icon(iconPath, typeCode);
}

} // namespace

int typeCodeOf(const QString &typeText)
{
    // An empty text maps to -1 without a lookup; indexOf also gives -1 for a text not in the list.
    return typeText.isEmpty() ? -1 : AddressUnitTypes::typeList().indexOf(typeText);
}

QList<QStandardItem *> cableRow(const CableRecord &cable)
{
    // The size cell always holds the file's text. Resistance and capacity hold the original texts
    // only for a row that keeps texts, otherwise the shortest text of the number.
    QList<QStandardItem *> row { textItem(cable.name), numberItem(cable.sizeText),
        numberItem(cable.keepsTexts ? cable.resistanceText : plainNumber(cable.resistanceOhmPerKm)),
        numberItem(cable.keepsTexts ? cable.capacityText : plainNumber(cable.capacityNfPerKm)) };
    if (cable.keepsTexts)
        row.at(CableName)->setData(true, KeepsTextsRole);
    return row;
}

QList<QStandardItem *> sensorRow(const AddressUnitKind &kind)
{
    QList<QStandardItem *> row { nameItem(sensorIcon(kind.iconPath, kind.typeCode), kind.name),
        numberItem(kind.keepsTexts ? kind.consumptionText : plainNumber(kind.consumptionMa)),
        numberItem(kind.keepsTexts ? kind.maxAddressCountText : QString::number(kind.maxAddressCount)),
        textItem(kind.hasInsulator ? QStringLiteral("1") : QStringLiteral("0")), textItem(kind.iconPath),
        // A kind without a valid type gets an empty type, never a neighbour's.
        textItem(AddressUnitTypes::caption(kind.typeCode)) };
    if (kind.keepsTexts)
        row.at(SensorName)->setData(true, KeepsTextsRole);
    return row;
}

QList<QStandardItem *> appendedCableRow(const CableRecord &data)
{
    return { textItem(data.name), numberItem(ComponentBaseFile::formatNumber(data.sizeMm)),
        numberItem(ComponentBaseFile::formatNumber(data.resistanceOhmPerKm)),
        numberItem(ComponentBaseFile::formatNumber(data.capacityNfPerKm)) };
}

QList<QStandardItem *> appendedSensorRow(const NewSensorWizard::SensorData &data)
{
    return { nameItem(sensorIcon(data.iconPath, data.typeIndex), data.name),
        numberItem(ComponentBaseFile::formatNumber(data.consumptionMa)),
        numberItem(QString::number(data.maxAddressCount)), new BaseItem(BaseItem::Text, data.hasInsulator),
        textItem(data.iconPath), textItem(AddressUnitTypes::caption(data.typeIndex)) };
}

void writeCableRow(QStandardItemModel *model, int row, const CableRecord &data)
{
    model->setData(model->index(row, CableName), data.name, Qt::DisplayRole);
    // Clearing the mark makes the file get the new numbers instead of the texts read earlier.
    model->setData(model->index(row, CableName), QVariant(), KeepsTextsRole);
    // Numbers are stored as doubles, so BaseItem sorts them by value and shows them in shortest
    // form.
    model->setData(model->index(row, CableSize), data.sizeMm, Qt::DisplayRole);
    model->setData(model->index(row, CableResistance), data.resistanceOhmPerKm, Qt::DisplayRole);
    model->setData(model->index(row, CableCapacity), data.capacityNfPerKm, Qt::DisplayRole);
}

void writeSensorRow(QStandardItemModel *model, int row, const NewSensorWizard::SensorData &data)
{
    const QModelIndex name = model->index(row, SensorName);
    model->setData(name, data.name, Qt::DisplayRole);
    model->setData(name, sensorIcon(data.iconPath, data.typeIndex), Qt::DecorationRole);
    model->setData(name, QVariant(), KeepsTextsRole);
    // The number as the file keeps it: double(0.15f) would show as 0.150000006.
    model->setData(model->index(row, SensorConsumption), ComponentBaseFile::formatNumber(data.consumptionMa).toDouble(),
        Qt::DisplayRole);
    model->setData(model->index(row, SensorAddressCount), data.maxAddressCount, Qt::DisplayRole);
    model->setData(model->index(row, SensorInsulator), data.hasInsulator, Qt::DisplayRole);
    model->setData(model->index(row, SensorIconPath), data.iconPath, Qt::DisplayRole);
    model->setData(model->index(row, SensorType), AddressUnitTypes::caption(data.typeIndex), Qt::DisplayRole);
}

NewSensorWizard::SensorData sensorData(const QStandardItemModel *model, int row)
{
    NewSensorWizard::SensorData data;
    data.name = cell(model, row, SensorName);
    // SensorData holds the consumption as a float, so the value is narrowed here.
    data.consumptionMa = float(cellValue(model, row, SensorConsumption).toDouble());
    data.maxAddressCount = cellValue(model, row, SensorAddressCount).toInt();
    data.hasInsulator = cellValue(model, row, SensorInsulator).toBool();
    data.iconPath = cell(model, row, SensorIconPath);
    // The row holds the type's caption, so it is mapped back to its list position; an unknown
    // caption gives -1.
    data.typeIndex = typeCodeOf(cell(model, row, SensorType));
    return data;
}

CableRecord cableRecord(const QStandardItemModel *model, int row)
{
    CableRecord cable;
    cable.name = cell(model, row, CableName);
    // An appended row holds the size as text, an edited one as a number: both as their text.
    cable.sizeText = cell(model, row, CableSize);
    // A text that holds no number reads as 0 here; its text survives only through keepsTexts.
    cable.sizeMm = cellValue(model, row, CableSize).toDouble();
    cable.resistanceOhmPerKm = cellValue(model, row, CableResistance).toDouble();
    cable.capacityNfPerKm = cellValue(model, row, CableCapacity).toDouble();
    // Only a marked row carries the original texts, which the file then writes instead of the
    // numbers.
    if (model->index(row, CableName).data(KeepsTextsRole).toBool()) {
        cable.keepsTexts = true;
        cable.resistanceText = cell(model, row, CableResistance);
        cable.capacityText = cell(model, row, CableCapacity);
    }
    return cable;
}

AddressUnitKind kindRecord(const QStandardItemModel *model, int row)
{
    AddressUnitKind kind;
    kind.name = cell(model, row, SensorName);
    kind.consumptionMa = cellValue(model, row, SensorConsumption).toDouble();
    kind.maxAddressCount = cellValue(model, row, SensorAddressCount).toInt();
    // Both the text "1" and a stored true read as an insulator.
    kind.hasInsulator = cellValue(model, row, SensorInsulator).toInt() != 0;
    kind.iconPath = cell(model, row, SensorIconPath);
    kind.typeCode = typeCodeOf(cell(model, row, SensorType));
    if (model->index(row, SensorName).data(KeepsTextsRole).toBool()) {
        kind.keepsTexts = true;
        kind.consumptionText = cell(model, row, SensorConsumption);
        kind.maxAddressCountText = cell(model, row, SensorAddressCount);
    }
    return kind;
}

int findCable(const QStandardItemModel *model, const CableRecord &data)
{
    for (int row = 0; row < model->rowCount(); ++row) {
        const CableRecord cable = cableRecord(model, row);
        // The size must match exactly. Resistance and capacity match when formatNumber writes them
        // alike, so values that differ only beyond its digits count as one record.
        if (cable.name == data.name && cable.sizeMm == data.sizeMm
            && sameStored(cable.resistanceOhmPerKm, data.resistanceOhmPerKm)
            && sameStored(cable.capacityNfPerKm, data.capacityNfPerKm))
            return row;
    }
    return -1;
}

int findKind(const QStandardItemModel *model, const NewSensorWizard::SensorData &data)
{
    for (int row = 0; row < model->rowCount(); ++row) {
        const AddressUnitKind kind = kindRecord(model, row);
        if (kind.name == data.name && sameStored(kind.consumptionMa, data.consumptionMa)
            && kind.maxAddressCount == data.maxAddressCount && kind.hasInsulator == data.hasInsulator
            && kind.iconPath == data.iconPath
            && cell(model, row, SensorType) == AddressUnitTypes::caption(data.typeIndex))
            return row;
    }
    return -1;
}

} // namespace BaseRows
