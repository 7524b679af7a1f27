#include "audio/audio_device.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.h"

namespace audio {

namespace {

constexpr int kFrequency = 44100;
// Queued ahead of the device: enough for a frame that runs late, short enough to follow the game.
constexpr int kAheadFrames = kFrequency / 10;

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::WarningF("Audio: no audio device ({}); the game goes on silent",
                              SDL_GetError());
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = kFrequency;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    SDL_AudioSpec have{};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        engine::Log::WarningF("Audio: no audio device ({}); the game goes on silent",
                              SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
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
