// The level asset of the mini-game and the tuning assets it names.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/io/resources.h"
#include "flow/outfit_color_data.h"
#include "minigames/red_light_green_light/radar_activation_time_setting.h"
#include "minigames/red_light_green_light/red_light_green_light_mini_game.h"
#include "support/world_fixture.h"

namespace {

using Lumoworks::LevelSystem::BaseLevel;
using Lumoworks::MiniGames::RedLightGreenLight::RadarActivationTimeSetting;
using Lumoworks::MiniGames::RedLightGreenLight::RedLightGreenLightMiniGame;

// Loads the level and its tuning from registered data and checks the fields that are read, the
// defaults of absent ones, and the report of names that lead nowhere. Assets refer to one another
// by name, so SetUp registers the tuning and the colours that the levels below ask for. A level is
// loaded through its base class, with the type named in its data, and then cast to the mini-game's
// own class. The last test does the same for the doll's timing, which has its own loader.
class LevelAssetTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The level data names this class in "$type", so it is registered before a level is
        // loaded.
        RedLightGreenLightMiniGame::Register();
        engine::Resources::Register("Careful", {{"minSpeed", 3},
                                                {"maxSpeed", 4.5},
                                                {"stopChance", 95},
                                                {"stopTime", 0.3},
                                                {"moveChance", 90}});
        engine::Resources::Register("Colours",
                                    {{"playerColors", {{0, 0.5, 1}}}, {"aiColors", {{1, 0, 0}}}});
    }
    engine::LogCapture logs;
};

TEST_F(LevelAssetTest, TheLevelReadsItsFieldsAndTheTuningItNames) {
    engine::Resources::Register(
        "Level",
        {{"$type", "RedLightGreenLightMiniGame"},
         {"id", "rlgl_test"},
         {"spawnArea", {6.5, 1, 3}},
         {"aiCount", 5},
         {"outfitColorData", "Colours"},
         {"aICharacterDefs", {{{"settings", "Careful"}, {"targetCount", 2}}, {{"targetCount", 1}}}},
         {"countDown", 75}});
    // The cast gives null both when nothing was loaded and when the level is of another type, so
    // the check below covers the two cases before the pointer is used.
    auto level = std::dynamic_pointer_cast<RedLightGreenLightMiniGame>(BaseLevel::Load("Level"));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->ID(), "rlgl_test");
    EXPECT_EQ(level->SpawnArea(), engine::Vector3(6.5f, 1, 3));
    EXPECT_EQ(level->AICount(), 5);
    EXPECT_EQ(level->countDown, 75);
    ASSERT_NE(level->OutfitColorData(), nullptr);
    EXPECT_EQ(level->OutfitColorData()->aiColors.size(), 1u);
    ASSERT_EQ(level->AICharacterDefs().size(), 2u);
    // The definitions keep the order of the data, so the one that names "Careful" comes first.
    const auto& careful = level->AICharacterDefs()[0];
    ASSERT_NE(careful.settings, nullptr);
    EXPECT_EQ(careful.targetCount, 2);
    EXPECT_EQ(careful.settings->minSpeed, 3);
    EXPECT_EQ(careful.settings->maxSpeed, 4.5f);
    EXPECT_EQ(careful.settings->stopChance, 95);
    EXPECT_EQ(careful.settings->stopTime, 0.3f);
    EXPECT_EQ(careful.settings->moveChance, 90);
    // A definition without settings is kept in the list with a null pointer, and its target count
    // is still read. Code that walks the list has to expect the null.
    EXPECT_EQ(level->AICharacterDefs()[1].settings, nullptr) << "no settings named";
    EXPECT_EQ(level->AICharacterDefs()[1].targetCount, 1);
}

