#pragma once
// The pieces of a sliced or tiled image. Sliced: the sprite's border corners keep their own size,
// its edges stretch along them and its middle both ways. Tiled: the border as sliced, the edges and
// the middle repeated at the sprite's own size from the lower-left, the last cut off at the far
// edge. A border wider than the rectangle shrinks in proportion.

#include <vector>

#include "engine/core/math.h"
#include "engine/io/resources.h"

namespace render_gl {

struct SpritePiece {
    // In the rectangle's space.
    engine::Rect rect;
    // What it shows of the sprite, in the sprite's units about its middle.
    engine::Rect sprite;
};

// Enough for any screen's worth of tiles; past it the tiles grow to fit.
inline constexpr int kMaxTilesPerSide = 256;

std::vector<SpritePiece> SlicePieces(const engine::Rect& rect, const engine::Sprite& sprite,
                                     bool tiled);

}  // namespace render_gl
