// Reading and writing solution (".svorn") and project (".pvorn") files.
#include "projectitem.h"
#include "solutionbackup.h"
#include "solutionitem.h"
#include "vyxitem.h"
#include "xmlfile.h"
#include "xmlio.h"
#include "xmlreasons.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

using SolutionBackup::fileKey;

// Judged by where the file really is: a link in the folder may lead out of it, and a save writes
// through the link.
bool isInside(const QString &file, const QString &folder)
{
    QString base = fileKey(folder);
    const QString target = QFileInfo(file).canonicalFilePath();
    QString dir = target.isEmpty() ? fileKey(QFileInfo(file).absolutePath()) : QFileInfo(target).path();
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir.startsWith(base);
}

// Control characters in a path are not typed by anyone; they are a damaged or crafted file,
// and would name a file other than the one the entry shows.
bool hasControlCharacter(const QString &text)
{
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

} // namespace

QString ProjectItem::depthError() const
{
    for (int row = 0; row < childCount(); ++row) {
        const auto *vyx = static_cast<const ::VyxItem *>(child(row).data());
        if (vyx->tileDepth() > ::VyxItem::MaxTileDepth) {
            return QCoreApplication::translate("QObject",
                "The line controller \"%1\" of the project \"%2\" has tiles nested deeper than %3 levels, "
                "more than a project file can be read back with. Nothing was saved.")
                .arg(vyx->data(VyxRole::Name).toString(), m_name)
                .arg(::VyxItem::MaxTileDepth);
        }
    }
    return QString();
}

QString ProjectItem::save(const QString &namePrefix) const
{
    const QString tooDeep = depthError();
    if (!tooDeep.isEmpty())
        return tooDeep;
    const bool written = XmlFile::writeStream(filePath(namePrefix), [&](QXmlStreamWriter &writer) {
        StreamSink sink(writer);
        sink.startElement(QStringLiteral("Project"));
        sink.attribute(QStringLiteral("Name"), namePrefix + m_name);
        for (int row = 0; row < childCount(); ++row)
            static_cast<const ::VyxItem *>(child(row).data())->write(sink);
        sink.endElement();
    });
    return written ? QString() : QCoreApplication::translate("QObject", "File not open!");
}

QString ProjectItem::load(const QString &projectPath)
{
    const QString error = setEntry(projectPath);
    return error.isEmpty() ? loadFile() : error;
}

QString ProjectItem::setEntry(const QString &projectPath)
{
    m_entry = projectPath;
    m_duplicate = false;
    setFromFilePath(projectPath, m_storedPath, m_name);
    const bool refused = hasControlCharacter(projectPath);
    m_resolvedFolder = refused ? QString() : resolveFolder();
    m_resolved = true;
    m_loadFailed = refused;
    return refused ? QCoreApplication::translate("QObject", "The project path holds a control character") : QString();
}

QString ProjectItem::loadFile(QString *parseError)
{
    const QString file = data(ProjectRole::FilePath).toString();
    // Controllers are collected first and kept only when the whole file is well-formed.
    QVector<QSharedPointer<TreeItem>> controllers;
    int nonFinite = 0;
    const QString error = XmlFile::readStream(
        file,
        [&](QXmlStreamReader &reader) {
            // Another document under a project's name is not ours to read, nor to overwrite.
            if (reader.name() != QLatin1String("Project")) {
                reader.raiseError(XmlReasons::wrongRoot(QStringLiteral("Project")));
                return;
            }
            while (reader.readNextStartElement()) {
                if (reader.name() != QLatin1String("VYX")) {
                    XmlFile::skipElementWithoutScheme(reader, 2);
                    continue;
                }
                QSharedPointer<TreeItem> vyx = createChild();
                static_cast<::VyxItem *>(vyx.data())->readFrom(reader, 2, &nonFinite);
                controllers.append(vyx);
            }
        },
        parseError);
    if (!error.isEmpty()) {
        m_loadFailed = true;
        return error;
    }
    if (nonFinite > 0)
        qWarning().noquote() << QStringLiteral("%1: %2 numbers that are infinite or not a number were read as 0")
                                    .arg(file)
                                    .arg(nonFinite);
    for (const auto &vyx : qAsConst(controllers))
        appendChild(vyx);
    m_loadFailed = false;
    return QString();
}

QString SolutionItem::filePath(const QString &namePrefix) const
{
    return m_folder + namePrefix + m_name + QStringLiteral(".svorn");
}

