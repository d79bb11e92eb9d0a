// The tile view's rubber band, a rectangle item told apart from others by its type.
#pragma once

#include <QGraphicsRectItem>

class MyQGraphicsRectItem : public QGraphicsRectItem
{
public:
    using QGraphicsRectItem::QGraphicsRectItem;
};
