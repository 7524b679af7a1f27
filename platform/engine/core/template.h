#pragma once
// Templates (prefabs): named builder functions that fill a fresh root object.

#include <functional>
#include <memory>
#include <string>

namespace engine {

class GameObject;

class Transform;

struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;
    // Makes the root when it needs another kind of transform than the plain one.
    GameObject* (*createRoot)(std::string name, Transform* parent) = nullptr;
};
using TemplateRef = std::shared_ptr<const Template>;

inline TemplateRef MakeTemplate(std::string name, std::function<void(GameObject&)> build) {
    return std::make_shared<const Template>(Template{std::move(name), std::move(build)});
}

// Templates registered by name, for assets that name a template.
class Templates {
  public:
    static void Register(TemplateRef t);
    static TemplateRef Find(const std::string& name);
    static void Clear();
};

}  // namespace engine
