/*
 * Drives the scene service through a world of small registered scenes and checks the stack of
 * active scenes it keeps. The fixture registers scenes and settings, Start loads the main scene
 * and waits until the initial scene is stacked, and the tests then ask for loads at a stack index
 * and let frames run, since a load finishes over several frames. Results are read from the
 * service's stack, the engine's active scene and the marker objects that the scenes create.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "flow/scene_fixture.h"
#include "framework/progress_event.h"
#include "support/recording_framework_handler.h"
#include "support/world_fixture.h"

namespace {

using namespace flowtest;
using engine::SceneManager;
using engine::World;
using Lumoworks::PanelSystem::LoadingPanel;
using Lumoworks::PanelSystem::PanelService;

class SceneServiceTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        RegisterScenes([](engine::Scene&) { Marker("in Game"); });
    }
    // A failed ASSERT leaves this helper but not the test that called it, so the test body still
    // goes on after a start that timed out.
    void Start() {
        SceneManager::LoadScene(kMain);
        ASSERT_TRUE(World::RunUntil([] { return Scenes()->ActiveScenes().size() == 1; }, 50));
    }
    // Long enough for any load or reload of the stack, with or without the loading panel.
    void Settle() { World::RunFrames(90); }
    LoadingPanel* Panel() {
        return Lumoworks::Lumo::GetService<PanelService>()->Get<LoadingPanel>();
    }
    using Stack = std::vector<std::string>;
};

TEST_F(SceneServiceTest, StartLoadsThePermanentScenesThenTheInitialSceneAtZero) {
    Start();
    EXPECT_TRUE(Scenes()->IsSceneOpen(kPermanent));
    EXPECT_TRUE(Scenes()->IsSceneOpen("Permanent")) << "by name too";
    // Permanent scenes are open but not part of the stack, so the initial scene sits at index 0.
    EXPECT_EQ(Scenes()->ActiveScenes(), Stack{kGame});
    EXPECT_EQ(SceneManager::GetActiveScene()->path(), kGame);
    EXPECT_NE(engine::GameObject::Find("in Game"), nullptr);
}

TEST_F(SceneServiceTest, LoadingAtOneOverOneSceneAppends) {
    Start();
    Scenes()->LoadScene(kLevelA, 1, false);
    EXPECT_TRUE(Scenes()->IsSceneLoading(kLevelA));
    Settle();
    EXPECT_EQ(Scenes()->ActiveScenes(), (Stack{kGame, kLevelA}));
    EXPECT_EQ(SceneManager::GetActiveScene()->path(), kLevelA);
}

TEST_F(SceneServiceTest, LoadingAtZeroOverTwoUnloadsTopDownFirst) {
    Start();
    Scenes()->LoadScene(kLevelA, 1, false);
    Settle();
    std::vector<std::string> unloaded;
    Scenes()->OnSceneUnLoaded.Subscribe([&](engine::Scene* s) { unloaded.push_back(s->path()); });
    Scenes()->LoadScene(kLevelB, 0, false);
    Settle();
    EXPECT_EQ(unloaded, (Stack{kLevelA, kGame}));
    EXPECT_EQ(Scenes()->ActiveScenes(), Stack{kLevelB});
    EXPECT_EQ(engine::GameObject::Find("in LevelA"), nullptr);
}

TEST_F(SceneServiceTest, AStaleEntryUnloadsNothingAndTheSceneGoesAboveIt) {
    Start();
    Scenes()->LoadScene(kLevelA, 1, false);
    Settle();
    // This goes past the service, whose stack still lists LevelA. Index 1 then names an entry with
    // no scene behind it: the entry is kept, and LevelB becomes the third one instead of replacing
    // it.
    SceneManager::UnloadSceneAsync(kLevelA);
    World::RunFrames(2);
    Scenes()->LoadScene(kLevelB, 1, false);
    Settle();
    EXPECT_EQ(Scenes()->ActiveScenes(), (Stack{kGame, kLevelA, kLevelB}));
}

TEST_F(SceneServiceTest, RefusesInvalidAndAlreadyLoadingScenes) {
    Start();
    engine::LogCapture log;
    Scenes()->LoadScene("t/Nope.scene", 1, false);
    World::RunFrames(2);
    EXPECT_EQ(log.Count("t/Nope.scene is not a valid scene!"), 1);
    Scenes()->LoadScene(kLevelA, 1, false);
    // No frame runs between the two calls, so the second finds the first still loading. Its
    // message is there at once, and the first load goes on to finish.
    Scenes()->LoadScene(kLevelA, 1, false);
    EXPECT_EQ(log.Count(std::string(kLevelA) + " is already loading!"), 1);
    Settle();
    EXPECT_EQ(Scenes()->ActiveScenes(), (Stack{kGame, kLevelA}));
}

TEST_F(SceneServiceTest, LoadBehindThePanelWaitsForFrameFourAndTheShownPanel) {
    SceneManager::LoadScene(kMain);
    // Asked for right after the main scene's load, without Start, so that frames 3 and 4 can still
    // be watched. From there the panel appears, becomes visible, LevelA loads, and about 0.1 s
    // later the panel begins to fade out.
    Scenes()->LoadScene(kLevelA, 1, true);
    int progressReports = 0;
    auto token = Lumoworks::Framework::ProgressEvent::AddListener(
        Lumoworks::Framework::ProgressEvent::SceneProgress(
            [&](const engine::AsyncOperationPtr&) { ++progressReports; }));
    World::RunUntil([] { return engine::Time::frameCount() == 3; }, 10);
    EXPECT_FALSE(Panel()->IsAppearing()) << "nothing before the frame count passes 3";
    World::Step();
    EXPECT_TRUE(Panel()->IsAppearing());
    World::RunUntil([&] { return Panel()->IsVisible(); }, 100);
    EXPECT_FALSE(SceneManager::GetSceneByPath(kLevelA)) << "the load starts once the panel is up";
    World::RunUntil([&] { return Scenes()->ActiveScenes().size() == 2; }, 100);
    float loadedAt = engine::Time::time();
    World::RunUntil([&] { return Panel()->IsDisappearing(); }, 100);
    EXPECT_NEAR(engine::Time::time() - loadedAt, 0.1f, 0.05f);
    World::RunUntil([&] { return !Panel()->IsDisappearing(); }, 100);
    EXPECT_FALSE(Panel()->IsVisible());
    EXPECT_EQ(progressReports, 1);
    // The listener is not tied to this test's objects and captures a local by reference, so it has
    // to go before the test returns.
    Lumoworks::Framework::ProgressEvent::RemoveListener(token);
}

TEST_F(SceneServiceTest, GameSceneReloadWaitsForTheInterstitialWhenItIsOn) {
    testsupport::RecordingFrameworkHandler framework;
    // The handler holds the ad open until CloseInterstitials, so the 30 frames below show that the
    // reload waits for it.
    framework.holdInterstitials = true;
    Start();
    int gameLoads = 0;
    Scenes()->OnGameSceneLoaded.Subscribe([&](engine::Scene*) { ++gameLoads; });
    Scenes()->LoadGameScene(true);
    World::RunFrames(30);
    EXPECT_EQ(framework.calls, (Stack{"interstitial gamescenereloaded_interstitial"}));
    EXPECT_EQ(gameLoads, 0);
    framework.CloseInterstitials();
    World::RunUntil([&] { return gameLoads == 1; }, 300);
    EXPECT_EQ(gameLoads, 1);

    framework.settings.hasAdOnGameSceneReload = false;
    Scenes()->LoadGameScene(true);
    World::RunUntil([&] { return gameLoads == 2; }, 300);
    EXPECT_EQ(framework.calls.size(), 1u) << "no ad asked for";
}

TEST_F(SceneServiceTest, MetaSceneWithTheGameSceneSetsTheFlagForGood) {
    Start();
    Scenes()->LoadMetaScene(true);
    EXPECT_TRUE(Scenes()->ShouldLoadMetaScene());
    Settle();
    // The first call leaves just the game scene in the stack, with the flag set. The second puts
    // Meta above it and does not clear the flag.
    EXPECT_EQ(Scenes()->ActiveScenes(), Stack{kGame});
    Scenes()->LoadMetaScene(false);
    Settle();
    EXPECT_EQ(Scenes()->ActiveScenes(), (Stack{kGame, kMeta}));
    EXPECT_TRUE(Scenes()->ShouldLoadMetaScene());
}

TEST_F(SceneServiceTest, MissingSettingsAreLoggedNotFollowed) {
    // Has to come before the main scene is loaded, so that the service starts without the
    // settings.
    engine::Resources::Unregister("LumoSettings");
    engine::LogCapture log;
    SceneManager::LoadScene(kMain);
    World::RunFrames(5);
    EXPECT_GE(log.Count("LumoSettings is missing"), 1);
    Scenes()->LoadGameScene(false);
    EXPECT_GE(log.Count("the game scene cannot be reloaded"), 1);
    EXPECT_TRUE(Scenes()->ActiveScenes().empty());
}

TEST_F(SceneServiceTest, AnUnloadWithoutAnOperationCountsAsFinished) {
    Start();
    Scenes()->LoadScene(kLevelA, 1, false);
    Settle();
    SceneManager::UnloadSceneAsync(kLevelA);  // closed behind the service's back
    World::RunFrames(2);
    // Index 0 asks for both entries to go, but LevelA is already closed, so its unload gives no
    // operation to wait for. The load has to carry on regardless, or the loading panel would stay
    // up.
    Scenes()->LoadScene(kLevelB, 0, true);
    Settle();
    EXPECT_EQ(Scenes()->ActiveScenes(), Stack{kLevelB});
    EXPECT_FALSE(Panel()->IsVisible()) << "the routine did not die with the panel up";
}

}  // namespace
