/*
 * Implements material properties, the world box of a renderer, and the step from shared to own
 * materials. A renderer starts out pointing at shared materials; material() and materials()
 * replace them by private copies through OwnMaterial. owned_ runs parallel to materials_ and marks
 * the slots already copied, so both must change together.
 */
#include "engine/render/renderer.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/mesh.h"

namespace engine {

bool Material::HasProperty(const std::string& property) const {
    return floats_.count(property) > 0 || colors_.count(property) > 0;
}

float Material::GetFloat(const std::string& property) const {
    auto it = floats_.find(property);
    return it != floats_.end() ? it->second : 0.0f;
}

void Material::SetFloat(const std::string& property, float value) {
    floats_[property] = value;
}

Color Material::GetColor(const std::string& property) const {
    auto it = colors_.find(property);
    return it != colors_.end() ? it->second : Color::clear();
}

void Material::SetColor(const std::string& property, Color value) {
    colors_[property] = value;
}

Bounds Renderer::bounds() const {
    Bounds local = localBounds();
    Matrix4x4 m = transform()->localToWorldMatrix();
    // The box around the transformed box: each world extent gathers the local extents through
    // the absolute values of the matrix.
    Vector3 extents;
    // With local extents (2, 1, 0) turned 90 degrees about z, row 0 is (0, -1, 0) and gives 1, row
    // 1 gives 2. Without fabs the first would be -1.
    for (int row = 0; row < 3; ++row)
        extents[row] = std::fabs(m.m[row][0]) * local.extents.x +
                       std::fabs(m.m[row][1]) * local.extents.y +
                       std::fabs(m.m[row][2]) * local.extents.z;
    Bounds world;
    // The centre is a point and takes the translation too; the extents above use just the 3x3
    // part.
    world.center = m.MultiplyPoint3x4(local.center);
    world.extents = extents;
    return world;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    // Nothing in the new list is a copy yet, so the next material() or materials() copies again.
    owned_.assign(materials_.size(), false);
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        owned_.push_back(false);
        return;
    }
    materials_.front() = std::move(material);
    // Were the mark left set, OwnMaterial would hand out the shared material as this renderer's
    // own, and changes to it would show on other renderers.
    owned_.front() = false;
}

std::shared_ptr<Material> Renderer::OwnMaterial(size_t index) {
    // The index must be below the size. A null slot stays null, and a slot already copied returns
    // the same copy again.
    if (materials_[index] && !owned_[index]) {
        materials_[index] = std::make_shared<Material>(*materials_[index]);
        owned_[index] = true;
    }
    return materials_[index];
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    for (size_t i = 0; i < materials_.size(); ++i)
        OwnMaterial(i);
    // The list returned is a copy of the pointers: changing a material shows on this renderer,
    // replacing an entry does not.
    return materials_;
}

std::shared_ptr<Material> Renderer::material() {
    return materials_.empty() ? nullptr : OwnMaterial(0);
}

Bounds MeshRenderer::localBounds() const {
    auto* filter = GetComponent<MeshFilter>();
    return filter && filter->sharedMesh() ? filter->sharedMesh()->bounds() : Bounds();
}

}  // namespace engine
