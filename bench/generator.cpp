#include "generator.h"

#include "channelitem.h"
#include "deterministicrandom.h"
#include "modelsolution.h"
#include "projectitem.h"
#include "rowpath.h"
#include "solutionitem.h"
#include "tileitem.h"
#include "vyxitem.h"

#include <QDir>

namespace {

struct CableKind
{
    const char *name;
    double size, resistance, capacity;
};

const CableKind kCables[] = {
    { "Brelyn Signal 2x0.5", 0.5, 89.0, 60.0 },
    { "Brelyn Signal 2x0.8", 0.8, 36.6, 70.0 },
    { "Mesklan Loop 1x2x1.0", 1.0, 18.1, 80.0 },
    { "Mesklan Loop 1x2x1.5", 1.5, 12.1, 95.0 },
};

struct UnitKind
{
    const char *name;
    const char *shortName;
    double consumption;
    int addresses;
    bool insulator;
    int type;
};

const UnitKind kUnits[] = {
    { "Smoke detector SD-2", "SD-2", 0.25, 1, true, 20 },
    { "Heat detector HD-1", "HD-1", 0.2, 1, false, 19 },
    { "Manual call point MCP-1", "MCP-1", 0.3, 1, true, 22 },
    { "Relay unit RU-2", "RU-2", 1.2, 1, false, 35 },
    { "Address extender AE-2", "AE-2", 0.9, 2, true, 32 },
};

// Group names of every length around the label width (9 characters are shown whole).
QString unitName(const UnitKind &unit, Random &random)
{
    switch (random.below(4)) {
    case 0:
        return QString::fromLatin1(unit.shortName);
    case 1:
        return QString::fromLatin1(unit.shortName) + QStringLiteral(" zone"); // 9 or 10 characters
    case 2:
        return QString::fromLatin1(unit.name);
    default:
        return QString::fromLatin1(unit.name) + QStringLiteral(", corridor of the east stairwell");
    }
}

QSharedPointer<TreeItem> append(TreeItem *parent)
{
    QSharedPointer<TreeItem> child = parent->createChild();
    parent->appendChild(child);
    return child;
}

TreeItem *addLine(TreeItem *parent, Random &random)
{
    const CableKind &cable = kCables[random.below(4)];
    TreeItem *tile = append(parent).data();
    tile->setData(TileRole::TypeTile, int(TileItem::TileLine));
    tile->setData(TileRole::NameCable, QString::fromLatin1(cable.name));
    tile->setData(TileRole::Size, cable.size);
    tile->setData(TileRole::Resistance, cable.resistance);
    tile->setData(TileRole::Capacity, cable.capacity);
    tile->setData(TileRole::Length, double(5 + random.below(200)));
    return tile;
}

// variedNames: the name is one of several lengths instead of the kind's name.
TreeItem *addGroup(TreeItem *parent, Random &random, int &address, bool variedNames = false)
{
    const UnitKind &unit = kUnits[random.below(5)];
    const QString name = variedNames ? unitName(unit, random) : QString::fromLatin1(unit.name);
    const CableKind &cable = kCables[1];
    const int count = 1 + random.below(4);
    TreeItem *tile = append(parent).data();
    tile->setData(TileRole::TypeTile, int(TileItem::TileAddressUnit));
    tile->setData(TileRole::Name, name);
    tile->setData(TileRole::Consumption, unit.consumption);
    tile->setData(TileRole::CountBusyAddress, unit.addresses);
    tile->setData(TileRole::HasInsulator, unit.insulator);
    tile->setData(TileRole::TypeAU, unit.type);
    tile->setData(TileRole::Count, count);
    tile->setData(TileRole::Icon, QStringLiteral("./Resources/IconAU/au_%1.png").arg(unit.type));
    const int taken = count * unit.addresses;
    tile->setData(TileRole::BusyAddressesStr, QStringLiteral("%1-%2").arg(address).arg(address + taken - 1));
    address += taken;
    tile->setData(TileRole::Label, QStringLiteral("Room %1").arg(random.below(300)));
    tile->setData(TileRole::Show, random.below(2) == 0);
    if (count > 1) {
        tile->setData(TileRole::NameCable, QString::fromLatin1(cable.name));
        tile->setData(TileRole::Size, cable.size);
        tile->setData(TileRole::Resistance, cable.resistance);
        tile->setData(TileRole::Capacity, cable.capacity);
        tile->setData(TileRole::Length, double(2 + random.below(20)));
    }
    return tile;
}

TreeItem *addNode(TreeItem *parent)
{
    TreeItem *node = append(parent).data();
    node->setData(TileRole::TypeTile, int(TileItem::TileNode));
    node->setData(TileRole::Name, QStringLiteral("<Node>"));
    return node;
}

// Fills one channel with about budget tiles: a trunk of lines and groups, with nodes whose
// branches hold a few lines and groups of their own. Only nodes hold tiles, as in a scheme drawn
// by hand: the calculation, the order tables and the scene leave out what hangs below a line or
// a group. Returns the trunk's last tile.
TreeItem *fillChannel(TreeItem *channel, int budget, Random &random, int &address)
{
    TreeItem *last = nullptr;
    int used = 0;
    while (used < budget) {
        const int pick = random.below(10);
        if (pick < 4) {
            last = addLine(channel, random);
            ++used;
        } else if (pick < 8) {
            last = addGroup(channel, random, address);
            ++used;
        } else {
            TreeItem *node = addNode(channel);
            ++used;
            TreeItem *branchParent = node;
            const int branch = qMin(2 + random.below(6), budget - used);
            for (int i = 0; i < branch; ++i) {
                // Every other branch grows deeper through a node of its own, which takes the rest.
                if (i > 0 && random.below(3) == 0)
                    branchParent = addNode(branchParent);
                else if (i % 2 == 0)
                    addLine(branchParent, random);
                else
                    addGroup(branchParent, random, address);
                ++used;
            }
            last = node;
        }
    }
    return last;
}

// Fills a node's branch with length tiles: a cable and a group in turn, now and then a nested
// node with a short branch of its own.
void fillCombBranch(TreeItem *node, int length, int depth, Random &random, int &address)
{
    int used = 0;
    bool cableNext = true;
    while (used < length) {
        if (depth < 3 && length - used > 3 && random.below(6) == 0) {
            TreeItem *nested = addNode(node);
            const int nestedLength = qMin(2 + random.below(5), length - used - 1);
            fillCombBranch(nested, nestedLength, depth + 1, random, address);
            used += 1 + nestedLength;
        } else {
            if (cableNext)
                addLine(node, random);
            else
                addGroup(node, random, address, true);
            // Now and then two groups follow each other without a cable between them.
            cableNext = !cableNext && random.below(4) != 0;
            ++used;
        }
    }
}

// Fills one channel with about budget tiles as a comb: a feeding cable, then trunkNodes nodes one
// under another (0: one per 8 tiles of the channel), each with a branch longer than the distance to
// the nodes below it, with a line or a group between two nodes now and then. The layout pushes
// every upper branch outside the lower ones. Returns the trunk's last tile.
TreeItem *fillComb(TreeItem *channel, int budget, int trunkNodes, Random &random, int &address)
{
    if (budget <= 0)
        return nullptr;
    TreeItem *last = addLine(channel, random);
    int used = 1;
    // Asked for: never more than the channel's tiles can give a branch of one tile or more each.
    const int nodes = trunkNodes > 0 ? qBound(1, trunkNodes, qMax(1, (budget - 1) / 2)) : qMax(1, (budget - 1) / 8);
    for (int n = 0; n < nodes && used < budget; ++n) {
        last = addNode(channel);
        ++used;
        const int left = budget - used;
        const int share = left / (nodes - n);
        const int length = n + 1 == nodes ? left : qMin(left, qMax(1, share - share / 4 + random.below(share / 2 + 1)));
        fillCombBranch(last, length, 1, random, address);
        used += length;
        if (n + 1 < nodes && used < budget && random.below(4) == 0) {
            last = random.below(2) == 0 ? addLine(channel, random) : addGroup(channel, random, address, true);
            ++used;
        }
    }
    return last;
}

} // namespace

