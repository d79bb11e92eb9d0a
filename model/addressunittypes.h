// The fixed list of 36 address-unit types; the position in the list is the type code.
#pragma once

#include <QStringList>

namespace AddressUnitTypes {

constexpr int Count = 36;

// A new list of captions ("<code> - <translated name>"), translated at the time of the call.
QStringList makeTypeList();

// One list shared by the whole program, built on first use in the language active then.
const QStringList &typeList();

inline bool isValidCode(int code)
{
    return code >= 0 && code < Count;
}

// The shared list's caption of a code; an empty text for a code outside the list.
QString caption(int code);

} // namespace AddressUnitTypes
