#include "fuzzreaders.h"

#include "addiconau.h"
#include "apppaths.h"
#include "benchsolution.h"
#include "componentbasefile.h"
#include "componentbaselocation.h"
#include "kindicon.h"
#include "limereportworker.h"
#include "modelsolution.h"
#include "pellmark.h"
#include "propertiesapplication.h"
#include "reportengine.h"
#include "scriptedprompter.h"
#include "solutionitem.h"
#include "startpagewidget.h"
#include "startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTextStream>
#include <QXmlStreamReader>

namespace FuzzReaders {

namespace {

// The tiles of a project file: every "Sensor", "Node" and "Line" element, wherever it stands (a tile
// out of place, or below an element the reader does not know, is still the user's), as far as the
// file is well-formed. Only a regular file is read (a FIFO would wait for ever).
int tilesIn(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return 0;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    QXmlStreamReader reader(&file);
    int tiles = 0;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringRef name = reader.name();
        if (name == QLatin1String("Sensor") || name == QLatin1String("Node") || name == QLatin1String("Line"))
            ++tiles;
    }
    return tiles;
}

// Loads the solution and writes it back into out, as a save to another folder would; every
// project written with fewer tiles than its input held is data lost.
int solutionRoundTrip(const QString &in, const QString &out)
{
    ModelSolution model;
    // What could not be read is left out, as the program leaves it out; the rest is saved.
    load(model, in + QStringLiteral("/bench.svorn"));
    if (model.rowCount() == 0)
        return 0;
    moveSolution(model, out);
    if (!model.solutionItem()->save().isEmpty())
        return 0;
    int code = 0;
    QDirIterator written(out, { QStringLiteral("*.pvorn") }, QDir::Files, QDirIterator::Subdirectories);
    while (written.hasNext()) {
        const QString path = written.next();
        const QString source = in + QLatin1Char('/') + QDir(out).relativeFilePath(path);
        const int before = tilesIn(source);
        const int after = tilesIn(path);
        if (after < before) {
            QTextStream(stdout) << QDir(out).relativeFilePath(path) << ": " << before << " tiles read, " << after
                                << " written\n";
            code = DataLost;
        }
    }
    return code;
}

// Each record of a base as one line, as the file keeps it (numbers at the file's precision, or the
// texts of a record read as invalid), with whether it is invalid; sorted, as the editor sorts its cables.
QStringList recordsOf(const ComponentBaseFile::ReadResult &read, bool withKinds)
{
    using ComponentBaseFile::formatNumber;
    QStringList records;
    for (int i = 0; i < read.base.cables.size(); ++i) {
        const CableRecord &c = read.base.cables.at(i);
        records << QStringList { QStringLiteral("cable"), c.name, c.sizeText,
            c.keepsTexts ? c.resistanceText : formatNumber(c.resistanceOhmPerKm),
            c.keepsTexts ? c.capacityText : formatNumber(c.capacityNfPerKm),
            read.invalidCables.contains(i) ? QStringLiteral("invalid") : QStringLiteral("valid") }
                       .join(QLatin1Char('|'));
    }
    for (int i = 0; withKinds && i < read.base.kinds.size(); ++i) {
        const AddressUnitKind &k = read.base.kinds.at(i);
        records << QStringList { QStringLiteral("kind"), k.name,
            k.keepsTexts ? k.consumptionText : formatNumber(k.consumptionMa),
            k.keepsTexts ? k.maxAddressCountText : QString::number(k.maxAddressCount),
            QString::number(int(k.hasInsulator)), k.iconPath, QString::number(k.typeCode),
            read.invalidKinds.contains(i) ? QStringLiteral("invalid") : QStringLiteral("valid") }
                       .join(QLatin1Char('|'));
    }
    records.sort();
    return records;
}

// The base the editor read at input, against the one it saved at output: a record lost, changed, or
// turned from invalid to valid is data lost.
int baseRoundTrip(const QString &input, const QString &output)
{
    using ComponentBaseFile::ReadStatus;
    const ComponentBaseFile::ReadResult read = ComponentBaseFile::load(input);
    // The editor keeps the cables of a base without kinds, and nothing of one it could not read.
    const bool withKinds = read.status == ReadStatus::Ok;
    if ((!withKinds && read.status != ReadStatus::NoSensors) || !QFileInfo(output).isFile())
        return 0;
    const QStringList before = recordsOf(read, withKinds);
    const QStringList after = recordsOf(ComponentBaseFile::load(output), withKinds);
    if (after == before)
        return 0;
    QTextStream out(stdout);
    for (const QString &record : before) {
        if (!after.contains(record))
            out << "read, not saved: " << record.left(200) << '\n';
    }
    for (const QString &record : after) {
        if (!before.contains(record))
            out << "saved, not read: " << record.left(200) << '\n';
    }
    return DataLost;
}

} // namespace

