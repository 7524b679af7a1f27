// A drone's beam: its phases, who it kills and when, a beam that outlives the firing window or
// is stopped where it stands, and the drone's disappearance.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "enemies_fixture.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "minigames/survival_arena/enemy_handler_wandering.h"
#include "minigames/survival_arena/player_state.h"
#include "tasks/cancellation.h"

namespace arenatest {
namespace {

using engine::Vector3;
using Lumoworks::MiniGames::SurvivalArena::EnemyHandlerWandering;
using Lumoworks::MiniGames::SurvivalArena::PlayerState;

class BeamTest : public EnemyTest {
  protected:
    // The base SetUp comes first because MakeDrone scans the pathfinder it creates. The position
    // (0.5, 0.5) is the centre of a grid cell.
    void SetUp() override {
        EnemyTest::SetUp();
        drone = MakeDrone<EnemyHandlerWandering>(Vector3(0.5f, 0, 0.5f));
        Init(*drone);
    }
    float MarkerScale() const { return drone->targetParticle->transform()->localScale().x; }

    EnemyHandlerWandering* drone = nullptr;
};

// The phases meet at 1, 3 and 4 seconds, and the marker's shrink follows. The samples at 0.95,
// 1.1, 2.95, 3.1 and 4.05 seconds lie just before or just after those borders, so a phase that is
// off by a tenth of a second fails.
TEST_F(BeamTest, WarmsUpForASecondIsLethalForTwoCoolsDownForOneThenShrinksItsMarker) {
    EXPECT_TRUE(drone->targetParticle->isEmitting());
    EXPECT_FALSE(drone->beamParticle->isEmitting());
    auto fire = drone->Fire({});
    EXPECT_TRUE(drone->beamParticle->isEmitting());

    Run(0.95f);
    EXPECT_FALSE(drone->IsFiring());
    Run(0.15f);
    EXPECT_TRUE(drone->IsFiring());
    Run(1.85f);  // 2.95 s
    EXPECT_TRUE(drone->IsFiring());
    Run(0.15f);  // 3.1 s
    EXPECT_FALSE(drone->IsFiring());
    EXPECT_TRUE(drone->targetParticle->isEmitting());
    EXPECT_FLOAT_EQ(MarkerScale(), 1);
    Run(0.95f);  // 4.05 s: cooled down, the marker shrinking
    EXPECT_FALSE(drone->targetParticle->isEmitting());
    // The beam counts as fired only when the shrink is over, not when the lethal phase or the
    // cool-down ends. The task completes at that point as well.
    EXPECT_FALSE(drone->HasFiredAtLeastOnce());
    EXPECT_FALSE(fire.IsCompleted());
    Run(0.35f);  // 4.4 s
    EXPECT_NEAR(MarkerScale(), 0, 1e-4f);
    EXPECT_TRUE(fire.IsCompleted());
    EXPECT_TRUE(drone->HasFiredAtLeastOnce());
}

TEST_F(BeamTest, ADroneThatMayNotFireOrIsFiringAlreadyShowsNoFurtherBeam) {
    drone->SetCanFire(false);
    auto refused = drone->Fire({});
    EXPECT_TRUE(refused.IsCompleted());
    EXPECT_FALSE(drone->beamParticle->isEmitting());
    // Five seconds outlast a whole beam, so a refused one that was merely delayed would show up
    // here.
    Run(5);
    EXPECT_FALSE(drone->HasFiredAtLeastOnce());
    EXPECT_TRUE(drone->targetParticle->isEmitting());

    drone->SetCanFire(true);
    auto first = drone->Fire({});
    Run(1.5f);
    ASSERT_TRUE(drone->IsFiring());
    auto second = drone->Fire({});
    EXPECT_TRUE(second.IsCompleted());
    // The first beam keeps its own clock.
    Run(1.6f);  // 3.1 s after the first
    // Had the second call restarted the beam at 1.5 seconds, it would be lethal from 2.5 to 4.5
    // and still firing now.
    EXPECT_FALSE(drone->IsFiring());
}

TEST_F(BeamTest, ABeamStartedBeforeTheWindowClosesRunsAllItsPhases) {
    auto fire = drone->Fire({});
    Run(0.5f);
    // The permission is withdrawn during the warm-up, before the beam is lethal. It is consulted
    // when Fire is called, so the beam is lethal at 1.5 seconds and done by 4.5.
    drone->SetCanFire(false);
    Run(1);
    EXPECT_TRUE(drone->IsFiring());
    Run(3);
    EXPECT_TRUE(fire.IsCompleted());
    EXPECT_TRUE(drone->HasFiredAtLeastOnce());
}

// Cancelling at 1.5 seconds, in the lethal phase, skips the later phases along with their resets:
// IsFiring stays true, the marker keeps its size and the beam does not count as fired.
TEST_F(BeamTest, ACancelledBeamStopsWhereItStands) {
    tasks::CancellationTokenSource source;
    auto fire = drone->Fire(source.Token());
    Run(1.5f);
    source.Cancel();
    Run(4);
    EXPECT_TRUE(fire.IsCanceled());
    EXPECT_TRUE(drone->IsFiring());
    EXPECT_FALSE(drone->HasFiredAtLeastOnce());
    EXPECT_FLOAT_EQ(MarkerScale(), 1);
}

struct HitCase {
    const char* name;
    Vector3 start;            // where the contestant stands when the beam starts
    // When empty, the contestant stays at start and into is not used. Otherwise it must not exceed
    // checkAt, since the remaining time is their difference.
    std::optional<float> at;  // seconds into the beam it steps to `into`
    Vector3 into;
    bool dead;      // already dead
    float checkAt;  // seconds into the beam
    int kills;      // Kill calls by then
};

std::ostream& operator<<(std::ostream& os, const HitCase& c) {
    return os << c.name;
}

// The drone stands at (0.5, 0, 0.5) with a beam radius of 1.2, and a contestant's collider adds
// 0.3. Contact therefore begins at 1.5 metres: this point is 0.5 away, the one outside is 3.5.
const Vector3 kInside(1, 0, 0.5f);
const Vector3 kOutside(4, 0, 0.5f);

class HitTest : public BeamTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitTest, KillsOnlyWhileLethal) {
    const HitCase& c = GetParam();
    // The contestant is placed before the beam starts, so one standing inside does not enter the
    // trigger at the lethal moment. The kill must also reach those already there.
    CountingPlayer* player = MakePlayer(c.start);
    if (c.dead) player->playerState = PlayerState::Dead;
    auto fire = drone->Fire({});
    if (c.at) {
        Run(*c.at);
        player->transform()->SetPosition(c.into);
        Run(c.checkAt - *c.at);
    } else {
        Run(c.checkAt);
    }
    EXPECT_EQ(player->kills, c.kills);
}

// The names become part of the test names, so they may hold only letters and digits. The single
// kill over the whole beam relies on CountingPlayer marking itself dead.
INSTANTIATE_TEST_SUITE_P(
    Beam, HitTest,
    ::testing::Values(
        HitCase{"InsideDuringWarmUpSurvives", kInside, {}, {}, false, 0.95f, 0},
        HitCase{"InsideDiesAtTheFirstLethalStep", kInside, {}, {}, false, 1.1f, 1},
        HitCase{"InsideForTheWholeBeamDiesOnce", kInside, {}, {}, false, 4.5f, 1},
        HitCase{"WalkingInWhileLethalDiesOnEntry", kOutside, 2.0f, kInside, false, 2.1f, 1},
        HitCase{"WalkingInDuringCoolDownSurvives", kOutside, 3.2f, kInside, false, 4.5f, 0},
        HitCase{"OutsideTheTriggerSurvives", kOutside, {}, {}, false, 4.5f, 0},
        HitCase{"AlreadyDeadIsNotKilledAgain", kInside, {}, {}, true, 4.5f, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BeamTest, DisappearingStopsBothEffectsAndShrinksTheMarkerInAQuarterSecond) {
    auto fire = drone->Fire({});
    Run(0.5f);
    auto gone = drone->Disappear();
    EXPECT_FALSE(drone->targetParticle->isEmitting());
    EXPECT_FALSE(drone->beamParticle->isEmitting());
    Run(0.1f);
    EXPECT_GT(MarkerScale(), 0.1f);
    // A second disappearance replaces the first shrink.
    auto again = drone->Disappear();
    // The first task completes as soon as its shrink is replaced, so nobody waiting for it is left
    // hanging.
    EXPECT_TRUE(gone.IsCompleted());
    // The new shrink takes its own quarter second: unfinished after 0.2, finished after 0.3. The
    // first would have ended 0.15 seconds after the second call.
    Run(0.2f);
    EXPECT_FALSE(again.IsCompleted());
    Run(0.1f);
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_NEAR(MarkerScale(), 0, 1e-4f);
}

}  // namespace
}  // namespace arenatest
