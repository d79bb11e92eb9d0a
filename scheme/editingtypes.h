// The small value types of scheme editing: where a new tile goes and how a dropped one is placed.
#pragma once

// Where a new tile goes relative to a given tile.
using PlaceOnScheme = int;
namespace Place {
enum : int {
    FirstChild = 0, // as the first child of the tile (a branch's or a channel's first tile)
    Before = 1, // same parent, the tile's own row
    After = 2, // same parent, the next row
};
}

// How a dropped tile is placed relative to the tile it was dropped on; 0 is no drop.
using TypeDragAndDrop = int;
namespace DropMode {
enum : int {
    None = 0,
    IntoOwnBranch = 1, // first in the branch of the source's own parent node
    IntoBranch = 2, // first in another node's branch
    IntoChannel = 3, // first in a channel
    Before = 4,
    After = 5,
};
}
