/*
 * Builds the primitive meshes in code and manages whether a filter shares its mesh or has its own.
 * Round shapes come from a profile of (radius, height) points that is swept around the y axis,
 * while the cube and the plane are put together from quads. Primitives are created afresh on
 * request or taken from a per-world cache. A filter copies a shared mesh only when its own is
 * asked for.
 */
#include "engine/render/mesh.h"

#include <cmath>

#include "engine/core/world_context.h"

namespace engine {

Bounds Mesh::bounds() const {
    if (vertices.empty()) return Bounds();
    // Starting from a real vertex keeps the origin out of the box. The box is worked out anew on
    // each call, so edits to the vertices need no notice.
    Vector3 mn = vertices.front(), mx = vertices.front();
    for (const Vector3& v : vertices) {
        mn = Vector3::Min(mn, v);
        mx = Vector3::Max(mx, v);
    }
    Bounds b;
    b.SetMinMax(mn, mx);
    return b;
}

namespace {

// Vertices in each ring of a round shape; more make it smoother and add triangles in proportion.
constexpr int kSlices = 24;

// Two triangles of a quad whose corners run clockwise seen from the front.
void AddQuad(Mesh& mesh, int a, int b, int c, int d) {
    mesh.triangles.insert(mesh.triangles.end(), {a, b, c, a, c, d});
}

// A surface of revolution about y. The profile points (radius, height) run from the bottom to
// the top along the outside; a point of radius 0 is a pole.
std::shared_ptr<Mesh> Lathe(std::string name, const std::vector<Vector2>& profile) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = std::move(name);
    std::vector<int> ringStart;
    for (Vector2 p : profile) {
        // Poles add one vertex and rings add kSlices, so each profile point's first index has to
        // be recorded.
        ringStart.push_back(static_cast<int>(mesh->vertices.size()));
        if (p.x == 0.0f) {
            mesh->vertices.push_back({0, p.y, 0});
            continue;
        }
        for (int i = 0; i < kSlices; ++i) {
            float angle = 2.0f * Mathf::PI * static_cast<float>(i) / kSlices;
            mesh->vertices.push_back({std::sin(angle) * p.x, p.y, std::cos(angle) * p.x});
        }
    }
    auto at = [&](size_t ring, int i) {
        // The remainder joins the last slice to the first: i = 24 gives 0 again. A pole has the
        // same index for every slice.
        return profile[ring].x == 0.0f ? ringStart[ring] : ringStart[ring] + i % kSlices;
    };
    for (size_t k = 0; k + 1 < profile.size(); ++k) {
        for (int i = 0; i < kSlices; ++i) {
            // At a pole two of the four corners coincide, so a quad would include a triangle
            // without area; the cases below emit a single triangle there instead.
            int a = at(k, i), b = at(k, i + 1), c = at(k + 1, i + 1), d = at(k + 1, i);
            if (profile[k].x == 0.0f)
                mesh->triangles.insert(mesh->triangles.end(), {a, c, d});
            else if (profile[k + 1].x == 0.0f)
                mesh->triangles.insert(mesh->triangles.end(), {a, b, c});
            else
                AddQuad(*mesh, a, b, c, d);
        }
    }
    return mesh;
}

// Points of a half circle of radius 0.5 around height centerY, from latitude fromDeg to toDeg.
void AddArc(std::vector<Vector2>& profile, float centerY, float fromDeg, float toDeg, int steps) {
    // Both ends are included, so this adds steps + 1 points.
    for (int k = 0; k <= steps; ++k) {
        float lat = (fromDeg + (toDeg - fromDeg) * static_cast<float>(k) / steps) * Mathf::Deg2Rad;
        // The cosine of a rounded 90 degrees is not exactly 0, and Lathe recognises a pole by
        // comparing with exactly 0. Without the snap, the tip would become a tiny open ring.
        float r = std::fabs(std::fabs(lat) - Mathf::PI / 2) < 1e-6f ? 0.0f : 0.5f * std::cos(lat);
        profile.push_back({r, centerY + 0.5f * std::sin(lat)});
    }
}

}  // namespace

