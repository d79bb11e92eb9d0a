/*
 * Computes a line controller's voltage drops, sums and verdict on a SchemeSnapshot read from the
 * model's tree below a root. scheme() keeps one snapshot, which any change signal of the model
 * discards, and the const queries build a local one when the held snapshot is for another root.
 * prepareChannel and prepareAll clear and refill the working drop map and the result sums.
 * dropsOrdinary, dropsBetweenPoints and dropsBetweenPointsSwapped copy that map into the maps that
 * the drop check prefers. suitableCables tries each base cable as the checking cable, and
 * setPoints followed by either between-points call walks the drops between points on the two
 * channels.
 */
#include "calculatevyx.h"

#include "twopointwalk.h"

#include "apppaths.h"
#include "basereading.h"
#include "componentbasefile.h"
#include "prompter.h"
#include "vyxitem.h"

#include <QAbstractItemModel>
#include <QStandardItemModel>

#include <limits>
#include <utility>

namespace {

int clampToInt(qint64 value)
{
    // 64-bit sums are clamped into int range: 3000000000 gives 2147483647.
    return int(qBound<qint64>(std::numeric_limits<int>::min(), value, std::numeric_limits<int>::max()));
}

bool allAtMost(const QMap<QModelIndex, double> &drops, double limit)
{
    for (auto it = drops.cbegin(); it != drops.cend(); ++it) {
        // Written as !(v <= limit) so that a NaN drop counts as over; an empty map passes.
        if (!(it.value() <= limit))
            return false;
    }
    return true;
}

} // namespace

CalculateVyx::CalculateVyx(QAbstractItemModel *model)
    : QObject(nullptr)
    , m_model(model)
    , m_suitable(new QStandardItemModel)
{
    // Without a model no signal is connected.
    if (!m_model)
        return;
    // The scheme read by the last preparation serves the calls that follow it until the tree changes.
    const auto invalidate = [this] { invalidateScheme(); };
    // Every signal that can change the tree's data or shape discards the snapshot; this as context
    // ends the connections when this object is destroyed.
    connect(m_model, &QAbstractItemModel::dataChanged, this, invalidate);
    connect(m_model, &QAbstractItemModel::rowsAboutToBeInserted, this, invalidate);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, invalidate);
    connect(m_model, &QAbstractItemModel::rowsAboutToBeRemoved, this, invalidate);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, invalidate);
    connect(m_model, &QAbstractItemModel::rowsMoved, this, invalidate);
    connect(m_model, &QAbstractItemModel::layoutAboutToBeChanged, this, invalidate);
    connect(m_model, &QAbstractItemModel::layoutChanged, this, invalidate);
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, invalidate);
    connect(m_model, &QAbstractItemModel::modelReset, this, invalidate);
}

CalculateVyx::~CalculateVyx() = default;

void CalculateVyx::invalidateScheme()
{
    // When the snapshot is already invalid this returns at once, so a burst of signals resets it
    // only once.
    if (!m_schemeValid)
        return;
    m_schemeValid = false;
    m_scheme = SchemeSnapshot();
}

const SchemeSnapshot &CalculateVyx::scheme(const QModelIndex &root, bool reread)
{
    // A new snapshot is read when asked, when none is held, or when the held one is for another
    // model or root. With a null model it is never marked valid, so each call reads again.
    if (reread || !m_schemeValid || m_scheme.model() != m_model || m_scheme.root() != root) {
        m_scheme = SchemeSnapshot(m_model, root);
        m_schemeValid = m_model != nullptr;
    }
    return m_scheme;
}

const SchemeSnapshot &CalculateVyx::snapshotOf(const QModelIndex &root, SchemeSnapshot &local) const
{
    // The held snapshot is reused only when it is valid and for the same root. Otherwise the
    // caller's local is filled, the returned reference is good only while that local lives, and
    // the held snapshot is left as it is.
    if (m_schemeValid && m_scheme.root() == root)
        return m_scheme;
    local = SchemeSnapshot(m_model, root);
    return local;
}

