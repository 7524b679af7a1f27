// The cycle pips, the start countdown and the players-left text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/template.h"
#include "engine/core/world.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect_transform.h"
#include "engine/ui/ui_text.h"
#include "minigames/survival_arena/count_down_ui_handler.h"
#include "minigames/survival_arena/cycle_ui_handler.h"
#include "minigames/survival_arena/players_left_ui_handler.h"
#include "minigames/survival_arena/ui_controller.h"
#include "support/world_fixture.h"
#include "tasks/task.h"

namespace arenatest {
namespace {

namespace arena = Lumoworks::MiniGames::SurvivalArena;
using engine::GameObject;
using engine::RectTransform;
using Lumoworks::MiniGames::SnatchHelmet::PlayersLeftUIHandler;

// Builds small pieces of the HUD by hand and runs them frame by frame, without a round around
// them. The pip tests turn the images shown into a short string and compare it after each step,
// and the countdown tests read the scale of each image. Much of the HUD changes over time, so the
// tests advance the world by a fixed number of frames before they look. This constant is the
// length of one such frame, and all waits are converted with it.
constexpr float kFrame = 1.0f / 60;

// Rounds to the nearest whole frame: 0.05 s is 3 frames and 0.45 s is 27. Without the added 0.5, a
// quotient just under 3 would be cut to 2 frames.
void RunFor(float seconds) {
    engine::World::RunFrames(static_cast<int>(seconds / kFrame + 0.5f));
}

engine::Image* UIImage(const char* name, engine::Transform* parent) {
    return GameObject::CreateWith<RectTransform>(name, parent)->AddComponent<engine::Image>();
}

class RoundHudTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The scope stays open to the end of SetUp, so the controller's parent and prefab are
        // assigned while it is still in force.
        engine::World::BuildScope build;
        auto* hud = GameObject::CreateWith<RectTransform>("HUD");
        ui = hud->AddComponent<arena::UIController>();
        ui->cycleUIHandlersParent = GameObject::CreateWith<RectTransform>("Pips", hud->transform())
                                        ->GetComponent<RectTransform>();
        // Each pip carries three images, one per state, and CreateUIHandlers makes its pips from
        // this template.
        ui->cycleUIHandlerPrefab = engine::MakeTemplate("HudTestPip", [](GameObject& root) {
            root.AddComponent<RectTransform>();
            auto* pip = root.AddComponent<arena::CycleUIHandler>();
            pip->completeImage = UIImage("Complete", root.transform());
            pip->currentImage = UIImage("Current", root.transform());
            pip->emptyImage = UIImage("Empty", root.transform());
        });
    }

    // One letter per pip: C complete, > current, _ empty, ? none or several shown.
    std::string Pips() const {
        // Reads each image's own active flag. The three flags are added as numbers, so complete
        // and current together give 2 and show as '?'. That way a pip with overlapping images
        // fails the comparison instead of passing for one of its states.
        std::string shown;
        for (const auto& pip : ui->CycleUIHandlers()) {
            const bool complete = pip->completeImage->gameObject()->activeSelf();
            const bool current = pip->currentImage->gameObject()->activeSelf();
            const bool empty = pip->emptyImage->gameObject()->activeSelf();
            if (complete + current + empty != 1)
                shown += '?';
            else
                shown += complete ? 'C' : current ? '>' : '_';
        }
        return shown;
    }

    arena::UIController* ui = nullptr;
};

TEST_F(RoundHudTest, PipsFollowTheCompletedCycles) {
    ui->CreateUIHandlers(3);
    ASSERT_EQ(ui->CycleUIHandlers().size(), 3u);
    for (const auto& pip : ui->CycleUIHandlers())
        EXPECT_EQ(pip->transform()->parent(), ui->cycleUIHandlersParent.get());
    EXPECT_EQ(Pips(), ">__");
    // The argument is the index of the cycle just finished, from 0. Finishing cycle 0 completes
    // the first pip and makes the second current; after cycle 2 there is no next pip to mark.
    const struct {
        int completed;
        const char* pips;
    } steps[] = {{0, "C>_"}, {1, "CC>"}, {2, "CCC"}};
    for (const auto& step : steps) {
        ui->OnCycleCompleted(step.completed);
        // Three frames are needed because a completed pip swaps its image when its punch starts,
        // not during the call.
        RunFor(0.05f);
        EXPECT_EQ(Pips(), step.pips) << "after cycle " << step.completed;
    }
}

