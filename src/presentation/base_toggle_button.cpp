/*
 * Turns a left click into a state flip, an event and a redraw of the parts in use. Each Update
 * method reads ToggleState() afresh and returns early if its option is off or a reference is
 * missing.
 */
#include "presentation/base_toggle_button.h"

#include "presentation/sound_type.h"
#include "presentation/ui_sound.h"

namespace Lumoworks::UISystem {

// Raises no toggle event, so setting the starting state does not look like a click.
void BaseToggleButton::Initialize(bool state) {
    SetToggleState(state);
    if (buttonIcon) buttonIcon->gameObject()->SetActive(useIcon || useColor);
    if (buttonText) buttonText->gameObject()->SetActive(useText);
    // Both objects go on here; UpdateObject then switches one of them off, provided both are set.
    if (enabledObject) enabledObject->SetActive(useObject);
    if (disabledObject) disabledObject->SetActive(useObject);
    UpdateButton();
}

void BaseToggleButton::OnPointerClick(engine::PointerEventData& eventData) {
    if (eventData.button != engine::PointerButton::Left) return;
    BaseButton::OnPointerClick(eventData);
    OnToggle();
}

void BaseToggleButton::OnToggle() {
    SetToggleState(!ToggleState());
    // The event comes before the redraw: subscribers see the new state but the old look, and a
    // state they set themselves is what gets drawn.
    if (ToggleState())
        onToggleOnEvent.Invoke();
    else
        onToggleOffEvent.Invoke();
    UpdateButton();
}

void BaseToggleButton::UpdateButton() {
    UpdateColor();
    UpdateIcon();
    UpdateText();
    UpdateObject();
}

void BaseToggleButton::UpdateColor() {
    if (!useColor || !buttonIcon) return;
    buttonIcon->SetColor(ToggleState() ? enabledColor : disabledColor);
}

void BaseToggleButton::UpdateIcon() {
    // Both sprites must be set, otherwise the icon keeps its present one in either state.
    if (!useIcon || !buttonIcon || !enabledIcon || !disabledIcon) return;
    buttonIcon->SetSprite(ToggleState() ? enabledIcon : disabledIcon);
}

void BaseToggleButton::UpdateText() {
    if (!useText || !buttonText) return;
    buttonText->SetText(ToggleState() ? enabledText : disabledText);
}

void BaseToggleButton::UpdateObject() {
    if (!useObject || !enabledObject || !disabledObject) return;
    enabledObject->SetActive(ToggleState());
    disabledObject->SetActive(!ToggleState());
}

void BaseToggleButton::PlaySound() {
    if (!IsInteractable())
        PlayUISound(SoundSystem::SoundType::Common::ButtonInactive);
    else
        PlayUISound(ToggleState() ? SoundSystem::SoundType::Common::ButtonEnabled
                                  : SoundSystem::SoundType::Common::ButtonDisabled);
}

}  // namespace Lumoworks::UISystem
