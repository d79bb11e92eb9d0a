// The "~" copies of a solution: writing the copies of changed projects with the copy of the
// solution file that lists them, and reading back which copies such a file lists.
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

class SolutionItem;
class TreeItem;

namespace SolutionBackup {

// What goes in front of a copy's name.
QString prefix();
// Names one file however its path is spelt.
QString fileKey(const QString &path);
// The keys of the files of the solution's projects.
QSet<QString> ownFiles(const SolutionItem &solution);

// A copy that an autosave leaves alone: a file of its name is there that the autosave did not write
// (another solution's copy, a user's file, a project of the solution). project: whose copy it would
// be, null for the copy of the solution file.
struct Blocked
{
    QString file;
    const TreeItem *project = nullptr;
};

// Writes the copy of every project in changed, then the copy of the solution file. That copy
// lists the copy of each project in copied (where every project written here is added) and the
// solution's own entry for the others, so unchanged projects are read from their own files. Each
// file is appended to written once it is on disk. A copy never replaces a file of the solution, nor
// any file that is not in written: such a copy goes to blocked, and its project is listed by its own
// file; when the copy of the solution is blocked, nothing is written. An empty text on success, else
// the error; the copy of the solution is written last, and only when every project copy was.
QString write(const SolutionItem &solution, const QSet<const TreeItem *> &changed, QSet<const TreeItem *> &copied,
    QStringList &written, QVector<Blocked> &blocked);

// The copies that the solution copy at path lists: its entries, resolved as a solution resolves
// them, whose file name carries the prefix and that are not among ownFiles. An error text when the
// file cannot be read.
QStringList listedCopies(const QString &path, const QSet<QString> &ownFiles, QString *error);

} // namespace SolutionBackup
