// Nothing of a level outlives it: the bot plays level after level, and each time the game scene
// has loaded again (the last level gone, the next not yet there) the world holds as many
// objects, components, colliders, bodies, tweens, tasks and event subscriptions as after the
// first level.

#include <gtest/gtest.h>

#include <vector>

#include "content/scenes.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "game_content_fixture.h"
#include "live_counts.h"
#include "support/recording_framework_handler.h"
#include "tools/game_bot.h"

namespace {

using engine::World;
using testsupport::LiveCounts;

class LevelLifetimeTest : public testsupport::GameContentTest {
  protected:
    testsupport::RecordingFrameworkHandler framework;
    tools::GameBot bot;
};

TEST_F(LevelLifetimeTest, EveryLevelLeavesTheWorldAsTheFirstLeftIt) {
    constexpr int kLevels = 8;
    bool gameSceneLoaded = false;
    engine::SceneManager::sceneLoaded().Subscribe([&](engine::Scene* scene, engine::LoadSceneMode) {
        if (scene->path() == content::kGameScenePath) gameSceneLoaded = true;
    });
    StartFrom(content::kMainScenePath);
    // The first load is the start; each later one follows a level.
    std::vector<LiveCounts> afterLevel;
    int loads = 0;
    for (int frame = 0; frame < kLevels * 3600 && loads <= kLevels; ++frame) {
        if (gameSceneLoaded) {
            gameSceneLoaded = false;
            if (loads++ > 0) afterLevel.push_back(testsupport::CountLive());
        }
        bot.Update();
        World::Step();
    }
    ASSERT_EQ(afterLevel.size(), static_cast<size_t>(kLevels)) << "levels played";
    for (size_t level = 1; level < afterLevel.size(); ++level)
        EXPECT_EQ(afterLevel[level], afterLevel[0]) << "after level " << level + 1;
}

}  // namespace
