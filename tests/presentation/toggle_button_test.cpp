/*
 * Taps toggle buttons in a simulated world and checks the sounds, haptics, events, saved values
 * and look that follow. Service-backed toggles take their state from a switch that must be set
 * before they start, while the default toggle gets its state through Initialize. Events gather in
 * one list on the fixture and sounds in the base fixture's records, so a test clears what setup
 * left behind before the tap it measures. The last test leaves sound aside and compares each
 * visual part with the state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/save_service.h"
#include "engine/core/world.h"
#include "engine/ui/ui_text.h"
#include "presentation/button_fixture.h"
#include "presentation/default_toggle_button.h"
#include "presentation/music_service.h"
#include "presentation/service_toggle_buttons.h"

namespace {

using namespace buttontest;
using engine::Color;
using engine::World;
using haptics::HapticPattern;
using Lumoworks::SaveSystem::SaveService;
using namespace Lumoworks::UISystem;

// Adds a music service and an on/off event log to the base fixture. gtest builds a new fixture for
// each test, so the log starts empty every time.
class ToggleButtonTest : public ButtonTest {
  protected:
    void SetUp() override {
        ButtonTest::SetUp();
        music = GameObject::Create("Music")->AddComponent<Lumoworks::MusicSystem::MusicService>();
    }
    // Only the click's own sound.
    template <class T>
    T* MakeToggle() {
        // The press and release sounds are switched off so that Sounded() holds just what the
        // click plays. Both subscriptions come before the frame is run, so events raised while the
        // toggle starts are logged too.
        T* toggle = Make<T>();
        toggle->playDownSound = toggle->playUpSound = false;
        toggle->OnToggleOnEvent().Subscribe([this] { events_.push_back("on"); });
        toggle->OnToggleOffEvent().Subscribe([this] { events_.push_back("off"); });
        // The toggle starts in this frame and reads its switch, so callers must set the service's
        // value before calling MakeToggle.
        World::RunFrames(1);
        return toggle;
    }

    Lumoworks::MusicSystem::MusicService* music = nullptr;
    std::vector<std::string> events_;
};

// The values double as indices into the keys array of the first test, so the two orders must stay
// the same.
enum class Kind { Default, Sound, Music, Haptic };

TEST_F(ToggleButtonTest, AClickSoundsTheStateTheToggleHasWhenItsSoundPlays) {
    struct Case {
        Kind kind;
        bool before;
        Names sounded;
    };
    const Case cases[] = {
        // Its own state flips after the sound: the sound of the state before.
        {Kind::Default, false, {Common::ButtonDisabled}},
        {Kind::Default, true, {Common::ButtonEnabled}},
        // The switch flips first: the sound of the new state (none once sound is off).
        {Kind::Sound, false, {Common::ButtonEnabled}},
        {Kind::Sound, true, {}},
        {Kind::Music, false, {Common::ButtonEnabled}},
        {Kind::Music, true, {Common::ButtonDisabled}},
        {Kind::Haptic, false, {Common::ButtonEnabled}},
        {Kind::Haptic, true, {Common::ButtonDisabled}},
    };
    // Indexed by Kind. The null entry belongs to the default toggle, for which the check of the
    // saved value is skipped.
    const char* keys[] = {nullptr, "Lumo.SoundService.IsSoundEnabled",
                          "Lumo.MusicService.IsMusicEnabled", "Lumo.DataService.IsHapticEnabled"};
    for (const Case& c : cases) {
        const int k = static_cast<int>(c.kind);
        const std::string what = std::to_string(k) + (c.before ? " on" : " off");
        BaseToggleButton* toggle = nullptr;
        switch (c.kind) {
            case Kind::Default:
                toggle = MakeToggle<DefaultToggleButton>();
                // The default toggle has no service behind it, so its state is given after it has
                // started. The other three kinds set the service first and make the toggle second.
                toggle->Initialize(c.before);
                break;
            case Kind::Sound:
                sounds->SetIsSoundEnabled(c.before);
                toggle = MakeToggle<ToggleSoundButton>();
                break;
            case Kind::Music:
                music->SetIsMusicEnabled(c.before);
                toggle = MakeToggle<ToggleMusicButton>();
                break;
            case Kind::Haptic:
                data->SetIsHapticEnabled(c.before);
                toggle = MakeToggle<ToggleHapticButton>();
                break;
        }
        // Confirms the starting state; without it, a toggle that ignored its switch could pass or
        // fail the later checks for the wrong reason.
        EXPECT_EQ(toggle->ToggleState(), c.before) << what;
        // Making and initializing the toggle may leave entries behind, so both logs are emptied
        // right before the tap.
        events_.clear();
        ClearRecords();
        Tap(*toggle);
        EXPECT_EQ(Sounded(), c.sounded) << what;
        EXPECT_EQ(toggle->ToggleState(), !c.before) << what;
        EXPECT_EQ(events_, std::vector<std::string>{c.before ? "off" : "on"}) << what;
        // The old state goes in as the second argument, so getting it straight back fails: only a
        // flipped value under the key passes.
        if (keys[k]) EXPECT_EQ(SaveService::Get<bool>(keys[k], c.before), !c.before) << what;
        // The case that starts with sound on ends with sound off. Left that way, the music and
        // haptic cases after it would record no sounds.
        sounds->SetIsSoundEnabled(true);
    }
}

TEST_F(ToggleButtonTest, ANonInteractableToggleSoundsInactiveWarnsRaisesNoClickAndStillToggles) {
    auto* toggle = MakeToggle<DefaultToggleButton>();
    int clicks = 0;
    // Counts the plain click event apart from the on/off events, as the two behave differently
    // here: the count stays 0 while "on" is still raised.
    toggle->OnPointerClickEvent().Subscribe([&] { ++clicks; });
    toggle->SetInteractable(false);
    ClearRecords();
    Tap(*toggle);
    EXPECT_EQ(Sounded(), Names{Common::ButtonInactive});
    EXPECT_EQ(Pulsed(), Pulses{HapticPattern::Warning});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(toggle->ToggleState());
    EXPECT_EQ(events_, std::vector<std::string>{"on"});
}

TEST_F(ToggleButtonTest,
       TheSoundToggleShowsTheSwitchWhenItStartsAndAfterAChangeElsewhereOnTheNextClick) {
    sounds->SetIsSoundEnabled(false);
    // Make is used instead of MakeToggle because the label has to be in place before the first
    // frame, when the toggle writes its starting text.
    auto* toggle = Make<ToggleSoundButton>();
    toggle->useText = true;
    toggle->buttonText = toggle->gameObject()->AddComponent<engine::Text>();
    World::RunFrames(1);
    EXPECT_EQ(toggle->buttonText->text(), "OFF");
    sounds->SetIsSoundEnabled(true);  // elsewhere
    EXPECT_EQ(toggle->buttonText->text(), "OFF") << "the look waits for a click";
    // The tap flips the service's value, not the state on show: the switch is on by now, so it
    // goes off and the label stays "OFF". The second tap turns it on and the label follows.
    Tap(*toggle);
    EXPECT_FALSE(sounds->IsSoundEnabled());
    EXPECT_EQ(toggle->buttonText->text(), "OFF");
    Tap(*toggle);
    EXPECT_EQ(toggle->buttonText->text(), "ON");
}

// The parts of the look, each only when in use and when what it needs is there.
TEST_F(ToggleButtonTest, TheLookShowsTheStateWithThePartsInUseAndSkipsMissingOnes) {
    // Which parts a case gives the toggle, as opposed to the use flags, which say what it is asked
    // to show.
    struct Look {
        bool icon = false, sprites = false, label = false, objects = false;
    };
    struct Case {
        const char* what;
        bool useColor, useIcon, useText, useObject;
        Look has;
    };
    const Case cases[] = {
        {"colour", true, false, false, false, {true, false, false, false}},
        {"colour without an icon", true, false, false, false, {}},
        {"sprites", false, true, false, false, {true, true, false, false}},
        {"sprites without sprites", false, true, false, false, {true, false, false, false}},
        {"text", false, false, true, false, {false, false, true, false}},
        {"text without a label", false, false, true, false, {}},
        {"objects", false, false, false, true, {false, false, false, true}},
        {"everything", true, true, true, true, {true, true, true, true}},
        {"nothing in use", false, false, false, false, {true, true, true, true}},
    };
    // Two separate sprite objects, shared by all cases, so the comparison further down tells them
    // apart by pointer.
    auto on = std::make_shared<engine::Sprite>();
    auto off = std::make_shared<engine::Sprite>();
    for (const Case& c : cases) {
        auto* toggle = Make<DefaultToggleButton>();
        toggle->useColor = c.useColor;
        toggle->useIcon = c.useIcon;
        toggle->useText = c.useText;
        toggle->useObject = c.useObject;
        engine::Transform* t = toggle->transform();
        if (c.has.icon)
            toggle->buttonIcon = GameObject::Create("Icon", t)->AddComponent<engine::Image>();
        if (c.has.sprites) {
            toggle->enabledIcon = on;
            toggle->disabledIcon = off;
        }
        if (c.has.label)
            toggle->buttonText = GameObject::Create("Label", t)->AddComponent<engine::Text>();
        if (c.has.objects) {
            toggle->enabledObject = GameObject::Create("Enabled", t);
            toggle->disabledObject = GameObject::Create("Disabled", t);
        }
        // A part is required when a flag needs it and it is missing. "colour without an icon"
        // gives (true || false) && !false, so true; "nothing in use" gives false.
        EXPECT_EQ(toggle->IsButtonIconRequired(), (c.useColor || c.useIcon) && !c.has.icon)
            << c.what;
        EXPECT_EQ(toggle->IsButtonTextRequired(), c.useText && !c.has.label) << c.what;
        toggle->Initialize(false);
        // The state starts off, so the order must be on, then off. The first step goes through a
        // tap and the second calls OnToggle directly, which covers both ways in.
        for (bool state : {true, false}) {
            if (state)
                Tap(*toggle);
            else
                toggle->OnToggle();
            const std::string what = std::string(c.what) + (state ? " on" : " off");
            ASSERT_EQ(toggle->ToggleState(), state) << what;
            // A part the case left out is null and its checks are skipped; such a row then shows
            // that toggling works without it.
            if (engine::Image* icon = toggle->buttonIcon.get()) {
                EXPECT_EQ(icon->gameObject()->activeSelf(), c.useColor || c.useIcon) << what;
                const Color white = Color::white();
                // With colour not in use the icon stays white in both states, even though the
                // toggle has both colours set.
                EXPECT_EQ(icon->color(), !c.useColor ? white
                                         : state     ? toggle->enabledColor
                                                     : toggle->disabledColor)
                    << what;
                // A sprite is expected only if icons are in use and sprites were given. "nothing
                // in use" has sprites but no flag, so it expects null.
                EXPECT_EQ(icon->sprite(), c.useIcon && c.has.sprites ? (state ? on : off) : nullptr)
                    << what;
            }
            if (engine::Text* label = toggle->buttonText.get()) {
                EXPECT_EQ(label->gameObject()->activeSelf(), c.useText) << what;
                EXPECT_EQ(label->text(), !c.useText ? "" : state ? "ON" : "OFF") << what;
            }
            // Both objects are created together, so testing one is enough before using the other.
            if (toggle->enabledObject) {
                EXPECT_EQ(toggle->enabledObject->activeSelf(), c.useObject && state) << what;
                EXPECT_EQ(toggle->disabledObject->activeSelf(), c.useObject && !state) << what;
            }
        }
    }
}

}  // namespace
