#pragma once
// Templates of user-interface objects: their root has a rectangle transform.

#include "engine/core/game_object.h"
#include "engine/core/template.h"
#include "engine/ui/ui_rect_transform.h"

namespace engine {

inline TemplateRef MakeUITemplate(std::string name, std::function<void(GameObject&)> build) {
    return std::make_shared<const Template>(
        Template{std::move(name), std::move(build), [](std::string n, Transform* parent) {
                     return GameObject::CreateWith<RectTransform>(std::move(n), parent);
                 }});
}

}  // namespace engine
