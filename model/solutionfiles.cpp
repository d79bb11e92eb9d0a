// Reading and writing solution (".svorn") and project (".pvorn") files.
#include "projectitem.h"
#include "solutionitem.h"
#include "vyxitem.h"
#include "xmlfile.h"
#include "xmlio.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

QString ProjectItem::save() const
{
    const bool written = XmlFile::writeStream(data(ProjectRole::FilePath).toString(), [this](QXmlStreamWriter &writer) {
        writer.writeStartElement(QStringLiteral("Project"));
        writer.writeAttribute(QStringLiteral("Name"), m_name);
        StreamSink sink(writer);
        for (int row = 0; row < childCount(); ++row)
            static_cast<const ::VyxItem *>(child(row).data())->write(sink);
        writer.writeEndElement();
    });
    return written ? QString() : QCoreApplication::translate("QObject", "File not open!");
}

QString ProjectItem::load(const QString &projectPath)
{
    setFromFilePath(projectPath, m_storedPath, m_name);
    // Controllers are collected first and kept only when the whole file is well-formed.
    QVector<QSharedPointer<TreeItem>> controllers;
    const QString error = XmlFile::readStream(data(ProjectRole::FilePath).toString(), [&](QXmlStreamReader &reader) {
        if (!reader.readNextStartElement())
            return;
        while (reader.readNextStartElement()) {
            if (reader.name() != QLatin1String("VYX")) {
                reader.skipCurrentElement();
                continue;
            }
            QSharedPointer<TreeItem> vyx = createChild();
            static_cast<::VyxItem *>(vyx.data())->readFrom(reader);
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
    const bool written = XmlFile::writeStream(m_folder + m_name + QStringLiteral(".svorn"), [&](QXmlStreamWriter &writer) {
        writer.writeProcessingInstruction(QStringLiteral("svorn"), QStringLiteral("version=\"1.0\""));
        writer.writeStartElement(QStringLiteral("SolutionVyx"));
        writer.writeAttribute(QStringLiteral("Name"), m_name);
        for (const QString &entry : qAsConst(entries)) {
            writer.writeStartElement(QStringLiteral("Project"));
            writer.writeAttribute(QStringLiteral("projectPath"), entry);
            writer.writeEndElement();
        }
        writer.writeEndElement();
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
    for (QDomElement element = root.firstChildElement(QStringLiteral("Project")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("Project"))) {
        QSharedPointer<TreeItem> item = createChild();
        auto *project = static_cast<::ProjectItem *>(item.data());
        const QString projectPath = element.attribute(QStringLiteral("projectPath"));
        const QString projectError = project->load(projectPath);
        if (!projectError.isEmpty()) {
            const QString file = project->data(ProjectRole::FilePath).toString();
            m_failedProjects.append((file.isEmpty() ? projectPath : file) + QStringLiteral(": ") + projectError);
        }
        appendChild(item);
    }
    return QString();
}
