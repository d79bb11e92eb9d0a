#include "returnpressesdefault.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>

ReturnPressesDefault::ReturnPressesDefault(QWidget *area, QPushButton *button)
    : QObject(area)
    , m_area(area)
    , m_button(button)
{
    // The editors are created and destroyed while the dialog is open: watch them all from one place.
    QCoreApplication::instance()->installEventFilter(this);
}

bool ReturnPressesDefault::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !m_area || !m_button || !watched->isWidgetType())
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || key->modifiers() & ~Qt::KeypadModifier)
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    // Popups (an open list of choices) are windows of their own and keep their Return.
    if (widget->window() != m_area->window() || (widget != m_area && !m_area->isAncestorOf(widget)))
        return false;
    if (!m_button->isEnabled() || !m_button->isVisible())
        return false;
    // Taking the focus ends the edit, so the typed value is in place before the button reads it.
    m_button->setFocus(Qt::OtherFocusReason);
    m_button->click();
    return true;
}
