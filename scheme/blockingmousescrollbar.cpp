#include "blockingmousescrollbar.h"

#include <QWheelEvent>

void BlockingMouseScrollbar::wheelEvent(QWheelEvent *event)
{
    // Accepted, so that the event does not travel on to the view either.
    event->accept();
}
