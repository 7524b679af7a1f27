#pragma once
// The part of an image's rectangle that a fill amount shows: a strip for horizontal and vertical
// fills, a fan about the origin's corner, edge or centre for radial ones.

#include <vector>

#include "engine/core/math.h"
#include "engine/ui/ui_image.h"

namespace render_gl {

// Triangles, three points each, in the rectangle's space. Angles of radial fills are even in the
// rectangle's own proportions (an eighth of a full turn reaches a corner).
std::vector<engine::Vector2> FillTriangles(const engine::Rect& rect,
                                           engine::Image::FillMethod method, int origin,
                                           float amount, bool clockwise);

}  // namespace render_gl
