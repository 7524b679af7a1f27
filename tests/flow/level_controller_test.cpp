// The scene level controller and the mini-game handler contract on the virtual clock: the level
// scene loads behind the loading panel, a small mini-game registers, plays a timed round and
// wins or fails the game through the controller.

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

#include "core/data_service.h"
#include "core/save_service.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_canvas_group.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect_transform.h"
#include "engine/ui/ui_template.h"
#include "engine/ui/ui_text.h"
#include "flow/base_scene_level_handler.h"
#include "flow/game_service.h"
#include "flow/level_fixture.h"
#include "flow/mini_game_canvas_handler.h"
#include "flow/prefab_level_controller.h"
#include "flow/scene_fixture.h"
#include "flow/scene_level_controller.h"
#include "flow/text_tutorial_position.h"
#include "presentation/panel_service.h"
#include "presentation/text_tutorial.h"
#include "presentation/tutorial_service.h"
#include "support/recording_framework_handler.h"
#include "support/world_fixture.h"
#include "tasks/awaitables.h"

namespace {

using namespace flowtest;
using engine::GameObject;
using engine::World;
using Lumoworks::Lumo;
using Lumoworks::GameSystem::GameService;
using Lumoworks::GameSystem::GameState;
using Lumoworks::LevelSystem::LevelService;
using Lumoworks::LevelSystem::PrefabLevel;
using Lumoworks::LevelSystem::PrefabLevelController;
using Lumoworks::LevelSystem::SceneLevelController;
using Lumoworks::LevelSystem::MiniGame::BaseSceneLevelHandler;
using Lumoworks::MiniGames::MiniGameCanvasHandler;
using Lumoworks::TutorialSystem::TextTutorial;
using Lumoworks::TutorialSystem::TextTutorialPosition;
using Lumoworks::TutorialSystem::TutorialService;

// What the mini-games did, kept across their scenes.
std::vector<std::string> journal;

// A round that ends by itself a set time after it started, won or failed as configured.
class TimedMiniGame : public BaseSceneLevelHandler<SceneLevel> {
  public:
    // The defaults give a round of one second that is won; tests change these fields before they
    // start the game.
    float roundSeconds = 1;
    bool failRound = false;

    // The level is null when the controller's level is not of this handler's type, which the
    // journal records as "init none".
    void Init(std::shared_ptr<SceneLevel> level) override {
        BaseSceneLevelHandler::Init(level);
        journal.push_back("init " + (level ? level->ID() : std::string("none")));
    }
    void Update() override {
        // A negative start time means that no round is running, so a round may start at time 0.
        // With a start at 2.0 and a length of 1, the first update at 3.0 or later completes it;
        // with a length of 0 the next update does.
        if (startedAt >= 0 && engine::Time::time() - startedAt >= roundSeconds) {
            // Cleared before the call, so later updates do not complete the same round again.
            startedAt = -1;
            CompleteLevel(failRound);
        }
    }
    MiniGameCanvasHandler* Canvas() const { return miniGameCanvasHandler.get(); }

  protected:
    // Runs on each start, so a repeated Playing state restarts the round's clock.
    void LevelStarted() override {
        startedAt = engine::Time::time();
        journal.push_back("started");
    }
    void LevelCompleted(bool isFail) override {
        // The frame number comes last in the entry, so a test can cut it off after the final
        // space.
        journal.push_back(std::string("completed ") + (isFail ? "fail" : "win") + " frame " +
                          std::to_string(engine::Time::frameCount()));
    }

