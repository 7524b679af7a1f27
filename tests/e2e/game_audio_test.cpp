// A headless run is heard in its audio record: the "Menu" track with the home menu, then
// "GamePlay" cross-fading over it as the level starts, a popup's sound as it appears, and the
// tracks kept once over a reload.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/audio_record.h"
#include "audio/audio_source.h"
#include "content/scenes.h"
#include "core/lumo.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "flow/game_service.h"
#include "flow/level_service.h"
#include "bot_game_fixture.h"
#include "presentation/music_component.h"
#include "presentation/music_service.h"
#include "presentation/popup_service.h"
#include "presentation/settings_popup.h"
#include "presentation/sound_component.h"
#include "presentation/sound_service.h"

namespace {

using audio::AudioAction;
using audio::AudioRecord;
using audio::AudioSource;
using engine::World;
using Lumoworks::Lumo;
using Lumoworks::GameSystem::GameService;
using Lumoworks::GameSystem::GameState;

// In that state, with the game service there (before it, a state is not yet the game's).
bool InState(GameState state) {
    // Unlike the fixture's State(), which answers Ready while there is no game service, this is
    // false until the service exists. Waiting for Ready with it therefore waits for the real game
    // instead of ending on the first check.
    return Lumo::HasService<GameService>() &&
           Lumo::GetService<GameService>()->CurrentGameState() == state;
}

// Matches the name of the source ("MenuMusic"), not of its clip ("Menu"). It returns every match,
// so a track doubled by a reload would show as a second element.
std::vector<AudioSource*> SourcesNamed(const std::string& name) {
    std::vector<AudioSource*> found;
    for (AudioSource* s : AudioRecord::sources())
        if (s->name() == name) found.push_back(s);
    return found;
}

// The frame of the first entry of that action and clip at or after `from`; -1 when none.
int FrameOf(AudioAction action, const std::string& clip, int from = 0) {
    // The record is searched from its start and the first match wins. With "Menu" played at frames
    // 10 and 900, `from` 0 gives 10 and `from` 895 gives 900.
    for (const auto& p : AudioRecord::played())
        if (p.action == action && p.clip == clip && p.frame >= from) return p.frame;
    return -1;
}

class GameAudioTest : public testsupport::BotGameTest {
  protected:
    // One turn of PlayUntil's loop without its condition, the bot first and then the world, for
    // tests that look at the sources between frames.
    void Frame() {
        bot.Update();
        World::Step();
    }
};

TEST_F(GameAudioTest, TheGameSceneCarriesEverySoundTheButtonsAndItsEventsPlayWithItsClip) {
    using Lumoworks::MusicSystem::MusicService;
    using Lumoworks::SoundSystem::SoundService;
    StartFrom(content::kMainScenePath);
    // 3000 frames are 50 seconds, at the rate by which PlayUntil's default of 7200 makes two
    // minutes.
    ASSERT_TRUE(PlayUntil([] { return InState(GameState::Ready); }, 3000));
    auto* sounds = Lumo::GetService<SoundService>();
    ASSERT_TRUE(sounds);
    for (const char* name :
         {"ButtonDown", "ButtonUp", "ButtonTap", "ButtonInactive", "ButtonEnabled",
          "ButtonDisabled", "PopupAppear", "Confetti", "LumoReach"}) {
        // ASSERT, since the lines below use what Get returns for this name.
        ASSERT_TRUE(sounds->Has(name)) << name;
        const auto& clips = sounds->Get(name)->Clips();
        // The exact size also guards the front() below, which needs a clip to be there.
        ASSERT_EQ(clips.size(), 1u) << name;
        EXPECT_GT(clips.front()->length(), 0.01) << name;
    }
    auto* music = Lumo::GetService<MusicService>();
    ASSERT_TRUE(music);
    for (const char* name : {"Menu", "GamePlay"}) {
        ASSERT_TRUE(music->Has(name)) << name;
        // The reload test at the end of the file depends on this: both tracks have to outlive the
        // game scene.
        EXPECT_TRUE(music->Get(name)->Persist()) << name;
        EXPECT_GT(music->Get(name)->Clips().at(0)->length(), 2.0) << name;
    }
}

TEST_F(GameAudioTest, MenuPlaysWithTheHomeMenuAndGamePlayCrossFadesInAtTheLevelStart) {
    StartFrom(content::kMainScenePath);
    ASSERT_TRUE(PlayUntil([] { return InState(GameState::Ready); }, 3000));
    // The music sources may turn up a few frames after Ready, so they get up to ten more.
    ASSERT_TRUE(PlayUntil([] { return !SourcesNamed("MenuMusic").empty(); }, 10));
    AudioSource* menu = SourcesNamed("MenuMusic").front();
    AudioSource* play = SourcesNamed("GamePlayMusic").front();

    ASSERT_TRUE(PlayUntil([] { return InState(GameState::Playing); }, 3000));
    const int menuStart = FrameOf(AudioAction::Play, "Menu");
    ASSERT_GE(menuStart, 0);
    // PlayUntil tests its condition before it steps again, so this still looks at the very frame
    // in which Playing was first seen.
    EXPECT_EQ(FrameOf(AudioAction::Play, "GamePlay"), -1) << "GamePlay before its fade starts";
    EXPECT_TRUE(menu->isPlaying());
    // The starting level of the fade. It must be above zero, or the falling volume checked below
    // would show nothing.
    const float menuVolume = menu->volume();
    EXPECT_GT(menuVolume, 0);

    // Frame by frame: Menu goes down while GamePlay comes up, both heard until the fade ends.
    float lastMenu = menuVolume, lastPlay = 0;
    int frames = 0;
    // Ends when Menu stops; the cap of 120 keeps a fade that never ends from hanging the test, and
    // the frame count below then fails.
    while (menu->isPlaying() && frames < 120) {
        Frame();
        ++frames;
        // Equal volumes are allowed from one frame to the next; only a step in the wrong direction
        // fails.
        ASSERT_LE(menu->volume(), lastMenu) << frames;
        ASSERT_GE(play->volume(), lastPlay) << frames;
        ASSERT_TRUE(play->isPlaying()) << frames;
        lastMenu = menu->volume();
        lastPlay = play->volume();
    }
    // One second is 60 frames; with the tolerance, 59 to 63 pass.
    EXPECT_NEAR(frames, 61, 2) << "a one-second cross-fade";
    EXPECT_EQ(menu->volume(), 0);
    // Compared with float tolerance because the volume is reached through many small steps.
    EXPECT_FLOAT_EQ(play->volume(), 0.5f);
    const int playStart = FrameOf(AudioAction::Play, "GamePlay");
    EXPECT_GT(playStart, menuStart);
    // Searching from playStart ignores any earlier stop of Menu. A missing stop gives -1 and fails
    // as well, since playStart is above zero here.
    EXPECT_GT(FrameOf(AudioAction::Stop, "Menu", playStart), playStart);
}

TEST_F(GameAudioTest, APopupSoundsAsItAppears) {
    using Lumoworks::PopupSystem::PopupService;
    StartFrom(content::kMainScenePath);
    ASSERT_TRUE(PlayUntil([] { return InState(GameState::Ready); }, 3000));
    const int before = engine::Time::frameCount();
    // No popup has sounded so far, so an entry found after Show belongs to the popup shown here.
    EXPECT_EQ(FrameOf(AudioAction::Play, "PopupAppear"), -1);
    Lumo::GetService<PopupService>()->Show<Lumoworks::PopupSystem::SettingsPopup>();
    Frame();
    // Any entry found is at or after `before` by the search itself, so this fails only on the -1
    // of a missing sound.
    EXPECT_GE(FrameOf(AudioAction::Play, "PopupAppear", before), before);
}

TEST_F(GameAudioTest, TheTracksPersistOnceAcrossTheReloadAndMenuComesBackWithTheHomeMenu) {
    StartFrom(content::kMainScenePath);
    ASSERT_TRUE(PlayUntil([] { return InState(GameState::Playing); }, 3000));
    // The pointers are kept across the reload to compare identity: a source created anew under the
    // same name would not match.
    AudioSource* menu = SourcesNamed("MenuMusic").front();
    AudioSource* play = SourcesNamed("GamePlayMusic").front();
    const int level =
        Lumo::GetService<Lumoworks::LevelSystem::LevelService>()->CurrentLevelNumber();
    // The bot wins the level and collects the reward; the game scene reloads into the next one.
    ASSERT_TRUE(PlayUntil(
        [level] {
            // Both conditions are needed. The level number already goes up when the level is won,
            // before the reload, so Ready is what tells that the game scene is back.
            return InState(GameState::Ready) &&
                   Lumo::GetService<Lumoworks::LevelSystem::LevelService>()->CurrentLevelNumber() >
                       level;
        },
        6000));
    const int reloaded = engine::Time::frameCount();
    // Menu may have started shortly before the wait above ended, hence the five frames of slack.
    // They are still far too few to reach back to its first start before the level.
    ASSERT_TRUE(
        PlayUntil([&] { return FrameOf(AudioAction::Play, "Menu", reloaded - 5) >= 0; }, 120));
    World::RunFrames(1);
    // Comparing whole lists checks two things at once: there is exactly one source of that name,
    // and it is the one from before the reload.
    EXPECT_EQ(SourcesNamed("MenuMusic"), std::vector<AudioSource*>{menu});
    EXPECT_EQ(SourcesNamed("GamePlayMusic"), std::vector<AudioSource*>{play});
    // The result is not used here because the next line checks the same condition. GamePlay gets
    // up to 120 frames to fall silent, while Menu must still be playing afterwards.
    PlayUntil([&] { return !play->isPlaying(); }, 120);
    EXPECT_FALSE(play->isPlaying());
    EXPECT_TRUE(menu->isPlaying());
}

}  // namespace
