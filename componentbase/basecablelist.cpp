#include "basecablelist.h"

#include <QLocale>
#include <QStandardItemModel>

namespace BaseCableList {

bool append(
    const QString &path, const ComponentBaseFile::FailureTexts &texts, QStandardItemModel *table, QStringList *names)
{
    const ComponentBaseFile::ReadResult read = ComponentBaseFile::readCables(path);
    if (!ComponentBaseFile::acceptRead(read, texts))
        return false;
    // The shortest text that reads back as the same number.
    const auto text = [](double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); };
    for (const CableRecord &cable : read.usableCables()) {
        if (names && !names->contains(cable.name))
            names->append(cable.name);
        if (table) {
            table->appendRow({ new QStandardItem(cable.name), new QStandardItem(cable.sizeText),
                new QStandardItem(text(cable.resistanceOhmPerKm)), new QStandardItem(text(cable.capacityNfPerKm)) });
        }
    }
    return true;
}

} // namespace BaseCableList
