// Row paths: a tile named by the rows from its line controller down to it, which survive a rebuild
// of the tree where a model index, bound to one item, does not.
#pragma once

#include <QModelIndex>
#include <QString>
#include <QVector>

class QAbstractItemModel;

// The channel's row under the controller first, then the row of each tile under the one before.
using RowPath = QVector<int>;

namespace RowPaths {

// The path of an index below a line controller; empty for the controller itself, an invalid
// index or an index with no controller above it.
RowPath pathOf(const QModelIndex &index);

// The index reached from root (a line controller) by following path; invalid when the path is
// empty or a step leaves the tree.
QModelIndex indexAt(const QAbstractItemModel *model, const QModelIndex &root, const RowPath &path);

// A controller stores each contour the other way up, from the end tile to the channel's row.
QVector<int> toContour(const RowPath &path);
RowPath fromContour(const QVector<int> &contour);

// The stored text of a contour: its rows joined by ":".
QString contourText(const QVector<int> &contour);
QVector<int> contourFromText(const QString &text);

} // namespace RowPaths
