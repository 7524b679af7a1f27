/*
 * Turns indexed meshes into flat vertex lists and keeps one vertex buffer for each mesh on the
 * graphics card. Get finds an entry by the mesh's address and passes a new mesh, or one whose
 * counts differ, to Upload, which fills the buffer from BuildMeshVertices. Entries hold weak
 * pointers, so the cache doesn't keep a mesh alive; Get, Prune and the destructor free what is
 * left behind. The OpenGL context must still be current when the cache is destroyed.
 */
#include "render_gl/mesh_cache.h"

#include <cmath>
#include <cstddef>

namespace render_gl {

using engine::Vector3;

std::vector<MeshVertex> BuildMeshVertices(const engine::Mesh& mesh) {
    const auto& v = mesh.vertices;
    const int vertexCount = static_cast<int>(v.size());
    std::vector<int> triangles;
    triangles.reserve(mesh.triangles.size());
    // One or two leftover indices at the end are ignored: 7 indices give two triangles and the
    // last index is dropped.
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        int a = mesh.triangles[t], b = mesh.triangles[t + 1], c = mesh.triangles[t + 2];
        if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount)
            continue;
        triangles.insert(triangles.end(), {a, b, c});
    }
    const size_t faceCount = triangles.size() / 3;

    // Face normals (length = twice the area) and the faces around each vertex.
    std::vector<Vector3> faceNormals(faceCount);
    std::vector<std::vector<size_t>> facesOf(v.size());
    for (size_t f = 0; f < faceCount; ++f) {
        const Vector3& a = v[static_cast<size_t>(triangles[f * 3])];
        const Vector3& b = v[static_cast<size_t>(triangles[f * 3 + 1])];
        const Vector3& c = v[static_cast<size_t>(triangles[f * 3 + 2])];
        // Clockwise seen from the front in a left-handed space: this cross points out.
        faceNormals[f] = Vector3::Cross(b - a, c - a);
        for (int k = 0; k < 3; ++k)
            facesOf[static_cast<size_t>(triangles[f * 3 + k])].push_back(f);
    }

    // cos 50° is about 0.643. Faces bent by 45° (0.707) blend, while those of a cube at 90° (0)
    // stay sharp.
    const float creaseCos = std::cos(50.0f * engine::Mathf::Deg2Rad);
    std::vector<MeshVertex> out;
    out.reserve(triangles.size());
    for (size_t f = 0; f < faceCount; ++f) {
        const Vector3 own = faceNormals[f].normalized();
        for (int k = 0; k < 3; ++k) {
            const size_t index = static_cast<size_t>(triangles[f * 3 + k]);
            Vector3 sum;
            // The face's own normal is among those tested. The summed normals are not normalized
            // first, so a larger face pulls the result further towards itself.
            for (size_t other : facesOf[index]) {
                const Vector3 n = faceNormals[other];
                if (Vector3::Dot(own, n.normalized()) >= creaseCos) sum = sum + n;
            }
            // Nothing usable is left to normalize when the sum is close to zero, so the corner
            // takes the face's own normal.
            Vector3 normal = sum.magnitude() > 1e-12f ? sum.normalized() : own;
            const Vector3& p = v[index];
            // The colour list may be shorter than the vertex list; vertices past its end are
            // white.
            engine::Color color =
                index < mesh.colors.size() ? mesh.colors[index] : engine::Color::white();
            out.push_back(
                {p.x, p.y, p.z, normal.x, normal.y, normal.z, color.r, color.g, color.b, color.a});
        }
    }
    return out;
}

MeshCache::~MeshCache() {
    for (auto& entry : entries_)
        Free(entry.second.gpu);
}

void MeshCache::Free(GpuMesh& gpu) {
    if (gpu.vbo) glDeleteBuffers(1, &gpu.vbo);
    if (gpu.vao) glDeleteVertexArrays(1, &gpu.vao);
    gpu = {};
}

void MeshCache::Upload(Entry& entry, const engine::Mesh& mesh) {
    std::vector<MeshVertex> vertices = BuildMeshVertices(mesh);
    // The vertex array remembers the buffer and the attribute layout, so this runs once per entry
    // and later uploads only replace the data. Locations 0, 1 and 2 must match the layout in the
    // vertex shader.
    if (!entry.gpu.vao) {
        glGenVertexArrays(1, &entry.gpu.vao);
        glGenBuffers(1, &entry.gpu.vbo);
        glBindVertexArray(entry.gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, entry.gpu.vbo);
        auto attribute = [](GLuint index, GLint size, size_t offset) {
            glEnableVertexAttribArray(index);
            glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                                  reinterpret_cast<const void*>(offset));
        };
        attribute(0, 3, offsetof(MeshVertex, x));
        attribute(1, 3, offsetof(MeshVertex, nx));
        attribute(2, 4, offsetof(MeshVertex, r));
    }
    glBindVertexArray(entry.gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, entry.gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    entry.gpu.vertexCount = static_cast<GLsizei>(vertices.size());
    // These are the mesh's own counts, not those of the built vertices. With skipped triangles the
    // two differ, and storing the built count would make every Get upload again.
    entry.vertices = mesh.vertices.size();
    entry.triangles = mesh.triangles.size();
}

// The pointer must not be null, since a new entry dereferences it. The returned reference survives
// later insertions, as an unordered_map doesn't move its elements, but not the erasing of its own
// entry.
const GpuMesh& MeshCache::Get(const std::shared_ptr<engine::Mesh>& mesh) {
    auto it = entries_.find(mesh.get());
    // Another mesh now at the address of one that is gone starts afresh.
    if (it != entries_.end() && it->second.mesh.expired()) {
        Free(it->second.gpu);
        entries_.erase(it);
        it = entries_.end();
    }
    if (it == entries_.end()) {
        it = entries_.emplace(mesh.get(), Entry{}).first;
        it->second.mesh = mesh;
        Upload(it->second, *mesh);
    } else if (it->second.vertices != mesh->vertices.size() ||
               it->second.triangles != mesh->triangles.size()) {
        Upload(it->second, *mesh);
    }
    return it->second.gpu;
}

void MeshCache::Prune() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.mesh.expired()) {
            Free(it->second.gpu);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace render_gl