std::shared_ptr<Mesh> Mesh::CreateCube() {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Cube";
    const Vector3 normals[] = {Vector3::right(), Vector3::left(),    Vector3::up(),
                               Vector3::down(),  Vector3::forward(), Vector3::back()};
    for (Vector3 n : normals) {
        Vector3 center = n * 0.5f;
        // Any axis at right angles to the normal will do; up fails for the top and bottom faces,
        // where the cross product would be zero, so those use right.
        Vector3 u = (std::fabs(n.y) > 0.5f ? Vector3::right() : Vector3::up()) * 0.5f;
        Vector3 v = Vector3::Cross(u, n);
        int first = static_cast<int>(mesh->vertices.size());
        // Each face gets its own four vertices, 24 in all, so faces can be coloured separately.
        mesh->vertices.insert(mesh->vertices.end(),
                              {center - u - v, center - u + v, center + u + v, center + u - v});
        AddQuad(*mesh, first, first + 1, first + 2, first + 3);
    }
    return mesh;
}

std::shared_ptr<Mesh> Mesh::CreateSphere() {
    std::vector<Vector2> profile;
    // 17 profile points: two poles and 15 rings, or 2 + 15 * 24 = 362 vertices.
    AddArc(profile, 0.0f, -90.0f, 90.0f, 16);
    return Lathe("Sphere", profile);
}

std::shared_ptr<Mesh> Mesh::CreateCapsule() {
    std::vector<Vector2> profile;
    AddArc(profile, -0.5f, -90.0f, 0.0f, 8);
    // The first arc ends at radius 0.5 and height -0.5, and this one starts at the same radius at
    // height 0.5. Lathe joins the two with the straight side, so the whole runs from -1 to 1.
    AddArc(profile, 0.5f, 0.0f, 90.0f, 8);
    return Lathe("Capsule", profile);
}

std::shared_ptr<Mesh> Mesh::CreateCylinder() {
    // The caps share their rim vertices with the side, which makes 2 poles + 2 * 24 = 50 vertices.
    return Lathe("Cylinder", {{0.0f, -1.0f}, {0.5f, -1.0f}, {0.5f, 1.0f}, {0.0f, 1.0f}});
}

std::shared_ptr<Mesh> Mesh::CreatePlane() {
    constexpr int kCells = 10;
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Plane";
    for (int i = 0; i <= kCells; ++i)
        for (int j = 0; j <= kCells; ++j)
            mesh->vertices.push_back(
                {static_cast<float>(i) - kCells / 2.0f, 0, static_cast<float>(j) - kCells / 2.0f});
    // Rows hold 11 vertices, one more than the cells, so at(1, 0) is 11; the grid has 121 vertices
    // and 200 triangles.
    auto at = [](int i, int j) { return i * (kCells + 1) + j; };
    for (int i = 0; i < kCells; ++i)
        for (int j = 0; j < kCells; ++j)
            AddQuad(*mesh, at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i + 1, j));
    return mesh;
}

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    ownsMesh_ = false;
}

std::shared_ptr<Mesh> MeshFilter::mesh() {
    // The flag limits copying to the first call; later calls return the same mesh, so earlier
    // edits are kept.
    if (mesh_ && !ownsMesh_) {
        mesh_ = std::make_shared<Mesh>(*mesh_);
        ownsMesh_ = true;
    }
    return mesh_;
}

void MeshFilter::SetMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    ownsMesh_ = mesh_ != nullptr;
}

std::shared_ptr<Mesh> Mesh::CreatePrimitive(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Sphere:
            return CreateSphere();
        case PrimitiveType::Capsule:
            return CreateCapsule();
        case PrimitiveType::Cylinder:
            return CreateCylinder();
        case PrimitiveType::Cube:
            return CreateCube();
        case PrimitiveType::Plane:
            return CreatePlane();
    }
    // Reached only by a value outside the enumerators.
    return CreateCube();
}

namespace {
struct Primitives {
    // Sized by Plane as the last enumerator; a type added after it needs this bound changed, or
    // its index would run past the array.
    std::shared_ptr<Mesh> meshes[static_cast<int>(PrimitiveType::Plane) + 1];
};
}  // namespace

std::shared_ptr<Mesh> Mesh::SharedPrimitive(PrimitiveType type) {
    // A reference to the cache slot, so the assignment below fills the cache. Callers receive the
    // cached mesh itself, and a change to it shows wherever it is shared.
    auto& mesh = WorldContext::Get<Primitives>().meshes[static_cast<int>(type)];
    if (!mesh) mesh = CreatePrimitive(type);
    return mesh;
}

}  // namespace engine
