// The cables of the component base as Tarrow offers them for picking: a table of name, size,
// resistance and capacity texts, and each name once, in file order.
#pragma once

#include "componentbasefile.h"

#include <QString>
#include <QStringList>

class QStandardItemModel;

namespace BaseCableList {

// Appends the cables of the file to the table and their names to the list. A cable with a
// negative or unreadable figure would give wrong results, and the calculation leaves it out: it
// is not offered either. False, with the reader's box in the texts given, when the file will not do.
bool append(
    const QString &path, const ComponentBaseFile::FailureTexts &texts, QStandardItemModel *table, QStringList *names);
// The same for the base Tarrow reads: the user's, else the starter base (BaseReading).
bool appendUserOrStarter(const ComponentBaseFile::FailureTexts &texts, QStandardItemModel *table, QStringList *names);

} // namespace BaseCableList
