// Where each kind of drone walks before its beam, and what ends its walk.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "enemies_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "minigames/survival_arena/enemy_handler_patrolling.h"
#include "minigames/survival_arena/enemy_handler_tracking.h"
#include "minigames/survival_arena/enemy_handler_wandering.h"
#include "nav/ai_path.h"

namespace arenatest {
namespace {

using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using Lumoworks::MiniGames::SurvivalArena::EnemyHandlerPatrolling;
using Lumoworks::MiniGames::SurvivalArena::EnemyHandlerTracking;
using Lumoworks::MiniGames::SurvivalArena::EnemyHandlerWandering;

// Nodes of the test graph lie on half metres, so this is the centre of a cell and not a corner.
// Tests of drones that must not move compare their position with it exactly.
const Vector3 kStart(0.5f, 0, 0.5f);

class KindTest : public EnemyTest {
  protected:
    // The loop started with movement on, as the cycle does it.
    static void Go(EnemyHandlerBase& drone) {
        // Init has to come before the loop, and movement is switched on only once the loop runs.
        Init(drone);
        drone.StartEnemyLoop();
        drone.SetMovement(true);
    }
    static bool Beaming(const EnemyHandlerBase& drone) { return drone.beamParticle->isEmitting(); }
    // Runs until the beam starts; the seconds it took, or -1.
    static float UntilBeam(const EnemyHandlerBase& drone, float limit) {
        // The beam is checked before the first frame runs, so a beam that is already on gives 0,
        // not a positive time. Callers that assert a result above 0 therefore reject both a beam
        // that never came (-1) and one that was on too early.
        float waited = 0;
        while (!Beaming(drone) && waited < limit) {
            Run(kFrame);
            waited += kFrame;
        }
        // The beam is read again because the loop also ends when the limit runs out; a beam that
        // starts on the last frame still counts.
        return Beaming(drone) ? waited : -1;
    }
};

// Tracking.

TEST_F(KindTest, ATrackerWalksToItsTargetAndFiresOnArrival) {
    auto* drone = MakeDrone<EnemyHandlerTracking>(kStart);
    drone->SetTrackingTarget(MakePoint(Vector3(6.5f, 0, 0.5f)));
    // With both ends at 10 the drawn interval is exactly 10 s. A beam after about 2 s can then
    // come only from the arrival, not from the timer.
    drone->SetFireIntervalRange(Vector2(10, 10));
    drone->SetDnFireOnPathEnd(true);
    Go(*drone);
    float took = UntilBeam(*drone, 6);
    ASSERT_GT(took, 0);
    // 6 m at 3 m/s.
    EXPECT_NEAR(took, 2, 0.3f);
    EXPECT_LT(Flat(drone->transform()->position(), Vector3(6.5f, 0, 0.5f)), 0.3f);
    EXPECT_FALSE(Follower(*drone)->canMove);
    EXPECT_FLOAT_EQ(drone->currentFireIntervalDuration, 10);
    // The position is copied here and compared for exact equality after the shot, so even a small
    // drift while firing fails the test.
    const Vector3 firedAt = drone->transform()->position();
    // 4.5 s is enough for the shot to finish and be counted, yet stays below the 10 s interval.
    Run(4.5f);
    EXPECT_TRUE(drone->HasFiredAtLeastOnce());
    EXPECT_EQ(drone->transform()->position(), firedAt);
}

TEST_F(KindTest, ATrackerThatMayNotFireOnArrivalWaitsThereForItsInterval) {
    auto* drone = MakeDrone<EnemyHandlerTracking>(kStart);
    drone->SetTrackingTarget(MakePoint(Vector3(6.5f, 0, 0.5f)));
    drone->SetDnFireOnPathEnd(false);
    Run(1);  // the timer runs from the start; the walk clears it
    // The equal ends fix the interval at 4 s, twice the walk of about 2 s, so there is a clear
    // wait at the target before the beam.
    drone->SetFireIntervalRange(Vector2(4, 4));
    Go(*drone);
    // The walk takes about 2 s and the drone stands for the remaining 1.8 s. The timer must read
    // about 3.8, which shows that it counts the walk too and does not start at the arrival.
    Run(3.8f);
    EXPECT_FALSE(Beaming(*drone));
    EXPECT_LT(Flat(drone->transform()->position(), Vector3(6.5f, 0, 0.5f)), 0.3f);
    EXPECT_FLOAT_EQ(drone->currentFireIntervalDuration, 4);
    EXPECT_NEAR(drone->fireIntervalTimer, 3.8f, 0.1f);
    // This brings the total to 4.2 s, just past the 4 s interval.
    Run(0.4f);
    EXPECT_TRUE(Beaming(*drone));
}

TEST_F(KindTest, ATrackerDrawsItsIntervalFromTheWholeRange) {
    std::set<int> tenths;
    for (int seed = 1; seed <= 40; ++seed) {
        // A seed of its own for each drone makes the forty draws differ from one another but come
        // out the same on every run.
        engine::Random::InitState(seed);
        auto* drone = MakeDrone<EnemyHandlerTracking>(kStart);
        drone->SetFireIntervalRange(Vector2(3, 10));
        drone->SetRandomFireInterval();
        ASSERT_GE(drone->currentFireIntervalDuration, 3);
        ASSERT_LE(drone->currentFireIntervalDuration, 10);
        // The cast drops the fraction, so the set holds whole seconds: 3.2 and 3.9 both count as
        // 3. Draws from 3 to 10 can give at most eight different entries.
        tenths.insert(static_cast<int>(drone->currentFireIntervalDuration));
        engine::Destroy(drone->gameObject());
    }
    // Five different whole seconds cannot come from a draw that only returns the two ends or keeps
    // to a narrow part of the range.
    EXPECT_GE(tenths.size(), 5u);
}

TEST_F(KindTest, ATrackerThatCannotReachItsTargetStopsAtTheEndOfItsPathAndFires) {
    // The target stands in a walled cell; the path ends beside it.
    SetBlocked([](float x, float z) { return x == 6.5f && z == 0.5f; });
    auto* drone = MakeDrone<EnemyHandlerTracking>(kStart);
    drone->SetTrackingTarget(MakePoint(Vector3(6.5f, 0, 0.5f)));
    // The 10 s interval is longer than the 4 s the test waits, and firing on arrival is off. That
    // leaves being stuck at the end of the path as the reason for the beam.
    drone->SetFireIntervalRange(Vector2(10, 10));
    drone->SetDnFireOnPathEnd(false);
    Go(*drone);
    ASSERT_GT(UntilBeam(*drone, 4), 0);
    EXPECT_TRUE(drone->IsStuck());
    ASSERT_TRUE(Follower(*drone)->hasPath());
    // The last point of the computed path is the nearest the drone can get. It must stand there,
    // and that point must be farther from the target than the follower's own arrival distance, or
    // this would be an ordinary arrival.
    const Vector3 end = Follower(*drone)->GetPath()->vectorPath.back();
    EXPECT_LT(Flat(drone->transform()->position(), end), 0.3f);
    EXPECT_GT(Flat(end, Vector3(6.5f, 0, 0.5f)), Follower(*drone)->endReachedDistance);
}

// One moving target, two outcomes: firesNear is where the drone must stand when its beam starts,
// which is the target's new place if tracked continuously and its old place if not.
struct TrackCase {
    const char* name;
    bool continuously;
    Vector3 firesNear;
};

std::ostream& operator<<(std::ostream& os, const TrackCase& c) {
    return os << c.name;
}

class TrackingTest : public KindTest, public ::testing::WithParamInterface<TrackCase> {};

TEST_P(TrackingTest, AMovingTargetBendsTheCourseOnlyWhenTrackedContinuously) {
    const TrackCase& c = GetParam();
    auto* drone = MakeDrone<EnemyHandlerTracking>(kStart);
    Transform* target = MakePoint(Vector3(6.5f, 0, 0.5f));
    drone->SetTrackingTarget(target);
    drone->SetCanTracContinuously(c.continuously);
    drone->SetFireIntervalRange(Vector2(10, 10));
    drone->SetDnFireOnPathEnd(true);
    Go(*drone);
    // At 3 m/s the drone has covered about 1.5 m of its 6 m when the target jumps, so it is still
    // well short of the first place and has to either turn or carry on.
    Run(0.5f);
    target->SetPosition(Vector3(0.5f, 0, 6.5f));
    ASSERT_GT(UntilBeam(*drone, 8), 0);
    EXPECT_LT(Flat(drone->transform()->position(), c.firesNear), 0.3f);
    // While it fires, its destination stays.
    Run(1.2f);
    ASSERT_TRUE(drone->IsFiring());
    // A copy, taken while the drone fires; the target then moves far away in the other direction,
    // so any update of the destination would show.
    const Vector3 destination = Follower(*drone)->destination;
    target->SetPosition(Vector3(-5.5f, 0, -5.5f));
    Run(0.2f);
    EXPECT_EQ(Follower(*drone)->destination, destination);
}

INSTANTIATE_TEST_SUITE_P(Tracking, TrackingTest,
                         ::testing::Values(TrackCase{"Continuously", true, Vector3(0.5f, 0, 6.5f)},
                                           TrackCase{"Once", false, Vector3(6.5f, 0, 0.5f)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KindTest, ATrackerWithoutATargetNeitherWalksNorFires) {
    auto* drone = MakeDrone<EnemyHandlerTracking>(kStart);
    Go(*drone);
    // The warning is counted after all 12 s and must still be there only once, so it may not be
    // repeated for each frame or each attempt.
    Run(12);
    EXPECT_FALSE(Beaming(*drone));
    EXPECT_FALSE(drone->HasFiredAtLeastOnce());
    EXPECT_EQ(drone->transform()->position(), kStart);
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning, "has no target to track"), 1);
}

TEST_F(KindTest, DisablingADroneEndsItsLoop) {
    auto* drone = MakeDrone<EnemyHandlerTracking>(kStart);
    drone->SetTrackingTarget(MakePoint(Vector3(6.5f, 0, 0.5f)));
    Go(*drone);
    Run(0.5f);
    // No frame runs between switching off and on again. The loop has to end at the deactivation
    // itself, and activating the object must not resume or restart it, although the target is
    // still set.
    drone->gameObject()->SetActive(false);
    drone->gameObject()->SetActive(true);
    Run(14);
    EXPECT_FALSE(drone->HasFiredAtLeastOnce());
    EXPECT_FALSE(Beaming(*drone));
}

// Patrolling.

struct PatrolCase {
    const char* name;
    std::vector<bool> active;  // of the points 0, 1, 2
    std::vector<int> picks;    // GetNextTarget, call after call; -1 for none
};

std::ostream& operator<<(std::ostream& os, const PatrolCase& c) {
    return os << c.name;
}

// Points are set up from the active flags, then GetNextTarget is called once for each entry in
// picks. With the middle point inactive the calls must give 0, 2, 0, 2: point 1 is passed over and
// the order wraps after the last point.
class PatrolOrderTest : public KindTest, public ::testing::WithParamInterface<PatrolCase> {};

TEST_P(PatrolOrderTest, PicksTheNextActivePointInListOrderAndWraps) {
    const PatrolCase& c = GetParam();
    auto* drone = MakeDrone<EnemyHandlerPatrolling>(kStart);
    std::vector<engine::Ref<Transform>> points;
    for (size_t i = 0; i < c.active.size(); ++i) {
        Transform* point = MakePoint(Vector3(static_cast<float>(i), 0, 5));
        point->gameObject()->SetActive(c.active[i]);
        points.emplace_back(point);
    }
    drone->SetPatrolTargets(points);
    drone->SetRandom(false);
    // A pick below 0 stands for a null result, which is expected on each call when no point is
    // active or the list is empty.
    for (int expected : c.picks)
        EXPECT_EQ(drone->GetNextTarget(), expected < 0 ? nullptr : points[expected].get());
}

INSTANTIATE_TEST_SUITE_P(
    Patrol, PatrolOrderTest,
    ::testing::Values(PatrolCase{"AllActive", {true, true, true}, {0, 1, 2, 0}},
                      PatrolCase{"MiddleInactive", {true, false, true}, {0, 2, 0, 2}},
                      PatrolCase{"FirstInactive", {false, true, true}, {1, 2, 1}},
                      PatrolCase{"OneActive", {false, false, true}, {2, 2}},
                      PatrolCase{"NoneActive", {false, false, false}, {-1, -1}},
                      PatrolCase{"NoPoints", {}, {-1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KindTest, APatrollerWhosePointWentInactiveKeepsIt) {
    auto* drone = MakeDrone<EnemyHandlerPatrolling>(kStart);
    Transform* first = MakePoint(Vector3(1, 0, 5));
    Transform* second = MakePoint(Vector3(2, 0, 5));
    drone->SetPatrolTargets({first, second});
    ASSERT_EQ(drone->GetNextTarget(), first);
    // The point is switched off after it was picked. Targets() drops it at once, but the next pick
    // must still return it rather than move on to the second point.
    first->gameObject()->SetActive(false);
    EXPECT_EQ(drone->GetNextTarget(), first);
    EXPECT_EQ(drone->Targets(), std::vector<Transform*>{second});
}

TEST_F(KindTest, APatrollerInRandomOrderNeverPicksAnInactivePoint) {
    auto* drone = MakeDrone<EnemyHandlerPatrolling>(kStart);
    std::vector<engine::Ref<Transform>> points;
    for (int i = 0; i < 3; ++i)
        points.emplace_back(MakePoint(Vector3(static_cast<float>(i), 0, 5)));
    points[1]->gameObject()->SetActive(false);
    drone->SetPatrolTargets(points);
    drone->SetRandom(true);
    std::set<Transform*> picked;
    // Sixty draws between two active points make it practically certain that both turn up.
    // Comparing whole sets then checks three things: both were picked, the inactive one never was,
    // and no pick was null.
    for (int i = 0; i < 60; ++i)
        picked.insert(drone->GetNextTarget());
    EXPECT_EQ(picked, (std::set<Transform*>{points[0].get(), points[2].get()}));
}

TEST_F(KindTest, APatrollerWalksToItsFirstActivePointAndFiresThere) {
    auto* drone = MakeDrone<EnemyHandlerPatrolling>(kStart);
    // The inactive point is first in the list and lies in another direction, so a drone that
    // failed to skip it would end up at negative x, far from the expected place.
    Transform* skipped = MakePoint(Vector3(-4.5f, 0, 0.5f));
    skipped->gameObject()->SetActive(false);
    drone->SetPatrolTargets({skipped, MakePoint(Vector3(0.5f, 0, 6.5f))});
    Go(*drone);
    ASSERT_GT(UntilBeam(*drone, 6), 0);
    EXPECT_LT(Flat(drone->transform()->position(), Vector3(0.5f, 0, 6.5f)), 0.3f);
    EXPECT_FALSE(Follower(*drone)->canMove);
}

TEST_F(KindTest, APatrollerWithoutAnActivePointNeitherWalksNorFires) {
    auto* drone = MakeDrone<EnemyHandlerPatrolling>(kStart);
    // No patrol points were handed over at all, so the list is empty; the warning must appear once
    // over the whole 8 s.
    Go(*drone);
    Run(8);
    EXPECT_FALSE(Beaming(*drone));
    EXPECT_EQ(drone->transform()->position(), kStart);
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning, "has no active patrol point"), 1);
}

// Wandering.

TEST_F(KindTest, AWandererWalksToARandomReachableNodeAndFiresThere) {
    // A wall along x = 2.5 leaves the drone the cells west of it.
    SetBlocked([](float x, float) { return x == 2.5f; });
    // The places where the drones end, rounded to whole metres, so that tiny differences in where
    // a walk stops do not count as new places.
    std::set<std::pair<float, float>> ends;
    for (int seed = 1; seed <= 6; ++seed) {
        engine::Random::InitState(seed);
        auto* drone = MakeDrone<EnemyHandlerWandering>(kStart);
        Go(*drone);
        ASSERT_GT(UntilBeam(*drone, 12), 0) << "seed " << seed;
        const Vector3 at = drone->transform()->position();
        // Strictly west of the wall: neither the blocked column at 2.5 nor anything beyond it may
        // be chosen, since no path leads there.
        EXPECT_LT(at.x, 2.5f) << "seed " << seed;
        ASSERT_TRUE(Follower(*drone)->hasPath());
        EXPECT_LT(Flat(at, Follower(*drone)->GetPath()->vectorPath.back()), 0.3f);
        ends.insert({std::round(at.x), std::round(at.z)});
        engine::Destroy(drone->gameObject());
        // The frame after Destroy lets the old drone go before the next seed puts a new one on the
        // same start.
        Run(kFrame);
    }
    // At least four different ends from six seeds, so the destination depends on the draw and is
    // not one fixed node.
    EXPECT_GT(ends.size(), 3u);
}

TEST_F(KindTest, AWandererWithNoFloorUnderItNeitherWalksNorFires) {
    // With each cell blocked there is no walkable node, so GetClosestNode gives null and there is
    // nothing to start a path from.
    SetBlocked([](float, float) { return true; });
    auto* drone = MakeDrone<EnemyHandlerWandering>(kStart);
    Go(*drone);
    Run(6);
    EXPECT_FALSE(Beaming(*drone));
    EXPECT_EQ(drone->GetClosestNode(), nullptr);
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning, "found no place to wander to"), 1);
}

TEST_F(KindTest, AWandersPathIsReadyTenFramesAfterTheGraphIsThere) {
    auto* drone = MakeDrone<EnemyHandlerWandering>(kStart);
    Init(*drone);
    auto request = drone->TryCreateRandomPath({});
    // After ten frames the request must still be open, and one more frame completes it. Both
    // checks together pin the wait exactly; a shorter or longer one fails.
    engine::World::RunFrames(10);
    EXPECT_FALSE(request.IsCompleted());
    engine::World::RunFrames(1);
    ASSERT_TRUE(request.IsCompleted());
    auto path = request.Result();
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->originalStartPoint, drone->GetClosestNode()->position());
    // The path is handed over as a request only: its start is the node under the drone, but it has
    // not been computed yet.
    EXPECT_FALSE(path->IsDone());
}

}  // namespace
}  // namespace arenatest
