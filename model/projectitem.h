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

    // The project's folder resolved against the solution's folder; for a project read from a
    // solution file, the folder as it was resolved when the file was read.
    QString folder() const;

    // Appends every directory part of path (each with "/") to folder and takes the file name
    // without its last suffix as name; a path ending in "/" changes nothing.
    static void setFromFilePath(const QString &path, QString &folder, QString &name);

    // The project's file, or with namePrefix the file of that prefixed name beside it; empty while
    // the project has no folder.
    QString filePath(const QString &namePrefix = QString()) const;

    // Writes the project file, or with namePrefix a copy under the prefixed name whose "Name"
    // carries the prefix too; an empty text on success, else the error.
    QString save(const QString &namePrefix = QString()) const;
    // Reads the project file named by projectPath (relative to the solution's folder):
    // setEntry() and then loadFile().
    QString load(const QString &projectPath);

    // Takes the name and stored path from projectPath and resolves the project's file once:
    // that file is read and saved until the stored path is set again, whatever appears on disk
    // meanwhile. A path holding a control character names no file: an error text then.
    QString setEntry(const QString &projectPath);
    // Reads the file that setEntry() resolved. For a file that is not well-formed or holds a part
    // of the scheme out of place, parseError (when given) gets where and why.
    QString loadFile(QString *parseError = nullptr);

    // The error when a line controller holds more levels of tiles than a project file can be
    // read back with; empty otherwise.
    QString depthError() const;

    // True after a load that failed: the file on disk is the user's and holds more than this
    // empty project, so saving the solution must not overwrite it. Cleared when the user gives
    // the project a line controller.
    bool loadFailed() const { return m_loadFailed; }
    // Marks a project whose entry names the file of an earlier project of the solution: it is
    // kept, not read and not written.
    void setDuplicate();
    bool duplicate() const { return m_loadFailed && m_duplicate; }
    // The text that the solution file stores: the entry as it was read while the project has
    // not been loaded, else role 261.
    QString solutionEntry() const;

private:
    QString resolveFolder() const;

    QString m_name;
    QString m_storedPath;
    QString m_entry;
    QString m_resolvedFolder;
    bool m_resolved = false;
    bool m_loadFailed = false;
    bool m_duplicate = false;
};
