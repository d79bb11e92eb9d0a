/*
 * Makes the inputs for fuzzing: for each reader a small fixture folder it can load, then damage to
 * one copy of that fixture per input. writeFixture chooses the files by reader name and records
 * the file to damage and the files that other files name. mutate either swaps one named file for a
 * FIFO or a link through mutatePath, or damages the target's bytes through mutateBytes. Every
 * choice comes from the generator passed in, so one seed remakes one input. Each damage returns a
 * short description that the fuzz report prints. XML fixtures get five structural kinds of damage
 * on top of the seven byte-level ones.
 */
#include "fuzzinputs.h"

#include "benchsolution.h"
#include "componentbasefile.h"
#include "generator.h"
#include "modelsolution.h"
#include "solutionitem.h"

#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QXmlStreamReader>

#include <sys/stat.h>

namespace FuzzInputs {

namespace {

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    // Parent folders are created first; the result is true only when the whole array was written,
    // and Truncate keeps no tail of a longer earlier file.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be read gives an empty array, which mutateBytes handles as size 0.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList filesBelow(const QString &dir, const QString &pattern)
{
    QStringList found;
    QDirIterator it(dir, { pattern }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(dir).relativeFilePath(it.next());
    found.sort();
    return found;
}

void writeIcons(const QString &inDir, const QStringList &names)
{
    // Each icon gets its own hue, i * 60 mod 360: three icons give 0, 60 and 120.
    for (int i = 0; i < names.size(); ++i) {
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(QColor::fromHsv(i * 60 % 360, 200, 200));
        QDir().mkpath(inDir + QStringLiteral("/app/Resources/IconAU"));
        image.save(inDir + QStringLiteral("/app/Resources/IconAU/") + names.at(i), "PNG");
    }
}

ComponentBase smallBase()
{
    ComponentBase base;
    const struct
    {
        const char *name;
        const char *size;
        double mm, r, c;
    } cables[] = { { "KSPV 2x0.5", "0.5", 0.5, 36.8, 60 }, { "KSPV 2x0.8", "0.8", 0.8, 14.4, 65 },
        { "JY(St)Y 2x2x0.8", "0.8", 0.8, 36.6, 100 } };
    for (const auto &c : cables)
        base.cables.append(CableRecord { QString::fromUtf8(c.name), QString::fromLatin1(c.size), c.mm, c.r, c.c });
    // The second kind is a copy of the first, so it keeps hasInsulator and changes only the fields
    // set below; both icon paths name files that writeIcons writes for the base fixture.
    AddressUnitKind first;
    first.name = QStringLiteral("Smoke detector");
    first.consumptionMa = 0.25;
    first.maxAddressCount = 1;
    first.hasInsulator = true;
    first.iconPath = QStringLiteral("./Resources/IconAU/smoke.png");
    first.typeCode = 3;
    AddressUnitKind second = first;
    second.name = QStringLiteral("Call point");
    second.consumptionMa = 0.5;
    second.maxAddressCount = 2;
    second.iconPath = QStringLiteral("./Resources/IconAU/call.png");
    second.typeCode = 7;
    base.kinds = { first, second };
    return base;
}

// The query reads the table and columns that writeReportDatabase creates, from the database file
// written next to the template.
const char *const templateText = R"(<?xml version="1.0" encoding="UTF-8"?>
<Report>
 <object>
  <datasourcesManager>
   <connections>
    <item>
     <databaseName>vorn_report.db</databaseName>
    </item>
   </connections>
   <queries>
    <query name="vorn">SELECT * FROM vorn ORDER BY id_vorn</query>
   </queries>
  </datasourcesManager>
  <page marginMm="15" fontSize="10">
   <band dataSource="vorn" pageBreak="true">
    <title field="name"/>
    <heading>Limits</heading>
    <fields>
     <field label="Max voltage drop (U), V" column="drop" format="g"/>
     <field label="Addresses" column="addresses" format="i"/>
    </fields>
   </band>
  </page>
 </object>
</Report>
)";

void writeReportDatabase(const QString &path)
{
    const QString connection = QStringLiteral("fuzz-fixture");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            query.exec(QStringLiteral("CREATE TABLE vorn (id_vorn INTEGER, name TEXT, drop REAL, addresses INTEGER)"));
            query.exec(QStringLiteral("INSERT INTO vorn VALUES (1, 'Line 1', 1.5, 12), (2, 'Line 2', 0.25, 3)"));
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
}

// Ranges of the bytes that are attribute values ("...") and the positions of element starts.
QVector<QPair<int, int>> attributeValues(const QByteArray &bytes)
{
    QVector<QPair<int, int>> values;
    // Group 1 is the text between the quotes; values that hold a quote or "<" do not match.
    // fromLatin1 maps each byte to one character, so the positions are byte offsets.
    static const QRegularExpression pattern(QStringLiteral("=\"([^\"<]*)\""));
    const QString text = QString::fromLatin1(bytes);
    auto it = pattern.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        values.append({ match.capturedStart(1), match.capturedLength(1) });
    }
    return values;
}

// Only "<" followed by a letter counts, so "</", "<?" and "<!" are left out; "<a><b/></a>" gives 0
// and 3.
QVector<int> elementStarts(const QByteArray &bytes)
{
    QVector<int> starts;
    for (int i = 0; i + 1 < bytes.size(); ++i) {
        if (bytes.at(i) == '<' && QChar::fromLatin1(bytes.at(i + 1)).isLetter())
            starts.append(i);
    }
    return starts;
}

// The end of the name of the element starting at start: where attributes may be put.
int afterElementName(const QByteArray &bytes, int start)
{
    // Example: in "<Node x=\"1\">" with start 0, i stops at the space, position 5, right after the
    // name.
    int i = start + 1;
    while (i < bytes.size() && !QChar::fromLatin1(bytes.at(i)).isSpace() && bytes.at(i) != '>' && bytes.at(i) != '/')
        ++i;
    return i;
}

// Numbers of an INI file or an attribute: the ranges of each run of digits with its sign, dot and exponent.
QVector<QPair<int, int>> numbers(const QByteArray &bytes)
{
    QVector<QPair<int, int>> found;
    // The lookbehind requires "=" or a quote just before, so "Language=1" in an INI file and
    // marginMm="15" in XML both match; positions are byte offsets, as above.
    static const QRegularExpression pattern(QStringLiteral("(?<=[=\"])-?[0-9][0-9.eE+-]*"));
    auto it = pattern.globalMatch(QString::fromLatin1(bytes));
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        found.append({ match.capturedStart(), match.capturedLength() });
    }
    return found;
}

