// The riders: the push force and its cap, contacts (pushes both ways, shakes, the player's pause
// and haptics, bursts), targets, the computer riders' chase and fall, and the player's states.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "haptics/haptics.h"
#include "nav/ai_path.h"
#include "nav/astar_path.h"
#include "physics/rigidbody.h"
#include "round_fixture.h"

namespace bumptest {
namespace {

using engine::Vector3;
using haptics::HapticPattern;

// The force is startForceValue plus strengthenValue for each Strengthen call, held between 0 and
// 800. So 100 with two steps of 50 gives 200, while 600 plus 300 gives 800 instead of 900. The
// cases with no steps, 1000 and -20, show that the starting value is clamped as well.
struct ForceCase {
    float startForceValue;
    float strengthenValue;
    int strengthens;
    float force;
};

void PrintTo(const ForceCase& c, std::ostream* os) {
    *os << c.startForceValue << " + " << c.strengthens << " x " << c.strengthenValue;
}

class ForceTest : public RoundTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceTest, TheForceStaysWithinZeroAndEightHundred) {
    const ForceCase& c = GetParam();
    auto level = MakeLevel({{Settings(c.startForceValue, c.strengthenValue), 1}}, 1);
    level->playerSettings = Settings(c.startForceValue, c.strengthenValue);
    Init(level);
    // The player and the computer rider get equal tunings, so one expected force serves both
    // kinds.
    for (CharacterBase* rider : {static_cast<CharacterBase*>(ThePlayer()),
                                 static_cast<CharacterBase*>(ComputerRiders().front())}) {
        for (int i = 0; i < c.strengthens; ++i)
            rider->Strengthen();
        EXPECT_EQ(rider->ForceValue(), c.force) << rider->gameObject()->name();
    }
}

INSTANTIATE_TEST_SUITE_P(Forces, ForceTest,
                         ::testing::Values(ForceCase{600, 300, 1, 800}, ForceCase{100, 50, 2, 200},
                                           ForceCase{790, 50, 1, 800}, ForceCase{1000, 0, 0, 800},
                                           ForceCase{-20, 0, 0, 0}, ForceCase{0, -50, 1, 0}));

class RiderTest : public RoundTest {
  protected:
    // The player at x = -d and one computer rider at x = +d, both standing on the ground.
    AIEnemy* FaceOff(float d, float playerForce = 250, float riderForce = 250) {
        // The computer rider's tuning comes from the level's list and the player's from
        // playerSettings, which is why the two forces can differ.
        auto level = MakeLevel({{Settings(riderForce), 1}}, 1);
        level->playerSettings = Settings(playerForce);
        Init(level);
        AIEnemy* rider = ComputerRiders().front();
        // The bodies are placed after Init because the riders do not exist before it.
        ThePlayer()->rb()->SetPosition({-d, 0, 0});
        rider->rb()->SetPosition({d, 0, 0});
        return rider;
    }
    static float SpeedX(CharacterBase& rider) { return rider.rb()->velocity().x; }
};

// A rider pushes the other when its own currentSpeed is not zero, so each flag follows the speed
// of the rider doing the pushing, not of the one that flies off.
struct PushCase {
    const char* name;
    float playerSpeed;  // currentSpeed
    float riderSpeed;
    bool playerPushes;  // the computer rider flies off
    bool riderPushes;   // the player flies off
};

void PrintTo(const PushCase& c, std::ostream* os) {
    *os << c.name;
}

class PushTest : public RiderTest, public ::testing::WithParamInterface<PushCase> {};

// A real contact: each rider pushes the other away with its speed times its force.
TEST_P(PushTest, EachRiderOfAContactPushesTheOtherByItsOwnSpeedAndForce) {
    const PushCase& c = GetParam();
    // The centres start 1.4 apart and the sphere radii add up to 1.2, which leaves a gap of 0.2.
    // Closing at 2 + 2 = 4 m/s, the riders touch after about 0.05 s, well inside the one second
    // allowed below.
    AIEnemy* rider = FaceOff(0.7f);
    Player* player = ThePlayer();
    // The bodies move at the same 2 m/s in every case and just currentSpeed differs. This
    // separates the push, which depends on currentSpeed, from the plain bounce of the two bodies.
    player->currentSpeed = c.playerSpeed;
    rider->currentSpeed = c.riderSpeed;
    player->rb()->SetVelocity({2, 0, 0});
    rider->rb()->SetVelocity({-2, 0, 0});
    // Waiting for both references makes sure that both riders have handled the contact before the
    // speeds are read.
    ASSERT_TRUE(
        RunUntil([&] { return player->collisionCharacter && rider->collisionCharacter; }, 1));
    EXPECT_EQ(player->collisionCharacter.get(), rider);
    EXPECT_EQ(rider->collisionCharacter.get(), player);
    Run(0.05f);
    // A bare bounce of two 2 m/s balls leaves them slower than 2 m/s; a 250 push adds 5.
    if (c.playerPushes)
        EXPECT_GT(SpeedX(*rider), 3);
    else
        EXPECT_LT(SpeedX(*rider), 2.5f);
    // The signs are mirrored because the player stands on the negative side and is thrown towards
    // -x.
    if (c.riderPushes)
        EXPECT_LT(SpeedX(*player), -3);
    else
        EXPECT_GT(SpeedX(*player), -2.5f);
    EXPECT_EQ(haptics::Haptics::playedCount(), 1u) << "the player's contact only";
}

INSTANTIATE_TEST_SUITE_P(Pushes, PushTest,
                         ::testing::Values(PushCase{"Both", 1, 1, true, true},
                                           PushCase{"OnlyThePlayerMoves", 1, 0, true, false},
                                           PushCase{"OnlyTheRiderMoves", 0, 1, false, true},
                                           PushCase{"NeitherMoves", 0, 0, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RiderTest, AContactShakesBothBallsAwayFromThePointAndSpawnsABurstForTwoSeconds) {
    // At 6 apart the spheres do not touch, so the contacts handled here are the ones made by hand.
    AIEnemy* rider = FaceOff(3);
    Player* player = ThePlayer();
    auto burst = engine::MakeTemplate(
        "Burst", [](engine::GameObject& root) { root.AddComponent<engine::ParticleSystem>(); });
    player->collisionParticlePrefab = burst;
    const Vector3 ballScale = player->ball->transform()->localScale();
    // Just the player's handler is called, yet both balls must shake, so one side of a contact
    // starts the shake for the two of them.
    Contact(*player, *rider, {1, 0, 1});
    EXPECT_EQ(player->calculateForce, Vector3(1, 0, 1));
    Run(0.2f);
    EXPECT_NE(player->ball->transform()->localScale(), ballScale);
    EXPECT_NE(rider->ball->transform()->localScale(), ballScale);
    Contact(*player, *rider, {1, 0, 1});  // mid-shake: the new shake starts from the ball's size
    // This is 0.45 s after the second contact, by which time its shake is over. Had it taken the
    // mid-shake scale as the resting size, the ball would end at the wrong size.
    Run(0.45f);
    EXPECT_EQ(player->ball->transform()->localScale(), ballScale)
        << "the shake ends where it began";
    EXPECT_EQ(rider->ball->transform()->localScale(), ballScale);
    auto bursts = [] {
        std::vector<engine::Vector3> at;
        // The alive() test keeps objects that have been destroyed out of the count.
        for (engine::GameObject* o : engine::AllGameObjects())
            if (o->alive() && o->GetComponent<engine::ParticleSystem>())
                at.push_back(o->transform()->position());
        return at;
    };
    EXPECT_EQ(bursts(), (std::vector<Vector3>{{1, 0, 1}, {1, 0, 1}})) << "one per contact";
    // The first burst is now 2.05 s old and gone, the second 1.85 s old and still there. After the
    // next run the second is 2.1 s old and gone too.
    Run(1.4f);
    EXPECT_EQ(bursts().size(), 1u) << "two seconds after the first contact";
    Run(0.25f);
    EXPECT_TRUE(bursts().empty());
}

TEST_F(RiderTest, ASecondContactKeepsThePlayersSteeringPausedUntilAPauseAfterIt) {
    AIEnemy* rider = FaceOff(3);
    Player* player = ThePlayer();
    // Steering is switched on by the start of the round, and without it the pause could not be
    // told from the initial state.
    Start();
    ASSERT_TRUE(player->moveActive);
    Contact(*player, *rider, {0, 0, 0});
    EXPECT_FALSE(player->moveActive);
    Run(0.2f);
    Contact(*player, *rider, {0, 0, 0});
    // The pause is longer than 0.2 s and at most 0.32 s. At 0.4 s the first pause would have run
    // out, so steering that is still off proves that the second contact replaced the pending
    // resume instead of leaving it to fire.
    Run(0.2f);
    EXPECT_FALSE(player->moveActive) << "0.4 s after the first, 0.2 s after the second";
    Run(0.12f);
    EXPECT_TRUE(player->moveActive);
}

// The pattern does not simply grow with speed: 0 and 0.3 are light, 0.5 is soft, 0.7 is medium,
// and from 1 upwards the cases expect soft again. Keep this in mind when changing the order of the
// speed checks.
struct HapticCase {
    float speed;
    HapticPattern pattern;
};

void PrintTo(const HapticCase& c, std::ostream* os) {
    *os << c.speed << " m/s";
}

class HapticTest : public RiderTest, public ::testing::WithParamInterface<HapticCase> {};

TEST_P(HapticTest, ThePlayersContactPlaysAnImpactByItsOwnSpeed) {
    AIEnemy* rider = FaceOff(3);
    // Here the body's velocity is set and currentSpeed is left alone, because the impact is chosen
    // by the former while the push uses the latter.
    ThePlayer()->rb()->SetVelocity({GetParam().speed, 0, 0});
    Contact(*ThePlayer(), *rider, {0, 0, 0});
    ASSERT_EQ(haptics::Haptics::playedCount(), 1u);
    EXPECT_EQ(haptics::Haptics::played().back().pattern, GetParam().pattern);
    // With the arguments swapped the computer rider's handler runs, and the count must stay at 1
    // even though the player is the other party.
    Contact(*rider, *ThePlayer(), {0, 0, 0});
    EXPECT_EQ(haptics::Haptics::playedCount(), 1u) << "computer riders play none";
}

INSTANTIATE_TEST_SUITE_P(Haptics, HapticTest,
                         ::testing::Values(HapticCase{0, HapticPattern::LightImpact},
                                           HapticCase{0.3f, HapticPattern::LightImpact},
                                           HapticCase{0.5f, HapticPattern::SoftImpact},
                                           HapticCase{0.7f, HapticPattern::MediumImpact},
                                           HapticCase{1, HapticPattern::SoftImpact},
                                           HapticCase{4, HapticPattern::SoftImpact}));

TEST_F(RiderTest, ARiderNeverChasesItself) {
    AIEnemy* rider = FaceOff(3);
    rider->SetFollowTarget(rider);
    EXPECT_EQ(rider->targetCharacter.get(), nullptr);
    rider->SetFollowTarget(ThePlayer());
    EXPECT_EQ(rider->targetCharacter.get(), ThePlayer());
    rider->SetFollowTarget(nullptr);
    EXPECT_EQ(rider->targetCharacter.get(), nullptr);
}

// A path-finding system over the ground, built after the level.
nav::AstarPath* Pathfinder() {
    auto* astar = engine::GameObject::Create("Pathfinder")->AddComponent<nav::AstarPath>();
    // The grid is 40 nodes of 0.5, so 20 units a side around the origin. It reaches from -10 to 10
    // and covers the riders at -4 and 4. Its height and layer mask are those of the fixture's
    // ground.
    auto& g = astar->gridGraph;
    g.width = g.depth = 40;
    g.nodeSize = 0.5f;
    g.center = Vector3(0, kGroundTop, 0);
    g.collision.groundMask = 1 << kGroundLayer;
    g.collision.collisionDiameter = 0.5f;
    return astar;
}

TEST_F(RiderTest, AComputerRiderChasesItsTargetWithTheFollower) {
    AIEnemy* rider = FaceOff(4);
    // The follower takes its limits from the rider's tuning at Init, before the round starts.
    EXPECT_EQ(rider->aiPath->maxSpeed, 420) << "the tuning's maxMoveSpeed";
    EXPECT_EQ(rider->aiPath->rotationSpeed, 300);
    Start();
    rider->SetFollowTarget(ThePlayer());
    // Without an AstarPath in the world the rider has to stay idle, even in a running round and
    // with a target set.
    Run(0.5f);
    EXPECT_EQ(rider->currentSpeed, 0) << "no path-finding system: no chase";
    EXPECT_EQ(rider->characterState, CharacterState::Idle);

    Pathfinder();
    // At 3 m/s the rider covers at most about 3 of the 8 units to the player during the second
    // allowed, so it is still on its way when the checks run.
    rider->aiPath->maxSpeed = 3;
    ASSERT_TRUE(RunUntil([&] { return rider->currentSpeed == 1; }, 1));
    EXPECT_EQ(rider->aiPath->destination, ThePlayer()->transform()->position());
    EXPECT_EQ(rider->characterState, CharacterState::Moving);
    EXPECT_TRUE(rider->anim->GetBool("Run"));
    EXPECT_FALSE(rider->anim->GetBool("Idle"));
    EXPECT_LT(rider->transform()->position().x, 4) << "towards the player";
}

TEST_F(RiderTest, TheChaseStepAlsoRunsWhenTheFollowerStartsASearchUntilTheRiderStops) {
    AIEnemy* rider = FaceOff(4);
    Pathfinder();
    Start();
    rider->SetFollowTarget(ThePlayer());
    ThePlayer()->transform()->SetPosition({-3, 0, 2});
    // The event is raised by hand with no frame in between, so the new destination can come from
    // the event's handler alone and not from a regular update.
    rider->aiPath->onSearchPath.Invoke();
    EXPECT_EQ(rider->aiPath->destination, Vector3(-3, 0, 2));
    rider->Stop();
    EXPECT_FALSE(rider->aiPath->enabled());
    ThePlayer()->transform()->SetPosition({-2, 0, -2});
    // The player has moved again, but after Stop the event must leave the old destination in
    // place. Disabling the follower does not prevent this by itself, since the event is invoked
    // directly.
    rider->aiPath->onSearchPath.Invoke();
    EXPECT_EQ(rider->aiPath->destination, Vector3(-3, 0, 2));
}

TEST_F(RiderTest, ARiderLeftAloneStaysWithoutATargetAndOneWithCompanyDrawsAnother) {
    AIEnemy* rider = FaceOff(4);
    Pathfinder();
    Start();
    rider->targetCharacter = nullptr;
    bool chased = false;
    // Drawing a target may take more than one frame, so up to 60 are allowed, and in each of them
    // the rider must not have drawn itself.
    for (int frame = 0; frame < 60 && !chased; ++frame) {
        Run(kFrame);
        EXPECT_NE(rider->targetCharacter.get(), rider);
        chased = rider->targetCharacter.get() == ThePlayer();
    }
    EXPECT_TRUE(chased);

    // The target is checked before another frame runs: the fall itself has to clear it. The run
    // afterwards shows that the rider, now alone, does not pick a new one.
    Fall(ThePlayer());
    EXPECT_EQ(rider->targetCharacter.get(), nullptr);
    Run(0.5f);
    EXPECT_EQ(rider->targetCharacter.get(), nullptr) << "nobody else is left";
}

TEST_F(RiderTest, AFallenComputerRiderStopsAndIsGoneTwoSecondsLater) {
    AIEnemy* rider = FaceOff(4);
    Pathfinder();
    Start();
    // The reference turns false once the rider is destroyed, which a raw pointer cannot show. It
    // is asserted before the rider is used again further down.
    engine::Ref<AIEnemy> ref(rider);
    rider->Success();
    EXPECT_EQ(rider->characterState, CharacterState::Success);
    EXPECT_FALSE(rider->aiPath->enabled()) << "celebrating stops the follower";
    // The celebration's animation speed varies between riders, so the test checks the range from 1
    // to 1.3 and not one value.
    EXPECT_GE(rider->anim->speed(), 1);
    EXPECT_LE(rider->anim->speed(), 1.3f);
    rider->Dead();
    EXPECT_EQ(rider->characterState, CharacterState::Dead) << "a celebrating rider can still fall";
    EXPECT_FALSE(rider->aiPath->canMove);
    EXPECT_FALSE(rider->aiPath->canSearch);
    Run(1.9f);
    ASSERT_TRUE(ref);
    // A second Dead at 1.9 s must not restart the wait: the rider is gone at 2.05 s, two seconds
    // after the first call.
    rider->Dead();
    Run(0.15f);
    EXPECT_FALSE(ref);
}

TEST_F(RiderTest, ThePlayerCelebratesTowardsTheCameraAndNoLongerChecksTheGround) {
    FaceOff(4);
    Player* player = ThePlayer();
    Start();
    player->Success();
    EXPECT_EQ(player->characterState, CharacterState::Success);
    Run(1.1f);
    // This is the main camera's place with its height of 10 left out, because the player turns
    // about the vertical axis and does not tilt upwards. A dot product above 0.99 allows about 8
    // degrees of error.
    const Vector3 towards = Vector3(0, 0, -20) - player->transform()->position();
    EXPECT_GT(Vector3::Dot(player->transform()->forward(), towards.normalized()), 0.99f);
    // Five units beyond the edge the ground ray finds nothing, so a ground check that was still
    // running would change the state.
    player->rb()->SetPosition({kGroundHalf + 5, 0, 0});
    Run(0.3f);
    EXPECT_EQ(player->characterState, CharacterState::Success);
    // Unlike a computer rider, a celebrating player ignores Dead, and no fail is counted.
    player->Dead();
    EXPECT_EQ(player->characterState, CharacterState::Success);
    EXPECT_EQ(handler->failCounter, 0);
}

TEST_F(RiderTest, ThePlayerStopsOnlyWhileMoving) {
    FaceOff(4);
    Player* player = ThePlayer();
    // The flag is set by hand as a marker. Stop must return early for an idle player, and a Stop
    // that did its work would touch the flag or start stopSequence.
    player->anim->SetBool("Run", true);
    player->Stop();
    EXPECT_EQ(player->characterState, CharacterState::Idle);
    EXPECT_FALSE(player->stopSequence.IsActive());
    EXPECT_TRUE(player->anim->GetBool("Run")) << "untouched";
    // The ignored Stop must not keep the round's start from enabling steering. The state remains
    // Idle until the player actually moves.
    Start();
    EXPECT_TRUE(player->moveActive);
    EXPECT_EQ(player->characterState, CharacterState::Idle);
}

TEST_F(RiderTest, TheBallsTakeTheirColours) {
    FaceOff(4);
    auto colour = [](CharacterBase& rider) {
        return rider.ball->GetComponent<engine::Renderer>()->material()->color();
    };
    EXPECT_EQ(colour(*ThePlayer()), engine::Color(1, 1, 0, 1));
    const engine::Color riderColour = colour(*ComputerRiders().front());
    // A computer rider's colour is one of the three in the fixture's ballColorsList, so the test
    // accepts each of them rather than relying on the draw.
    EXPECT_TRUE(riderColour == engine::Color(1, 0, 0, 1) ||
                riderColour == engine::Color(0, 1, 0, 1) ||
                riderColour == engine::Color(0, 0, 1, 1));
}

}  // namespace
}  // namespace bumptest
