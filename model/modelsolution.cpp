#include "modelsolution.h"

#include "apppaths.h"
#include "prompter.h"
#include "solutionitem.h"

#include <QDir>
#include <QFileInfo>

ModelSolution::ModelSolution()
    : VORNViewModel(QModelIndex())
    , m_solution(new SolutionItem)
{
    setRootItem(m_solution.data());
}

ModelSolution::~ModelSolution() = default;

Qt::ItemFlags ModelSolution::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    switch (index.data(TreeItem::RoleItemType).toInt()) {
    case TreeItem::SolutionItem:
    case TreeItem::ProjectItem:
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    case TreeItem::VyxItem:
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    default:
        return Qt::NoItemFlags;
    }
}

RecentElement ModelSolution::recentElement() const
{
    const QModelIndex top = index(0, 0);
    RecentElement element;
    element.name = top.data(SolutionRole::Name).toString();
    element.path = top.data(SolutionRole::Folder).toString() + element.name + QStringLiteral(".svorn");
    element.pinned = false;
    return element;
}

bool ModelSolution::loadFromFile(const QString &path)
{
    // The whole tree is read at once: views bound to the empty model before (the explorer, while
    // the file dialog was open) lay it out anew instead of keeping an empty root.
    beginResetModel();
    const QString error = m_solution->load(path);
    endResetModel();
    if (!error.isEmpty()) {
        Prompter::Message message
            = Prompter::question(Prompter::Icon::Warning, nullptr, tr("Load from file"), error, { tr("Ok") });
        // The user must know which file would not do, and where a broken one breaks.
        if (!path.isEmpty()) {
            message.informativeText = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
            const QString where = m_solution->loadParseError();
            if (!where.isEmpty())
                message.informativeText += QLatin1Char('\n') + where;
        }
        Prompter::current()->ask(message);
        return false;
    }
    const QStringList failed = m_solution->failedProjects();
    if (!failed.isEmpty()) {
        // The solution opens, but the user must know which projects are missing: they stay empty
        // and their files are left alone on save.
        Prompter::show(Prompter::Icon::Warning, nullptr, tr("Load from file"),
            tr("These projects could not be read; their files will not be overwritten:") + QLatin1Char('\n')
                + failed.join(QLatin1Char('\n')),
            tr("Ok"));
    }
    const QStringList outside = m_solution->outsideProjects();
    if (!outside.isEmpty()) {
        Prompter::show(Prompter::Icon::Warning, nullptr, tr("Load from file"),
            tr("These projects lie outside the solution's folder; saving the solution writes their files there:")
                + QLatin1Char('\n') + outside.join(QLatin1Char('\n')),
            tr("Ok"));
    }
    return true;
}

bool ModelSolution::save()
{
    const QString error = m_solution->save();
    if (!error.isEmpty()) {
        Prompter::show(Prompter::Icon::Warning, nullptr, tr("Save"), error, tr("Ok"));
        return false;
    }
    return true;
}

QStringList ModelSolution::failedProjects() const
{
    return m_solution->failedProjects();
}