// The deepest nesting of elements, as far as the bytes are well-formed.
int depthOf(const QByteArray &bytes)
{
    QXmlStreamReader reader(bytes);
    int depth = 0;
    int deepest = 0;
    // After a parse error atEnd is true, so only the well-formed prefix is measured.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement())
            deepest = qMax(deepest, ++depth);
        else if (reader.isEndElement())
            --depth;
    }
    return deepest;
}

QByteArray randomBytes(QRandomGenerator &random, int count)
{
    QByteArray bytes(count, '\0');
    for (char &byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

QString mutateBytes(QByteArray &bytes, const Fixture &fixture, QRandomGenerator &random)
{
    const int size = bytes.size();
    // An empty input takes position 0, so inserts still have a place and removals do nothing.
    const int at = size ? int(random.bounded(size)) : 0;
    // Kinds 0 to 6 suit any file; XML fixtures also draw 7 to 11, where 11 falls to the default
    // case.
    const int kind = int(random.bounded(fixture.xml ? 12 : 7));
    switch (kind) {
    case 0: {
        const int flips = 1 + int(random.bounded(8));
        for (int i = 0; i < flips && size; ++i) {
            const int place = int(random.bounded(size));
            // Each flip XORs one random bit of one random byte; the loop does not run on empty
            // data.
            bytes[place] = char(bytes.at(place) ^ (1 << random.bounded(8)));
        }
        return QStringLiteral("byte flip x%1").arg(flips);
    }
    case 1:
        // One time in four the fixed seven-byte string goes in; otherwise 1 to 16 random bytes.
        bytes.insert(at,
            random.bounded(4) == 0 ? QByteArray("<>&\"'\0\xff", 7) : randomBytes(random, 1 + int(random.bounded(16))));
        return QStringLiteral("byte insert at %1").arg(at);
    case 2: {
        // At least one byte, at most 64 or the bytes left after at; with size 10 and at 8 the
        // length is 1 or 2.
        const int length = 1 + int(random.bounded(qMax(1, qMin(64, size - at))));
        bytes.remove(at, length);
        return QStringLiteral("delete %1 bytes at %2").arg(length).arg(at);
    }
    case 3: {
        const int length = 1 + int(random.bounded(qMax(1, qMin(512, size - at))));
        const QByteArray piece = bytes.mid(at, length);
        // Half the time 1 to 3 copies, otherwise up to 2000; inserted before the original, the
        // piece ends up copies + 1 times in a row.
        const int copies = 1 + int(random.bounded(random.bounded(2) ? 3 : 2000));
        bytes.insert(at, piece.repeated(copies));
        return QStringLiteral("duplicate %1 bytes x%2").arg(length).arg(copies);
    }
    case 4:
        bytes.truncate(at);
        return QStringLiteral("truncate at %1").arg(at);
    case 5:
    case 6: {
        // Numbers out of range, where a number stands (an attribute or a settings value).
        static const char *const values[] = { "1e39", "-1e39", "4.9e-324", "nan", "inf", "-inf", "1e309", "-0",
            "2147483647", "-2147483648", "2147483648", "99999999999999999999" };
        const QVector<QPair<int, int>> places = numbers(bytes);
        // Without a number to replace, the whole draw is made again and may land on any kind.
        if (places.isEmpty())
            return mutateBytes(bytes, fixture, random);
        const char *value = values[random.bounded(int(sizeof(values) / sizeof(values[0])))];
        // Now and then every number at once: some limits only give way together (a count and its bound).
        if (random.bounded(3) == 0) {
            // Replaced from the last range to the first, so offsets still to be used stay valid
            // when the new text is longer or shorter.
            for (int i = places.size() - 1; i >= 0; --i)
                bytes.replace(places.at(i).first, places.at(i).second, value);
            return QStringLiteral("every number %1").arg(QString::fromLatin1(value));
        }
        const QPair<int, int> place = places.at(int(random.bounded(places.size())));
        bytes.replace(place.first, place.second, value);
        return QStringLiteral("number %1").arg(QString::fromLatin1(value));
    }
    case 7: {
        const QVector<int> starts = elementStarts(bytes);
        const int depth = QVector<int> { 100, 1000, 10000, 100000 }.at(int(random.bounded(4)));
        // An element start after the first keeps the nesting inside the root; with one start or
        // none it goes at position 0. Depth 100 with "Node" inserts 100 "<Node>" and then 100
        // "</Node>".
        const int place = starts.size() > 1 ? starts.at(1 + int(random.bounded(starts.size() - 1))) : 0;
        const QByteArray tag = random.bounded(2) ? QByteArray("Node") : QByteArray("x");
        bytes.insert(place, QByteArray("<" + tag + ">").repeated(depth) + QByteArray("</" + tag + ">").repeated(depth));
        return QStringLiteral("nesting %1 deep").arg(depth);
    }
    case 8: {
        const QVector<QPair<int, int>> values = attributeValues(bytes);
        const int length = QVector<int> { 100000, 1000000, 8000000 }.at(int(random.bounded(3)));
        if (values.isEmpty()) {
            // Without an attribute value, the run of 'A' goes in at the drawn position.
            bytes.insert(at, QByteArray(length, 'A'));
        } else {
            const QPair<int, int> value = values.at(int(random.bounded(values.size())));
            // A run of '9' makes one huge number instead of huge text.
            bytes.replace(value.first, value.second, QByteArray(length, random.bounded(2) ? 'A' : '9'));
        }
        return QStringLiteral("huge value of %1 bytes").arg(length);
    }
    case 9:
    case 10: {
        // An element whose tag the reader does not know, with everything below it kept: a tag
        // misspelt by hand, or written by a later version. Or an element moved out of its parent to
        // stand just before it: a tile beside its channel, a channel beside its controller.
        // The DOM parses by recursion: a file nested deep by an earlier damage would overflow the stack here.
        QDomDocument document;
        if (depthOf(bytes) > 500 || !document.setContent(bytes))
            return mutateBytes(bytes, fixture, random);
        const bool move = kind == 10;
        QVector<QDomElement> elements;
        // An explicit stack instead of recursion, so the walk itself does not go deep.
        QVector<QDomElement> open { document.documentElement() };
        while (!open.isEmpty()) {
            const QDomElement element = open.takeLast();
            for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
                // Moved before a child of the document, an element would stand outside the root.
                if (!move || element != document.documentElement())
                    elements.append(child);
                open.append(child);
            }
        }
        if (elements.isEmpty())
            return mutateBytes(bytes, fixture, random);
        QDomElement chosen = elements.at(int(random.bounded(elements.size())));
        const QString was = chosen.tagName();
        if (move) {
            QDomNode parent = chosen.parentNode();
            // Inserting an element that is already in the tree moves it, so it leaves its parent.
            // The parent is never the root, because children of the root are not chosen, so the
            // grandparent exists.
            parent.parentNode().insertBefore(chosen, parent);
            // Serializing again with indent 1 changes the layout of the whole file, not only the
            // moved element.
            bytes = document.toByteArray(1);
            return QStringLiteral("%1 moved before its parent %2").arg(was, parent.toElement().tagName());
        }
        // Only the tag changes; attributes and children stay.
        chosen.setTagName(QStringLiteral("Unknown"));
        bytes = document.toByteArray(1);
        return QStringLiteral("%1 renamed Unknown").arg(was);
    }
    default: {
        const QVector<int> starts = elementStarts(bytes);
        const int count = QVector<int> { 257, 1000, 5000, 20000, 80000 }.at(int(random.bounded(5)));
        if (starts.isEmpty())
            return mutateBytes(bytes, fixture, random);
        // The attributes go right after the element's name. With count 257, " a0=\"1\"" through "
        // a256=\"1\"" are inserted there; reserve allows about 12 bytes per attribute.
        const int place = afterElementName(bytes, starts.at(int(random.bounded(starts.size()))));
        QByteArray flood;
        flood.reserve(count * 12);
        for (int i = 0; i < count; ++i)
            flood += " a" + QByteArray::number(i) + "=\"1\"";
        bytes.insert(place, flood);
        return QStringLiteral("%1 attributes").arg(count);
    }
    }
}

QString mutatePath(const Fixture &fixture, const QString &inDir, const QString &outsideDir, QRandomGenerator &random)
{
    // Also the preceding copy: the original is kept as outside/copy-NAME before it is removed, so
    // the link in case 2 points to real content, and a reader that writes through it changes that
    // copy, which the sandbox snapshot sees.
    const QString named = fixture.namedPaths.at(int(random.bounded(fixture.namedPaths.size())));
    const QString path = inDir + QLatin1Char('/') + named;
    const QString outsideCopy = outsideDir + QStringLiteral("/copy-") + QFileInfo(named).fileName();
    QFile::copy(path, outsideCopy);
    QFile::remove(path);
    // Recreates the parent folder so mkfifo and link have somewhere to go.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray local = QFile::encodeName(path);
    switch (random.bounded(5)) {
    case 0:
        ::mkfifo(local.constData(), 0600);
        return QStringLiteral("FIFO at %1").arg(named);
    case 1:
        // Nothing is created under outside/missing, so this link never resolves.
        QFile::link(outsideDir + QStringLiteral("/missing/") + QFileInfo(named).fileName(), path);
        return QStringLiteral("dangling link at %1").arg(named);
    case 2:
        QFile::link(outsideCopy, path);
        return QStringLiteral("link outside at %1").arg(named);
    case 3: {
        const QString fifo = outsideDir + QStringLiteral("/fifo-") + QFileInfo(named).fileName();
        ::mkfifo(QFile::encodeName(fifo).constData(), 0600);
        QFile::link(fifo, path);
        return QStringLiteral("link to FIFO at %1").arg(named);
    }
    default:
        QFile::link(outsideDir, path);
        return QStringLiteral("link to a folder at %1").arg(named);
    }
}

} // namespace

