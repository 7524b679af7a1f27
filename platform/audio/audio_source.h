#pragma once
// A source plays clips at its object: one clip at a time, with one-shots laid over it. Playback
// runs on unscaled time (a time scale of 0 does not stop it); positions advance at the pitch.
// Disabling the source stops it; destroying it ends everything it plays.

#include <cstdint>
#include <vector>

#include "audio/audio_clip.h"
#include "audio/audio_mixer.h"
#include "engine/core/component.h"

namespace audio {

// One clip sounding on a source, as the device mixer reads it.
struct Voice {
    uint64_t serial;  // unique per play
    AudioClipRef clip;
    double position;    // seconds into the clip now
    float volumeScale;  // 1 for the source's clip, the one-shot's scale otherwise
    bool loops;
};

class AudioSource : public engine::Component {
  public:
    const AudioClipRef& clip() const { return clip_; }
    // Stops what the source's clip was playing.
    void SetClip(AudioClipRef clip);
    // 0..1; values outside are clamped (logged).
    float volume() const { return volume_; }
    void SetVolume(float volume);
    // 0..3; values outside are clamped (logged).
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // A muted source plays on, unheard.
    bool mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    // Plays the clip when the source is enabled (default on).
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    const AudioMixerGroupRef& outputAudioMixerGroup() const { return output_; }
    void SetOutputAudioMixerGroup(AudioMixerGroupRef group) { output_ = std::move(group); }

    // The clip from its start (un-pausing the source); nothing without a clip.
    void Play();
    // The clip once more over whatever plays, at volume × volumeScale.
    void PlayOneShot(const AudioClipRef& clip, float volumeScale = 1);
    // Holds the clip and the one-shots where they are.
    void Pause();
    // Goes on where Pause held them.
    void UnPause();
    // Ends the clip and the one-shots.
    void Stop();
    // The source's clip is playing (paused counts as not playing).
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Seconds into the source's clip (0 when stopped).
    double time() const;
    void SetTime(double seconds);

    // The volume heard: 0 when muted, else the volume scaled by the output group.
    float audibleVolume() const;
    // What sounds now (nothing while paused).
    std::vector<Voice> voices() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    struct Playing {
        uint64_t serial;
        AudioClipRef clip;
        double position;  // at markTime_
        float volumeScale;
    };
    // Folds the time played since the last mark into the positions.
    void Mark();
    double PositionNow(const Playing& p) const;
    bool Ended(const Playing& p, bool loops) const;
    void Prune();

    AudioClipRef clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    AudioMixerGroupRef output_;

    bool hasMain_ = false;
    Playing main_{};
    std::vector<Playing> oneShots_;
    bool paused_ = false;
    double markTime_ = 0;
};

}  // namespace audio
