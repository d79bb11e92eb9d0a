#include "baserows.h"

#include "addressunittypes.h"
#include "componentbasefile.h"
#include "kindicon.h"

#include <QLocale>
#include <QStandardItemModel>

namespace BaseRows {

namespace {

QStandardItem *textItem(const QString &text)
{
    return new QStandardItem(text);
}

QStandardItem *valueItem(const QVariant &value)
{
    auto *item = new QStandardItem;
    item->setData(value, Qt::DisplayRole);
    return item;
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

bool cellMatches(const QVariant &cellData, const QVariant &value)
{
    // A flag read from the file is the text "0" or "1", one entered in a dialog a boolean.
    if (value.type() == QVariant::Bool)
        return cellData.isValid() && cellData.toBool() == value.toBool();
    return cellData == value;
}

QIcon sensorIcon(const QString &iconPath, int typeCode)
{
    return KindIcon::icon(iconPath, typeCode);
}

} // namespace

int typeCodeOf(const QString &typeText)
{
    return typeText.isEmpty() ? -1 : AddressUnitTypes::typeList().indexOf(typeText);
}

QList<QStandardItem *> cableRow(const CableRecord &cable)
{
    return { textItem(cable.name), textItem(cable.sizeText), textItem(plainNumber(cable.resistanceOhmPerKm)),
        textItem(plainNumber(cable.capacityNfPerKm)) };
}

QList<QStandardItem *> sensorRow(const AddressUnitKind &kind)
{
    return { new QStandardItem(sensorIcon(kind.iconPath, kind.typeCode), kind.name),
        textItem(plainNumber(kind.consumptionMa)), textItem(QString::number(kind.maxAddressCount)),
        textItem(kind.hasInsulator ? QStringLiteral("1") : QStringLiteral("0")), textItem(kind.iconPath),
        // A kind without a valid type gets an empty type, never a neighbour's.
        textItem(AddressUnitTypes::caption(kind.typeCode)) };
}

QList<QStandardItem *> appendedCableRow(const NewCableWizard::CableData &data)
{
    return { textItem(data.name), textItem(ComponentBaseFile::formatNumber(data.sizeMm)),
        textItem(ComponentBaseFile::formatNumber(data.resistanceOhmPerKm)),
        textItem(ComponentBaseFile::formatNumber(data.capacityNfPerKm)) };
}

QList<QStandardItem *> appendedSensorRow(const NewSensorWizard::SensorData &data)
{
    return { new QStandardItem(sensorIcon(data.iconPath, data.typeIndex), data.name),
        textItem(ComponentBaseFile::formatNumber(data.consumptionMa)), textItem(QString::number(data.maxAddressCount)),
        valueItem(data.hasInsulator), textItem(data.iconPath), textItem(AddressUnitTypes::caption(data.typeIndex)) };
}

void writeCableRow(QStandardItemModel *model, int row, const NewCableWizard::CableData &data)
{
    model->setData(model->index(row, CableName), data.name, Qt::DisplayRole);
    model->setData(model->index(row, CableSize), data.sizeMm, Qt::DisplayRole);
    model->setData(model->index(row, CableResistance), data.resistanceOhmPerKm, Qt::DisplayRole);
    model->setData(model->index(row, CableCapacity), data.capacityNfPerKm, Qt::DisplayRole);
}

void writeSensorRow(QStandardItemModel *model, int row, const NewSensorWizard::SensorData &data)
{
    const QModelIndex name = model->index(row, SensorName);
    model->setData(name, data.name, Qt::DisplayRole);
    model->setData(name, sensorIcon(data.iconPath, data.typeIndex), Qt::DecorationRole);
    // The number the duplicate search compares with; double(0.15f) would never equal it.
    model->setData(model->index(row, SensorConsumption), sensorValues(data).at(SensorConsumption), Qt::DisplayRole);
    model->setData(model->index(row, SensorAddressCount), data.maxAddressCount, Qt::DisplayRole);
    model->setData(model->index(row, SensorInsulator), data.hasInsulator, Qt::DisplayRole);
    model->setData(model->index(row, SensorIconPath), data.iconPath, Qt::DisplayRole);
    model->setData(model->index(row, SensorType), AddressUnitTypes::caption(data.typeIndex), Qt::DisplayRole);
}

NewCableWizard::CableData cableData(const QStandardItemModel *model, int row)
{
    NewCableWizard::CableData data;
    data.name = cell(model, row, CableName);
    data.sizeMm = cellValue(model, row, CableSize).toDouble();
    data.resistanceOhmPerKm = cellValue(model, row, CableResistance).toDouble();
    data.capacityNfPerKm = cellValue(model, row, CableCapacity).toDouble();
    return data;
}

NewSensorWizard::SensorData sensorData(const QStandardItemModel *model, int row)
{
    NewSensorWizard::SensorData data;
    data.name = cell(model, row, SensorName);
    data.consumptionMa = float(cellValue(model, row, SensorConsumption).toDouble());
    data.maxAddressCount = cellValue(model, row, SensorAddressCount).toInt();
    data.hasInsulator = cellValue(model, row, SensorInsulator).toBool();
    data.iconPath = cell(model, row, SensorIconPath);
    data.typeIndex = typeCodeOf(cell(model, row, SensorType));
    return data;
}

CableRecord cableRecord(const QStandardItemModel *model, int row)
{
    CableRecord cable;
    cable.name = cell(model, row, CableName);
    // An appended row holds the size as text, an edited one as a number: both as their text.
    cable.sizeText = cell(model, row, CableSize);
    cable.sizeMm = cellValue(model, row, CableSize).toDouble();
    cable.resistanceOhmPerKm = cellValue(model, row, CableResistance).toDouble();
    cable.capacityNfPerKm = cellValue(model, row, CableCapacity).toDouble();
    return cable;
}

AddressUnitKind kindRecord(const QStandardItemModel *model, int row)
{
    AddressUnitKind kind;
    kind.name = cell(model, row, SensorName);
    kind.consumptionMa = cellValue(model, row, SensorConsumption).toDouble();
    kind.maxAddressCount = cellValue(model, row, SensorAddressCount).toInt();
    kind.hasInsulator = cellValue(model, row, SensorInsulator).toInt() != 0;
    kind.iconPath = cell(model, row, SensorIconPath);
    kind.typeCode = typeCodeOf(cell(model, row, SensorType));
    return kind;
}

QVariantList cableValues(const NewCableWizard::CableData &data)
{
    return { data.name, data.sizeMm, data.resistanceOhmPerKm, data.capacityNfPerKm };
}

QVariantList sensorValues(const NewSensorWizard::SensorData &data)
{
    // The consumption as the file would write it, so that a row read from the file compares equal.
    return { data.name, ComponentBaseFile::formatNumber(data.consumptionMa).toDouble(), data.maxAddressCount,
        data.hasInsulator, data.iconPath, AddressUnitTypes::caption(data.typeIndex) };
}

int findRow(const QStandardItemModel *model, const QVariantList &values)
{
    for (int row = 0; row < model->rowCount(); ++row) {
        bool equal = true;
        for (int column = 0; column < values.size() && equal; ++column)
            equal = cellMatches(cellValue(model, row, column), values.at(column));
        if (equal)
            return row;
    }
    return -1;
}

} // namespace BaseRows
