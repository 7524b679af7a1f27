// The runners: their state machine, speed and slide, steering, death, warning icon, and the
// player's cameras, death and finish.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/ui_text.h"
#include "flow/ragdoll_handler.h"
#include "flow/touch_joystick.h"
#include "haptics/haptics.h"
#include "minigames/red_light_green_light/bullet.h"
#include "physics/character_controller.h"
#include "physics/collider.h"
#include "physics/rigidbody.h"
#include "presentation/camera_service.h"
#include "presentation/reveal_popup.h"
#include "round_fixture.h"
#include "touch/touch.h"
#include "vcam/free_look_camera.h"
#include "vcam/virtual_camera.h"

namespace rlgltest {
namespace {

using engine::Vector3;
using haptics::HapticPattern;

// Puts runners through the shared round fixture and checks what simulated frames leave behind:
// states, animator values, cameras, haptics and the handler's count. The free functions bring a
// runner into a state, give it one further order and count the haptic patterns played. Some tests
// use bare runners made with Runner; others lay out a whole level with Init, fetch the player or
// the computer runners after it, and call Start where play has to be under way. Time moves on by
// World::Step, Run and RunUntil, so the waits are matched to the durations being tested.
int Played(HapticPattern pattern) {
    const auto& played = haptics::Haptics::played();
    // count_if returns a signed difference type; the cast lets the result compare with plain int
    // literals. It counts over the whole log, so an expected 1 also rules out a second play
    // earlier in the test.
    return static_cast<int>(std::count_if(
        played.begin(), played.end(), [pattern](const auto& p) { return p.pattern == pattern; }));
}

// Puts the runner into the state the way the round does.
void Reach(CharacterBase& runner, CharacterState state) {
    // Expects a freshly made runner, which is Idle already, so that case does nothing. A runner
    // that is Dead or in Success would stay there.
    switch (state) {
        case CharacterState::Idle:
            break;
        case CharacterState::Moving:
            runner.Move(-1);
            break;
        case CharacterState::Frezee:
            // Goes through Moving first, as a runner in play would; the table in the test below
            // covers a Stop straight from Idle.
            runner.Move(-1);
            runner.Stop(true);
            break;
        case CharacterState::Dead:
            runner.Kill({}, true);
            break;
        case CharacterState::Success:
            runner.Success(false, true);
            break;
    }
}

// The orders that are crossed with the five character states below.
enum class Order { Move, Stop, Kill, Success };

const char* OrderName(Order order) {
    switch (order) {
        case Order::Move:
            return "Move";
        case Order::Stop:
            return "Stop";
        case Order::Kill:
            return "Kill";
        case Order::Success:
            return "Success";
    }
    // Reached only by a value outside the enumerators. It stands after the switch, not in a
    // default case, so a compiler can still warn when a new enumerator has no case.
    return "?";
}

// Uses the same arguments as Reach, so a case differs from another only in its starting state and
// its order.
void Give(CharacterBase& runner, Order order) {
    switch (order) {
        case Order::Move:
            runner.Move(-1);
            break;
        case Order::Stop:
            runner.Stop(true);
            break;
        case Order::Kill:
            runner.Kill({}, true);
            break;
        case Order::Success:
            runner.Success(false, true);
            break;
    }
}

// Idle, Moving and Frezee take all four orders; Dead and Success are final and must come out of
// them unchanged, including a repeat of the order that led there.
TEST_F(RoundTest, EachStateTakesOrFinallyIgnoresEachOrder) {
    using S = CharacterState;
    struct Case {
        S from;
        Order order;
        S to;
    };
    // The full cross of five states and four orders, twenty rows. A new state or order needs its
    // rows added by hand, since nothing here checks that the table is complete.
    const Case cases[] = {
        {S::Idle, Order::Move, S::Moving},     {S::Idle, Order::Stop, S::Frezee},
        {S::Idle, Order::Kill, S::Dead},       {S::Idle, Order::Success, S::Success},
        {S::Moving, Order::Move, S::Moving},   {S::Moving, Order::Stop, S::Frezee},
        {S::Moving, Order::Kill, S::Dead},     {S::Moving, Order::Success, S::Success},
        {S::Frezee, Order::Move, S::Moving},   {S::Frezee, Order::Stop, S::Frezee},
        {S::Frezee, Order::Kill, S::Dead},     {S::Frezee, Order::Success, S::Success},
        {S::Dead, Order::Move, S::Dead},       {S::Dead, Order::Stop, S::Dead},
        {S::Dead, Order::Kill, S::Dead},       {S::Dead, Order::Success, S::Dead},
        {S::Success, Order::Move, S::Success}, {S::Success, Order::Stop, S::Success},
        {S::Success, Order::Kill, S::Success}, {S::Success, Order::Success, S::Success},
    };
    // Raised by 3 before each use, so the first pair stands at x = -27 and the twentieth at x =
    // 30. Nothing in the loop removes earlier runners, and the gap keeps them out of each other's
    // way.
    float x = -30;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.from)) + " + " + OrderName(c.order));
        AICharacter* runner = Runner({x += 3, 0, 0});
        // A bystander that gets no order. It must still be listed at the end, which shows that a
        // death takes off the runner concerned and not just some entry.
        AICharacter* other = Runner({x, 0, -5});
        // Both have to be listed before the starting state is reached, because reaching Dead
        // already takes the runner off the list.
        handler->SetCharacterBases(
            {engine::Ref<CharacterBase>(runner), engine::Ref<CharacterBase>(other)});
        Reach(*runner, c.from);
        // The list size and the controller flag are read after Reach and before the order, so the
        // comparison shows the effect of the second order alone. From Dead, for example, the list
        // is already one shorter and another Kill must not shorten it again.
        const bool over = c.from == S::Dead || c.from == S::Success;
        const size_t listed = handler->CharacterBases().size();
        const bool controllerOn = runner->CharacterController()->enabled();
        Give(*runner, c.order);
        EXPECT_EQ(runner->characterState, c.to) << ToString(runner->characterState);
        if (over) {
            EXPECT_EQ(handler->CharacterBases().size(), listed) << "taken off at most once";
            EXPECT_EQ(runner->CharacterController()->enabled(), controllerOn);
        }
        // Membership follows the final state, not the order given: a Kill after Success leaves the
        // runner listed.
        EXPECT_EQ(Contains(runner), c.to != S::Dead);
        EXPECT_TRUE(Contains(other));
    }
}