  private:
    float startedAt = -1;
};

// A level asset that no scene level controller holds.
class OtherLevel : public SceneLevel {};
// Its level type derives from SceneLevel, so a plain SceneLevel is not an OtherLevel and this
// handler is initialised with null.
class OtherMiniGame : public BaseSceneLevelHandler<OtherLevel> {
  public:
    void Init(std::shared_ptr<OtherLevel> level) override {
        BaseSceneLevelHandler::Init(level);
        journal.push_back(level ? "init other" : "init none");
    }
};

// The mini-game's object with its canvas below it.
TimedMiniGame* BuildMiniGame(bool withCanvas = true) {
    auto* go = GameObject::Create("MiniGame");
    // The object stays inactive while its parts are added, so that the handler wakes with the
    // canvas already below it. Active from the start, it could look for the canvas before there is
    // one.
    go->SetActive(false);
    auto* game = go->AddComponent<TimedMiniGame>();
    if (withCanvas) {
        auto* canvas =
            GameObject::CreateWith<engine::RectTransform>("MiniGameCanvas", go->transform());
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasGroup>();
        canvas->AddComponent<MiniGameCanvasHandler>();
    }
    // Activation is what registers the handler: where a controller exists, its Init has run by the
    // time this function returns.
    go->SetActive(true);
    return game;
}

// Gives null while the level's scene is not there yet.
TimedMiniGame* MiniGameInScene() {
    auto* go = GameObject::Find("MiniGame");
    return go ? go->GetComponent<TimedMiniGame>() : nullptr;
}

class LevelControllerTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The journal is shared by the whole file and outlives a test, so entries of the previous
        // one must go.
        journal.clear();
        setup = MakeSetup({MakeLevel("A", false, kLevelA), MakeLevel("B", false, kLevelB)});
        RegisterScenes([this](engine::Scene&) {
            auto* game = GameObject::Create("Game");
            game->AddComponent<GameService>();
            game->AddComponent<Lumoworks::DataSystem::DataService>();
            auto* levels = GameObject::Create("Levels");
            levels->AddComponent<LevelService>()->dynamicLevelSetup = setup;
            GameObject::Create("LevelController", levels->transform())
                ->AddComponent<SceneLevelController>();
        });
        // Level A's scene is given the mini-game here and level B's is not, so the tests that need
        // a handler play level A.
        engine::SceneManager::Register(kLevelA, [](engine::Scene&) { BuildMiniGame(); });
    }

    // Loads the main scene and runs until level A's scene is in place with the panel hidden.
    bool LoadLevelA() {
        // Returns once the level scene is on the stack and the panel has finished hiding, so a
        // test starts from a settled Ready state.
        engine::SceneManager::LoadScene(kMain);
        return World::RunUntil(
            [] {
                auto* panel = Lumo::GetService<Lumoworks::PanelSystem::PanelService>()
                                  ->Get<Lumoworks::PanelSystem::LoadingPanel>();
                return Scenes()->ActiveScenes() == std::vector<std::string>{kGame, kLevelA} &&
                       !panel->IsVisible() && !panel->IsDisappearing();
            },
            600);
    }

    // Looked up on each call, because a reload of the game scene replaces the controller together
    // with its service.
    static SceneLevelController* Controller() {
        return Lumo::GetService<LevelService>()->GetController<SceneLevelController>();
    }

    testsupport::RecordingFrameworkHandler framework;
    engine::LogCapture logs;
    std::shared_ptr<Lumoworks::LevelSystem::DynamicLevelSetup> setup;
};

TEST_F(LevelControllerTest, TheLevelSceneLoadsBehindThePanelAndItsMiniGameRegisters) {
    std::vector<std::string> loaded;
    bool initialised = false;
    engine::SceneManager::LoadScene(kMain);
    // Stops as soon as the service exists, which is early enough to subscribe before the level
    // scene has loaded. LoadLevelA would return too late to see the event.
    ASSERT_TRUE(World::RunUntil([] { return Lumo::HasService<LevelService>(); }, 60));
    Lumo::GetService<LevelService>()->OnLevelLoaded.Subscribe(
        [&](std::shared_ptr<Lumoworks::LevelSystem::ILevel> level, engine::Object* ref) {
            // The cast holds because a scene level controller passes the loaded scene as the
            // reference; a prefab level's reference is a different kind of object.
            loaded.push_back(level->ID() + " " + static_cast<engine::Scene*>(ref)->path());
        });
    Controller()->OnInitializationComplete.Subscribe([&] { initialised = true; });

    ASSERT_TRUE(World::RunUntil([&] { return !loaded.empty(); }, 600));
    EXPECT_EQ(loaded, std::vector<std::string>{std::string("A ") + kLevelA});
    EXPECT_TRUE(initialised);
    EXPECT_EQ(Controller()->CurrentLevelRef(), kLevelA);
    EXPECT_EQ(journal, std::vector<std::string>{"init A"});
    // The handler comes back as the very object in the scene, and a request for another handler
    // type gives null instead of a wrong cast.
    EXPECT_EQ(Controller()->GetLevelHandler<TimedMiniGame>(), MiniGameInScene());
    EXPECT_EQ(Controller()->GetLevelHandler<OtherMiniGame>(), nullptr) << "not of that kind";
    // These extra frames let anything still pending happen, so the hidden canvas and the single
    // load event are shown to last.
    World::RunFrames(30);
    EXPECT_FALSE(MiniGameInScene()->Canvas()->GetComponent<engine::Canvas>()->enabled())
        << "the canvas is hidden until play";
    EXPECT_EQ(loaded.size(), 1u) << "later scenes are not the level's";
}

