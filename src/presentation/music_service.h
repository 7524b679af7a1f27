#pragma once
// Music tracks by name, with fades. Each track is a MusicComponent in a scene, registered here
// while it is enabled. The service keeps the tracks meant to be sounding (the active list), the
// player's persistent music switch, and a clean-up loop that retires finished one-shot tracks.

#include <string>
#include <vector>

#include "audio/audio_mixer.h"
#include "core/base_service.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "tasks/routine.h"

namespace Lumoworks::MusicSystem {

class MusicComponent;

class MusicService : public BaseService<MusicService> {
  public:
    std::string SaveKeyPrefix() const override { return "Lumo.MusicService"; }

    // Editor-set: the output of every track.
    audio::AudioMixerGroupRef musicMixerGroup;
    const audio::AudioMixerGroupRef& MusicMixerGroup() const { return musicMixerGroup; }

    engine::Event<bool> OnMusicStatusChanged;

    // Persisted (default on). Off pauses every active track with a 1 s fade; on resumes them.
    bool IsMusicEnabled() const;
    void SetIsMusicEnabled(bool value);

    // Registered tracks, and the tracks playing or meant to play (destroyed ones read as null).
    const std::vector<engine::Ref<MusicComponent>>& MusicList() const { return musicList; }
    std::vector<engine::Ref<MusicComponent>>& ActiveMusicList() { return activeMusicList; }

    // Refuses a second track of the same (trimmed) name, destroying it when it persists.
    void Add(MusicComponent* music);
    // Fades the track out over 1 s and unregisters it.
    void Remove(MusicComponent* music);
    bool Has(const std::string& name) const;
    // Null, logged, when there is none of that name.
    MusicComponent* Get(const std::string& name) const;
    // Cross-fades to the track over 1 s, stopping the others.
    void Play(const std::string& name);

    void PauseAll();
    void UnPauseAll();
    void StopAll();
    void TransitionToSnapshot(const audio::AudioMixerSnapshotRef& snapshot, float duration);
    // Starts the clean-up loop unless it runs.
    void CleanUp();

  private:
    tasks::Task<> CleanUpLoop();
    static std::vector<MusicComponent*> Live(const std::vector<engine::Ref<MusicComponent>>& list);

    std::vector<engine::Ref<MusicComponent>> musicList;
    std::vector<engine::Ref<MusicComponent>> activeMusicList;
    tasks::Routine cleanUpRoutine;
    // Seconds between two passes of the clean-up loop.
    static constexpr float waitFor1Second = 1;
};

}  // namespace Lumoworks::MusicSystem