int run(const QString &reader, const QString &sandbox)
{
    const QString in = sandbox + QStringLiteral("/in");
    const QString out = sandbox + QStringLiteral("/out");
    ScriptedPrompter prompter;
    Prompter::install(&prompter);
    // The product's folders: the application directory among the inputs, every folder it writes in out.
    AppPaths::setApplicationDir(in + QStringLiteral("/app"));
    QDir().mkpath(out + QStringLiteral("/Tarrow"));
    AppPaths::setDataFolder(out + QStringLiteral("/Pellmark"));
    AppPaths::setSettingsFilePath(out + QStringLiteral("/settings.ini"));
    int code = 0;

    if (reader == QLatin1String("solution") || reader == QLatin1String("project")) {
        AppPaths::setDataFolder(out + QStringLiteral("/Tarrow"));
        code = solutionRoundTrip(in, out + QStringLiteral("/saved"));
    } else if (reader == QLatin1String("base-tarrow")) {
        const QString path = in + QStringLiteral("/app/ComponentBase.cbvyx");
        const ComponentBaseFile::ReadResult cables = ComponentBaseFile::readCables(path);
        cables.usableCables();
        const ComponentBaseFile::ReadResult kinds = ComponentBaseFile::readKinds(path);
        for (const AddressUnitKind &kind : kinds.base.kinds)
            KindIcon::icon(kind.iconPath, kind.typeCode);
        ComponentBaseFile::load(path).usableCables();
    } else if (reader == QLatin1String("base-pellmark")) {
        // The editor reads its starter base from the application directory (Tarrow's folder holds
        // none yet) and saves into Tarrow's folder.
        Pellmark window;
        window.setBaseChangedKey(QStringLiteral("VornFuzz-%1").arg(QCoreApplication::applicationPid()));
        if (window.saveAllBase())
            code = baseRoundTrip(ComponentBaseLocation::starterFilePath(), ComponentBaseLocation::writerFilePath());
    } else if (reader == QLatin1String("iconlist") || reader == QLatin1String("iconimage")) {
        AddIconAU picker;
        picker.setSelectedIconPath(QStringLiteral("./Resources/IconAU/smoke.png"));
        picker.selectedIconPath();
    } else if (reader == QLatin1String("settings")) {
        // The program writes its own settings file, so it reads a copy in out.
        QFile::copy(in + QStringLiteral("/settings.ini"), AppPaths::settingsFilePath());
        Startup::readLanguage(AppPaths::settingsFilePath());
        PropertiesApplication properties;
        StartPageWidget start;
        start.setSettings(properties.settings());
        start.setRecentModel(properties.recentModel());
        properties.getLanguage();
    } else if (reader == QLatin1String("template")) {
        // As the report reads it: patched to name the database and copied into the data folder, then
        // loaded by the engine; and the file as it stands, loaded and written as PDF.
        const QString patched = out + QStringLiteral("/Tarrow/vorn_report_en.lrxml");
        if (LimeReportWorker::patchReportTemplate(
                in + QStringLiteral("/report.lrxml"), in + QStringLiteral("/vorn_report.db"), patched)) {
            ReportEngine copy(nullptr);
            copy.loadFromFile(patched, false);
        }
        ReportEngine engine(nullptr);
        if (engine.loadFromFile(in + QStringLiteral("/report.lrxml"), false))
            engine.exportToPdf(out + QStringLiteral("/report.pdf"));
    } else {
        code = 2;
    }
    Prompter::install(nullptr);
    return code;
}

} // namespace FuzzReaders
