/*
 * Times the main window on a temporary copy of each solution. timeFile loads the solution, lifts
 * the first controller's address limit, saves the copy and writes fresh settings. It then opens
 * the window and times opening the controller's tab, followed by rounds of click, hover, length
 * edit, unit addition, paste, two undos and F5, each round also timing a plain and a
 * calculate-mode rebuild. Every sample includes the settle after its step. The medians go into a
 * FileTimings, which printWindowTimings prints per file with ratios.
 */
#include "windowcommand.h"

#include "actionmanager.h"
#include "addsensordialog.h"
#include "apppaths.h"
#include "benchsolution.h"
#include "currenttileparam.h"
#include "editingtypes.h"
#include "modelsolution.h"
#include "qstandarditemmodelproxycheck.h"
#include "qtile.h"
#include "qtproperty.h"
#include "qtvariantproperty.h"
#include "qtvariantpropertymanager.h"
#include "receiver.h"
#include "rowpath.h"
#include "scriptedprompter.h"
#include "solutionitem.h"
#include "tileitem.h"
#include "tileviewwidget.h"
#include "timing.h"
#include "ui_vyxcalc.h"
#include "vyxcalc.h"
#include "vyxitem.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <functional>
#include <memory>

namespace {

// The steps, in the order they are printed.
const char *const stepNames[] = { "open_tab", "click", "hover", "panel_length", "add_unit", "paste", "undo", "f5" };

// One file's medians in ms, filled by timeFile and printed by printWindowTimings.
struct FileTimings
{
    // Keyed by the names in stepNames; a step that was never timed reads as 0 through QMap::value.
    QMap<QString, double> stepMs;
    double rebuildMs = 0;
    // A rebuild in calculate mode, with the drops drawn: what F5 needs.
    double calculateRebuildMs = 0;
    // The view's rebuild count, read after the last open_tab sample.
    quint64 openTabBuilds = 0;
};

// The events a step posted, then the repaint they asked for.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Wall time of the step plus the settle after it, in ms, so the step's posted work and repaint are
// part of its sample.
double timed(const std::function<void()> &step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    settle();
    return double(timer.nsecsElapsed()) / 1e6;
}

// The first tile of the given kind below parent, depth first, after skipping the first skip of them.
RowPath findTile(const QAbstractItemModel &model, const QModelIndex &parent, int kind, int &skip)
{
    // Rows are taken in order, each child's subtree before the next row, so "first" means first in
    // preorder.
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex child = model.index(row, 0, parent);
        // skip is shared by reference through the recursion and only drops on a tile of the right
        // kind, since && short-circuits. With skip 1, the first match takes it to 0 and is passed
        // over, and the second match returns. A passed-over match is still searched below.
        if (child.data(TileRole::TypeTile).toInt() == kind && skip-- == 0)
            return RowPaths::pathOf(child);
        const RowPath below = findTile(model, child, kind, skip);
        if (!below.isEmpty())
            return below;
    }
    // Empty when fewer than skip + 1 matching tiles lie below parent.
    return RowPath();
}

RowPath nthTile(const QAbstractItemModel &model, int kind, int nth)
{
    const QModelIndex controller = model.index(0, 0);
    // The search starts below the first child of the top row, so only tiles under it are counted.
    return findTile(model, model.index(0, 0, controller), kind, nth);
}

// A view point in the cell where the view finds that very cell; dy from the cell's top.
QPoint pointIn(const TileViewWidget &view, QTile *cell, int dy)
{
    // Probes start 64 px right of the cell's position and widen by 4 px, right then left (64, 64,
    // 68, 60, ... 120, 8), until the view's own hit test returns this cell. A covering cell or a
    // cell off the screen makes a spot fail.
    for (int step = 0; step < 60; step += 4) {
        for (int dx : { 64 + step, 64 - step }) {
            const QPoint at = view.mapFromScene(cell->position() + QPointF(dx, dy));
            if (view.tileAt(at) == cell)
                return at;
        }
    }
    // A null point when no probed spot maps back to the cell.
    return QPoint();
}

