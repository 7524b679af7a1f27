// The computer players in a running round: a Dummy walks into the enemies, the others wander,
// and all stop deciding once the round is over.

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/template.h"
#include "engine/core/transform.h"
#include "minigames/survival_arena/enemy_controller.h"
#include "minigames/survival_arena/enemy_handler_base.h"
#include "minigames/survival_arena/enemy_handler_wandering.h"
#include "minigames/survival_arena/player_ai.h"
#include "minigames/survival_arena/player_human.h"
#include "nav/ai_path.h"
#include "round_fixture.h"
#include "tasks/task.h"

namespace arenatest {
namespace {

namespace arena = Lumoworks::MiniGames::SurvivalArena;
using engine::Vector3;

// The two player pointers are null until Play has run, and belong to that test's world.
class PlayersInRoundTest : public RoundTest {
  protected:
    // One Dummy and one Regular player, in a long quiet cycle.
    void Play() {
        // Sixty seconds outlast both tests, so the cycle cannot complete in the middle of one.
        InitAndStart(MakeLevel(1, 1, 0, {QuietCycle(60)}));
        // Dummies come before regulars in the list, which the two asserts below confirm.
        dummy = handler->PlayerAis()[0].get();
        regular = handler->PlayerAis()[1].get();
        ASSERT_EQ(dummy->aiBehaviour(), arena::AIBehaviour::Dummy);
        ASSERT_EQ(regular->aiBehaviour(), arena::AIBehaviour::Regular);
    }
    // Spawns through the real enemy controller, then gives the spawn task one frame to finish. The
    // quiet cycle adds no enemies, so the random pick can only be the one just spawned.
    arena::EnemyHandlerBase* SpawnEnemy(Vector3 position) {
        static const engine::TemplateRef drone = engine::MakeTemplate(
            "Drone",
            [](engine::GameObject& root) { root.AddComponent<arena::EnemyHandlerWandering>(); });
        auto spawn = handler->GetEnemyController()->SpawnEnemyAtPosition(drone, position);
        Run(kFrame);
        EXPECT_TRUE(spawn.IsCompleted());
        return handler->GetEnemyController()->GetRandomEnemy();
    }
    arena::PlayerAI* dummy = nullptr;
    arena::PlayerAI* regular = nullptr;
};

TEST_F(PlayersInRoundTest, ADummyWalksIntoTheEnemiesWhileTheOthersWander) {
    Play();
    arena::EnemyHandlerBase* enemy = SpawnEnemy({3, 0, 3});
    ASSERT_NE(enemy, nullptr);
    // Waits for the first paths, so that the destination noted below is a settled one.
    ASSERT_TRUE(RunUntil([this] { return !dummy->aiPath()->pathPending(); }, 1));
    ASSERT_TRUE(RunUntil([this] { return !regular->aiPath()->pathPending(); }, 1));
    const Vector3 wandering = regular->aiPath()->destination;
    // Touching an obstacle, both pick again.
    dummy->isInTouchWithObstacle = true;
    regular->isInTouchWithObstacle = true;
    // One frame is enough for both players to see the flag and choose again.
    Run(kFrame);

    EXPECT_EQ(dummy->currentTarget.get(), enemy->transform());
    EXPECT_EQ(dummy->aiPath()->destination, enemy->transform()->position());
    EXPECT_EQ(regular->currentTarget.get(), nullptr);
    EXPECT_NE(regular->aiPath()->destination, wandering);
    EXPECT_NE(regular->aiPath()->destination, enemy->transform()->position());
}

TEST_F(PlayersInRoundTest, NobodyDecidesOnceTheRoundIsOver) {
    Play();
    // The round must count as finished at once, as no frame runs before the check.
    handler->GetPlayerHuman()->Kill();
    ASSERT_TRUE(handler->IsGameFinished());
    for (arena::PlayerAI* ai : {dummy, regular}) {
        const Vector3 before = ai->aiPath()->destination;
        // In a running round this flag makes a player choose a new destination, so an unchanged
        // one after 30 frames shows that deciding has stopped.
        ai->isInTouchWithObstacle = true;
        Run(0.5f);
        EXPECT_EQ(ai->aiPath()->destination, before) << ai->name();
    }
}

}  // namespace
}  // namespace arenatest
