// The computer players: set-up, destinations drawn on the graph, when they must move on, the
// steering handed to the controller, obstacle contact, and the path operations.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/character_input.h"
#include "character/third_person_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "minigames/survival_arena/obstacle_base.h"
#include "minigames/survival_arena/survival_arena_mini_game_handler.h"
#include "nav/ai_path.h"
#include "nav/astar_path.h"
#include "physics/collider.h"
#include "players_fixture.h"
#include "tasks/cancellation.h"

namespace arenatest {
namespace {

using engine::Vector3;
using Lumoworks::MiniGames::SurvivalArena::SurvivalArenaMiniGameHandler;

// An obstacle that does nothing when started or stopped; it exists so that contact can be tested
// against a real ObstacleBase component.
class StandingObstacle : public Lumoworks::MiniGames::SurvivalArena::ObstacleBase {
  public:
    void StartObstacle() override {}
    void StopObstacle() override {}
};

class PlayerAITest : public PlayersTest {
  protected:
    PlayerAI* MakeReady(Vector3 position = {}, SurvivalArenaMiniGameHandler* round = nullptr) {
        PlayerAI* ai = MakeAI(position);
        // Set before InitAsync, which records the follower's speed as initialMaxSpeed; a later
        // change would not be what the set-up test expects to find there.
        ai->aiPath()->maxSpeed = 2.5f;
        Run(kFrame);
        // The task is not awaited. Callers use the player straight away, so they rely on the
        // set-up being finished when this call returns. A null round leaves the player without a
        // game, and it then takes no decisions by itself.
        ai->InitAsync(round).Forget();
        // Back onto the graph's plane after the frame's fall; the controller is off now.
        ai->transform()->SetPosition(position);
        return ai;
    }
};

TEST_F(PlayerAITest, InitLeavesItStandingWithItsInputOff) {
    PlayerAI* ai = MakeReady();
    EXPECT_EQ(ai->initialMaxSpeed, 2.5f);
    EXPECT_FALSE(ai->aiPath()->canMove);
    EXPECT_EQ(ai->GetComponent<character::CharacterInput>()->move(), engine::Vector2(0, 0));
    EXPECT_FALSE(ai->GetComponent<character::CharacterInput>()->enabled());
    EXPECT_FALSE(ai->GetComponent<character::ThirdPersonController>()->enabled());
    EXPECT_EQ(ai->preColor, kOutfit);
    EXPECT_EQ(ai->aiBehaviour(), AIBehaviour::Regular);

    // The two calls cover different switches: the follower's canMove belongs to movement, while
    // the input component and the controller belong to input. A player needs both before it walks.
    ai->SetMovement(true);
    ai->EnableInput();
    EXPECT_TRUE(ai->aiPath()->canMove);
    EXPECT_TRUE(ai->GetComponent<character::CharacterInput>()->enabled());
    EXPECT_TRUE(ai->GetComponent<character::ThirdPersonController>()->enabled());
}

TEST_F(PlayerAITest, ARandomDestinationIsAReachableNodeMoreThanOneAway) {
    // The destination before the draw.
    const Vector3 previous{9, 0, 9};
    struct Case {
        const char* name;
        int width;  // nodes along x, in a single row; 0: no graph
        bool walkable;
        Vector3 expected;
    };
    const Case cases[] = {
        // Nodes at x 2 and 3 lie farther than 1: the last is drawn only when alone.
        {"two candidates", 4, true, {2, 0, 0}},
        {"one candidate", 3, true, {2, 0, 0}},
        // The node at x 1 is exactly 1 away.
        {"none farther than one", 2, true, previous},
        {"no walkable node", 4, false, previous},
        {"no graph", 0, true, previous},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerAI* ai = MakeReady();
        nav::AstarPath* astar = nullptr;
        // Width 0 leaves the pointer null and creates no graph, which is the case where there is
        // nothing to draw from.
        if (c.width > 0) {
            astar = MakeGraph(c.width, 1);
            if (!c.walkable) {
                astar->gridGraph.sampler = [](Vector3) { return nav::NodeSample{false, 0}; };
                astar->Scan();
            }
        }
        Run(kFrame);
        // The expected result is the same for each of the twenty seeds. In the first case this
        // shows that the node at x 3 is never drawn, which a single seed could miss by luck.
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            engine::Random::InitState(seed);
            // Put back before each draw, so that a draw which finds no candidate is seen to leave
            // the destination alone.
            ai->aiPath()->destination = previous;
            ai->SetRandomDestination();
            EXPECT_EQ(ai->aiPath()->destination, c.expected) << "seed " << seed;
        }
        engine::Destroy(ai->gameObject());
        // The graph goes together with the player, so that the next case, above all the one
        // without a graph, does not find the old one.
        if (astar) engine::Destroy(astar->gameObject());
        Run(kFrame);
    }
}

TEST_F(PlayerAITest, ItMustMoveOnOnceItsPathIsDoneOrBlockedButNotWhileASearchIsPending) {
    MakeGraph(10, 10);
    PlayerAI* ai = MakeReady({1, 0, 1});
    Run(kFrame);
    nav::AIPath* follower = ai->aiPath();
    EXPECT_TRUE(ai->MustMove()) << "no path";

    ai->UpdateAIDestination({8, 0, 8});
    // The search is only requested here and its result arrives with a later frame. Until then the
    // player must not move on, even when it touches an obstacle, or it would replace a destination
    // whose path is still being computed.
    follower->SearchPath();
    EXPECT_FALSE(ai->MustMove()) << "search pending";
    ai->isInTouchWithObstacle = true;
    EXPECT_FALSE(ai->MustMove()) << "search pending, touching an obstacle";
    ai->isInTouchWithObstacle = false;

    Run(kFrame);
    ASSERT_TRUE(follower->hasPath());
    EXPECT_FALSE(ai->MustMove()) << "on its way";
    ai->isInTouchWithObstacle = true;
    // Once a path exists, contact alone is enough to ask for a new destination, although the end
    // is not reached.
    EXPECT_TRUE(ai->MustMove()) << "on its way, touching an obstacle";
    ai->isInTouchWithObstacle = false;

    // The destination is the place where the player already stands, so the new path ends at once
    // and the arrival can be checked without a walk.
    ai->UpdateAIDestination({1, 0, 1});
    follower->SearchPath();
    Run(2 * kFrame);
    EXPECT_TRUE(follower->reachedEndOfPath());
    EXPECT_TRUE(ai->MustMove()) << "arrived";
}

TEST_F(PlayerAITest, TheDecisionPicksADestinationAndSteersByTheFollowersDesiredVelocity) {
    MakeGraph(10, 10);
    PlayerAI* ai = MakeReady({1, 0, 1});
    ai->SetAIBehaviour(AIBehaviour::Expert);
    ai->SetMovement(true);
    ai->EnableInput();
    Run(kFrame);

    // Called by hand: this player has no round, so it would not decide by itself during the
    // frames. The first call picks the destination, and the second, after the path has come in,
    // may only steer.
    ai->HandleAIBehavior();
    Vector3 destination = ai->aiPath()->destination;
    EXPECT_GT(Vector3::Distance(destination, {1, 0, 1}), PlayerAI::kMinDestinationDistance);

    Run(3 * kFrame);
    ai->HandleAIBehavior();
    EXPECT_EQ(ai->aiPath()->destination, destination) << "still on its way";
    Vector3 velocity = ai->aiPath()->desiredVelocity();
    ASSERT_GT(velocity.magnitude(), 0.0f);
    // The follower does not move the player directly in this check: the x and z of its desired
    // velocity become the two axes of the input's move vector, and y is dropped.
    EXPECT_EQ(ai->GetComponent<character::CharacterInput>()->move(),
              engine::Vector2(velocity.x, velocity.z));
}

TEST_F(PlayerAITest, ItDecidesByItselfOnlyInARoundAndWhileAlive) {
    struct Case {
        const char* name;
        bool inRound;
        AIBehaviour behaviour;
        bool dead;
        bool decides;
    };
    const Case cases[] = {
        {"no round", false, AIBehaviour::Regular, false, false},
        {"in a round", true, AIBehaviour::Regular, false, true},
        {"a Dummy with no enemy to walk to", true, AIBehaviour::Dummy, false, true},
        {"dead", true, AIBehaviour::Regular, true, false},
    };
    MakeGraph(10, 10);
    auto* round = engine::GameObject::Create("Round")->AddComponent<SurvivalArenaMiniGameHandler>();
    const Vector3 previous{9, 0, 9};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same seed for each case makes the draw repeatable, so whether the destination leaves
        // (9, 0, 9) does not vary from run to run.
        engine::Random::InitState(3);
        PlayerAI* ai = MakeReady({1, 0, 1}, c.inRound ? round : nullptr);
        ai->SetAIBehaviour(c.behaviour);
        // Killed before the frame in which it would have decided, while the round is still set, so
        // only its death can hold the decision back.
        if (c.dead) ai->Kill();
        ai->aiPath()->destination = previous;
        Run(kFrame);
        EXPECT_EQ(ai->aiPath()->destination != previous, c.decides);
        // No case offers an enemy to walk to. The Dummy still picks a destination, but it must do
        // so without a target.
        EXPECT_EQ(ai->currentTarget.get(), nullptr);
        engine::Destroy(ai->gameObject());
        Run(kFrame);
    }
}

