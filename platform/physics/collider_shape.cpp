/*
 * Turns a collider into a Bullet shape with the scale baked into its dimensions, and gives the
 * pose to place that shape at. The kind of collider is picked by a chain of casts, and one that
 * the chain doesn't know gets an empty shape, so a built shape is never null. The scale is
 * expected without signs, as ScaleOf returns it.
 */
#include "physics/collider_shape.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "physics/character_controller.h"

namespace engine::detail {

namespace {

// Floor for radii and half extents, so a size or scale of zero still gives a shape with some
// volume.
constexpr float kMinExtent = 1e-4f;
constexpr float kBoxMargin = 0.04f;
constexpr float kHullMargin = 0.01f;

float MaxOf(float a, float b) {
    return std::max(a, b);
}

std::unique_ptr<btCollisionShape> Box(const BoxCollider& box, Vector3 scale) {
    Vector3 half = Vector3::Scale(box.size(), scale) * 0.5f;
    half = Vector3(std::max(std::fabs(half.x), kMinExtent), std::max(std::fabs(half.y), kMinExtent),
                   std::max(std::fabs(half.z), kMinExtent));
    auto shape = std::make_unique<btBoxShape>(ToBt(half));
    // The margin lies inside the box, so it has to shrink with a thin one: half extents of 0.5,
    // 0.05 and 0.5 give min(0.04, 0.025) = 0.025.
    shape->setMargin(std::min(kBoxMargin, std::min({half.x, half.y, half.z}) * 0.5f));
    return shape;
}

std::unique_ptr<btCollisionShape> Capsule(float radius, float height, int axis) {
    radius = std::max(radius, kMinExtent);
    // Bullet takes the length between the cap centres, not end to end: radius 0.5 and height 2
    // give 1. A height below the diameter gives 0, which is a sphere.
    float cylinder = std::max(height - 2.0f * radius, 0.0f);
    switch (axis) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(radius, cylinder);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        default:
            return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
}

BuiltShape Mesh(const MeshCollider& collider, Vector3 scale, bool hull) {
    BuiltShape out;
    const auto& mesh = collider.sharedMesh();
    size_t triangles = mesh ? mesh->triangles.size() / 3 : 0;
    // A hull needs vertices alone; a triangle shape needs at least one full index triple too.
    if (!mesh || mesh->vertices.empty() || (!hull && !collider.convex() && triangles == 0)) {
        Log::WarningF("MeshCollider on '{}' has no mesh to collide with", collider.name());
        out.shape = std::make_unique<btEmptyShape>();
        return out;
    }
    if (hull || collider.convex()) {
        auto shape = std::make_unique<btConvexHullShape>();
        // Passing false puts off the bounding box update, which then runs once after the loop
        // instead of at each point.
        for (Vector3 v : mesh->vertices)
            shape->addPoint(ToBt(Vector3::Scale(v, scale)), false);
        shape->recalcLocalAabb();
        shape->setMargin(kHullMargin);
        out.shape = std::move(shape);
        return out;
    }
    out.triangles = std::make_unique<btTriangleMesh>();
    int count = static_cast<int>(mesh->vertices.size());
    for (size_t t = 0; t < triangles; ++t) {
        int i0 = mesh->triangles[t * 3], i1 = mesh->triangles[t * 3 + 1],
            i2 = mesh->triangles[t * 3 + 2];
        // A triangle with an index outside the vertex array is dropped and the rest of the mesh is
        // kept.
        if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= count || i1 >= count || i2 >= count) continue;
        out.triangles->addTriangle(ToBt(Vector3::Scale(mesh->vertices[i0], scale)),
                                   ToBt(Vector3::Scale(mesh->vertices[i1], scale)),
                                   ToBt(Vector3::Scale(mesh->vertices[i2], scale)));
    }
    if (out.triangles->getNumTriangles() == 0) {
        Log::WarningF("MeshCollider on '{}' has no valid triangles", collider.name());
        out.triangles.reset();
        out.shape = std::make_unique<btEmptyShape>();
        return out;
    }
    // The shape reads the triangles through this raw pointer and doesn't own them, so both members
    // of the result must be kept together for as long as the shape is in use.
    out.shape = std::make_unique<btBvhTriangleMeshShape>(out.triangles.get(), true);
    return out;
}

}  // namespace

Vector3 ScaleOf(const Collider& collider) {
    Vector3 s = collider.transform()->lossyScale();
    return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

ShapeAnchor ShapeAnchorOf(const Collider& collider) {
    if (auto* cc = dynamic_cast<const CharacterController*>(&collider)) return {cc->center(), true};
    if (auto* box = dynamic_cast<const BoxCollider*>(&collider)) return {box->center()};
    if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) return {sphere->center()};
    if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) return {capsule->center()};
    return {};
}

// The centre goes through the whole transform even when upright, so turning the object still
// swings an off-centre capsule around while its axis stays vertical.
ShapePose ShapePoseOf(const Transform& transform, const ShapeAnchor& anchor) {
    return {transform.TransformPoint(anchor.center),
            anchor.upright ? Quaternion::identity() : transform.rotation()};
}

BuiltShape BuildShape(const Collider& collider, Vector3 scale, bool hullForMeshes) {
    BuiltShape out;
    if (auto* cc = dynamic_cast<const CharacterController*>(&collider)) {
        // Height follows y and the radius the larger horizontal scale: radius 0.5 and height 2 at
        // scale (2, 3, 1) become 1 and 6.
        out.shape = Capsule(cc->radius() * MaxOf(scale.x, scale.z), cc->height() * scale.y, 1);
    } else if (auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        out.shape = Box(*box, scale);
    } else if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        // A sphere can't be stretched, so the largest scale counts.
        float s = std::max({scale.x, scale.y, scale.z});
        out.shape = std::make_unique<btSphereShape>(std::max(sphere->radius() * s, kMinExtent));
    } else if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        int axis = capsule->direction();
        // The radius takes the larger scale of the two axes across the capsule. One along x at
        // scale (3, 1, 2) has its radius doubled and its height tripled.
        float across = axis == 0 ? MaxOf(scale.y, scale.z)
                                 : (axis == 2 ? MaxOf(scale.x, scale.y) : MaxOf(scale.x, scale.z));
        out.shape = Capsule(capsule->radius() * across, capsule->height() * scale[axis], axis);
    } else if (auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) {
        return Mesh(*mesh, scale, hullForMeshes);
    } else {
        out.shape = std::make_unique<btEmptyShape>();
    }
    return out;
}

}  // namespace engine::detail
