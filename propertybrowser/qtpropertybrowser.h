// The core of the property browser in one include: properties, managers, factories and browser items.
#pragma once

#include "qtabstracteditorfactory.h"
#include "qtabstractpropertybrowser.h"
#include "qtabstractpropertymanager.h"
#include "qtbrowseritem.h"
#include "qtproperty.h"
