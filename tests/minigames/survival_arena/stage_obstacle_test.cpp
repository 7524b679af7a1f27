// Obstacle groups: parked under the floor at Init, rising before their obstacles start and
// sinking as they stop; the controller's choice of the group to raise and its timing.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "stage_fixture.h"
#include "tasks/task.h"
#include "tween/tween_animation.h"

namespace stagetest {
namespace {

// The tests watch the groups from outside, through their local height: 0 is up and kParkedLocalY
// is down.
class ObstacleTest : public StageTest {
  protected:
    ObstacleGroup* GroupAt(int index) const {
        return obstacles->ObstacleGroups()[static_cast<size_t>(index)].get();
    }
    // The groups standing up, by index.
    std::vector<int> Up() const {
        std::vector<int> up;
        // Only a group that has arrived at 0 counts. One that is still rising, or has begun to
        // sink, is already below the limit.
        for (int i = 0; i < static_cast<int>(obstacles->ObstacleGroups().size()); ++i)
            if (LocalY(GroupAt(i)) > -0.01f) up.push_back(i);
        return up;
    }
    // The task can complete before the other groups are down, so the extra 0.6 seconds let a move
    // of about half a second run out. After this Up shows a settled state.
    void RaiseAndSettle(int index) {
        tasks::Task<> raise = obstacles->StartObstacleGroupIndex(index);
        engine::World::RunUntil([&] { return raise.IsCompleted(); });
        RunSeconds(0.6f);
    }

