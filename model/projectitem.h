// A project of the solution: a name and where its ".pvorn" file lies; children are line controllers.
#pragma once

#include "treeitem.h"

#include <QString>

// Item-data roles of a project.
namespace ProjectRole {
enum : int {
    Display = 0, // the name
    DecorationIcon = 1,
    ItemType = 256,
    StoredPath = 257, // as the solution file gives it: "./", "./sub/" or an absolute folder with "/"
    Name = 258,
    FilePath = 259, // folder + "/" + name + ".pvorn"
    Folder = 260,
    SolutionEntry = 261, // stored path + name + ".pvorn", the text the solution file stores
};
}

class ProjectItem : public TreeItem
{
public:
    explicit ProjectItem(TreeItem *parent);

    QSharedPointer<TreeItem> createChild() override;
    bool setData(int role, const QVariant &value) override;
    QVariant data(int role) const override;
    int type() const override { return TreeItem::ProjectItem; }

    // The project's folder resolved against the solution's folder.
    QString folder() const;

    // Appends every directory part of path (each with "/") to folder and takes the file name
    // without its last suffix as name; a path ending in "/" changes nothing.
    static void setFromFilePath(const QString &path, QString &folder, QString &name);

    // Writes the project file; an empty text on success, else the error.
    QString save() const;
    // Reads the project file named by projectPath (relative to the solution's folder).
    QString load(const QString &projectPath);

    // True after a load that failed: the file on disk is the user's and holds more than this
    // empty project, so saving the solution must not overwrite it. Cleared when the user gives
    // the project a line controller.
    bool loadFailed() const { return m_loadFailed; }

private:
    QString m_name;
    QString m_storedPath;
    bool m_loadFailed = false;
};
