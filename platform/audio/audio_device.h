#pragma once
// The sound card, through SDL2's audio: once a frame, Pump mixes what the sources play and keeps
// a short queue filled. Without a device the game goes on silent.

#include <cstdint>
#include <memory>
#include <vector>

#include "audio/voice_mixer.h"

namespace audio {

class AudioDevice {
  public:
    // The default device of SDL's audio driver (SDL_AUDIODRIVER chooses one); null, with one
    // log line, when there is none.
    static std::unique_ptr<AudioDevice> Open();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    int frequency() const { return frequency_; }
    // Queues what has been played since the last call, up to a little ahead.
    void Pump();

  private:
    AudioDevice(uint32_t device, int frequency);

    uint32_t device_;
    int frequency_;
    VoiceMixer mixer_;
    std::vector<float> buffer_;
};

}  // namespace audio
