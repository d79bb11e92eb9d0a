// A line controller in a line model with its editing actions, built from a short text per channel.
#pragma once

#include "../calculation/schemebuilder.h"

#include "actionmanager.h"
#include "vornviewmodel.h"

// One line controller in a line model, built from a short text per channel: "u" an address unit,
// "l" a line, "n" a node, each followed by its label; a node's branch follows in brackets.
// "uA nN[lB uC] lD" is a unit A, a node N with a line B and a unit C, then a line D.
class Line
{
public:
    explicit Line(const QString &first = QString(), const QString &second = QString())
    {
        manager.setModel(&model);
        build(channel(0), first);
        build(channel(1), second);
    }

    QModelIndex top() const { return model.index(0, 0); }
    QModelIndex channel(int row) const { return model.index(row, 0, top()); }

    // "#0" and "#1" are the channels; any other name a tile's label; empty: an invalid index.
    QModelIndex find(const QString &name) const
    {
        if (name.startsWith(QLatin1Char('#')))
            return channel(name.mid(1).toInt());
        QVector<QModelIndex> open { top() };
        while (!name.isEmpty() && !open.isEmpty()) {
            const QModelIndex parent = open.takeFirst();
            for (int row = 0; row < model.rowCount(parent); ++row) {
                const QModelIndex child = model.index(row, 0, parent);
                if (child.data(TreeItem::RoleItemType).toInt() == TreeItem::TileItem
                    && child.data(TileRole::Label).toString() == name)
                    return child;
                open.append(child);
            }
        }
        return QModelIndex();
    }

    QString tree(int channelRow) const { return describe(channel(channelRow)); }
    QString trees() const { return tree(0) + QStringLiteral(" / ") + tree(1); }

    // The labels of both contour ends, "first|second"; "#n" for a channel.
    QString ends() const
    {
        const QPair<QModelIndex, QModelIndex> ends = VyxItem::contourEnds(&model);
        return nameOf(ends.first) + QLatin1Char('|') + nameOf(ends.second);
    }
    void setEnds(const QString &first, const QString &second)
    {
        VyxItem::ConturePaths paths;
        paths.first = RowPaths::toContour(RowPaths::pathOf(find(first)));
        paths.second = RowPaths::toContour(RowPaths::pathOf(find(second)));
        model.setData(top(), QVariant::fromValue(paths), VyxRole::ConturePaths);
    }

    SchemeBuilder builder;
    VORNViewModel model { builder.controller() };
    ActionManager manager;

private:
    void build(const QModelIndex &parent, const QString &text)
    {
        int position = 0;
        buildRows(parent, text, position);
    }

    void buildRows(const QModelIndex &parent, const QString &text, int &position)
    {
        while (position < text.size()) {
            const QChar c = text.at(position++);
            if (c == QLatin1Char(' '))
                continue;
            if (c == QLatin1Char(']'))
                return;
            const int row = model.rowCount(parent);
            model.insertRow(row, parent);
            const QModelIndex tile = model.index(row, 0, parent);
            const int kind = c == QLatin1Char('u') ? TileItem::TileAddressUnit
                : c == QLatin1Char('n')            ? TileItem::TileNode
                                                   : TileItem::TileLine;
            model.setData(tile, kind, TileRole::TypeTile);
            if (kind == TileItem::TileAddressUnit) {
                model.setData(tile, 1, TileRole::Count);
                model.setData(tile, 1, TileRole::CountBusyAddress);
            }
            QString label;
            while (position < text.size() && text.at(position).isLetterOrNumber())
                label += text.at(position++);
            model.setData(tile, label, TileRole::Label);
            if (position < text.size() && text.at(position) == QLatin1Char('[')) {
                ++position;
                buildRows(tile, text, position);
            }
        }
    }

    QString describe(const QModelIndex &parent) const
    {
        QStringList rows;
        for (int row = 0; row < model.rowCount(parent); ++row) {
            const QModelIndex tile = model.index(row, 0, parent);
            static const QString prefixes = QStringLiteral("unl");
            const int kind = tile.data(TileRole::TypeTile).toInt();
            QString text = (kind >= 0 && kind < 3 ? QString(prefixes.at(kind)) : QStringLiteral("?"))
                + tile.data(TileRole::Label).toString();
            if (model.rowCount(tile) > 0)
                text += QLatin1Char('[') + describe(tile) + QLatin1Char(']');
            rows.append(text);
        }
        return rows.join(QLatin1Char(' '));
    }

    QString nameOf(const QModelIndex &index) const
    {
        if (!index.isValid())
            return QString();
        if (index.data(TreeItem::RoleItemType).toInt() == TreeItem::ChannelItem)
            return QLatin1Char('#') + QString::number(index.row());
        return index.data(TileRole::Label).toString();
    }
};
