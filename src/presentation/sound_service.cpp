/*
 * Keeps a list of references to sounds and searches it in order for each request by name. Bulk
 * calls and lookups go through one helper that skips destroyed entries, so those can stay in the
 * list until the next Add or Remove clears them out.
 */
#include "presentation/sound_service.h"

#include <algorithm>

#include "core/save_service.h"
#include "engine/core/log.h"
#include "presentation/audio_names.h"
#include "presentation/sound_component.h"

namespace Lumoworks::SoundSystem {

using SaveSystem::SaveService;

bool SoundService::IsSoundEnabled() const {
    return SaveService::Get<bool>(SaveKeyPrefix() + ".IsSoundEnabled", true);
}

void SoundService::SetIsSoundEnabled(bool value) {
    // Saved before the event, so a subscriber that asks IsSoundEnabled gets the new value; the
    // sounds are stopped only after the subscribers have run.
    SaveService::Set<bool>(SaveKeyPrefix() + ".IsSoundEnabled", value);
    OnSoundStatusChanged.Invoke(value);
    if (!value) StopAll();
}

void SoundService::Add(SoundComponent* sound) {
    if (!sound) return;
    // Adding the same component twice is ignored; only a different component with an equal name
    // reaches the warning below.
    if (std::find(soundList.begin(), soundList.end(), sound) != soundList.end()) return;
    const std::string name = TrimmedName(sound->SoundName());
    for (SoundComponent* other : LiveSounds()) {
        if (TrimmedName(other->SoundName()) == name) {
            engine::Log::Warning("Multiple sound items added: " + sound->SoundName());
            break;
        }
    }
    std::erase(soundList, nullptr);
    soundList.emplace_back(sound);
}

void SoundService::Remove(SoundComponent* sound) {
    // A sound being destroyed already reads as null.
    std::erase_if(soundList, [sound](const auto& s) { return s == nullptr || s == sound; });
}

bool SoundService::Has(const std::string& name) const {
    // Both sides are trimmed, so stray spaces in an editor-set name or in the caller's string do
    // not prevent a match.
    const std::string wanted = TrimmedName(name);
    for (SoundComponent* s : LiveSounds())
        if (TrimmedName(s->SoundName()) == wanted) return true;
    return false;
}

SoundComponent* SoundService::Get(const std::string& name) const {
    const std::string wanted = TrimmedName(name);
    for (SoundComponent* s : LiveSounds())
        if (TrimmedName(s->SoundName()) == wanted) return s;
    engine::Log::Warning("Can't find sound: " + name);
    return nullptr;
}

void SoundService::Play(const std::string& name) {
    if (auto* sound = Get(name)) sound->Play();
}

void SoundService::StopAll() {
    for (SoundComponent* s : LiveSounds())
        if (auto* source = s->AudioSource()) source->Stop();
}

void SoundService::PauseAll() {
    for (SoundComponent* s : LiveSounds())
        if (auto* source = s->AudioSource()) source->Pause();
}

void SoundService::UnPauseAll() {
    // Goes through the component, which checks the sound switch, whereas StopAll and PauseAll act
    // on the source directly.
    for (SoundComponent* s : LiveSounds())
        s->UnPause();
}

void SoundService::TransitionToSnapshot(const audio::AudioMixerSnapshotRef& snapshot,
                                        float duration) {
    if (snapshot) snapshot->TransitionTo(duration);
}

std::vector<SoundComponent*> SoundService::LiveSounds() const {
    // Callers loop over this copy, so a change to soundList meanwhile does not invalidate their
    // iterators.
    std::vector<SoundComponent*> live;
    for (const auto& s : soundList)
        if (s) live.push_back(s.get());
    return live;
}

}  // namespace Lumoworks::SoundSystem
