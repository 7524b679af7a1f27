// The bot plays a level with the strategy registered for the kind of its level asset, and only
// while the level is played; the menus and popups stay its own.

#include <gtest/gtest.h>

#include "content/scenes.h"
#include "core/lumo.h"
#include "engine/core/world.h"
#include "flow/game_service.h"
#include "game_content_fixture.h"
#include "minigames/red_light_green_light/red_light_green_light_mini_game.h"
#include "support/recording_framework_handler.h"
#include "tools/game_bot.h"

namespace {

using Lumoworks::Lumo;
using Lumoworks::GameSystem::GameService;
using Lumoworks::GameSystem::GameState;

bool Playing() {
    return Lumo::HasService<GameService>() &&
           Lumo::GetService<GameService>()->CurrentGameState() == GameState::Playing;
}

// Counts the frames it is asked to play, in a level and outside one; it never runs.
template <int Id>
class CountingStrategy : public tools::MiniGameStrategy {
  public:
    void Play(tools::BotFinger& finger) override {
        ++(Playing() ? inLevel : outside);
        finger.Lift();
    }
    static inline int inLevel = 0;
    static inline int outside = 0;
};

class GameBotTest : public testsupport::GameContentTest {
  protected:
    testsupport::RecordingFrameworkHandler framework;
};

TEST_F(GameBotTest, TheLevelIsPlayedByTheStrategyOfItsKindWhilePlaying) {
    using Lumoworks::MiniGames::RedLightGreenLight::RedLightGreenLightMiniGame;
    using Own = CountingStrategy<0>;
    using Other = CountingStrategy<1>;
    tools::GameBot::RegisterStrategy(RedLightGreenLightMiniGame::kKind, tools::MakeStrategy<Own>);
    tools::GameBot::RegisterStrategy("SceneLevel", tools::MakeStrategy<Other>);
    StartFrom(content::kMainScenePath);
    tools::GameBot bot;
    // Through the home menu into twenty seconds of the first level, which nobody runs.
    for (int frame = 0; frame < 1200; ++frame) {
        bot.Update();
        engine::World::Step();
    }
    ASSERT_TRUE(Playing());
    EXPECT_GT(Own::inLevel, 0);
    EXPECT_EQ(Own::outside, 0) << "the menus are the bot's own";
    EXPECT_EQ(Other::inLevel + Other::outside, 0) << "the strategy of another kind";
}

}  // namespace
