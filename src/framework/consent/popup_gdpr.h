#pragma once
// The consent popup: two switches (over fifteen, consent confirmed) that must both be on before
// OK closes it; OK with a switch off shows the warning. Its header and content texts are formats
// with the product name as {0}. Init wires the OK button to OnOkButtonTap.

#include "engine/core/game_object.h"
#include "engine/io/resources.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"
#include "framework/consent/custom_ui_toggle.h"
#include "framework/popups/lumo_popup.h"

namespace Lumoworks::Framework::Consent {

class PopupGDPR : public LumoPopup {
  public:
    static constexpr const char* kTag = "PopupGDPR";

    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::Text> contentText;
    engine::Ref<engine::Button> okButton;
    engine::Ref<CustomUIToggle> overFifteenToggle;
    engine::Ref<CustomUIToggle> consentConfirmToggle;
    engine::Ref<engine::GameObject> warningText;
    engine::SpriteRef buttonEnabledSprite;
    engine::SpriteRef buttonDisabledSprite;

    bool isOverFifteen = false;
    bool isConsentGiven = false;

    // Closes the popup when both switches are on; shows the warning otherwise.
    void OnOkButtonTap();

  protected:
    void Init() override;

  private:
    void ListenTo(CustomUIToggle* toggle, bool& flag);
    bool BothOn() const { return isOverFifteen && isConsentGiven; }
    void UpdateButton();
    void SetWarningShown(bool shown);
    void FormatWithProductName(engine::Text* text);
};

}  // namespace Lumoworks::Framework::Consent
