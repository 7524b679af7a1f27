/*
 * Taps button components and compares the sounds, haptic pulses, log lines and events that follow
 * with expected lists. The fixture supplies Make, Tap and the recorders that Sounded and Pulsed
 * read, and they keep adding up until ClearRecords empties them. Settings that differ only in
 * value sit in tables run by one loop, whose messages identify the row that failed. DefaultButton
 * is tested with all its outputs together, ButtonSound and ButtonHaptic each for its single
 * output.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "presentation/button_fixture.h"
#include "presentation/button_haptic.h"
#include "presentation/button_sound.h"
#include "presentation/default_button.h"

namespace {

using namespace buttontest;
using haptics::HapticPattern;
using Lumoworks::UISystem::ButtonHaptic;
using Lumoworks::UISystem::ButtonSound;
using Lumoworks::UISystem::DefaultButton;

// Comparing the three counts as one value makes a surplus press or release fail a case just as a
// missing click does.
struct Raised {
    int clicks = 0, downs = 0, ups = 0;
    friend bool operator==(const Raised&, const Raised&) = default;
};

// The handlers hold the counters by shared_ptr, so the counts stay valid after this function
// returns and for as long as a subscription lives. Call it before the tap, because earlier events
// are not counted.
std::shared_ptr<Raised> Count(DefaultButton& button) {
    auto raised = std::make_shared<Raised>();
    button.OnPointerClickEvent().Subscribe(button.lifetime(), [raised] { ++raised->clicks; });
    button.OnPointerDownEvent().Subscribe(button.lifetime(), [raised] { ++raised->downs; });
    button.OnPointerUpEvent().Subscribe(button.lifetime(), [raised] { ++raised->ups; });
    return raised;
}

// Keeps only the click lines, in order, so unrelated log output cannot upset the comparison.
std::vector<std::string> ClickLines(const engine::LogCapture& log) {
    std::vector<std::string> lines;
    for (const auto& e : log.Entries())
        if (e.message.starts_with("Button clicked")) lines.push_back(e.message);
    return lines;
}

TEST_F(ButtonTest, ATapSoundsAndPulsesAlwaysAndClicksOnlyWhenInteractable) {
    struct Case {
        const char* what;
        bool interactable;
        bool sounds;  // click, down and up sounds
        bool haptic;
        bool logs;
        // Left empty, the log line falls back to "DefaultButton".
        std::string description;
        Names sounded;
        Pulses pulsed;
        std::vector<std::string> lines;
        // Filled in the order clicks, downs, ups: {0, 1, 1} is a press and a release without a
        // click.
        Raised raised;
    };
    // A button that is not interactable still sounds its press and release, but ButtonInactive
    // replaces ButtonTap, the pulse becomes Warning, and neither a click nor a log line follows
    // even with logging on. The "all off" rows show that the events do not depend on the feedback
    // flags.
    const Case cases[] = {
        {"defaults",
         true,
         true,
         true,
         true,
         "",
         Names{Common::ButtonDown, Common::ButtonUp, Common::ButtonTap},
         Pulses{HapticPattern::Selection},
         {"Button clicked: DefaultButton"},
         {1, 1, 1}},
        {"described",
         true,
         true,
         true,
         true,
         "Play",
         Names{Common::ButtonDown, Common::ButtonUp, Common::ButtonTap},
         Pulses{HapticPattern::Selection},
         {"Button clicked: Play"},
         {1, 1, 1}},
        {"not interactable",
         false,
         true,
         true,
         true,
         "",
         Names{Common::ButtonDown, Common::ButtonUp, Common::ButtonInactive},
         Pulses{HapticPattern::Warning},
         {},
         {0, 1, 1}},
        {"all off", true, false, false, false, "", Names{}, Pulses{}, {}, {1, 1, 1}},
        {"all off, not interactable",
         false,
         false,
         false,
         false,
         "",
         Names{},
         Pulses{},
         {},
         {0, 1, 1}},
    };
    for (const Case& c : cases) {
        auto* button = Make<DefaultButton>();
        button->SetInteractable(c.interactable);
        button->playClickSound = button->playDownSound = button->playUpSound = c.sounds;
        button->triggerHaptic = c.haptic;
        button->logEvent = c.logs;
        button->description = c.description;
        auto raised = Count(*button);
        // Drops whatever set-up or the previous row recorded. The log capture is likewise new for
        // each row.
        ClearRecords();
        engine::LogCapture log;
        Tap(*button);
        EXPECT_EQ(button->IsInteractable(), c.interactable) << c.what;
        EXPECT_EQ(Sounded(), c.sounded) << c.what;
        EXPECT_EQ(Pulsed(), c.pulsed) << c.what;
        EXPECT_EQ(ClickLines(log), c.lines) << c.what;
        EXPECT_EQ(*raised, c.raised) << c.what;
    }
}

// Writes the flag on one side and reads it on the other, in both directions, so a separate copy
// kept by either component would fail.
TEST_F(ButtonTest, InteractabilityIsTheEngineButtonsFlag) {
    auto* button = Make<DefaultButton>();
    auto* engineButton = button->GetComponent<engine::Button>();
    button->SetIsInteractable(false);
    EXPECT_FALSE(engineButton->interactable());
    engineButton->SetInteractable(true);
    EXPECT_TRUE(button->IsInteractable());
    button->SetActive(false);
    EXPECT_FALSE(button->gameObject()->activeSelf());
}

TEST_F(ButtonTest, WithoutASoundServiceAButtonIsSilentAndQuiet) {
    // The service goes before the button is made, so the button never has one to find.
    engine::Destroy(sounds->gameObject());
    auto* button = Make<DefaultButton>();
    engine::LogCapture log;
    Tap(*button);
    EXPECT_TRUE(Sounded().empty());
    EXPECT_EQ(Pulsed(), Pulses{HapticPattern::Selection});
    // Lines below Warning are allowed, since the tap still logs its click.
    for (const auto& e : log.Entries())
        EXPECT_LT(e.level, engine::LogLevel::Warning) << e.message;
}

TEST_F(ButtonTest, ThePlainButtonSoundTapsWhenTheButtonClicksAndOnPressAndReleaseWhenAsked) {
    struct Case {
        bool down, up, tap, interactable;
        Names sounded;
    };
    // The second row fixes the order: down, up, then tap. The third shows that a click stays
    // silent when only the press sound is asked for.
    const Case cases[] = {
        {false, false, true, true, {Common::ButtonTap}},
        {true, true, true, true, {Common::ButtonDown, Common::ButtonUp, Common::ButtonTap}},
        {true, false, false, true, {Common::ButtonDown}},
        {false, false, true, false, {}},  // the button takes no click
    };
    for (const Case& c : cases) {
        auto* sound = Make<ButtonSound>();
        sound->playDownSound = c.down;
        sound->playUpSound = c.up;
        sound->playTapSound = c.tap;
        sound->GetComponent<engine::Button>()->SetInteractable(c.interactable);
        engine::World::RunFrames(1);
        ClearRecords();
        Tap(*sound);
        EXPECT_EQ(Sounded(), c.sounded) << c.down << c.up << c.tap << c.interactable;
    }
    auto* defaults = Make<ButtonSound>();
    EXPECT_TRUE(defaults->playTapSound);
    EXPECT_FALSE(defaults->playDownSound || defaults->playUpSound);
}

TEST_F(ButtonTest, ThePlainButtonHapticPulsesOnPressAndOnRelease) {
    auto* soft = Make<ButtonHaptic>();
    auto* heavy = Make<ButtonHaptic>();
    heavy->hapticType = HapticPattern::HeavyImpact;
    Tap(*soft);
    Tap(*heavy);
    // One tap gives two equal pulses, one for the press and one for the release, so two taps give
    // four. The first pair shows that SoftImpact is the default.
    EXPECT_EQ(Pulsed(), (Pulses{HapticPattern::SoftImpact, HapticPattern::SoftImpact,
                                HapticPattern::HeavyImpact, HapticPattern::HeavyImpact}));
    data->SetIsHapticEnabled(false);
    // Without this the four earlier pulses would still be in the list. The same button is tapped
    // again, so the setting must take effect on one that already exists.
    ClearRecords();
    Tap(*soft);
    EXPECT_TRUE(Pulsed().empty()) << "haptics off";
}

}  // namespace
