// The solution manager as the main window holds it, and the files around it, for the tests of
// saving, autosave and recovery.
#pragma once

#include "modelfixture.h"
#include "solutionmanager.h"
#include "testfiles.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <QXmlStreamReader>

#include <csignal>
#include <memory>
#include <sys/resource.h>

namespace ManagerSession {

// Writing more than a few bytes fails while it lives, as on a full disk, for the superuser too.
class FullDisk
{
public:
    explicit FullDisk(bool active)
        : m_active(active)
    {
        if (!m_active)
            return;
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = m_saved;
        small.rlim_cur = 8;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk()
    {
        if (!m_active)
            return;
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

private:
    bool m_active;
    rlimit m_saved {};
    void (*m_handler)(int) = nullptr;
};

// The manager as the main window holds it: a closed solution's model is deleted and replaced by
// a new one at once.
struct Session
{
    std::unique_ptr<ModelSolution> model { new ModelSolution };
    QSettings settings;
    SolutionManager manager;
    QStringList events;
    bool replaceModel = true;
    // Names given to new controllers; the dialog is cancelled when this is empty.
    QStringList controllerNames { QStringLiteral("VORN 1") };

    explicit Session(const QString &settingsFile, int autosaveSteps = 1)
        : settings(settingsFile, QSettings::IniFormat)
    {
        settings.setValue(QStringLiteral("Main/AutosaveSteps"), autosaveSteps);
        manager.setMainTreeModel(model.get());
        manager.setSettings(&settings);
        QObject::connect(&manager, &SolutionManager::solutionIsClose, [this] {
            events << QStringLiteral("solutionIsClose");
            if (!replaceModel)
                return;
            model.reset(new ModelSolution);
            manager.setMainTreeModel(model.get());
        });
        QObject::connect(&manager, &SolutionManager::loaded, [this] { events << QStringLiteral("loaded"); });
        QObject::connect(&manager, &SolutionManager::recentProj, [this] { events << QStringLiteral("recentProj"); });
        QObject::connect(&manager, &SolutionManager::restored, [this] { events << QStringLiteral("restored"); });
        QObject::connect(&manager, &SolutionManager::createdProj, [this] { events << QStringLiteral("createdProj"); });
        manager.setControllerRunner(
            [this](const QString &, const QModelIndex &, const QModelIndex &, ControllerRecord &record) {
                if (controllerNames.isEmpty())
                    return false;
                record.name = controllerNames.takeFirst();
                return true;
            });
    }

    QModelIndex top() const { return model->index(0, 0); }
    QModelIndex project(int row) const { return model->index(row, 0, top()); }
    QStringList projectNames() const
    {
        QStringList names;
        for (int row = 0; row < model->rowCount(top()); ++row)
            names << project(row).data(ProjectRole::Name).toString();
        return names;
    }
    // Renames the first controller of a project, as an edit in its tab does.
    void edit(const QString &name, int projectRow = 0)
    {
        const QModelIndex controller = model->index(0, 0, project(projectRow));
        model->setData(controller, name, VyxRole::Name);
        manager.vyxEdited(controller);
    }
};

// The "projectPath" entries of a solution file, in order.
inline QStringList listedEntries(const QString &solutionFile)
{
    QStringList entries;
    QXmlStreamReader reader(readFile(solutionFile));
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("SolutionVyx"))
            continue;
        if (reader.name() == QLatin1String("Project"))
            entries << reader.attributes().value(QStringLiteral("projectPath")).toString();
        reader.skipCurrentElement();
    }
    return entries;
}

// Every file below folder, relative to it, sorted.
inline QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// Writes the solution "Sol" in folder with one controller "c" in each project; returns its path.
inline QString writeSolution(const QString &folder, const QStringList &projects)
{
    QDir().mkpath(folder);
    ModelSolution model;
    model.setData(model.index(0, 0), QStringLiteral("Sol"), SolutionRole::Name);
    model.setData(model.index(0, 0), folder, SolutionRole::Folder);
    for (const QString &name : projects)
        ModelFixture::addController(model, ModelFixture::addProject(model, name), QStringLiteral("c"));
    const QString error = model.solutionItem()->save();
    if (!error.isEmpty())
        qWarning() << error;
    return folder + QStringLiteral("/Sol.svorn");
}

} // namespace ManagerSession
