/*
 * Derives playback positions from the clock instead of advancing them each frame: a stored
 * position holds as of markTime_, and the time since then, times the pitch, is added on reading.
 * Whatever changes the pitch, the pause state or a position calls Mark first, so that the time
 * already played counts under the old values. The voice list is what the device mixer reads, and
 * each action goes to the audio record.
 */
#include "audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "audio/audio_range.h"
#include "audio/audio_record.h"
#include "engine/core/time.h"

namespace audio {

namespace {

// One counter serves all sources, so a replay of the same clip gets a new serial and the mixer
// starts a fresh cursor for it.
uint64_t NextSerial() {
    static uint64_t serial = 0;
    return ++serial;
}

double Now() {
    return engine::Time::unscaledTimeAsDouble();
}

std::string ClipName(const AudioClipRef& clip) {
    return clip ? clip->name : std::string();
}

}  // namespace

void AudioSource::SetClip(AudioClipRef clip) {
    if (clip == clip_) return;
    hasMain_ = false;
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = ClampVolume(volume, "source " + name());
}

void AudioSource::SetPitch(float pitch) {
    // Two seconds at pitch 1 and then two at 0.5 make 3 seconds of clip; without the mark, all
    // four would count at 0.5.
    Mark();
    pitch_ = ClampPitch(pitch, "source " + name());
}

void AudioSource::Play() {
    if (!clip_) return;
    // Has to run before paused_ is cleared, or the paused time would be added to held one-shots.
    // It also sets the mark to now, from which the new position of 0 counts.
    Mark();
    Prune();
    paused_ = false;
    main_ = {NextSerial(), clip_, 0.0, 1.0f};
    hasMain_ = true;
    AudioRecord::Add(*this, AudioAction::Play, ClipName(clip_));
}

void AudioSource::PlayOneShot(const AudioClipRef& clip, float volumeScale) {
    if (!clip) return;
    Mark();
    Prune();
    oneShots_.push_back({NextSerial(), clip, 0.0, ClampVolume(volumeScale, "one-shot " + name())});
    AudioRecord::Add(*this, AudioAction::PlayOneShot, ClipName(clip));
}

void AudioSource::Pause() {
    if (paused_) return;
    Mark();
    paused_ = true;
    AudioRecord::Add(*this, AudioAction::Pause, ClipName(clip_));
}

void AudioSource::UnPause() {
    if (!paused_) return;
    // Still paused here, so this moves only the mark and leaves the positions where they were
    // held.
    Mark();
    paused_ = false;
    AudioRecord::Add(*this, AudioAction::UnPause, ClipName(clip_));
}

void AudioSource::Stop() {
    const bool sounding = hasMain_ || !oneShots_.empty() || paused_;
    hasMain_ = false;
    oneShots_.clear();
    paused_ = false;
    if (sounding) AudioRecord::Add(*this, AudioAction::Stop, ClipName(clip_));
}

bool AudioSource::isPlaying() const {
    return hasMain_ && !paused_ && !Ended(main_, loop_);
}

double AudioSource::time() const {
    if (!hasMain_ || Ended(main_, loop_)) return 0;
    const double at = PositionNow(main_);
    const double length = main_.clip->length();
    // A looping position grows past the end: 5 seconds into a 2-second clip reads as 1. The length
    // check avoids a division by zero in fmod.
    return loop_ && length > 0 ? std::fmod(at, length) : at;
}

void AudioSource::SetTime(double seconds) {
    if (!hasMain_) return;
    Mark();
    main_.position = std::clamp(seconds, 0.0, main_.clip->length());
}

float AudioSource::audibleVolume() const {
    if (mute_) return 0;
    return volume_ * (output_ ? output_->volume() : 1.0f);
}

std::vector<Voice> AudioSource::voices() const {
    std::vector<Voice> out;
    if (paused_) return out;
    if (hasMain_ && !Ended(main_, loop_))
        out.push_back({main_.serial, main_.clip, time(), 1, loop_});
    for (const auto& p : oneShots_)
        if (!Ended(p, false))
            out.push_back({p.serial, p.clip, PositionNow(p), p.volumeScale, false});
    return out;
}

void AudioSource::Awake() {
    AudioRecord::AddSource(this);
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_ && !isPlaying()) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    hasMain_ = false;
    oneShots_.clear();
    // The record keeps a plain pointer to this source, which must not outlast it.
    AudioRecord::RemoveSource(this);
}

void AudioSource::Mark() {
    const double now = Now();
    if (!paused_) {
        const double played = (now - markTime_) * pitch_;
        if (hasMain_) main_.position += played;
        for (auto& p : oneShots_)
            p.position += played;
    }
    markTime_ = now;
}

double AudioSource::PositionNow(const Playing& p) const {
    return paused_ ? p.position : p.position + (Now() - markTime_) * pitch_;
}

// Decided from the clock whenever asked, so hasMain_ can stay true after the clip has run out. An
// empty clip has ended at once.
bool AudioSource::Ended(const Playing& p, bool loops) const {
    return !loops && PositionNow(p) >= p.clip->length();
}

void AudioSource::Prune() {
    std::erase_if(oneShots_, [this](const Playing& p) { return Ended(p, false); });
    if (hasMain_ && Ended(main_, loop_)) hasMain_ = false;
}

}  // namespace audio
