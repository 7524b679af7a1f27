/*
 * Computes group volumes on demand from a start value, a target and a start time, so no per-frame
 * update is needed. A snapshot starts such a transition on each of its groups that still exists.
 * The mixer holds its groups by shared pointer, while snapshots refer to them weakly.
 */
#include "audio/audio_mixer.h"

#include <algorithm>

#include "audio/audio_range.h"
#include "engine/core/time.h"

namespace audio {

// Going from 1 to 0.2 over 2 seconds, after 0.5 seconds t is 0.25 and the result 0.8.
float AudioMixerGroup::volume() const {
    if (seconds_ <= 0) return to_;
    const double t = (engine::Time::unscaledTimeAsDouble() - start_) / seconds_;
    if (t >= 1) return to_;
    return from_ + (to_ - from_) * static_cast<float>(std::max(0.0, t));
}

void AudioMixerGroup::SetVolume(float volume) {
    from_ = to_ = ClampVolume(volume, "mixer group " + name_);
    seconds_ = 0;
}

void AudioMixerGroup::TransitionVolume(float volume, float seconds) {
    // Must come first: volume() still needs the old target, start and duration, so a transition
    // begun during another goes on without a jump.
    from_ = this->volume();
    to_ = ClampVolume(volume, "mixer group " + name_);
    start_ = engine::Time::unscaledTimeAsDouble();
    seconds_ = seconds;
}

void AudioMixerSnapshot::SetVolume(const AudioMixerGroupRef& group, float volume) {
    for (auto& [g, v] : volumes_) {
        if (g.lock() == group) {
            v = volume;
            return;
        }
    }
    volumes_.emplace_back(group, volume);
}

void AudioMixerSnapshot::TransitionTo(float seconds) const {
    for (const auto& [g, v] : volumes_)
        if (auto group = g.lock()) group->TransitionVolume(v, seconds);
}

AudioMixerGroupRef AudioMixer::AddGroup(const std::string& name) {
    return groups_.emplace_back(std::make_shared<AudioMixerGroup>(name));
}

AudioMixerSnapshotRef AudioMixer::AddSnapshot(const std::string& name) {
    return snapshots_.emplace_back(std::make_shared<AudioMixerSnapshot>(name));
}

// With duplicate names, the group added first is found.
AudioMixerGroupRef AudioMixer::FindGroup(const std::string& name) const {
    for (const auto& g : groups_)
        if (g->name() == name) return g;
    return nullptr;
}

AudioMixerSnapshotRef AudioMixer::FindSnapshot(const std::string& name) const {
    for (const auto& s : snapshots_)
        if (s->name() == name) return s;
    return nullptr;
}

}  // namespace audio
