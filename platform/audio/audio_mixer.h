#pragma once
// Mixer groups and snapshots. A source sends its output to a group, whose volume scales it; a
// snapshot holds a volume per group and takes over within a transition time, the groups' volumes
// moving linearly to it on unscaled time.

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace audio {

class AudioMixerGroup {
  public:
    explicit AudioMixerGroup(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

    // Linear, 0..1; during a snapshot transition, the value reached so far.
    float volume() const;
    // At once, ending any transition.
    void SetVolume(float volume);
    // From the current volume to `volume` over `seconds` of unscaled time.
    void TransitionVolume(float volume, float seconds);

  private:
    std::string name_;
    float from_ = 1;
    float to_ = 1;
    double start_ = 0;
    float seconds_ = 0;
};
using AudioMixerGroupRef = std::shared_ptr<AudioMixerGroup>;

class AudioMixerSnapshot {
  public:
    explicit AudioMixerSnapshot(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

    void SetVolume(const AudioMixerGroupRef& group, float volume);
    // Every group of the snapshot moves to its volume within `seconds` (at once for 0 or less).
    void TransitionTo(float seconds) const;

  private:
    std::string name_;
    std::vector<std::pair<std::weak_ptr<AudioMixerGroup>, float>> volumes_;
};
using AudioMixerSnapshotRef = std::shared_ptr<AudioMixerSnapshot>;

// A named set of groups and snapshots, as an editor authors them.
class AudioMixer {
  public:
    explicit AudioMixer(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

    AudioMixerGroupRef AddGroup(const std::string& name);
    AudioMixerSnapshotRef AddSnapshot(const std::string& name);
    // Null when there is none of that name.
    AudioMixerGroupRef FindGroup(const std::string& name) const;
    AudioMixerSnapshotRef FindSnapshot(const std::string& name) const;

  private:
    std::string name_;
    std::vector<AudioMixerGroupRef> groups_;
    std::vector<AudioMixerSnapshotRef> snapshots_;
};
using AudioMixerRef = std::shared_ptr<AudioMixer>;

}  // namespace audio
