/*
 * Builds a detached model of a solution by recreating each project and line controller in order,
 * passing every controller through the text the undo history keeps of one. Only controllers carry
 * over: no project's name or path, nor the solution's name or folder, is set.
 */
#include "solutioncopy.h"

#include "modelsolution.h"
#include "solutionitem.h"
#include "vyxitem.h"
#include "xmlio.h"

namespace {

// Copies a controller through the text the undo history keeps of one; false when it cannot be
// read back (deeper than a file may be).
bool copyController(const VyxItem &source, VyxItem &target)
{
    QString text;
    TextSink sink(text);
    source.write(sink);
    // readSnapshot refuses a controller nested deeper than a file allows, and that refusal ends
    // the whole copy.
    VyxItem::Snapshot snapshot;
    if (!target.readSnapshot(text.toUtf8(), snapshot))
        return false;
    target.applySnapshot(snapshot);
    return true;
}

} // namespace

std::unique_ptr<ModelSolution> copySolution(const ModelSolution &solution)
{
    auto copy = std::make_unique<ModelSolution>();
    const SolutionItem *from = solution.solutionItem();
    SolutionItem *to = copy->solutionItem();
    for (int p = 0; p < from->childCount(); ++p) {
        const QSharedPointer<TreeItem> project = from->child(p);
        const QSharedPointer<TreeItem> projectCopy = to->createChild();
        for (int k = 0; k < project->childCount(); ++k) {
            const QSharedPointer<TreeItem> controller = project->child(k);
            const QSharedPointer<TreeItem> controllerCopy = projectCopy->createChild();
            // A child that is not a line controller on both sides is appended as created, with
            // nothing copied into it.
            if (controller->type() == TreeItem::VyxItem && controllerCopy->type() == TreeItem::VyxItem
                && !copyController(static_cast<const VyxItem &>(*controller), static_cast<VyxItem &>(*controllerCopy)))
                return nullptr;
            projectCopy->appendChild(controllerCopy);
        }
        to->appendChild(projectCopy);
    }
    return copy;
}
