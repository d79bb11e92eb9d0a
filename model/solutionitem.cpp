/*
 * Supplies the solution root's item data: a caption that counts projects, an icon, and the folder
 * and name that setData stores. Its children are ProjectItems made by createChild.
 */
#include "solutionitem.h"

#include "apppaths.h"
#include "projectitem.h"

#include <QIcon>

SolutionItem::SolutionItem()
    : TreeItem(nullptr)
{
}

QSharedPointer<TreeItem> SolutionItem::createChild()
{
    return QSharedPointer<TreeItem>(new ::ProjectItem(this));
}

QVariant SolutionItem::data(int role) const
{
    switch (role) {
    case SolutionRole::Display:
    case SolutionRole::Caption: {
        // With neither name nor folder set the solution reads "Empty"; otherwise name "A" with one
        // project gives "Solution 'A'(1 project)".
        if (m_name.isEmpty() && m_folder.isEmpty())
            return tr("Empty");
        const int projects = childCount();
        return tr("Solution '%1'(%2 %3)")
            .arg(m_name, QString::number(projects), projects == 1 ? tr("project") : tr("projects"));
    }
    case SolutionRole::DecorationIcon:
        // Only a folder never assigned is null, and such a solution shows no icon.
        if (m_folder.isNull())
            return QVariant();
        return QIcon(AppPaths::resolve(QStringLiteral("Resources/IconAction/actionCreateSolution.png")));
    case SolutionRole::Folder:
        return m_folder;
    case SolutionRole::Name:
        return m_name;
    default:
        return TreeItem::data(role);
    }
}

bool SolutionItem::setData(int role, const QVariant &value)
{
    switch (role) {
    case SolutionRole::Folder: {
        // Only a QString value is taken; any other type, even one convertible to text, is refused
        // with false.
        if (value.userType() != QMetaType::QString)
            return false;
        QString folder = value.toString();
        // The trailing "/" lets paths be built by plain joining: "/a/b" becomes "/a/b/", and
        // filePath then gives "/a/b/Name.svorn".
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        m_folder = folder;
        return true;
    }
    case SolutionRole::Name:
        if (value.userType() != QMetaType::QString)
            return false;
        m_name = value.toString();
        return true;
    default:
        return false;
    }
}
