/*
 * Cuts a closed path into counter-clockwise triangles by clipping ears. The path is first cleaned
 * of repeated and collinear points and turned counter-clockwise, since the corner and containment
 * tests read a positive cross product as a left turn. Each cut removes one corner and cleans
 * again, until three or fewer points remain or no ear is found.
 */
#include "physics2d/polygon_triangulation.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {

// Positive when o, a, b turn left, negative when they turn right, zero on one line. For (0,0),
// (1,0), (0,1) it is 1*1 - 0*0 = 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Twice the signed area: positive for a counter-clockwise path.
float SignedArea(const std::vector<Vector2>& points) {
    float area = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector2 a = points[i];
        const Vector2 b = points[(i + 1) % points.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

// Needs a counter-clockwise t. Points on an edge count as inside, so a point that only touches an
// ear also blocks its cut.
bool Inside(Vector2 p, const Triangle& t) {
    return Cross(t[0], t[1], p) >= 0 && Cross(t[1], t[2], p) >= 0 && Cross(t[2], t[0], p) >= 0;
}

// Drops repeated points and points on the line through their neighbours.
std::vector<Vector2> Simplified(std::vector<Vector2> points) {
    bool changed = true;
    while (changed && points.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < points.size(); ++i) {
            const Vector2 prev = points[(i + points.size() - 1) % points.size()];
            const Vector2 next = points[(i + 1) % points.size()];
            if (points[i] == prev || Cross(prev, points[i], next) == 0) {
                points.erase(points.begin() + static_cast<long>(i));
                changed = true;
                // The scan starts over, because the removed point's neighbours now have a new
                // neighbour and may have become removable themselves.
                break;
            }
        }
    }
    return points;
}

}  // namespace

std::vector<Triangle> Triangulate(const std::vector<Vector2>& path) {
    for (Vector2 p : path)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return {};
    std::vector<Vector2> points = Simplified(path);
    if (points.size() < 3) return {};
    if (SignedArea(points) < 0) std::reverse(points.begin(), points.end());

    std::vector<Triangle> triangles;
    // Ear clipping: a convex corner whose triangle holds no other point is cut off.
    while (points.size() > 3) {
        bool cut = false;
        for (size_t i = 0; i < points.size() && !cut; ++i) {
            const size_t prev = (i + points.size() - 1) % points.size();
            const size_t next = (i + 1) % points.size();
            const Triangle ear{points[prev], points[i], points[next]};
            if (Cross(ear[0], ear[1], ear[2]) <= 0) continue;
            bool empty = true;
            for (size_t k = 0; k < points.size() && empty; ++k)
                if (k != prev && k != i && k != next && Inside(points[k], ear)) empty = false;
            if (!empty) continue;
            triangles.push_back(ear);
            points.erase(points.begin() + static_cast<long>(i));
            cut = true;
        }
        // A path that crosses itself has no ear left: what remains is left out.
        if (!cut) return triangles;
        // The cut may leave its neighbours on a line. Cleaning can take the count below three,
        // which is why the size is tested again after the loop.
        points = Simplified(std::move(points));
    }
    if (points.size() == 3 && Cross(points[0], points[1], points[2]) > 0)
        triangles.push_back({points[0], points[1], points[2]});
    return triangles;
}

}  // namespace engine::detail
