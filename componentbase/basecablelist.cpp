#include "basecablelist.h"

#include <QStandardItemModel>

namespace BaseCableList {

bool append(
    const QString &path, const ComponentBaseFile::FailureTexts &texts, QStandardItemModel *table, QStringList *names)
{
    const ComponentBaseFile::ReadResult read = ComponentBaseFile::readCables(path);
    if (!ComponentBaseFile::acceptRead(read, texts))
        return false;
    for (int i = 0; i < read.base.cables.size(); ++i) {
        if (read.invalidCables.contains(i))
            continue;
        const CableRecord &cable = read.base.cables.at(i);
        if (names && !names->contains(cable.name))
            names->append(cable.name);
        if (table) {
            table->appendRow({ new QStandardItem(cable.name), new QStandardItem(cable.sizeText),
                new QStandardItem(QString::number(cable.resistanceOhmPerKm, 'g', 16)),
                new QStandardItem(QString::number(cable.capacityNfPerKm, 'g', 16)) });
        }
    }
    return true;
}

} // namespace BaseCableList
