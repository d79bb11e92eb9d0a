// vornbench: generate synthetic solutions, round-trip them and time the product's own code.
#include "autosavecommand.h"
#include "benchsolution.h"
#include "calccommand.h"
#include "editcommand.h"
#include "fuzzcommand.h"
#include "generator.h"
#include "ordercommand.h"
#include "reportcommand.h"
#include "scenecommand.h"
#include "timing.h"
#include "windowcommand.h"

#include "actionmanager.h"
#include "modelsolution.h"
#include "projectitem.h"
#include "solutionitem.h"
#include "vornviewmodel.h"
#include "vyxitem.h"
#include "xmlfile.h"

#include <QApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QXmlStreamReader>
#include <memory>

namespace {

// Prints the message on stderr and returns 1, so that every command can end with "return
// fail(...)" and report failure through the exit code.
int fail(const QString &message)
{
    QTextStream(stderr) << message << '\n';
    return 1;
}

// Every misuse ends here: too few arguments, an unknown shape, a negative count or an unknown
// command all print this text on stderr and exit with 1.
int usage()
{
    return fail(QStringLiteral("usage: vornbench generate OUT_DIR --projects P --controllers K --tiles T [--seed S]\n"
                               "                          [--shape default|comb] [--trunk-nodes N]\n"
                               "       vornbench roundtrip IN.svorn OUT_DIR\n"
                               "       vornbench calc IN.svorn [--base FILE]\n"
                               "       vornbench time IN.svorn [--repeat N]\n"
                               "       vornbench scene IN.svorn [--repeat N]\n"
                               "       vornbench edit IN.svorn [--repeat N]\n"
                               "       vornbench orders IN.svorn [--base FILE] [--repeat N]\n"
                               "       vornbench autosave IN.svorn [--repeat N]\n"
                               "       vornbench report IN.svorn [--repeat N]\n"
                               "       vornbench window IN.svorn... [--repeat N]\n"
                               "       vornbench fuzz [--count N] [--seed S] [--jobs J] [--reader NAME] [--keep DIR]\n"
                               "comb: trunks of nodes one under another, each with a long branch; N nodes on\n"
                               "each channel's trunk (default: one per 8 tiles of the channel).\n"
                               "autosave times one autosave of the solution (its \"~\" copies) against one save,\n"
                               "and the autosave after a one-tile edit against saving the project it changed.\n"
                               "time, scene and edit time the scheme of the controller with the most tiles;\n"
                               "edit runs a fixed sequence of edits (add node, add line, move, paste, remove,\n"
                               "undo, redo) N times, at least 20 edits, through the scheme's undo history,\n"
                               "and times the edits, the undos and redos, a bare rebuild and calculate mode (F5).\n"
                               "orders times the order page of every controller (tables and both documents)\n"
                               "against its calculation and suitable-cable search alone.\n"
                               "report times the report database without pictures, the pictures alone, and\n"
                               "(once) the whole report written as PDF through the English template.\n"
                               "window opens each solution's first controller in the main window off screen and\n"
                               "times opening its tab, a click, a hover, a length typed into the panel, adding a\n"
                               "unit, a paste, an undo and F5, each with its repaint, against a rebuild; from the\n"
                               "second file on also against the first file.\n"
                               "fuzz reads N mutated inputs per reader, each in a child process with a 5 s limit, and\n"
                               "prints crashes, hangs and data lost per reader; --keep copies each finding's files."));
}

// Takes the value after the first occurrence of name; the fallback stands when the flag is absent
// or is the last argument. For example, with the arguments "vornbench time a.svorn --repeat" the
// repeat stays at "5". A value that is not a number reaches the callers' toInt as 0.
QString option(const QStringList &args, const QString &name, const QString &fallback)
{
    const int i = args.indexOf(name);
    return (i >= 0 && i + 1 < args.size()) ? args.at(i + 1) : fallback;
}

// The arguments start with the program and the command, so OUT_DIR is args.at(2) and fewer than
// three arguments means no folder was given.
int generate(const QStringList &args)
{
    if (args.size() < 3)
        return usage();
    GeneratorOptions options;
    options.projects = option(args, QStringLiteral("--projects"), QStringLiteral("10")).toInt();
    options.controllers = option(args, QStringLiteral("--controllers"), QStringLiteral("10")).toInt();
    options.tiles = option(args, QStringLiteral("--tiles"), QStringLiteral("500")).toInt();
    options.seed = option(args, QStringLiteral("--seed"), QStringLiteral("1")).toUInt();
    options.trunkNodes = option(args, QStringLiteral("--trunk-nodes"), QStringLiteral("0")).toInt();
    const QString shape = option(args, QStringLiteral("--shape"), QStringLiteral("default"));
    if (shape == QLatin1String("comb"))
        options.shape = GeneratorOptions::Shape::Comb;
    else if (shape != QLatin1String("default"))
        return usage();
    // Zero is accepted (for example, --tiles 0 gives channels without tiles); only negative
    // counts, including those from a bad number read as a negative one, are refused.
    if (options.projects < 0 || options.controllers < 0 || options.tiles < 0 || options.trunkNodes < 0)
        return usage();
    ModelSolution model;
    generateSolution(model, args.at(2), options);
    // The save reports failure as an error text, empty on success, which becomes the exit code
    // here.
    const QString error = model.solutionItem()->save();
    return error.isEmpty() ? 0 : fail(error);
}

// Loads IN.svorn, points the solution at OUT_DIR and saves it there; the exit code is 0 only when
// neither the load nor the save returned an error text.
int roundtrip(const QStringList &args)
{
    if (args.size() < 4)
        return usage();
    ModelSolution model;
    QString error = load(model, args.at(2));
    if (!error.isEmpty())
        return fail(error);
    // Moved before saving, so the save writes into OUT_DIR and the input files stay as they were
    // read.
    moveSolution(model, args.at(3));
    error = model.solutionItem()->save();
    return error.isEmpty() ? 0 : fail(error);
}

int calc(const QStringList &args)
{
    if (args.size() < 3)
        return usage();
    ModelSolution model;
    const QString error = load(model, args.at(2));
    if (!error.isEmpty())
        return fail(error);
    // Without --base an empty string is passed on.
    printCalculation(model, option(args, QStringLiteral("--base"), QString()));
    return 0;
}

// documents.at(i) is the parse of paths.at(i); parseOnly appends to both lists together so the
// indexes stay paired.
struct ParsedFiles
{
    QList<QDomDocument> documents;
    QStringList paths;
};

// The solution file and the files of its projects.
QStringList filesOf(const QString &solutionPath, const ModelSolution &model)
{
    // The solution file comes first, then the file path of each project row under the solution's
    // top index, in row order.
    QStringList paths { solutionPath };
    const QModelIndex top = model.index(0, 0);
    for (int row = 0; row < model.rowCount(top); ++row)
        paths << model.index(row, 0, top).data(ProjectRole::FilePath).toString();
    return paths;
}

// The XML work a load cannot avoid: reading each file and parsing it into a document.
ParsedFiles parseOnly(const QStringList &paths)
{
    ParsedFiles parsed;
    for (const QString &path : paths) {
        // Plain reading and parsing, without the loader's own checks.
        QFile file(path);
        QDomDocument document;
        // A file that cannot be opened still yields an empty document, and parse errors are
        // ignored, so every path is measured and the lists keep the same length.
        if (file.open(QIODevice::ReadOnly))
            document.setContent(file.readAll());
        parsed.documents << document;
        parsed.paths << path;
    }
    return parsed;
}

// Less still: reading each file and every token in it, building nothing.
qint64 tokenizeOnly(const QStringList &paths)
{
    qint64 tokens = 0;
    for (const QString &path : paths) {
        QFile file(path);
        // Unlike parseOnly, an unreadable file adds nothing here.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QXmlStreamReader reader(file.readAll());
        while (!reader.atEnd()) {
            reader.readNext();
            // Every token counts, including the final end-of-document or error token, so even an
            // empty readable file adds at least one.
            ++tokens;
        }
    }
    return tokens;
}

int time(const QStringList &args)
{
    if (args.size() < 3)
        return usage();
    const QString path = QFileInfo(args.at(2)).absoluteFilePath();
    // Each timed step runs repeat times; the printed figures include the median of those runs.
    const int repeat = option(args, QStringLiteral("--repeat"), QStringLiteral("5")).toInt();

    ModelSolution model;
    // Loaded once outside the timing, both to fail early on a bad file and to supply the project
    // paths and the model that the later steps save and calculate.
    const QString error = load(model, path);
    if (!error.isEmpty())
        return fail(error);

    // A fresh model on each run, so each measurement is a whole load into an empty model.
    const Timing loadTime = measure(repeat, [&] {
        ModelSolution fresh;
        load(fresh, path);
    });
    const QStringList paths = filesOf(path, model);
    const Timing parseTime = measure(repeat, [&] { parseOnly(paths); });
    qint64 tokens = 0;
    // The token counts are summed over the runs and read again at the end, so the tokenizing has a
    // result that is used.
    const Timing tokenizeTime = measure(repeat, [&] { tokens += tokenizeOnly(paths); });

    QTemporaryDir temp;
    // The model is moved into the temporary folder before the save is timed, so the timed saves
    // never overwrite the input solution.
    moveSolution(model, temp.path());
    const Timing saveTime = measure(repeat, [&] { model.solutionItem()->save(); });

    // The text of the same documents, built once, then serialized and written on each run.
    QList<QDomDocument> built;
    {
        QDomDocument solutionDocument;
        // The documents are read back from the copies just saved in the temporary folder, so the
        // serialize timing covers only writing text, not building the documents from the model.
        XmlFile::read(temp.path() + QStringLiteral("/bench.svorn"), solutionDocument);
        built << solutionDocument;
        const QModelIndex top = model.index(0, 0);
        for (int row = 0; row < model.rowCount(top); ++row) {
            QDomDocument projectDocument;
            XmlFile::read(model.index(row, 0, top).data(ProjectRole::FilePath).toString(), projectDocument);
            built << projectDocument;
        }
    }
    const Timing serializeTime = measure(repeat, [&] {
        for (int i = 0; i < built.size(); ++i)
            XmlFile::write(temp.path() + QStringLiteral("/serialized_%1.xml").arg(i), built.at(i));
    });

    // Snapshot and restore of the largest controller, as every edit and every undo does.
    const QModelIndex largest = largestController(model);
    // A solution without a line controller gives an invalid index; the snapshot and scene lines
    // are then left out of the output and the other timings still run.
    if (largest.isValid()) {
        VORNViewModel lineModel(largest);
        ActionManager manager;
        manager.setModel(&lineModel);
        // Each run takes one snapshot of the controller's line model and restores it at once, the
        // pair that an edit and its undo cost.
        const Timing snapshotTime = measure(repeat, [&] { manager.restoreState(manager.saveState()); });
        printTiming(QStringLiteral("snapshot_restore"), snapshotTime);
        // Every edit, undo and redo rebuilds the scene of its controller.
        printTiming(QStringLiteral("scene_build"), measureSceneBuild(largest, repeat).timing);
    }

    const Timing calculateTime = measure(repeat, [&] { calculateAll(model); });
    double walked = 0;
    const Timing walkTime = measure(repeat, [&] { walked += walkAll(model); });

    // All timings are printed after all measurements, in a fixed order, followed by the ratios of
    // their medians.
    printTiming(QStringLiteral("load"), loadTime);
    printTiming(QStringLiteral("parse"), parseTime);
    printTiming(QStringLiteral("tokenize"), tokenizeTime);
    printTiming(QStringLiteral("save"), saveTime);
    printTiming(QStringLiteral("serialize"), serializeTime);
    printTiming(QStringLiteral("calculate"), calculateTime);
    printTiming(QStringLiteral("walk"), walkTime);
    // Each ratio divides the product's median by the median of the bare XML or walking work that
    // it cannot avoid.
    printRatio(QStringLiteral("load_vs_parse_ratio"), loadTime.medianMs, parseTime.medianMs);
    printRatio(QStringLiteral("load_vs_tokenize_ratio"), loadTime.medianMs, tokenizeTime.medianMs);
    printRatio(QStringLiteral("save_vs_serialize_ratio"), saveTime.medianMs, serializeTime.medianMs);
    printRatio(QStringLiteral("calc_vs_walk_ratio"), calculateTime.medianMs, walkTime.medianMs);
    // Reading walked and tokens here gives the summed results a use; the exit code is 1 only if
    // either sum came out negative.
    if (walked < 0 || tokens < 0)
        return 1;
    return 0;
}

// Loads IN.svorn of the arguments and finds its controller with the most tiles; an error text
// when either fails.
QString largestOf(const QStringList &args, ModelSolution &model, QModelIndex &controller)
{
    // args.at(2) relies on the callers having checked that at least three arguments were given.
    const QString error = load(model, args.at(2));
    if (!error.isEmpty())
        return error;
    controller = largestController(model);
    // A solution that loads but has no controller is reported as an error, so scene and edit never
    // run on an invalid index.
    return controller.isValid() ? QString() : QStringLiteral("The solution has no line controller.");
}

int scene(const QStringList &args)
{
    if (args.size() < 3)
        return usage();
    const int repeat = option(args, QStringLiteral("--repeat"), QStringLiteral("5")).toInt();
    ModelSolution model;
    QModelIndex controller;
    const QString error = largestOf(args, model, controller);
    if (!error.isEmpty())
        return fail(error);

    const SceneBuild build = measureSceneBuild(controller, repeat);
    // The item timing works on the counts of pixmap and text items that the scene build reported,
    // so both figures describe the same scene.
    const Timing items = measureSceneItems(build.pixmapItems, build.textItems, repeat);
    printTiming(QStringLiteral("scene_build"), build.timing);
    printTiming(QStringLiteral("scene_items"), items);
    printRatio(QStringLiteral("scene_vs_items_ratio"), build.timing.medianMs, items.medianMs);
    QTextStream(stdout) << "scene_cells " << build.cells << '\n';
    // The timings are printed first; cells that share a position still make the run fail with exit
    // code 1.
    if (build.sharedPositions > 0)
        return fail(QStringLiteral("%1 cells stand where another cell stands").arg(build.sharedPositions));
    return 0;
}

int edit(const QStringList &args)
{
    if (args.size() < 3)
        return usage();
    const int repeat = option(args, QStringLiteral("--repeat"), QStringLiteral("5")).toInt();
    ModelSolution model;
    QModelIndex controller;
    const QString error = largestOf(args, model, controller);
    if (!error.isEmpty())
        return fail(error);

    // The same repeat value is passed for both counts that measureEdits takes.
    const EditBench bench = measureEdits(controller, repeat, repeat);
    if (!bench.error.isEmpty())
        return fail(bench.error);
    printTiming(QStringLiteral("edit"), bench.edit);
    printTiming(QStringLiteral("snapshot"), bench.snapshot);
    printTiming(QStringLiteral("restore"), bench.restore);
    // The history's growth per edit that keeps a snapshot (undo and redo keep none).
    QTextStream(stdout) << "history_kib_per_edit " << QString::number(bench.historyKibPerCommand, 'f', 3) << '\n';
    printTiming(QStringLiteral("rebuild"), bench.rebuild);
    printRatio(QStringLiteral("edit_vs_rebuild_ratio"), bench.edit.medianMs, bench.rebuild.medianMs);
    printTiming(QStringLiteral("undo"), bench.undo);
    printRatio(QStringLiteral("undo_vs_rebuild_ratio"), bench.undo.medianMs, bench.rebuild.medianMs);
    printTiming(QStringLiteral("calculate_mode"), bench.calculate);
    // The number of edits that were run.
    QTextStream(stdout) << "edits " << bench.edits << '\n';
    return 0;
}

int orders(const QStringList &args)
{
    if (args.size() < 3)
        return usage();
    const int repeat = option(args, QStringLiteral("--repeat"), QStringLiteral("5")).toInt();
    ModelSolution model;
    const QString error = load(model, args.at(2));
    if (!error.isEmpty())
        return fail(error);
    printOrderTimings(model, option(args, QStringLiteral("--base"), QString()), repeat);
    return 0;
}

int report(const QStringList &args)
{
    if (args.size() < 3)
        return usage();
    const int repeat = option(args, QStringLiteral("--repeat"), QStringLiteral("5")).toInt();
    ModelSolution model;
    QString error = load(model, args.at(2));
    if (!error.isEmpty())
        return fail(error);
    error = printReportTimings(model, repeat);
    return error.isEmpty() ? 0 : fail(error);
}

int window(const QStringList &args)
{
    // Every argument after the command is taken as a solution file except "--repeat" and the value
    // after it. For example, "window a.svorn --repeat 3 b.svorn" gives the files a.svorn and
    // b.svorn with a repeat of 3.
    QStringList paths;
    for (int i = 2; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--repeat")) {
            ++i;
            continue;
        }
        paths.append(QFileInfo(args.at(i)).absoluteFilePath());
    }
    // At least one file is required; "window --repeat 3" alone prints the usage.
    if (paths.isEmpty())
        return usage();
    const int repeat = option(args, QStringLiteral("--repeat"), QStringLiteral("5")).toInt();
    const QString error = printWindowTimings(paths, repeat);
    return error.isEmpty() ? 0 : fail(error);
}

