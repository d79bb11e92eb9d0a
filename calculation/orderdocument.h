// One line controller's order: the figures the order dialog shows, computed once per fill, and
// the TXT and HTML documents written from them.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QModelIndex>
#include <QScopedPointer>
#include <QString>
#include <QVector>

class QAbstractItemModel;
class QStandardItemModel;

// The texts of the order, as the dialog's "Detail" tab shows them and the documents write them.
struct VyxOrder
{
    QString vyxName;
    QString solutionName;
    QString projectName;

    QString maxCapacity;
    QString maxResistance;
    QString maxPower;
    QString maxCount;
    QString maxDrop;

    QString sumCapacity;
    QString sumResistance;
    QString power;
    QString countAddresses;
    QString maxVoltageDrop;
    // Scheme values above their limit, shown red.
    bool capacityOver = false;
    bool resistanceOver = false;
    bool powerOver = false;
    bool addressesOver = false;
    bool dropOver = false;

    QString verdict;
    QColor verdictColor;
    bool error = false;

    struct Cable
    {
        QString name;
        QString resistance;
        QString capacity;
    };
    // The cables that fit, in the search's order; empty when none fits or the verdict is an error.
    QVector<Cable> suitable;
};

// One fill of the order dialog's controller page: one calculation and one suitable-cable search.
// The models belong to the fill and live until it is deleted (the next fill).
class OrderFill
{
public:
    // baseFile names another component base than the one the program reads.
    OrderFill(QAbstractItemModel *model, const QModelIndex &controller, const QString &baseFile = QString());
    ~OrderFill();

    const VyxOrder &order() const;
    // The piece and totals tables; null when the scheme has no drops.
    QStandardItemModel *pieces() const;
    QStandardItemModel *totals() const;
    // Name, size (a number, for sorting), resistance, capacity; null when the verdict is an error.
    QStandardItemModel *suitable() const;
    // A group had more copies than the piece table shows.
    bool piecesCut() const;

private:
    struct Data;
    QScopedPointer<Data> d;
};

namespace OrderDocument {

// Texts translated in the "OutlayWidget" context (the HTML cable header in "QObject"); the wide
// layout is chosen when "VORN" is translated.
QByteArray toTxt(const VyxOrder &order);
QByteArray toHtml(const VyxOrder &order);

// The text after the last "." of the file name ("" when there is none).
QString typeOfPath(const QString &path);

// Writes the bytes through a safe save; false with the system's reason when it could not.
bool write(const QString &path, const QByteArray &bytes, QString *reason = nullptr);

} // namespace OrderDocument
