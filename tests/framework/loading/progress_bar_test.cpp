// The loading bar: fills towards the summed increments, clamped, each new fill starting from the
// fill shown; a scene load restarts it at 0 and it follows the load.

#include "framework/loading/progress_bar.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/ui_rect_transform.h"
#include "engine/ui/ui_template.h"
#include "framework/engagement/engagement_fixture.h"
#include "framework/progress_event.h"

namespace {

using engine::GameObject;
using engine::Image;
using engine::World;
using Lumoworks::Framework::ProgressBar;
using Lumoworks::Framework::ProgressEvent;

constexpr float kFrame = 0.05f;

// Builds each bar from a small template and drives it through the global ProgressEvent. The tests
// compare two values: target(), where the bar is heading, and Fill(), what the image shows at this
// frame.
class ProgressBarTest : public testsupport::EngagementTest {
  protected:
    void SetUp() override {
        EngagementTest::SetUp();
        World::SetVirtualFrameTime(kFrame);
        settings = std::make_shared<LumoFrameworkSettings>();
        settings->BackgroundColor = {0.2f, 0.3f, 0.4f, 0.5f};
        settings->FillerColor = {0.9f, 0.8f, 0.7f, 1};
    }

    // A bar whose settings are given before it wakes.
    ProgressBar* MakeBar(std::shared_ptr<LumoFrameworkSettings> barSettings) {
        auto templ = engine::MakeUITemplate("Bar", [](GameObject& root) {
            auto* bar = root.AddComponent<ProgressBar>();
            auto* background =
                GameObject::CreateWith<engine::RectTransform>("Background", root.transform());
            bar->backgroundImage = background->AddComponent<Image>();
            auto* fill = GameObject::CreateWith<engine::RectTransform>("Fill", root.transform());
            // Both members point to one image, so the fill amount and the filler colour are read
            // from the same object.
            bar->filler = bar->fillerImage = fill->AddComponent<Image>();
        });
        GameObject* object = engine::Instantiate(templ, nullptr, false);
        auto* bar = object->GetComponent<ProgressBar>();
        // Construct has to run while the object is still inactive: activation wakes the bar, and
        // the first test reads the colours right after this method returns, with no frame in
        // between.
        bar->Construct(std::move(barSettings));
        object->SetActive(true);
        return bar;
    }

    static float Fill(const ProgressBar* bar) { return bar->filler->fillAmount(); }

    // Lets a whole fill pass.
    static void RunFill() { RunSeconds(0.6); }