void mouse(QWidget *viewport, QEvent::Type type, const QPoint &at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // sendEvent delivers the event before returning; the global position comes from the viewport's
    // own mapping.
    QMouseEvent event(type, at, viewport->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

// Answers the address-unit dialog with one unit of the first kind it lists.
int oneUnitOfFirstKind(QDialog *dialog)
{
    auto *units = qobject_cast<AddSensorDialog *>(dialog);
    // Any other dialog, or an empty unit list, is answered Rejected; otherwise column 1 of the
    // first row is set to 1 and the dialog is accepted.
    if (!units || units->unitModel()->rowCount() == 0)
        return int(QDialog::Rejected);
    QStandardItemModel *model = units->unitModel();
    model->setData(model->index(0, 1), 1, Qt::EditRole);
    return int(QDialog::Accepted);
}

QString timeFile(const QString &path, int repeat, FileTimings &timings)
{
    // The window works on a copy: its autosave copies and the edits stay in the temporary folder.
    QTemporaryDir temp;
    // Locals are destroyed in reverse order: the window first, then the prompter scope, then the
    // temporary folder. The window therefore goes while the scripted prompter is still installed
    // and before its files are removed.
    QString copy;
    {
        // The loaded model lives only in this block; only the saved copy's path leaves it.
        ModelSolution model;
        const QString error = load(model, path);
        if (!error.isEmpty())
            return error;
        moveSolution(model, temp.path());
        // Room for the units the steps add: a scheme over its limit refuses them.
        const QModelIndex first = model.index(0, 0, model.index(0, 0, model.index(0, 0)));
        // The first controller, at the same depth under the solution as the controller timed
        // below; when it is missing, the limit is left as it is.
        if (first.isValid())
            model.setData(first, 1000000, VyxRole::MaxCountAddress);
        const QString saveError = model.solutionItem()->save();
        if (!saveError.isEmpty())
            return saveError;
        // The copy is located by listing *.svorn files in the folder, and the first one listed is
        // used.
        const QStringList solutions = QDir(temp.path()).entryList({ QStringLiteral("*.svorn") }, QDir::Files);
        if (solutions.isEmpty())
            return QStringLiteral("The copy of the solution was not written.");
        copy = temp.filePath(solutions.first());
    }
    // Settings are redirected into the temporary folder before the window is created.
    AppPaths::setSettingsFilePath(temp.filePath(QStringLiteral("settings.ini")));
    {
        // This QSettings is destroyed at the end of the block, which writes both values to the
        // file before the window exists.
        QSettings settings(AppPaths::settingsFilePath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Main/Language"), 1);
        settings.setValue(QStringLiteral("Startup/Show"), false);
    }

    ScriptedPrompter prompter;
    const PrompterScope scope(&prompter);
    // The process id keeps the name distinct between bench processes running at once.
    auto window = std::make_unique<VyxCalc>(
        nullptr, QStringLiteral("VornBenchWindow") + QString::number(QCoreApplication::applicationPid()));
    // Every dialog the window runs itself is rejected at once, so none of them waits; the view's
    // actions get their own runner below.
    window->setDialogRunner([](QDialog *) { return int(QDialog::Rejected); });
    window->resize(1600, 1000);
    window->show();
    QApplication::setActiveWindow(window.get());
    window->openFile(copy);
    settle();
    const QModelIndex solution = window->model()->index(0, 0);
    // The controller two levels below the solution, the one whose address limit was raised in the
    // copy.
    const QModelIndex controller = window->model()->index(0, 0, window->model()->index(0, 0, solution));
    if (!controller.isValid())
        return QStringLiteral("The solution has no line controller.");
    QTabWidget *tabs = window->form()->tabWidget;

    QVector<double> samples;
    // When the tab is open it is closed first, outside the timing, so every sample opens the tab
    // afresh.
    for (int i = 0; i < qMax(1, repeat); ++i) {
        if (TileViewWidget *open = window->viewOf(controller)) {
            window->closeTab(tabs->indexOf(open));
            settle();
        }
        samples.append(timed([&] { window->viewTab(controller); }));
    }
    timings.stepMs.insert(QStringLiteral("open_tab"), summarize(samples).medianMs);
    TileViewWidget *view = window->viewOf(controller);
    if (!view)
        return QStringLiteral("The controller's tab did not open.");
    timings.openTabBuilds = view->rebuildCount();
    // Unit dialogs from the view's actions take one unit of the first kind, so the steps run
    // without a user.
    view->actionManager()->setDialogRunner(oneUnitOfFirstKind);
    VORNViewModel *model = view->model();
    QWidget *viewport = view->viewport();

    // A and B: the first two groups; L: the first line. The rounds leave the tree as they found
    // it (but for the lengths), so the paths stay.
    const RowPath a = nthTile(*model, TileItem::TileAddressUnit, 0);
    const RowPath b = nthTile(*model, TileItem::TileAddressUnit, 1);
    const RowPath l = nthTile(*model, TileItem::TileLine, 0);
    // All three paths are needed; a scheme that lacks any of them ends the file with an error.
    if (a.isEmpty() || b.isEmpty() || l.isEmpty())
        return QStringLiteral("The first channel needs two groups and a line.");
    // The path is resolved against the view model's top row on every call, so a cell rebuilt by an
    // edit is found anew.
    const auto cellAt
        = [&](const RowPath &path) { return view->cellFor(RowPaths::indexAt(model, model->index(0, 0), path)); };
    // The view is centred on A first, since moveOnto gives up on a cell that is off the screen.
    view->centerOn(cellAt(a));
    settle();
    // The mouse moved over the tile's cell, dy below the cell's top; a null point when the cell
    // is not on the screen.
    const auto moveOnto = [&](const RowPath &path, int dy) {
        QTile *cell = cellAt(path);
        const QPoint at = cell ? pointIn(*view, cell, dy) : QPoint();
        if (!at.isNull()) {
            mouse(viewport, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
            settle();
        }
        return at;
    };

    QMap<QString, QVector<double>> steps;
    QVector<double> rebuilds;
    QVector<double> calculateRebuilds;
    // Raised by 1 before each set, so round one sets 11 m and round two 12 m: every round writes a
    // value different from the current one.
    double lengthM = 10;
    for (int round = 0; round < qMax(1, repeat); ++round) {
        // Both groups in turn, so each round adds two click samples and two hover samples.
        for (const RowPath &target : { a, b }) {
            // The move happens before the click, at 56 px below the cell's top, so it is not part
            // of the timed click.
            const QPoint at = moveOnto(target, 56);
            if (at.isNull())
                return QStringLiteral("A group's cell is not on the screen.");
            steps[QStringLiteral("click")].append(timed([&] {
                mouse(viewport, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
                mouse(viewport, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
            }));
            // A spot 100 px below the same cell's top, still hit by that cell, for the hover move.
            const QPoint lower = pointIn(*view, cellAt(target), 100);
            steps[QStringLiteral("hover")].append(
                timed([&] { mouse(viewport, QEvent::MouseMove, lower, Qt::NoButton, Qt::NoButton); }));
        }

        const QPoint onLine = moveOnto(l, 56);
        if (onLine.isNull())
            return QStringLiteral("The first line's cell is not on the screen.");
        // The line is selected by an untimed click, so the panel shows its properties.
        mouse(viewport, QEvent::MouseButtonPress, onLine, Qt::LeftButton, Qt::LeftButton);
        mouse(viewport, QEvent::MouseButtonRelease, onLine, Qt::LeftButton, Qt::NoButton);
        settle();
        // The property is looked up by its shown label; a missing one ends the file.
        QtVariantProperty *length = window->panel()->shownProperty(QStringLiteral("Length, m"));
        if (!length)
            return QStringLiteral("The panel shows no length for the line.");
        lengthM += 1;
        steps[QStringLiteral("panel_length")].append(timed([&] { length->setValue(lengthM); }));

        // A's index is taken anew each round, after the previous round's edits and undos.
        const QModelIndex unit = RowPaths::indexAt(model, model->index(0, 0), a);
        steps[QStringLiteral("add_unit")].append(timed([&] { view->receiver()->addAddressUnit(unit, Place::After); }));

        // The first group copied, and pasted with V over its own cell.
        view->clipboard()->clear();
        // After the clear, the clipboard holds only A.
        view->clipboard()->append(RowPaths::indexAt(model, model->index(0, 0), a));
        if (moveOnto(a, 56).isNull())
            return QStringLiteral("A group's cell is not on the screen.");
        // Press and release are sent to the view itself, not its viewport, inside one sample.
        steps[QStringLiteral("paste")].append(timed([&] {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::NoModifier, QStringLiteral("v"));
            QApplication::sendEvent(view, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_V, Qt::NoModifier, QStringLiteral("v"));
            QApplication::sendEvent(view, &release);
        }));

        // Each undo is its own sample, so undo has twice as many samples per round as the other
        // steps.
        for (int undo = 0; undo < 2; ++undo)
            steps[QStringLiteral("undo")].append(timed([&] { window->form()->actionUndo->trigger(); }));

        QAction *calculate = window->form()->actionView_Voltage_Down;
        // The timed trigger enters calculate mode.
        steps[QStringLiteral("f5")].append(timed([&] { calculate->trigger(); }));
        // The rebuilds the steps are held against, taken in the same rounds, so that what the
        // machine does meanwhile weighs on both alike.
        calculateRebuilds.append(timed([&] { view->rebuildScene(); }));
        // An untimed second trigger leaves calculate mode; the check after it makes sure the plain
        // rebuild runs outside that mode.
        calculate->trigger();
        settle();
        if (view->isCalculateMode())
            return QStringLiteral("F5 again did not leave calculate mode.");
        rebuilds.append(timed([&] { view->rebuildScene(); }));
    }
    // open_tab was inserted before the rounds and is not in steps, so this loop leaves it as it
    // is.
    for (auto it = steps.constBegin(); it != steps.constEnd(); ++it)
        timings.stepMs.insert(it.key(), summarize(it.value()).medianMs);
    timings.rebuildMs = summarize(rebuilds).medianMs;
    timings.calculateRebuildMs = summarize(calculateRebuilds).medianMs;
    return QString();
}

void printValue(QTextStream &out, const QString &name, double value)
{
    out << name << ' ' << QString::number(value, 'f', 3) << '\n';
}

} // namespace

QString printWindowTimings(const QStringList &paths, int repeat)
{
    QTextStream out(stdout);
    // The first file's timings, kept for the _vs_first_ratio lines of later files.
    FileTimings first;
    for (int i = 0; i < paths.size(); ++i) {
        FileTimings timings;
        const QString error = timeFile(paths.at(i), repeat, timings);
        // Stops at the first failing file; the files before it are already printed and flushed.
        if (!error.isEmpty())
            return paths.at(i) + QStringLiteral(": ") + error;
        if (i == 0)
            first = timings;
        out << "file " << i + 1 << ' ' << paths.at(i) << '\n';
        printValue(out, QStringLiteral("rebuild_ms"), timings.rebuildMs);
        // Printed in stepNames order. Each step gets its median and its ratio to this file's
        // rebuild, and from the second file on also its ratio to the first file's same step. A
        // zero denominator prints 0.
        for (const char *name : stepNames) {
            const QString step = QLatin1String(name);
            const double ms = timings.stepMs.value(step);
            printValue(out, step + QStringLiteral("_ms"), ms);
            printValue(
                out, step + QStringLiteral("_vs_rebuild_ratio"), timings.rebuildMs > 0 ? ms / timings.rebuildMs : 0);
            if (i > 0) {
                const double firstMs = first.stepMs.value(step);
                printValue(out, step + QStringLiteral("_vs_first_ratio"), firstMs > 0 ? ms / firstMs : 0);
            }
        }
        printValue(out, QStringLiteral("calculate_rebuild_ms"), timings.calculateRebuildMs);
        // F5 is held against the calculate-mode rebuild, which draws the drops as F5 does.
        printValue(out, QStringLiteral("f5_vs_calculate_rebuild_ratio"),
            timings.calculateRebuildMs > 0 ? timings.stepMs.value(QStringLiteral("f5")) / timings.calculateRebuildMs
                                           : 0);
        out << "open_tab_builds " << timings.openTabBuilds << '\n';
        // Flushed per file, so finished files are written out even if a later file fails.
        out.flush();
    }
    return QString();
}
