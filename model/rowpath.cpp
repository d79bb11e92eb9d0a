/*
 * Converts between model indexes and row paths under a line controller, and between row paths and
 * the stored contour form. pathOf climbs parents collecting rows, indexAt walks down from the
 * controller, and the contour functions only reverse the order or format it as text.
 */
#include "rowpath.h"

#include "treeitem.h"

#include <QAbstractItemModel>
#include <QStringList>

#include <algorithm>

namespace RowPaths {

RowPath pathOf(const QModelIndex &index)
{
    RowPath path;
    // Rows are gathered from the index upward, so the list is reversed once the controller is
    // reached; e.g. a tile at row 2 under channel row 1 collects [2,1] and returns [1,2]. Running
    // out of parents without meeting a controller gives an empty path.
    for (QModelIndex current = index; current.isValid(); current = current.parent()) {
        if (current.data(TreeItem::RoleItemType).toInt() == TreeItem::VyxItem) {
            std::reverse(path.begin(), path.end());
            return path;
        }
        path.append(current.row());
    }
    return RowPath();
}

QModelIndex indexAt(const QAbstractItemModel *model, const QModelIndex &root, const RowPath &path)
{
    if (!model || path.isEmpty())
        return QModelIndex();
    QModelIndex current = root;
    for (int row : path) {
        // Checked before each step, so an invalid root, or a row that left the tree at an earlier
        // step, ends the walk with an invalid index.
        if (!current.isValid())
            return QModelIndex();
        current = model->index(row, 0, current);
    }
    return current;
}

QVector<int> toContour(const RowPath &path)
{
    return QVector<int>(path.crbegin(), path.crend());
}

RowPath fromContour(const QVector<int> &contour)
{
    return RowPath(contour.crbegin(), contour.crend());
}

QString contourText(const QVector<int> &contour)
{
    QStringList parts;
    parts.reserve(contour.size());
    for (int row : contour)
        parts.append(QString::number(row));
    return parts.join(QLatin1Char(':'));
}

QVector<int> contourFromText(const QString &text)
{
    QVector<int> contour;
    const QStringList parts = text.split(QLatin1Char(':'));
    contour.reserve(parts.size());
    for (const QString &part : parts)
        contour.append(part.toInt(nullptr, 10));
    return contour;
}

} // namespace RowPaths