    ObstacleController* obstacles = nullptr;
};

TEST_F(ObstacleTest, InitParksEachGroupBelowItsParentAndTakesItsObstacles) {
    obstacles = engine::GameObject::Create("Obstacles")->AddComponent<ObstacleController>();
    // Placed off the origin on all three axes, so the checks below show that Init sets x and z to
    // 0 as well as parking y.
    ObstacleGroup* bars = Group(obstacles->transform(), {4, 1, -7});
    Bar(bars);
    Wall(bars);
    ObstacleGroup* walls = Group(obstacles->transform());
    Wall(walls);
    obstacles->Init();

    ASSERT_EQ(obstacles->ObstacleGroups().size(), 2u);
    EXPECT_EQ(GroupAt(0), bars);
    EXPECT_EQ(GroupAt(1), walls);
    const engine::Vector3 at = bars->transform()->localPosition();
    EXPECT_FLOAT_EQ(at.x, 0);
    EXPECT_FLOAT_EQ(at.y, ObstacleGroup::kParkedLocalY);
    EXPECT_FLOAT_EQ(at.z, 0);
    EXPECT_EQ(bars->ObstacleBases().size(), 2u);
    EXPECT_EQ(walls->ObstacleBases().size(), 1u);
}

TEST_F(ObstacleTest, AGroupRisesBeforeItsBarTurnsAndStopsItAsItSinks) {
    obstacles = engine::GameObject::Create("Obstacles")->AddComponent<ObstacleController>();
    ObstacleGroup* group = Group(obstacles->transform());
    ObstacleRotatingBar* bar = Bar(group);
    Wall(group);
    obstacles->Init();
    engine::World::Step();
    // Init and a frame alone must not set the bar turning, since its group is parked.
    EXPECT_FALSE(bar->rotationAnimation->IsPlaying());

    group->StartObstacles();
    RunSeconds(0.4f);
    EXPECT_GT(LocalY(group), -1);
    EXPECT_FALSE(bar->rotationAnimation->IsPlaying()) << "not before the group is up";
    RunSeconds(0.15f);
    EXPECT_FLOAT_EQ(LocalY(group), 0);
    EXPECT_TRUE(bar->rotationAnimation->IsPlaying());
    RunSeconds(1);
    // At 90 degrees a second the bar has turned a little over 90 by now, far from a full turn, so
    // the angle can be compared later without wrapping.
    const float turned = bar->transform()->localEulerAngles().y;
    EXPECT_GT(turned, 1);

    group->StopObstacles();
    engine::World::Step();
    EXPECT_FALSE(bar->rotationAnimation->IsPlaying()) << "stopped as the group starts sinking";
    RunSeconds(0.55f);
    EXPECT_FLOAT_EQ(LocalY(group), ObstacleGroup::kParkedLocalY);
    // The tolerance of 7 degrees is less than a tenth of a second of turning. It leaves room for
    // the step in which the bar stops, but not for turning on during the sink.
    EXPECT_NEAR(bar->transform()->localEulerAngles().y, turned, 7) << "and stays where it is";

    group->StartObstacles();
    RunSeconds(0.55f);
    EXPECT_TRUE(bar->rotationAnimation->IsPlaying()) << "goes on at the next rise";
}

TEST_F(ObstacleTest, ABarWithoutItsAnimationIsLeftAlone) {
    obstacles = Obstacles(1);
    ObstacleRotatingBar* bar = Bar(GroupAt(0));
    bar->rotationAnimation = nullptr;
    // The bar was added after Obstacles had run Init, so Init runs again for the group to take it
    // up. Raising and stopping then have to pass over the missing animation.
    obstacles->Init();
    RaiseAndSettle(0);
    obstacles->StopAllObstacles();
    RunSeconds(0.6f);
    EXPECT_EQ(Up(), std::vector<int>{});
}

TEST_F(ObstacleTest, TheIndexChoosesTheGroupToRaise) {
    struct Case {
        int groups, index;
        std::vector<int> up;
    };
    // An index past the end is held to the last group, so 7 of three raises 2, and -5 raises 0. -1
    // and -2 are treated apart: -1 raises group 0 when there are one or two groups, and -2 leaves
    // none standing. With no groups at all, every index has to do nothing.
    for (const Case& c : {Case{3, 1, {1}}, Case{3, 7, {2}}, Case{3, -5, {0}}, Case{1, -1, {0}},
                          Case{2, -1, {0}}, Case{3, -2, {}}, Case{0, 1, {}}, Case{0, -1, {}}}) {
        SCOPED_TRACE(std::to_string(c.groups) + " groups, index " + std::to_string(c.index));
        obstacles = Obstacles(c.groups);
        // The last group is up beforehand, so each case also shows that a group not chosen goes
        // down.
        if (c.groups > 0) RaiseAndSettle(c.groups - 1);
        RaiseAndSettle(c.index);
        EXPECT_EQ(Up(), c.up);
        engine::Destroy(obstacles->gameObject());
        engine::World::Step();
    }
}

TEST_F(ObstacleTest, ARandomIndexNeverDrawsTheLastOfSeveralGroups) {
    obstacles = Obstacles(3);
    std::set<int> raised;
    // If 0 and 1 are drawn about evenly, forty draws all but rule out missing one of them, and the
    // fixed seed makes the outcome repeatable.
    for (int draw = 0; draw < 40; ++draw) {
        RaiseAndSettle(ObstacleController::kRandomGroup);
        // Must hold before the next line takes the first element.
        ASSERT_EQ(Up().size(), 1u);
        raised.insert(Up()[0]);
    }
    EXPECT_EQ(raised, (std::set<int>{0, 1}));
}

TEST_F(ObstacleTest, GroupsAfterTheChosenOneSinkOnlyOnceItHasRisen) {
    struct Case {
        int index;
        float takes;
    };
    // With index 1, group 0 sinks at once and group 2 waits until the task ends. With no group
    // chosen nothing has to rise first, so all sink at once, and the task has its own length.
    for (const Case& c : {Case{1, ObstacleController::kRaiseWait},
                          Case{ObstacleController::kNoGroup, ObstacleController::kNoGroupWait}}) {
        SCOPED_TRACE(c.index);
        obstacles = Obstacles(3);
        // Raised directly on the groups, past the controller, to have all three standing at the
        // same time.
        for (int i = 0; i < 3; ++i)
            GroupAt(i)->StartObstacles();
        RunSeconds(0.6f);
        ASSERT_EQ(Up(), (std::vector<int>{0, 1, 2}));

        tasks::Task<> raise = obstacles->StartObstacleGroupIndex(c.index);
        RunSeconds(0.6f);
        if (c.index == 1) {
            EXPECT_EQ(Up(), (std::vector<int>{1, 2})) << "the group before sinks at once";
        } else {
            EXPECT_EQ(Up(), std::vector<int>{}) << "every group sinks at once";
        }
        // 0.6 seconds have gone already, so this ends 0.05 before the expected length, and the 0.1
        // below ends 0.05 after it. The task has to complete between the two.
        RunSeconds(c.takes - 0.65f);
        EXPECT_FALSE(raise.IsCompleted());
        RunSeconds(0.1f);
        EXPECT_TRUE(raise.IsCompleted());
        // Time for group 2 to go down, which it starts only now.
        RunSeconds(0.6f);
        EXPECT_EQ(Up(), c.index == 1 ? std::vector<int>{1} : std::vector<int>{});
        engine::Destroy(obstacles->gameObject());
        engine::World::Step();
    }
}

}  // namespace
}  // namespace stagetest
