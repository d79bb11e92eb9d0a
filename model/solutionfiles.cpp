// Reading and writing solution (".svorn") and project (".pvorn") files.
#include "projectitem.h"
#include "solutionitem.h"
#include "vyxitem.h"
#include "xmlfile.h"
#include "xmlio.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// Two paths name one file when they lead to the same place, however they are spelt.
QString fileKey(const QString &path)
{
    if (path.isEmpty())
        return QString();
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

} // namespace

QString ProjectItem::save() const
{
    const bool written = XmlFile::writeStream(data(ProjectRole::FilePath).toString(), [this](QXmlStreamWriter &writer) {
        StreamSink sink(writer);
        sink.startElement(QStringLiteral("Project"));
        sink.attribute(QStringLiteral("Name"), m_name);
        for (int row = 0; row < childCount(); ++row)
            static_cast<const ::VyxItem *>(child(row).data())->write(sink);
        sink.endElement();
    });
    return written ? QString() : QCoreApplication::translate("QObject", "File not open!");
}

QString ProjectItem::load(const QString &projectPath)
{
    setFromFilePath(projectPath, m_storedPath, m_name);
    // Controllers are collected first and kept only when the whole file is well-formed.
    QVector<QSharedPointer<TreeItem>> controllers;
    const QString error = XmlFile::readStream(data(ProjectRole::FilePath).toString(), [&](QXmlStreamReader &reader) {
        // Another document under a project's name is not ours to read, nor to overwrite.
        if (reader.name() != QLatin1String("Project")) {
            reader.raiseError(QStringLiteral("Not a project"));
            return;
        }
        while (reader.readNextStartElement()) {
            if (reader.name() != QLatin1String("VYX")) {
                XmlFile::skipElement(reader, 2);
                continue;
            }
            QSharedPointer<TreeItem> vyx = createChild();
            static_cast<::VyxItem *>(vyx.data())->readFrom(reader, 2);
            controllers.append(vyx);
        }
    });
    if (!error.isEmpty()) {
        m_loadFailed = true;
        return error;
    }
    for (const auto &vyx : qAsConst(controllers))
        appendChild(vyx);
    m_loadFailed = false;
    return QString();
}

QString SolutionItem::save() const
{
    // Two projects written to one file would leave only the last of them.
    QSet<QString> files;
    for (int row = 0; row < childCount(); ++row) {
        const QString file = child(row)->data(ProjectRole::FilePath).toString();
        const QString key = fileKey(file);
        if (key.isEmpty())
            continue;
        if (files.contains(key))
            return QCoreApplication::translate("QObject", "Two projects of the solution use the file %1").arg(file);
        files.insert(key);
    }

    QStringList entries;
    for (int row = 0; row < childCount(); ++row) {
        const auto *project = static_cast<const ::ProjectItem *>(child(row).data());
        entries.append(project->data(ProjectRole::SolutionEntry).toString());
        if (project->loadFailed())
            continue;
        const QString error = project->save();
        if (!error.isEmpty())
            return error;
    }
    const bool written
        = XmlFile::writeStream(m_folder + m_name + QStringLiteral(".svorn"), [&](QXmlStreamWriter &writer) {
              writer.writeProcessingInstruction(QStringLiteral("svorn"), QStringLiteral("version=\"1.0\""));
              StreamSink sink(writer);
              sink.startElement(QStringLiteral("SolutionVyx"));
              sink.attribute(QStringLiteral("Name"), m_name);
              for (const QString &entry : qAsConst(entries)) {
                  sink.startElement(QStringLiteral("Project"));
                  sink.attribute(QStringLiteral("projectPath"), entry);
                  sink.endElement();
              }
              sink.endElement();
          });
    return written ? QString() : QStringLiteral("File not open!");
}

QString SolutionItem::load(const QString &path)
{
    m_failedProjects.clear();
    // A relative path would leave "./" projects resolving against the file system's root.
    const QString absolute = path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
    ProjectItem::setFromFilePath(absolute, m_folder, m_name);
    if (path.isEmpty())
        return QCoreApplication::translate("QObject", "File name is empty!");

    QDomDocument document;
    const QString error = XmlFile::read(absolute, document);
    if (!error.isEmpty())
        return error;

    const QDomElement root = document.documentElement();
    QSet<QString> files;
    for (QDomElement element = root.firstChildElement(QStringLiteral("Project")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("Project"))) {
        QSharedPointer<TreeItem> item = createChild();
        auto *project = static_cast<::ProjectItem *>(item.data());
        const QString projectPath = element.attribute(QStringLiteral("projectPath"));
        const QString projectError = project->load(projectPath);
        const QString file = project->data(ProjectRole::FilePath).toString();
        const QString key = fileKey(file);
        if (!key.isEmpty() && files.contains(key)) {
            // A second entry for a file already in the solution would later overwrite the first
            // project's changes with its own stale copy; the file stays with the first entry.
            m_failedProjects.append(file + QStringLiteral(": ")
                + QCoreApplication::translate("QObject", "The file is already a project of the solution"));
            continue;
        }
        files.insert(key);
        if (!projectError.isEmpty())
            m_failedProjects.append((file.isEmpty() ? projectPath : file) + QStringLiteral(": ") + projectError);
        appendChild(item);
    }
    return QString();
}
