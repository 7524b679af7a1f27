/*
 * Runs the fade, scale, rect size and mask fade extensions on a bare panel and measures how long a
 * show or hide lasts and what look it leaves. Make builds a panel with a single extension under a
 * canvas that carries the PanelService. The panel hands its delay and duration on to the extension
 * and becomes visible once the extension is done, so SecondsUntil, watching the panel's state, in
 * effect times the extension. Most expected times are therefore the sum of a delay and a duration.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_canvas_group.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect_transform.h"
#include "presentation/base_panel.h"
#include "presentation/fade_panel_extension.h"
#include "presentation/mask_fade_panel_extension.h"
#include "presentation/panel_service.h"
#include "presentation/rect_size_panel_extension.h"
#include "presentation/scale_panel_extension.h"
#include "support/world_fixture.h"

namespace {

using namespace Lumoworks::PanelSystem;

// Adds nothing to the base, so the measured times come from the extension and the panel's own few
// frames.
class PlainPanel : public BasePanel {};

class PanelExtensionTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        go->AddComponent<engine::Canvas>();
        go->AddComponent<PanelService>();
        canvas = go->transform();
    }

    // A panel with one extension of kind E, configured before it wakes.
    template <class E>
    std::pair<PlainPanel*, E*> Make(std::function<void(E&)> configure = nullptr,
                                    bool withGroup = true) {
        // Holds back waking until the function returns. By then the group, the extension with its
        // configured values and the panel are all in place, so the start look already follows the
        // configuration.
        engine::World::BuildScope build;
        auto* go = engine::GameObject::CreateWith<engine::RectTransform>("panel", canvas);
        go->AddComponent<engine::Canvas>();
        if (withGroup) go->AddComponent<engine::CanvasGroup>();
        auto* ext = go->AddComponent<E>();
        if (configure) configure(*ext);
        return {go->AddComponent<PlainPanel>(), ext};
    }

    // Seconds of game time until the condition holds.
    float SecondsUntil(const std::function<bool()>& condition) {
        // The unscaled clock keeps this usable at time scale 0. If the condition never holds, the
        // limit ends the run and the long time returned fails the caller's comparison.
        float start = engine::Time::unscaledTime();
        engine::World::RunUntil(condition, 1000);
        return engine::Time::unscaledTime() - start;
    }

    engine::Transform* canvas = nullptr;
};

TEST_F(PanelExtensionTest, FadeStartsAtItsConfiguredLookAndTweensTheGroup) {
    PlainPanel* hidden = nullptr;
    FadePanelExtension* hiddenFade = nullptr;
    std::tie(hidden, hiddenFade) = Make<FadePanelExtension>();
    // No frame has run yet: the start look is applied while the panel wakes.
    EXPECT_EQ(hidden->CanvasGroup()->alpha(), 0);
    PlainPanel* shown = nullptr;
    FadePanelExtension* shownFade = nullptr;
    std::tie(shown, shownFade) =
        Make<FadePanelExtension>([](auto& e) { e.isVisibleAtStart = true; });
    EXPECT_EQ(shown->CanvasGroup()->alpha(), 1);

    hidden->Appear();
    // The tolerance of 0.06 s leaves room for the few frames that starting and finishing the show
    // take.
    EXPECT_NEAR(SecondsUntil([&] { return hidden->IsVisible(); }), 0.25f, 0.06f);
    EXPECT_FLOAT_EQ(hidden->CanvasGroup()->alpha(), 1);
    EXPECT_FALSE(hiddenFade->IsAppearing());
}

TEST_F(PanelExtensionTest, FadeShowKeepsItsOwnDelayButAHideTakesThePassedOne) {
    PlainPanel* panel = nullptr;
    FadePanelExtension* fade = nullptr;
    std::tie(panel, fade) = Make<FadePanelExtension>([](auto& e) {
        e.appearDelay = 0.5f;
        e.disappearDelay = 0.7f;
    });
    // The passed delay of 0 is ignored: 0.5 s of its own delay plus the default fade of 0.25 s
    // gives 0.75 s. The absent duration leaves that default in force.
    panel->Appear(0.0f, std::nullopt);
    EXPECT_NEAR(SecondsUntil([&] { return panel->IsVisible(); }), 0.75f, 0.06f);
    panel->Disappear(0.0f, std::nullopt);
    // With the configured 0.7 s the alpha would still be 1 after three frames, so a lower value
    // shows that the passed 0 was taken.
    engine::World::RunFrames(3);
    EXPECT_LT(panel->CanvasGroup()->alpha(), 1.0f) << "the hide starts fading at once";
}

TEST_F(PanelExtensionTest, PassedDurationOverridesTheConfiguredOne) {
    PlainPanel* panel = nullptr;
    ScalePanelExtension* scale = nullptr;
    std::tie(panel, scale) = Make<ScalePanelExtension>();
    EXPECT_EQ(panel->transform()->localScale(), engine::Vector3::zero());
    // A single number is the duration. In the form with two numbers the delay comes first.
    panel->Appear(1.0f);
    EXPECT_NEAR(SecondsUntil([&] { return panel->IsVisible(); }), 1.0f, 0.06f);
    EXPECT_EQ(panel->transform()->localScale(), engine::Vector3::one());

    PlainPanel* rectPanel = nullptr;
    RectSizePanelExtension* rect = nullptr;
    std::tie(rectPanel, rect) = Make<RectSizePanelExtension>();
    // The size is read after one frame, while the scale above is already zero straight after Make.
    engine::World::Step();
    EXPECT_EQ(rectPanel->RectTransform()->sizeDelta(), engine::Vector2(0, 0));
    rectPanel->Appear(0.5f);
    EXPECT_NEAR(SecondsUntil([&] { return rectPanel->IsVisible(); }), 0.5f, 0.06f);
    EXPECT_EQ(rectPanel->RectTransform()->sizeDelta(), engine::Vector2(512, 512));
}

TEST_F(PanelExtensionTest, MaskFadeTakesItsFixedTimingsWhateverIsPassed) {
    engine::Image* images[3] = {};
    PlainPanel* panel = nullptr;
    MaskFadePanelExtension* mask = nullptr;
    // The images are made inside configure, so the extension has them when it wakes. They start at
    // alpha 0, so an alpha of 1 later must come from the show.
    std::tie(panel, mask) = Make<MaskFadePanelExtension>([&](MaskFadePanelExtension& e) {
        for (auto*& image : images) {
            image = engine::GameObject::CreateWith<engine::RectTransform>("img", e.transform())
                        ->AddComponent<engine::Image>();
            image->SetColor(engine::Color(1, 1, 1, 0));
        }
        e.loadingImage = images[0];
        e.coloredLoadingImage = images[1];
        e.backgroundImage = images[2];
    });
    // Neither the delay of 0 nor the 5 s has an effect: the show still takes about 0.55 s and the
    // hide below about 0.8 s.
    panel->Appear(0.0f, 5.0f);
    EXPECT_NEAR(SecondsUntil([&] { return panel->IsVisible(); }), 0.55f, 0.06f);
    EXPECT_FLOAT_EQ(images[2]->color().a, 1);
    panel->Disappear(0.0f, 5.0f);
    EXPECT_NEAR(SecondsUntil([&] { return !panel->IsDisappearing(); }), 0.8f, 0.06f);
    EXPECT_NEAR(images[1]->transform()->localScale().x, 40, 1e-3);
    EXPECT_FLOAT_EQ(images[2]->color().a, 0);
}

TEST_F(PanelExtensionTest, PanelsAnimateAtTimeScaleZero) {
    PlainPanel* panel = nullptr;
    FadePanelExtension* fade = nullptr;
    std::tie(panel, fade) = Make<FadePanelExtension>();
    engine::Time::SetTimeScale(0);
    panel->Appear();
    EXPECT_NEAR(SecondsUntil([&] { return panel->IsVisible(); }), 0.25f, 0.06f);
}

TEST_F(PanelExtensionTest, AShowCutOffByAHideClearsItsFlagSoLaterCallsWork) {
    PlainPanel* panel = nullptr;
    FadePanelExtension* fade = nullptr;
    std::tie(panel, fade) = Make<FadePanelExtension>();
    panel->Appear();
    // Three frames are well short of the 0.25 s fade, so the hide meets a show that is still
    // running.
    engine::World::RunFrames(3);
    panel->Disappear();
    // A flag left standing would make the extension look busy for good, and the next show would be
    // refused.
    EXPECT_FALSE(fade->IsAppearing());
    engine::World::RunUntil([&] { return !panel->IsDisappearing(); }, 200);
    EXPECT_EQ(panel->CanvasGroup()->alpha(), 0);
    panel->Appear();
    EXPECT_TRUE(panel->IsAppearing()) << "not refused";
    engine::World::RunUntil([&] { return panel->IsVisible(); }, 200);
    EXPECT_EQ(panel->CanvasGroup()->alpha(), 1);
}

TEST_F(PanelExtensionTest, FadeWithoutACanvasGroupLogsAndFinishesAtOnce) {
    engine::LogCapture log;
    PlainPanel* panel = nullptr;
    FadePanelExtension* fade = nullptr;
    // The false leaves out the CanvasGroup, so the fade has nothing to tween.
    std::tie(panel, fade) = Make<FadePanelExtension>(nullptr, false);
    panel->Appear();
    // The panel waits for its extensions, so one that stayed busy here would keep it from ever
    // becoming visible.
    EXPECT_FALSE(fade->IsAppearing());
    engine::World::RunUntil([&] { return panel->IsVisible(); }, 10);
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_GE(log.Count("canvas group"), 1);
}

}  // namespace
