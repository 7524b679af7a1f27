/*
 * Links two switches to two flags and lets the OK button close the popup once both flags are true.
 * Init wires everything, and later switch changes run through ListenTo's handler into
 * UpdateButton, which refreshes the button sprite and can hide the warning. The button stays
 * tappable in its disabled look, since that tap is what brings up the warning.
 */
#include "framework/consent/popup_gdpr.h"

#include "engine/core/application.h"
#include "engine/ui/ui_image.h"
#include "framework/rich_text_format.h"

namespace Lumoworks::Framework::Consent {

void PopupGDPR::Init() {
    ListenTo(overFifteenToggle.get(), isOverFifteen);
    ListenTo(consentConfirmToggle.get(), isConsentGiven);
    if (okButton) okButton->onClick().Subscribe(lifetime(), [this] { OnOkButtonTap(); });
    SetWarningShown(false);
    UpdateButton();
    FormatWithProductName(headerText.get());
    FormatWithProductName(contentText.get());
}

void PopupGDPR::OnOkButtonTap() {
    if (BothOn())
        Close();
    else
        SetWarningShown(true);
}

void PopupGDPR::ListenTo(CustomUIToggle* toggle, bool& flag) {
    if (!toggle) return;
    // Shows the flag's current value before subscribing. The handler keeps a reference to the
    // flag, so the flag must be a member that lives as long as the popup.
    toggle->Initialize(flag);
    toggle->OnValueChanged.Subscribe(lifetime(), [this, &flag](bool isOn) {
        flag = isOn;
        UpdateButton();
    });
}

void PopupGDPR::UpdateButton() {
    // Hides the warning but does not bring it back: switching one off again changes the sprite,
    // and the warning waits for the next OK.
    if (BothOn()) SetWarningShown(false);
    if (!okButton) return;
    auto* image = dynamic_cast<engine::Image*>(okButton->targetGraphic());
    if (!image) image = okButton->GetComponent<engine::Image>();
    if (image) image->SetSprite(BothOn() ? buttonEnabledSprite : buttonDisabledSprite);
}

void PopupGDPR::SetWarningShown(bool shown) {
    if (warningText) warningText->SetActive(shown);
}

void PopupGDPR::FormatWithProductName(engine::Text* text) {
    if (!text) return;
    text->SetText(RichTextFormat::Format(text->text(), {engine::Application::productName()}, kTag));
}

}  // namespace Lumoworks::Framework::Consent
