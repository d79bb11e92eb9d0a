// The model of the whole solution, owning the tree; the explorer and the solution manager use it.
#pragma once

#include "recentelement.h"
#include "vornviewmodel.h"

#include <QSharedPointer>

class SolutionItem;

class ModelSolution : public VORNViewModel
{
    Q_OBJECT
public:
    ModelSolution();
    ~ModelSolution() override;

    Qt::ItemFlags flags(const QModelIndex &index) const override;

    RecentElement recentElement() const;

    // Loads the solution file and its projects into this (fresh) model; failures are shown.
    bool loadFromFile(const QString &path);
    // Saves every project and the solution file; a failure is shown and reported as false.
    bool save();

    // Projects whose files failed to load in the last loadFromFile(), as shown to the user.
    QStringList failedProjects() const;

    SolutionItem *solutionItem() const { return m_solution.data(); }

private:
    QSharedPointer<SolutionItem> m_solution;
};