TEST_F(LevelControllerTest, AHandlerIsNotThereBeforeItRegisters) {
    engine::SceneManager::LoadScene(kMain);
    ASSERT_TRUE(World::RunUntil([] { return Lumo::HasService<LevelService>(); }, 60));
    // Asking too early is allowed: the answer is null and one message is logged.
    EXPECT_EQ(Controller()->GetLevelHandler<TimedMiniGame>(), nullptr);
    EXPECT_EQ(logs.Count("Level handler is not registered yet!"), 1);
}

// One round and what it should leave behind. The number starts at 0, so a win ends at 1 and a
// failure stays at 0, with or without an ad.
struct RoundCase {
    const char* name;
    bool fail;
    bool adOnLevelComplete;
    GameState state;
    int levelNumberAfter;
};

class RoundTest : public LevelControllerTest, public ::testing::WithParamInterface<RoundCase> {};

TEST_P(RoundTest, ARoundEndsTheGameOneFrameAfterItCompletesAndOnlyOnce) {
    const RoundCase& c = GetParam();
    framework.settings.hasAdOnLevelComplete = c.adOnLevelComplete;
    ASSERT_TRUE(LoadLevelA());
    TimedMiniGame* miniGame = MiniGameInScene();
    miniGame->failRound = c.fail;
    std::vector<std::string> completions;
    // This event is noted with its frame, as the journal notes LevelCompleted, so the two can be
    // compared to the frame.
    miniGame->OnLevelComplete().Subscribe([&](int number, bool isFail) {
        completions.push_back(std::to_string(number) + (isFail ? " fail" : " win") + " frame " +
                              std::to_string(engine::Time::frameCount()));
    });
    // Drops whatever was reported while loading, so the calls checked below belong to this round.
    framework.calls.clear();

    auto* game = Lumo::GetService<GameService>();
    const float start = engine::Time::time();
    game->StartGame();
    ASSERT_TRUE(World::RunUntil([&] { return game->CurrentGameState() == c.state; }, 600));
    EXPECT_GE(engine::Time::time() - start, 1.0f) << "the round takes its second";

    // The three entries are the init, the start and the completion; a second start or completion
    // would make the list longer.
    ASSERT_EQ(journal.size(), 3u);
    EXPECT_EQ(journal[1], "started");
    // Takes the number after the last space: "completed win frame 95" gives 95, and the event is
    // then expected as "0 win frame 96".
    const int completedFrame = std::stoi(journal[2].substr(journal[2].rfind(' ') + 1));
    EXPECT_EQ(journal[2], std::string("completed ") + (c.fail ? "fail" : "win") + " frame " +
                              std::to_string(completedFrame));
    // The event carries 0, the number of the level that was played, even where the win has moved
    // the service on to 1.
    EXPECT_EQ(completions,
              std::vector<std::string>{std::string("0") + (c.fail ? " fail" : " win") + " frame " +
                                       std::to_string(completedFrame + 1)});
    EXPECT_EQ(Lumo::GetService<LevelService>()->CurrentLevelNumber(), c.levelNumberAfter);
    ASSERT_FALSE(framework.calls.empty());
    // Searching backwards from position 0 can match just at the start, so a result of 0 means that
    // the call begins with the word. With the ad setting on, the last call is the interstitial;
    // with it off, it is the result.
    EXPECT_EQ(framework.calls.back().rfind(c.adOnLevelComplete ? "interstitial" : "played", 0), 0u)
        << "the interstitial comes after the result";
    if (c.adOnLevelComplete)
        EXPECT_EQ(framework.calls.back(), "interstitial levelcomplete_interstitial");

    // A second completion is refused: no second result, no second advance.
    const auto calls = framework.calls;
    // The opposite result is passed on purpose: if it were accepted, a won game would turn into a
    // failed one and the state check would show it.
    miniGame->CompleteLevel(!c.fail);
    // An accepted completion would reach the game a frame later, so the checks wait a few frames
    // before they compare.
    World::RunFrames(5);
    EXPECT_EQ(completions.size(), 1u);
    EXPECT_EQ(journal.size(), 3u);
    EXPECT_EQ(framework.calls, calls);
    EXPECT_EQ(game->CurrentGameState(), c.state);
    EXPECT_EQ(Lumo::GetService<LevelService>()->CurrentLevelNumber(), c.levelNumberAfter);
    EXPECT_EQ(logs.Count("The level is already completed; CompleteLevel is ignored!"), 1);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, RoundTest,
                         ::testing::Values(RoundCase{"Win", false, false, GameState::Won, 1},
                                           RoundCase{"WinWithAd", false, true, GameState::Won, 1},
                                           RoundCase{"Fail", true, false, GameState::Failed, 0},
                                           RoundCase{"FailWithAd", true, true, GameState::Failed,
                                                     0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelControllerTest, PlayShowsTheCanvasAndEachPlayingStateStartsTheLevelAgain) {
    ASSERT_TRUE(LoadLevelA());
    TimedMiniGame* miniGame = MiniGameInScene();
    // Long enough that the round cannot end by itself during the frames run here.
    miniGame->roundSeconds = 100;
    std::vector<int> starts;
    miniGame->OnLevelStart().Subscribe([&](int number) { starts.push_back(number); });
    auto* game = Lumo::GetService<GameService>();
    game->StartGame();
    // Gives the canvas time to fade in; the check that follows wants full alpha, not just an
    // enabled canvas.
    World::RunFrames(30);
    auto* group = miniGame->Canvas()->GetComponent<engine::CanvasGroup>();
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(miniGame->Canvas()->GetComponent<engine::Canvas>()->enabled());
    // The game is already Playing, and setting the state again is raised again, so the level
    // starts a second time with the same number 0.
    game->SetCurrentGameState(GameState::Playing);
    EXPECT_EQ(starts, (std::vector<int>{0, 0}));
}

TEST_F(LevelControllerTest, PlayThatBeganBeforeTheLevelLoadedStartsItOnceItIsLaidOut) {
    engine::SceneManager::LoadScene(kMain);
    ASSERT_TRUE(World::RunUntil([] { return Lumo::HasService<GameService>(); }, 60));
    Lumo::GetService<GameService>()->StartGame();  // a tap before the level scene is there
    // Waits for the init and the start, then runs a few more frames in which a second start would
    // show up. The count at the end is what proves there was one.
    ASSERT_TRUE(World::RunUntil([] { return journal.size() >= 2; }, 600));
    World::RunFrames(5);
    EXPECT_EQ(journal[0], "init A");
    EXPECT_EQ(journal[1], "started") << "the round starts after its Init, once";
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "started"), 1);
}

