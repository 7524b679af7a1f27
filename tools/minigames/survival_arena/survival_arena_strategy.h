#pragma once
// The bot's survival arena: a finger held in the touch zone steers the player. Each frame it
// weighs eight headings and standing still by what it sees (ArenaSight): beams it keeps well
// clear of, rings of drones that may fire, the floor's edges and the tiles that blink before
// they sink, raised walls and turning bars; and it likes the middle of the floor that stays.
// Told to, it walks off a side of the floor.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "minigames/survival_arena/survival_arena_mini_game.h"
#include "tools/mini_game_strategy.h"
#include "tools/minigames/survival_arena/arena_sight.h"

namespace Lumoworks::MiniGames::SurvivalArena {
class SurvivalArenaMiniGameHandler;
}

namespace tools {

class SurvivalArenaStrategy : public MiniGameStrategy {
  public:
    static constexpr const char* kLevelKind =
        Lumoworks::MiniGames::SurvivalArena::SurvivalArenaMiniGame::kKind;

    struct Options {
        // Arena rounds it walks off a side of the floor in before it plays to survive; each
        // fails its level, which the bot then retries or skips.
        int falls = 0;
    };

    Options& options() { return options_; }
    void Play(BotFinger& finger) override;

  private:
    // The way to walk on the ground, as (x, z) of unit length; zero to stand still.
    engine::Vector2 WantedDirection(engine::Vector2 at, float speed);
    // What walking at the velocity costs: the cheapest of its courses, each walked for a while
    // and then stood still.
    float HeadingCost(engine::Vector2 at, engine::Vector2 velocity) const;
    // Where a step from the point takes the body, the raised walls in its way.
    engine::Vector2 Step(engine::Vector2 from, engine::Vector2 step) const;
    // What being at the point the game seconds ahead costs: the threats there and how far it is
    // from comfort.
    float Cost(engine::Vector2 point, float ahead) const;

    Options options_;
    ArenaSight sight_;
    // The round being played, kept while its object lives and is active, its instance id, and
    // the arena rounds seen.
    engine::Ref<Lumoworks::MiniGames::SurvivalArena::SurvivalArenaMiniGameHandler> round_;
    int roundId_ = 0;
    int rounds_ = 0;
    // The heading chosen last (an index into the eight), or -1 for standing still.
    int heading_ = -1;
};

}  // namespace tools
