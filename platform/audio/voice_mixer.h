#pragma once
// Mixes what the live sources play into mono float samples at the device's rate. Each voice
// keeps its own read cursor from the moment it is first mixed, so that the sound is continuous
// however the frames fall; a voice that leaves its source is dropped.

#include <cstdint>
#include <map>

namespace audio {

class VoiceMixer {
  public:
    explicit VoiceMixer(int frequency) : frequency_(frequency) {}

    // Adds `frames` samples of everything that sounds now to `out` (which the caller clears),
    // and moves the cursors on.
    void Mix(float* out, int frames);

  private:
    struct Cursor {
        double sample;  // read position in the clip's samples
        bool seen;
    };
    int frequency_;
    std::map<uint64_t, Cursor> cursors_;
};

}  // namespace audio
