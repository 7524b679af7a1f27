// The mini-game and step flow end to end on the virtual clock: the mini-game level controller
// loads the test level's scene, its handler registers and the game starts by itself; taps
// complete steps, a step's timer fails it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/save_service.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/io/resources.h"
#include "flow/game_service.h"
#include "flow/level.h"
#include "flow/level_service.h"
#include "flow/mini_game_test_level.h"
#include "support/recording_framework_handler.h"
#include "support/world_fixture.h"
#include "tasks/awaitables.h"

namespace {

using namespace minigametest;
using engine::World;
using Lumoworks::Lumo;
using Lumoworks::GameSystem::GameService;
using Lumoworks::GameSystem::GameState;
using Lumoworks::LevelSystem::LevelService;
using Strings = std::vector<std::string>;

class MiniGameFlowTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        Journal().clear();
    }

    // Loads the game with the levels and runs until the first is playing; false when it is not.
    bool Play(const std::vector<std::shared_ptr<MiniGameLevel>>& levels, int levelNumber = 0) {
        RegisterMiniGameScenes(MakeSetup(levels));
        Lumoworks::SaveSystem::SaveService::Set<int32_t>(LevelService::kLevelNumberKey,
                                                         levelNumber);
        engine::SceneManager::LoadScene(flowtest::kMain);
        if (!World::RunUntil([] { return Lumo::HasService<GameService>(); }, 60)) return false;
        Lumo::GetService<GameService>()->OnGameStateChanged.Subscribe([](GameState state) {
            Note(std::string("state ") + Lumoworks::GameSystem::ToString(state) + Frame());
        });
        return World::RunUntil([] { return Game()->IsGamePlaying(); }, 600);
    }

    static GameService* Game() { return Lumo::GetService<GameService>(); }

    // A tap at the middle of the screen: down, then up a frame later.
    static void Tap() {
        touch::Touch::SimulateDown(0, {400, 300});
        World::RunFrames(1);
        touch::Touch::SimulateUp(0, {400, 300});
        World::RunFrames(2);
    }

    // The journal from its first line that starts with the text, frames cut off.
    static Strings JournalFrom(const std::string& first) {
        Strings lines;
        bool on = false;
        for (const auto& line : Journal()) {
            on = on || line.rfind(first, 0) == 0;
            if (on) lines.push_back(line.substr(0, line.find(" frame ")));
        }
        return lines;
    }

    static int FrameOf(const std::string& start) {
        for (const auto& line : Journal())
            if (line.rfind(start, 0) == 0) return std::stoi(line.substr(line.rfind(' ') + 1));
        return -1;
    }

    static TapStep* Step(const std::string& name) {
        auto* go = engine::GameObject::Find(name);
        return go ? go->GetComponent<TapStep>() : nullptr;
    }

    testsupport::RecordingFrameworkHandler framework;
    engine::LogCapture logs;
};

TEST_F(MiniGameFlowTest, TheLevelPlaysItsMiniGamesAndTheirStepsInOrder) {
    ASSERT_TRUE(Play({MakeMiniGameLevel("chain", {1, 2})}));
    for (int i = 0; i < 4; ++i)
        Tap();
    ASSERT_TRUE(World::RunUntil([] { return Game()->IsGameWon(); }, 60));

    EXPECT_EQ(JournalFrom("camera level loaded"), (Strings{"camera level loaded",
                                                           "state Playing",
                                                           "level start 0",
                                                           "minigame start 1 0",
                                                           "step 1.1 started",
                                                           "camera step cam 1.1",
                                                           "step start 0",
                                                           "step 1.1 completed win",
                                                           "step complete 0 win",
                                                           "step 1.2 started",
                                                           "camera step none",
                                                           "step start 1",
                                                           "step 1.2 completed win",
                                                           "step complete 1 win",
                                                           "minigame complete 1 0 win",
                                                           "minigame start 2 1",
                                                           "step 2.1 started",
                                                           "camera step cam 2",
                                                           "step start 0",
                                                           "step 2.1 completed win",
                                                           "step complete 0 win",
                                                           "step 2.2 started",
                                                           "camera step cam 2",
                                                           "step start 1",
                                                           "step 2.2 completed win",
                                                           "step complete 1 win",
                                                           "minigame complete 2 1 win",
                                                           "camera won",
                                                           "level complete 0 win",
                                                           "state Won"}));
    EXPECT_EQ(FrameOf("level complete"), FrameOf("step 2.2 completed") + 1);
    EXPECT_EQ(Lumo::GetService<LevelService>()->CurrentLevelNumber(), 1);
    for (const char* name : {"1.1", "1.2", "2.1", "2.2"}) {
        EXPECT_FALSE(Step(name)->enabled()) << name << " is enabled only while it runs";
        EXPECT_TRUE(Step(name)->GetMiniGameHandler<TestMiniGame>()) << name;
    }
    EXPECT_FALSE(
        engine::GameObject::Find("cam 1.1")->GetComponent<vcam::VirtualCamera>()->enabled());
}

