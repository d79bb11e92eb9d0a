/*
 * Writes the "~" autosave copies of a solution's changed projects and of its solution file, and
 * reads back which copies such a solution copy lists. Files are compared by fileKey, so
 * differently spelt paths to one file match. The caller keeps written and copied between calls to
 * write(): only files in written may be replaced, and copied decides which entries point at
 * copies. listedCopies resolves entries through a throwaway SolutionItem, the way loading the copy
 * would.
 */
#include "solutionbackup.h"

#include "hiddenfile.h"
#include "projectitem.h"
#include "solutionitem.h"
#include "xmlfile.h"
#include "xmlio.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace SolutionBackup {

QString prefix()
{
    return QStringLiteral("~");
}

QString fileKey(const QString &path)
{
    if (path.isEmpty())
        return QString();
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    // The canonical path resolves links but is empty for a file that does not exist yet; such a
    // file falls back to its cleaned absolute path.
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

QSet<QString> ownFiles(const SolutionItem &solution)
{
    QSet<QString> keys;
    for (int row = 0; row < solution.childCount(); ++row) {
        const QString key = fileKey(static_cast<const ProjectItem *>(solution.child(row).data())->filePath());
        if (!key.isEmpty())
            keys.insert(key);
    }
    return keys;
}

QString write(const SolutionItem &solution, const QSet<const TreeItem *> &changed, QSet<const TreeItem *> &copied,
    QStringList &written, QVector<Blocked> &blocked)
{
    blocked.clear();
    // Only a file that this autosave wrote may be written again: any other of a copy's name may be
    // the only record of someone's work.
    const auto mayReplace = [&written](const QString &copy) {
        const QFileInfo info(copy);
        // isSymLink is checked as well because exists() follows a link and reports false when its
        // target is missing.
        return written.contains(copy) || !(info.exists() || info.isSymLink());
    };
    const QString solutionCopy = solution.filePath(prefix());
    if (!mayReplace(solutionCopy)) {
        blocked.append({ solutionCopy, nullptr });
        // A blocked solution copy ends the autosave with success and no file written, not even a
        // project copy.
        return QString();
    }
    const QSet<QString> own = ownFiles(solution);
    QSet<QString> copies;
    for (int row = 0; row < solution.childCount(); ++row) {
        const auto *project = static_cast<const ProjectItem *>(solution.child(row).data());
        // A project that could not be read has nothing to copy; its file stays listed as it is.
        if (!changed.contains(project) || project->loadFailed())
            continue;
        const QString copy = project->filePath(prefix());
        const QString key = fileKey(copy);
        // An empty key, or one already taken by an earlier project's copy, means two projects
        // would share one copy: an error before anything more is written.
        if (key.isEmpty() || copies.contains(key))
            return QCoreApplication::translate("QObject", "Two projects of the solution use the file %1").arg(copy);
        // A copy that would land on one of the solution's own files, or on a file this autosave
        // did not write, drops its project from copied, so the solution copy lists that project's
        // own file.
        if (own.contains(key) || !mayReplace(copy)) {
            blocked.append({ copy, project });
            copied.remove(project);
            continue;
        }
        copies.insert(key);
        const QString error = project->save(prefix());
        if (!error.isEmpty())
            return error;
        markHidden(copy);
        // written only grows here, so a later autosave may replace this copy again.
        if (!written.contains(copy))
            written.append(copy);
        // copied outlives the call: a project copied earlier and unchanged since is still listed
        // by its copy.
        copied.insert(project);
    }

    QStringList entries;
    for (int row = 0; row < solution.childCount(); ++row) {
        const auto *project = static_cast<const ProjectItem *>(solution.child(row).data());
        // Entries follow the row order, so loading the copy rebuilds the projects in the same
        // order.
        if (project->loadFailed())
            entries.append(project->solutionEntry());
        else if (copied.contains(project))
            entries.append(project->data(ProjectRole::StoredPath).toString() + prefix()
                + project->data(ProjectRole::Name).toString() + QStringLiteral(".pvorn"));
        else
            entries.append(project->data(ProjectRole::SolutionEntry).toString());
    }
    const bool saved = XmlFile::writeStream(solutionCopy, [&](QXmlStreamWriter &writer) {
        writer.writeProcessingInstruction(QStringLiteral("svorn"), QStringLiteral("version=\"1.0\""));
        StreamSink sink(writer);
        sink.startElement(QStringLiteral("SolutionVyx"));
        sink.attribute(QStringLiteral("Name"), prefix() + solution.data(SolutionRole::Name).toString());
        for (const QString &entry : qAsConst(entries)) {
            sink.startElement(QStringLiteral("Project"));
            sink.attribute(QStringLiteral("projectPath"), entry);
            sink.endElement();
        }
        sink.endElement();
    });
    if (!saved)
        return QStringLiteral("File not open!");
    markHidden(solutionCopy);
    if (!written.contains(solutionCopy))
        written.append(solutionCopy);
    return QString();
}

QStringList listedCopies(const QString &path, const QSet<QString> &ownFiles, QString *error)
{
    QStringList entries;
    const QString readError = XmlFile::readStream(path, [&](QXmlStreamReader &reader) {
        while (reader.readNextStartElement()) {
            if (reader.name() == QLatin1String("Project"))
                entries.append(reader.attributes().value(QStringLiteral("projectPath")).toString());
            // Each element at this level is skipped after its attribute is taken, whether it is a
            // Project or not.
            XmlFile::skipElement(reader, 2);
        }
    });
    if (error)
        *error = readError;
    if (!readError.isEmpty())
        return {};

    // The entries are resolved by projects of a solution in the copy's folder, as loading it does.
    SolutionItem probe;
    probe.setData(SolutionRole::Folder, QFileInfo(path).absolutePath());
    QStringList copies;
    for (const QString &entry : qAsConst(entries)) {
        const QSharedPointer<TreeItem> item = probe.createChild();
        auto *project = static_cast<ProjectItem *>(item.data());
        // An entry holding a control character resolves to no file and is passed over.
        if (!project->setEntry(entry).isEmpty())
            continue;
        const QString file = project->filePath();
        // Only files whose name carries the prefix and that are not files of the solution count; a
        // copy listed twice is returned once.
        if (file.isEmpty() || !QFileInfo(file).fileName().startsWith(prefix()) || ownFiles.contains(fileKey(file)))
            continue;
        if (!copies.contains(file))
            copies.append(file);
    }
    return copies;
}

} // namespace SolutionBackup
