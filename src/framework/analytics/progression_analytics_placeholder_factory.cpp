/*
 * Instantiates a template through the dependency container and returns the copy switched off, or
 * null when the container is gone or yields no copy.
 */
#include "framework/analytics/progression_analytics_placeholder_factory.h"

#include "di/container.h"
#include "engine/core/log.h"

namespace Lumoworks::Framework::Analytics {

engine::GameObject* ProgressionAnalyticsPlaceholderFactory::Create(
    const engine::TemplateRef& templ) const {
    auto container = container_.lock();
    if (!container) {
        engine::Log::Error("ProgressionAnalyticsPlaceholderFactory: the container is gone");
        return nullptr;
    }
    engine::GameObject* copy = nullptr;
    {
        // The scope covers SetActive(false) as well, so the copy is already inactive when the
        // scope ends.
        engine::World::BuildScope scope;
        copy = container->InstantiateTemplate(templ);
        if (copy) copy->SetActive(false);
    }
    return copy;
}

}  // namespace Lumoworks::Framework::Analytics
