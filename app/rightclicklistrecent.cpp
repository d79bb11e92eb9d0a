/*
 * Adds the three actions in menu order and records in m_choice which one was triggered, so the
 * caller can read it from choice().
 */
#include "rightclicklistrecent.h"

#include <QAction>

RightClickListRecent::RightClickListRecent(QWidget *parent)
    : QMenu(parent)
{
    m_open = addAction(tr("Open recent"));
    m_openFolder = addAction(tr("Open containing folder"));
    m_remove = addAction(tr("Remove from list"));
    connect(m_open, &QAction::triggered, this, [this] { m_choice = Open; });
    connect(m_openFolder, &QAction::triggered, this, [this] { m_choice = OpenContainingFolder; });
    connect(m_remove, &QAction::triggered, this, [this] { m_choice = Remove; });
}