SchemeCalc::CableOverride CalculateVyx::cableOverride() const
{
    SchemeCalc::CableOverride cable;
    // The override is on when the checking cable has a name or any nonzero size, resistance or
    // capacity; only resistance and capacity are passed on.
    cable.set = !m_checkingCable.name.isNull() || m_checkingCable.sizeMm != 0.0
        || m_checkingCable.resistanceOhmPerKm != 0.0 || m_checkingCable.capacityNfPerKm != 0.0;
    cable.resistanceOhmPerKm = m_checkingCable.resistanceOhmPerKm;
    cable.capacityNfPerKm = m_checkingCable.capacityNfPerKm;
    return cable;
}

SchemeCalc::Drops CalculateVyx::calculateChannels(const SchemeSnapshot &scheme, const QModelIndex &controller)
{
    // The sums are reset here and consumption is set whole at the end; occupied addresses stay 0
    // until results.
    m_result.capacitanceUf = 0;
    m_result.resistanceOhm = 0;
    m_result.unitCount = 0;
    m_result.occupiedAddresses = 0;
    // The factor is kept for the walks and queries that follow.
    m_factor = m_model ? m_model->data(controller, VyxRole::TemperatureFactor).toDouble() : 0.0;

    const SchemeCalc::CableOverride cable = cableOverride();
    SchemeCalc::Drops drops;
    drops.reset(scheme.size());
    SchemeCalc::Sums sums;
    SchemeCalc::computeSums(scheme, cable, m_factor, sums);
    double consumption = 0;
    qint64 units = 0;
    // The channels are the first two children of node 0, the root. A missing child (-1) is
    // skipped, and each walk starts at 0 V, so a controller with one channel adds only row 0's
    // sums.
    for (int row = 0; row < 2; ++row) {
        const int channel = scheme.child(0, row);
        if (channel < 0)
            continue;
        SchemeCalc::dropWalk(scheme, channel, 0.0, cable, m_factor, drops);
        m_result.capacitanceUf += sums.capacitanceUf.at(channel);
        m_result.resistanceOhm += sums.resistanceOhm.at(channel);
        consumption += scheme.tile(channel).rowsLoadMa;
        units += sums.units.at(channel);
    }
    m_result.consumptionMa = consumption;
    // Units are summed in 64 bits across both channels, then clamped.
    m_result.unitCount = clampToInt(units);
    return drops;
}

void CalculateVyx::storeDrops(const SchemeSnapshot &scheme, const SchemeCalc::Drops &drops)
{
    // Only tiles a walk wrote are inserted, and the map is not cleared here. Drops of several
    // walks therefore merge, and a later write replaces an earlier one for the same tile.
    for (int id = 0; id < scheme.size(); ++id) {
        if (drops.written.at(id))
            m_drops.insert(scheme.tile(id).index, drops.volts.at(id));
    }
}

void CalculateVyx::prepareChannel(const QModelIndex &controller)
{
    // Clears the working map but keeps the ordinary and between-points copies.
    m_drops.clear();
    // true forces a fresh read of the tree for this calculation.
    const SchemeSnapshot &snapshot = scheme(controller, true);
    storeDrops(snapshot, calculateChannels(snapshot, controller));
}

void CalculateVyx::prepareAll()
{
    if (!m_model)
        return;
    // The model's first top-level row is used as the controller.
    const QModelIndex controller = m_model->index(0, 0);
    m_drops.clear();
    // The ordinary copy is cleared too, so the drop check falls back to the working map until
    // dropsOrdinary is called again.
    m_dropsOrdinary.clear();
    m_result.consumptionMa = 0;
    const SchemeSnapshot &snapshot = scheme(controller, true);
    const SchemeCalc::Drops drops = calculateChannels(snapshot, controller);
    m_result.temperatureC = m_model->data(controller, VyxRole::Temperature).toDouble();
    storeDrops(snapshot, drops);
}

