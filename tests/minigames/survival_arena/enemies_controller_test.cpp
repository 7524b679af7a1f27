// The enemy controller: spawning drones as its children, destroying them together, and
// switching their loops, movement and firing all at once.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "enemies_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "minigames/survival_arena/enemy_controller.h"
#include "minigames/survival_arena/enemy_handler_patrolling.h"
#include "minigames/survival_arena/enemy_handler_tracking.h"
#include "minigames/survival_arena/enemy_handler_wandering.h"
#include "nav/ai_path.h"

namespace arenatest {
namespace {

using engine::Ref;
using engine::Vector3;
using Lumoworks::MiniGames::SurvivalArena::EnemyController;
using Lumoworks::MiniGames::SurvivalArena::EnemyHandlerPatrolling;
using Lumoworks::MiniGames::SurvivalArena::EnemyHandlerTracking;
using Lumoworks::MiniGames::SurvivalArena::EnemyHandlerWandering;

class ControllerTest : public EnemyTest {
  protected:
    // The graph is scanned here because drones spawned by the controller bypass MakeDrone, which
    // would otherwise do it. The controller is initialised without a round, so a test gives the
    // spawn positions itself.
    void SetUp() override {
        EnemyTest::SetUp();
        Scan();
        controller = engine::GameObject::Create("Enemies")->AddComponent<EnemyController>();
        auto init = controller->InitAsync(nullptr);
        ASSERT_TRUE(init.IsCompleted());
    }
    template <class T>
    EnemyHandlerBase* Spawn(Vector3 at) {
        auto spawn = controller->SpawnEnemyAtPosition(DroneTemplate<T>("Drone"), at);
        // An ASSERT would not compile in a function that returns a value. The task is expected to
        // be complete without a frame being run, so its result can be read at once.
        EXPECT_TRUE(spawn.IsCompleted());
        return spawn.Result().get();
    }

