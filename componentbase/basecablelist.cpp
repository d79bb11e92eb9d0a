/*
 * Fills a caller's table and name list with cables: append reads a given path and stops when the
 * reader's check refuses it, appendUserOrStarter takes the user's or the starter base, and both
 * pass the usable cables through one appender.
 */
#include "basecablelist.h"

#include "basereading.h"

#include <QLocale>
#include <QStandardItemModel>

namespace BaseCableList {

namespace {

void appendRead(const ComponentBaseFile::ReadResult &read, QStandardItemModel *table, QStringList *names)
{
    // The shortest text that reads back as the same number.
    const auto text = [](double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); };
    for (const CableRecord &cable : read.usableCables()) {
        // Either target may be null; a name already listed is not added again, while the table
        // still gets a row for it.
        if (names && !names->contains(cable.name))
            names->append(cable.name);
        if (table) {
            table->appendRow({ new QStandardItem(cable.name), new QStandardItem(cable.sizeText),
                new QStandardItem(text(cable.resistanceOhmPerKm)), new QStandardItem(text(cable.capacityNfPerKm)) });
        }
    }
}

} // namespace

bool append(
    const QString &path, const ComponentBaseFile::FailureTexts &texts, QStandardItemModel *table, QStringList *names)
{
    const ComponentBaseFile::ReadResult read = ComponentBaseFile::readCables(path);
    if (!ComponentBaseFile::acceptRead(read, texts))
        return false;
    appendRead(read, table, names);
    return true;
}

bool appendUserOrStarter(const ComponentBaseFile::FailureTexts &texts, QStandardItemModel *table, QStringList *names)
{
    const BaseReading::Outcome base = BaseReading::userOrStarter(BaseReading::Content::Cables, &texts);
    // Rows are appended even when the outcome is not usable; only the return value tells.
    appendRead(base.read, table, names);
    return base.usable();
}

} // namespace BaseCableList
