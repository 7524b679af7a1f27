#pragma once
// Small geometry helpers of the collider shapes.

#include "engine/core/math.h"

namespace engine::detail {

// The point of segment ab nearest to p.
inline Vector3 ClosestOnSegment(Vector3 a, Vector3 b, Vector3 p) {
    Vector3 ab = b - a;
    float len2 = ab.sqrMagnitude();
    if (len2 < 1e-12f) return a;
    return a + ab * Mathf::Clamp01(Vector3::Dot(p - a, ab) / len2);
}

// The point of the capsule (segment ab grown by radius) nearest to p; p itself when inside.
inline Vector3 ClosestOnCapsule(Vector3 a, Vector3 b, float radius, Vector3 p) {
    Vector3 s = ClosestOnSegment(a, b, p);
    Vector3 d = p - s;
    float m = d.magnitude();
    if (m <= radius) return p;
    return s + d * (radius / m);
}

inline Bounds CapsuleBounds(Vector3 a, Vector3 b, float radius) {
    Bounds out;
    Vector3 r(radius, radius, radius);
    out.SetMinMax(Vector3::Min(a, b) - r, Vector3::Max(a, b) + r);
    return out;
}

}  // namespace engine::detail
