/*
 * Builds simple scene objects from code. Primitive makes a coloured mesh with a material from
 * Colored, SolidBox adds a collider to such a cube, and Controller wraps a name and parameters as
 * a read-only animator controller.
 */
#include "content/world_builders.h"

#include "engine/core/game_object.h"
#include "physics/collider.h"

namespace content::world {

// Every call makes a new material, so recolouring one object leaves the others alone.
std::shared_ptr<engine::Material> Colored(const std::string& name, engine::Color color) {
    auto material = std::make_shared<engine::Material>(name);
    material->SetColor(color);
    return material;
}

engine::MeshRenderer* Primitive(const char* name, engine::Transform* parent,
                                engine::PrimitiveType type, engine::Vector3 position,
                                engine::Vector3 scale, engine::Color color, engine::Vector3 euler) {
    auto* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(position);
    go->transform()->SetLocalScale(scale);
    go->transform()->SetLocalEulerAngles(euler);
    // The mesh is the shared one of its type; size differences come from the transform's scale, so
    // do not edit the mesh itself.
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::SharedPrimitive(type));
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(Colored(std::string(name) + "Material", color));
    return renderer;
}

engine::GameObject* SolidBox(const char* name, engine::Transform* parent, engine::Vector3 position,
                             engine::Vector3 size, engine::Color color) {
    engine::MeshRenderer* renderer =
        Primitive(name, parent, engine::PrimitiveType::Cube, position, size, color);
    // The collider gets no size of its own: the box's size is already in the transform's scale.
    renderer->gameObject()->AddComponent<engine::BoxCollider>();
    return renderer->gameObject();
}

std::shared_ptr<const engine::AnimatorController> Controller(
    const std::string& name, std::vector<engine::AnimatorControllerParameter> parameters) {
    // The parameters arrive by value and are moved in, which saves a second copy.
    return std::make_shared<const engine::AnimatorController>(
        engine::AnimatorController{name, std::move(parameters)});
}

}  // namespace content::world
