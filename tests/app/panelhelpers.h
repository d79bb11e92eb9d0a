// The property panel's shown row of a given untranslated label.
#pragma once

#include "currenttileparam.h"
#include "qtproperty.h"
#include "qtvariantproperty.h"
#include "qtvariantpropertymanager.h"

inline QtVariantProperty *shownPanelProperty(const CurrentTileParam *panel, const QString &label)
{
    QtProperty *group = panel->shownGroup();
    if (!group)
        return nullptr;
    for (QtProperty *property : group->subProperties()) {
        if (property->propertyId() == label)
            return panel->propertyManager()->variantProperty(property);
    }
    return nullptr;
}
