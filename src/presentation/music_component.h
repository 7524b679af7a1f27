#pragma once
// One music track: a name and its clips, played through the audio source on its object, always
// starting silent and fading in. It registers with the music service while enabled; a persisting
// track survives scene loads. Setters return the component for chaining. Every fade is a tween
// of the source, so it ends with the source.

#include <functional>
#include <string>
#include <vector>

#include "audio/audio_clip.h"
#include "audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Lumoworks::MusicSystem {

class MusicComponent : public engine::Component {
  public:
    using Callback = std::function<void(MusicComponent*)>;

    // Editor-set.
    std::string musicName;
    float volume = 0.75f;  // the volume fades go up to
    float pitch = 1;
    bool loop = true;
    bool persist = false;
    std::vector<audio::AudioClipRef> clips;

    const std::string& MusicName() const { return musicName; }
    float Volume() const { return volume; }
    float Pitch() const { return pitch; }
    bool Loop() const { return loop; }
    bool Persist() const { return persist; }
    const std::vector<audio::AudioClipRef>& Clips() const { return clips; }
    audio::AudioSource* AudioSource() const { return audioSource.get(); }
    // The volume that play and un-pause fade up to.
    float PreviousVolume() const { return previousVolume; }
    // The music service's switch, and its active list (empty without a service).
    bool IsMusicEnabled() const;
    const std::vector<engine::Ref<MusicComponent>>& activeMusicList() const;
    // A track that does not loop, started and since run to its end (not merely paused or
    // waiting for its fade-in to start it).
    bool HasFinished() const;

    MusicComponent& SetDefaults();
    MusicComponent& SetClip(audio::AudioClipRef clip);
    MusicComponent& SetVolume(float value);
    MusicComponent& SetPitch(float value);
    MusicComponent& SetLoop(bool loopStatus);
    MusicComponent& SetMute(bool muteStatus);
    MusicComponent& SetRandomClip();
    MusicComponent& SetRandomVolume(float minVolume, float maxVolume);
    MusicComponent& SetRandomPitch(float minPitch, float maxPitch);
    // Each ends every fade of the source first (a pitch fade stops a volume fade too).
    MusicComponent& FadeToVolume(float value, float duration, Callback onComplete = {});
    MusicComponent& FadeToPitch(float value, float duration, Callback onComplete = {});

    // Makes the track active and fades it in; with stopAll, the other active tracks fade out.
    void Play(bool stopAll, float crossFadeDuration);
    // Fades out, then pauses; the track stays active.
    void Pause(float fadeOutDuration);
    // Only while music is on: fades in, from the start when the track had not begun.
    void UnPause(float fadeInDuration);
    // Leaves the active list, fades out, then stops.
    void Stop(float fadeOutDuration);

    int ExecutionOrder() const override { return -10; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    // Fades up to previousVolume; when the fade starts, a source that is not playing starts
    // (from the start when fromStart, else where it was paused).
    void FadeIn(float duration, bool fromStart);

    engine::Ref<audio::AudioSource> audioSource;
    float previousVolume = 0.75f;
    bool awaitingStart = false;
};

}  // namespace Lumoworks::MusicSystem
