#pragma once
// Vertex colours of the mesh an object draws.

#include <cstdint>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/mesh.h"

namespace Lumoworks {

namespace ComponentExtensions {

// Every vertex colour of the mesh of the component's mesh filter becomes the colour (colours are
// created when the mesh has none). The filter gets its own mesh, so that other objects sharing
// the mesh keep theirs. Nothing without a component, a mesh filter or a mesh.
void ChangeMeshColor(const engine::Component* comp, engine::Color color);
void ChangeMeshColor(const engine::Component* comp, engine::Color32 color);
// A code 0xRRGGBBAA.
void ChangeMeshColor(const engine::Component* comp, uint32_t colorCode);

}  // namespace ComponentExtensions

namespace MeshFilterExtensions {

// The mesh's first vertex colour; white without a filter, a mesh or colours.
engine::Color GetMeshColor(const engine::MeshFilter* meshFilter);

}  // namespace MeshFilterExtensions

}  // namespace Lumoworks