QString SolutionItem::save(const QString &namePrefix) const
{
    // Two projects written to one file would leave only the last of them, and a project that
    // could not be read keeps its file as the user has it.
    QSet<QString> written;
    QSet<QString> kept;
    QVector<const ::ProjectItem *> projects;
    for (int row = 0; row < childCount(); ++row)
        projects.append(static_cast<const ::ProjectItem *>(child(row).data()));
    for (const auto *project : qAsConst(projects)) {
        const QString key = fileKey(project->data(ProjectRole::FilePath).toString());
        // Copies never replace a file of the solution.
        if (!namePrefix.isEmpty() && !key.isEmpty())
            kept.insert(key);
        if (project->loadFailed()) {
            if (!project->duplicate() && !key.isEmpty())
                kept.insert(key);
            continue;
        }
        const QString tooDeep = project->depthError();
        if (!tooDeep.isEmpty())
            return tooDeep;
    }
    for (const auto *project : qAsConst(projects)) {
        const QString file = project->filePath(namePrefix);
        const QString key = fileKey(file);
        if (project->loadFailed() || key.isEmpty())
            continue;
        if (written.contains(key) || kept.contains(key))
            return QCoreApplication::translate("QObject", "Two projects of the solution use the file %1").arg(file);
        written.insert(key);
    }

    QStringList entries;
    for (const auto *project : qAsConst(projects)) {
        if (project->loadFailed()) {
            entries.append(project->solutionEntry());
            continue;
        }
        entries.append(project->data(ProjectRole::StoredPath).toString() + namePrefix
            + project->data(ProjectRole::Name).toString() + QStringLiteral(".pvorn"));
        const QString error = project->save(namePrefix);
        if (!error.isEmpty())
            return error;
    }
    const bool saved = XmlFile::writeStream(filePath(namePrefix), [&](QXmlStreamWriter &writer) {
        writer.writeProcessingInstruction(QStringLiteral("svorn"), QStringLiteral("version=\"1.0\""));
        StreamSink sink(writer);
        sink.startElement(QStringLiteral("SolutionVyx"));
        sink.attribute(QStringLiteral("Name"), namePrefix + m_name);
        for (const QString &entry : qAsConst(entries)) {
            sink.startElement(QStringLiteral("Project"));
            sink.attribute(QStringLiteral("projectPath"), entry);
            sink.endElement();
        }
        sink.endElement();
    });
    return saved ? QString() : QStringLiteral("File not open!");
}

QString SolutionItem::load(const QString &path)
{
    m_failedProjects.clear();
    m_outsideProjects.clear();
    m_loadParseError.clear();
    // A relative path would leave "./" projects resolving against the file system's root.
    const QString absolute = path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
    ProjectItem::setFromFilePath(absolute, m_folder, m_name);
    if (path.isEmpty())
        return QCoreApplication::translate("QObject", "File name is empty!");

    QStringList entries;
    const QString error = XmlFile::readStream(
        absolute,
        [&](QXmlStreamReader &reader) {
            while (reader.readNextStartElement()) {
                if (reader.name() == QLatin1String("Project"))
                    entries.append(reader.attributes().value(QStringLiteral("projectPath")).toString());
                XmlFile::skipElement(reader, 2);
            }
        },
        &m_loadParseError);
    if (!error.isEmpty())
        return error;

    QSet<QString> files;
    for (const QString &entry : qAsConst(entries)) {
        QSharedPointer<TreeItem> item = createChild();
        auto *project = static_cast<::ProjectItem *>(item.data());
        QString projectError = project->setEntry(entry);
        const QString file = project->data(ProjectRole::FilePath).toString();
        const QString key = fileKey(file);
        if (!projectError.isEmpty()) {
            // The entry names no file.
        } else if (!key.isEmpty() && files.contains(key)) {
            // A second entry for a file already in the solution would later overwrite the first
            // project's changes with its own stale copy: it stays in the solution unread.
            project->setDuplicate();
            projectError = QCoreApplication::translate("QObject", "The file is already a project of the solution");
        } else {
            files.insert(key);
            QString where;
            projectError = project->loadFile(&where);
            if (projectError.isEmpty() && !isInside(file, m_folder)) {
                const QString target = QFileInfo(file).canonicalFilePath();
                m_outsideProjects.append(
                    target.isEmpty() || target == file ? file : file + QStringLiteral(" -> ") + target);
            }
            // Where the file breaks, and which element it holds out of place.
            if (!where.isEmpty())
                projectError += QStringLiteral(" (") + where + QLatin1Char(')');
        }
        if (!projectError.isEmpty()) {
            // The file that was read, and the entry too when the entry alone would not lead to it.
            QString name = file.isEmpty() ? entry : file;
            if (!file.isEmpty() && QDir::cleanPath(QDir(m_folder).absoluteFilePath(entry)) != file)
                name += QStringLiteral(" (") + entry + QLatin1Char(')');
            m_failedProjects.append(name + QStringLiteral(": ") + projectError);
        }
        appendChild(item);
    }
    return QString();
}
