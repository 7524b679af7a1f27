// A headless run stops when it cannot go on: at once behind the update popup, and after ten
// minutes of simulated time in which no level started or ended, saying where it stands.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/level_report.h"
#include "app/stall_watch.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "flow/game_service.h"
#include "framework/popups/lumo_popup.h"
#include "framework/popups/update_popup.h"
#include "support/world_fixture.h"

namespace {

using app::StallWatch;
using engine::World;
using Lumoworks::GameSystem::GameService;
using Lumoworks::GameSystem::GameState;

// A popup that waits on the player and nothing else.
class WaitingPopup : public Lumoworks::Framework::LumoPopup {
  protected:
    void Init() override {}
};

class StallWatchTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        World::SetVirtualFrameTime(0.25f);
    }
    // Runs frames for the seconds with the report and the watch once a frame, as a headless run
    // has them; what the watch says first.
    std::optional<std::string> RunFor(double seconds) {
        const double until = engine::Time::unscaledTimeAsDouble() + seconds;
        while (engine::Time::unscaledTimeAsDouble() < until) {
            report.Follow();
            if (auto stuck = watch.Check(report)) return stuck;
            World::Step();
        }
        return std::nullopt;
    }
    static GameService* MakeGame(GameState state) {
        auto* game = engine::GameObject::Create("Game")->AddComponent<GameService>();
        game->SetCurrentGameState(state);
        return game;
    }

    app::LevelReport report;
    StallWatch watch;
};

TEST_F(StallWatchTest, TheUpdatePopupStopsTheRunAtOnce) {
    engine::GameObject::Create("UpdatePopup")->AddComponent<Lumoworks::Framework::UpdatePopup>();
    EXPECT_EQ(RunFor(0.25), "The update popup blocks the game: a newer version than " +
                                engine::Application::version() +
                                " is required, and a headless run cannot update");
}

TEST_F(StallWatchTest, ALevelStartingOrEndingStartsTheTenMinutesAgain) {
    GameService* game = MakeGame(GameState::Ready);
    EXPECT_EQ(RunFor(500), std::nullopt);
    game->SetCurrentGameState(GameState::Playing);
    EXPECT_EQ(RunFor(500), std::nullopt) << "ten minutes from the start of the level";
    EXPECT_NE(RunFor(101), std::nullopt);
}

struct StuckCase {
    const char* name;
    const char* popup;  // the name of a popup that waits on the player, if any
    bool inLevel;
    const char* where;
};

class StuckRunTest : public StallWatchTest, public ::testing::WithParamInterface<StuckCase> {};

TEST_P(StuckRunTest, TenMinutesWithoutALevelStartingOrEndingSayWhereTheRunStands) {
    const StuckCase& c = GetParam();
    if (c.popup) engine::GameObject::Create(c.popup)->AddComponent<WaitingPopup>();
    if (c.inLevel) MakeGame(GameState::Playing);
    EXPECT_EQ(RunFor(StallWatch::kStuckAfterSeconds - 1), std::nullopt);
    EXPECT_EQ(RunFor(2),
              std::string("No level has started or ended for 600 s of simulated time: stuck in ") +
                  c.where);
}

INSTANTIATE_TEST_SUITE_P(
    Places, StuckRunTest,
    ::testing::Values(StuckCase{"StartUp", nullptr, false, "start-up, before the game scene"},
                      StuckCase{"BehindTheConsentPopup", "PopupGDPR", false,
                                "start-up, before the game scene, behind the popup PopupGDPR"},
                      StuckCase{"InALevel", nullptr, true, "game state Playing in level 1 (-)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
