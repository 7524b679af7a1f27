#pragma once
// A fresh world with the game's own content: its assets, templates and scenes with every
// mini-game's, started as the executable starts it.

#include <nlohmann/json.hpp>

#include "app/mini_games.h"
#include "content/scenes.h"
#include "core/runtime_initialize.h"
#include "engine/core/application.h"
#include "engine/core/scene.h"
#include "engine/io/files.h"
#include "engine/io/resources.h"
#include "support/world_fixture.h"

namespace testsupport {

class GameContentTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::Resources::AddSearchPath(LUMO_ASSETS_DIR);
        app::RegisterGame();
    }
    void TearDown() override {
        engine::Resources::ClearSearchPaths();
        WorldTest::TearDown();
    }
    // The game from that scene on.
    static void StartFrom(const char* scenePath) {
        Lumoworks::RuntimeInitialize::BeforeSplashScreen();
        Lumoworks::RuntimeInitialize::BeforeSceneLoad();
        engine::SceneManager::LoadScene(scenePath, engine::LoadSceneMode::Single);
    }
    // The game from its main scene on, at that level of its set.
    static void StartAtLevel(int level) {
        const nlohmann::json save = {
            {"Lumo.LevelService.CurrentLevelNumber", {{"$type", "int"}, {"value", level}}}};
        engine::files::WriteAtomic(engine::Application::persistentDataPath() + "/Save.dat",
                                   save.dump());
        StartFrom(content::kMainScenePath);
    }
};

}  // namespace testsupport
