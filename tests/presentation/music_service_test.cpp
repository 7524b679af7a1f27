#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "audio/audio_source.h"
#include "core/lumo.h"
#include "core/save_service.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "presentation/music_component.h"
#include "presentation/music_service.h"
#include "presentation/music_type.h"
#include "support/world_fixture.h"
#include "tween/tweens.h"

namespace {

using audio::AudioClip;
using audio::AudioClipRef;
using engine::GameObject;
using engine::World;
using Lumoworks::MusicSystem::MusicComponent;
using Lumoworks::MusicSystem::MusicService;
using Lumoworks::MusicSystem::MusicType;

AudioClipRef Clip(const std::string& name, double seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->frequency = 1000;
    clip->samples.assign(static_cast<size_t>(seconds * 1000), 1000);
    return clip;
}

class MusicServiceTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        World::BuildScope build;
        service = GameObject::Create("Music")->AddComponent<MusicService>();
    }

    MusicComponent* Track(const std::string& name, double seconds = 10, bool loop = true,
                          bool persist = false) {
        World::BuildScope build;
        auto* go = GameObject::Create(name);
        go->AddComponent<audio::AudioSource>();
        auto* music = go->AddComponent<MusicComponent>();
        music->musicName = name;
        music->clips = {Clip(name, seconds)};
        music->loop = loop;
        music->persist = persist;
        return music;
    }

    static float Volume(MusicComponent* m) { return m->AudioSource()->volume(); }
    static bool Playing(MusicComponent* m) { return m->AudioSource()->isPlaying(); }
    bool Active(MusicComponent* m) const {
        for (const auto& a : service->ActiveMusicList())
            if (a == m) return true;
        return false;
    }

    MusicService* service = nullptr;
};

TEST_F(MusicServiceTest, ATrackStartsSilentAndFadesInToItsVolume) {
    auto* menu = Track("Menu");
    EXPECT_EQ(Volume(menu), 0);
    EXPECT_FALSE(menu->AudioSource()->playOnAwake());
    EXPECT_TRUE(menu->AudioSource()->loop());
    service->Play("Menu");
    EXPECT_TRUE(Active(menu));
    EXPECT_EQ(menu->activeMusicList().size(), 1u);
    World::Step();
    EXPECT_TRUE(Playing(menu));
    World::RunFrames(60);
    EXPECT_FLOAT_EQ(Volume(menu), 0.75f);
}

TEST_F(MusicServiceTest, PlayingAnotherTrackCrossFadesOverOneSecondFrameByFrame) {
    auto* menu = Track("Menu");
    auto* play = Track("GamePlay");
    play->SetVolume(0.5f);
    play->AudioSource()->SetVolume(0);
    service->Play("Menu");
    World::RunFrames(70);
    ASSERT_FLOAT_EQ(Volume(menu), 0.75f);

    service->Play("GamePlay");
    EXPECT_FALSE(Active(menu));
    EXPECT_TRUE(Active(play));
    float lastMenu = Volume(menu), lastPlay = Volume(play);
    for (int frame = 1; frame <= 60; ++frame) {
        World::Step();
        ASSERT_LE(Volume(menu), lastMenu) << frame;
        ASSERT_GE(Volume(play), lastPlay) << frame;
        if (frame < 60) {
            ASSERT_GT(Volume(menu), 0) << frame;
            ASSERT_LT(Volume(play), 0.5f) << frame;
            ASSERT_TRUE(Playing(menu)) << frame;
        }
        ASSERT_TRUE(Playing(play)) << frame;
        lastMenu = Volume(menu);
        lastPlay = Volume(play);
    }
    World::Step();
    EXPECT_EQ(Volume(menu), 0);
    EXPECT_FALSE(Playing(menu));
    EXPECT_FLOAT_EQ(Volume(play), 0.5f);
    EXPECT_EQ(service->ActiveMusicList().size(), 1u);
}

