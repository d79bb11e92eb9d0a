/*
 * Holds a channel's name and the contour it refers to, both as a persistent model index and as
 * that index's row-path text, and creates tiles as its children. Setting the contour index also
 * rewrites the path text from it, so the two stay in step.
 */
#include "channelitem.h"

#include "tileitem.h"

ChannelItem::ChannelItem(TreeItem *parent)
    : TreeItem(parent)
{
}

QSharedPointer<TreeItem> ChannelItem::createChild()
{
    return QSharedPointer<TreeItem>(new ::TileItem(this));
}

QString ChannelItem::pathText(const QModelIndex &index)
{
    QString text;
    for (QModelIndex i = index; i.isValid(); i = i.parent())
        text += QString::number(i.row()) + QLatin1Char('-');
    return text;
}

QVariant ChannelItem::data(int role) const
{
    switch (role) {
    case ChannelRole::Display:
        return m_name;
    case ChannelRole::Name:
        return QVariant();
    case ChannelRole::ContourIndex:
        return QVariant::fromValue(QModelIndex(m_contourIndex));
    case ChannelRole::ContourPathText:
        return m_contourPathText;
    default:
        return TreeItem::data(role);
    }
}

bool ChannelItem::setData(int role, const QVariant &value)
{
    switch (role) {
    case ChannelRole::Display:
    case ChannelRole::Name:
        if (value.userType() != QMetaType::QString)
            return false;
        m_name = value.toString();
        return true;
    case ChannelRole::ContourIndex: {
        const QModelIndex index = value.value<QModelIndex>();
        m_contourIndex = index;
        // The text comes from pathText and loses its trailing dash in the ContourPathText branch:
        // row 1 under top row 2 gives "1-2-", stored as "1-2"; an invalid index gives empty text.
        setData(ChannelRole::ContourPathText, pathText(index));
        return true;
    }
    case ChannelRole::ContourPathText: {
        QString text = value.toString();
        if (text.endsWith(QLatin1Char('-')))
            text.chop(1);
        m_contourPathText = text;
        return true;
    }
    default:
        return false;
    }
}
