/*
 * Drives agents over a small maze and checks how the follower plans, moves and reports its
 * progress. A new destination is noticed in one frame and the path arrives at the start of the
 * next, which is why many tests run two frames before asking for it. From then on the agent walks,
 * turns or merely publishes a desired velocity, depending on its switches. Later tests replace,
 * hand over or drop the path, and let another component supply the destination. The fixture scans
 * the maze once in SetUp, before an agent is made.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "nav/ai_destination_setter.h"
#include "nav/ai_path.h"
#include "nav/astar_path.h"
#include "nav/seeker.h"
#include "support/world_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using engine::World;
using nav::AIPath;
using nav::AstarPath;

// What remainingDistance reports while there is no path.
constexpr float kInf = std::numeric_limits<float>::infinity();

// Distance on the ground plane. Height is ignored because the follower leaves y alone, so an agent
// at y = 1 can arrive at a goal at y = 0.
float Flat(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

//  z=7  ..........
//  z=6  ..........
//  z=5  ..######..
//  z=4  ........#.
//  z=3  ........#.
//  z=2  .######.#.
//  z=1  ..........
//  z=0  ..........
const std::vector<std::string> kMaze = {"..........", "..........", ".######.#.", "........#.",
                                        "........#.", "..######..", "..........", ".........."};

class FollowerTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Held open to the end of SetUp, so the grid's size and sampler are set before the system
        // wakes and scans.
        World::BuildScope build;
        astar = GameObject::Create("Pathfinder")->AddComponent<AstarPath>();
        auto& g = astar->gridGraph;
        g.width = 10;
        g.depth = 8;
        // Half of 10 x 8, which puts the lower corner at the origin so that truncated coordinates
        // index the maze directly.
        g.center = Vector3(5, 0, 4);
        g.sampler = [](Vector3 p) {
            char c = kMaze[static_cast<size_t>(p.z)][static_cast<size_t>(p.x)];
            return nav::NodeSample{c != '#', 0.0f};
        };
    }

    // The agent gets no destination here, so it stays idle until a test sets one. The arrival
    // distance of 0.1 is the tolerance that the position checks below rely on.
    AIPath* MakeAgent(Vector3 position, float speed = 4.0f) {
        GameObject* o = GameObject::Create("Agent");
        o->transform()->SetPosition(position);
        auto* ai = o->AddComponent<AIPath>();
        ai->maxSpeed = speed;
        ai->endReachedDistance = 0.1f;
        return ai;
    }

    // Frames until the agent reports its destination reached, at most the limit.
    int RunUntilReached(AIPath* ai, int limit = 2000) {
        // Gives 0 for an agent that has already arrived. One that never arrives yields the limit,
        // so callers compare the result with a bound no higher than that.
        int frames = 0;
        while (!ai->reachedDestination() && frames < limit) {
            World::Step();
            ++frames;
        }
        return frames;
    }

    AstarPath* astar = nullptr;
};

TEST_F(FollowerTest, ReachesItsDestinationWithTheRemainingDistanceFallingToZero) {
    AIPath* ai = MakeAgent(Vector3(0.5f, 1, 0.5f));
    EXPECT_NE(ai->GetComponent<nav::Seeker>(), nullptr);
    EXPECT_EQ(ai->remainingDistance(), kInf);
    EXPECT_FALSE(ai->hasPath());
    EXPECT_FALSE(ai->reachedEndOfPath());
    EXPECT_FALSE(ai->reachedDestination());
    World::Step();
    // No destination: nothing to search for.
    EXPECT_FALSE(ai->pathPending());
    EXPECT_EQ(ai->remainingDistance(), kInf);

    Vector3 goal(4.5f, 0, 3.5f);
    ai->destination = goal;
    World::Step();
    // The request was made during this frame, after the point where waiting requests are
    // calculated, so it stays pending for one more step.
    EXPECT_TRUE(ai->pathPending());
    EXPECT_FALSE(ai->hasPath());
    World::Step();
    EXPECT_FALSE(ai->pathPending());
    ASSERT_TRUE(ai->hasPath());
    // Up the open column x=0 past the wall on row 2, then east along row 3.
    float first = ai->remainingDistance();
    // Three cells up and four across make 7. The tolerance leaves room for one frame of walking, 4
    // / 60 or about 0.07.
    EXPECT_NEAR(first, 7.0f, 0.1f);

    int frames = RunUntilReached(ai);
    EXPECT_LT(frames, 400);
    EXPECT_TRUE(ai->reachedEndOfPath());
    EXPECT_TRUE(ai->reachedDestination());
    EXPECT_LE(ai->remainingDistance(), 0.1f);
    EXPECT_LE(Flat(ai->transform()->position(), goal), 0.1f);
    // The body's height is left alone.
    EXPECT_FLOAT_EQ(ai->transform()->position().y, 1.0f);

    // A fresh run, sampled every 10 frames: the distance keeps falling.
    ai->transform()->SetPosition(Vector3(0.5f, 1, 0.5f));
    // The destination has not changed, so putting the agent back would not by itself prompt a new
    // search at once.
    ai->SearchPath();
    World::RunFrames(2);
    float previous = ai->remainingDistance();
    for (int i = 0; i < 200 && !ai->reachedEndOfPath(); ++i) {
        World::RunFrames(10);
        float now = ai->remainingDistance();
        EXPECT_LT(now, previous + 1e-3f) << "sample " << i;
        previous = now;
    }
    // The loop stops when the agent is within 0.1 of the end. It keeps walking after that, and
    // these frames let it cover the rest and come to a halt.
    World::RunFrames(60);
    EXPECT_NEAR(ai->remainingDistance(), 0.0f, 0.01f);
    EXPECT_NEAR(ai->velocity().magnitude(), 0.0f, 1e-4f);
    EXPECT_EQ(ai->desiredVelocity(), Vector3::zero());
}

TEST_F(FollowerTest, MovesAtItsSpeedAndTurnsTowardsItsHeading) {
    AIPath* ai = MakeAgent(Vector3(0.5f, 0, 0.5f), 3.0f);
    ai->rotationSpeed = 90.0f;
    ai->destination = Vector3(9.5f, 0, 0.5f);
    World::RunFrames(2);
    ASSERT_TRUE(ai->hasPath());
    World::RunFrames(30);
    // After half a second the turn is about half done, yet the speed is already full along +x:
    // moving does not wait for facing.
    EXPECT_NEAR(ai->velocity().magnitude(), 3.0f, 1e-3f);
    EXPECT_NEAR(ai->desiredVelocity().x, 3.0f, 1e-3f);
    // Facing +x after a quarter turn at 90 degrees a second.
    World::RunFrames(40);
    Vector3 forward = ai->transform()->forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-3f);
}

TEST_F(FollowerTest, CanMoveOffStandsStillButPlans) {
    AIPath* ai = MakeAgent(Vector3(0.5f, 0, 0.5f));
    ai->canMove = false;
    ai->destination = Vector3(9.5f, 0, 7.5f);
    World::RunFrames(5);
    EXPECT_TRUE(ai->hasPath());
    EXPECT_EQ(ai->transform()->position(), Vector3(0.5f, 0, 0.5f));
    // With moving switched off the desired velocity is zero too, unlike with updatePosition off,
    // where it is still reported.
    EXPECT_EQ(ai->desiredVelocity(), Vector3::zero());
    EXPECT_EQ(ai->velocity(), Vector3::zero());
    ai->canMove = true;
    EXPECT_LT(RunUntilReached(ai), 600);
}

TEST_F(FollowerTest, SteeringOnlyLeavesTheMovingToSomeoneElse) {
    AIPath* ai = MakeAgent(Vector3(0.5f, 0, 0.5f));
    ai->updatePosition = false;
    ai->updateRotation = false;
    Vector3 goal(1.5f, 0, 7.5f);
    ai->destination = goal;
    World::RunFrames(3);
    EXPECT_EQ(ai->transform()->position(), Vector3(0.5f, 0, 0.5f));
    EXPECT_GT(ai->desiredVelocity().magnitude(), 3.9f);
    // A body of its own moves by the desired velocity (as a character input would).
    int frames = 0;
    while (!ai->reachedDestination() && frames++ < 1000) {
        World::Step();
        Vector3 v = ai->desiredVelocity();
        // The follower steers from wherever the transform is, so it must be moved after each step
        // for the next velocity to be right.
        ai->transform()->SetPosition(ai->transform()->position() + v * engine::Time::deltaTime());
    }
    EXPECT_LT(frames, 600);
    EXPECT_LE(Flat(ai->transform()->position(), goal), 0.1f);
    EXPECT_EQ(ai->transform()->rotation(), engine::Quaternion::identity());
}

TEST_F(FollowerTest, UnreachableAndBlockedDestinations) {
    // A blocked cell's nearest walkable node ends the path (of two at the same distance, the one
    // with the lower index), so the end of the path is reached but not the destination.
    AIPath* ai = MakeAgent(Vector3(0.5f, 0, 0.5f));
    // Cell (3, 2) is walled, with (3, 1) and (3, 3) open on either side. The lower index picks (3,
    // 1), whose upper edge is z = 2.
    Vector3 blocked(3.5f, 0, 2.5f);
    ai->destination = blocked;
    int frames = 0;
    while (!ai->reachedEndOfPath() && frames++ < 600)
        World::Step();
    EXPECT_LT(frames, 600);
    EXPECT_TRUE(ai->reachedEndOfPath());
    // The stopping point is 0.5 short of the destination, well beyond the arrival distance of 0.1.
    EXPECT_FALSE(ai->reachedDestination());
    // The path ends at the destination moved into that node's cell, on its edge.
    EXPECT_LE(Flat(ai->transform()->position(), Vector3(3.5f, 0, 2.0f)), 0.1f);

    // A tag mask that shuts the agent in: the search fails and leaves no path.
    for (auto& node : astar->gridGraph.nodes())
        if (node.ZCoordinateInGrid() == 6) node.SetTag(1);
    // Row 6 now carries tag 1 across the whole width, and the mask admits tag 0 alone, so nothing
    // leads from below it to row 7.
    ai->seeker()->traversableTags = 1u;
    ai->destination = Vector3(5.5f, 0, 7.5f);
    World::RunFrames(3);
    EXPECT_FALSE(ai->pathPending());
    EXPECT_FALSE(ai->hasPath());
    EXPECT_EQ(ai->remainingDistance(), kInf);
    EXPECT_EQ(ai->desiredVelocity(), Vector3::zero());
}

TEST_F(FollowerTest, SearchesWhenTheDestinationChangesAndOnItsInterval) {
    // At speed 0 the agent never arrives, so the searches counted come from a changed destination,
    // the interval or an explicit call.
    AIPath* ai = MakeAgent(Vector3(0.5f, 0, 0.5f), 0.0f);
    ai->repathRate = 0.5f;
    int searches = 0;
    ai->onSearchPath.Subscribe([&] { ++searches; });
    ai->destination = Vector3(9.5f, 0, 0.5f);
    World::Step();
    EXPECT_EQ(searches, 1);
    World::RunFrames(10);
    EXPECT_EQ(searches, 1);
    ai->destination = Vector3(9.5f, 0, 1.5f);
    World::Step();
    EXPECT_EQ(searches, 2);
    // The interval restarted with the search for the changed destination: 29 frames stay just
    // short of its 30, and two more pass it.
    World::RunFrames(29);  // 0.5 s at 60 frames a second after the last search
    EXPECT_EQ(searches, 2);
    World::RunFrames(2);
    EXPECT_EQ(searches, 3);

    ai->canSearch = false;
    ai->destination = Vector3(0.5f, 0, 7.5f);
    // Twice the interval, with a changed destination as well: canSearch holds back both triggers.
    World::RunFrames(60);
    EXPECT_EQ(searches, 3);
    // An explicit search still runs; the event may still move the destination.
    Vector3 moved(9.5f, 0, 7.5f);
    auto token = ai->onSearchPath.Subscribe([&] { ai->destination = moved; });
    // The event is raised inside this call and before the request is built, so the destination set
    // by the subscriber is the one searched for.
    ai->SearchPath();
    EXPECT_EQ(searches, 4);
    World::Step();
    ASSERT_TRUE(ai->hasPath());
    EXPECT_EQ(ai->GetPath()->originalEndPoint, moved);
    ai->onSearchPath.Unsubscribe(token);
}

TEST_F(FollowerTest, APathItMovedOnFromStaysAsItWasForWhoeverHoldsIt) {
    Vector3 from(0.5f, 0, 0.5f);
    AIPath* ai = MakeAgent(from, 0.0f);
    ai->destination = Vector3(9.5f, 0, 0.5f);
    World::RunFrames(2);
    ASSERT_TRUE(ai->hasPath());
    std::shared_ptr<nav::Path> held = ai->GetPath();
    // A copy of the points, because comparing the held path with itself later would prove nothing.
    const std::vector<Vector3> points = held->vectorPath;
    // Each new destination's path replaces the one before, which nothing else holds.
    for (Vector3 to : {Vector3(9.5f, 0, 7.5f), Vector3(0.5f, 0, 7.5f), Vector3(5.5f, 0, 3.5f),
                       Vector3(9.5f, 0, 1.5f), Vector3(0.5f, 0, 1.5f)}) {
        ai->destination = to;
        World::RunFrames(2);
        ASSERT_TRUE(ai->hasPath());
        const nav::Path& path = *ai->GetPath();
        // A path that somebody still holds must not be filled again for a later request, so its
        // address may not turn up here.
        EXPECT_NE(&path, held.get());
        EXPECT_FALSE(path.error) << path.errorLog;
        EXPECT_EQ(path.originalEndPoint, to);
        EXPECT_EQ(path.vectorPath.front(), from);
        EXPECT_EQ(path.vectorPath.back(), to);
        // There is one point per node, with the exact start and destination at the two ends.
        EXPECT_EQ(path.path.size(), path.vectorPath.size());
    }
    EXPECT_TRUE(held->IsDone());
    EXPECT_EQ(held->originalEndPoint, Vector3(9.5f, 0, 0.5f));
    EXPECT_EQ(held->vectorPath, points);
}

TEST_F(FollowerTest, DisablingDropsThePathAndEnablingPlansAgain) {
    AIPath* ai = MakeAgent(Vector3(0.5f, 0, 0.5f));
    ai->destination = Vector3(9.5f, 0, 7.5f);
    World::RunFrames(2);
    ASSERT_TRUE(ai->hasPath());
    // Leaves a request waiting while a path is being followed, so that disabling has both to drop.
    ai->SearchPath();
    ai->SetEnabled(false);
    EXPECT_FALSE(ai->hasPath());
    EXPECT_FALSE(ai->pathPending());
    EXPECT_EQ(ai->remainingDistance(), kInf);
    Vector3 stopped = ai->transform()->position();
    World::RunFrames(10);
    EXPECT_EQ(ai->transform()->position(), stopped);
    ai->SetEnabled(true);
    // The destination outlives the disabling, so the agent plans again without being told where to
    // go.
    EXPECT_LT(RunUntilReached(ai), 600);
}

TEST_F(FollowerTest, SetPathFollowsAHandedRequest) {
    AIPath* ai = MakeAgent(Vector3(0.5f, 0, 0.5f));
    auto request = nav::Path::Construct(Vector3(0.5f, 0, 0.5f), Vector3(9.5f, 0, 0.5f));
    // A request that was never started is submitted by SetPath itself, so one step is enough for
    // its answer.
    ai->SetPath(request);
    EXPECT_TRUE(ai->pathPending());
    World::Step();
    ASSERT_TRUE(ai->hasPath());
    EXPECT_EQ(ai->GetPath(), request);
    // No destination: it walks the handed path and is never sent elsewhere.
    int frames = 0;
    while (!ai->reachedEndOfPath() && frames++ < 600)
        World::Step();
    EXPECT_LE(Flat(ai->transform()->position(), Vector3(9.5f, 0, 0.5f)), 0.1f);
    EXPECT_FALSE(ai->reachedDestination());
    // Long enough for a repeated search to have replaced the path if the missing destination did
    // not prevent it.
    World::RunFrames(60);
    EXPECT_EQ(ai->GetPath(), request);

    // A calculated path is taken at once; null drops it.
    auto ready = nav::Path::Construct(ai->transform()->position(), Vector3(0.5f, 0, 0.5f));
    astar->BlockUntilCalculated(ready);
    ai->SetPath(ready);
    EXPECT_EQ(ai->GetPath(), ready);
    EXPECT_FALSE(ai->pathPending());
    ai->SetPath(nullptr);
    EXPECT_FALSE(ai->hasPath());

    engine::LogCapture log;
    auto elsewhere = nav::Path::Construct(Vector3(), Vector3(1, 0, 1));
    astar->StartPath(elsewhere);
    // This request is already waiting on someone else's behalf, neither new nor calculated, so it
    // is refused with a message.
    ai->SetPath(elsewhere);
    EXPECT_TRUE(log.Contains("AIPath: SetPath needs a new or a calculated path"));
}

TEST_F(FollowerTest, DestinationSetterFollowsAMovingTarget) {
    AIPath* ai = MakeAgent(Vector3(0.5f, 0, 0.5f), 2.0f);
    auto* setter = ai->gameObject()->AddComponent<nav::AIDestinationSetter>();
    GameObject* target = GameObject::Create("Target");
    target->transform()->SetPosition(Vector3(9.5f, 0, 0.5f));
    setter->target = target->transform();
    World::RunFrames(60);
    EXPECT_EQ(ai->destination, Vector3(9.5f, 0, 0.5f));
    target->transform()->SetPosition(Vector3(9.5f, 0, 7.5f));
    // One frame is enough for the setter to pass on the target's new position.
    World::Step();
    EXPECT_EQ(ai->destination, Vector3(9.5f, 0, 7.5f));
    EXPECT_LT(RunUntilReached(ai, 2000), 2000);

    // Without a target the destination stays.
    setter->target = nullptr;
    target->transform()->SetPosition(Vector3(0.5f, 0, 7.5f));
    World::RunFrames(5);
    EXPECT_EQ(ai->destination, Vector3(9.5f, 0, 7.5f));
    engine::Destroy(target);
    World::Step();
}

}  // namespace