// Follows one runner through speeding up, sliding to a halt and a second run at a given speed. The
// state changes inside the calls, while the speed needs frames to catch up.
TEST_F(RoundTest, ARunnerRunsAtItsSpeedAndStoppedWhileSlidingIsAlreadyFrozen) {
    AICharacter* runner = Runner({0, 0, 0});
    runner->Move(-1);
    EXPECT_EQ(runner->characterState, CharacterState::Moving) << "at once";
    EXPECT_TRUE(runner->GetAnimator()->GetBool("run"));
    Run(0.25f);
    EXPECT_EQ(runner->characterSpeed, runner->movementSpeed) << "the full speed for -1";
    EXPECT_NEAR(runner->GetAnimator()->GetFloat("characterSpeed"), 7, 1e-4f);
    // Measured only after the quarter second of speeding up, so the whole second that follows is
    // run at full speed and covers about 7 units.
    float z = runner->transform()->position().z;
    Run(1);
    EXPECT_NEAR(runner->transform()->position().z - z, 7, 0.15f) << "along its forward direction";

    runner->Stop(true);
    EXPECT_EQ(runner->characterState, CharacterState::Frezee) << "frozen while it slides";
    EXPECT_TRUE(runner->GetAnimator()->GetBool("stop"));
    // The pose index is a float parameter that must hold a whole number from 0 to 7. Which one is
    // left open.
    float pose = runner->GetAnimator()->GetFloat("stopPosIndex");
    EXPECT_EQ(pose, std::floor(pose));
    EXPECT_GE(pose, 0);
    EXPECT_LE(pose, 7);
    z = runner->transform()->position().z;
    // The two waits straddle the end of the slide: 0.3 s falls inside it, and 0.3 + 0.35 = 0.65 s
    // is just past its 0.6 s.
    Run(0.3f);
    EXPECT_GT(runner->characterSpeed, 0);
    EXPECT_GT(runner->transform()->position().z, z + 0.5f) << "still sliding";
    Run(0.35f);
    EXPECT_EQ(runner->characterSpeed, 0) << "stopped after 0.6 s";
    // Read again once the speed is 0, so the exact comparison below shows that no drift is left.
    z = runner->transform()->position().z;
    Run(0.3f);
    EXPECT_EQ(runner->transform()->position().z, z);

    runner->Move(4);
    Run(0.3f);
    EXPECT_EQ(runner->characterSpeed, 4) << "a given speed";
    // The runner is Moving here, and -1 would otherwise ask for the full speed, so a speed still
    // at 4 proves that the call was ignored.
    runner->Move(-1);
    Run(0.3f);
    EXPECT_EQ(runner->characterSpeed, 4) << "a moving runner ignores Move";
}

