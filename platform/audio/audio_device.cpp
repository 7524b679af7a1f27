#include "audio/audio_device.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/log.h"

namespace audio {

namespace {

constexpr int kFrequency = 44100;
// Queued ahead of the device: enough for a frame that runs late, short enough to follow the game.
constexpr int kAheadFrames = kFrequency / 10;

// The sound libraries print their own complaints on stderr while SDL tries its drivers; without a
// device the game's one line says what matters.
class QuietStderr {
  public:
    QuietStderr() {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDERR_FILENO);
            close(null);
        }
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int saved_ = -1;
};

// The opened device, or 0 with SDL's reason.
SDL_AudioDeviceID OpenDevice(SDL_AudioSpec& have, std::string& why) {
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return 0;
    }
    SDL_AudioSpec want{};
    want.freq = kFrequency;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return device;
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    SDL_AudioSpec have{};
    std::string why;
    const SDL_AudioDeviceID device = OpenDevice(have, why);
    if (device == 0) {
        engine::Log::WarningF("Audio: no audio device ({}); the game goes on silent", why);
        return nullptr;
    }
    SDL_PauseAudioDevice(device, 0);
    return std::unique_ptr<AudioDevice>(new AudioDevice(device, have.freq));
}

AudioDevice::AudioDevice(uint32_t device, int frequency)
    : device_(device), frequency_(frequency), mixer_(frequency) {}

AudioDevice::~AudioDevice() {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Pump() {
    const auto queued = static_cast<int>(SDL_GetQueuedAudioSize(device_) / sizeof(float));
    const int frames = std::max(0, kAheadFrames - queued);
    if (frames == 0) return;
    buffer_.assign(static_cast<size_t>(frames), 0.0f);
    mixer_.Mix(buffer_.data(), frames);
    for (float& s : buffer_)
        s = std::clamp(s, -1.0f, 1.0f);
    SDL_QueueAudio(device_, buffer_.data(), static_cast<uint32_t>(frames * sizeof(float)));
}

}  // namespace audio