TEST_F(LevelControllerTest, TheWaitUntilRoutineHoldsTheCompletion) {
    ASSERT_TRUE(LoadLevelA());
    TimedMiniGame* miniGame = MiniGameInScene();
    miniGame->roundSeconds = 0;
    // Set before the round starts. The completion waits for this routine to finish before the game
    // is told, here half a second.
    miniGame->WaitUntil = []() -> tasks::Task<> { co_await tasks::Seconds(0.5f); };
    auto* game = Lumo::GetService<GameService>();
    game->StartGame();
    ASSERT_TRUE(World::RunUntil([] { return journal.size() == 3; }, 10));
    // Compares just the beginning of the entry, since the frame number behind it varies.
    ASSERT_EQ(journal.back().rfind("completed win", 0), 0u);
    const float completedAt = engine::Time::time();
    // Without the routine the win would arrive one frame after the completion, so two frames are
    // enough to show that it is held back.
    World::RunFrames(2);
    EXPECT_FALSE(game->IsGameWon()) << "not one frame later";
    ASSERT_TRUE(World::RunUntil([&] { return game->IsGameWon(); }, 600));
    // The bound is 0.05 below the routine's half second, to leave room for the size of a frame.
    EXPECT_GE(engine::Time::time() - completedAt, 0.45f);
}

