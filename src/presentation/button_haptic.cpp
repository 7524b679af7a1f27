/*
 * Plays the chosen pattern on left press and left release, so a full click gives two pulses; other
 * pointer buttons give none.
 */
#include "presentation/button_haptic.h"

namespace Lumoworks::UISystem {

void ButtonHaptic::OnPointerDown(engine::PointerEventData& eventData) {
    if (eventData.button == engine::PointerButton::Left) haptics::Haptics::Play(hapticType);
}

void ButtonHaptic::OnPointerUp(engine::PointerEventData& eventData) {
    if (eventData.button == engine::PointerButton::Left) haptics::Haptics::Play(hapticType);
}

}  // namespace Lumoworks::UISystem