// Calls Rotate directly, without the joystick, to test its turn limit, its target direction and
// its lock after the finish.
TEST_F(RoundTest, SteeringTurnsTowardPlusZAtTheTurnRateUntilTheRunIsOver) {
    Init(MakeLevel(0));
    Player* player = SpawnedPlayer();
    ASSERT_NE(player, nullptr);
    // Makes kFrame the latest frame time before Rotate is called, which the expected turn is
    // computed from.
    engine::World::Step();
    player->Rotate({1, 0});
    const float step = player->rotateSpeed * kFrame;
    EXPECT_NEAR(
        engine::Quaternion::Angle(player->transform()->rotation(), engine::Quaternion::identity()),
        step, 0.05f)
        << "at most rotateSpeed x frame time";
    // No frame passes between these calls, yet each turns the player by up to one more step. Stick
    // input (1, 0) ends at the direction (1, 0, 1), 45 degrees from +Z and not 90, and further
    // calls must not overshoot it.
    for (int i = 0; i < 10; ++i)
        player->Rotate({1, 0});
    Vector3 forward = player->transform()->forward();
    EXPECT_NEAR(forward.y, 0, 1e-4f);
    EXPECT_LT(Vector3::Angle(forward, {1, 0, 1}), 0.1f);

    // After Success the opposite input must leave the rotation exactly as it was, hence the
    // comparison without a tolerance.
    player->Success(false, true);
    const engine::Quaternion finished = player->transform()->rotation();
    player->Rotate({-1, 0});
    EXPECT_EQ(player->transform()->rotation(), finished);
}

TEST_F(RoundTest, ADeadRunnerGoesLimpGreyAndOffTheCount) {
    Init(MakeLevel(3, {20, 0, 4}));
    auto runners = ComputerRunners();
    ASSERT_EQ(runners.size(), 3u);
    AICharacter* runner = runners[1];
    // A colour unlike the template's, so that the later return to the template's outfit can be
    // told from no change at all.
    runner->ChangeOutfitColor(engine::Color::blue());
    EXPECT_EQ(runner->baseMesh->materials()[1]->color(), engine::Color::blue());
    runner->Kill({}, true);

    EXPECT_EQ(runner->characterState, CharacterState::Dead);
    EXPECT_FALSE(runner->CharacterController()->enabled());
    EXPECT_TRUE(runner->deadParticle->isPlaying());
    for (const auto& body : runner->GetRagdollHandler()->Rigidbodies())
        EXPECT_FALSE(body->isKinematic()) << "the ragdoll took over";
    EXPECT_FALSE(Contains(runner));
    EXPECT_EQ(handler->GetDeathCount(), 1);
    // Read right after the kill, before a frame lets the pulse change it, as the reference for the
    // check that the pulse ends where it began.
    const Vector3 scale = handler->playerCountText->transform()->localScale();

    // Samples at 0.3 s, before the colour change due at 0.35 s, and then at 0.9 s, after it.
    Run(0.3f);
    EXPECT_EQ(runner->baseMesh->materials()[1]->color(), engine::Color::blue()) << "after 0.35 s";
    Run(0.6f);
    for (const auto& material : runner->baseMesh->materials())
        EXPECT_EQ(material->GetFloat("_Saturation"), 0);
    EXPECT_EQ(runner->baseMesh->materials()[1]->color(), runnerOutfit)
        << "back to the template's outfit";

    EXPECT_EQ(handler->playerCountText->text(), "3") << "counts from 4 to 3 over 1 s";
    EXPECT_EQ(handler->playerCountText->transform()->localScale(), scale) << "the pulse is over";
    EXPECT_EQ(handler->playerCountText->color(), engine::Color::white());
}

