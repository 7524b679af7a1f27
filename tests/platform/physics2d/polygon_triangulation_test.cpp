// Splitting outlines into triangles: every simple polygon is covered exactly, in either winding.

#include "physics2d/polygon_triangulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using engine::Vector2;
using engine::detail::Triangle;
using engine::detail::Triangulate;

// Half the cross product of two edges, so the sign tells the winding: (0,0), (1,0), (1,1) gives
// 0.5, and the same corners in reverse give -0.5.
float Area(const Triangle& t) {
    return ((t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[1].y - t[0].y) * (t[2].x - t[0].x)) / 2;
}

TEST(PolygonTriangulationTest, TrianglesCoverThePolygonCounterClockwise) {
    struct Case {
        const char* name;
        std::vector<Vector2> path;
        size_t triangles;
        float area;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A simple polygon with n real corners splits into n - 2 triangles: the L has six corners, so
    // four triangles, with area 2 + 1 = 3. Repeated points and points on a straight edge do not
    // count as corners, and input that encloses no area gives no triangles.
    const Case cases[] = {
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 2, 1},
        {"clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 2, 1},
        {"concave L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 4, 3},
        {"arrow with a notch", {{0, 0}, {2, 1}, {4, 0}, {2, 3}}, 2, 4},
        {"repeated and collinear points", {{0, 0}, {0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, 2, 4},
        {"a line", {{0, 0}, {1, 1}, {2, 2}}, 0, 0},
        {"two points", {{0, 0}, {1, 0}}, 0, 0},
        {"not finite", {{0, 0}, {1, 0}, {nan, 1}}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto triangles = Triangulate(c.path);
        EXPECT_EQ(triangles.size(), c.triangles);
        float area = 0;
        for (const auto& t : triangles) {
            // Every triangle must be positive by itself, otherwise a reversed one could cancel an
            // excess in the sum and the total would still match.
            EXPECT_GT(Area(t), 0) << "counter-clockwise";
            area += Area(t);
        }
        EXPECT_NEAR(area, c.area, 1e-5f);
    }
}

}  // namespace
