/*
 * Overwrites the vertex colours of meshes, and projects world points through a camera's viewport
 * onto a canvas rectangle. The Color32 and integer overloads convert their colour and hand over to
 * the Color one, and WorldToRootCanvas hands over to WorldToCanvas, so the mesh checks and the
 * projection arithmetic each live in one place.
 */
#include "core/component_extensions.h"

#include "core/integer_extensions.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_rect_transform.h"

namespace Lumoworks {

namespace ComponentExtensions {

void ChangeMeshColor(const engine::Component* comp, engine::Color color) {
    if (!comp) return;
    auto* filter = comp->GetComponent<engine::MeshFilter>();
    if (!filter || !filter->sharedMesh()) return;
    std::shared_ptr<engine::Mesh> mesh = filter->mesh();
    // assign resizes as well as fills, so the colour count equals the vertex count whatever it was
    // before.
    mesh->colors.assign(mesh->vertices.size(), color);
}

void ChangeMeshColor(const engine::Component* comp, engine::Color32 color) {
    ChangeMeshColor(comp, static_cast<engine::Color>(color));
}

void ChangeMeshColor(const engine::Component* comp, uint32_t colorCode) {
    ChangeMeshColor(comp, IntegerExtensions::ToColor(colorCode));
}

engine::Vector2 WorldToCanvas(const engine::Canvas* canvas, engine::Vector3 worldPosition,
                              const engine::Camera* camera) {
    if (!camera) camera = engine::Camera::main();
    if (!canvas || !canvas->rectTransform() || !camera) return engine::Vector2::zero();
    engine::Vector3 viewport = camera->WorldToViewportPoint(worldPosition);
    engine::Vector2 size = canvas->rectTransform()->rect().size();
    // On an 800 by 600 rectangle the viewport point (0.75, 0.5) becomes (200, 0). Nothing is
    // clamped and viewport.z is not looked at, so points out of view get a position too.
    return {viewport.x * size.x - size.x / 2, viewport.y * size.y - size.y / 2};
}

engine::Vector2 WorldToRootCanvas(const engine::Canvas* canvas, engine::Vector3 worldPosition,
                                  const engine::Camera* camera) {
    if (!canvas) return engine::Vector2::zero();
    return WorldToCanvas(canvas->rootCanvas(), worldPosition, camera);
}

}  // namespace ComponentExtensions

namespace MeshFilterExtensions {

engine::Color GetMeshColor(const engine::MeshFilter* meshFilter) {
    if (!meshFilter || !meshFilter->sharedMesh() || meshFilter->sharedMesh()->colors.empty())
        return engine::Color::white();
    return meshFilter->sharedMesh()->colors.front();
}

}  // namespace MeshFilterExtensions

}  // namespace Lumoworks
