// Plays through SDL's "disk" audio driver, which writes the device's samples to a file.

#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "audio/audio_clip.h"
#include "audio/audio_device.h"
#include "audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "support/world_fixture.h"

namespace {

class AudioDeviceTest : public testsupport::WorldTest {};

// Follows a tone the whole way, from a clip through a source and the device to the samples the
// driver wrote, and then looks for a loud one among them.
TEST_F(AudioDeviceTest, APlayingSourceReachesTheDeviceAsSound) {
    const std::string file = dataDir() + "/disk.raw";
    // The variables need to be set only while the device opens, and are removed right after so
    // that later tests do not inherit them. A delay of 0 keeps the driver from pausing between
    // writes.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    auto device = audio::AudioDevice::Open();
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    unsetenv("SDL_DISKAUDIODELAY");
    ASSERT_TRUE(device);

    auto clip = std::make_shared<audio::AudioClip>();
    clip->name = "tone";
    clip->samples.resize(22050);
    // The peak is 10000 of 32768, about 0.31 at full volume, which leaves room above the 0.2 asked
    // for at the end.
    for (size_t i = 0; i < clip->samples.size(); ++i)
        clip->samples[i] = static_cast<int16_t>(10000 * std::sin(i * 0.1));
    auto* source = engine::GameObject::Create("src")->AddComponent<audio::AudioSource>();
    source->SetClip(clip);
    source->Play();
    device->Pump();
    // The driver's thread drains the queue into the file.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // Closed before the file is read, so that the driver is no longer writing to it.
    device.reset();

    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_GE(bytes.size(), 4096u);
    float peak = 0;
    // The file is raw float samples without a header. Copying the bytes avoids reading a float
    // through a char pointer.
    for (size_t at = 0; at + sizeof(float) <= bytes.size(); at += sizeof(float)) {
        float s;
        std::memcpy(&s, bytes.data() + at, sizeof s);
        peak = std::max(peak, std::abs(s));
    }
    EXPECT_GT(peak, 0.2f);
}

TEST_F(AudioDeviceTest, WithoutADeviceTheGameGoesOnSilentWithOneLine) {
    // SDL knows no driver of this name, so opening fails on any machine, with or without sound
    // hardware.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    engine::LogCapture log;
    auto device = audio::AudioDevice::Open();
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_FALSE(device);
    EXPECT_EQ(log.Count("the game goes on silent"), 1);
}

}  // namespace
