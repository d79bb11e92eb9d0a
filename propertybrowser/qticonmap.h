// The icons of an enumeration by name index; one spelling, so that signals and slots match by name.
#pragma once

#include <QIcon>
#include <QMap>
#include <QMetaType>

typedef QMap<int, QIcon> QtIconMap;
Q_DECLARE_METATYPE(QtIconMap)
