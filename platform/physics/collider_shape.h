#pragma once
// The physics library's shape of a collider, built for the scale of its transform, and the world
// pose the shape sits at.

#include <memory>

#include "physics/bullet_convert.h"
#include "physics/collider.h"

namespace engine::detail {

struct ShapePose {
    Vector3 position;
    Quaternion rotation;
};

// Where the shape sits on its object: its centre, and whether it stays upright (a character
// controller) instead of turning with the object.
struct ShapeAnchor {
    Vector3 center;
    bool upright = false;
};
ShapeAnchor ShapeAnchorOf(const Collider& collider);
// The anchor's centre in world space and the transform's rotation (or upright).
ShapePose ShapePoseOf(const Transform& transform, const ShapeAnchor& anchor);
// The absolute lossy scale of the collider's transform.
Vector3 ScaleOf(const Collider& collider);

struct BuiltShape {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> triangles;  // the data of a triangle-mesh shape
};

// A mesh collider gives its convex hull when convex or when asked for one (dynamic bodies).
BuiltShape BuildShape(const Collider& collider, Vector3 scale, bool hullForMeshes);

}  // namespace engine::detail