TEST_F(MusicServiceTest, PlayWhileMusicIsOffWaitsAndMusicOnFadesItInFromTheStart) {
    auto* menu = Track("Menu");
    service->SetIsMusicEnabled(false);
    EXPECT_FALSE(
        Lumoworks::SaveSystem::SaveService::Get<bool>("Lumo.MusicService.IsMusicEnabled", true));
    service->Play("Menu");
    World::RunFrames(90);
    EXPECT_FALSE(Playing(menu));
    EXPECT_TRUE(Active(menu));

    service->SetIsMusicEnabled(true);
    World::Step();
    ASSERT_TRUE(Playing(menu));
    EXPECT_LT(menu->AudioSource()->time(), 0.05);
    EXPECT_LT(Volume(menu), 0.1f);
    World::RunFrames(60);
    EXPECT_FLOAT_EQ(Volume(menu), 0.75f);
}

TEST_F(MusicServiceTest, MusicOffPausesWithAFadeAndOnResumesWhereItWas) {
    auto* menu = Track("Menu");
    std::vector<bool> raised;
    service->OnMusicStatusChanged.Subscribe([&raised](bool on) { raised.push_back(on); });
    service->Play("Menu");
    World::RunFrames(120);
    service->SetIsMusicEnabled(false);
    World::RunFrames(30);
    EXPECT_TRUE(Playing(menu));
    World::RunFrames(31);
    EXPECT_TRUE(menu->AudioSource()->isPaused());
    EXPECT_TRUE(Active(menu));
    const double heldAt = menu->AudioSource()->time();
    EXPECT_GT(heldAt, 2.0);

    service->SetIsMusicEnabled(true);
    World::Step();
    EXPECT_TRUE(Playing(menu));
    EXPECT_NEAR(menu->AudioSource()->time(), heldAt, 0.05);
    EXPECT_EQ(raised, (std::vector<bool>{false, true}));
}

TEST_F(MusicServiceTest, AFinishedOneShotTrackLeavesTheActiveListWithinASecond) {
    auto* jingle = Track("Jingle", 0.5, false);
    service->Play("Jingle");
    World::RunFrames(2);
    ASSERT_TRUE(Playing(jingle));
    // Ends at 0.5 s; the loop's next pass comes at most a second later.
    World::RunUntil([&] { return !Active(jingle); }, 120);
    EXPECT_FALSE(Active(jingle));
    EXPECT_LE(engine::Time::unscaledTime(), 1.6f);

    service->SetIsMusicEnabled(false);
    World::RunFrames(70);
    service->SetIsMusicEnabled(true);
    World::RunFrames(70);
    EXPECT_FALSE(Playing(jingle));
}

TEST_F(MusicServiceTest, AOneShotTrackPausedByMusicOffIsNotRetired) {
    auto* jingle = Track("Jingle", 5, false);
    service->Play("Jingle");
    World::RunFrames(30);
    service->SetIsMusicEnabled(false);
    World::RunFrames(200);
    EXPECT_TRUE(Active(jingle));
    service->SetIsMusicEnabled(true);
    World::RunFrames(2);
    EXPECT_TRUE(Playing(jingle));
}

TEST_F(MusicServiceTest, ADuplicateNameIsRefusedAndAPersistingDuplicateDestroyed) {
    auto* first = Track("Menu", 10, true, true);
    engine::LogCapture log;
    auto* plain = Track(" Menu ");
    EXPECT_EQ(log.Count("Multiple music items added:  Menu "), 1);
    EXPECT_FALSE(log.Contains("Destroying duplicate"));
    EXPECT_TRUE(plain->alive());

    auto* persisting = Track("Menu", 10, true, true);
    EXPECT_EQ(log.Count("Destroying duplicate: Menu"), 1);
    EXPECT_FALSE(persisting->alive());
    ASSERT_EQ(service->MusicList().size(), 1u);
    EXPECT_EQ(service->MusicList()[0], first);
    EXPECT_EQ(first->gameObject()->scene(), engine::SceneManager::persistentScene());
}

