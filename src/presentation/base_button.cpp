/*
 * Turns left-button pointer events into sounds, haptics, a log line and events for subscribers. A
 * click gives its feedback first, through PlaySound and TriggerHaptic, which choose their variant
 * by IsInteractable, and goes on to the log and the event only if that flag is set. Awake looks up
 * the engine button that holds the flag, so it has to run before the first click.
 */
#include "presentation/base_button.h"

#include "core/type_names.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "haptics/haptics.h"
#include "presentation/sound_type.h"
#include "presentation/ui_sound.h"

namespace Lumoworks::UISystem {

std::string BaseButton::Description() const {
    return description.empty() ? ShortName(typeName()) : description;
}

bool BaseButton::IsInteractable() const {
    return button && button->interactable();
}

void BaseButton::SetIsInteractable(bool isInteractable) {
    if (button) button->SetInteractable(isInteractable);
}

void BaseButton::Awake() {
    // A missing button only logs a warning: clicks then play the inactive sound and the warning
    // haptic.
    button = GetComponent<engine::Button>();
    if (!button) engine::Log::Warning(Description() + ": there is no button on " + name());
}

void BaseButton::OnPointerClick(engine::PointerEventData& eventData) {
    if (eventData.button != engine::PointerButton::Left) return;
    if (playClickSound) PlaySound();
    if (triggerHaptic) TriggerHaptic();
    if (!IsInteractable()) return;
    if (logEvent) LogEvent();
    onPointerClickEvent.Invoke();
}

void BaseButton::OnPointerDown(engine::PointerEventData& eventData) {
    if (eventData.button != engine::PointerButton::Left) return;
    // Unlike the click, press and release ignore the interactable flag for both the sound and the
    // event.
    if (playDownSound) PlayUISound(SoundSystem::SoundType::Common::ButtonDown);
    onPointerDownEvent.Invoke();
}

void BaseButton::OnPointerUp(engine::PointerEventData& eventData) {
    if (eventData.button != engine::PointerButton::Left) return;
    if (playUpSound) PlayUISound(SoundSystem::SoundType::Common::ButtonUp);
    onPointerUpEvent.Invoke();
}

void BaseButton::SetActive(bool isActive) {
    gameObject()->SetActive(isActive);
}

// Overriding this does not affect code that calls SetIsInteractable directly.
void BaseButton::SetInteractable(bool isInteractable) {
    SetIsInteractable(isInteractable);
}

void BaseButton::PlaySound() {
    PlayUISound(IsInteractable() ? SoundSystem::SoundType::Common::ButtonTap
                                 : SoundSystem::SoundType::Common::ButtonInactive);
}

void BaseButton::TriggerHaptic() {
    haptics::Haptics::Play(IsInteractable() ? haptics::HapticPattern::Selection
                                            : haptics::HapticPattern::Warning);
}

void BaseButton::LogEvent() {
    engine::Log::Info("Button clicked: " + Description());
}

}  // namespace Lumoworks::UISystem