    EnemyController* controller = nullptr;
};

TEST_F(ControllerTest, ASpawnedDroneIsAnInitialisedChildAtItsPlaceAndListed) {
    EnemyHandlerBase* drone = Spawn<EnemyHandlerWandering>(Vector3(3.5f, 0, -2.5f));
    ASSERT_NE(drone, nullptr);
    EXPECT_EQ(drone->transform()->parent(), controller->transform());
    EXPECT_EQ(drone->transform()->position(), Vector3(3.5f, 0, -2.5f));
    EXPECT_TRUE(drone->targetParticle->isEmitting());
    // A fresh drone may fire but does not move: movement has to be switched on through the
    // controller.
    EXPECT_FALSE(Follower(*drone)->canMove);
    EXPECT_TRUE(drone->CanFire());
    ASSERT_EQ(controller->GetAllEnemies().size(), 1u);
    EXPECT_EQ(controller->GetAllEnemies()[0].get(), drone);
}

TEST_F(ControllerTest, ATemplateWithoutADroneSpawnsNothing) {
    auto empty = engine::MakeTemplate("Empty", [](engine::GameObject&) {});
    auto spawn = controller->SpawnEnemyAtPosition(empty, Vector3::zero());
    ASSERT_TRUE(spawn.IsCompleted());
    EXPECT_EQ(spawn.Result(), nullptr);
    EXPECT_TRUE(controller->GetAllEnemies().empty());
    EXPECT_EQ(logs.Count(engine::LogLevel::Error, "holds no EnemyHandlerBase"), 1);
    // Destruction takes effect during a step, so the object made from the unusable template is
    // looked for only after one.
    engine::World::Step();
    EXPECT_EQ(controller->transform()->childCount(), 0);
}

TEST_F(ControllerTest, WithoutARoundNoRandomSpawnTakesPlace) {
    auto spawn = controller->SpawnEnemyAtRandomPosition(DroneTemplate<EnemyHandlerWandering>("W"));
    ASSERT_TRUE(spawn.IsCompleted());
    EXPECT_EQ(spawn.Result(), nullptr);
    EXPECT_TRUE(controller->GetAllEnemies().empty());
    EXPECT_EQ(logs.Count(engine::LogLevel::Error, "EnemyController"), 1);
}

// With no drones, "any" is false and "all" is true, so a wait for every drone to have fired ends
// at once.
TEST_F(ControllerTest, AnEmptyControllerHasNobodyFiringAndEveryoneFired) {
    EXPECT_FALSE(controller->IsAnyEnemyFiring());
    EXPECT_TRUE(controller->HasAllEnemiesFiredAtLeastOnce());
    EXPECT_EQ(controller->GetRandomEnemy(), nullptr);
    auto destroy = controller->DestroyAllEnemiesAsync();
    EXPECT_TRUE(destroy.IsCompleted());
}

TEST_F(ControllerTest, DestroyingAllShrinksThemTogetherThenEmptiesTheList) {
    std::vector<Ref<EnemyHandlerBase>> drones;
    for (int i = 0; i < 3; ++i)
        drones.emplace_back(Spawn<EnemyHandlerWandering>(Vector3(i * 2.5f, 0, 0.5f)));
    auto destroy = controller->DestroyAllEnemiesAsync();
    // A shrink takes a quarter of a second, so at 0.2 all three are still listed but well below
    // half size. If they shrank one after another, the later ones would still be at full size.
    Run(0.2f);
    EXPECT_EQ(controller->GetAllEnemies().size(), 3u);
    for (const auto& drone : drones) {
        EXPECT_FALSE(drone->targetParticle->isEmitting());
        EXPECT_LT(drone->targetParticle->transform()->localScale().x, 0.5f);
    }
    Run(0.1f);
    EXPECT_TRUE(destroy.IsCompleted());
    EXPECT_TRUE(controller->GetAllEnemies().empty());
    // The list is emptied when the shrinks end, but the objects go during the next step. Only then
    // do the Refs read as null.
    engine::World::Step();
    for (const auto& drone : drones)
        EXPECT_FALSE(drone);
}

TEST_F(ControllerTest, DestroyingAllWhileADroneIsOnItsWayOutRemovesItOnce) {
    Ref<EnemyHandlerBase> leaving = Spawn<EnemyHandlerWandering>(Vector3(0.5f, 0, 0.5f));
    Ref<EnemyHandlerBase> staying = Spawn<EnemyHandlerWandering>(Vector3(4.5f, 0, 0.5f));
    auto first = controller->DestroyEnemyAsync(leaving);
    // This stops inside the quarter-second shrink, so the leaving drone is still listed when all
    // are destroyed and two removals of it overlap.
    Run(0.1f);
    // The second shrink of the leaving drone cuts the first short, which removes it.
    auto all = controller->DestroyAllEnemiesAsync();
    EXPECT_TRUE(first.IsCompleted());
    Run(0.3f);
    EXPECT_TRUE(all.IsCompleted());
    EXPECT_TRUE(controller->GetAllEnemies().empty());
    engine::World::Step();
    EXPECT_FALSE(leaving);
    EXPECT_FALSE(staying);
}

TEST_F(ControllerTest, DronesWithoutAMarkerGoAtOnce) {
    std::vector<Ref<EnemyHandlerBase>> drones;
    for (int i = 0; i < 3; ++i) {
        drones.emplace_back(Spawn<EnemyHandlerWandering>(Vector3(i * 2.5f, 0, 0.5f)));
        // Without a marker there is no shrink to wait for, so the whole destruction finishes
        // inside the call. With three drones, a walk over the list that was upset by its own
        // removals would leave one behind.
        drones.back()->targetParticle = nullptr;
    }
    auto destroy = controller->DestroyAllEnemiesAsync();
    EXPECT_TRUE(destroy.IsCompleted());
    EXPECT_TRUE(controller->GetAllEnemies().empty());
    engine::World::Step();
    for (const auto& drone : drones)
        EXPECT_FALSE(drone);
}

TEST_F(ControllerTest, DestroyingADroneItDoesNotListStillShrinksAndDestroysIt) {
    EnemyHandlerBase* listed = Spawn<EnemyHandlerWandering>(Vector3(0.5f, 0, 0.5f));
    // MakeDrone builds this one outside the controller, so it is in no list. Its removal must
    // leave the listed drone untouched.
    Ref<EnemyHandlerBase> stray = MakeDrone<EnemyHandlerWandering>(Vector3(4.5f, 0, 0.5f));
    Init(*stray);
    auto destroy = controller->DestroyEnemyAsync(stray);
    Run(0.3f);
    EXPECT_TRUE(destroy.IsCompleted());
    engine::World::Step();
    EXPECT_FALSE(stray);
    ASSERT_EQ(controller->GetAllEnemies().size(), 1u);
    EXPECT_EQ(controller->GetAllEnemies()[0].get(), listed);
}

// The early beam starts at 0 and the window closes at 0.5. The checks then fall at 1.5 (lethal),
// 3.5 (cooling down) and 4.5 (finished).
TEST_F(ControllerTest, ClosingTheWindowStopsLaterBeamsButNotOneUnderWay) {
    EnemyHandlerBase* early = Spawn<EnemyHandlerWandering>(Vector3(0.5f, 0, 0.5f));
    EnemyHandlerBase* late = Spawn<EnemyHandlerWandering>(Vector3(6.5f, 0, 0.5f));
    auto underWay = early->Fire({});
    Run(0.5f);
    controller->SetCanFire(false);
    EXPECT_FALSE(early->CanFire());
    EXPECT_FALSE(late->CanFire());
    auto refused = late->Fire({});
    EXPECT_TRUE(refused.IsCompleted());
    Run(1);
    EXPECT_TRUE(controller->IsAnyEnemyFiring());
    // Neither drone counts as having fired yet: the early one is in the middle of its beam and the
    // late one was refused.
    EXPECT_FALSE(controller->HasAllEnemiesFiredAtLeastOnce());
    Run(2);
    EXPECT_FALSE(controller->IsAnyEnemyFiring());
    Run(1);
    EXPECT_TRUE(underWay.IsCompleted());
    EXPECT_TRUE(early->HasFiredAtLeastOnce());
    EXPECT_FALSE(late->HasFiredAtLeastOnce());
    EXPECT_FALSE(late->beamParticle->isEmitting());
}

// The drones start at x 0.5, 3.5 and 6.5, each with its own point 5 metres ahead along z. At 3
// metres per second the walk takes about 1.7 seconds, so after two seconds they must be past z 4.
TEST_F(ControllerTest, StartingTheLoopsWithMovementOnSendsEveryDroneOnItsWalk) {
    std::vector<Ref<EnemyHandlerBase>> drones;
    for (int i = 0; i < 3; ++i) {
        auto* drone = static_cast<EnemyHandlerPatrolling*>(
            Spawn<EnemyHandlerPatrolling>(Vector3(i * 3 + 0.5f, 0, 0.5f)));
        drone->SetPatrolTargets({MakePoint(Vector3(i * 3 + 0.5f, 0, 5.5f))});
        drones.emplace_back(drone);
    }
    controller->StartEnemyLoops();
    controller->SetMovementAllHandlers(true);
    Run(2);
    for (const auto& drone : drones)
        EXPECT_GT(drone->transform()->position().z, 4);
    // Eight seconds in all leave room for the walk and for a beam of a little over four seconds,
    // which counts only once its marker has shrunk.
    Run(6);
    EXPECT_TRUE(controller->HasAllEnemiesFiredAtLeastOnce());
}

// The point is 2 metres away, about 0.7 seconds of walking, so stopping at 0.2 catches the drone
// before it arrives. The eight seconds that follow would be enough for a walk and a whole beam.
TEST_F(ControllerTest, StoppingTheLoopsKeepsEveryDroneFromFiring) {
    auto* drone =
        static_cast<EnemyHandlerPatrolling*>(Spawn<EnemyHandlerPatrolling>(Vector3(0.5f, 0, 0.5f)));
    drone->SetPatrolTargets({MakePoint(Vector3(0.5f, 0, 2.5f))});
    controller->StartEnemyLoops();
    controller->SetMovementAllHandlers(true);
    Run(0.2f);
    controller->StopEnemyLoops();
    Run(8);
    EXPECT_FALSE(drone->HasFiredAtLeastOnce());
    EXPECT_FALSE(drone->beamParticle->isEmitting());
}

TEST_F(ControllerTest, TellsTheDronesApartByKindAndPicksAnyOfThem) {
    Spawn<EnemyHandlerTracking>(Vector3(0.5f, 0, 0.5f));
    Spawn<EnemyHandlerPatrolling>(Vector3(2.5f, 0, 0.5f));
    Spawn<EnemyHandlerPatrolling>(Vector3(4.5f, 0, 0.5f));
    EXPECT_EQ(controller->GetEnemyCountByType<EnemyHandlerTracking>(), 1);
    EXPECT_EQ(controller->GetEnemyCountByType<EnemyHandlerPatrolling>(), 2);
    EXPECT_EQ(controller->GetEnemyCountByType<EnemyHandlerWandering>(), 0);
    // The second patrolling drone is the third one spawned, so this also checks that filtering by
    // kind keeps the order of the list.
    EXPECT_EQ(controller->GetEnemiesByType<EnemyHandlerPatrolling>()[1],
              controller->GetAllEnemies()[2].get());
    std::set<EnemyHandlerBase*> picked;
    // With even odds, the chance that 60 picks miss one of the three drones is below one in ten
    // billion, so a failure here points to the picking and not to bad luck.
    for (int i = 0; i < 60; ++i)
        picked.insert(controller->GetRandomEnemy());
    EXPECT_EQ(picked.size(), 3u);
}

}  // namespace
}  // namespace arenatest
