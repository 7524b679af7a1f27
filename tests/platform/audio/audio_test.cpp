/*
 * Checks the audio code without a sound device: WAV bytes are parsed into clips, sources play them
 * as the world steps, and the voices are read back or mixed into a buffer. The WAV tests need no
 * world, while the rest use a fixture that counts 60 frames to the second. Positions are compared
 * with a tolerance of a frame or more, since playback advances in whole frames. Several tests also
 * read AudioRecord, which notes what sources were told to do, or capture the log to count
 * warnings.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>

#include "audio/audio_clip.h"
#include "audio/audio_mixer.h"
#include "audio/audio_range.h"
#include "audio/audio_record.h"
#include "audio/audio_source.h"
#include "audio/voice_mixer.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "support/world_fixture.h"
#include "tween/audio_tweens.h"
#include "tween/tweens.h"

namespace {

using audio::AudioAction;
using audio::AudioClip;
using audio::AudioClipRef;
using audio::AudioRecord;
using audio::AudioSource;
using engine::GameObject;
using engine::World;

// A clip of `seconds` of a square wave, so that every stretch of it is loud.
AudioClipRef Clip(const std::string& name, double seconds, int frequency = 1000) {
    // The sign flips every five samples. At the default 1000 samples a second, a clip of 0.5
    // seconds has 500 samples.
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->frequency = frequency;
    clip->samples.resize(static_cast<size_t>(seconds * frequency));
    for (size_t i = 0; i < clip->samples.size(); ++i)
        clip->samples[i] = (i / 5) % 2 ? 12000 : -12000;
    return clip;
}

class AudioTest : public testsupport::WorldTest {
  protected:
    // Play on awake is turned off before the clip is set, so nothing sounds until a test calls
    // Play.
    AudioSource* Source(const char* name, AudioClipRef clip) {
        auto* source = GameObject::Create(name)->AddComponent<AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetClip(std::move(clip));
        return source;
    }
    // 60 frames a second of unscaled time.
    static void RunSeconds(double seconds) {
        // Rounded, not cut off, so a product that falls just short of a whole number does not lose
        // a frame. A quarter of a second is 15 frames.
        World::RunFrames(static_cast<int>(std::lround(seconds * 60)));
    }
};

TEST(WavTest, EncodedSamplesReadBackUnchanged) {
    // Holds both ends of the 16-bit range and the values around zero, where a slip in sign or byte
    // order would show.
    const std::vector<int16_t> samples = {0, 1, -1, 32767, -32768, 1234};
    std::string error;
    auto clip = audio::ParseWav("clip", audio::EncodeWav(samples, 22050), &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->samples, samples);
    EXPECT_EQ(clip->frequency, 22050);
    EXPECT_EQ(clip->name, "clip");
}

TEST(WavTest, StereoEightBitIsMixedDownToMono) {
    std::string wav = audio::EncodeWav({}, 8000);
    // Rewrite the format chunk: 2 channels, 8 bits; then two frames of data.
    wav[22] = 2;
    // Bytes 22 and 34 are the low bytes of the channel count and of the bits per sample in the
    // standard 44-byte header.
    wav[34] = 8;
    // Cuts off the old data size, which fills the last four bytes of the header. The array below
    // brings a new size and then the samples.
    wav.resize(40);
    const unsigned char data[] = {4, 0, 0, 0, 255, 1, 128, 128};  // size 4, then L R L R
    wav.append(reinterpret_cast<const char*>(data), sizeof data);
    std::string error;
    auto clip = audio::ParseWav("stereo", wav, &error);
    ASSERT_TRUE(clip) << error;
    ASSERT_EQ(clip->samples.size(), 2u);
    // Eight-bit WAV samples are unsigned with silence at 128. Here 255 becomes 127 * 256 = 32512
    // and 1 becomes -32512, so their mean is 0.
    EXPECT_EQ(clip->samples[0], ((255 - 128) * 256 + (1 - 128) * 256) / 2);
    EXPECT_EQ(clip->samples[1], 0);
}

TEST(WavTest, FilesThatAreNotPcmWavAreRefused) {
    const std::string good = audio::EncodeWav({1, 2, 3}, 22050);
    // Copies the good file and changes one byte, so each case is refused for that one reason.
    auto with = [&good](size_t at, char value) {
        std::string s = good;
        s[at] = value;
        return s;
    };
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"not RIFF", with(0, 'X')},
        {"not WAVE", with(8, 'X')},
        {"compressed", with(20, 3)},
        {"24 bits", with(34, 24)},
        {"no channels", with(22, 0)},
        {"data chunk past the end", good.substr(0, good.size() - 2)},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(audio::ParseWav("bad", c.bytes, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST_F(AudioTest, PlaybackRunsOnUnscaledTimeAtThePitchAndEndsWithTheClip) {
    auto* source = Source("src", Clip("c", 1.0));
    source->Play();
    // Game time stands still from here on, yet the source must keep moving.
    engine::Time::SetTimeScale(0);
    RunSeconds(0.25);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.25, 0.02);
    source->SetPitch(2);
    // A quarter second at pitch 2 covers 0.5 seconds of clip, from 0.25 to 0.75. The next quarter
    // would reach 1.25, past the end, so the source stops and its time goes back to 0.
    RunSeconds(0.25);
    EXPECT_NEAR(source->time(), 0.75, 0.03);
    RunSeconds(0.25);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);
}

TEST_F(AudioTest, ALoopingSourceWrapsAndAPausedOneHoldsItsPlace) {
    auto* source = Source("src", Clip("c", 0.5));
    source->SetLoop(true);
    source->Play();
    // 0.75 seconds into a clip of 0.5 is one full pass and 0.25 of the next.
    RunSeconds(0.75);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.25, 0.02);
    source->Pause();
    RunSeconds(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.25, 0.02);
    // A paused source keeps its time but offers no voice, so there is nothing to mix. Stop,
    // further down, also gives up the place.
    EXPECT_TRUE(source->voices().empty());
    source->UnPause();
    RunSeconds(0.1);
    EXPECT_NEAR(source->time(), 0.35, 0.02);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);
}

TEST_F(AudioTest, AOneShotSoundsOverThePlayingClipAndStopEndsBoth) {
    auto* source = Source("src", Clip("main", 1.0));
    source->SetVolume(0.5f);
    source->Play();
    RunSeconds(0.5);
    source->PlayOneShot(Clip("shot", 1.0), 0.5f);
    // The playing clip comes first and the one-shot after it, each with its own position and
    // scale.
    auto voices = source->voices();
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_NEAR(voices[0].position, 0.5, 0.02);
    EXPECT_EQ(voices[1].position, 0);
    EXPECT_EQ(voices[1].volumeScale, 0.5f);
    // The main clip would now be at 1.1 of its 1.0 seconds, the one-shot at 0.6. isPlaying speaks
    // of the main clip alone, so it is false while a voice still sounds.
    RunSeconds(0.6);
    // The main clip has ended, the one-shot has not.
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->voices().size(), 1u);
    source->Stop();
    EXPECT_TRUE(source->voices().empty());

    const auto& played = AudioRecord::played();
    // The main clip running out by itself leaves no entry; only the three calls do.
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0].action, AudioAction::Play);
    EXPECT_EQ(played[0].clip, "main");
    EXPECT_EQ(played[1].action, AudioAction::PlayOneShot);
    EXPECT_EQ(played[1].clip, "shot");
    EXPECT_EQ(played[1].source, "src");
    // The record holds the scale given to the call, not 0.25, its product with the source's
    // volume.
    EXPECT_EQ(played[1].volume, 0.5f);
    EXPECT_GT(played[1].time, played[0].time);
    EXPECT_EQ(played[2].action, AudioAction::Stop);
}

TEST_F(AudioTest, ValuesOutsideTheRangesAreClampedWithAWarning) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Volume is held to 0 to 1 and pitch to 0 to 3. A NaN lies on neither side of a range and must
    // end at the lower bound instead of being stored.
    const struct {
        bool volume;
        float value;
        float expected;
    } cases[] = {
        {true, -0.5f, 0}, {true, 1.5f, 1}, {true, nan, 0},  {true, inf, 1},  {true, -inf, 0},
        {false, -1, 0},   {false, 5, 3},   {false, nan, 0}, {false, inf, 3},
    };
    auto* source = Source("src", Clip("c", 1));
    for (const auto& c : cases) {
        // A fresh capture for each value, so that each must give exactly one warning of its own.
        engine::LogCapture log;
        if (c.volume) {
            source->SetVolume(c.value);
            EXPECT_EQ(source->volume(), c.expected) << c.value;
        } else {
            source->SetPitch(c.value);
            EXPECT_EQ(source->pitch(), c.expected) << c.value;
        }
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "is outside"), 1) << c.value;
    }
    engine::LogCapture log;
    source->SetVolume(0.3f);
    source->SetPitch(2.5f);
    EXPECT_EQ(log.Count("is outside"), 0);
}

TEST_F(AudioTest, ASnapshotMovesItsGroupsLinearlyOverTheTransition) {
    auto mixer = std::make_shared<audio::AudioMixer>("Main");
    auto music = mixer->AddGroup("Music");
    auto sound = mixer->AddGroup("Sound");
    auto quiet = mixer->AddSnapshot("Quiet");
    quiet->SetVolume(music, 0.2f);
    EXPECT_EQ(mixer->FindGroup("Music"), music);
    EXPECT_EQ(mixer->FindSnapshot("Quiet"), quiet);
    EXPECT_EQ(mixer->FindGroup("None"), nullptr);

    auto* source = Source("src", Clip("c", 1));
    source->SetVolume(0.5f);
    source->SetOutputAudioMixerGroup(music);
    quiet->TransitionTo(1);
    for (int frame = 1; frame <= 60; ++frame) {
        World::Step();
        // Music goes from 1 to 0.2 in 60 equal steps. At frame 30 it stands at 0.6, and the
        // source, at volume 0.5, is heard at 0.3.
        const float expected = 1 - 0.8f * static_cast<float>(frame) / 60;
        ASSERT_NEAR(music->volume(), expected, 0.002f) << frame;
        ASSERT_NEAR(source->audibleVolume(), 0.5f * expected, 0.001f) << frame;
    }
    // Another second after the end must not carry the volume past its goal. The sound group has no
    // value in the snapshot and stays at 1.
    RunSeconds(1);
    EXPECT_NEAR(music->volume(), 0.2f, 1e-6f);
    EXPECT_EQ(sound->volume(), 1);
    source->SetMute(true);
    EXPECT_EQ(source->audibleVolume(), 0);
}

TEST_F(AudioTest, FadesAreTweensThatDieWithTheirSource) {
    auto* source = Source("src", Clip("c", 2));
    source->SetVolume(1);
    // With linear easing the halfway values are plain: volume 0.5 on the way from 1 to 0, and
    // pitch 1.5 on the way from 1 to 2.
    tween::DOFade(source, 0, 1).SetEase(tween::Ease::Linear);
    tween::DOPitch(source, 2, 1).SetEase(tween::Ease::Linear);
    RunSeconds(0.5);
    EXPECT_NEAR(source->volume(), 0.5f, 0.02f);
    EXPECT_NEAR(source->pitch(), 1.5f, 0.02f);
    // Returns how many tweens it ended, here the fade and the pitch.
    EXPECT_EQ(tween::Tweens::Kill(*source), 2);

    tween::DOFade(source, 1, 1);
    engine::Destroy(source->gameObject());
    // The destruction is checked after a step. The tween had most of its second left, so it is
    // gone because its source is, not because it finished.
    World::Step();
    EXPECT_EQ(tween::Tweens::TotalTweens(), 0);
    EXPECT_TRUE(AudioRecord::sources().empty());
}

TEST_F(AudioTest, DisablingASourceStopsItAndEnablingPlaysItWhenPlayOnAwake) {
    auto* source = Source("src", Clip("c", 2));
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    // Changed while the source is disabled, so that the enabling on the next line is what starts
    // it.
    source->SetPlayOnAwake(true);
    source->SetEnabled(true);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTest, TheMixerHearsWhatPlaysAtItsVolumeAndNothingElse) {
    auto* source = Source("src", Clip("c", 1));
    // Builds a new mixer and a silent buffer on every call, so a reading depends only on the state
    // of the sources at that moment. The clip's square wave lets a short buffer reach the full
    // peak.
    auto loudness = [] {
        audio::VoiceMixer mixer(44100);
        std::vector<float> out(512, 0.0f);
        mixer.Mix(out.data(), static_cast<int>(out.size()));
        float peak = 0;
        for (float s : out)
            peak = std::max(peak, std::abs(s));
        return peak;
    };
    EXPECT_EQ(loudness(), 0);
    source->Play();
    source->SetVolume(1);
    const float full = loudness();
    // A sample of 12000 over the 16-bit scale of 32768 gives about 0.37.
    EXPECT_NEAR(full, 12000 / 32768.0f, 0.01f);
    source->SetVolume(0.5f);
    EXPECT_NEAR(loudness(), full / 2, 0.01f);
    source->SetMute(true);
    EXPECT_EQ(loudness(), 0);
    source->SetMute(false);
    source->Pause();
    EXPECT_EQ(loudness(), 0);
}

}  // namespace
