// The arena bot in the first level's round, put in a spot a person would see coming: on a tile
// that blinks before it sinks, under a drone whose beam warms up, at a side of the floor, in a
// beam against a wall. Each time it gets clear and lives.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "bot_game_fixture.h"
#include "character/character_input.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "minigames/survival_arena/enemy_controller.h"
#include "minigames/survival_arena/enemy_handler_base.h"
#include "minigames/survival_arena/obstacle_controller.h"
#include "minigames/survival_arena/platform.h"
#include "minigames/survival_arena/platform_controller.h"
#include "minigames/survival_arena/player_human.h"
#include "minigames/survival_arena/survival_arena_mini_game_handler.h"

namespace {

using engine::Vector3;
using Lumoworks::GameSystem::GameState;
namespace arena = Lumoworks::MiniGames::SurvivalArena;

// The first arena level of the game's level set.
constexpr int kArenaLevel = 2;
constexpr int kFramesPerSecond = 60;
// How far from a beam's middle the player is out of it (m): the beam's radius and the body's.
constexpr float kOutOfBeam = 1.2f + 0.35f;

// A drone of the round, moved to the spot and its beam started there.
void FireAt(arena::SurvivalArenaMiniGameHandler& round, Vector3 spot) {
    arena::EnemyHandlerBase* drone = round.GetEnemyController()->GetAllEnemies().front().get();
    drone->StopEnemyLoop();
    drone->SetMovement(false);
    drone->transform()->SetPosition({spot.x, drone->transform()->position().y, spot.z});
    drone->SetCanFire(true);
    drone->Fire({}).Forget();
}

float GroundDistance(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

struct Spot {
    const char* name;
    // The obstacle group raised beforehand, if any.
    std::optional<int> raised;
    // Where the player is put, and what the round then does there.
    Vector3 at;
    std::function<void(arena::SurvivalArenaMiniGameHandler&)> threat;
    // Seconds of play after which the player is to be clear.
    float seconds;
    // Whether the player, at the end, is clear of the threat.
    std::function<bool(const arena::SurvivalArenaMiniGameHandler&, Vector3 player)> clear;
};

void PrintTo(const Spot& spot, std::ostream* out) {
    *out << spot.name;
}

arena::Platform& Tile(const arena::SurvivalArenaMiniGameHandler& round, int index) {
    return *round.GetPlatformController()->Platforms()[static_cast<size_t>(index)];
}

class SurvivalArenaBotTest : public testsupport::BotGameTest,
                             public ::testing::WithParamInterface<Spot> {
  protected:
    void SetUp() override {
        BotGameTest::SetUp();
        engine::Random::InitState(1);
        StartAtLevel(kArenaLevel);
    }

    static arena::SurvivalArenaMiniGameHandler* Round() {
        return engine::FindObjectOfType<arena::SurvivalArenaMiniGameHandler>();
    }
    void Play(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * kFramesPerSecond); ++frame) {
            bot.Update();
            engine::World::Step();
        }
    }
    // The countdown has ended: the player listens to the touch zone.
    static bool Steered() {
        arena::SurvivalArenaMiniGameHandler* round = Round();
        arena::PlayerHuman* human = round ? round->GetPlayerHuman() : nullptr;
        auto* input = human ? human->GetComponentInChildren<character::CharacterInput>() : nullptr;
        return State() == GameState::Playing && input && input->enabled();
    }
};

TEST_P(SurvivalArenaBotTest, TheBotGetsClearOfWhatItSeesComing) {
    const Spot& spot = GetParam();
    ASSERT_TRUE(PlayUntil(Steered));
    // The first cycle under way: its obstacles down, its drones walking.
    Play(1.5f);
    arena::SurvivalArenaMiniGameHandler& round = *Round();
    arena::PlayerHuman& human = *round.GetPlayerHuman();
    if (spot.raised) {
        round.GetObstacleController()->StartObstacleGroupIndex(*spot.raised).Forget();
        Play(2);
    }
    human.transform()->SetPosition(spot.at);
    spot.threat(round);
    Play(spot.seconds);
    EXPECT_FALSE(human.IsDead());
    EXPECT_TRUE(spot.clear(round, human.transform()->position()))
        << "at (" << human.transform()->position().x << ", " << human.transform()->position().z
        << ")";
}

INSTANTIATE_TEST_SUITE_P(
    Spots, SurvivalArenaBotTest,
    ::testing::Values(
        // The two tiles in the middle of the floor blink: they are to sink.
        Spot{"OffBlinkingTiles",
             std::nullopt,
             {0, 0.5f, 10.8f},
             [](auto& round) {
                 for (int tile : {4, 5})
                     Tile(round, tile)
                         .Blink(arena::PlatformController::kBlinkDuration,
                                arena::PlatformController::kBlinkLoops)
                         .Forget();
             },
             2.5f,
             [](const auto& round, Vector3 player) {
                 const float from = Tile(round, 4).transform()->position().z - 1.2f - 0.35f;
                 const float to = Tile(round, 5).transform()->position().z + 1.2f + 0.35f;
                 return player.z < from || player.z > to;
             }},
        // The beam kills one second after it shows.
        Spot{"OutOfAWarmingBeam",
             std::nullopt,
             {0, 0.5f, 10},
             [](auto& round) {
                 FireAt(round, {0, 0, 10});
             },
             1,
             [](const auto&, Vector3 player) {
                 return GroundDistance(player, {0, 0, 10}) > kOutOfBeam;
             }},
        Spot{"AtASideOfTheFloor",
             std::nullopt,
             {5.6f, 0.5f, 10},
             [](auto&) {},
             2,
             [](const auto&, Vector3 player) { return player.y > -0.5f && player.x < 6; }},
        // The walls' group up, a wall across x from 2 to 5 at z 2.4 and the beam against its
        // middle: the shortest way out, through the wall, is shut.
        Spot{"OutOfABeamAgainstAWall",
             1,
             {3.5f, 0.5f, 1.75f},
             [](auto& round) {
                 FireAt(round, {3.5f, 0, 1.6f});
             },
             1,
             [](const auto&, Vector3 player) {
                 return GroundDistance(player, {3.5f, 0, 1.6f}) > kOutOfBeam;
             }}),
    [](const ::testing::TestParamInfo<Spot>& info) { return std::string(info.param.name); });

}  // namespace
