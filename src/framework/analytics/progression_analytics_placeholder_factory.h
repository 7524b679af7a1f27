#pragma once
// Makes the progression-analytics SDK's object, the holder of its settings, from its template.

#include <memory>

#include "di/factory.h"
#include "engine/core/game_object.h"

namespace Lumoworks::Framework::Analytics {

class ProgressionAnalyticsPlaceholderFactory {
  public:
    explicit ProgressionAnalyticsPlaceholderFactory(std::weak_ptr<di::Container> container)
        : container_(std::move(container)) {}

    // An inactive copy of the template, injected; null (logged) without a template.
    engine::GameObject* Create(const engine::TemplateRef& templ) const;

  private:
    std::weak_ptr<di::Container> container_;
};

}  // namespace Lumoworks::Framework::Analytics
