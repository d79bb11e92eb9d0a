// Whether a value holds a whole number type: a cable given by its position rather than its name.
#pragma once

#include <QVariant>

inline bool isIntegerVariant(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}
