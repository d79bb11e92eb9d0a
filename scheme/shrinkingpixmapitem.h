// A picture of the scheme that stays readable when the view is zoomed far out.
#pragma once

#include <QGraphicsPixmapItem>

class ShrinkingPixmapItem : public QGraphicsPixmapItem
{
public:
    ShrinkingPixmapItem() = default;
    explicit ShrinkingPixmapItem(const QPixmap &pixmap)
        : QGraphicsPixmapItem(pixmap)
    {
    }

    // Far out, the picture is shrunk by averaging before it is drawn: sampling it pixel by
    // pixel would skip the thin wires, depending on where the view happens to stand.
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
};
