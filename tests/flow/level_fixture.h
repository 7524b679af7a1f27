#pragma once
// Level assets, a level setup and a recording level controller for the flow's tests.

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "flow/dynamic_level_setup.h"
#include "flow/ilevel_controller.h"
#include "flow/level_service.h"
#include "flow/scene_service.h"

namespace flowtest {

using Lumoworks::LevelSystem::BaseLevel;
using Lumoworks::LevelSystem::DynamicLevelSetup;
using Lumoworks::LevelSystem::LevelSet;
using Lumoworks::LevelSystem::SceneLevel;

inline std::shared_ptr<SceneLevel> MakeLevel(const std::string& id, bool canRepeat = false,
                                             const std::string& scene = "") {
    auto level = std::make_shared<SceneLevel>();
    level->id = id;
    level->name = id;
    level->canRepeat = canRepeat;
    level->scene.path = scene;
    return level;
}

// A setup whose fallback set and pool both hold the given levels.
inline std::shared_ptr<DynamicLevelSetup> MakeSetup(
    const std::vector<std::shared_ptr<SceneLevel>>& levels) {
    auto setup = std::make_shared<DynamicLevelSetup>();
    setup->fallbackList = std::make_shared<LevelSet>();
    // Tests compare the set's ID() with this string to tell the fallback from a generated set.
    setup->fallbackList->data.id = "fallback";
    // Set and pool share the same level objects, so a change to a level shows in both.
    for (const auto& l : levels) {
        setup->fallbackList->AddLevel(l);
        setup->levelPool.push_back(l);
    }
    return setup;
}

class RecordingLevelController : public engine::Component,
                                 public Lumoworks::LevelSystem::ILevelController {
  public:
    std::type_index LevelType() const override { return typeid(SceneLevel); }
    void Initialize(std::shared_ptr<Lumoworks::LevelSystem::ILevel> level) override {
        initialized = level;
    }
    void LoadLevel() override { ++loads; }
    void UnloadLevel() override { ++unloads; }

    std::shared_ptr<Lumoworks::LevelSystem::ILevel> initialized;
    int loads = 0;
    int unloads = 0;
};

// A level service with the setup and one recording controller, woken together.
inline Lumoworks::LevelSystem::LevelService* MakeLevelService(
    std::shared_ptr<DynamicLevelSetup> setup, int controllers = 1) {
    // The service picks and loads its level while waking, so the setup and the controllers must be
    // in place before this scope closes, which happens as the function returns.
    engine::World::BuildScope build;
    auto* go = engine::GameObject::Create("LevelService");
    auto* service = go->AddComponent<Lumoworks::LevelSystem::LevelService>();
    service->dynamicLevelSetup = std::move(setup);
    for (int i = 0; i < controllers; ++i)
        engine::GameObject::Create("Controller", go->transform())
            ->AddComponent<RecordingLevelController>();
    return service;
}

// Loads the level's scene at stack position 1 behind the loading panel.
class SceneLoadingLevelController : public RecordingLevelController {
  public:
    // The call is counted first, so loads goes up even when the cast gives null, as it does
    // without a level or with one of another type, and no scene is requested.
    void LoadLevel() override {
        RecordingLevelController::LoadLevel();
        auto* level = dynamic_cast<SceneLevel*>(initialized.get());
        if (level)
            Lumoworks::Lumo::GetService<Lumoworks::SceneService>()->LoadScene(
                level->Scene().ScenePath(), 1, true);
    }
};

}  // namespace flowtest
