#pragma once
// Templates (prefabs): named builder functions that fill a fresh root object.

#include <functional>
#include <memory>
#include <string>

namespace engine {

class GameObject;

struct Template {
    // The kind of transform the root gets: user-interface templates need a rectangle.
    enum class Root { Transform, RectTransform };

    std::string name;
    std::function<void(GameObject& root)> build;
    Root root = Root::Transform;
};
using TemplateRef = std::shared_ptr<const Template>;

inline TemplateRef MakeTemplate(std::string name, std::function<void(GameObject&)> build) {
    return std::make_shared<const Template>(Template{std::move(name), std::move(build)});
}
// A template whose root has a rectangle transform.
inline TemplateRef MakeUITemplate(std::string name, std::function<void(GameObject&)> build) {
    return std::make_shared<const Template>(
        Template{std::move(name), std::move(build), Template::Root::RectTransform});
}

// Templates registered by name, for assets that name a template.
class Templates {
  public:
    static void Register(TemplateRef t);
    static TemplateRef Find(const std::string& name);
    static void Clear();
};

}  // namespace engine
