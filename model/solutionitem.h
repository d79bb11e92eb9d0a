// The root of the solution tree: the solution's name and folder; children are projects.
#pragma once

#include "treeitem.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// Item-data roles of the solution.
namespace SolutionRole {
enum : int {
    Display = 0, // the caption
    DecorationIcon = 1,
    ItemType = 256,
    Folder = 257, // kept with a trailing "/"
    Name = 258,
    Caption = 259,
};
}

class SolutionItem : public TreeItem
{
    Q_DECLARE_TR_FUNCTIONS(SolutionItem)
public:
    SolutionItem();

    QSharedPointer<TreeItem> createChild() override;
    bool setData(int role, const QVariant &value) override;
    QVariant data(int role) const override;
    int type() const override { return TreeItem::SolutionItem; }

    // Writes every project file, then the solution file; an empty text on success. With namePrefix
    // it writes copies instead, each named and titled with the prefix, beside the files they copy,
    // and never over a file of the solution; the copy of the solution lists the copies, and the
    // file of a project that could not be read as it is.
    QString save(const QString &namePrefix = QString()) const;
    // The solution file, or with namePrefix its copy of that prefixed name.
    QString filePath(const QString &namePrefix = QString()) const;
    // Reads the solution file and each project file; an empty text when the solution file was
    // read. Projects whose files could not be read are listed by failedProjects().
    QString load(const QString &path);

    // "<project file>: <error>" for every project that failed to load in the last load().
    QStringList failedProjects() const { return m_failedProjects; }
    // The files of the projects loaded in the last load() that lie outside the solution's folder.
    QStringList outsideProjects() const { return m_outsideProjects; }
    // Where and why the solution file of the last load() is not well-formed; empty otherwise.
    QString loadParseError() const { return m_loadParseError; }

private:
    QString m_name;
    QString m_folder;
    QStringList m_failedProjects;
    QStringList m_outsideProjects;
    QString m_loadParseError;
};
