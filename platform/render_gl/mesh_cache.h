#pragma once
// Meshes on the graphics card: each Mesh object is uploaded once, with normals made from its
// faces (smooth across gentle bends, sharp at creases), and kept while the mesh lives.

#include <epoxy/gl.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace render_gl {

struct GpuMesh {
    GLuint vao = 0;
    GLuint vbo = 0;
    GLsizei vertexCount = 0;
};

// Position, normal and colour of each triangle corner, three per triangle.
struct MeshVertex {
    float x, y, z;
    float nx, ny, nz;
    float r, g, b, a;
};
// Out-of-range indices are skipped. Faces meeting at more than 50 degrees keep their own normals.
std::vector<MeshVertex> BuildMeshVertices(const engine::Mesh& mesh);

class MeshCache {
  public:
    MeshCache() = default;
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    // Uploads on first use, and again when the mesh's vertex or triangle count changed.
    const GpuMesh& Get(const std::shared_ptr<engine::Mesh>& mesh);
    // Frees what meshes that are gone held.
    void Prune();
    size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        std::weak_ptr<engine::Mesh> mesh;
        size_t vertices = 0;
        size_t triangles = 0;
        GpuMesh gpu;
    };
    static void Upload(Entry& entry, const engine::Mesh& mesh);
    static void Free(GpuMesh& gpu);

    std::unordered_map<const engine::Mesh*, Entry> entries_;
};

}  // namespace render_gl
