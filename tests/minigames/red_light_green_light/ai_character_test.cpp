// The computer runners: their start, their stop and go rolls against the doll's timing, their
// sway, and their finish.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/animator.h"
#include "round_fixture.h"

namespace rlgltest {
namespace {

using engine::Time;
using engine::Vector3;

// Plays rounds of computer runners against the doll's light cycle and notes the time at which they
// change state. Lay builds and initialises a level with one runner definition and returns the
// runners it made. They wait until Start, which leaves a test room to change the tuning or the
// random state first. WhenChanges and the RunUntil loops then step the world and look at the
// runners as it goes, and the tests compare the times found with the doll's green time and red
// hold.
class AICharacterTest : public RoundTest {
  protected:
    // A round of that many computer runners in a row across the start, all with the tuning.
    std::vector<AICharacter*> Lay(int count, std::shared_ptr<AICharacterSettings> tuning) {
        auto level = MakeLevel(count, {20, 0, 0});
        level->aICharacterDefs = {AICharacterDef{std::move(tuning), 100}};
        Init(level);
        return ComputerRunners();
    }
    // The time at which the runner is first in the state, or -1.
    static float WhenChanges(AICharacter* runner, CharacterState to, float within) {
        float at = -1;
        RunUntil(
            [&] {
                if (runner->characterState != to) return false;
                at = Time::time();
                return true;
            },
            within);
        return at;
    }
};

TEST_F(AICharacterTest, RunnersStartTwoToThreeAndAHalfSecondsInAndSwayTowardPlusZ) {
    // The first two numbers are the stop chance and the move chance. Rolls start at 0 and stop a
    // runner when at most the chance, so with -1 none of them stops.
    auto runners = Lay(5, Tuning(-1, 50, 4, 5));
    ASSERT_GE(runners.size(), 3u);
    Start();
    const float started = Time::time();
    // -1 stands for not started yet. A runner that never starts keeps it and fails the lower bound
    // below.
    std::vector<float> startedAt(runners.size(), -1);
    float widest = 0;
    // The condition never holds, so the loop watches for the full 5.5 s. That is beyond the latest
    // start at 3.5 s and ends before the first green period does, at about 6.5 s.
    RunUntil(
        [&] {
            for (size_t i = 0; i < runners.size(); ++i) {
                // The test for a negative entry keeps the first moving frame; later frames do not
                // overwrite it.
                if (startedAt[i] < 0 && runners[i]->characterState == CharacterState::Moving)
                    startedAt[i] = Time::time() - started;
                widest = std::max(widest, std::abs(runners[i]->rotateTarget.x));
            }
            return false;
        },
        5.5f);
    for (size_t i = 0; i < runners.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(startedAt[i], 2 - kFrame);
        EXPECT_LE(startedAt[i], 3.5f + kFrame);
        EXPECT_GE(runners[i]->characterSpeed, 4);
        EXPECT_LE(runners[i]->characterSpeed, 5);
        Vector3 heading = runners[i]->transform()->forward();
        EXPECT_GT(heading.z, 0);
        EXPECT_LE(std::abs(heading.x / heading.z), 0.3f + 1e-3f) << "sways within (+-0.3, 0, 1)";
    }
    EXPECT_GT(widest, 0) << "the heading target was moved";
    EXPECT_LE(widest, 0.3f);

    runners[0]->SetEnabled(false);
    EXPECT_FALSE(runners[0]->canRotate) << "disabling ends the sway";
}

struct RollCase {
    const char* name;
    int seed;
    int offset;  // stopChance minus the roll
    bool stops;
};

class StopRollTest : public AICharacterTest, public ::testing::WithParamInterface<RollCase> {};

// The stop roll is the third draw of the runner's start: the wait, the speed, the roll.
TEST_P(StopRollTest, TheWholeNumberRollStopsWhenAtMostTheChance) {
    const RollCase& c = GetParam();
    engine::Random::InitState(c.seed);
    auto tuning = Tuning(0, 100, 4, 5);
    auto runners = Lay(1, tuning);
    ASSERT_EQ(runners.size(), 1u);
    AICharacter* runner = runners[0];
    // The runner's draws are made here ahead of time to learn its roll, and then the generator is
    // put back so that the runner draws the same numbers. The calls must match the runner's in
    // order, number and argument types, or the roll found here is not the one it gets.
    const engine::Random::State before = engine::Random::GetState();
    // The wait is drawn as whole milliseconds, 2 to 3.5 s.
    engine::Random::Range(2000, 3500);
    engine::Random::Range(tuning->minSpeed, tuning->maxSpeed);
    const int roll = engine::Random::Range(0, 100);
    engine::Random::SetState(before);
    // The chance is set around the known roll. For a roll of 37, offset 0 gives a chance of 37 and
    // the runner stops, while offset -1 gives 36 and it runs on.
    tuning->stopChance = static_cast<float>(roll + c.offset);
    Start();

    ASSERT_GT(WhenChanges(runner, CharacterState::Moving, 4), 0);
    if (c.stops) {
        ASSERT_GT(WhenChanges(runner, CharacterState::Frezee, 5), 0) << "roll " << roll;
        EXPECT_GT(radar->RemainingTimeForRunTheRadar(), 0) << "before green ends";
        EXPECT_LT(radar->RemainingTimeForRunTheRadar(), 0.2f);
        // One second after red light begins is still within the first hold of 2.5 s.
        RunUntil([&] { return radar->redLightActive; }, 2);
        Run(1);
        EXPECT_EQ(runner->characterState, CharacterState::Frezee) << "safe through the hold";
    } else {
        // A runner moves from 2 s at the earliest, so nine seconds reach past the end of the first
        // red hold at about 9.5 s.
        ASSERT_GT(WhenChanges(runner, CharacterState::Dead, 9), 0) << "roll " << roll;
        EXPECT_TRUE(radar->redLightActive) << "ran on and was shot in the red hold";
    }
}

INSTANTIATE_TEST_SUITE_P(Rolls, StopRollTest,
                         ::testing::Values(RollCase{"AtTheChance", 21, 0, true},
                                           RollCase{"OneAbove", 21, -1, false},
                                           RollCase{"AtTheChanceAnotherSeed", 5, 0, true},
                                           RollCase{"OneAboveAnotherSeed", 5, -1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AICharacterTest, ACarefulRunnerStopsInTheLastMomentAndStartsAgainAfterTheRedLight) {
    auto runners = Lay(1, Tuning(100, 100, 4, 5));
    ASSERT_EQ(runners.size(), 1u);
    AICharacter* runner = runners[0];
    Start();
    ASSERT_GT(WhenChanges(runner, CharacterState::Moving, 4), 0);
    const float stopped = WhenChanges(runner, CharacterState::Frezee, 5);
    ASSERT_GT(stopped, 0);
    EXPECT_GT(radar->RemainingTimeForRunTheRadar(), 0);
    EXPECT_LT(radar->RemainingTimeForRunTheRadar(), 0.2f);
    // D is the red hold and turn as they were when it stopped: 3 s + 0.5 s, not the 2.5 s hold
    // that follows.
    const float restarted = WhenChanges(runner, CharacterState::Moving, 6);
    ASSERT_GT(restarted, 0);
    // The wait is D plus one second, 4.5 s in all. A runner that stops at about 6.4 s therefore
    // moves again near 10.9 s, after green light has returned at about 10 s.
    EXPECT_NEAR(restarted - stopped, 3.5f + 1, 2 * kFrame);
    EXPECT_GT(radar->RemainingTimeForRunTheRadar(), 0) << "back in green light";
    Run(0.3f);
    EXPECT_GE(runner->characterSpeed, 4);
    EXPECT_LE(runner->characterSpeed, 5);
}

TEST_F(AICharacterTest, WithMoveChanceZeroAStoppedRunnerStartsAgainOneToThreeSecondsLater) {
    auto runners = Lay(5, Tuning(100, 0, 4, 5));
    ASSERT_GE(runners.size(), 3u);
    Start();
    std::vector<float> stoppedAt(runners.size(), -1), restartedAt(runners.size(), -1);
    // Eleven seconds leave room for a stop at the end of the first green, about 6.5 s, and the
    // longest wait of 3 s after it.
    RunUntil(
        [&] {
            for (size_t i = 0; i < runners.size(); ++i) {
                CharacterState state = runners[i]->characterState;
                if (stoppedAt[i] < 0 && state == CharacterState::Frezee)
                    stoppedAt[i] = Time::time();
                // Leaving the frozen state in whatever way counts as the restart. These runners
                // may set off during the red hold, where a runner can be shot.
                if (stoppedAt[i] >= 0 && restartedAt[i] < 0 && state != CharacterState::Frezee)
                    restartedAt[i] = Time::time();
            }
            return false;
        },
        11);
    for (size_t i = 0; i < runners.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_GT(stoppedAt[i], 0);
        ASSERT_GT(restartedAt[i], 0);
        EXPECT_GE(restartedAt[i] - stoppedAt[i], 1);
        EXPECT_LE(restartedAt[i] - stoppedAt[i], 3 + 2 * kFrame);
    }
}

TEST_F(AICharacterTest, ComputerRunnersAtTheFinishDanceAndTheRoundGoesOn) {
    // With the finish moved close to the start, a runner that sets off at 3.5 s with a speed of 6
    // needs less than a second more to get there.
    finish->transform()->SetPosition({0, 1, 4});
    auto runners = Lay(3, Tuning(-1, 50, 6, 7));
    ASSERT_EQ(runners.size(), 3u);
    Start();
    ASSERT_TRUE(RunUntil(
        [&] {
            for (AICharacter* runner : runners)
                if (runner->characterState != CharacterState::Success) return false;
            return true;
        },
        5));
    Run(0.7f);
    for (AICharacter* runner : runners) {
        EXPECT_EQ(runner->characterState, CharacterState::Success);
        EXPECT_TRUE(Contains(runner)) << "finished runners stay in the list";
        EXPECT_TRUE(runner->GetAnimator()->GetBool("dance"));
        // The limit is 7.3: the finish, 0.4 s at the top speed of 7, and half a unit. A runner
        // that kept going at 6 through the 0.7 s would be 4.2 past the finish and over it.
        EXPECT_LT(runner->transform()->position().z, 4 + 0.4f * 7 + 0.5f) << "stopped at Success";
    }
    EXPECT_TRUE(completions.empty());
    EXPECT_TRUE(timer->startTimer) << "the round goes on";
    EXPECT_EQ(SpawnedPlayer()->characterState, CharacterState::Idle);
    EXPECT_EQ(handler->GetDeathCount(), 0);
}

}  // namespace
}  // namespace rlgltest
