// Reading and writing the component base file "ComponentBase.cbvyx" with its "~" backup.
// Errors come back as results; the callers show them to the user.
#pragma once

#include "componentbase.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

namespace ComponentBaseFile {

enum class ReadStatus {
    Ok,
    // No file at the path: not an error to show.
    Missing,
    // "File base is not open!"
    OpenFailed,
    // The root's first child is not "Cables" (also for a file that is no XML or starts with a declaration).
    NoCables,
    // "Cables" is not followed by "Sensors"; the cables read so far are kept.
    NoSensors,
};

struct ReadResult
{
    ReadStatus status = ReadStatus::Missing;
    // Every record read, also those listed as invalid, so that the editor can show and mend them.
    ComponentBase base;
    // For the log: the file and what is wrong with it; empty when it was read whole.
    QString detail;
    // One line per record with a negative, unreadable or infinite number, naming the record and its
    // values (translated in the "Pellmark" context). Calculations leave these records out.
    QStringList invalidRecords;
    // Their positions in base.cables and base.kinds.
    QVector<int> invalidCables;
    QVector<int> invalidKinds;

    bool ok() const { return status == ReadStatus::Ok; }
    // The cables not listed as invalid, in file order: those a calculation may use.
    QVector<CableRecord> usableCables() const;
    // The editor's message for the status (translated in the "Pellmark" context), empty for Ok and Missing.
    QString errorText() const;
};

enum class SaveStatus {
    Saved,
    // The existing base could not be read or its backup not written: nothing was written.
    BackupError,
    // The base itself could not be written; the file at the path is as it was.
    WriteError,
};

struct SaveResult
{
    SaveStatus status = SaveStatus::Saved;
    // The system's reason, when there is one.
    QString detail;

    bool ok() const { return status == SaveStatus::Saved; }
    // "Backup error!" or the write failure with its reason (translated in the "Pellmark" context); empty when saved.
    QString errorText() const;
};

// The readers take only a regular file holding well-formed XML without a document type; what
// they refuse is logged with its reason.

// The whole base, records in file order.
ReadResult load(const QString &path);
// Only the cables: a missing "Sensors" element is no error here, and kinds stay empty.
ReadResult readCables(const QString &path);
// Only the address-unit kinds (the cables are checked for, not kept).
ReadResult readKinds(const QString &path);

// How one of Tarrow's readers names a base that will not do, in its own words: the texts come
// already translated in the reader's own context.
struct FailureTexts
{
    QString openFailed;
    QString notReadable;
    QString title;
    QString ok;
    QString windowIcon;
};
// Tells the user through the Prompter why a read cannot be used; true when it can. A missing file
// is worth no box, and a base without address-unit kinds only fails a reader that needs them.
bool acceptRead(const ReadResult &read, const FailureTexts &texts, bool kindsNeeded = false);

// Writes the base to the path through a safe save, records in the order given. When a file is already
// there, its bytes are first copied to backupPath(path), also through a safe save; when that fails
// nothing is written.
SaveResult save(const QString &path, const ComponentBase &base);

// "~" + the file name, in the same folder.
QString backupPath(const QString &path);

// The file's text: root element first, no declaration, 4 spaces of indentation, UTF-8, the
// attributes of each record always in the same order, so the same base gives the same bytes. A
// record that keeps its texts gets its numbers as it was read with them.
QByteArray toXml(const ComponentBase &base);

// The general 6-significant-digit form of a single-precision number ("0.1", "12.5", "2.5e+06"),
// as the file holds resistance, capacity and consumption.
QString formatNumber(double value);

} // namespace ComponentBaseFile
