// The game's own looks as a player sees them, drawn offscreen: the loading bar fills its track in
// the fill colour with the shine inside the track, the loading look stays over the hand-over to
// the game, the loading panel's iris opens onto the scene, and the flying reward pieces are gold
// coins.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "content/currency_templates.h"
#include "content/scenes.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/core/world.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_canvas_group.h"
#include "framework/loading/progress_bar.h"
#include "framework/loading/ui_handler.h"
#include "framework/lumo_framework_settings.h"
#include "game_content_fixture.h"
#include "presentation/fade_panel_extension.h"
#include "presentation/loading_panel.h"
#include "presentation/mask_fade_panel_extension.h"
#include "support/offscreen_frames.h"
#include "support/screen_pixels.h"

namespace {

using engine::Color32;
using engine::World;
using testsupport::OffscreenFrames;

bool Near(Color32 seen, engine::Color want) {
    const Color32 w(want);
    return std::abs(seen.r - w.r) <= 12 && std::abs(seen.g - w.g) <= 12 &&
           std::abs(seen.b - w.b) <= 12;
}

class OnScreenLooksTest : public testsupport::GameContentTest {
  protected:
    void SetUp() override {
        GameContentTest::SetUp();
        frames = std::make_unique<OffscreenFrames>(270, 480);
        if (!frames->available()) GTEST_SKIP() << "No display can be opened (run under xvfb-run)";
    }
    void TearDown() override {
        frames.reset();
        GameContentTest::TearDown();
    }
    std::unique_ptr<OffscreenFrames> frames;
};

TEST_F(OnScreenLooksTest, TheLoadingBarFillsItsTrackAndItsShineStaysInside) {
    StartFrom(content::kBootstrapScenePath);
    const engine::Color background = LumoFrameworkSettings().LoadingScreenBackground();
    auto lighterThanBackground = [&](Color32 c) {
        return c.r > Color32(background).r + 20 || c.g > Color32(background).g + 20;
    };
    auto inFillColour = [](Color32 c) { return c.g > c.r + 60 && c.g > c.b + 40; };
    int measured = 0;
    // Until the game's scene load restarts the bar: the start-up's increments fill it.
    for (int i = 0; i < 600 && Lumoworks::Framework::UIHandler::State !=
                                   Lumoworks::Framework::UIHandler::UIState::Loading;
         ++i) {
        render_gl::Pixels frame = frames->Step();
        auto* bar = engine::FindObjectOfType<Lumoworks::Framework::ProgressBar>();
        auto* group = engine::FindObjectOfType<engine::CanvasGroup>();
        if (!bar || !group || group->alpha() < 1) continue;
        const engine::Rect track = testsupport::ScreenBox(*bar->backgroundImage->rectTransform());
        const int row = static_cast<int>(track.center().y);
        // Beside the track's ends the screen keeps the background whatever the shine does.
        const float beside = 6;
        EXPECT_EQ(testsupport::CountPixels(
                      frame, {track.xMin() - beside, track.yMin(), beside, track.height},
                      lighterThanBackground),
                  0)
            << "left of the bar, frame " << i;
        EXPECT_EQ(
            testsupport::CountPixels(frame, {track.xMax(), track.yMin(), beside, track.height},
                                     lighterThanBackground),
            0)
            << "right of the bar, frame " << i;
        // Along the middle row the fill colour covers the fill's share of the track.
        const float fill = bar->filler->fillAmount();
        if (fill < 0.1f) continue;
        const int filled = testsupport::CountPixels(
            frame, {track.xMin(), float(row), track.width, 1}, inFillColour);
        EXPECT_NEAR(filled, fill * track.width, 3) << "fill " << fill << ", frame " << i;
        ++measured;
    }
    EXPECT_GT(measured, 10) << "the bar was seen filling";
}

// From the loading screen to the home menu, across the hand-over to the game's scenes, the screen
// keeps the loading look: its background and its bar, until the loading panel starts to hide.
TEST_F(OnScreenLooksTest, TheLoadingLookStaysUntilTheLoadingPanelHidesBeforeTheHomeMenu) {
    StartFrom(content::kBootstrapScenePath);
    const engine::Color background = LumoFrameworkSettings().LoadingScreenBackground();
    bool shown = false, handedOver = false, hiding = false;
    for (int i = 0; i < 1200 && !hiding; ++i) {
        render_gl::Pixels frame = frames->Step();
        auto* panel = engine::FindObjectOfType<Lumoworks::PanelSystem::LoadingPanel>();
        hiding = panel && panel->IsDisappearing();
        auto* group = engine::FindObjectOfType<engine::CanvasGroup>();
        shown |= group && group->alpha() >= 1;
        handedOver |= !engine::SceneManager::GetSceneByName("LumoMainScene");
        if (!shown || hiding) continue;
        EXPECT_TRUE(Near(testsupport::PixelAt(frame, 4, 4), background))
            << "the loading background, frame " << i;
        auto* bar = engine::FindObjectOfType<Lumoworks::Framework::ProgressBar>();
        ASSERT_NE(bar, nullptr) << "frame " << i;
        const engine::Rect track = testsupport::ScreenBox(*bar->backgroundImage->rectTransform());
        const Color32 seen = testsupport::PixelAt(frame, static_cast<int>(track.xMax() - 8),
                                                  static_cast<int>(track.center().y));
        EXPECT_FALSE(Near(seen, background)) << "the bar's track, frame " << i;
    }
    EXPECT_TRUE(handedOver) << "the game's scenes took over";
    EXPECT_TRUE(hiding) << "the loading panel hides for the home menu";
}

// While the loading panel is up, its coloured mark fills the iris's hole without a seam. Halfway
// through its hide before the home menu, once the mark has faded and before the background does:
// inside the hole the screen is the scene's, around it the panel's background.
TEST_F(OnScreenLooksTest, TheLoadingIrisOpensAHoleOntoTheScene) {
    StartFrom(content::kBootstrapScenePath);
    const engine::Color background = LumoFrameworkSettings().LoadingScreenBackground();
    auto isBackground = [&](Color32 c) { return Near(c, background); };
    Lumoworks::PanelSystem::LoadingPanel* panel = nullptr;
    Lumoworks::PanelSystem::MaskFadePanelExtension* iris = nullptr;
    render_gl::Pixels frame;
    int closed = 0;
    for (int i = 0; i < 1500 && !iris; ++i) {
        frame = frames->Step();
        panel = engine::FindObjectOfType<Lumoworks::PanelSystem::LoadingPanel>();
        if (!panel) continue;
        auto* extension = panel->GetComponent<Lumoworks::PanelSystem::MaskFadePanelExtension>();
        ASSERT_NE(extension, nullptr);
        if (!panel->IsDisappearing()) {
            if (extension->coloredLoadingImage->color().a < 1 ||
                extension->backgroundImage->color().a < 1)
                continue;
            // Around the mark, a little wider than it.
            engine::Rect mark =
                testsupport::ScreenBox(*extension->coloredLoadingImage->rectTransform());
            mark = {mark.x - 4, mark.y - 4, mark.width + 8, mark.height + 8};
            EXPECT_EQ(testsupport::CountPixels(frame, mark, isBackground),
                      static_cast<int>(mark.width) * static_cast<int>(mark.height))
                << "the closed iris, frame " << i;
            ++closed;
        } else if (extension->coloredLoadingImage->color().a <= 0) {
            iris = extension;
        }
    }
    EXPECT_GT(closed, 0) << "the panel was seen up";
    ASSERT_NE(iris, nullptr) << "the loading panel hid";
    ASSERT_GE(iris->backgroundImage->color().a, 1.0f) << "the background has not begun to fade";

    const engine::Rect hole = testsupport::ScreenBox(*iris->loadingImage->rectTransform());
    const engine::Vector2 centre = hole.center();
    const float radius = hole.width / 2;
    // What the screen shows without the panel.
    auto* canvas = panel->GetComponent<engine::Canvas>();
    canvas->SetEnabled(false);
    const render_gl::Pixels scene = frames->Redraw();
    canvas->SetEnabled(true);
    // The caption and the bar stay over the hole until later.
    const engine::Rect view = testsupport::ScreenBox(
        *panel->GetComponentInChildren<Lumoworks::PanelSystem::FadePanelExtension>()
             ->RectTransform());

    int inside = 0, outside = 0, sceneDiffers = 0;
    for (int y = 0; y < frame.height; y += 5)
        for (int x = 0; x < frame.width; x += 5) {
            const float d = (engine::Vector2(float(x), float(y)) - centre).magnitude();
            const Color32 seen = testsupport::PixelAt(frame, x, y);
            const Color32 under = testsupport::PixelAt(scene, x, y);
            if (d < radius * 0.9f && !view.Contains({float(x), float(y)})) {
                ++inside;
                EXPECT_TRUE(std::abs(seen.r - under.r) <= 3 && std::abs(seen.g - under.g) <= 3 &&
                            std::abs(seen.b - under.b) <= 3)
                    << "the scene at " << x << ", " << y;
            } else if (d > radius * 1.1f) {
                ++outside;
                EXPECT_TRUE(Near(seen, background)) << "the background at " << x << ", " << y;
                sceneDiffers += !Near(under, background);
            }
        }
    EXPECT_GT(inside, 100) << "the hole is open, radius " << radius;
    EXPECT_GT(outside, 20) << "the hole is smaller than the screen, radius " << radius;
    EXPECT_GT(sceneDiffers, outside / 2) << "the background covers a scene that looks otherwise";
}

TEST_F(OnScreenLooksTest, ARewardPieceIsAGoldCoinWithARimAndAMark) {
    auto* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* coin = engine::Instantiate(
        engine::Templates::Find(content::kMoneyPieceTemplate), canvas->transform());
    ASSERT_NE(coin, nullptr);
    auto* rect = static_cast<engine::RectTransform*>(coin->transform());
    rect->SetAnchoredPosition({0, 0});
    render_gl::Pixels frame = frames->Step();
    const engine::Rect box = testsupport::ScreenBox(*rect);
    const engine::Vector2 c = box.center();
    const float radius = box.width / 2;
    auto at = [&](float dx, float dy) {
        return testsupport::PixelAt(frame, static_cast<int>(c.x + dx), static_cast<int>(c.y + dy));
    };
    EXPECT_TRUE(Near(at(0, 0), content::kCoinRim)) << "the mark in the middle";
    EXPECT_TRUE(Near(at(radius * 0.55f, 0), content::kCoinFace)) << "the gold face";
    EXPECT_TRUE(Near(at(-radius * 0.55f, radius * 0.2f), content::kCoinFace)) << "the gold face";
    EXPECT_TRUE(Near(at(0, -radius * 0.9f), content::kCoinRim)) << "the rim";
    EXPECT_FALSE(Near(at(radius * 0.95f, radius * 0.95f), content::kCoinRim)) << "round, no corner";
}

}  // namespace
