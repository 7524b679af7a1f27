/*
 * Drives coroutines bound to a component through a simulated world and checks when they stop: when
 * the component, its object or a parent is destroyed or switched off, when they are stopped by
 * hand, and when they end by themselves. Tests build an owner with Make, start a small coroutine
 * on it and step the world frame by frame. The evidence is a counter that rises once per resumed
 * frame, or labels with frame numbers in the log. Counters and completion sources are locals
 * passed by reference, so they must outlive the coroutine that uses them.
 */
#include "tasks/routine.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "support/recorder.h"
#include "support/world_fixture.h"
#include "tasks/awaitables.h"
#include "tasks/completion_source.h"

namespace {

using engine::GameObject;
using engine::World;
using ptest::CallLog;
using tasks::Task;

class RoutineTest : public testsupport::WorldTest {
  protected:
    ptest::Recorder* Make(const std::string& name, engine::Transform* parent = nullptr) {
        return GameObject::Create(name, parent)->AddComponent<ptest::Recorder>(log, name);
    }
    CallLog log;
};

// In frame 1 the label "acted" becomes "acted@1", so one comparison checks both that a step ran
// and in which frame.
void Mark(CallLog& log, const std::string& label) {
    log.push_back(label + "@" + std::to_string(engine::Time::frameCount()));
}

// Endless, so it can only be ended from outside. The increment follows the wait: starting it
// leaves count at 0, and after that count equals the number of frames in which it was resumed.
Task<> Count(int& count) {
    while (true) {
        co_await tasks::NextFrame();
        ++count;
    }
}

Task<> CountTo(int& count, int last) {
    while (count < last) {
        co_await tasks::NextFrame();
        ++count;
    }
}

Task<> OneFrame() {
    co_await tasks::NextFrame();
}

// Waits a frame, runs the action, then waits in the given way.
enum class NextWait { Frame, Task, Source, HoldingCondition, EndedTask };
// The action runs while this coroutine is itself executing, so a stop it causes can only take hold
// at the wait that follows. HoldingCondition and EndedTask pick waits with nothing left to wait
// for; the last mark would show if one of them let the coroutine slip through.
Task<> ActThenWait(CallLog& log, std::function<void()> action, NextWait wait,
                   tasks::TaskCompletionSource<>& source) {
    co_await tasks::NextFrame();
    action();
    Mark(log, "acted");
    if (wait == NextWait::Frame) co_await tasks::NextFrame();
    if (wait == NextWait::Task) co_await OneFrame();
    if (wait == NextWait::Source) co_await source.task();
    if (wait == NextWait::HoldingCondition) co_await tasks::WaitUntil([] { return true; });
    if (wait == NextWait::EndedTask) co_await tasks::CompletedTask();
    Mark(log, "not reached");
}

TEST_F(RoutineTest, StopsWhenItsComponentOrObjectIsDestroyed) {
    for (bool wholeObject : {false, true}) {
        SCOPED_TRACE(wholeObject);
        auto* owner = Make("owner");
        int count = 0;
        tasks::Routine routine = tasks::StartRoutine(*owner, Count(count));
        World::RunFrames(2);
        EXPECT_TRUE(routine.IsRunning());
        if (wholeObject)
            engine::Destroy(owner->gameObject());
        else
            engine::Destroy(owner);
        // Asked before the next step, so the stop has to happen inside Destroy and not a frame
        // later.
        EXPECT_FALSE(routine.IsRunning());
        World::RunFrames(2);
        // Two frames ran before the destruction and gave 2; the two after it must add nothing.
        EXPECT_EQ(count, 2);
    }
}

TEST_F(RoutineTest, StopsWhenItsObjectOrAParentIsDeactivated) {
    for (bool parentOff : {false, true}) {
        SCOPED_TRACE(parentOff);
        auto* parent = Make("parent");
        // As a child, the owner becomes inactive with its parent although its own active flag
        // isn't touched.
        auto* owner = Make("owner", parent->transform());
        int count = 0;
        tasks::Routine routine = tasks::StartRoutine(*owner, Count(count));
        World::Step();
        (parentOff ? parent : owner)->gameObject()->SetActive(false);
        EXPECT_FALSE(routine.IsRunning());
        (parentOff ? parent : owner)->gameObject()->SetActive(true);
        World::RunFrames(2);
        EXPECT_EQ(count, 1);  // not resumed by the reactivation

        // A fresh routine on the same component shows that the earlier stop ended only the old
        // routine and doesn't keep new ones from starting.
        int again = 0;
        tasks::Routine restarted = tasks::StartRoutine(*owner, Count(again));
        World::RunFrames(2);
        EXPECT_EQ(again, 2);
        engine::Destroy(parent->gameObject());
        World::Step();
    }
}

TEST_F(RoutineTest, CannotStartOnAnInactiveObject) {
    engine::LogCapture capture;
    auto* owner = Make("sleepy");
    owner->gameObject()->SetActive(false);
    int count = 0;
    // The refused start still returns a handle. It reports not running, and the reason goes to the
    // log instead of being thrown.
    tasks::Routine routine = tasks::StartRoutine(*owner, Count(count));
    EXPECT_FALSE(routine.IsRunning());
    World::RunFrames(2);
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(capture.Contains(
        "Coroutine couldn't be started because the game object 'sleepy' is inactive!"));
}

TEST_F(RoutineTest, RoutineThatDeactivatesOrDestroysItsObjectStopsAtItsNextWait) {
    struct Case {
        const char* name;
        bool destroy;
        NextWait wait;
    };
    const Case cases[] = {
        {"deactivate, frame", false, NextWait::Frame},
        {"deactivate, task", false, NextWait::Task},
        {"deactivate, source", false, NextWait::Source},
        {"deactivate, holding condition", false, NextWait::HoldingCondition},
        {"deactivate, ended task", false, NextWait::EndedTask},
        {"destroy, frame", true, NextWait::Frame},
        {"destroy, task", true, NextWait::Task},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restarts the frame count for each case, so the action falls in frame 1 every time and
        // one expected label fits all cases.
        World::Reset();
        log.clear();
        auto* owner = Make("owner");
        tasks::TaskCompletionSource<> source;
        auto action = [owner, destroy = c.destroy] {
            if (destroy)
                engine::Destroy(owner->gameObject());
            else
                owner->gameObject()->SetActive(false);
        };
        tasks::Routine routine =
            tasks::StartRoutine(*owner, ActThenWait(log, action, c.wait, source));
        World::RunFrames(4);
        // Completes the source long after the stop. In the Source case, a routine still hanging on
        // it would wake here and log "not reached".
        source.TrySetResult();
        World::RunFrames(2);
        EXPECT_FALSE(routine.IsRunning());
        EXPECT_EQ(ptest::Only(log, "acted"), (CallLog{"acted@1"}));
        EXPECT_EQ(ptest::Only(log, "not reached"), CallLog{});
    }
}

TEST_F(RoutineTest, StopAllRoutinesStopsOnlyThatComponentsRoutines) {
    auto* a = Make("a");
    auto* b = Make("b");
    int a1 = 0, a2 = 0, b1 = 0;
    tasks::StartRoutine(*a, Count(a1));
    tasks::StartRoutine(*a, Count(a2));
    tasks::Routine other = tasks::StartRoutine(*b, Count(b1));
    World::Step();
    tasks::StopAllRoutines(*a);
    World::RunFrames(2);
    // Both routines of the first component got frame 1 only, while the other component's routine
    // went on through frames 1 to 3.
    EXPECT_EQ(a1, 1);
    EXPECT_EQ(a2, 1);
    EXPECT_EQ(b1, 3);
    other.Stop();
    World::Step();
    EXPECT_EQ(b1, 3);
    EXPECT_FALSE(other.IsRunning());
}

TEST_F(RoutineTest, FinishedRoutineIsNotRunning) {
    auto* owner = Make("owner");
    int count = 0;
    tasks::Routine routine = tasks::StartRoutine(*owner, CountTo(count, 2));
    // One frame more than the two it needs, to show that a finished loop isn't resumed again.
    World::RunFrames(3);
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(routine.IsRunning());
    // A default-made handle refers to no routine and must answer false.
    EXPECT_FALSE(tasks::Routine().IsRunning());
}

TEST_F(RoutineTest, DestroyTokenIsCancelledWithTheOwner) {
    auto* owner = Make("owner");
    tasks::CancellationToken token = tasks::DestroyToken(*owner);
    EXPECT_TRUE(token.CanBeCanceled());
    EXPECT_FALSE(token.IsCancellationRequested());
    bool called = false;
    // The callback runs inside Destroy: the flag is checked below without a world step in between.
    token.Register([&] { called = true; });
    engine::Destroy(owner);
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_TRUE(called);
    // A token asked for after the destruction comes back already cancelled, so a late caller
    // doesn't wait for a signal that has passed.
    EXPECT_TRUE(tasks::DestroyToken(*owner).IsCancellationRequested());
    EXPECT_THROW(token.ThrowIfCancellationRequested(), tasks::OperationCanceled);
    EXPECT_FALSE(tasks::CancellationToken::None().CanBeCanceled());
}

}  // namespace