TEST_F(LevelControllerTest, SkipAndTheDelayedStartGoThroughTheGameService) {
    ASSERT_TRUE(LoadLevelA());
    auto* game = Lumo::GetService<GameService>();
    // The routine runs on the controller. One frame later the game is still Ready, which shows
    // that the start is really delayed.
    tasks::StartRoutine(*Controller(), Controller()->StartAfterDelay());
    World::RunFrames(1);
    EXPECT_EQ(game->CurrentGameState(), GameState::Ready);
    ASSERT_TRUE(World::RunUntil([&] { return game->IsGamePlaying(); }, 600));
    Controller()->SkipLevel();
    EXPECT_TRUE(game->IsGameSkipped());
    // The skip advances the number from 0 to 1, as it does when the game service is called
    // directly.
    EXPECT_EQ(Lumo::GetService<LevelService>()->CurrentLevelNumber(), 1);
}

TEST_F(LevelControllerTest, UnloadingReloadsTheGameSceneAndReportsTheLevelUnloaded) {
    ASSERT_TRUE(LoadLevelA());
    std::vector<std::string> unloaded;
    // The subscription is made on the service of the scene about to be replaced, so it has to
    // precede the unload.
    Lumo::GetService<LevelService>()->OnLevelUnLoaded.Subscribe(
        [&](std::shared_ptr<Lumoworks::LevelSystem::ILevel> level) {
            unloaded.push_back(level->ID());
        });
    Controller()->UnloadLevel();
    ASSERT_TRUE(World::RunUntil([&] { return !unloaded.empty(); }, 600));
    EXPECT_EQ(unloaded, std::vector<std::string>{"A"});
    EXPECT_TRUE(World::RunUntil(
        [] {
            // Unloading leaves the number at 0, so the new game scene picks level A once more.
            return Scenes()->ActiveScenes() == std::vector<std::string>{kGame, kLevelA};
        },
        600))
        << "the reloaded game scene loads its level again";
}

// Handlers and controllers outside a full scene set-up.
class LevelHandlerSetupTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        journal.clear();
        engine::World::BuildScope build;
        GameObject::Create("Game")->AddComponent<GameService>();
        auto* go = GameObject::Create("Levels");
        levelService = go->AddComponent<LevelService>();
        // No scene is loaded in these tests: the service takes its single level from here, and
        // each test builds its handler by hand.
        levelService->dynamicLevelSetup = MakeSetup({MakeLevel("A", false, kLevelA)});
        controller =
            GameObject::Create("Controller", go->transform())->AddComponent<SceneLevelController>();
    }

    // A tutorial service whose text tutorial template is given, with an optional text position.
    TutorialService* BuildTutorials(bool withTemplate, bool withPosition) {
        engine::World::BuildScope build;
        auto* go = GameObject::CreateWith<engine::RectTransform>("Tutorials");
        go->AddComponent<engine::Canvas>();
        auto* service = go->AddComponent<TutorialService>();
        // Without a template the service has nothing to make a text tutorial from, which is how
        // the failing case is set up.
        if (withTemplate)
            service->handTutorialPrefabs = {Lumoworks::PanelSystem::PanelTemplate::Of<TextTutorial>(
                engine::MakeUITemplate("Text", [](GameObject& root) {
                    // The root starts at alpha 0, so the tutorial is unseen until it appears.
                    root.AddComponent<engine::CanvasGroup>()->SetAlpha(0);
                    auto* tutorial = root.AddComponent<TextTutorial>();
                    auto* bubble =
                        GameObject::CreateWith<engine::RectTransform>("Bubble", root.transform());
                    tutorial->textArea = bubble->AddComponent<engine::Image>();
                    tutorial->textMesh =
                        GameObject::CreateWith<engine::RectTransform>("Label", bubble->transform())
                            ->AddComponent<engine::Text>();
                }))};
        // The marker is placed under the tutorials object, and the test finds it again among that
        // object's children.
        if (withPosition)
            GameObject::CreateWith<engine::RectTransform>("TextPosition", go->transform())
                ->AddComponent<TextTutorialPosition>();
        return service;
    }

    engine::LogCapture logs;
    LevelService* levelService = nullptr;
    SceneLevelController* controller = nullptr;
};