// A second death while the first is still being counted must not lose a step. The first death
// starts 4 to 3; the second, 0.25 s later, has to show 3 at once and then count on to 2.
TEST_F(RoundTest, TheCountPulsesToTheColourWhileItCounts) {
    Init(MakeLevel(3, {20, 0, 4}));
    auto runners = ComputerRunners();
    ASSERT_EQ(runners.size(), 3u);
    runners[0]->Kill({}, true);
    Run(0.25f);
    EXPECT_EQ(handler->playerCountText->color(), handler->color) << "at the turn of the yoyo";
    runners[1]->Kill({}, true);
    EXPECT_EQ(handler->playerCountText->text(), "3") << "the running count is completed first";
    // Longer than the 1 s count, so the second count has surely ended.
    Run(1.1f);
    EXPECT_EQ(handler->playerCountText->text(), "2");
    EXPECT_EQ(handler->GetDeathCount(), 2);
}

// The remaining green time is set by hand and held there, so a case tests one fixed moment and not
// a running countdown.
struct WarningCase {
    const char* name;
    CharacterState state;
    float remaining;
    bool shown;
};

// Adds the parameter to the round fixture; a suite of its own keeps these cases apart from the
// plain RoundTest ones.
class WarningIconTest : public RoundTest, public ::testing::WithParamInterface<WarningCase> {};

