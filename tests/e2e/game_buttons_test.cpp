// The game's buttons are heard and felt: each of the bot's taps in a headless run presses, releases
// and taps in the audio record and pulses; the sound switch of the settings popup is kept in the
// save file and the next run is silent.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "app/mini_games.h"
#include "audio/audio_record.h"
#include "core/save_service.h"
#include "engine/core/application.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/io/prefs.h"
#include "engine/io/resources.h"
#include "flow/level_service.h"
#include "haptics/haptics.h"
#include "presentation/service_toggle_buttons.h"
#include "presentation/sound_service.h"
#include "presentation/sound_type.h"
#include "settings_fixture.h"

namespace {

using audio::AudioAction;
using audio::AudioRecord;
using engine::World;
using Lumoworks::Lumo;
using Lumoworks::GameSystem::GameState;
using Common = Lumoworks::SoundSystem::SoundType::Common;

const std::set<std::string> kButtonSounds = {Common::ButtonDown,    Common::ButtonUp,
                                             Common::ButtonTap,     Common::ButtonInactive,
                                             Common::ButtonEnabled, Common::ButtonDisabled};

struct Heard {
    std::string sound;
    int frame;
};

// The button sounds played (or laid over a playing one), in order.
std::vector<Heard> ButtonSoundsHeard() {
    std::vector<Heard> heard;
    for (const auto& p : AudioRecord::played())
        if ((p.action == AudioAction::Play || p.action == AudioAction::PlayOneShot) &&
            kButtonSounds.count(p.source))
            heard.push_back({p.source, p.frame});
    return heard;
}

std::vector<std::string> Names(const std::vector<Heard>& heard) {
    std::vector<std::string> names;
    for (const Heard& h : heard)
        names.push_back(h.sound);
    return names;
}

class GameButtonsTest : public testsupport::SettingsTest {};

TEST_F(GameButtonsTest, EachTapOfTheBotPressesReleasesAndTapsWhereItActs) {
    StartFrom(content::kMainScenePath);
    int started = -1, reloaded = -1;
    auto levels = [] { return Lumo::GetService<Lumoworks::LevelSystem::LevelService>(); };
    ASSERT_TRUE(RunUntil(
        [&] {
            if (started < 0 && InState(GameState::Playing)) started = engine::Time::frameCount();
            // The won menu's tap pays, and the reload comes when the reward has arrived.
            return started >= 0 && InState(GameState::Ready) && levels()->CurrentLevelNumber() == 1;
        },
        6000));
    reloaded = engine::Time::frameCount();
    const std::vector<Heard> heard = ButtonSoundsHeard();
    ASSERT_EQ(Names(heard),
              (std::vector<std::string>{Common::ButtonDown, Common::ButtonUp, Common::ButtonTap,
                                        Common::ButtonDown, Common::ButtonUp, Common::ButtonTap}))
        << "the home menu's tap and the won menu's";
    // A press in one frame, the release and the click in the next.
    for (int tap : {0, 3}) {
        EXPECT_EQ(heard[tap + 1].frame, heard[tap].frame + 1);
        EXPECT_EQ(heard[tap + 2].frame, heard[tap + 1].frame);
    }
    EXPECT_EQ(heard[2].frame, started) << "the tap that starts the game";
    EXPECT_LT(heard[5].frame, reloaded);
    int selections = 0;
    for (const haptics::PlayedHaptic& p : haptics::Haptics::played())
        selections += p.pattern == haptics::HapticPattern::Selection;
    EXPECT_EQ(selections, 2) << "and each pulses";
}

TEST_F(GameButtonsTest, SoundTurnedOffInTheSettingsIsKeptAndTheNextRunIsSilent) {
    ASSERT_TRUE(StartPlaying());
    withBot = false;  // the runner stands still while the test is in the settings
    auto* popup = OpenSettings();
    ASSERT_NE(popup, nullptr);
    auto* toggle = popup->GetComponentInChildren<Lumoworks::UISystem::ToggleSoundButton>();
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->ToggleState());
    AudioRecord::Clear();
    Tap(*toggle);
    EXPECT_FALSE(Lumo::GetService<Lumoworks::SoundSystem::SoundService>()->IsSoundEnabled());
    EXPECT_EQ(Names(ButtonSoundsHeard()),
              (std::vector<std::string>{Common::ButtonDown, Common::ButtonUp}))
        << "the click after the switch went off is silent";

    World::SetPaused(true);  // the save file is written on pause
    World::SetPaused(false);
    {
        std::ifstream in(Lumoworks::SaveSystem::SaveService::SaveFullPath());
        const nlohmann::json saved = nlohmann::json::parse(in);
        EXPECT_EQ(saved["Lumo.SoundService.IsSoundEnabled"],
                  (nlohmann::json{{"$type", "bool"}, {"value", false}}));
    }

    // The next run, in the same data folder: the bot's taps sound no more, the switch shows off.
    World::Reset();
    engine::Application::ResetForTests();
    engine::PlayerPrefs::Unload();
    engine::Resources::ClearRegistered();
    engine::Templates::Clear();
    engine::Resources::ClearSearchPaths();
    engine::Application::SetPersistentDataPath(dataDir());
    engine::Resources::AddSearchPath(LUMO_ASSETS_DIR);
    app::RegisterGame();
    withBot = true;
    ASSERT_TRUE(StartPlaying());
    EXPECT_TRUE(ButtonSoundsHeard().empty());
    EXPECT_GT(AudioRecord::playedCount(), 0u) << "the music plays on";
    withBot = false;
    popup = OpenSettings();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(
        popup->GetComponentInChildren<Lumoworks::UISystem::ToggleSoundButton>()->ToggleState());
    EXPECT_TRUE(ButtonSoundsHeard().empty());
}

}  // namespace
