/*
 * Puts the shared click and start logic in one base class and leaves the subclasses to read and
 * write a single service setting each. Every read and write looks its service up anew, so no
 * pointer to a service is kept between clicks.
 */
#include "presentation/service_toggle_buttons.h"

#include "core/data_service.h"
#include "core/lumo.h"
#include "presentation/music_service.h"
#include "presentation/sound_service.h"

namespace Lumoworks::UISystem {

bool ServiceToggleButton::ToggleState() const {
    // Only nullopt falls back to the stored state; a switch that is present but off yields false
    // and wins.
    return Switch().value_or(BaseToggleButton::ToggleState());
}

void ServiceToggleButton::Start() {
    Initialize(ToggleState());
}

void ServiceToggleButton::OnPointerClick(engine::PointerEventData& eventData) {
    if (eventData.button != engine::PointerButton::Left) return;
    // With the switch on, SetSwitch(false) runs here, so ToggleState() can already answer false
    // when the base handles the click. Without a service, only the base acts.
    if (auto value = Switch()) SetSwitch(!*value);
    BaseToggleButton::OnPointerClick(eventData);
}

std::optional<bool> ToggleSoundButton::Switch() const {
    auto* sounds = Lumo::GetService<SoundSystem::SoundService>();
    return sounds ? std::optional(sounds->IsSoundEnabled()) : std::nullopt;
}

void ToggleSoundButton::SetSwitch(bool value) {
    if (auto* sounds = Lumo::GetService<SoundSystem::SoundService>())
        sounds->SetIsSoundEnabled(value);
}

std::optional<bool> ToggleMusicButton::Switch() const {
    auto* music = Lumo::GetService<MusicSystem::MusicService>();
    return music ? std::optional(music->IsMusicEnabled()) : std::nullopt;
}

void ToggleMusicButton::SetSwitch(bool value) {
    if (auto* music = Lumo::GetService<MusicSystem::MusicService>())
        music->SetIsMusicEnabled(value);
}

std::optional<bool> ToggleHapticButton::Switch() const {
    auto* data = Lumo::GetService<DataSystem::DataService>();
    return data ? std::optional(data->IsHapticEnabled()) : std::nullopt;
}

void ToggleHapticButton::SetSwitch(bool value) {
    if (auto* data = Lumo::GetService<DataSystem::DataService>()) data->SetIsHapticEnabled(value);
}

}  // namespace Lumoworks::UISystem