TEST_P(WarningIconTest, ShownOnlyWhileMovingNearTheEndOfGreen) {
    const WarningCase& c = GetParam();
    AICharacter* runner = Runner({0, 0, 0});
    // A speed of 0 counts as a given speed, unlike -1, so the runner is Moving without leaving its
    // place. The Frezee case passes through here as well.
    if (c.state != CharacterState::Idle) runner->Move(0);  // in place
    if (c.state == CharacterState::Frezee) runner->Stop(true);
    radar->SetRemainingTimeForRunTheRadar(c.remaining);
    engine::GameObject* icon = runner->warningImage.get();
    bool alwaysUp = true;
    for (int i = 0; i < 90; ++i) {
        engine::World::Step();
        // The first step is left out because the icon may need it to appear. From then on a single
        // hidden frame fails the test, which catches flicker that a check at the end would miss.
        if (i > 0) alwaysUp = alwaysUp && icon->activeSelf();
    }
    EXPECT_EQ(icon->activeSelf(), c.shown);
    if (!c.shown) return;
    EXPECT_TRUE(alwaysUp) << "it stays up while the condition holds";
    EXPECT_NEAR(icon->transform()->localScale().x, 0.5f, 1e-3f);

    // It shrinks away over 0.25 s, after the half-second hold of a hide already under way.
    radar->SetRemainingTimeForRunTheRadar(0);
    // Half a second of hold and 0.25 s of shrinking make 0.75 s, so 0.8 s leaves a little room.
    EXPECT_TRUE(RunUntil([&] { return !icon->activeSelf(); }, 0.8f));
    EXPECT_EQ(icon->transform()->localScale().x, 0);
    // Waits on to make sure that the hidden icon does not come back.
    Run(0.5f);
    EXPECT_FALSE(icon->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(
    GreenLeft, WarningIconTest,
    ::testing::Values(WarningCase{"Half", CharacterState::Moving, 0.5f, true},
                      WarningCase{"JustBelowTheStart", CharacterState::Moving, 0.74f, true},
                      WarningCase{"JustAboveTheEnd", CharacterState::Moving, 0.11f, true},
                      WarningCase{"TooEarly", CharacterState::Moving, 0.76f, false},
                      WarningCase{"AtTheEnd", CharacterState::Moving, 0.1f, false},
                      WarningCase{"NoGreen", CharacterState::Moving, 0, false},
                      WarningCase{"Frozen", CharacterState::Frezee, 0.5f, false},
                      WarningCase{"Idle", CharacterState::Idle, 0.5f, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Drives the player by simulated touches. One step after pressing or letting go must be enough to
// change both the state and the live camera.
TEST_F(RoundTest, ThePlayerCamerasFollowItsRunAndStop) {
    Init(MakeLevel(0));
    Start();
    Player* player = SpawnedPlayer();
    EXPECT_TRUE(idleCamera->enabled()) << "StartLevel makes the idle camera live";
    touch::Touch::SimulateDown(0, {500, 500});
    engine::World::Step();
    EXPECT_EQ(player->characterState, CharacterState::Moving) << "the joystick runs it";
    EXPECT_EQ(cameras->ActiveVirtualCamera(), movingCamera);
    EXPECT_FALSE(idleCamera->enabled());
    touch::Touch::SimulateMove(0, {700, 520});
    Run(0.3f);
    EXPECT_GT(player->transform()->forward().x, 0.1f) << "steered by the stick";
    touch::Touch::SimulateUp(0, {700, 520});
    engine::World::Step();
    EXPECT_EQ(player->characterState, CharacterState::Frezee);
    EXPECT_EQ(cameras->ActiveVirtualCamera(), idleCamera);
    // A stopped runner slides for 0.6 s, so the player may still be moving here; exact equality
    // needs the anchor to take the player's position of the same frame.
    Run(0.1f);
    EXPECT_EQ(handler->playerFollower->transform()->position(), player->transform()->position())
        << "the camera anchor stands on the player";
}

TEST_F(RoundTest, ThePlayerTouchingTheFinishTwiceFinishesOnce) {
    // Well off to the side of the running direction, so that turning towards it is a real turn.
    wonCamera->transform()->SetPosition({20, 3, -7});
    finish->transform()->SetPosition({0, 1, startPosition.z + 3});
    Init(MakeLevel(0));
    Start();
    Player* player = SpawnedPlayer();
    player->Move(-1);
    ASSERT_TRUE(RunUntil([&] { return finish->collisionControl; }, 1));
    EXPECT_EQ(Played(HapticPattern::Success), 1);
    EXPECT_FALSE(timer->startTimer) << "the level timer stopped";
    const float touched = engine::Time::time();
    auto* trigger = finish->GetComponent<engine::Collider>();
    // A second touch during the wait between the first touch and Success. It must neither play the
    // haptic again nor restart the wait.
    player->OnTriggerEnter(trigger);

    ASSERT_TRUE(RunUntil([&] { return player->characterState == CharacterState::Success; }, 1));
    const float waited = engine::Time::time() - touched;
    EXPECT_GE(waited, 0.35f - kFrame);
    EXPECT_LE(waited, 0.4f + kFrame);
    Run(0.7f);
    Vector3 towards = wonCamera->transform()->position() - player->transform()->position();
    // The camera stands higher than the player, and the height is dropped because the player turns
    // only about the vertical axis.
    towards.y = 0;
    EXPECT_LT(Vector3::Angle(player->transform()->forward(), towards), 1.0f)
        << "turned to the won camera about the vertical axis";
    EXPECT_TRUE(player->GetAnimator()->GetBool("dance"));
    player->OnTriggerEnter(trigger);
    Run(0.5f);
    EXPECT_EQ(Played(HapticPattern::Success), 1);
    // Comparing the whole vector checks the number of completions and the value passed in one go.
    EXPECT_EQ(completions, std::vector<bool>{false});
    EXPECT_EQ(logs.Count("already completed"), 0);
}

TEST_F(RoundTest, APlayerShotOnTheFinishLineDoesNotWin) {
    finish->transform()->SetPosition({0, 1, startPosition.z + 3});
    Init(MakeLevel(0));
    Start();
    Player* player = SpawnedPlayer();
    player->Move(-1);
    ASSERT_TRUE(RunUntil([&] { return finish->collisionControl; }, 1));
    // Lands inside the wait of at least 0.35 s between the touch and Success, so the kill meets a
    // win that is already pending.
    Run(0.2f);
    player->Kill({}, true);
    Run(1);
    EXPECT_EQ(player->characterState, CharacterState::Dead) << "dead is final";
    EXPECT_FALSE(player->GetAnimator()->GetBool("dance"));
    EXPECT_TRUE(handler->IsSecondChanceAppearedOnce()) << "a loss";
    EXPECT_TRUE(completions.empty());
    // The second chance stops time. Without this the next Run would pass no game time, and a late
    // win could go unnoticed.
    engine::Time::SetTimeScale(1);  // as the popup's decline would
    Run(1);
    EXPECT_TRUE(completions.empty()) << "never a win";
}

// Dying after the touch has to undo it: the finish latch and the stopped timer are both released,
// or the revived player could not finish again.
TEST_F(RoundTest, APlayerRevivedOnTheFinishLineCanStillWinBeforeTheTimeRunsOut) {
    finish->transform()->SetPosition({0, 1, startPosition.z + 3});
    Init(MakeLevel(0, {0, 0, 0}, 50));
    Start();
    Player* player = SpawnedPlayer();
    player->Move(-1);
    ASSERT_TRUE(RunUntil([&] { return finish->collisionControl; }, 1));
    EXPECT_FALSE(timer->startTimer);
    Run(0.2f);
    player->Kill({}, true);
    EXPECT_FALSE(finish->collisionControl) << "the finish is open again";
    EXPECT_TRUE(timer->startTimer) << "the time runs again";
    ASSERT_TRUE(RunUntil([&] { return handler->IsSecondChanceAppearedOnce(); }, 0.5f));
    Popup()->OnRetryButtonTap();
    EXPECT_GT(timer->timer, 45) << "more than 30 s left are kept";
    EXPECT_LT(timer->timer, 50);
    Player* revived = SpawnedPlayer();
    // The revival spawns a new player object, so the old pointer must not be used for the second
    // crossing.
    ASSERT_NE(revived, player);
    // Revived on the line, the player steps back and crosses it again.
    revived->transform()->SetPosition(startPosition);
    revived->Move(-1);
    ASSERT_TRUE(RunUntil([&] { return !completions.empty(); }, 2));
    EXPECT_EQ(completions, std::vector<bool>{false});
}

TEST_F(RoundTest, ABulletReachingAFinishedOrDeadPlayerHasNoEffect) {
    Init(MakeLevel(0));
    Start();
    Player* player = SpawnedPlayer();
    auto* hips = player->GetRagdollHandler()->GetBoneByName("root.x");
    player->Success(false, true);
    turrets[1]->Shoot(hips, engine::Color::red());
    Run(0.5f);
    // Shows that the bullet arrived. Without it the checks below would also pass for a shot still
    // in the air.
    EXPECT_EQ(engine::FindObjectsOfType<Lumoworks::MiniGames::RedLightGreenLight::Bullet>().size(),
              0u)
        << "the bullet hit";
    EXPECT_EQ(player->characterState, CharacterState::Success);
    EXPECT_TRUE(Contains(player));
    EXPECT_TRUE(player->indicator->activeSelf());
    EXPECT_TRUE(player->CharacterController()->enabled());
    EXPECT_EQ(Played(HapticPattern::Failure), 0);
    EXPECT_FALSE(deathCamera->enabled());
    EXPECT_FALSE(handler->IsSecondChanceAppearedOnce());
    EXPECT_TRUE(completions.empty());
}

// Both bullets are fired in the same frame at the same bone, so the second meets a player who is
// already dead. The haptic, the death count and the popup must each appear once.
TEST_F(RoundTest, ASecondBulletAtADeadPlayerHasNoEffect) {
    Init(MakeLevel(1, {20, 0, 4}));
    Start();
    Player* player = SpawnedPlayer();
    auto* hips = player->GetRagdollHandler()->GetBoneByName("root.x");
    turrets[0]->Shoot(hips, engine::Color::red());
    turrets[1]->Shoot(hips, engine::Color::red());
    Run(0.09f);
    EXPECT_EQ(player->characterState, CharacterState::Dead);
    EXPECT_FALSE(player->indicator->activeSelf());
    EXPECT_EQ(Played(HapticPattern::Failure), 1);
    EXPECT_EQ(handler->GetDeathCount(), 1);
    // The popup follows the death with a delay, so it is counted only after a further wait.
    Run(0.3f);
    EXPECT_EQ(engine::FindObjectsOfType<Lumoworks::PopupSystem::RevealPopup>().size(), 1u)
        << "one loss";
}

}  // namespace
}  // namespace rlgltest
