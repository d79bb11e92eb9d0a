// Schematic symbols of the 36 address-unit types, drawn into a 100 x 100 box.
#pragma once

#include <QColor>
#include <QPainter>

namespace TypeSymbols {

const int typeCount = 36;

// Draws the symbol of type code 0..35 into the box (0,0)-(100,100) of the painter's current
// coordinates, in the given ink. Codes outside the range draw the unknown-type symbol.
void draw(QPainter &painter, int code, const QColor &ink);

} // namespace TypeSymbols
