// The numbers over the runners' heads: drawn only while the round is played, hidden under every
// other game state's menu and under the second-chance popup, back when play goes on.

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/text_mesh.h"
#include "flow/game_service.h"
#include "minigames/red_light_green_light/runner_labels.h"
#include "presentation/reveal_popup.h"
#include "round_fixture.h"

namespace rlgltest {
namespace {

using Lumoworks::GameSystem::GameState;

class RunnerLabelsTest : public RoundTest {
  protected:
    // How many runners, dead or alive, have their number drawn, and how many have one at all.
    struct Drawn {
        int shown = 0;
        int labels = 0;
    };
    static Drawn Labels() {
        Drawn drawn;
        for (CharacterBase* runner : engine::FindObjectsOfType<CharacterBase>()) {
            if (!runner->numberHolder) continue;
            ++drawn.labels;
            if (runner->numberHolder->enabled()) ++drawn.shown;
        }
        return drawn;
    }
    static int Shown() { return Labels().shown; }
};

TEST_F(RunnerLabelsTest, OnlyPlayShowsTheNumbers) {
    Init(MakeLevel(3));
    ASSERT_EQ(Labels().labels, 4);
    EXPECT_EQ(Shown(), 0) << "under the home menu";
    const std::vector<std::pair<GameState, bool>> states = {
        {GameState::Playing, true}, {GameState::Paused, false}, {GameState::Playing, true},
        {GameState::Won, false},    {GameState::Failed, false}, {GameState::Skipped, false},
        {GameState::Ready, false}};
    for (const auto& [state, shown] : states) {
        game->SetCurrentGameState(state);
        Run(kFrame);
        EXPECT_EQ(Shown(), shown ? 4 : 0) << Lumoworks::GameSystem::ToString(state);
    }
}

TEST_F(RunnerLabelsTest, TheSecondChanceHidesTheNumbersUntilPlayGoesOn) {
    Init(MakeLevel(3));
    Start();
    Run(0.5f);
    ASSERT_EQ(Shown(), 4);
    Player* first = SpawnedPlayer();
    first->Kill(first->transform()->position(), true);
    ASSERT_TRUE(RunUntil([&] { return handler->IsSecondChanceAppearedOnce(); }, 0.5f));
    Run(kFrame);
    EXPECT_EQ(Shown(), 0) << "the dead player's number too";

    Popup()->OnRetryButtonTap();
    ASSERT_TRUE(RunUntil([&] { return Shown() > 0; }, 2)) << "the popup went";
    EXPECT_EQ(Labels().labels, 4) << "the dead player's object is gone";
    EXPECT_EQ(Shown(), 4) << "the revived player's number with the others";
}

}  // namespace
}  // namespace rlgltest
