/*
 * Compares centre distances with the sum of half sizes, both sides doubled, so touching edges
 * count and a negative size acts as positive.
 */
#include "core/rect_extensions.h"

#include <cmath>

namespace Lumoworks::RectExtensions {

bool CollidesWith(const engine::Rect& r1, const engine::Rect& r2) {
    return std::fabs(r1.x - r2.x) * 2.0f <= std::fabs(r1.width) + std::fabs(r2.width) &&
           std::fabs(r1.y - r2.y) * 2.0f <= std::fabs(r1.height) + std::fabs(r2.height);
}

}  // namespace Lumoworks::RectExtensions