    std::shared_ptr<LumoFrameworkSettings> settings;
};

TEST_F(ProgressBarTest, TheBarWakesEmptyInTheSettingsColours) {
    ProgressBar* bar = MakeBar(settings);
    EXPECT_EQ(Fill(bar), 0);
    EXPECT_EQ(bar->target(), 0);
    EXPECT_EQ(bar->backgroundImage->color(), settings->BackgroundColor);
    EXPECT_EQ(bar->fillerImage->color(), settings->FillerColor);

    // A bar without settings logs one message, leaves its images' colours alone and still listens
    // for progress.
    ProgressBar* bare = MakeBar(nullptr);
    EXPECT_EQ(bare->backgroundImage->color(), engine::Color::white()) << "keeps its colours";
    EXPECT_EQ(Messages(ProgressBar::kTag).size(), 1u);
    ProgressEvent::Invoke(0.5f);
    RunFill();
    EXPECT_FLOAT_EQ(Fill(bare), 0.5f) << "it still fills";
}

TEST_F(ProgressBarTest, StartUpStepsFillToFourTenthsThenASceneLoadRestartsAtZero) {
    ProgressBar* bar = MakeBar(settings);
    ProgressEvent::Invoke(0.2f);
    // RunFill lasts 0.6 s, two frames more than the 0.5 s a fill takes, so the fill shown has
    // reached the target by the next line.
    RunFill();
    EXPECT_FLOAT_EQ(Fill(bar), 0.2f);
    // Two increments arrive with no frame between them. Both must count, 0.2 + 0.1 + 0.1 = 0.4,
    // although the second interrupts the fill that the first began.
    ProgressEvent::Invoke(0.1f);
    ProgressEvent::Invoke(0.1f);
    RunFill();
    EXPECT_FLOAT_EQ(Fill(bar), 0.4f);

    engine::SceneManager::Register("content/scenes/Game.scene", [](engine::Scene&) {});
    engine::AsyncOperationPtr operation = engine::SceneManager::LoadSceneAsync("Game");
    ASSERT_NE(operation, nullptr);
    ProgressEvent::Invoke(operation);
    // No frame has run since the call, so the bar has to be reset inside Invoke itself, not at its
    // next update.
    EXPECT_EQ(Fill(bar), 0) << "restarts at once";
    EXPECT_EQ(bar->target(), 0);

    std::vector<float> shown;
    float lastBeforeDone = 0;
    // The cap of 100 frames ends the loop if the load never finishes; the assertion after it then
    // reports that.
    while (!operation->isDone() && shown.size() < 100) {
        // Progress is read before the step, so after the loop this holds the value from just
        // before the step that completed the load. The bar must stop at that value and not jump to
        // 1.
        lastBeforeDone = operation->progress();
        World::Step();
        shown.push_back(Fill(bar));
    }
    ASSERT_TRUE(operation->isDone());
    ASSERT_GT(shown.size(), 1u);
    // The shown fill may stand still but never drop, as it could if a fill left over from before
    // the load were still writing to the image.
    for (size_t i = 1; i < shown.size(); ++i)
        EXPECT_GE(shown[i], shown[i - 1]) << i;
    EXPECT_EQ(Fill(bar), lastBeforeDone) << "the last progress stays";
    EXPECT_LT(Fill(bar), 1) << "not forced to full";
    // A further 0.6 s shows that no late fill carries the bar on to full once the load is done.
    RunFill();
    EXPECT_EQ(Fill(bar), lastBeforeDone);

    // The target was 0 when the load began. Ending at lastBeforeDone + 0.1 means the target has
    // followed the load too, not just the image.
    ProgressEvent::Invoke(0.1f);
    RunFill();
    EXPECT_FLOAT_EQ(Fill(bar), lastBeforeDone + 0.1f) << "increments go on from the load";
}

TEST_F(ProgressBarTest, TheTargetStaysWithinZeroAndOne) {
    struct Case {
        std::vector<float> increments;
        float target;
    };
    // The last case shows that the clamp applies after each increment: 2 is cut to 1, then 1 -
    // 0.25 = 0.75. Clamping only the sum would turn 1.75 into 1.
    const std::vector<Case> cases = {
        {{0.7f, 0.7f}, 1}, {{2}, 1}, {{-0.5f}, 0}, {{0.3f, -1}, 0}, {{2, -0.25f}, 0.75f}};
    for (const Case& c : cases) {
        // Each case needs a new world, so that its bar starts from 0 with no other bar listening.
        World::Reset();
        ProgressBar* bar = MakeBar(settings);
        for (float increment : c.increments)
            ProgressEvent::Invoke(increment);
        EXPECT_FLOAT_EQ(bar->target(), c.target);
        RunFill();
        EXPECT_FLOAT_EQ(Fill(bar), c.target);
    }
}

TEST_F(ProgressBarTest, AFillIsLinearAndANewOneStartsFromTheFillShown) {
    ProgressBar* bar = MakeBar(settings);
    ProgressEvent::Invoke(0.8f);
    for (int frame = 1; frame <= 5; ++frame) {
        World::Step();
        // The fill takes 0.5 s, so frame 5 shows 0.8 * 0.25 / 0.5 = 0.4, half of the target.
        EXPECT_NEAR(Fill(bar), 0.8f * frame * kFrame / 0.5f, 1e-5f) << frame;
    }
    const float shown = Fill(bar);  // 0.4
    // The target becomes 0.8 + 0.2 = 1 while 0.4 is shown. The new fill covers the remaining 0.6
    // in a full 0.5 s, so three frames later the bar shows 0.4 + 0.6 * 0.15 / 0.5 = 0.58.
    ProgressEvent::Invoke(0.2f);
    EXPECT_NEAR(Fill(bar), shown, 1e-6f) << "no jump";
    for (int frame = 1; frame <= 3; ++frame) {
        World::Step();
        EXPECT_NEAR(Fill(bar), shown + (1 - shown) * frame * kFrame / 0.5f, 1e-5f) << frame;
    }
    RunFill();
    EXPECT_EQ(Fill(bar), 1);
}

TEST_F(ProgressBarTest, ADestroyedBarLeavesTheProgressEvents) {
    ProgressBar* bar = MakeBar(settings);
    EXPECT_EQ(ProgressEvent::Instance().OnProgress.Count(), 1);
    EXPECT_EQ(ProgressEvent::Instance().OnSceneProgress.Count(), 1);
    engine::Destroy(bar->gameObject());
    // The counts are read one step after Destroy, which leaves room for a destruction that is put
    // off to the end of the frame.
    World::Step();
    EXPECT_EQ(ProgressEvent::Instance().OnProgress.Count(), 0);
    EXPECT_EQ(ProgressEvent::Instance().OnSceneProgress.Count(), 0);
    // With no listeners left, both kinds of event must still be harmless to raise.
    ProgressEvent::Invoke(0.3f);
    ProgressEvent::Invoke(std::make_shared<engine::AsyncOperation>());
}

TEST_F(ProgressBarTest, AMissingOperationLeavesTheBarAsItIs) {
    ProgressBar* bar = MakeBar(settings);
    ProgressEvent::Invoke(0.3f);
    RunFill();
    // Called directly, without the event. A null operation must log one message and return before
    // the restart at 0 that a real load causes.
    bar->ListenSceneLoadingProgress(nullptr);
    EXPECT_FLOAT_EQ(Fill(bar), 0.3f);
    EXPECT_EQ(Messages(ProgressBar::kTag).size(), 1u);
}

}  // namespace
