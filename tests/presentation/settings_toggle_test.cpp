/*
 * Follows two kinds of toggle through their animations: a settings button that folds an area out
 * and in, and a switch whose ball, background and labels show its state. The first fixture records
 * the on and off events of one button; the second builds switches on request and compares the
 * whole look with the values for on or off. Tests click with Tap, then step game time to moments
 * just before, within or after an animation. RunTo takes an absolute time, so they add their waits
 * to a time read from the clock.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "presentation/button_fixture.h"
#include "presentation/custom_toggle_button_behaviour.h"
#include "presentation/default_toggle_button.h"
#include "presentation/toggle_settings_button.h"

namespace {

using namespace buttontest;
using engine::Color;
using engine::RectTransform;
using engine::Time;
using engine::Vector2;
using engine::World;
using Lumoworks::UISystem::CustomToggleButtonBehaviour;
using Lumoworks::UISystem::DefaultToggleButton;
using Lumoworks::UISystem::ToggleSettingsButton;

// Runs the frame loop until that much game time has passed since the start of the test.
void RunTo(float seconds) {
    // Uses scaled game time, as the toggles do. A target already reached returns without running a
    // frame.
    World::RunUntil([seconds] { return Time::time() >= seconds - 1e-4f; });
}

class SettingsToggleTest : public ButtonTest {
  protected:
    void SetUp() override {
        ButtonTest::SetUp();
        // The area hangs under the canvas and not under the toggle, so it survives when the toggle
        // is destroyed. Its closed height is 128 and it unfolds to 256.
        area = uitest::MakeRect("Area", canvas->transform(), {.sizeDelta = {128, 128}});
        toggle = Make<ToggleSettingsButton>();
        toggle->iconTransform = uitest::MakeRect("Icon", toggle->transform());
        toggle->parentTransform = area;
        toggle->OnToggleOnEvent().Subscribe([this] { events_.push_back("on"); });
        toggle->OnToggleOffEvent().Subscribe([this] { events_.push_back("off"); });
        // One frame lets the components start before a test clicks.
        World::RunFrames(1);
    }
    float IconTurn() const { return toggle->iconTransform->localEulerAngles().z; }
    bool Open() const { return toggle->ToggleState(); }

    RectTransform* area = nullptr;
    ToggleSettingsButton* toggle = nullptr;
    std::vector<std::string> events_;
};

TEST_F(SettingsToggleTest, AClickFoldsTheAreaOutAndItFoldsInByItselfFiveSecondsLater) {
    EXPECT_FALSE(Open()) << "closed at start";
    const float opened = Time::time();
    Tap(*toggle);
    EXPECT_TRUE(Open());
    EXPECT_EQ(events_, std::vector<std::string>{"on"});
    RunTo(opened + 0.15f);
    const Vector2 halfway = area->sizeDelta();
    EXPECT_GT(halfway.y, 128);
    EXPECT_LT(halfway.y, 256);
    // Holds halfway through the animation only if the height is rounded at each step.
    EXPECT_EQ(halfway.y, std::round(halfway.y)) << "whole units";
    RunTo(opened + 0.35f);
    uitest::ExpectNear(area->sizeDelta(), {128, 256});
    // Adding 360 before the remainder brings both signs of a half turn together: -180 and 180 each
    // come out as 180.
    EXPECT_NEAR(std::fmod(IconTurn() + 360, 360), 180, 0.1f) << "half a turn";

    RunTo(opened + 4.95f);
    EXPECT_TRUE(Open());
    RunTo(opened + 5.05f);
    EXPECT_FALSE(Open());
    // Only a click that closes the area raises "off"; the timed fold-in changes the state
    // silently.
    EXPECT_EQ(events_, std::vector<std::string>{"on"}) << "folding in by itself raises nothing";
    RunTo(opened + 5.5f);
    uitest::ExpectNear(area->sizeDelta(), {128, 128});
    EXPECT_NEAR(std::fmod(IconTurn() + 360, 360), 0, 0.1f);
}

TEST_F(SettingsToggleTest, ReopeningStartsTheWaitAgain) {
    Tap(*toggle);
    const float first = Time::time();
    // The first wait would end at 5 s. Closing at 2 s and reopening at 3 s has to move the end to
    // 8 s.
    RunTo(first + 2);
    Tap(*toggle);
    EXPECT_FALSE(Open());
    EXPECT_EQ(events_, (std::vector<std::string>{"on", "off"}));
    RunTo(first + 3);
    Tap(*toggle);
    const float second = Time::time();
    // This is 7.95 s after the first click, well past the end of the first wait, so an uncancelled
    // one would have closed the area.
    RunTo(second + 4.95f);
    EXPECT_TRUE(Open()) << "the first wait was cancelled";
    RunTo(second + 5.05f);
    EXPECT_FALSE(Open());
}

TEST_F(SettingsToggleTest, ATurnStillUnderWayEndsOnAWholeHalfTurn) {
    Tap(*toggle);
    // Three frames are about 0.05 s, too short for the turn to finish, so the second click
    // interrupts it.
    World::RunFrames(3);
    Tap(*toggle);
    RunTo(Time::time() + 0.5f);
    // A half turn added to the interrupted angle would end askew; the icon has to come to rest
    // where it began.
    EXPECT_NEAR(std::fmod(IconTurn() + 360, 360), 0, 0.1f);
    uitest::ExpectNear(area->sizeDelta(), {128, 128});
}

// The area lives on; the toggle goes with its popup while the area is open.
TEST_F(SettingsToggleTest, TheFoldInDiesWithTheToggle) {
    Tap(*toggle);
    RunTo(Time::time() + 1);
    engine::Destroy(toggle->gameObject());
    // Longer than the five-second wait, so a fold-in that survived the toggle would have shrunk
    // the area by now.
    RunTo(Time::time() + 6);
    uitest::ExpectNear(area->sizeDelta(), {128, 256});
}

class SwitchLookTest : public ButtonTest {
  protected:
    struct Switch {
        DefaultToggleButton* toggle;
        CustomToggleButtonBehaviour* look;
    };
    Switch MakeSwitch(bool on) {
        // The scope spans the whole wiring, so the look does not start while its fields are still
        // unset.
        engine::World::BuildScope build;
        auto* toggle = Make<DefaultToggleButton>();
        // The state is set before the look is added, so the look finds it in place when it starts.
        toggle->Initialize(on);
        auto* look = toggle->gameObject()->AddComponent<CustomToggleButtonBehaviour>();
        engine::Transform* t = toggle->transform();
        look->background = toggle->GetComponent<engine::Image>();
        look->ball = GameObject::Create("Ball", t)->transform();
        look->ballOnPosition = GameObject::Create("OnPlace", t)->transform();
        look->ballOnPosition->SetLocalPosition({30, 0, 0});
        look->ballOffPosition = GameObject::Create("OffPlace", t)->transform();
        look->ballOffPosition->SetLocalPosition({-30, 0, 0});
        look->onText = GameObject::Create("On", t)->AddComponent<engine::Text>();
        look->offText = GameObject::Create("Off", t)->AddComponent<engine::Text>();
        // Alpha of the label that does not apply: a switch that is on shows its on text at 1 and
        // its off text at 0.3.
        look->fadeTextAmount = 0.3f;
        look->onBackgroundColor = Color(0, 1, 0, 1);
        look->offBackgroundColor = Color(0.5f, 0.5f, 0.5f, 1);
        return {toggle, look};
    }
    static void ExpectLook(const CustomToggleButtonBehaviour& look, bool on,
                           const std::string& what) {
        // Ball, background and both labels must agree on one state, so a look that is partly
        // updated fails as well.
        EXPECT_NEAR(look.ball->localPosition().x, on ? 30 : -30, 1e-3f) << what;
        EXPECT_EQ(look.background->color(), on ? look.onBackgroundColor : look.offBackgroundColor)
            << what;
        EXPECT_NEAR(look.onText->color().a, on ? 1 : 0.3f, 1e-3f) << what;
        EXPECT_NEAR(look.offText->color().a, on ? 0.3f : 1, 1e-3f) << what;
    }
};

TEST_F(SwitchLookTest, ItStartsInTheLookOfTheState) {
    for (bool on : {true, false}) {
        Switch s = MakeSwitch(on);
        // One frame is far shorter than the slide, so the look must be applied at once on start
        // and not animated.
        World::RunFrames(1);
        ExpectLook(*s.look, on, on ? "on" : "off");
    }
}

TEST_F(SwitchLookTest, AClickSlidesTheBallAfterAShortDelay) {
    Switch s = MakeSwitch(false);
    World::RunFrames(1);
    const float clicked = Time::time();
    Tap(*s.toggle);
    // Still inside the 0.05 s delay that comes before the slide.
    RunTo(clicked + 0.04f);
    ExpectLook(*s.look, false, "still waiting");
    // The slide lasts 0.2 s after the delay, so this is its middle.
    RunTo(clicked + 0.15f);
    EXPECT_GT(s.look->ball->localPosition().x, -30);
    EXPECT_LT(s.look->ball->localPosition().x, 30);
    // The labels take 0.65 of the slide: 0.05 + 0.2 * 0.65 = 0.18 s, with 0.02 s to spare. The
    // ball is still moving until 0.25 s.
    RunTo(clicked + 0.05f + 0.2f * 0.65f + 0.02f);
    EXPECT_NEAR(s.look->onText->color().a, 1, 1e-3f) << "the labels are done first";
    EXPECT_NEAR(s.look->offText->color().a, 0.3f, 1e-3f);
    RunTo(clicked + 0.3f);
    ExpectLook(*s.look, true, "on");
    Tap(*s.toggle);
    RunTo(Time::time() + 0.3f);
    ExpectLook(*s.look, false, "off again");
}

TEST_F(SwitchLookTest, ADisabledLookDoesNotFollowTheToggle) {
    Switch s = MakeSwitch(false);
    World::RunFrames(1);
    s.look->SetEnabled(false);
    // The toggle itself turns on here while the look stays off, so the two disagree from now on.
    Tap(*s.toggle);
    RunTo(Time::time() + 0.3f);
    ExpectLook(*s.look, false, "disabled");
    // Enabling subscribes again but does not catch up with the missed change.
    s.look->SetEnabled(true);
    EXPECT_EQ(s.toggle->OnToggleOffEvent().Count(), 1) << "listening again, once";
    // Turns the toggle back off, which is what the look already shows, so nothing moves.
    Tap(*s.toggle);
    RunTo(Time::time() + 0.3f);
    ExpectLook(*s.look, false, "enabled again");
    Tap(*s.toggle);
    RunTo(Time::time() + 0.3f);
    ExpectLook(*s.look, true, "following again");
}

}  // namespace
