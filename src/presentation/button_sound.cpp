/*
 * Plays tap sounds through the button's click event and press or release sounds through pointer
 * events, so the latter work even without a button.
 */
#include "presentation/button_sound.h"

#include "presentation/sound_type.h"
#include "presentation/ui_sound.h"

namespace Lumoworks::UISystem {

void ButtonSound::Start() {
    button = GetComponent<engine::Button>();
    if (button)
        button->onClick().Subscribe(lifetime(), [this] {
            // Read at each click, so the option can change after Start.
            if (playTapSound) PlayUISound(SoundSystem::SoundType::Common::ButtonTap);
        });
}

void ButtonSound::OnPointerDown(engine::PointerEventData& eventData) {
    if (playDownSound && eventData.button == engine::PointerButton::Left)
        PlayUISound(SoundSystem::SoundType::Common::ButtonDown);
}

void ButtonSound::OnPointerUp(engine::PointerEventData& eventData) {
    if (playUpSound && eventData.button == engine::PointerButton::Left)
        PlayUISound(SoundSystem::SoundType::Common::ButtonUp);
}

}  // namespace Lumoworks::UISystem
