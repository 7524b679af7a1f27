// The level asset and the rider tuning it names.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/core/template.h"
#include "engine/io/resources.h"
#include "minigames/bump/bump_mini_game.h"
#include "minigames/bump/character_settings.h"
#include "support/world_fixture.h"

namespace bumptest {
namespace {

using Lumoworks::LevelSystem::BaseLevel;
using Lumoworks::MiniGames::Bump::BumpMiniGame;
using Lumoworks::MiniGames::Bump::CharacterSettings;

// Registers what the level assets refer to by name: the level class, the two rider templates and
// two tunings. A test then registers a level asset of its own and loads it.
class LevelAssetTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The level assets name their class in $type, so the class is registered before one of
        // them is loaded.
        BumpMiniGame::Register();
        engine::Templates::Register(engine::MakeTemplate("BumpPlayer", [](engine::GameObject&) {}));
        engine::Templates::Register(
            engine::MakeTemplate("BumpAIEnemy", [](engine::GameObject&) {}));
        engine::Resources::Register("bump/Player", {{"maxMoveSpeed", 420},
                                                    {"rotateSpeed", 360},
                                                    {"ballRotateSpeed", 700},
                                                    {"startForceValue", 240},
                                                    {"strengthenValue", 60}});
        // This tuning leaves out rotateSpeed and others on purpose of the load test, which expects
        // an absent value to read as its default, here 0.
        engine::Resources::Register("bump/Gentle", {{"maxMoveSpeed", 4}, {"startForceValue", 160}});
    }
    // As a member it exists before SetUp runs, so it captures what is logged during loading.
    engine::LogCapture logs;
};

TEST_F(LevelAssetTest, TheLevelReadsItsFieldsAndTheTuningItNames) {
    // The second entry of aICharacterSettingsValues names no tuning. It must still be kept, with a
    // null characterSettings and its spawnCount of 2, so the list ends with two entries.
    engine::Resources::Register(
        "Level",
        {{"$type", "BumpMiniGame"},
         {"id", "bump_test"},
         {"scene", "content/scenes/Bump.scene"},
         {"playerPrefab", "BumpPlayer"},
         {"aiPrefab", "BumpAIEnemy"},
         {"playerSettings", "bump/Player"},
         {"targetCharacterCount", 3},
         {"aICharacterSettingsValues",
          {{{"characterSettings", "bump/Gentle"}, {"spawnCount", 4}}, {{"spawnCount", 2}}}},
         {"countDown", 45}});
    // The cast gives null both when loading fails and when the asset becomes another class, so one
    // assertion covers the two cases before the pointer is used.
    auto level = std::dynamic_pointer_cast<BumpMiniGame>(BaseLevel::Load("Level"));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->ID(), "bump_test");
    ASSERT_NE(level->playerPrefab, nullptr);
    EXPECT_EQ(level->playerPrefab->name, "BumpPlayer");
    ASSERT_NE(level->aiPrefab, nullptr);
    EXPECT_EQ(level->aiPrefab->name, "BumpAIEnemy");
    ASSERT_NE(level->playerSettings, nullptr);
    EXPECT_EQ(level->playerSettings->maxMoveSpeed, 420);
    EXPECT_EQ(level->playerSettings->rotateSpeed, 360);
    EXPECT_EQ(level->playerSettings->ballRotateSpeed, 700);
    EXPECT_EQ(level->playerSettings->startForceValue, 240);
    EXPECT_EQ(level->playerSettings->strengthenValue, 60);
    EXPECT_EQ(level->targetCharacterCount, 3);
    EXPECT_EQ(level->countDown, 45);
    // The size is asserted, not just expected, because the checks after it index the list.
    ASSERT_EQ(level->aICharacterSettingsValues.size(), 2u);
    const auto& gentle = level->aICharacterSettingsValues[0];
    ASSERT_NE(gentle.characterSettings, nullptr);
    EXPECT_EQ(gentle.spawnCount, 4);
    EXPECT_EQ(gentle.characterSettings->maxMoveSpeed, 4);
    EXPECT_EQ(gentle.characterSettings->startForceValue, 160);
    EXPECT_EQ(gentle.characterSettings->rotateSpeed, 0) << "unset values keep their defaults";
    EXPECT_EQ(level->aICharacterSettingsValues[1].characterSettings, nullptr);
    EXPECT_EQ(level->aICharacterSettingsValues[1].spawnCount, 2);
}

TEST_F(LevelAssetTest, DefaultsAndMissingAssetsAreLogged) {
    // A tuning made in code starts with a maxMoveSpeed of 7 and zeros elsewhere. An asset that
    // leaves out a value relies on these defaults.
    const CharacterSettings defaults;
    EXPECT_EQ(defaults.maxMoveSpeed, 7);
    EXPECT_EQ(defaults.rotateSpeed, 0);
    EXPECT_EQ(defaults.ballRotateSpeed, 0);
    EXPECT_EQ(defaults.startForceValue, 0);
    EXPECT_EQ(defaults.strengthenValue, 0);

    // With just a type and an id the level still loads: the references are null, the numbers 0 and
    // the list empty.
    engine::Resources::Register("Bare", {{"$type", "BumpMiniGame"}, {"id", "b"}});
    auto bare = std::dynamic_pointer_cast<BumpMiniGame>(BaseLevel::Load("Bare"));
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->playerPrefab, nullptr);
    EXPECT_EQ(bare->playerSettings, nullptr);
    EXPECT_EQ(bare->targetCharacterCount, 0);
    EXPECT_TRUE(bare->aICharacterSettingsValues.empty());
    EXPECT_EQ(bare->countDown, 0);

    // Both tuning names here are unregistered. Loading must not fail over them: the level comes
    // back, playerSettings is null, and the log names the missing asset for the player's tuning
    // and for the list entry alike.
    engine::Resources::Register(
        "Broken", {{"$type", "BumpMiniGame"},
                   {"id", "x"},
                   {"playerSettings", "bump/Nobody"},
                   {"aICharacterSettingsValues", {{{"characterSettings", "bump/Nothing"}}}}});
    auto broken = std::dynamic_pointer_cast<BumpMiniGame>(BaseLevel::Load("Broken"));
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->playerSettings, nullptr);
    EXPECT_TRUE(logs.Contains("Character settings bump/Nobody are missing"));
    EXPECT_TRUE(logs.Contains("Character settings bump/Nothing are missing"));
}

}  // namespace
}  // namespace bumptest
