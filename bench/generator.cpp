#include "generator.h"

#include "channelitem.h"
#include "modelsolution.h"
#include "projectitem.h"
#include "rowpath.h"
#include "solutionitem.h"
#include "tileitem.h"
#include "vyxitem.h"

#include <QDir>

namespace {

// A small linear congruential generator: the same seed gives the same solution everywhere.
class Random
{
public:
    explicit Random(quint32 seed)
        : m_state(seed ? seed : 1)
    {
    }
    int below(int n)
    {
        m_state = m_state * 1664525u + 1013904223u;
        return int((m_state >> 8) % quint32(n));
    }

private:
    quint32 m_state;
};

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
    double consumption;
    int addresses;
    bool insulator;
    int type;
};

const UnitKind kUnits[] = {
    { "Smoke detector SD-2", 0.25, 1, true, 20 },
    { "Heat detector HD-1", 0.2, 1, false, 19 },
    { "Manual call point MCP-1", 0.3, 1, true, 22 },
    { "Relay unit RU-2", 1.2, 1, false, 35 },
    { "Address extender AE-2", 0.9, 2, true, 32 },
};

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

TreeItem *addGroup(TreeItem *parent, Random &random, int &address)
{
    const UnitKind &unit = kUnits[random.below(5)];
    const CableKind &cable = kCables[1];
    const int count = 1 + random.below(4);
    TreeItem *tile = append(parent).data();
    tile->setData(TileRole::TypeTile, int(TileItem::TileAddressUnit));
    tile->setData(TileRole::Name, QString::fromLatin1(unit.name));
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

// Fills one channel with about budget tiles: a trunk of lines and groups, with nodes whose
// branches hold a few lines and groups of their own. Returns the trunk's last tile.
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
            TreeItem *node = append(channel).data();
            node->setData(TileRole::TypeTile, int(TileItem::TileNode));
            node->setData(TileRole::Name, QStringLiteral("<Node>"));
            ++used;
            TreeItem *branchParent = node;
            const int branch = qMin(2 + random.below(6), budget - used);
            for (int i = 0; i < branch; ++i) {
                TreeItem *tile = (i % 2 == 0) ? addLine(branchParent, random) : addGroup(branchParent, random, address);
                // Every other branch grows deeper through its own tiles.
                if (random.below(3) == 0)
                    branchParent = tile;
                ++used;
            }
            last = node;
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
                TreeItem *end = fillChannel(channel, budget, random, address);
                if (end)
                    contours.path(c) = RowPaths::toContour({ c, end->row() });
            }
            vyx->setData(VyxRole::ConturePaths, QVariant::fromValue(contours));
        }
    }
}
