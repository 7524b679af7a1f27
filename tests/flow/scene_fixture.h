#pragma once
// Scenes for the flow's tests: a main scene with the scene service and the panel service with
// its loading panel, and plain scenes that record what is in them.

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/io/resources.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_canvas_group.h"
#include "engine/ui/ui_rect_transform.h"
#include "flow/scene_service.h"
#include "presentation/fade_panel_extension.h"
#include "presentation/loading_panel.h"
#include "presentation/panel_service.h"

namespace flowtest {

inline constexpr const char* kMain = "t/Main.scene";
inline constexpr const char* kGame = "t/Game.scene";
inline constexpr const char* kLevelA = "t/LevelA.scene";
inline constexpr const char* kLevelB = "t/LevelB.scene";
inline constexpr const char* kMeta = "t/Meta.scene";
inline constexpr const char* kPermanent = "t/Permanent.scene";

// The scene service's scene; the loading panel fades over 0.25 s.
inline void BuildMainScene(engine::Scene&) {
    engine::GameObject::Create("SceneService")->AddComponent<Lumoworks::SceneService>();
    auto* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<Lumoworks::PanelSystem::PanelService>();
    auto* loading =
        engine::GameObject::CreateWith<engine::RectTransform>("Loading", canvas->transform());
    loading->AddComponent<engine::Canvas>();
    loading->AddComponent<engine::CanvasGroup>();
    loading->AddComponent<Lumoworks::PanelSystem::FadePanelExtension>();
    loading->AddComponent<Lumoworks::PanelSystem::LoadingPanel>();
}

inline void Marker(const std::string& name) {
    engine::GameObject::Create(name);
}

// Registers the scenes (the game scene's content is given) and the settings asset naming them.
inline void RegisterScenes(engine::SceneManager::Builder gameScene) {
    engine::SceneManager::Register(kMain, BuildMainScene);
    engine::SceneManager::Register(kGame, std::move(gameScene));
    engine::SceneManager::Register(kLevelA, [](engine::Scene&) { Marker("in LevelA"); });
    engine::SceneManager::Register(kLevelB, [](engine::Scene&) { Marker("in LevelB"); });
    engine::SceneManager::Register(kMeta, [](engine::Scene&) { Marker("in Meta"); });
    engine::SceneManager::Register(kPermanent, [](engine::Scene&) { Marker("in Permanent"); });
    engine::Resources::Register("LumoSettings", {{"initialScene", kGame},
                                                 {"gameScene", kGame},
                                                 {"metaScene", kMeta},
                                                 {"permanentScenes", {kPermanent}}});
}

inline Lumoworks::SceneService* Scenes() {
    return Lumoworks::Lumo::GetService<Lumoworks::SceneService>();
}

}  // namespace flowtest