TEST_F(LevelAssetTest, DefaultsAndMissingAssetsAreLogged) {
    engine::Resources::Register("Bare", {{"$type", "RedLightGreenLightMiniGame"}, {"id", "b"}});
    auto bare = std::dynamic_pointer_cast<RedLightGreenLightMiniGame>(BaseLevel::Load("Bare"));
    ASSERT_NE(bare, nullptr);
    // An absent count of computer runners becomes 3, while the count-down falls back to 0 and the
    // list of definitions to empty.
    EXPECT_EQ(bare->AICount(), 3);
    EXPECT_EQ(bare->SpawnArea(), engine::Vector3());
    EXPECT_EQ(bare->OutfitColorData(), nullptr);
    EXPECT_TRUE(bare->AICharacterDefs().empty());
    EXPECT_EQ(bare->countDown, 0);

    // Both names here lead to no registered asset. The level still loads, with null in their
    // place.
    engine::Resources::Register("Broken", {{"$type", "RedLightGreenLightMiniGame"},
                                           {"id", "x"},
                                           {"outfitColorData", "NoColours"},
                                           {"aICharacterDefs", {{{"settings", "NoTuning"}}}}});
    auto broken = std::dynamic_pointer_cast<RedLightGreenLightMiniGame>(BaseLevel::Load("Broken"));
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->OutfitColorData(), nullptr);
    // The definition is not dropped when its settings cannot be found, so the list has the same
    // length as in the data.
    ASSERT_EQ(broken->AICharacterDefs().size(), 1u);
    EXPECT_EQ(broken->AICharacterDefs()[0].settings, nullptr);
    // The log line contains the name that was not found, and it is written once for each of the
    // two.
    EXPECT_EQ(logs.Count(engine::LogLevel::Error, "NoColours"), 1);
    EXPECT_EQ(logs.Count(engine::LogLevel::Error, "NoTuning"), 1);
}

TEST_F(LevelAssetTest, OnlyTheGamesFirstLevelAsksForItsTutorialText) {
    engine::Resources::AddSearchPath(LUMO_ASSETS_DIR);
    // The zero in the path is part of the fixed text, so the names run from RedLightGreenLight01
    // to RedLightGreenLight06. A number of two digits would need another way to build them.
    for (int number = 1; number <= 6; ++number) {
        const std::string path =
            "red_light_green_light/RedLightGreenLight0" + std::to_string(number);
        auto level = std::dynamic_pointer_cast<RedLightGreenLightMiniGame>(BaseLevel::Load(path));
        ASSERT_NE(level, nullptr) << path;
        EXPECT_EQ(level->DefaultTutorialText(), number == 1 ? "Hold to run, let go to stop!" : "")
            << path;
    }
    // The search path is global, so it is taken away again before other tests look up assets by
    // name.
    engine::Resources::ClearSearchPaths();
}

TEST_F(LevelAssetTest, TheDollsTimingReadsItsIntervalAndEase) {
    // The two reduction values stand at the top level, while the durations, the angle and the ease
    // are nested under "timeInterval". The ease is given by its name and read into the enum value.
    engine::Resources::Register("Timing", {{"reductionValueForGreenLight", 0.5},
                                           {"reductionValueForRedLight", 0.25},
                                           {"timeInterval",
                                            {{"startGreenLightDuration", 5},
                                             {"endGreenLightDuration", 2.5},
                                             {"startRedLightDuration", 3},
                                             {"endRedLightDuration", 1.5},
                                             {"radarObjectMovementTime", 0.5},
                                             {"angleToAdd", 180},
                                             {"movementEase", "InOutSine"}}}});
    auto timing = RadarActivationTimeSetting::Load("Timing");
    ASSERT_NE(timing, nullptr);
    EXPECT_EQ(timing->reductionValueForGreenLight, 0.5f);
    EXPECT_EQ(timing->reductionValueForRedLight, 0.25f);
    // A reference into the loaded asset, valid as long as timing holds it.
    const auto& interval = timing->timeInterval;
    EXPECT_EQ(interval.startGreenLightDuration, 5);
    EXPECT_EQ(interval.endGreenLightDuration, 2.5f);
    EXPECT_EQ(interval.startRedLightDuration, 3);
    EXPECT_EQ(interval.endRedLightDuration, 1.5f);
    EXPECT_EQ(interval.radarObjectMovementTime, 0.5f);
    EXPECT_EQ(interval.angleToAdd, 180);
    EXPECT_EQ(interval.movementEase, tween::Ease::InOutSine);

    // Unlike a missing asset inside a level, a missing name passed to Load itself gives no object
    // at all, only null and one error line.
    EXPECT_EQ(RadarActivationTimeSetting::Load("NoTiming"), nullptr);
    EXPECT_EQ(logs.Count(engine::LogLevel::Error, "NoTiming"), 1);
}

}  // namespace
