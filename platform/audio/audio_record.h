#pragma once
// What the audio model played, recorded whether or not a device plays it: every play, one-shot,
// pause, un-pause and stop of a source, with the clip, the time, and the volume and pitch at that
// moment. The live sources are listed too, so that a test can follow their volumes frame by frame.

#include <cstddef>
#include <string>
#include <vector>

namespace audio {

class AudioSource;

enum class AudioAction { Play, PlayOneShot, Pause, UnPause, Stop };
const char* ToString(AudioAction action);

struct PlayedAudio {
    AudioAction action;
    std::string source;  // the source's object name
    std::string clip;    // empty without a clip
    double time;         // unscaled seconds
    int frame;
    float volume;
    float pitch;
};

class AudioRecord {
  public:
    // The latest entries (a bounded window), and how many were recorded in all.
    static const std::vector<PlayedAudio>& played();
    static size_t playedCount();
    static void Clear();
    // The sources that are awake and not destroyed, oldest first.
    static const std::vector<AudioSource*>& sources();

    // Used by the sources.
    static void Add(const AudioSource& source, AudioAction action, const std::string& clip);
    static void AddSource(AudioSource* source);
    static void RemoveSource(AudioSource* source);
};

}  // namespace audio
