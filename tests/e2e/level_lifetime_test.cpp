// Nothing of a level outlives it: the bot plays level after level, and each time the game scene
// has loaded again (the last level gone, the next not yet there) the world holds as many
// objects, components, colliders, bodies, tweens, tasks and event subscriptions as after the
// first level.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "content/scenes.h"
#include "engine/core/event.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "game_content_fixture.h"
#include "physics/physics_world.h"
#include "support/recording_framework_handler.h"
#include "tasks/scheduler.h"
#include "tools/game_bot.h"
#include "tween/tweens.h"

namespace {

using engine::World;

struct LiveCounts {
    size_t objects = 0;
    size_t components = 0;
    int colliders = 0;
    int bodies = 0;
    int tweens = 0;
    int tasks = 0;
    int64_t subscriptions = 0;
    bool operator==(const LiveCounts&) const = default;
};

std::ostream& operator<<(std::ostream& out, const LiveCounts& c) {
    return out << c.objects << " objects, " << c.components << " components, " << c.colliders
               << " colliders, " << c.bodies << " bodies, " << c.tweens << " tweens, " << c.tasks
               << " tasks, " << c.subscriptions << " subscriptions";
}

LiveCounts Count() {
    LiveCounts c;
    c.objects = engine::AllGameObjects().size();
    c.components = engine::ComponentCount();
    if (auto* physics = engine::detail::PhysicsWorld::Existing()) {
        c.colliders = physics->colliderCount();
        c.bodies = physics->bodyCount();
    }
    c.tweens = tween::Tweens::TotalTweens();
    c.tasks = tasks::LiveTaskCount();
    c.subscriptions = engine::HeldEventSubscriptions();
    return c;
}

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
            if (loads++ > 0) afterLevel.push_back(Count());
        }
        bot.Update();
        World::Step();
    }
    ASSERT_EQ(afterLevel.size(), static_cast<size_t>(kLevels)) << "levels played";
    for (size_t level = 1; level < afterLevel.size(); ++level)
        EXPECT_EQ(afterLevel[level], afterLevel[0]) << "after level " << level + 1;
}

}  // namespace
