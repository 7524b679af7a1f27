// Box, sphere and capsule colliders: their dimensions, world boxes and nearest points.

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "physics/collider.h"
#include "physics/collider_shape.h"
#include "physics/shape_math.h"

namespace engine {

namespace {

// NaN and both infinities fail here. The setters need this test of its own because a comparison
// such as size.x < 0 is false for NaN and would let it through.
bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Zero is accepted, so a collider can shrink to a point or a line. The setters ask before they
// store anything, so a refused value leaves both the field and the built shape as they were.
bool UsableLength(float v, const char* what, const Collider& c) {
    if (std::isfinite(v) && v >= 0) return true;
    Log::WarningF("{} on '{}': {} must be a finite value of at least 0 (got {}); unchanged",
                  c.typeName(), c.name(), what, v);
    return false;
}

bool UsableCenter(Vector3 v, const Collider& c) {
    if (Finite(v)) return true;
    Log::WarningF("{} on '{}': the centre must be finite; unchanged", c.typeName(), c.name());
    return false;
}

float MaxOf(Vector3 v) {
    return std::max({v.x, v.y, v.z});
}

// The capsule's segment ends in world space.
void CapsuleSegment(const CapsuleCollider& c, Vector3& a, Vector3& b, float& radius) {
    // Both bounds() and ClosestPoint() measure from this one segment, so they agree on the
    // capsule's size.
    Vector3 scale = detail::ScaleOf(c);
    int axis = c.direction();
    // The radius grows by the larger of the two scales across the axis. With direction 1 and scale
    // (2, 3, 1), across is 2, so a radius of 0.5 becomes 1.
    float across = axis == 0
                       ? std::max(scale.y, scale.z)
                       : (axis == 2 ? std::max(scale.x, scale.y) : std::max(scale.x, scale.z));
    radius = c.radius() * across;
    // The height includes both round caps, so the radius comes off each half. Height 2 with scale
    // 3 and a scaled radius of 1 gives 2 * 3 * 0.5 - 1 = 2. When the height is less than two
    // radii, the clamp at 0 leaves a sphere instead of swapping the ends.
    float half = std::max(c.height() * scale[axis] * 0.5f - radius, 0.0f);
    Vector3 local;
    local[axis] = 1.0f;
    // Only the rotation is applied to the axis, which keeps it one unit long; the scale is already
    // in half.
    Vector3 dir = c.transform()->rotation() * local;
    Vector3 center = c.transform()->TransformPoint(c.center());
    a = center - dir * half;
    b = center + dir * half;
}

}  // namespace

// ---- box ----

void BoxCollider::SetCenter(Vector3 center) {
    if (!UsableCenter(center, *this)) return;
    center_ = center;
    ShapeChanged();
}

void BoxCollider::SetSize(Vector3 size) {
    // The whole vector is refused when one component is bad, so size_ never holds a mix of old and
    // new values.
    if (!Finite(size) || size.x < 0 || size.y < 0 || size.z < 0) {
        Log::WarningF("BoxCollider on '{}': the size must be finite and not negative; unchanged",
                      name());
        return;
    }
    size_ = size;
    ShapeChanged();
}

// Gives the axis-aligned box around the turned one. Along each world axis the reach is the sum of
// the three half sizes, each weighted by how much its own axis points that way. A box with halves
// of 1 turned 45 degrees about z reaches 0.707 + 0.707 = 1.414 along x.
Bounds BoxCollider::bounds() const {
    Vector3 half = Vector3::Scale(size_, detail::ScaleOf(*this)) * 0.5f;
    Quaternion r = transform()->rotation();
    Vector3 axes[3] = {r * Vector3::right(), r * Vector3::up(), r * Vector3::forward()};
    Vector3 extents;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            extents[i] += std::fabs(axes[j][i]) * half[j];
    // Bounds takes the full size, so the half extents are doubled.
    return Bounds(transform()->TransformPoint(center_), extents * 2.0f);
}

// Works in the box's own axes, where the nearest point is a clamp per component. The scale is
// already in half, so only rotation and centre are undone. For an unturned box at the origin with
// halves of 1, (3, 0.5, 0) gives (1, 0.5, 0).
Vector3 BoxCollider::ClosestPoint(Vector3 position) const {
    Vector3 half = Vector3::Scale(size_, detail::ScaleOf(*this)) * 0.5f;
    Quaternion r = transform()->rotation();
    Vector3 c = transform()->TransformPoint(center_);
    Vector3 q = Quaternion::Inverse(r) * (position - c);
    // A point inside comes back exactly as given, without the rounding of a turn there and back,
    // so a caller measuring the distance gets 0.
    if (std::fabs(q.x) <= half.x && std::fabs(q.y) <= half.y && std::fabs(q.z) <= half.z)
        return position;
    for (int i = 0; i < 3; ++i)
        q[i] = Mathf::Clamp(q[i], -half[i], half[i]);
    return c + r * q;
}

// ---- sphere ----

void SphereCollider::SetCenter(Vector3 center) {
    if (!UsableCenter(center, *this)) return;
    center_ = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    if (!UsableLength(radius, "the radius", *this)) return;
    radius_ = radius;
    ShapeChanged();
}

Bounds SphereCollider::bounds() const {
    // A sphere stays round under uneven scale by taking the largest component: radius 0.5 with
    // scale (1, 3, 2) gives 1.5.
    float r = radius_ * MaxOf(detail::ScaleOf(*this));
    return Bounds(transform()->TransformPoint(center_), Vector3(r, r, r) * 2.0f);
}

Vector3 SphereCollider::ClosestPoint(Vector3 position) const {
    Vector3 c = transform()->TransformPoint(center_);
    // A sphere is a capsule whose ends coincide; ClosestOnSegment returns the first end for such a
    // short segment, so nothing is divided by zero.
    return detail::ClosestOnCapsule(c, c, radius_ * MaxOf(detail::ScaleOf(*this)), position);
}

// ---- capsule ----

void CapsuleCollider::SetCenter(Vector3 center) {
    if (!UsableCenter(center, *this)) return;
    center_ = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    if (!UsableLength(radius, "the radius", *this)) return;
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    if (!UsableLength(height, "the height", *this)) return;
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    // CapsuleSegment uses the direction as an index into a Vector3, so a value outside 0 to 2 must
    // not be stored.
    if (direction < 0 || direction > 2) {
        Log::WarningF(
            "CapsuleCollider on '{}': the direction must be 0, 1 or 2 (got {}); unchanged", name(),
            direction);
        return;
    }
    direction_ = direction;
    ShapeChanged();
}

Bounds CapsuleCollider::bounds() const {
    Vector3 a, b;
    float r;
    CapsuleSegment(*this, a, b, r);
    return detail::CapsuleBounds(a, b, r);
}

Vector3 CapsuleCollider::ClosestPoint(Vector3 position) const {
    Vector3 a, b;
    float r;
    CapsuleSegment(*this, a, b, r);
    return detail::ClosestOnCapsule(a, b, r, position);
}

}  // namespace engine