TEST_F(MiniGameFlowTest, OnlyTheFirstStepOfEachMiniGameIsEnabledBeforePlay) {
    RegisterMiniGameScenes(MakeSetup({MakeMiniGameLevel("chain", {1, 2})}));
    engine::SceneManager::LoadScene(flowtest::kMain);
    ASSERT_TRUE(World::RunUntil([] { return Step("2.2") != nullptr; }, 600));
    World::RunFrames(1);
    EXPECT_TRUE(Step("1.1")->enabled());
    EXPECT_FALSE(Step("1.2")->enabled());
    EXPECT_TRUE(Step("2.1")->enabled());
    EXPECT_FALSE(Step("2.2")->enabled());
    EXPECT_FALSE(Step("1.1")->isActiveAndPlaying) << "enabled is not playing";
    EXPECT_FALSE(Game()->IsGamePlaying()) << "the game starts 0.2 s after the registration";
    ASSERT_TRUE(World::RunUntil([] { return Game()->IsGamePlaying(); }, 60));
}

TEST_F(MiniGameFlowTest, AFailedSecondStepFailsTheLevelOneFrameLaterAndNothingElseStarts) {
    ASSERT_TRUE(Play({MakeMiniGameLevel("chain", {1, 2})}));
    Step("1.2")->timeout = 1;
    Tap();
    ASSERT_TRUE(World::RunUntil([] { return Game()->IsGameFailed(); }, 600));
    World::RunFrames(400);  // past every other step's timer

    EXPECT_EQ(JournalFrom("step 1.2 started"),
              (Strings{"step 1.2 started", "camera step none", "step start 1",
                       "step 1.2 completed fail", "camera failed", "step complete 1 fail",
                       "level complete 0 fail", "state Failed"}));
    EXPECT_EQ(FrameOf("level complete"), FrameOf("step 1.2 completed") + 1);
    EXPECT_EQ(FrameOf("state Failed"), FrameOf("step 1.2 completed") + 1);
    EXPECT_EQ(Lumo::GetService<LevelService>()->CurrentLevelNumber(), 0);
    Tap();
    EXPECT_EQ(JournalFrom("state Failed"), Strings{"state Failed"}) << "a later tap does nothing";
}

TEST_F(MiniGameFlowTest, AMiniGameReportedFailedStillAdvancesAndTheLastWinsTheLevel) {
    ASSERT_TRUE(Play({MakeMiniGameLevel("chain", {1, 2})}));
    for (auto* go : {"1-First", "2-Second"})
        engine::GameObject::Find(go)->GetComponent<TestMiniGame>()->reportFailed = true;
    for (int i = 0; i < 4; ++i)
        Tap();
    ASSERT_TRUE(World::RunUntil([] { return Game()->IsGameWon(); }, 60));
    EXPECT_EQ(
        JournalFrom("minigame complete 1"),
        (Strings{"minigame complete 1 0 fail", "minigame start 2 1", "step 2.1 started",
                 "camera step cam 2", "step start 0", "step 2.1 completed win",
                 "step complete 0 win", "step 2.2 started", "camera step cam 2", "step start 1",
                 "step 2.2 completed win", "step complete 1 win", "minigame complete 2 1 fail",
                 "camera won", "level complete 0 win", "state Won"}));
}

struct AdCase {
    const char* name;
    int levelNumber;
    bool adInFirstLevel;
    bool adOnStepComplete;
    bool adOnMiniGameComplete;
    bool adOnLevelComplete;
    bool failSecondStep;
    Strings interstitials;
};

class MiniGameAdTest : public MiniGameFlowTest, public ::testing::WithParamInterface<AdCase> {};

TEST_P(MiniGameAdTest, InterstitialsFollowTheLevelNumberAndTheSettings) {
    const AdCase& c = GetParam();
    framework.settings.hasAdInFirstLevel = c.adInFirstLevel;
    framework.settings.hasAdOnStepComplete = c.adOnStepComplete;
    framework.settings.hasAdOnMiniGameComplete = c.adOnMiniGameComplete;
    framework.settings.hasAdOnLevelComplete = c.adOnLevelComplete;
    ASSERT_TRUE(Play({MakeMiniGameLevel("first", {1, 2}), MakeMiniGameLevel("second", {1, 2})},
                     c.levelNumber));
    if (c.failSecondStep) {
        Step("1.2")->timeout = 1;
        Tap();
        ASSERT_TRUE(World::RunUntil([] { return Game()->IsGameFailed(); }, 600));
    } else {
        for (int i = 0; i < 4; ++i)
            Tap();
        ASSERT_TRUE(World::RunUntil([] { return Game()->IsGameWon(); }, 60));
    }
    Strings interstitials;
    for (const auto& call : framework.calls)
        if (call.rfind("interstitial ", 0) == 0) interstitials.push_back(call.substr(13));
    EXPECT_EQ(interstitials, c.interstitials);
}

