#pragma once
// Vertex colours of the mesh an object draws, and world positions measured on canvases.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/ui/ui_canvas.h"

namespace Lumoworks {

namespace ComponentExtensions {

// Every vertex colour of the mesh of the component's mesh filter becomes the colour (colours are
// created when the mesh has none). The filter gets its own mesh, so that other objects sharing
// the mesh keep theirs. Nothing without a component, a mesh filter or a mesh.
void ChangeMeshColor(const engine::Component* comp, engine::Color color);
void ChangeMeshColor(const engine::Component* comp, engine::Color32 color);
// A code 0xRRGGBBAA.
void ChangeMeshColor(const engine::Component* comp, uint32_t colorCode);

// Where the camera (the main camera when null) sees the world position, measured on the canvas
// rectangle from its centre: the viewport point scaled by the rectangle's size, less half the
// size. The zero vector without a canvas rectangle or a camera.
engine::Vector2 WorldToCanvas(const engine::Canvas* canvas, engine::Vector3 worldPosition,
                              const engine::Camera* camera = nullptr);
// The same on the canvas's root canvas.
engine::Vector2 WorldToRootCanvas(const engine::Canvas* canvas, engine::Vector3 worldPosition,
                                  const engine::Camera* camera = nullptr);

}  // namespace ComponentExtensions

namespace MeshFilterExtensions {

// The mesh's first vertex colour; white without a filter, a mesh or colours.
engine::Color GetMeshColor(const engine::MeshFilter* meshFilter);

}  // namespace MeshFilterExtensions

}  // namespace Lumoworks