TEST_F(LevelHandlerSetupTest, MissingPartsAreLoggedAndSkipped) {
    // No mini-game canvas: the round still plays and completes.
    auto* miniGame = BuildMiniGame(false);
    // No frame has run since the build, so both the missing canvas and the init are dealt with
    // while the object is activated.
    EXPECT_EQ(logs.Count("There is no mini game canvas under MiniGame!"), 1);
    EXPECT_EQ(journal, std::vector<std::string>{"init A"});
    auto* game = Lumo::GetService<GameService>();
    miniGame->roundSeconds = 0;
    game->StartGame();
    ASSERT_TRUE(World::RunUntil([&] { return game->IsGameWon(); }, 10));

    // A level of another kind: logged, the handler gets no level.
    GameObject::Create("Other")->AddComponent<OtherMiniGame>();
    // The current level A is a plain SceneLevel, so the conversion to OtherLevel gives null and
    // the handler is still initialised.
    EXPECT_EQ(journal.back(), "init none");
    EXPECT_TRUE(logs.Contains("is not a"));

    // A controller given a level it does not serve keeps none and loads nothing.
    auto prefab = std::make_shared<PrefabLevel>();
    prefab->id = "P";
    // A prefab level is not a scene level. The controller drops it instead of keeping the old one,
    // so the load that follows finds nothing and logs that.
    controller->Initialize(prefab);
    EXPECT_EQ(controller->CurrentLevel(), nullptr);
    controller->LoadLevel();
    EXPECT_EQ(logs.Count("There is no scene level to load!"), 1);
}

TEST_F(LevelHandlerSetupTest, WithoutAControllerTheHandlerStillFollowsTheGame) {
    // The controller is a child of this object and goes with it, so neither member pointer may be
    // used after this. The game service is on an object of its own and stays.
    engine::Destroy(levelService->gameObject());
    World::RunFrames(1);
    auto* miniGame = BuildMiniGame();
    EXPECT_EQ(logs.Count("There is no scene level controller to register the level handler!"), 1);
    // With nobody to hand over a level, Init is not called at all, unlike the wrong-kind case,
    // where it is called with null.
    EXPECT_TRUE(journal.empty());
    Lumo::GetService<GameService>()->StartGame();
    // The start is noted without a frame in between, so the handler hears of the state directly
    // from the game service.
    EXPECT_EQ(journal, std::vector<std::string>{"started"});
    EXPECT_EQ(miniGame->CurrentLevel(), nullptr);
}

// The text, the template and the position are the inputs; shown is whether a tutorial should exist
// once the game has started.
struct TutorialCase {
    const char* name;
    std::string text;
    bool withTemplate;
    bool withPosition;
    bool shown;
};

class DefaultTutorialTest : public LevelHandlerSetupTest,
                            public ::testing::WithParamInterface<TutorialCase> {};

