// The scheme cell images of Resources/IconTileView/128/, keys 0 to 18 of the tile view.
#pragma once

class ImageSink;

namespace TileImages {

// Writes "<name>_128.png" for every tile image name, the controller pictures included.
void writeAll(ImageSink &sink);

} // namespace TileImages
