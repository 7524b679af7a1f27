#include "core/component_extensions.h"

#include "core/integer_extensions.h"
#include "engine/game_object.h"

namespace Lumoworks {

namespace ComponentExtensions {

void ChangeMeshColor(const engine::Component* comp, engine::Color color) {
    if (!comp) return;
    auto* filter = comp->GetComponent<engine::MeshFilter>();
    if (!filter || !filter->sharedMesh()) return;
    std::shared_ptr<engine::Mesh> mesh = filter->mesh();
    mesh->colors.assign(mesh->vertices.size(), color);
}

void ChangeMeshColor(const engine::Component* comp, engine::Color32 color) {
    ChangeMeshColor(comp, static_cast<engine::Color>(color));
}

void ChangeMeshColor(const engine::Component* comp, uint32_t colorCode) {
    ChangeMeshColor(comp, IntegerExtensions::ToColor(colorCode));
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