TEST_P(DefaultTutorialTest, TheLevelsDefaultTextShowsOnStartAndHidesOnCompletion) {
    const TutorialCase& c = GetParam();
    // The service shares its level object, so a text written here is what the handler reads later.
    // It must be set before the game starts.
    auto level = std::dynamic_pointer_cast<SceneLevel>(levelService->CurrentLevel());
    level->defaultTutorialText = c.text;
    auto* tutorials = BuildTutorials(c.withTemplate, c.withPosition);
    auto* miniGame = BuildMiniGame();
    miniGame->roundSeconds = 100;
    Lumo::GetService<GameService>()->StartGame();
    World::RunFrames(1);

    TextTutorial* tutorial = miniGame->DefaultTextTutorial();
    ASSERT_EQ(tutorial != nullptr, c.shown);
    if (!c.shown) {
        // An empty text means that the level wants no tutorial, so no message is expected. A text
        // that cannot be shown for lack of a template is logged once.
        if (!c.text.empty())
            EXPECT_EQ(logs.Count("The default tutorial text could not be made!"), 1);
        return;
    }
    EXPECT_EQ(tutorial->Text(), c.text);
    auto* position = tutorials->GetComponentInChildren<TextTutorialPosition>();
    if (c.withPosition) {
        // With a marker the tutorial is anchored to its rectangle; without one it has no anchor
        // and appears at the fixed point (0, 500).
        EXPECT_EQ(tutorial->anchorRT.get(), position->GetComponent<engine::RectTransform>());
    } else {
        EXPECT_EQ(tutorial->anchorRT.get(), nullptr);
        EXPECT_EQ(tutorial->AppearPositions(),
                  std::vector<engine::Vector2>{engine::Vector2(0, 500)});
    }
    // After one frame the tutorial may still be fading in, so either state counts as shown.
    EXPECT_TRUE(tutorial->IsVisible() || tutorial->IsAppearing());

    miniGame->CompleteLevel(false);
    // The handler's reference turns null once the tutorial is gone, so the local pointer from
    // above must not be used past this wait.
    EXPECT_TRUE(World::RunUntil([&] { return miniGame->DefaultTextTutorial() == nullptr; }, 600))
        << "the tutorial hides and goes";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DefaultTutorialTest,
    ::testing::Values(TutorialCase{"AtTheDefaultPosition", "Tap to jump", true, false, true},
                      TutorialCase{"AtTheTextPosition", "Tap to jump", true, true, true},
                      TutorialCase{"EmptyText", "", true, false, false},
                      TutorialCase{"NoTemplate", "Tap to jump", false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelHandlerSetupTest, APrefabLevelIsACopyOfItsTemplateUnderTheController) {
    std::vector<std::string> events;
    // The prefab controller is on an object of its own, not below the level service, and its loads
    // and unloads are still raised through that service.
    levelService->OnLevelLoaded.Subscribe(
        [&](std::shared_ptr<Lumoworks::LevelSystem::ILevel> level, engine::Object* ref) {
            events.push_back("loaded " + level->ID() + " " + ref->name());
        });
    levelService->OnLevelUnLoaded.Subscribe(
        [&](std::shared_ptr<Lumoworks::LevelSystem::ILevel> level) {
            events.push_back("unloaded " + level->ID());
        });
    auto level = std::make_shared<PrefabLevel>();
    level->id = "P";
    // The child called Tile is the mark of a copy: it can be found in the world while a copy
    // exists and is gone after the unload.
    level->prefab = engine::MakeTemplate(
        "Board", [](GameObject& root) { GameObject::Create("Tile", root.transform()); });
    auto* prefabs = GameObject::Create("Prefabs")->AddComponent<PrefabLevelController>();
    prefabs->Initialize(level);
    prefabs->LoadLevel();
    ASSERT_NE(prefabs->CurrentLevelRef(), nullptr);
    EXPECT_EQ(prefabs->CurrentLevelRef()->transform()->parent(), prefabs->transform());
    EXPECT_NE(GameObject::Find("Tile"), nullptr);
    prefabs->UnloadLevel();
    // The copy is removed by the time one frame has run, so the search for its tile waits for
    // that.
    World::RunFrames(1);
    EXPECT_EQ(GameObject::Find("Tile"), nullptr);
    ASSERT_EQ(events.size(), 2u);
    // Just the beginning is compared, which leaves the name of the copy open.
    EXPECT_EQ(events[0].rfind("loaded P ", 0), 0u);
    EXPECT_EQ(events[1], "unloaded P");

    // This level has no template. The load logs that and stops, as the scene controller does
    // without a scene level.
    prefabs->Initialize(std::make_shared<PrefabLevel>());
    prefabs->LoadLevel();
    EXPECT_EQ(logs.Count("There is no level template to load!"), 1);
}

}  // namespace
