#include "content/scenes.h"
#include "core/application_service.h"
#include "core/data_service.h"
#include "core/score_service.h"
#include "engine/game_object.h"
#include "engine/scene.h"

namespace content {

namespace {

void BuildGameScene(engine::Scene&) {
    auto* services = engine::GameObject::Create("Services");
    services->AddComponent<Lumoworks::ApplicationSystem::ApplicationService>();
    services->AddComponent<Lumoworks::DataSystem::DataService>();
    services->AddComponent<Lumoworks::Services::ScoreService>();
}

}  // namespace

void RegisterScenes() {
    engine::SceneManager::Register(kGameScenePath, BuildGameScene);
}

}  // namespace content
