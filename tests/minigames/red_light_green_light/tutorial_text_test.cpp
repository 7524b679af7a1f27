// The level's tutorial text in the round: it goes once the player holds, and at once when the
// player dies, since the game then stands still behind the second chance and the failed menu.

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "presentation/reveal_popup.h"
#include "presentation/text_tutorial.h"
#include "round_fixture.h"
#include "touch/touch.h"

namespace rlgltest {
namespace {

using Lumoworks::TutorialSystem::TextTutorial;

class TutorialTextTest : public RoundTest {
  protected:
    void Play() {
        auto level = MakeLevel(2);
        level->defaultTutorialText = "Hold to run, let go to stop!";
        Init(level);
        Start();
        Run(0.5f);
    }
    static TextTutorial* Bubble() { return engine::FindObjectOfType<TextTutorial>(); }
};

TEST_F(TutorialTextTest, TheFirstHoldTakesTheTextAway) {
    Play();
    ASSERT_NE(Bubble(), nullptr);
    EXPECT_EQ(Bubble()->Text(), "Hold to run, let go to stop!");
    Run(2);
    ASSERT_NE(Bubble(), nullptr) << "it waits for the player";

    touch::Touch::SimulateDown(0, {500, 500});
    Run(0.5f);
    EXPECT_EQ(SpawnedPlayer()->characterState, CharacterState::Moving);
    EXPECT_EQ(Bubble(), nullptr);
}

TEST_F(TutorialTextTest, APlayerWhoNeverHeldTakesTheTextAlongInDeath) {
    Play();
    ASSERT_NE(Bubble(), nullptr);
    SpawnedPlayer()->Kill(SpawnedPlayer()->transform()->position(), true);
    ASSERT_TRUE(RunUntil([&] { return handler->IsSecondChanceAppearedOnce(); }, 0.5f));
    ASSERT_EQ(engine::Time::timeScale(), 0);
    Run(0.1f);
    EXPECT_EQ(Bubble(), nullptr) << "nothing of it over the popup";
}

}  // namespace
}  // namespace rlgltest