const std::string kStep = "stepcompleted_interstitial";
const std::string kMiniGame = "minigamecompleted_interstitial";
const std::string kLevel = "levelcompleted_interstitial";

INSTANTIATE_TEST_SUITE_P(
    Settings, MiniGameAdTest,
    ::testing::Values(
        AdCase{"DefaultsInTheFirstLevel", 0, false, true, false, false, false, {}},
        AdCase{"DefaultsInTheSecondLevel",
               1,
               false,
               true,
               false,
               false,
               false,
               {kStep, kStep, kStep, kStep}},
        AdCase{"DefaultsInTheSecondLevelAfterAFailedStep",
               1,
               false,
               true,
               false,
               false,
               true,
               {kStep, kStep}},
        // A step's ad is asked for after what its end set off: the mini-game's end comes first.
        AdCase{"FirstLevelAllowed",
               0,
               true,
               true,
               true,
               false,
               false,
               {kStep, kMiniGame, kStep, kStep, kMiniGame, kStep}},
        AdCase{"MiniGamesOnly", 1, false, false, true, false, false, {kMiniGame, kMiniGame}},
        AdCase{"LevelCompleteEvenInTheFirstLevel", 0, false, false, false, true, false, {kLevel}},
        AdCase{"LevelCompleteOnAFail", 1, false, false, true, true, true, {kLevel}}),
    [](const auto& info) { return std::string(info.param.name); });

struct OrderCase {
    const char* name;
    std::vector<int> order;
    Strings started;
    Strings errors;
    bool wonAtOnce;
};

class MiniGameOrderTest : public MiniGameFlowTest,
                          public ::testing::WithParamInterface<OrderCase> {};

TEST_P(MiniGameOrderTest, TheLevelsOrderChoosesTheMiniGames) {
    const OrderCase& c = GetParam();
    ASSERT_TRUE(Play({MakeMiniGameLevel("level", c.order)}));
    for (int taps = 0; taps < 6 && !Game()->IsGameWon(); ++taps)
        Tap();
    ASSERT_TRUE(World::RunUntil([] { return Game()->IsGameWon(); }, 60));
    Strings started;
    for (const auto& line : Journal())
        if (line.rfind("minigame start", 0) == 0) started.push_back(line);
    EXPECT_EQ(started, c.started);
    for (const auto& error : c.errors)
        EXPECT_EQ(logs.Count(engine::LogLevel::Error, error), 1);
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning,
                         "The level level has no mini-games to play; it is won at once"),
              c.wonAtOnce ? 1 : 0);
    if (c.wonAtOnce) EXPECT_EQ(FrameOf("state Won"), FrameOf("state Playing") + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, MiniGameOrderTest,
    ::testing::Values(
        OrderCase{"Reversed", {2, 1}, {"minigame start 2 0", "minigame start 1 1"}, {}, false},
        OrderCase{"AnUnknownIdIsSkipped",
                  {1, 7, 2},
                  {"minigame start 1 0", "minigame start 2 1"},
                  {"There is no mini-game with id 7 under Level; the level level skips it"},
                  false},
        OrderCase{"Empty", {}, {}, {}, true},
        OrderCase{"OnlyUnknownIds",
                  {8},
                  {},
                  {"There is no mini-game with id 8 under Level; the level level skips it"},
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MiniGameFlowTest, PlayingAgainAfterAPauseDoesNotRestartTheLevel) {
    ASSERT_TRUE(Play({MakeMiniGameLevel("chain", {1, 2})}));
    Tap();
    Game()->PauseGame();
    Game()->ResumeGame();
    World::RunFrames(2);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "level start 0"), 1);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "step 1.1 started"), 1);
    EXPECT_TRUE(Step("1.2")->isActiveAndPlaying);
}

