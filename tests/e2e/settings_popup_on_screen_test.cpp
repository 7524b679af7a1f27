// The settings popup over the playing menu as a player sees it, drawn offscreen: each switch shows
// its state, the ball at the on side over green or at the off side over grey.

#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/ui_image.h"
#include "presentation/custom_toggle_button_behaviour.h"
#include "presentation/service_toggle_buttons.h"
#include "settings_fixture.h"
#include "support/offscreen_frames.h"
#include "support/screen_pixels.h"

namespace {

using engine::Color32;
using Lumoworks::UISystem::BaseToggleButton;
using Lumoworks::UISystem::CustomToggleButtonBehaviour;

// The limits leave room for smoothing and blending at the edges, so a pixel need not be pure
// white.
bool White(Color32 c) {
    return c.r > 220 && c.g > 220 && c.b > 220;
}
// Green has to lead both other channels: (80, 200, 90) passes, while white or grey, with channels
// about equal, does not.
bool Green(Color32 c) {
    return c.g > c.r + 60 && c.g > c.b + 40;
}
// The lower limit on red keeps black, such as an undrawn frame, from passing as the off colour.
bool Grey(Color32 c) {
    return !White(c) && !Green(c) && c.r > 40 && std::abs(c.r - c.g) < 20;
}

// The cast is unchecked, so the transform has to be one of a UI element.
engine::Vector2 Middle(const engine::Transform* t) {
    return testsupport::ScreenBox(*static_cast<const engine::RectTransform*>(t)).center();
}

// Replaces the base fixture's step, so that each frame run by its helpers, taps and waits
// included, is also drawn and kept in `frame`.
class SettingsPopupOnScreenTest : public testsupport::SettingsTest {
  protected:
    void SetUp() override {
        SettingsTest::SetUp();
        frames = std::make_unique<testsupport::OffscreenFrames>(540, 960);
        // The skip returns from here, so step keeps its default and the test body does not run;
        // TearDown still does.
        if (!frames->available()) GTEST_SKIP() << "No display can be opened (run under xvfb-run)";
        step = [this] { frame = frames->Step(); };
    }
    void TearDown() override {
        // The renderer goes before the game it draws. The step set above uses it, so no frame may
        // be run after this.
        frames.reset();
        SettingsTest::TearDown();
    }

    // The ball's side and the track's colour beside it, where the ball is not.
    void ExpectShows(const BaseToggleButton& toggle, bool on, const char* what) {
        // A failed assertion leaves only this helper; the calling test goes on to its next switch.
        auto* look = toggle.GetComponent<CustomToggleButtonBehaviour>();
        ASSERT_NE(look, nullptr) << what;
        const engine::Vector2 ball =
            Middle(on ? look->ballOnPosition.get() : look->ballOffPosition.get());
        const engine::Vector2 free =
            Middle(on ? look->ballOffPosition.get() : look->ballOnPosition.get());
        const engine::Rect track =
            testsupport::ScreenBox(*toggle.GetComponent<engine::Image>()->rectTransform());
        const auto at = [&](engine::Vector2 p) {
            return testsupport::PixelAt(frame, static_cast<int>(p.x), static_cast<int>(p.y));
        };
        EXPECT_TRUE(White(at(ball))) << what << ": the ball";
        // Between the free place and the track's end, clear of the label.
        const engine::Vector2 bare{free.x + (free.x < ball.x ? -1 : 1) * track.width * 0.15f,
                                   free.y + track.height * 0.35f};
        // With the free place at x 260, the ball at 300 and a track 80 wide and 40 high, the
        // sample is 12 to the left and 14 off the middle: (248, y + 14).
        EXPECT_TRUE(on ? Green(at(bare)) : Grey(at(bare))) << what << ": the track";
        EXPECT_FALSE(White(at(free))) << what << ": no ball on the other side";
    }

    std::unique_ptr<testsupport::OffscreenFrames> frames;
    // The last frame drawn. After a change, frames have to be run before ExpectShows can see it.
    render_gl::Pixels frame;
};

TEST_F(SettingsPopupOnScreenTest, TheThreeSwitchesShowTheirStates) {
    ASSERT_TRUE(StartPlaying());
    // The level is reached, so from here on only the test's own finger touches the screen.
    withBot = false;
    auto* popup = OpenSettings();
    ASSERT_NE(popup, nullptr);
    auto* sound = popup->GetComponentInChildren<Lumoworks::UISystem::ToggleSoundButton>();
    auto* music = popup->GetComponentInChildren<Lumoworks::UISystem::ToggleMusicButton>();
    auto* haptic = popup->GetComponentInChildren<Lumoworks::UISystem::ToggleHapticButton>();
    ASSERT_TRUE(sound && music && haptic);
    RunFrames(2);
    ExpectShows(*sound, true, "sound");
    ExpectShows(*music, true, "music");
    ExpectShows(*haptic, true, "vibration");

    Tap(*music);
    RunFrames(30);  // the switch slides
    // All three are checked again, to show that the tap changed the music switch and left its
    // neighbours alone.
    ExpectShows(*sound, true, "sound");
    ExpectShows(*music, false, "music off");
    ExpectShows(*haptic, true, "vibration");
}

}  // namespace
