// The consent popup: both switches before OK, the warning, the button's look and its texts.

#include "framework/consent/popup_gdpr.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/world.h"
#include "engine/ui/ui_text_layout.h"
#include "framework/consent/consent_fixture.h"
#include "framework/popups/lumo_popup_on_close_signal.h"

namespace {

using engine::World;
using Lumoworks::Framework::LumoPopupOnCloseSignal;
using Lumoworks::Framework::Consent::PopupGDPR;

// Each test opens a real popup and works its switches by tapping. The number of close signals on
// the bus shows whether OK was accepted.
class PopupGDPRTest : public testsupport::ConsentTest {
  protected:
    void SetUp() override {
        ConsentTest::SetUp();
        // The product name goes into the popup's texts, so it is set before a popup opens.
        engine::Application::SetProductInfo("Lumo Run", "1.0.0", "com.lumoworks.run", "Lumo");
        bus->Subscribe([this](const LumoPopupOnCloseSignal&) { ++closes; });
    }

    PopupGDPR* Open() {
        popupHandler->Show<PopupGDPR>(0);
        World::Step();  // starts
        // The list runs from oldest to newest, so the last entry is the popup just shown.
        return OpenConsentPopups().back();
    }

    static engine::SpriteRef ButtonSprite(PopupGDPR* popup) {
        return popup->okButton->GetComponent<engine::Image>()->sprite();
    }
    static bool WarningShown(PopupGDPR* popup) { return popup->warningText->activeSelf(); }

    int closes = 0;
};

TEST_F(PopupGDPRTest, OpensWithBothSwitchesOffTheButtonDisabledAndNoWarning) {
    PopupGDPR* popup = Open();
    // Each switch is checked in its state and in its look, since the sprite and the background
    // colour are set apart from the toggle's own value.
    for (auto* toggle : {popup->overFifteenToggle.get(), popup->consentConfirmToggle.get()}) {
        EXPECT_FALSE(toggle->GetComponent<engine::Toggle>()->isOn());
        EXPECT_EQ(toggle->midground->sprite(), toggle->offSprite);
        EXPECT_EQ(toggle->background->color(), toggle->offBG);
    }
    EXPECT_FALSE(popup->isOverFifteen);
    EXPECT_FALSE(popup->isConsentGiven);
    EXPECT_EQ(ButtonSprite(popup), popup->buttonDisabledSprite);
    EXPECT_FALSE(WarningShown(popup));
    EXPECT_EQ(popup->headerText->text(), "Welcome to Lumo Run!");
    EXPECT_EQ(popup->contentText->text(), "To play Lumo Run, confirm both.");
}

TEST_F(PopupGDPRTest, OkNeedsBothSwitchesAndWarnsUntilThen) {
    PopupGDPR* popup = Open();
    TapOk(popup);
    EXPECT_TRUE(WarningShown(popup));
    // One switch alone changes neither the warning nor the button. Only the change to both on
    // hides the warning, and only a refused OK shows it.
    Tap(popup->overFifteenToggle.get());
    EXPECT_TRUE(popup->isOverFifteen);
    EXPECT_TRUE(WarningShown(popup)) << "the warning keeps its state";
    EXPECT_EQ(ButtonSprite(popup), popup->buttonDisabledSprite);
    TapOk(popup);
    EXPECT_EQ(closes, 0) << "one switch is not enough";

    Tap(popup->consentConfirmToggle.get());
    EXPECT_TRUE(popup->isConsentGiven);
    EXPECT_FALSE(WarningShown(popup)) << "both on hides the warning";
    EXPECT_EQ(ButtonSprite(popup), popup->buttonEnabledSprite);

    // Switching one off again disables the button at once, but the warning waits for the next
    // refused tap on OK.
    Tap(popup->overFifteenToggle.get());
    EXPECT_FALSE(popup->isOverFifteen);
    EXPECT_EQ(ButtonSprite(popup), popup->buttonDisabledSprite);
    EXPECT_FALSE(WarningShown(popup)) << "still hidden";
    TapOk(popup);
    EXPECT_TRUE(WarningShown(popup));

    Tap(popup->overFifteenToggle.get());
    // The close destroys the popup, so the raw pointer must not be used after the tap. The Ref
    // turns false instead and can still be tested.
    engine::Ref<PopupGDPR> ref = popup;
    TapOk(popup);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(ref) << "closed";
    EXPECT_TRUE(OpenConsentPopups().empty());
}

TEST_F(PopupGDPRTest, TheProductNameIsShownAsItIs) {
    // The name holds both markup and a format placeholder. Neither may take effect: the tags must
    // show as text, and "{0}" must not be filled in a second time.
    engine::Application::SetProductInfo("<b>Run</b> {0}", "1.0.0", "com.lumoworks.run", "Lumo");
    PopupGDPR* popup = Open();
    // The comparison uses the characters left after rich text parsing, which is what the player
    // sees, and not the raw string.
    std::u32string shown = engine::ParseRichText(popup->headerText->text(), true).characters;
    // U+2060 is the invisible word joiner. It is removed so that the check covers only the visible
    // characters.
    std::erase(shown, U'\u2060');
    EXPECT_EQ(engine::ToUtf8(shown), "Welcome to <b>Run</b> {0}!");
}

}  // namespace
