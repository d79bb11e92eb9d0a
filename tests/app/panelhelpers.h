// The property panel's shown row of a given untranslated label.
#pragma once

#include "currenttileparam.h"
#include "qtproperty.h"
#include "qtvariantproperty.h"
#include "qtvariantpropertymanager.h"

inline QtVariantProperty *shownPanelProperty(const CurrentTileParam *panel, const QString &label)
{
    return panel->shownProperty(label);
}
