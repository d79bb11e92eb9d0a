// The electrical calculation of one line controller's scheme: sums, voltage drops, verdict,
// the cables of the component base that fit, and the drops when one channel feeds the whole loop.
#pragma once

#include "schemecalc.h"
#include "schemesnapshot.h"
#include "vyxcalcresult.h"

#include "cablerecord.h"
#include "componentbasefile.h"

#include <QColor>
#include <QMap>
#include <QModelIndex>
#include <QObject>
#include <QPersistentModelIndex>
#include <QScopedPointer>
#include <QVector>

class QAbstractItemModel;
class QStandardItemModel;

class CalculateVyx : public QObject
{
    Q_OBJECT
public:
    // The model is not owned; the engine reads it only through the item-data roles.
    explicit CalculateVyx(QAbstractItemModel *model);
    ~CalculateVyx() override;

    // Sums and ordinary drops of the controller's two channels. The temperature and the ordinary
    // drops copy are left as they are.
    void prepareChannel(const QModelIndex &controller);
    // Like prepareChannel for the model's top row (a line view model's controller); also clears
    // the ordinary drops copy and reads the temperature.
    void prepareAll();
    // The sums of the last preparation with the occupied addresses and verdict of the controller.
    VyxCalcResult results(const QModelIndex &controller);

    // Sums over the rows below an index (through nodes). capacitance() adds the units it meets
    // to the engine's unit count.
    int addressCount(const QModelIndex &index);
    double capacitance(const QModelIndex &index);
    double totalResistance(const QModelIndex &index);
    double consumption(const QModelIndex &index);
    // The current of the tiles after a tile in its chain, mA.
    double consumptionAfter(const QModelIndex &tile);
    // The drop walk over parent's rows starting from u volts; writes the working map.
    void calcVoltageDown(double u, const QModelIndex &parent);
    // The drop along a multi-unit group's own segments, V.
    double groupVoltageDown(const QModelIndex &group);

    // Each stores the working map as its copy and returns it.
    QMap<QModelIndex, double> dropsOrdinary();
    QMap<QModelIndex, double> dropsBetweenPoints();
    QMap<QModelIndex, double> dropsBetweenPointsSwapped();

    // Appends the cables of a base file to the candidates, leaving out those with a negative,
    // unreadable or infinite number; false (with a message where the file is there but
    // unreadable) when nothing was read.
    bool readCableBase(const QString &path);
    // How the engine tells of a base that will not do; the report reads the base in its words.
    static ComponentBaseFile::FailureTexts baseFailureTexts();
    // The base's cables with which the controller stays within its limits when every line and
    // every multi-unit group is made of them. The engine keeps the model. The base is the data
    // folder's, else the application directory's; baseFile names another one instead.
    QStandardItemModel *suitableCables(const QModelIndex &controller, const QString &baseFile = QString());

    // The two measuring points, one in each channel (normally the contour ends).
    void setPoints(const QModelIndex &point1, const QModelIndex &point2);
    QModelIndex point1() const { return m_point1; }
    QModelIndex point2() const { return m_point2; }
    // Drops with channel 0's current brought over channel 1 to point 2 and fed from point 1.
    bool calcBetweenPoints();
    // The same the other way round; leaves the points exchanged.
    bool calcBetweenPointsSwapped();

private:
    enum Verdict {
        EmptyScheme,
        NoLength,
        NoConsumer,
        EmptyCable,
        CapacitanceExceeded,
        ResistanceExceeded,
        ConsumptionExceeded,
        AddressesExceeded,
        VoltageDropExceeded,
        AllNormal,
    };

    // The controller's scheme as last read; read again after any change of the model.
    const SchemeSnapshot &scheme(const QModelIndex &root, bool reread = false);
    // The kept scheme when it is rooted at root, else one read into local and not kept.
    const SchemeSnapshot &snapshotOf(const QModelIndex &root, SchemeSnapshot &local) const;
    void invalidateScheme();
    SchemeCalc::CableOverride cableOverride() const;
    // Resets the sums, reads the temperature factor, then sums and walks both channels.
    SchemeCalc::Drops calculateChannels(const SchemeSnapshot &scheme, const QModelIndex &controller);
    void storeDrops(const SchemeSnapshot &scheme, const SchemeCalc::Drops &drops);
    Verdict verdict(const QModelIndex &controller, const SchemeCalc::Checks &checks) const;
    bool voltageDownWithinLimit(const QModelIndex &controller) const;
    void applyVerdict(Verdict verdict);
    bool checkPoints();
    bool betweenPoints(bool swapped);

    QAbstractItemModel *m_model;

    QMap<QModelIndex, double> m_dropsOrdinary;
    QMap<QModelIndex, double> m_dropsBetween;
    QMap<QModelIndex, double> m_dropsSwapped;
    QMap<QModelIndex, double> m_drops;

    QVector<CableRecord> m_baseCables;

    // The sums and the verdict as the last calculation left them.
    VyxCalcResult m_result;

    double m_factor = 0;
    // The candidate of the suitable-cable search; set while its name is not null or any number is not 0.
    CableRecord m_checkingCable;

    QScopedPointer<QStandardItemModel> m_suitable;

    QPersistentModelIndex m_point1;
    QPersistentModelIndex m_point2;

    SchemeSnapshot m_scheme;
    bool m_schemeValid = false;
};
