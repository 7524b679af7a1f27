/*
 * Each call creates a new object and adds the frame counter first, then the service, so call it
 * once per scene.
 */
#include "content/quality_services.h"

#include "core/fps_counter.h"
#include "engine/core/game_object.h"
#include "flow/optimization_service.h"

namespace content {

void BuildQualityServices() {
    auto* go = engine::GameObject::Create("OptimizationService");
    go->AddComponent<Lumoworks::FPSCounter>();
    go->AddComponent<Lumoworks::OptimizationService>();
}

}  // namespace content
