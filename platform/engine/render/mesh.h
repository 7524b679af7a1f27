#pragma once
// Meshes (vertex positions, optional vertex colours, triangles) and the filters that hold them.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane };

class Mesh {
  public:
    std::string name;
    std::vector<Vector3> vertices;
    // One per vertex, or empty when the mesh has no colours.
    std::vector<Color> colors;
    // Three vertex indices per triangle, clockwise seen from the front.
    std::vector<int> triangles;

    // The box around the vertices; empty at the origin when there are none.
    Bounds bounds() const;

    // The usual unit primitives, centred on the origin: a cube of side 1, a sphere of diameter 1,
    // a capsule and a cylinder of diameter 1 and height 2 along y, a plane of 10 x 10 facing +y.
    static std::shared_ptr<Mesh> CreatePrimitive(PrimitiveType type);
    // One unit primitive of the type, made once per world and shared by whoever draws it.
    static std::shared_ptr<Mesh> SharedPrimitive(PrimitiveType type);
    static std::shared_ptr<Mesh> CreateCube();
    static std::shared_ptr<Mesh> CreateSphere();
    static std::shared_ptr<Mesh> CreateCapsule();
    static std::shared_ptr<Mesh> CreateCylinder();
    static std::shared_ptr<Mesh> CreatePlane();
};

// Holds the mesh an object draws. Meshes are shared between filters until one asks for its own.
class MeshFilter : public Component {
  public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    // This filter's own mesh: on first use a copy of the shared mesh, which the filter then
    // draws, so that changing it leaves other filters alone. Null when there is no mesh.
    std::shared_ptr<Mesh> mesh();
    // Makes the mesh this filter's own.
    void SetMesh(std::shared_ptr<Mesh> mesh);

  private:
    std::shared_ptr<Mesh> mesh_;
    bool ownsMesh_ = false;
};

}  // namespace engine
