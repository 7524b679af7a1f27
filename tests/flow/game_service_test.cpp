/*
 * Drives a game service directly, with no scene flow around it, and compares three records: the
 * framework handler's calls, the states raised, and the level number at the moment of each raise.
 * The saved number is 4 before the level service is made, so the current level is L4, the last of
 * five. Expected report strings hold the level number, the id, a 1 for a win or 0 otherwise, and a
 * word such as skipped, which leaves two spaces in a row when it is empty.
 */
#include <gtest/gtest.h>

#include "core/data_service.h"
#include "core/save_service.h"
#include "engine/core/log.h"
#include "flow/game_service.h"
#include "flow/level_fixture.h"
#include "support/recording_framework_handler.h"
#include "support/world_fixture.h"

namespace {

using flowtest::MakeLevel;
using flowtest::MakeLevelService;
using flowtest::MakeSetup;
using Lumoworks::GameSystem::GameService;
using Lumoworks::GameSystem::GameState;
using Lumoworks::LevelSystem::LevelService;
using Lumoworks::SaveSystem::SaveService;

class GameServiceTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        SaveService::Set<int32_t>(LevelService::kLevelNumberKey, 4);
        levels = MakeLevelService(MakeSetup(
            {MakeLevel("L0"), MakeLevel("L1"), MakeLevel("L2"), MakeLevel("L3"), MakeLevel("L4")}));
        auto* go = engine::GameObject::Create("Game");
        data = go->AddComponent<Lumoworks::DataSystem::DataService>();
        game = go->AddComponent<GameService>();
        // Both lists grow together, so an index pairs a state with the number its listeners could
        // read. This shows whether the number advanced before or after the raise.
        game->OnGameStateChanged.Subscribe([this](GameState s) {
            states.push_back(s);
            numberSeen.push_back(levels->CurrentLevelNumber());
        });
    }

    testsupport::RecordingFrameworkHandler framework;
    LevelService* levels = nullptr;
    Lumoworks::DataSystem::DataService* data = nullptr;
    GameService* game = nullptr;
    std::vector<GameState> states;
    std::vector<int> numberSeen;
};

TEST_F(GameServiceTest, StartsReadyAndEveryAssignmentIsRaised) {
    EXPECT_EQ(game->CurrentGameState(), GameState::Ready);
    // The service is already Ready, and both assignments are still raised: equal states are not
    // filtered out.
    game->SetCurrentGameState(GameState::Ready);
    game->SetCurrentGameState(GameState::Ready);
    game->PauseGame();
    EXPECT_TRUE(game->IsGamePaused());
    game->ResumeGame();
    EXPECT_TRUE(game->IsGamePlaying());
    EXPECT_EQ(states, (std::vector<GameState>{GameState::Ready, GameState::Ready, GameState::Paused,
                                              GameState::Playing}));
    EXPECT_TRUE(framework.calls.empty()) << "pause and resume report nothing";
}

TEST_F(GameServiceTest, StartReportsClearsTheNewUserFlagAndPlays) {
    game->StartGame();
    game->StartGame();
    EXPECT_EQ(framework.calls, (std::vector<std::string>{"started 4 L4 ", "started 4 L4 "}));
    EXPECT_FALSE(data->IsNewUser());
    EXPECT_EQ(states, (std::vector<GameState>{GameState::Playing, GameState::Playing}));
}

TEST_F(GameServiceTest, WinReportsThenAdvancesBeforeTheStateIsRaised) {
    game->StartGame();
    game->WinGame();
    EXPECT_EQ(framework.calls.back(), "played 4 L4 1  ad");
    // The number goes to 5 although the setup ends at index 4, so it is not held to the length of
    // the list.
    EXPECT_EQ(levels->CurrentLevelNumber(), 5);
    EXPECT_TRUE(game->IsGameWon());
    EXPECT_EQ(numberSeen.back(), 5) << "listeners of Won see the advanced number";
}

TEST_F(GameServiceTest, FailKeepsTheLevelNumber) {
    game->StartGame();
    game->FailGame();
    EXPECT_EQ(framework.calls.back(), "played 4 L4 0  ad");
    EXPECT_EQ(levels->CurrentLevelNumber(), 4);
    EXPECT_TRUE(game->IsGameFailed());
}

TEST_F(GameServiceTest, SkipWhileReadyReportsAStartFirst) {
    game->SkipGame();
    // A skip counts as a result without success, flag 0, yet it advances the number from 4 to 5 as
    // a win does.
    EXPECT_EQ(framework.calls,
              (std::vector<std::string>{"started 4 L4 ", "played 4 L4 0 skipped ad"}));
    EXPECT_EQ(levels->CurrentLevelNumber(), 5);
    EXPECT_TRUE(game->IsGameSkipped());
}

TEST_F(GameServiceTest, SkipWhilePlayingReportsOnlyTheSkip) {
    game->StartGame();
    // Dropping the start report lets the full comparison below show that the skip adds exactly one
    // call.
    framework.calls.clear();
    game->SkipGame();
    EXPECT_EQ(framework.calls, (std::vector<std::string>{"played 4 L4 0 skipped ad"}));
}

TEST_F(GameServiceTest, StartWithoutACurrentLevelReportsAnEmptyId) {
    engine::Destroy(levels->gameObject());
    engine::World::Step();
    // The pointer has to be replaced before StartGame, because the state listener in SetUp reads
    // the number through it. The saved 4 is still reported, with nothing between the two spaces
    // where the id would be.
    levels = MakeLevelService(MakeSetup({}));
    engine::LogCapture log;
    game->StartGame();
    EXPECT_EQ(framework.calls.back(), "started 4  ");
    EXPECT_EQ(log.Count("There is no current level"), 1);
    EXPECT_TRUE(game->IsGamePlaying());
}

}  // namespace