VyxCalcResult CalculateVyx::results(const QModelIndex &controller)
{
    // The held snapshot is reused unless the root has changed; the verdict uses the sums of the
    // last preparation.
    const SchemeCalc::Checks checks = SchemeCalc::check(scheme(controller));
    m_result.occupiedAddresses = clampToInt(checks.addresses);
    applyVerdict(verdict(controller, checks));

    return m_result;
}

int CalculateVyx::addressCount(const QModelIndex &index)
{
    SchemeSnapshot local;
    // Counts through snapshotOf, leaving the held snapshot unchanged.
    return clampToInt(SchemeCalc::check(snapshotOf(index, local)).addresses);
}

double CalculateVyx::capacitance(const QModelIndex &index)
{
    SchemeSnapshot local;
    const SchemeSnapshot &snapshot = snapshotOf(index, local);
    SchemeCalc::Sums sums;
    SchemeCalc::computeSums(snapshot, cableOverride(), m_factor, sums);
    // Each call also adds node 0's units to unitCount, so two calls on the same index count its
    // units twice.
    m_result.unitCount = clampToInt(qint64(m_result.unitCount) + sums.units.at(0));
    return sums.capacitanceUf.at(0);
}

double CalculateVyx::totalResistance(const QModelIndex &index)
{
    SchemeSnapshot local;
    const SchemeSnapshot &snapshot = snapshotOf(index, local);
    SchemeCalc::Sums sums;
    SchemeCalc::computeSums(snapshot, cableOverride(), m_factor, sums);
    return sums.resistanceOhm.at(0);
}

double CalculateVyx::consumption(const QModelIndex &index)
{
    SchemeSnapshot local;
    // Node 0 is the root of the snapshot, that is, the index itself.
    return snapshotOf(index, local).tile(0).rowsLoadMa;
}

double CalculateVyx::consumptionAfter(const QModelIndex &tile)
{
    if (!tile.isValid())
        return 0.0;
    SchemeSnapshot local;
    const SchemeSnapshot &snapshot = snapshotOf(tile.parent(), local);
    // The tile is looked up as child row of node 0 in its parent's snapshot; a missing child gives
    // 0.
    const int id = snapshot.child(0, tile.row());
    return id >= 0 ? snapshot.tile(id).loadAfterMa : 0.0;
}

void CalculateVyx::calcVoltageDown(double u, const QModelIndex &parent)
{
    SchemeSnapshot local;
    const SchemeSnapshot &snapshot = snapshotOf(parent, local);
    SchemeCalc::Drops drops;
    drops.reset(snapshot.size());
    // Walks from the root starting at u and merges into the working map without clearing it.
    SchemeCalc::dropWalk(snapshot, 0, u, cableOverride(), m_factor, drops);
    storeDrops(snapshot, drops);
}

double CalculateVyx::groupVoltageDown(const QModelIndex &group)
{
    if (!group.isValid())
        return 0.0;
    SchemeSnapshot local;
    const SchemeSnapshot &snapshot = snapshotOf(group.parent(), local);
    const int id = snapshot.child(0, group.row());
    // groupDrop works on the group's own tile, with the current override and factor.
    return id >= 0 ? SchemeCalc::groupDrop(snapshot.tile(id), cableOverride(), m_factor) : 0.0;
}

QMap<QModelIndex, double> CalculateVyx::dropsOrdinary()
{
    // Copies the working map into the slot that voltageDownWithinLimit checks first, and returns
    // it.
    m_dropsOrdinary = m_drops;
    return m_dropsOrdinary;
}

QMap<QModelIndex, double> CalculateVyx::dropsBetweenPoints()
{
    // Copies the working map into the first of the two between-points maps.
    m_dropsBetween = m_drops;
    return m_dropsBetween;
}

QMap<QModelIndex, double> CalculateVyx::dropsBetweenPointsSwapped()
{
    // Copies the working map into the second between-points map, which the check needs together
    // with the first.
    m_dropsSwapped = m_drops;
    return m_dropsSwapped;
}