int autosave(const QStringList &args)
{
    if (args.size() < 3)
        return usage();
    const int repeat = option(args, QStringLiteral("--repeat"), QStringLiteral("5")).toInt();
    ModelSolution model;
    QString error = load(model, args.at(2));
    if (!error.isEmpty())
        return fail(error);
    QTemporaryDir temp;
    // The solution is moved into a temporary folder, so the timed autosaves and saves write there
    // instead of beside the input.
    moveSolution(model, temp.path());
    // The settings file is also placed in the temporary folder, which QTemporaryDir removes when
    // temp goes out of scope.
    error = printAutosaveTimings(model, temp.filePath(QStringLiteral("settings.ini")), repeat);
    return error.isEmpty() ? 0 : fail(error);
}

} // namespace

int main(int argc, char *argv[])
{
    // Only the scheme needs a GUI application; it draws off screen unless told otherwise.
    const QByteArray command = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    // The order's piece table carries icons, which need a GUI application as well.
    // The report draws every scheme and its pages.
    // The fuzzed readers include the editor's windows and the icon picker.
    const bool drawsScenes = command == "scene" || command == "time" || command == "edit" || command == "orders"
        || command == "report" || command == "window" || command == "fuzz" || command == "fuzz-one";
    // A platform already set in the environment is kept; offscreen is only the default for the
    // commands that draw.
    if (drawsScenes && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The drawing commands get a QApplication; every other command runs on a QCoreApplication.
    std::unique_ptr<QCoreApplication> app;
    if (drawsScenes)
        app = std::make_unique<QApplication>(argc, argv);
    else
        app = std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tarrow"));
    const QStringList args = QCoreApplication::arguments();
    // A missing command was already read as an empty command above; here it ends in the usage
    // text.
    if (args.size() < 2)
        return usage();
    if (command == "generate")
        return generate(args);
    if (command == "roundtrip")
        return roundtrip(args);
    if (command == "calc")
        return calc(args);
    if (command == "time")
        return time(args);
    if (command == "scene")
        return scene(args);
    if (command == "edit")
        return edit(args);
    if (command == "orders")
        return orders(args);
    if (command == "autosave")
        return autosave(args);
    if (command == "report")
        return report(args);
    if (command == "window")
        return window(args);
    if (command == "fuzz")
        return fuzz(args);
    if (command == "fuzz-one")
        return fuzzOne(args);
    // An unknown command prints the usage and exits with 1.
    return usage();
}
