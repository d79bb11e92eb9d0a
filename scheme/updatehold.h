// Holds the manager's update() back for a scope, so that the view rebuilds once at its end.
#pragma once

#include "actionmanager.h"

class UpdateHold
{
public:
    explicit UpdateHold(ActionManager *manager)
        : m_manager(manager)
    {
        if (m_manager)
            m_manager->beginCommand();
    }
    ~UpdateHold()
    {
        if (m_manager)
            m_manager->endCommand();
    }
    UpdateHold(const UpdateHold &) = delete;
    UpdateHold &operator=(const UpdateHold &) = delete;

private:
    ActionManager *m_manager;
};
