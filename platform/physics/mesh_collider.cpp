/*
 * Answers a mesh collider's bounds and nearest-point questions in world space. Both run over the
 * shared mesh through the transform on each call, so they follow the current pose and cost time in
 * proportion to the mesh. Changing the mesh or the convex flag ends in ShapeChanged.
 */
#include "engine/core/transform.h"
#include "physics/collider.h"

namespace engine {

namespace {

// The point of triangle abc nearest to p.
Vector3 ClosestOnTriangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c) {
    Vector3 ab = b - a, ac = c - a, ap = p - a;
    float d1 = Vector3::Dot(ab, ap), d2 = Vector3::Dot(ac, ap);
    // Corners and edges are ruled out in turn, so the last formula only sees points that project
    // inside the triangle.
    if (d1 <= 0 && d2 <= 0) return a;
    Vector3 bp = p - b;
    float d3 = Vector3::Dot(ab, bp), d4 = Vector3::Dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    float vc = d1 * d4 - d3 * d2;
    // d3 is d1 less ab's squared length, so the quotient is the share of the way from a to b: d1 =
    // 1 and d3 = -3 give 0.25.
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    Vector3 cp = p - c;
    float d5 = Vector3::Dot(ab, cp), d6 = Vector3::Dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    float denom = 1.0f / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

}  // namespace

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
    convex_ = convex;
    ShapeChanged();
}

Bounds MeshCollider::bounds() const {
    const Transform* t = transform();
    if (!mesh_ || mesh_->vertices.empty()) return Bounds(t->position(), Vector3::zero());
    Vector3 first = t->TransformPoint(mesh_->vertices.front());
    // Starting at a real vertex keeps the object's own position out of the box.
    Bounds out(first, Vector3::zero());
    for (Vector3 v : mesh_->vertices)
        out.Encapsulate(t->TransformPoint(v));
    return out;
}

// The nearest point of the mesh's surface.
Vector3 MeshCollider::ClosestPoint(Vector3 position) const {
    if (!mesh_) return transform()->position();
    const Transform* t = transform();
    const auto& v = mesh_->vertices;
    const auto& tri = mesh_->triangles;
    int count = static_cast<int>(v.size());
    Vector3 best = t->position();
    float bestDistance = Mathf::Infinity;
    for (size_t i = 0; i + 2 < tri.size(); i += 3) {
        int i0 = tri[i], i1 = tri[i + 1], i2 = tri[i + 2];
        // A triangle with an index outside the vertex list is skipped, and if none is usable the
        // object's position is returned.
        if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= count || i1 >= count || i2 >= count) continue;
        Vector3 q = ClosestOnTriangle(position, t->TransformPoint(v[i0]), t->TransformPoint(v[i1]),
                                      t->TransformPoint(v[i2]));
        float d = (q - position).sqrMagnitude();
        if (d < bestDistance) {
            bestDistance = d;
            best = q;
        }
    }
    return best;
}

}  // namespace engine
