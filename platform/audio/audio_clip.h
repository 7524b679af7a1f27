#pragma once
// Audio clips: mono 16-bit sample data at a sample rate, read from WAV files. A clip is shared by
// the sources that play it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace audio {

struct AudioClip {
    std::string name;
    int frequency = 22050;  // samples per second
    std::vector<int16_t> samples;

    // Seconds.
    double length() const {
        return frequency > 0 ? static_cast<double>(samples.size()) / frequency : 0.0;
    }
};
using AudioClipRef = std::shared_ptr<const AudioClip>;

// A clip from the bytes of a WAV file (PCM, 8 or 16 bits, any channel count: channels are mixed
// down to one). Null, with the reason in `error`, when the bytes are not such a file.
AudioClipRef ParseWav(const std::string& name, const std::string& bytes, std::string* error);

// The bytes of a mono 16-bit PCM WAV file of the samples.
std::string EncodeWav(const std::vector<int16_t>& samples, int frequency);

// "audio/<name>.wav" in the asset folders, read once per world; null (logged) when it is missing
// or not a WAV file.
AudioClipRef LoadClip(const std::string& name);

}  // namespace audio
