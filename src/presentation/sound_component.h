#pragma once
// One sound effect: a name and its clips, played through the audio source on its object. It
// registers with the sound service while enabled. The setters change the audio source only, not
// the stored values, and return the component for chaining.

#include <functional>
#include <string>
#include <vector>

#include "audio/audio_clip.h"
#include "audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Lumoworks::SoundSystem {

class SoundComponent : public engine::Component {
  public:
    // Editor-set.
    std::string soundName;
    bool addToService = true;
    float volume = 0.75f;
    float pitch = 1;
    bool loop = false;
    // The first is the start clip; the others are alternatives for SetRandomClip.
    std::vector<audio::AudioClipRef> clips;

    const std::string& SoundName() const { return soundName; }
    float Volume() const { return volume; }
    float Pitch() const { return pitch; }
    bool Loop() const { return loop; }
    const std::vector<audio::AudioClipRef>& Clips() const { return clips; }
    audio::AudioSource* AudioSource() const { return audioSource.get(); }
    // The sound service's switch.
    bool IsSoundEnabled() const;

    SoundComponent& SetDefaults();
    SoundComponent& SetClip(audio::AudioClipRef clip);
    SoundComponent& SetVolume(float value);
    SoundComponent& SetPitch(float value);
    SoundComponent& SetLoop(bool loopStatus);
    SoundComponent& SetMute(bool muteStatus);
    // Another of the clips than the current one, drawn uniformly.
    SoundComponent& SetRandomClip();
    SoundComponent& SetRandomPitch(float minPitch, float maxPitch);
    SoundComponent& SetRandomVolume(float minVolume, float maxVolume);
    // End every fade of the source first.
    SoundComponent& FadeToVolume(float value, float duration,
                                 std::function<void()> onComplete = {});
    SoundComponent& FadeToPitch(float value, float duration, std::function<void()> onComplete = {});

    // Nothing while sound is off; over a playing source, the clip once more as a one-shot.
    void Play();
    void Pause();
    void Stop();
    // Only while sound is on.
    void UnPause();

    int ExecutionOrder() const override { return -10; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Ref<audio::AudioSource> audioSource;
};

}  // namespace Lumoworks::SoundSystem
