// The cable pieces of one line controller's scheme and the total length per cable type, for the
// order dialog, the documents and the report.
#pragma once

#include <QMap>
#include <QModelIndex>
#include <QString>
#include <QVector>

class QAbstractItemModel;
class QStandardItemModel;

class CableLengthSummary
{
public:
    // A line, or one segment between two units of a group.
    struct Piece
    {
        QString name;
        double sizeMm = 0;
        double lengthM = 0;
        // The drop at the tile exceeds the controller's limit.
        bool overLimit = false;
    };
    struct Total
    {
        QString name;
        double sizeMm = 0;
        double lengthM = 0;
    };

    // A group's copies in the piece table are bounded here (far above any real group); the
    // totals stay exact.
    static constexpr int MaxGroupCopies = 1000;

    CableLengthSummary();

    void setModel(QAbstractItemModel *model);
    // Computes the controller's drops with an engine of its own.
    void setIndex(const QModelIndex &root, QAbstractItemModel *model);
    // The same from drops already computed for the controller.
    void setDrops(const QModelIndex &root, QAbstractItemModel *model, const QMap<QModelIndex, double> &drops);

    // In scheme order: by the tile's row, then by its row path from the channel down, the same
    // on every run. A group of n units gives n - 1 pieces, at most MaxGroupCopies.
    QVector<Piece> pieces() const;
    // In the order each (name, size) first occurs in scheme order; a group adds n - 1 times its
    // segment length, never cut.
    QVector<Total> totals() const;
    // A group had more copies than MaxGroupCopies.
    bool piecesCut() const;

    // New models that the caller owns; null when there are no drops.
    QStandardItemModel *cablesModel() const;
    QStandardItemModel *totalsModel() const;

private:
    void rebuild();

    QModelIndex m_root;
    QAbstractItemModel *m_model = nullptr;
    QMap<QModelIndex, double> m_drops;

    QVector<Piece> m_pieces;
    QVector<Total> m_totals;
    bool m_cut = false;
};
