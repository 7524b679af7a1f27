#pragma once
// An arena round for the tests, built here: a 10 × 10 grid of 1 m nodes around the origin, the
// round handler with its enemy, cycle, platform and obstacle controllers (no tiles, no obstacle
// groups), the HUD (three pip images each, a countdown of three images, the players-left text),
// the touch zone, the follow camera and the two end cameras; player templates with an input, a
// camera root and a ragdoll of one bone "root.x" (the computer player adds a seeker and a
// follower). Around it: game state, cameras, the game's menus and the hand tutorial.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "minigames/survival_arena/survival_arena_mini_game.h"
#include "minigames/survival_arena/survival_arena_mini_game_handler.h"
#include "support/world_fixture.h"

namespace nav {
class AstarPath;
}
namespace vcam {
class FreeLookCamera;
class VirtualCamera;
}  // namespace vcam
namespace Lumoworks::GameSystem {
class GameService;
}
namespace Lumoworks::MenuSystem {
class GameFailMenu;
class GameWonMenu;
}  // namespace Lumoworks::MenuSystem

namespace arenatest {

using Lumoworks::MiniGames::SurvivalArena::SurvivalArenaMiniGame;
using Lumoworks::MiniGames::SurvivalArena::SurvivalArenaMiniGameHandler;
using CycleData = SurvivalArenaMiniGame::CycleData;

class RoundTest : public testsupport::WorldTest {
  protected:
    static constexpr float kFrame = 1.0f / 60;
    // The graph's cells span -5 … 5 along x and z.
    static constexpr int kGridSide = 10;

    void SetUp() override;

    // A level of those computer players and cycles, without enemy templates.
    static std::shared_ptr<SurvivalArenaMiniGame> MakeLevel(int dummy, int regular, int expert,
                                                            std::vector<CycleData> cycles);
    // A cycle of that firing window, no enemies, the floor and obstacles left alone.
    static CycleData QuietCycle(float duration = 1);
    // Drone templates of the three kinds: a follower at 3 m/s, a seeker, a beam trigger of
    // radius 1.2, a marker and a beam.
    static void AddEnemyTemplates(SurvivalArenaMiniGame& level);
    // Floor tiles under the platform controller, 1 m apart along +z, each with its fence and a
    // top material; before Init.
    void AddTiles(int count);

    // Init, then the round is initialised (players placed).
    void Init(std::shared_ptr<SurvivalArenaMiniGame> level);
    void Start();
    // Init, play starts, and the countdown has ended.
    void InitAndStart(std::shared_ptr<SurvivalArenaMiniGame> level);

    // The player dies as its Kill would tell the round.
    static void Die(Lumoworks::MiniGames::SurvivalArena::PlayerBase& player);
    std::string PlayersLeftText() const;
    bool PlayersLeftShown() const;

    static void Run(float seconds);
    static bool RunUntil(const std::function<bool()>& condition, float seconds);

    engine::LogCapture logs;
    Lumoworks::GameSystem::GameService* game = nullptr;
    Lumoworks::MenuSystem::GameWonMenu* wonMenu = nullptr;
    Lumoworks::MenuSystem::GameFailMenu* failMenu = nullptr;
    nav::AstarPath* astar = nullptr;
    SurvivalArenaMiniGameHandler* handler = nullptr;
    // Completions of the round as they were raised: true for a failed level.
    std::vector<bool> completions;
};

}  // namespace arenatest
