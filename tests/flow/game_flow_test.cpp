// The game framework's flow on the virtual clock: the game scene at stack position 0, the level
// scene at 1 behind the loading panel, a win, the game-scene reload and the next level.

#include <gtest/gtest.h>

#include "core/data_service.h"
#include "core/runtime_initialize.h"
#include "core/save_service.h"
#include "engine/core/world.h"
#include "engine/io/files.h"
#include "flow/game_service.h"
#include "flow/level_fixture.h"
#include "flow/scene_fixture.h"
#include "support/world_fixture.h"

namespace {

using namespace flowtest;
using engine::World;
using Lumoworks::Lumo;
using Lumoworks::GameSystem::GameService;
using Lumoworks::LevelSystem::LevelService;
using Lumoworks::SaveSystem::SaveService;

// Each load of the game scene runs the builder below again, which makes new services and a new
// level controller. The setup belongs to the fixture, so the rebuilt level service gets the same
// two levels, A at index 0 and B at index 1.
class GameFlowTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        setup = MakeSetup({MakeLevel("A", false, kLevelA), MakeLevel("B", true, kLevelB)});
        RegisterScenes([this](engine::Scene&) {
            auto* game = engine::GameObject::Create("Game");
            game->AddComponent<GameService>();
            game->AddComponent<Lumoworks::DataSystem::DataService>();
            auto* levels = engine::GameObject::Create("Levels");
            levels->AddComponent<LevelService>()->dynamicLevelSetup = setup;
            engine::GameObject::Create("LevelController", levels->transform())
                ->AddComponent<SceneLoadingLevelController>();
        });
    }

    // Runs until the stack holds the game scene and that level scene, with the panel hidden.
    bool PlayingLevel(const char* levelScene) {
        // The stack alone is not enough: the level scene may be in place while the panel still
        // fades, so the wait also asks that the panel is neither visible nor disappearing. The
        // limit makes a stalled flow fail the caller's assertion instead of hanging.
        return World::RunUntil(
            [&] {
                auto* scenes = Scenes();
                // The panel is fetched on each poll rather than kept, because a wait can span a
                // reload that replaces objects.
                auto* panel = Lumo::GetService<Lumoworks::PanelSystem::PanelService>()
                                  ->Get<Lumoworks::PanelSystem::LoadingPanel>();
                return scenes->ActiveScenes() == std::vector<std::string>{kGame, levelScene} &&
                       !panel->IsVisible() && !panel->IsDisappearing();
            },
            600);
    }

    std::shared_ptr<Lumoworks::LevelSystem::DynamicLevelSetup> setup;
};

TEST_F(GameFlowTest, AWinReloadsTheGameSceneWhichLoadsTheNextLevel) {
    Lumoworks::RuntimeInitialize::BeforeSplashScreen();
    Lumoworks::RuntimeInitialize::BeforeSceneLoad();
    engine::SceneManager::LoadScene(kMain, engine::LoadSceneMode::Single);

    ASSERT_TRUE(PlayingLevel(kLevelA));
    EXPECT_NE(engine::GameObject::Find("in LevelA"), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->path(), kLevelA);
    auto* game = Lumo::GetService<GameService>();
    game->StartGame();
    // The win moves the number from 0 to 1 at once, but level A stays in place until the game
    // scene is loaded again.
    game->WinGame();
    EXPECT_EQ(Lumo::GetService<LevelService>()->CurrentLevelNumber(), 1);

    Scenes()->LoadGameScene(true);
    ASSERT_TRUE(PlayingLevel(kLevelB));
    EXPECT_EQ(engine::GameObject::Find("in LevelA"), nullptr);
    // Services are looked up again here, since the game pointer above belongs to the scene that
    // the reload replaced.
    EXPECT_EQ(Lumo::GetService<LevelService>()->CurrentLevel()->ID(), "B");
    EXPECT_EQ(Lumo::GetService<GameService>()->CurrentGameState(),
              Lumoworks::GameSystem::GameState::Ready)
        << "a new game service in the new game scene";

    World::SetPaused(true);  // the save file is written on pause
    // Pausing has to come before this read, as the file's content is dereferenced without a check.
    // The number is stored under its key in a member called value.
    auto saved = nlohmann::json::parse(*engine::files::Read(SaveService::SaveFullPath()));
    EXPECT_EQ(saved["Lumo.LevelService.CurrentLevelNumber"]["value"], 1);
}

TEST_F(GameFlowTest, AFailReplaysTheSameLevel) {
    engine::SceneManager::LoadScene(kMain);
    ASSERT_TRUE(PlayingLevel(kLevelA));
    auto* game = Lumo::GetService<GameService>();
    game->StartGame();
    game->FailGame();
    Scenes()->LoadGameScene(true);
    ASSERT_TRUE(PlayingLevel(kLevelA));
    // The number is still 0, so the reload picks index 0, which is level A again.
    EXPECT_EQ(Lumo::GetService<LevelService>()->CurrentLevelNumber(), 0);
}

TEST_F(GameFlowTest, AReturningUserAfterAMetaReloadGetsTheMetaSceneInsteadOfALevel) {
    engine::SceneManager::LoadScene(kMain);
    ASSERT_TRUE(PlayingLevel(kLevelA));
    Lumo::GetService<GameService>()->StartGame();  // no longer a new user
    Scenes()->LoadMetaScene(true);
    ASSERT_TRUE(World::RunUntil(
        [] {
            // The meta scene takes stack position 1, where a level scene would otherwise be.
            return Scenes()->ActiveScenes() == std::vector<std::string>{kGame, kMeta};
        },
        600));
    auto* levels = Lumo::GetService<LevelService>();
    auto* controller = levels->GetComponentInChildren<SceneLoadingLevelController>();
    // The fixture's controller records what it was given and counts its loads, which separates
    // choosing a level from loading it.
    EXPECT_NE(controller->initialized, nullptr) << "the level is chosen and handed over";
    EXPECT_EQ(controller->loads, 0) << "but not loaded";
}

}  // namespace
