// The named menu, tool bar, start page and window pictures of both programs.
#pragma once

class ImageSink;

namespace IconSets {

// Menu and action icons (32 x 32), start page marks (16 x 16), window icons (64 x 64) and the
// two ICO files (16 to 128 pixels).
void writeAll(ImageSink &sink);

} // namespace IconSets