CalculateVyx::Verdict CalculateVyx::verdict(const QModelIndex &controller, const SchemeCalc::Checks &checks) const
{
    // Checks run in a fixed order and the first failure wins: the structural checks, then
    // capacitance, resistance, consumption, addresses and drops. Limit comparisons are strict, so
    // 10 µF against a limit of 10 passes and 10.1 fails. With no model the limits read as 0.
    if (checks.empty)
        return EmptyScheme;
    if (checks.noLength)
        return NoLength;
    if (checks.noConsumer)
        return NoConsumer;
    if (checks.emptyCable)
        return EmptyCable;
    const auto limit = [&](int role) { return m_model ? m_model->data(controller, role) : QVariant(); };
    if (m_result.capacitanceUf > limit(VyxRole::Capacity).toDouble())
        return CapacitanceExceeded;
    if (m_result.resistanceOhm > limit(VyxRole::SumResistance).toDouble())
        return ResistanceExceeded;
    if (m_result.consumptionMa > limit(VyxRole::SumConsumption).toDouble())
        return ConsumptionExceeded;
    if (m_result.occupiedAddresses > limit(VyxRole::MaxCountAddress).toInt())
        return AddressesExceeded;
    if (!voltageDownWithinLimit(controller))
        return VoltageDropExceeded;
    return AllNormal;
}

bool CalculateVyx::voltageDownWithinLimit(const QModelIndex &controller) const
{
    if (!controller.isValid() || !m_model)
        return false;
    const double limit = m_model->data(controller, VyxRole::VoltageDown).toDouble();
    // The ordinary copy comes first, then the working map; the between maps are used only when
    // both are filled, so with no drops computed the check fails.
    if (!m_dropsOrdinary.isEmpty())
        return allAtMost(m_dropsOrdinary, limit);
    if (!m_drops.isEmpty())
        return allAtMost(m_drops, limit);
    if (m_dropsBetween.isEmpty() || m_dropsSwapped.isEmpty())
        return false;
    return allAtMost(m_dropsBetween, limit) && allAtMost(m_dropsSwapped, limit);
}

void CalculateVyx::applyVerdict(Verdict verdict)
{
    const QColor warning(255, 128, 64);
    const QColor exceeded(255, 0, 0);
    // error is set only for EmptyScheme and NoLength; the first four cases take the warning
    // colour, the exceeded cases red, and AllNormal dark green.
    m_result.error = false;
    switch (verdict) {
    case EmptyScheme:
        m_result.message = tr("Scheme is empty, the calculation is not possible");
        m_result.color = warning;
        m_result.error = true;
        break;
    case NoLength:
        m_result.message = tr("In the scheme a single piece of cable, or a select group of AU with empty checking cable.");
        m_result.color = warning;
        m_result.error = true;
        break;
    case NoConsumer:
        m_result.message = tr("In the scheme there is no consumer AU, the calculation is not possible.");
        m_result.color = warning;
        break;
    case EmptyCable:
        m_result.message = tr("Select an empty checking cable, you can see the values found in the \"report\".");
        m_result.color = warning;
        break;
    case CapacitanceExceeded:
        m_result.message = tr("Calculated cable does not fit. Exceeded the value of the capacitance.");
        m_result.color = exceeded;
        break;
    case ResistanceExceeded:
        m_result.message = tr("Calculated cable does not fit. Exceeded the value of the total resistance.");
        m_result.color = exceeded;
        break;
    case ConsumptionExceeded:
        m_result.message = tr("Calculated cable does not fit. Exceeded the value of total consumption.");
        m_result.color = exceeded;
        break;
    case AddressesExceeded:
        m_result.message = tr("Exceeded the value of the number of addressable devices.");
        m_result.color = exceeded;
        break;
    case VoltageDropExceeded:
        m_result.message = tr("Calculated cable does not fit. Exceeded the value of voltage drop.");
        m_result.color = exceeded;
        break;
    case AllNormal:
        m_result.message = tr("All values are normal. The cable can be used for this scheme.");
        m_result.color = QColor(Qt::darkGreen);
        break;
    }
}

