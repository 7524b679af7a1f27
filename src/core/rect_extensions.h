#pragma once
// Overlap of rectangles given by their centre and size.

#include "engine/core/math.h"

namespace Lumoworks::RectExtensions {

// The rectangles, each centred on its x and y with its width and height, overlap or touch.
bool CollidesWith(const engine::Rect& r1, const engine::Rect& r2);

}  // namespace Lumoworks::RectExtensions