TEST_F(MusicServiceTest, NamesAreFoundAfterTrimmingAndAMissOnPlayIsLogged) {
    auto* menu = Track("Menu");
    EXPECT_EQ(service->Get("  Menu\n"), menu);
    EXPECT_TRUE(service->Has("Menu "));
    engine::LogCapture log;
    EXPECT_FALSE(service->Has("menu"));
    service->Play("menu");
    EXPECT_GE(log.Count("Can't find music: menu"), 1);
    EXPECT_TRUE(service->ActiveMusicList().empty());
}

TEST_F(MusicServiceTest, APitchFadeStopsAVolumeFadeWhereItIs) {
    auto* menu = Track("Menu");
    int pitchDone = 0;
    MusicComponent* completedWith = nullptr;
    menu->AudioSource()->Play();
    menu->FadeToVolume(0.6f, 1);
    EXPECT_FLOAT_EQ(menu->PreviousVolume(), 0.6f);
    World::RunFrames(30);
    const float reached = Volume(menu);
    EXPECT_GT(reached, 0);
    EXPECT_LT(reached, 0.6f);
    menu->FadeToPitch(1.5f, 0.25f, [&](MusicComponent* m) {
        ++pitchDone;
        completedWith = m;
    });
    World::RunFrames(60);
    EXPECT_EQ(Volume(menu), reached);
    EXPECT_FLOAT_EQ(menu->AudioSource()->pitch(), 1.5f);
    EXPECT_EQ(pitchDone, 1);
    EXPECT_EQ(completedWith, menu);
}

TEST_F(MusicServiceTest, ATrackDestroyedWhileItFadesLeavesNothingBehind) {
    auto* menu = Track("Menu");
    auto* jingle = Track("Jingle", 3, false);
    service->Play("Menu");
    World::RunFrames(10);
    service->Play("Jingle");
    World::RunFrames(10);
    // Menu is fading out, Jingle fading in, the clean-up loop runs.
    engine::Destroy(menu->gameObject());
    engine::Destroy(jingle->gameObject());
    World::RunFrames(150);
    EXPECT_EQ(tween::Tweens::TotalTweens(), 0);
    EXPECT_TRUE(service->MusicList().empty());
    EXPECT_TRUE(service->ActiveMusicList().empty());
    // A later one-shot starts a fresh clean-up loop.
    auto* again = Track("Again", 0.2, false);
    service->Play("Again");
    World::RunUntil([&] { return !Active(again); }, 120);
    EXPECT_FALSE(Active(again));
}

TEST_F(MusicServiceTest, ADisabledTrackFadesOutAndLeavesBothLists) {
    auto* menu = Track("Menu");
    service->Play("Menu");
    World::RunFrames(70);
    menu->SetEnabled(false);
    EXPECT_FALSE(Active(menu));
    EXPECT_FALSE(service->Has("Menu"));
    menu->SetEnabled(true);
    EXPECT_TRUE(service->Has("Menu"));
}

TEST_F(MusicServiceTest, VolumesOutsideTheRangeAreClampedWithALine) {
    auto* menu = Track("Menu");
    engine::LogCapture log;
    menu->SetVolume(-1);
    EXPECT_EQ(menu->PreviousVolume(), 0);
    menu->FadeToVolume(std::numeric_limits<float>::infinity(), 0.1f);
    EXPECT_EQ(menu->PreviousVolume(), 1);
    World::RunFrames(10);
    EXPECT_EQ(Volume(menu), 1);
    EXPECT_EQ(log.Count("is outside"), 2);
}

TEST_F(MusicServiceTest, TheEditorOffersBothTrackNames) {
    const auto names = MusicType::GetMusicNames();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], (std::pair<std::string, std::string>{"Common/Menu", "Menu"}));
    EXPECT_EQ(names[1], (std::pair<std::string, std::string>{"Common/GamePlay", "GamePlay"}));
}

}  // namespace
