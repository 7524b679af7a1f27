/*
 * Checks named sounds that register with a sound service and play through audio sources. The
 * fixture creates the service with its mixer group first; Sound then builds an object with a
 * source and a sound component, which registers itself under its trimmed name unless told not to.
 * Tests act on the service by name or on the component directly. They read the result from the
 * source, from the record of plays or from the captured log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "audio/audio_record.h"
#include "audio/audio_source.h"
#include "core/lumo.h"
#include "core/save_service.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "presentation/sound_component.h"
#include "presentation/sound_service.h"
#include "presentation/sound_type.h"
#include "support/world_fixture.h"
#include "tween/tweens.h"

namespace {

using audio::AudioAction;
using audio::AudioClip;
using audio::AudioClipRef;
using audio::AudioRecord;
using engine::GameObject;
using engine::World;
using Lumoworks::SoundSystem::SoundComponent;
using Lumoworks::SoundSystem::SoundService;
using Lumoworks::SoundSystem::SoundType;

AudioClipRef Clip(const std::string& name, double seconds = 0.5) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->frequency = 1000;
    // At 1000 samples per second the default 0.5 s gives 500 samples and a 5 s clip gives 5000. A
    // fraction of a sample is dropped.
    clip->samples.assign(static_cast<size_t>(seconds * 1000), 1000);
    return clip;
}

class SoundServiceTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Holds until the mixer group is assigned, so the service does not start without it.
        World::BuildScope build;
        auto* go = GameObject::Create("Sounds");
        service = go->AddComponent<SoundService>();
        group = std::make_shared<audio::AudioMixerGroup>("Sound");
        service->soundMixerGroup = group;
    }

    SoundComponent* Sound(const std::string& name, std::vector<AudioClipRef> clips,
                          bool addToService = true) {
        // Name, clips and the registration flag are set after the component is added, yet they
        // must be in place when it starts and registers. The scope keeps it from starting before
        // that.
        World::BuildScope build;
        auto* go = GameObject::Create(name);
        // The sound component works on the source of its own object, so the source is added first.
        go->AddComponent<audio::AudioSource>();
        auto* sound = go->AddComponent<SoundComponent>();
        sound->soundName = name;
        sound->clips = std::move(clips);
        sound->addToService = addToService;
        return sound;
    }

    SoundService* service = nullptr;
    // Kept so that a test can check that a sound's source is routed to this very group.
    audio::AudioMixerGroupRef group;
};

TEST_F(SoundServiceTest, ASoundStartsWithItsDefaultsOnItsSource) {
    auto* sound = Sound("Tap", {Clip("a"), Clip("b")});
    auto* source = sound->AudioSource();
    ASSERT_TRUE(source);
    EXPECT_EQ(source->clip()->name, "a");
    EXPECT_EQ(source->volume(), 0.75f);
    EXPECT_EQ(source->pitch(), 1);
    EXPECT_FALSE(source->loop());
    EXPECT_FALSE(source->mute());
    EXPECT_FALSE(source->playOnAwake());
    EXPECT_EQ(source->outputAudioMixerGroup(), group);
    EXPECT_FALSE(source->isPlaying());
    // The setters change the source only.
    sound->SetVolume(0.2f).SetPitch(1.5f).SetLoop(true).SetMute(true);
    EXPECT_EQ(source->volume(), 0.2f);
    EXPECT_EQ(source->pitch(), 1.5f);
    EXPECT_TRUE(source->loop());
    EXPECT_TRUE(source->mute());
    // Volume() reports the sound's configured value, not the 0.2 now set on the source.
    EXPECT_EQ(sound->Volume(), 0.75f);
}

TEST_F(SoundServiceTest, NamesAreFoundAfterTrimmingAndCompareCaseSensitively) {
    auto* tap = Sound("ButtonTap", {Clip("tap")});
    // Padding is stripped from the sound's own name as well as from the name asked for, so either
    // side may carry it.
    auto* padded = Sound("  Padded\t", {Clip("padded")});
    EXPECT_EQ(service->Get(" ButtonTap "), tap);
    EXPECT_TRUE(service->Has("ButtonTap  "));
    EXPECT_EQ(service->Get("Padded"), padded);
    engine::LogCapture log;
    EXPECT_EQ(service->Get("buttontap"), nullptr);
    EXPECT_FALSE(service->Has("buttontap"));
    // One line for two lookups: Get reports a missing name and Has stays silent.
    EXPECT_EQ(log.Count("Can't find sound: buttontap"), 1);
    service->Play("Missing");
    EXPECT_EQ(log.Count("Can't find sound: Missing"), 1);
}

TEST_F(SoundServiceTest, TheFirstOfTwoSoundsNamedAlikeIsTheOnePlayed) {
    auto* first = Sound("Tap", {Clip("first")});
    engine::LogCapture log;
    // Trims to "Tap" and so collides with the first sound, which the warning reports by its
    // trimmed name.
    auto* second = Sound("Tap ", {Clip("second")});
    EXPECT_EQ(log.Count("Multiple sound items added: Tap"), 1);
    // The duplicate stays in the list; only the lookup by name passes it over.
    EXPECT_EQ(service->SoundList().size(), 2u);
    // Several plays, so that a choice that alternates between the two sounds would show up.
    for (int i = 0; i < 3; ++i)
        service->Play("Tap");
    EXPECT_TRUE(first->AudioSource()->isPlaying());
    EXPECT_FALSE(second->AudioSource()->isPlaying());
    for (const auto& played : AudioRecord::played())
        EXPECT_EQ(played.clip, "first");
}

TEST_F(SoundServiceTest, PlayingAPlayingSoundLaysAOneShotOverIt) {
    auto* tap = Sound("Tap", {Clip("tap")});
    service->Play("Tap");
    // The clip lasts 0.5 s, so after one step it is still playing when the second play arrives.
    World::Step();
    service->Play("Tap");
    const auto& played = AudioRecord::played();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].action, AudioAction::Play);
    EXPECT_EQ(played[1].action, AudioAction::PlayOneShot);
    EXPECT_EQ(played[1].clip, "tap");
    // The overlay gets a voice of its own, and the first voice plays on beside it.
    EXPECT_EQ(tap->AudioSource()->voices().size(), 2u);
}

TEST_F(SoundServiceTest, SoundOffStopsEverySoundAndOnLeavesThemStopped) {
    // Five-second clips cannot run out during the test, so a silent source means that it was
    // stopped.
    auto* a = Sound("A", {Clip("a", 5)});
    auto* b = Sound("B", {Clip("b", 5)});
    std::vector<bool> raised;
    service->OnSoundStatusChanged.Subscribe([&raised](bool on) { raised.push_back(on); });
    a->Play();
    b->Play();
    // A paused sound is included because switching off has to clear the pause too; otherwise it
    // could be resumed later.
    b->Pause();
    service->SetIsSoundEnabled(false);
    EXPECT_FALSE(a->AudioSource()->isPlaying());
    EXPECT_FALSE(b->AudioSource()->isPaused());
    EXPECT_FALSE(service->IsSoundEnabled());
    EXPECT_FALSE(a->IsSoundEnabled());
    // The fallback is true, so false can only come from the saved setting.
    EXPECT_FALSE(
        Lumoworks::SaveSystem::SaveService::Get<bool>("Lumo.SoundService.IsSoundEnabled", true));
    // While off, nothing plays or resumes.
    a->Play();
    service->Play("B");
    EXPECT_FALSE(a->AudioSource()->isPlaying());
    EXPECT_FALSE(b->AudioSource()->isPlaying());

    service->SetIsSoundEnabled(true);
    EXPECT_FALSE(a->AudioSource()->isPlaying());
    EXPECT_FALSE(b->AudioSource()->isPlaying());
    EXPECT_EQ(raised, (std::vector<bool>{false, true}));
}

TEST_F(SoundServiceTest, PauseAllAndUnPauseAllHoldAndResumeWhileSoundIsOn) {
    auto* a = Sound("A", {Clip("a", 5)});
    a->Play();
    service->PauseAll();
    EXPECT_TRUE(a->AudioSource()->isPaused());
    // Resumes the paused source; the sound is not played anew.
    service->UnPauseAll();
    EXPECT_TRUE(a->AudioSource()->isPlaying());
}

TEST_F(SoundServiceTest, ARandomClipIsAlwaysAnotherOne) {
    auto* two = Sound("Two", {Clip("a"), Clip("b")});
    // With two clips the draw must alternate strictly, so a single repeat in 20 rounds fails the
    // test.
    for (int i = 0; i < 20; ++i) {
        const std::string before = two->AudioSource()->clip()->name;
        two->SetRandomClip();
        EXPECT_NE(two->AudioSource()->clip()->name, before);
    }
    auto* three = Sound("Three", {Clip("a"), Clip("b"), Clip("c")});
    std::set<std::string> seen;
    for (int i = 0; i < 40; ++i) {
        const std::string before = three->AudioSource()->clip()->name;
        three->SetRandomClip();
        EXPECT_NE(three->AudioSource()->clip()->name, before);
        seen.insert(three->AudioSource()->clip()->name);
    }
    // If the two other clips are equally likely at each draw, the chance that 40 draws leave one
    // out is about 1 in 2^38.
    EXPECT_EQ(seen.size(), 3u);

    auto* one = Sound("One", {Clip("only")});
    engine::LogCapture log;
    // There is no other clip to change to, so the call keeps the current one and logs a line.
    one->SetRandomClip();
    EXPECT_EQ(one->AudioSource()->clip()->name, "only");
    EXPECT_EQ(log.Count("You have only one clip in clips list. Can't set random clip!"), 1);
}

TEST_F(SoundServiceTest, RandomVolumeAndPitchStayInsideTheirBounds) {
    auto* sound = Sound("S", {Clip("s")});
    for (int i = 0; i < 20; ++i) {
        // The values are random, so the pair is drawn 20 times. Both bounds count as allowed
        // results.
        sound->SetRandomVolume(0.2f, 0.4f).SetRandomPitch(0.8f, 1.2f);
        EXPECT_GE(sound->AudioSource()->volume(), 0.2f);
        EXPECT_LE(sound->AudioSource()->volume(), 0.4f);
        EXPECT_GE(sound->AudioSource()->pitch(), 0.8f);
        EXPECT_LE(sound->AudioSource()->pitch(), 1.2f);
    }
}

TEST_F(SoundServiceTest, APitchFadeStopsAVolumeFadeWhereItIs) {
    auto* sound = Sound("S", {Clip("s")});
    int volumeDone = 0, pitchDone = 0;
    sound->FadeToVolume(0, 1, [&volumeDone] { ++volumeDone; });
    // Thirty frames are half of the one-second fade, so the volume lies somewhere between 0.75 and
    // 0.
    World::RunFrames(30);
    const float reached = sound->AudioSource()->volume();
    EXPECT_LT(reached, 0.75f);
    EXPECT_GT(reached, 0);
    sound->FadeToPitch(2, 0.5f, [&pitchDone] { ++pitchDone; });
    // One second is enough for the pitch fade and for the rest of the volume fade, had it gone on.
    World::RunFrames(60);
    EXPECT_EQ(sound->AudioSource()->volume(), reached);
    EXPECT_EQ(sound->AudioSource()->pitch(), 2);
    // A fade that is cut short does not call its completion callback.
    EXPECT_EQ(volumeDone, 0);
    EXPECT_EQ(pitchDone, 1);
}

TEST_F(SoundServiceTest, FadeTargetsOutsideTheSourceRangeAreClampedWithALine) {
    auto* sound = Sound("S", {Clip("s")});
    engine::LogCapture log;
    sound->FadeToVolume(-2, 0.1f);
    World::RunFrames(10);
    EXPECT_EQ(sound->AudioSource()->volume(), 0);
    // NaN is neither below nor above a bound, so a range check made of plain comparisons can let
    // it through. Here it has to end up as 0.
    sound->FadeToPitch(std::numeric_limits<float>::quiet_NaN(), 0.1f);
    World::RunFrames(10);
    EXPECT_EQ(sound->AudioSource()->pitch(), 0);
    // One line for the volume target and one for the pitch target.
    EXPECT_EQ(log.Count("is outside"), 2);
}

TEST_F(SoundServiceTest, ASoundIsRegisteredWhileEnabledUnlessItOptsOut) {
    auto* sound = Sound("S", {Clip("s")});
    Sound("Hidden", {Clip("h")}, false);
    EXPECT_TRUE(service->Has("S"));
    EXPECT_FALSE(service->Has("Hidden"));
    sound->SetEnabled(false);
    EXPECT_FALSE(service->Has("S"));
    sound->SetEnabled(true);
    EXPECT_TRUE(service->Has("S"));
    engine::Destroy(sound->gameObject());
    // The name is gone as soon as Destroy returns, without a step in between.
    EXPECT_FALSE(service->Has("S"));
    // A service gone first leaves its sounds nothing to unregister from.
    auto* other = Sound("Other", {Clip("o")});
    engine::Destroy(service->gameObject());
    // Lets the service's destruction finish before the sound tries to unregister.
    World::Step();
    // Capturing starts only here, so the check covers just the disabling of the sound.
    engine::LogCapture log;
    other->SetEnabled(false);
    EXPECT_FALSE(log.Contains("There is no service like"));
}

TEST_F(SoundServiceTest, TheEditorOffersEveryCommonNameUnderItsClass) {
    const auto names = SoundType::GetSoundNames();
    ASSERT_EQ(names.size(), 14u);
    // The first and last entries pin the order of the list, which a check of its size alone would
    // miss.
    EXPECT_EQ(names.front(),
              (std::pair<std::string, std::string>{"Common/ButtonDown", "ButtonDown"}));
    EXPECT_EQ(names.back(), (std::pair<std::string, std::string>{"Common/Unlock", "Unlock"}));
    for (const auto& [label, value] : names)
        EXPECT_EQ(label, "Common/" + value);
}

}  // namespace
