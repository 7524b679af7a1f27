#pragma once
// Small builders for the 3D objects of the scenes and templates: coloured primitives, solid and
// trigger boxes, animator controllers.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/render/animator_controller.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {
class GameObject;
}

namespace content::world {

// A primitive mesh drawn in one colour, at the local position, scale and euler angles.
engine::MeshRenderer* Primitive(const char* name, engine::Transform* parent,
                                engine::PrimitiveType type, engine::Vector3 position,
                                engine::Vector3 scale, engine::Color color,
                                engine::Vector3 euler = {0, 0, 0});
// A box that runners and bodies stand on or bump into.
engine::GameObject* SolidBox(const char* name, engine::Transform* parent, engine::Vector3 position,
                             engine::Vector3 size, engine::Color color);
// An unlit material of that colour.
std::shared_ptr<engine::Material> Colored(const std::string& name, engine::Color color);
// A controller with the parameters its animator is driven by.
std::shared_ptr<const engine::AnimatorController> Controller(
    const std::string& name, std::vector<engine::AnimatorControllerParameter> parameters);

}  // namespace content::world
