/*
 * Holds a project's name and its folder as stored in the solution, and resolves that folder
 * against the solution's folder to locate the project file. The file path is the resolved folder,
 * the name and ".pvorn"; the solution entry is the stored text with the same ending. While the
 * load-failed flag is set, solutionEntry returns the recorded entry instead of building one.
 */
#include "projectitem.h"

#include "apppaths.h"
#include "solutionitem.h"
#include "vyxitem.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>

ProjectItem::ProjectItem(TreeItem *parent)
    : TreeItem(parent)
{
}

QSharedPointer<TreeItem> ProjectItem::createChild()
{
    // Creating a child clears the load-failed flag, so solutionEntry builds its entry from the
    // name again.
    m_loadFailed = false;
    return QSharedPointer<TreeItem>(new ::VyxItem(this));
}

QVariant ProjectItem::data(int role) const
{
    switch (role) {
    case ProjectRole::Display:
    case ProjectRole::Name:
        return m_name;
    case ProjectRole::DecorationIcon:
        return QIcon(AppPaths::resolve(QStringLiteral("Resources/IconAction/actionCreateProject.png")));
    case ProjectRole::StoredPath:
        return m_storedPath;
    case ProjectRole::FilePath:
        return filePath();
    case ProjectRole::Folder:
        return folder();
    case ProjectRole::SolutionEntry:
        return QString(m_storedPath + m_name + QStringLiteral(".pvorn"));
    default:
        return TreeItem::data(role);
    }
}

bool ProjectItem::setData(int role, const QVariant &value)
{
    switch (role) {
    case ProjectRole::StoredPath:
    case ProjectRole::Name:
        if (value.userType() != QMetaType::QString)
            return false;
        if (role == ProjectRole::Name) {
            m_name = value.toString();
        } else {
            m_storedPath = value.toString();
            // A new stored path drops the cached folder, and folder() resolves afresh.
            m_resolved = false;
        }
        return true;
    default:
        // Other project roles accept any value and ignore it.
        return true;
    }
}

QString ProjectItem::filePath(const QString &namePrefix) const
{
    // An empty stored path gives an empty file path; folder "/data/p" and name "A" give
    // "/data/p/A.pvorn".
    const QString dir = m_storedPath.isEmpty() ? QString() : folder();
    if (dir.isEmpty())
        return QString();
    const QString separator = dir.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/");
    return dir + separator + namePrefix + m_name + QStringLiteral(".pvorn");
}

QString ProjectItem::folder() const
{
    return m_resolved ? m_resolvedFolder : resolveFolder();
}

QString ProjectItem::resolveFolder() const
{
    if (m_storedPath.isEmpty())
        return QString();
    // "./sub" against the solution folder "/sol" gives "/sol/sub"; if that is no directory, a
    // dotted path falls back to "/sol".
    const bool dotted = m_storedPath.startsWith(QLatin1Char('.'));
    if (!dotted && QDir::isAbsolutePath(m_storedPath))
        return m_storedPath;
    const QString solutionFolder = parent() ? parent()->data(SolutionRole::Folder).toString() : QString();
    // "./" alone means the solution's folder itself.
    if (m_storedPath == QLatin1String("./"))
        return solutionFolder;
    const QString resolved = QDir::cleanPath(QDir(solutionFolder).absoluteFilePath(m_storedPath));
    // A relative folder without "./" (a hand-edited file, or another system's drive letter) also
    // lies below the solution, not below the working folder; it never falls back to the
    // solution's folder, where it could take another project's file.
    if (dotted && !QFileInfo(resolved).isDir())
        return solutionFolder;
    return resolved;
}

void ProjectItem::setDuplicate()
{
    m_loadFailed = true;
    m_duplicate = true;
}

QString ProjectItem::solutionEntry() const
{
    return m_loadFailed ? m_entry : data(ProjectRole::SolutionEntry).toString();
}

// Appends the folder part, each piece followed by "/", to folder and sets name; a path ending in
// "/" changes neither. For example, "a/b/P.pvorn" appends "a/b/" and sets "P".
void ProjectItem::setFromFilePath(const QString &path, QString &folder, QString &name)
{
    const QStringList parts = path.split(QLatin1Char('/'));
    const QString last = parts.isEmpty() ? QString() : parts.last();
    if (last.isEmpty())
        return;
    for (int i = 0; i < parts.size() - 1; ++i)
        folder += parts.at(i) + QLatin1Char('/');
    // Only the last suffix is the extension: "Project 1.2.pvorn" is the project "Project 1.2".
    const int dot = last.lastIndexOf(QLatin1Char('.'));
    name = dot >= 0 ? last.left(dot) : last;
}
