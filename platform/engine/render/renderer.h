#pragma once
// What an object draws with: materials and renderers. The on-screen backend draws from these.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

// Named float and colour properties and enabled keywords, shared between renderers.
class Material {
  public:
    Material() = default;
    explicit Material(std::string name) : name(std::move(name)) {}

    std::string name;

    // The main colour: the colour property "_Color", white unless set.
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color value) { SetColor("_Color", value); }

    bool HasProperty(const std::string& property) const;
    // 0 when the property is not set.
    float GetFloat(const std::string& property) const;
    void SetFloat(const std::string& property, float value);
    // (0, 0, 0, 0) when the property is not set.
    Color GetColor(const std::string& property) const;
    void SetColor(const std::string& property, Color value);

    void EnableKeyword(const std::string& keyword) { keywords_.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { keywords_.erase(keyword); }
    bool IsKeywordEnabled(const std::string& keyword) const { return keywords_.count(keyword) > 0; }

  private:
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_{{"_Color", Color::white()}};
    std::set<std::string> keywords_;
};

// Base of the components that draw something. A disabled renderer draws nothing.
class Renderer : public Component {
  public:
    // The world-space box around what is drawn.
    Bounds bounds() const;

    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // The first material; null when there is none.
    std::shared_ptr<Material> sharedMaterial() const;
    // Replaces the first material (adds it when there is none).
    void SetSharedMaterial(std::shared_ptr<Material> material);

    // This renderer's own materials: on first use copies of the shared ones, which the renderer
    // then draws with, so that changing them leaves other renderers alone.
    std::vector<std::shared_ptr<Material>> materials();
    // The first of them; null when there is none.
    std::shared_ptr<Material> material();

  protected:
    // The box around what is drawn, in the object's local space.
    virtual Bounds localBounds() const = 0;

  private:
    std::shared_ptr<Material> OwnMaterial(size_t index);

    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> owned_;
};

// Draws the mesh of the object's mesh filter.
class MeshRenderer : public Renderer {
  protected:
    Bounds localBounds() const override;
};

}  // namespace engine
