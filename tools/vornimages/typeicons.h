// The 128 x 128 address-unit pictures: standard type icons, the starter icon base and the
// picture of a unit without one. All of them stand on the vertical wire of a scheme cell.
#pragma once

#include <QImage>

class ImageSink;

namespace TypeIcons {

// Schematic symbol of type code 0..35 in a white body, with the code at the top left.
QImage standardIcon(int code);
// The starter icon base picture: the same symbol in a coloured frame of its type group.
QImage baseIcon(int code);
// A unit whose own picture cannot be loaded.
QImage missingIcon();

// Resources/IconTileView/icons_gost_48/<code>.png, Resources/IconAU/au_<code>.png and the
// icon base list Resources/IconAU/IconAUBase.iau.
void writeAll(ImageSink &sink);

} // namespace TypeIcons