ComponentBaseFile::FailureTexts CalculateVyx::baseFailureTexts()
{
    // Texts and icon shown when a base file cannot be read.
    return { tr("File base is not open!"), tr("Document base with cables is not opening!"), tr("Error"), tr("Ok"),
        AppPaths::resolve(QStringLiteral("./Resources/IconWindow/vyx_calc_icon.ico")) };
}

bool CalculateVyx::readCableBase(const QString &path)
{
    const ComponentBaseFile::ReadResult read = ComponentBaseFile::readCables(path);
    // A refused read leaves the list unchanged and returns false; a read that is accepted appends
    // its usable cables, so callers clear the list first.
    if (!ComponentBaseFile::acceptRead(read, baseFailureTexts()))
        return false;
    m_baseCables += read.usableCables();
    return true;
}

QStandardItemModel *CalculateVyx::suitableCables(const QModelIndex &controller, const QString &baseFile)
{
    // Every call lists the base as it is now; a second call must not list the cables twice.
    m_baseCables.clear();
    // clear() removes columns and headers as well, hence the insertColumns below. The model is
    // held by this object and its rows are replaced by the next call.
    m_suitable->clear();
    if (!baseFile.isEmpty()) {
        // The result is not checked: a failed read lists no cables, only headers.
        readCableBase(baseFile);
    } else {
        const ComponentBaseFile::FailureTexts texts = baseFailureTexts();
        m_baseCables += BaseReading::userOrStarter(BaseReading::Content::Cables, &texts).read.usableCables();
    }

    m_suitable->insertColumns(0, 4);
    const QStringList headers { tr("Name"), tr("Size, mm"), tr("Resistance, Ohm/km"), tr("Capacity, nF/km") };
    for (int i = 0; i < headers.size(); ++i)
        m_suitable->setHeaderData(i, Qt::Horizontal, headers.at(i), Qt::EditRole);
    if (!m_model)
        return m_suitable.data();

    const double maxDrop = m_model->data(controller, VyxRole::VoltageDown).toDouble();
    const double maxCapacitance = m_model->data(controller, VyxRole::Capacity).toDouble();
    const double maxResistance = m_model->data(controller, VyxRole::SumResistance).toDouble();
    const double maxConsumption = m_model->data(controller, VyxRole::SumConsumption).toDouble();

    // Read once, then used for every cable.
    const SchemeSnapshot &snapshot = scheme(controller, true);
    SchemeCalc::Drops last;
    bool calculated = false;
    for (const CableRecord &cable : qAsConst(m_baseCables)) {
        // Each cable becomes the checking cable in turn, so calculateChannels uses its resistance
        // and capacity through cableOverride.
        m_checkingCable = cable;
        // Cables with zero size, resistance and capacity are passed over without a calculation.
        if (cable.sizeMm == 0.0 && cable.resistanceOhmPerKm == 0.0 && cable.capacityNfPerKm == 0.0)
            continue;
        last = calculateChannels(snapshot, controller);
        calculated = true;
        bool dropsFit = true;
        // Stops at the first written drop above maxDrop; a drop equal to maxDrop fits.
        for (int id = 0; id < snapshot.size() && dropsFit; ++id)
            dropsFit = !last.written.at(id) || last.volts.at(id) <= maxDrop;
        // Strict here, unlike the verdict: a cable must leave some margin to be recommended.
        if (dropsFit && maxCapacitance > m_result.capacitanceUf && maxResistance > m_result.resistanceOhm
            && maxConsumption > m_result.consumptionMa) {
            m_suitable->appendRow(
                { new QStandardItem(cable.name), new QStandardItem(QString::number(cable.sizeMm, 'g', 6)),
                    new QStandardItem(QString::number(cable.resistanceOhmPerKm, 'g', 6)),
                    new QStandardItem(QString::number(cable.capacityNfPerKm, 'g', 6)) });
        }
    }
    // Later calculations run without an override, while m_result still holds the sums of the last
    // cable calculated.
    m_checkingCable = CableRecord();
    if (calculated) {
        // The working map keeps the drops of the last cable examined.
        m_drops.clear();
        storeDrops(snapshot, last);
    }
    return m_suitable.data();
}

