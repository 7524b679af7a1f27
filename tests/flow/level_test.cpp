#include "flow/level.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/io/resources.h"
#include "support/world_fixture.h"

namespace {

using Lumoworks::LevelSystem::BaseLevel;
using Lumoworks::LevelSystem::PrefabLevel;
using Lumoworks::LevelSystem::SceneLevel;

class TimedLevel : public BaseLevel {};

class LevelAssetTest : public testsupport::WorldTest {};

TEST_F(LevelAssetTest, ALevelKnowsTheKindItWasLoadedAs) {
    // The kind must be registered before the load that names it. The factory returns a bare
    // object, so the id t1 comes from the asset.
    BaseLevel::RegisterKind("TimedLevel", [] { return std::make_shared<TimedLevel>(); });
    // Without a "$type" the asset is expected to load as a SceneLevel.
    engine::Resources::Register("plain", {{"id", "p1"}});
    engine::Resources::Register("prefab", {{"$type", "PrefabLevel"}, {"id", "p2"}});
    engine::Resources::Register("timed", {{"$type", "TimedLevel"}, {"id", "t1"}});

    auto plain = BaseLevel::Load("plain");
    ASSERT_TRUE(std::dynamic_pointer_cast<SceneLevel>(plain));
    EXPECT_EQ(plain->Kind(), "SceneLevel");
    EXPECT_EQ(plain->ID(), "p1");
    auto prefab = BaseLevel::Load("prefab");
    ASSERT_TRUE(std::dynamic_pointer_cast<PrefabLevel>(prefab));
    EXPECT_EQ(prefab->Kind(), "PrefabLevel");
    auto timed = BaseLevel::Load("timed");
    ASSERT_TRUE(std::dynamic_pointer_cast<TimedLevel>(timed));
    EXPECT_EQ(timed->Kind(), "TimedLevel");
    EXPECT_EQ(timed->ID(), "t1");
}

}  // namespace