TEST_F(PlayerAITest, TouchingAnObstacleLastsUntilItLeavesIt) {
    PlayerAI* ai = MakeReady();
    auto* wall = engine::GameObject::Create("Wall");
    auto* plain = engine::GameObject::Create("Plain")->AddComponent<engine::BoxCollider>();
    wall->AddComponent<StandingObstacle>();
    // The collider sits on a child, while the obstacle component is on its parent. Contact must be
    // recognised through the parent.
    auto* part =
        engine::GameObject::Create("Part", wall->transform())->AddComponent<engine::BoxCollider>();

    ai->OnTriggerStay(plain);
    EXPECT_FALSE(ai->isInTouchWithObstacle);
    ai->OnTriggerStay(part);
    EXPECT_TRUE(ai->isInTouchWithObstacle);
    // Leaving a collider that belongs to no obstacle must not clear the contact with the one still
    // being touched.
    ai->OnTriggerExit(plain);
    EXPECT_TRUE(ai->isInTouchWithObstacle);
    ai->OnTriggerExit(part);
    EXPECT_FALSE(ai->isInTouchWithObstacle);
}

TEST_F(PlayerAITest, SettingADestinationWaitsForItsPath) {
    MakeGraph(10, 10);
    PlayerAI* ai = MakeReady({1, 0, 1});
    auto* target = engine::GameObject::Create("Target")->transform();
    target->SetPosition({7, 0, 5});
    Run(kFrame);

    // The destination is set at once, before any frame runs, but the task stays open until the
    // path for it has been found.
    tasks::Task<> search = ai->SetDestination(target, {});
    EXPECT_EQ(ai->aiPath()->destination, Vector3(7, 0, 5));
    EXPECT_FALSE(search.IsCompleted());
    Run(2 * kFrame);
    EXPECT_TRUE(search.IsCompleted());
    EXPECT_FALSE(search.IsCanceled());
    EXPECT_TRUE(ai->aiPath()->hasPath());

    tasks::CancellationTokenSource cancel;
    tasks::Task<> handed = ai->SetPath(ai->aiPath()->GetPath(), cancel.Token());
    // Cancelled before a frame has run, so the wait for the handed path cannot finish normally
    // first; the task must end as canceled.
    cancel.Cancel();
    Run(kFrame);
    EXPECT_TRUE(handed.IsCanceled());
}

}  // namespace
}  // namespace arenatest