void CalculateVyx::setPoints(const QModelIndex &point1, const QModelIndex &point2)
{
    m_point1 = point1;
    m_point2 = point2;
}

bool CalculateVyx::checkPoints()
{
    // Equal points pass here; betweenPoints refuses them before calling.
    if (m_point1 == m_point2)
        return true;
    // Uses the held snapshot of the top-level controller.
    const SchemeSnapshot &snapshot = scheme(m_model->index(0, 0));
    const int channel0 = snapshot.child(0, 0);
    const int channel1 = snapshot.child(0, 1);
    const int id1 = snapshot.find(m_point1);
    const int id2 = snapshot.find(m_point2);
    // A point counts as in a channel when it is found in the snapshot and isWithin holds for it
    // and that channel.
    const auto within = [&](int id, int channel) { return id >= 0 && channel >= 0 && snapshot.isWithin(id, channel); };
    if (within(id1, channel0) && within(id2, channel1))
        return true;
    // Points given the other way round are taken in order; points outside the two channels
    // are refused like points in one channel.
    if (within(id1, channel1) && within(id2, channel0)) {
        // The swap stays in the members, so afterwards point 1 lies in channel 0 and point 2 in
        // channel 1.
        std::swap(m_point1, m_point2);
        return true;
    }
    Prompter::show(Prompter::Icon::Critical, nullptr, QStringLiteral("Error"),
        QStringLiteral("Objects are not located on different channels"), QStringLiteral("OK"));
    return false;
}

bool CalculateVyx::betweenPoints(bool swapped)
{
    // Refused with no model, with an invalid point or with equal points.
    if (!m_model || !m_point1.isValid() || !m_point2.isValid() || m_point1 == m_point2)
        return false;
    if (!checkPoints())
        return false;
    // checkPoints has put point 1 in channel 0, so this swap puts it in channel 1. The swap stays
    // in the members until the next checkPoints puts them back in order.
    if (swapped)
        std::swap(m_point1, m_point2);

    const QModelIndex controller = m_model->index(0, 0);
    // The result goes only to the working map; dropsBetweenPoints or dropsBetweenPointsSwapped
    // copy it out afterwards.
    m_drops.clear();
    // The walks run after a preparation in normal use; reading the factor here keeps them right
    // on their own as well.
    m_factor = m_model->data(controller, VyxRole::TemperatureFactor).toDouble();

    const SchemeSnapshot &snapshot = scheme(controller);
    const int channel0 = snapshot.child(0, 0);
    const int channel1 = snapshot.child(0, 1);
    const int id1 = snapshot.find(m_point1);
    const int id2 = snapshot.find(m_point2);
    const int contourEnd = snapshot.find(VyxItem::contourEnds(m_model).first);

    SchemeCalc::Drops drops;
    drops.reset(snapshot.size());
    TwoPointWalk walk(snapshot, m_factor, channel0, channel1, drops);
    // Unswapped, channel 1 is walked carrying channel 0's row load, and swapped the other way
    // round; a missing feeding channel carries 0 mA.
    const int fed = swapped ? channel0 : channel1;
    const int feeding = swapped ? channel1 : channel0;
    const double transitMa = feeding >= 0 ? snapshot.tile(feeding).rowsLoadMa : 0.0;
    // The result is the starting voltage of the walk from the first point; when swapped, a result
    // of 0 falls back to nearestLineDrop at the second point.
    double startV = walk.walkWithTransit(fed, transitMa, id2, contourEnd);
    if (swapped && startV == 0.0)
        startV = walk.nearestLineDrop(id2);
    walk.walkFromPoint(id1, startV, id1, id2);
    storeDrops(snapshot, drops);
    return true;
}

bool CalculateVyx::calcBetweenPoints()
{
    return betweenPoints(false);
}

bool CalculateVyx::calcBetweenPointsSwapped()
{
    return betweenPoints(true);
}
