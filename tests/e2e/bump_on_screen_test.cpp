// A bump round as a person sees it, drawn offscreen while the bot plays: the platform, the riders
// and the counter and timer on the mini-game canvas each show, measured as the pixels that change
// when that part alone is hidden.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_text.h"
#include "flow/count_down_for_game.h"
#include "minigames/bump/bump_mini_game_handler.h"
#include "minigames/bump/character_base.h"
#include "minigames/bump/character_counter.h"
#include "on_screen_game_fixture.h"

namespace {

using engine::GameObject;
using engine::World;
namespace bump = Lumoworks::MiniGames::Bump;

class BumpOnScreenTest : public testsupport::OnScreenGameTest {
  protected:
    void SetUp() override {
        OnScreenGameTest::SetUp();
        if (IsSkipped()) return;
        // The first bump level of the game's level set.
        StartAtLevel(1);
    }
};

TEST_F(BumpOnScreenTest, ThePlatformTheRidersAndTheCounterAreOnScreenInPlay) {
    for (int frame = 0; frame < 3600 && !Playing(); ++frame) {
        bot.Update();
        World::Step();
    }
    ASSERT_TRUE(Playing());
    // Two seconds of play: the player camera has come to the player, the riders are on their way.
    for (int frame = 0; frame < 120; ++frame) {
        bot.Update();
        World::Step();
    }
    ASSERT_TRUE(Playing());
    auto* round = engine::FindObjectOfType<bump::BumpMiniGameHandler>();
    ASSERT_NE(round, nullptr);

    std::vector<GameObject*> riders;
    for (auto* rider : engine::FindObjectsOfType<bump::CharacterBase>())
        riders.push_back(rider->gameObject());
    ASSERT_GT(riders.size(), 1u);
    bump::CharacterCounter* counter = round->characterCounter.get();
    ASSERT_NE(counter, nullptr);
    engine::Component* timer = round->countDownForGame->timerText.get();

    const int screen = kWidth * kHeight;
    EXPECT_GT(PixelsOf({GameObject::Find("Platform")}), screen / 3)
        << "the platform fills the view";
    EXPECT_GT(PixelsOf(riders), 40 * static_cast<int>(riders.size())) << "every rider shows";
    EXPECT_GT(PixelsOf({counter->gameObject()}), ScreenArea(*counter) / 2) << "the counter";
    EXPECT_GT(PixelsOf({timer->gameObject()}), ScreenArea(*timer) / 20) << "the timer's digits";
}

}  // namespace
