// The tile view's horizontal scroll bar: the wheel never moves it (the view zooms on the wheel).
#pragma once

#include <QScrollBar>

class BlockingMouseScrollbar : public QScrollBar
{
    Q_OBJECT
public:
    using QScrollBar::QScrollBar;

protected:
    void wheelEvent(QWheelEvent *event) override;
};