void generateSolution(ModelSolution &model, const QString &outDir, const GeneratorOptions &options)
{
    Random random(options.seed);
    SolutionItem *solution = model.solutionItem();
    QDir().mkpath(outDir + QStringLiteral("/projects"));
    model.setData(model.index(0, 0), QStringLiteral("bench"), SolutionRole::Name);
    model.setData(model.index(0, 0), QDir(outDir).absolutePath(), SolutionRole::Folder);

    for (int p = 0; p < options.projects; ++p) {
        TreeItem *project = append(solution).data();
        project->setData(ProjectRole::Name, QStringLiteral("Project %1").arg(p + 1));
        project->setData(ProjectRole::StoredPath, p % 2 == 0 ? QStringLiteral("./") : QStringLiteral("./projects/"));
        for (int k = 0; k < options.controllers; ++k) {
            TreeItem *vyx = append(project).data();
            vyx->setData(VyxRole::Name, QStringLiteral("Line controller %1").arg(k + 1));
            vyx->setData(VyxRole::VoltageDown, 6.0);
            vyx->setData(VyxRole::Capacity, 2.0);
            vyx->setData(VyxRole::SumResistance, 200.0);
            vyx->setData(VyxRole::SumConsumption, 150.0);
            vyx->setData(VyxRole::TemperatureCoefficient, 3.8);
            vyx->setData(VyxRole::Temperature, 40.0);
            vyx->setData(VyxRole::MaxCountAddress, 127);
            TileItem::DataLineStruct cable;
            cable.nameCable = QString::fromLatin1(kCables[1].name);
            cable.size = kCables[1].size;
            cable.resistance = kCables[1].resistance;
            cable.capacity = kCables[1].capacity;
            cable.length = 1;
            vyx->setData(VyxRole::DefaultLineData, QVariant::fromValue(cable));

            VyxItem::ConturePaths contours;
            int address = 1;
            for (int c = 0; c < 2; ++c) {
                TreeItem *channel = append(vyx).data();
                channel->setData(ChannelRole::Name, c == 0 ? QStringLiteral("Chanal 1") : QStringLiteral("Chanal 2"));
                const int budget = c == 0 ? options.tiles / 2 : options.tiles - options.tiles / 2;
                TreeItem *end = options.shape == GeneratorOptions::Shape::Comb
                    ? fillComb(channel, budget, options.trunkNodes, random, address)
                    : fillChannel(channel, budget, random, address);
                if (end)
                    contours.path(c) = RowPaths::toContour({ c, end->row() });
            }
            vyx->setData(VyxRole::ConturePaths, QVariant::fromValue(contours));
        }
    }
}
