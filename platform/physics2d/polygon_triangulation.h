#pragma once
// Splits a simple polygon into triangles, for physics shapes that must be convex.

#include <array>
#include <vector>

#include "engine/core/math.h"

namespace engine::detail {

using Triangle = std::array<Vector2, 3>;

// The triangles of a simple polygon given in either winding, each counter-clockwise. Points that
// repeat their neighbour or lie on the line of their neighbours are dropped; a path of fewer than
// three other points, or with a point that is not finite, gives none.
std::vector<Triangle> Triangulate(const std::vector<Vector2>& path);

}  // namespace engine::detail