TEST_F(MiniGameFlowTest, AStepEndsOnceAndTheNextOneRuns) {
    ASSERT_TRUE(Play({MakeMiniGameLevel("chain", {1, 2})}));
    TapStep* first = Step("1.1");
    first->Finish(false);
    first->Finish(true);
    EXPECT_EQ(JournalFrom("step 1.1 completed"),
              (Strings{"step 1.1 completed win", "step complete 0 win", "step 1.2 started",
                       "camera step none", "step start 1"}));
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning,
                         "The step 1.1 is not playing; StepComplete is ignored!"),
              1);
    EXPECT_TRUE(Step("1.2")->isActiveAndPlaying);
    EXPECT_TRUE(Game()->IsGamePlaying());
}

TEST_F(MiniGameFlowTest, TheWaitUntilRoutineHoldsTheLevelsCompletion) {
    ASSERT_TRUE(Play({MakeMiniGameLevel("chain", {1, 2})}));
    auto* handler = engine::GameObject::Find("Level")->GetComponent<TestLevelHandler>();
    EXPECT_EQ(handler->GetCurrentLevel()->ID(), "chain");
    handler->WaitUntil = []() -> tasks::Task<> { co_await tasks::Seconds(0.5f); };
    for (int i = 0; i < 4; ++i)
        Tap();
    ASSERT_NE(FrameOf("step 2.2 completed"), -1);
    const float completedAt = engine::Time::time();
    World::RunFrames(2);
    EXPECT_FALSE(Game()->IsGameWon()) << "not one frame later";
    ASSERT_TRUE(World::RunUntil([] { return Game()->IsGameWon(); }, 600));
    EXPECT_GE(engine::Time::time() - completedAt, 0.45f);
}

TEST_F(MiniGameFlowTest, TheControllerTellsAboutItsHandlerAndSkipsThroughTheGameService) {
    RegisterMiniGameScenes(MakeSetup({MakeMiniGameLevel("chain", {1, 2})}));
    engine::SceneManager::LoadScene(flowtest::kMain);
    ASSERT_TRUE(World::RunUntil([] { return Lumo::HasService<LevelService>(); }, 60));
    auto* controller = Lumo::GetService<LevelService>()->GetController<MiniGameLevelController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->GetLevelHandler<TestLevelHandler>(), nullptr);
    EXPECT_EQ(logs.Count("Level handler is not registered yet!"), 1);
    int initialised = 0;
    controller->OnInitializationComplete.Subscribe([&] { ++initialised; });
    ASSERT_TRUE(World::RunUntil([] { return Game()->IsGamePlaying(); }, 600));
    EXPECT_EQ(initialised, 1);
    EXPECT_EQ(controller->GetLevelHandler<TestLevelHandler>(),
              engine::GameObject::Find("Level")->GetComponent<TestLevelHandler>());
    controller->OnLevelSkipped(0);
    EXPECT_TRUE(Game()->IsGameSkipped());
    EXPECT_EQ(Lumo::GetService<LevelService>()->CurrentLevelNumber(), 1);
}

TEST_F(MiniGameFlowTest, EditorOrderingSortsTheMiniGamesByTheNumberInTheirName) {
    auto* root = engine::GameObject::Create("Level");
    for (const char* name : {"3-Third", "Notes", "1-First", "2-Second"}) {
        auto* child = engine::GameObject::Create(name, root->transform());
        if (std::string(name) != "Notes") child->AddComponent<TestMiniGame>();
    }
    auto* handler = root->AddComponent<TestLevelHandler>();
    handler->OrderMiniGames();
    World::RunFrames(1);
    Strings names;
    std::vector<int> ids;
    for (auto* child : root->transform()->children()) {
        names.push_back(child->gameObject()->name());
        ids.push_back(child->gameObject()->GetComponent<TestMiniGame>()->miniGameId);
    }
    EXPECT_EQ(names, (Strings{"1-First", "2-Second", "3-Third"}));
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
}

TEST_F(MiniGameFlowTest, AMiniGameLevelAssetReadsItsSceneAndOrder) {
    engine::Resources::Register("Chain", {{"$type", "MiniGameLevel"},
                                          {"id", "chain"},
                                          {"miniGameType", 4},
                                          {"miniGameScene", kLevelScene},
                                          {"miniGameOrder", {2, "x", 1}}});
    auto level =
        std::dynamic_pointer_cast<MiniGameLevel>(Lumoworks::LevelSystem::BaseLevel::Load("Chain"));
    engine::Resources::Unregister("Chain");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->ID(), "chain");
    EXPECT_EQ(level->MiniGameType(), 4);
    EXPECT_EQ(level->MiniGameScene().ScenePath(), kLevelScene);
    EXPECT_EQ(level->MiniGameOrder(), (std::vector<int>{2, 1}))
        << "an item that is no id is left out";
    EXPECT_TRUE(MiniGameLevel().MiniGameOrder().empty());
}

}  // namespace