// The order counts: fuzz seeds each input with the reader's index in this list, so reordering
// changes every input made from a given seed.
QStringList readers()
{
    return { QStringLiteral("solution"), QStringLiteral("project"), QStringLiteral("base-tarrow"),
        QStringLiteral("base-pellmark"), QStringLiteral("iconlist"), QStringLiteral("iconimage"),
        QStringLiteral("settings"), QStringLiteral("template") };
}

Fixture writeFixture(const QString &reader, const QString &inDir)
{
    Fixture fixture;
    // Both readers share a generated solution with 2 projects, 1 controller and 16 tiles, saved to
    // disk. The solution reader damages bench.svorn, the project reader the first sorted .pvorn,
    // and the project files are the named paths.
    if (reader == QLatin1String("solution") || reader == QLatin1String("project")) {
        ModelSolution model;
        GeneratorOptions options;
        options.projects = 2;
        options.controllers = 1;
        options.tiles = 16;
        generateSolution(model, inDir, options);
        model.solutionItem()->save();
        const QStringList projects = filesBelow(inDir, QStringLiteral("*.pvorn"));
        fixture.target = reader == QLatin1String("solution") ? QStringLiteral("bench.svorn") : projects.value(0);
        fixture.namedPaths = projects;
    } else if (reader.startsWith(QLatin1String("base-"))) {
        const QStringList icons { QStringLiteral("smoke.png"), QStringLiteral("call.png") };
        writeIcons(inDir, icons);
        writeBytes(inDir + QStringLiteral("/app/ComponentBase.cbvyx"), ComponentBaseFile::toXml(smallBase()));
        fixture.target = QStringLiteral("app/ComponentBase.cbvyx");
        fixture.namedPaths = QStringList { fixture.target };
        for (const QString &icon : icons)
            fixture.namedPaths << QStringLiteral("app/Resources/IconAU/") + icon;
    } else if (reader == QLatin1String("iconlist") || reader == QLatin1String("iconimage")) {
        const QStringList icons { QStringLiteral("smoke.png"), QStringLiteral("call.png"),
            QStringLiteral("relay.png") };
        writeIcons(inDir, icons);
        const QString list = QStringLiteral("app/Resources/IconAU/IconAUBase.iau");
        // One icon name per line, ending with a newline.
        writeBytes(inDir + QLatin1Char('/') + list, icons.join(QLatin1Char('\n')).toUtf8() + '\n');
        fixture.target = reader == QLatin1String("iconlist") ? list : QStringLiteral("app/Resources/IconAU/smoke.png");
        // Not XML, so these inputs get only byte damage kinds 0 to 6.
        fixture.xml = false;
        for (const QString &icon : icons)
            fixture.namedPaths << QStringLiteral("app/Resources/IconAU/") + icon;
        fixture.namedPaths << list;
    } else if (reader == QLatin1String("settings")) {
        writeBytes(inDir + QStringLiteral("/recent/First.svorn"),
            "<?svorn version=\"1.0\"?>\n<SolutionVyx Name=\"First\"/>\n");
        writeBytes(inDir + QStringLiteral("/recent/Second.svorn"),
            "<?svorn version=\"1.0\"?>\n<SolutionVyx Name=\"Second\"/>\n");
        const QString recent = QDir(inDir).absoluteFilePath(QStringLiteral("recent"));
        // RecentProjects\size is 2, matching the two entries, and each entry's path is absolute.
        const QByteArray ini = "[Main]\nLanguage=1\nShowStandardIcon=false\nAutosaveSteps=10\nShowGrid=true\n\n"
                               "[Startup]\nShow=true\nCloseAfterLoad=false\nCountSolutionSaved=5\n"
                               "RecentProjects\\size=2\n"
                               "RecentProjects\\1\\name=First\nRecentProjects\\1\\path="
            + QFile::encodeName(recent)
            + "/First.svorn\nRecentProjects\\1\\pinned=true\n"
              "RecentProjects\\2\\name=Second\nRecentProjects\\2\\path="
            + QFile::encodeName(recent)
            + "/Second.svorn\nRecentProjects\\2\\pinned=false\n\n"
              "[SolutionExplorer]\nOpenSelectedVORN=true\n";
        writeBytes(inDir + QStringLiteral("/settings.ini"), ini);
        fixture.target = QStringLiteral("settings.ini");
        fixture.namedPaths
            = QStringList { QStringLiteral("recent/First.svorn"), QStringLiteral("recent/Second.svorn") };
        fixture.xml = false;
    } else {
        // Any other name, here "template", gets the report template and the SQLite file that the
        // template names.
        writeBytes(inDir + QStringLiteral("/report.lrxml"), templateText);
        writeReportDatabase(inDir + QStringLiteral("/vorn_report.db"));
        fixture.target = QStringLiteral("report.lrxml");
        fixture.namedPaths = QStringList { QStringLiteral("vorn_report.db") };
    }
    return fixture;
}

QString mutate(const Fixture &fixture, const QString &inDir, const QString &outsideDir, QRandomGenerator &random)
{
    // One input in eight puts a link or a FIFO where a file names a file; the others damage the bytes.
    if (!fixture.namedPaths.isEmpty() && random.bounded(8) == 0)
        return mutatePath(fixture, inDir, outsideDir, random);
    // The path lies inside the sandbox's copy, so the fixture folder itself is never damaged.
    const QString path = inDir + QLatin1Char('/') + fixture.target;
    QByteArray bytes = readBytes(path);
    QString name = mutateBytes(bytes, fixture, random);
    // Now and then a second damage on top of the first.
    if (random.bounded(4) == 0)
        name += QStringLiteral(", ") + mutateBytes(bytes, fixture, random);
    // The damaged bytes replace the file whole; a failed read would write back only what the
    // damage made of no data.
    writeBytes(path, bytes);
    return name;
}

} // namespace FuzzInputs
