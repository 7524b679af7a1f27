#pragma once
// Sound effects by name. Each sound is a SoundComponent in a scene, registered here while it is
// enabled; the service plays them by name and keeps the player's persistent sound switch.

#include <string>
#include <vector>

#include "audio/audio_mixer.h"
#include "core/base_service.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace Lumoworks::SoundSystem {

class SoundComponent;

class SoundService : public BaseService<SoundService> {
  public:
    std::string SaveKeyPrefix() const override { return "Lumo.SoundService"; }

    // Editor-set: the output of every sound.
    audio::AudioMixerGroupRef soundMixerGroup;
    const audio::AudioMixerGroupRef& SoundMixerGroup() const { return soundMixerGroup; }

    engine::Event<bool> OnSoundStatusChanged;

    // Persisted (default on). Turning it off stops every sound; turning it on resumes nothing.
    bool IsSoundEnabled() const;
    void SetIsSoundEnabled(bool value);

    // The registered sounds, in registration order (those destroyed since read as null).
    const std::vector<engine::Ref<SoundComponent>>& SoundList() const { return soundList; }

    // Registers the sound; a second sound of the same name is registered too, with a log line,
    // and the first one stays the one played.
    void Add(SoundComponent* sound);
    void Remove(SoundComponent* sound);
    bool Has(const std::string& name) const;
    // The first registered sound of that (trimmed) name; null, logged, when there is none.
    SoundComponent* Get(const std::string& name) const;
    void Play(const std::string& name);

    void StopAll();
    void PauseAll();
    void UnPauseAll();
    void TransitionToSnapshot(const audio::AudioMixerSnapshotRef& snapshot, float duration);

  private:
    std::vector<SoundComponent*> LiveSounds() const;

    std::vector<engine::Ref<SoundComponent>> soundList;
};

}  // namespace Lumoworks::SoundSystem
