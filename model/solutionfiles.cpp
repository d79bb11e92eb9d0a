// Reading and writing solution (".svorn") and project (".pvorn") files.
#include "projectitem.h"
#include "solutionitem.h"
#include "vyxitem.h"
#include "xmlfile.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFileInfo>

QString ProjectItem::save() const
{
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("Project"));
    root.setAttribute(QStringLiteral("Name"), m_name);
    for (int row = 0; row < childCount(); ++row)
        root.appendChild(static_cast<const ::VyxItem *>(child(row).data())->toXml(document));
    document.appendChild(root);
    if (!XmlFile::write(data(ProjectRole::FilePath).toString(), document))
        return QCoreApplication::translate("QObject", "File not open!");
    return QString();
}

QString ProjectItem::load(const QString &projectPath)
{
    setFromFilePath(projectPath, m_storedPath, m_name);
    QDomDocument document;
    const QString error = XmlFile::read(data(ProjectRole::FilePath).toString(), document);
    if (!error.isEmpty()) {
        m_loadFailed = true;
        return error;
    }
    const QDomElement root = document.documentElement();
    for (QDomElement element = root.firstChildElement(QStringLiteral("VYX")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("VYX"))) {
        QSharedPointer<TreeItem> vyx = createChild();
        static_cast<::VyxItem *>(vyx.data())->fromXml(element);
        appendChild(vyx);
    }
    m_loadFailed = false;
    return QString();
}

QString SolutionItem::save() const
{
    QDomDocument document;
    document.appendChild(
        document.createProcessingInstruction(QStringLiteral("svorn"), QStringLiteral("version=\"1.0\"")));
    QDomElement root = document.createElement(QStringLiteral("SolutionVyx"));
    root.setAttribute(QStringLiteral("Name"), m_name);
    for (int row = 0; row < childCount(); ++row) {
        const auto *project = static_cast<const ::ProjectItem *>(child(row).data());
        const QString entry = project->data(ProjectRole::SolutionEntry).toString();
        if (!project->loadFailed()) {
            const QString error = project->save();
            if (!error.isEmpty())
                return error;
        }
        QDomElement element = document.createElement(QStringLiteral("Project"));
        element.setAttribute(QStringLiteral("projectPath"), entry);
        root.appendChild(element);
    }
    document.appendChild(root);
    if (!XmlFile::write(m_folder + m_name + QStringLiteral(".svorn"), document))
        return QStringLiteral("File not open!");
    return QString();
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