TEST_F(RoundHudTest, ACompletedPipPunchesAndShowsItsImageAsThePunchStarts) {
    ui->CreateUIHandlers(2);
    arena::CycleUIHandler* pip = ui->CycleUIHandlers()[0].get();
    pip->SetComplete(true);
    EXPECT_EQ(Pips(), ">_") << "the image changes as the punch starts, not at the call";
    RunFor(2 * kFrame);
    // The second pip stays empty: SetComplete changes only its own pip, and moving the current
    // mark on is left to OnCycleCompleted.
    EXPECT_EQ(Pips(), "C_");
    RunFor(0.05f);
    EXPECT_GT(pip->transform()->localScale().x, 1.0f) << "punched outwards";
    RunFor(0.3f);
    EXPECT_NEAR(pip->transform()->localScale().x, 1.0f, 1e-3f) << "ends where it started";

    // This pip goes from empty straight to complete, so it need not have been current first.
    arena::CycleUIHandler* other = ui->CycleUIHandlers()[1].get();
    other->SetComplete(false);
    EXPECT_EQ(Pips(), "CC") << "without the animation at once";
    EXPECT_NEAR(other->transform()->localScale().x, 1.0f, 1e-6f);
}

// One holder is used for all the counts. Going from 0 to 1 proves that it comes back after being
// hidden.
TEST_F(RoundHudTest, ThePlayersLeftTextShowsOnlyAPositiveCount) {
    auto* holder = GameObject::CreateWith<RectTransform>("PlayersLeft");
    auto* text = GameObject::CreateWith<RectTransform>("Text", holder->transform())
                     ->AddComponent<engine::Text>();
    auto* playersLeft = holder->AddComponent<PlayersLeftUIHandler>();
    const struct {
        int count;
        bool shown;
        const char* text;
    } cases[] = {{5, true, "Players Left: 5"},
                 {0, false, "Players Left: 0"},
                 {1, true, "Players Left: 1"},
                 {-2, false, "Players Left: -2"}};
    for (const auto& c : cases) {
        playersLeft->SetPlayersLeftText(c.count);
        EXPECT_EQ(holder->activeSelf(), c.shown) << c.count;
        EXPECT_EQ(text->text(), c.text) << "set while hidden as well";
    }
}

class CountDownTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        auto* root = GameObject::CreateWith<RectTransform>("CountDown");
        countDown = root->AddComponent<arena::CountDownUIHandler>();
        // The images are shown in list order. They are hidden and shown through their scale, which
        // is why the tests read that and not the active flag.
        for (const char* name : {"3", "2", "1", "GO"})
            countDown->countDownImages.emplace_back(
                UIImage(name, root->transform())->GetComponent<RectTransform>());
    }
    float Scale(int image) const {
        return countDown->countDownImages[static_cast<size_t>(image)]->localScale().x;
    }
    arena::CountDownUIHandler* countDown = nullptr;
};

// Each pass takes 0.45 + 0.05 = 0.5 s, so the checks fall at 0.45, 0.95, 1.45 and 1.95 s. By then
// the current image must be almost full size and the one before it must have shrunk away.
TEST_F(CountDownTest, EachImageIsShownForHalfASecondInTurn) {
    countDown->Init();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Scale(i), 0) << "hidden after Init";
    tasks::Task<> running = countDown->StartCountDown();
    for (int shown = 0; shown < 4; ++shown) {
        RunFor(0.45f);
        for (int i = 0; i < 4; ++i) {
            if (i == shown)
                EXPECT_GT(Scale(i), 0.95f) << "image " << i << " while " << shown << " is shown";
            else
                EXPECT_LT(Scale(i), 0.05f) << "image " << i << " while " << shown << " is shown";
        }
        EXPECT_FALSE(running.IsCompleted());
        RunFor(0.05f);
    }
    // The fourth pass ends at 2 s, and two more frames let the task notice it. The task does not
    // wait for the last image to shrink, so play can start while that image is still visible.
    RunFor(2 * kFrame);
    EXPECT_TRUE(running.IsCompleted()) << "2 s for four images";
    EXPECT_GT(Scale(3), 0.5f) << "the last one is still shrinking";
    RunFor(0.5f);
    for (int i = 0; i < 4; ++i)
        EXPECT_LT(Scale(i), 1e-3f);
}

// The task must be complete as soon as it is returned, with no frame run, so waiting on an empty
// countdown costs nothing.
TEST_F(CountDownTest, AnEmptyCountDownEndsAtOnce) {
    countDown->countDownImages.clear();
    tasks::Task<> running = countDown->StartCountDown();
    EXPECT_TRUE(running.IsCompleted());
}

}  // namespace
}  // namespace arenatest
