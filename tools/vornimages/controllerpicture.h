// The 384 x 256 line-controller pictures: at (-128, -128) they span both channel columns and
// hand their two wires down to the first channel cells at x = 64 and x = 320.
#pragma once

#include <QImage>

namespace ControllerPicture {

QImage pictorial();
// The same controller as a schematic block, shown with the standard icons.
QImage schematic();

} // namespace ControllerPicture
