// Reading a property's value back from the text the browser shows, whatever the locale.
#pragma once

#include <QString>

namespace ShownValue {

// The shown number ("12.50", or "12,50" under a locale with a decimal comma); fallback when the
// text holds no number.
double number(const QString &text, double fallback);

// The shown whole number; fallback when the text holds none.
int integer(const QString &text, int fallback);

} // namespace ShownValue
