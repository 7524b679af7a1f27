/*
 * Checks how tasks start, wait, pass on results, fail, get cancelled and get killed, by stepping a
 * world frame by frame and comparing a log of labels with frame numbers. Small coroutines take one
 * kind of wait or outcome; the tests start them, hold or forget the returned task, and step. A
 * coroutine runs inside the call up to its first unfinished wait, so anything it logs before that
 * is there when the call returns. References given to coroutines point at locals or fixture
 * members, which must live as long as the coroutine can still be resumed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "support/recorder.h"
#include "support/world_fixture.h"
#include "tasks/awaitables.h"
#include "tasks/completion_source.h"
#include "tasks/routine.h"
#include "tasks/task.h"
#include "tasks/when_all.h"

namespace {

using engine::Time;
using engine::World;
using ptest::CallLog;
using tasks::CancellationTokenSource;
using tasks::OperationCanceled;
using tasks::Task;

class TaskTest : public testsupport::WorldTest {
  protected:
    // Written by the coroutines and by Recorder components alike, so their order within one frame
    // can be compared.
    CallLog log;
};

// Writes "<label>@<frame>" to the log.
void Mark(CallLog& log, const std::string& label) {
    log.push_back(label + "@" + std::to_string(Time::frameCount()));
}

Task<> AroundNextFrame(CallLog& log) {
    Mark(log, "before");
    co_await tasks::NextFrame();
    Mark(log, "after");
}

Task<> AfterFrames(CallLog& log, int frames) {
    co_await tasks::Frames(frames);
    Mark(log, "resumed");
}

Task<> AfterSeconds(CallLog& log, float seconds, bool unscaled) {
    if (unscaled)
        co_await tasks::SecondsUnscaled(seconds);
    else
        co_await tasks::Seconds(seconds);
    Mark(log, "resumed");
}

// Both flag and checks refer to the test's own variables. The test can therefore flip the flag
// between frames and count how often the condition was evaluated.
Task<> UntilFlag(CallLog& log, const bool& flag, int& checks) {
    co_await tasks::WaitUntil([&] {
        ++checks;
        return flag;
    });
    Mark(log, "until");
}

Task<> WhileFlag(CallLog& log, const bool& flag) {
    co_await tasks::WaitWhile([&] { return flag; });
    Mark(log, "while");
}

Task<> TwiceAtEndOfFrame(CallLog& log) {
    co_await tasks::EndOfFrame();
    Mark(log, "end1");
    co_await tasks::EndOfFrame();
    Mark(log, "end2");
}

Task<int> ValueLater(int value, int frames) {
    co_await tasks::Frames(frames);
    co_return value;
}

// Throws only after a wait, so the exception appears during a world step, when the code that
// started the task is no longer on the stack.
Task<int> FaultLater(const char* message) {
    co_await tasks::NextFrame();
    throw std::runtime_error(message);
}

// The co_return is never reached, but it makes this function a coroutine. Without it the throw
// would go straight to the caller instead of being kept in the task.
Task<> FaultNow() {
    throw std::runtime_error("at once");
    co_return;
}

Task<> AwaitValue(CallLog& log, int frames) {
    int value = co_await ValueLater(7, frames);
    Mark(log, "got " + std::to_string(value));
}

Task<> AwaitFault(CallLog& log) {
    try {
        co_await FaultLater("inner");
        Mark(log, "not reached");
    } catch (const std::runtime_error& e) {
        Mark(log, std::string("caught ") + e.what());
    }
}

// The token is taken by value, so the suspended coroutine has its own. Ten seconds are 600 frames
// at the 1/60 s step these tests run with, far more than the test steps, so only the cancellation
// can end the wait.
Task<> WaitWithToken(CallLog& log, tasks::CancellationToken token) {
    try {
        co_await tasks::Seconds(10, token);
        Mark(log, "not reached");
    } catch (const OperationCanceled&) {
        Mark(log, "canceled");
    }
}

// Has no catch: the OperationCanceled leaves the body and decides how the task itself ends.
Task<> SilentWait(tasks::CancellationToken token, bool& after) {
    co_await tasks::NextFrame(token);
    after = true;
}

Task<> LoopFrames(int& count) {
    while (true) {
        co_await tasks::NextFrame();
        ++count;
    }
}

// Takes the inner task by value, so it lives in this coroutine's frame while the wait lasts. Only
// cancellation is caught; another exception would fault the outer task.
Task<> AwaitTask(CallLog& log, Task<> inner) {
    try {
        co_await inner;
        Mark(log, "inner ended");
    } catch (const OperationCanceled&) {
        Mark(log, "inner canceled");
    }
}

TEST_F(TaskTest, StartsEagerlyAndResumesNextFrameAfterUpdate) {
    auto* r = engine::GameObject::Create("r")->AddComponent<ptest::Recorder>(log, "r");
    // Drops whatever the recorder logged while it was being created, so the log begins with the
    // coroutine.
    log.clear();
    Task<> task = AroundNextFrame(log);
    EXPECT_EQ(log, (CallLog{"before@0"}));
    EXPECT_FALSE(task.IsCompleted());
    (void)r;
    World::Step();
    // Fixes the order within a frame: a component's Start and Update come first, then tasks
    // waiting for the next frame, then LateUpdate.
    EXPECT_EQ(log, (CallLog{"before@0", "r.Start", "r.Update", "after@1", "r.LateUpdate"}));
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_FALSE(task.IsCanceled());
}

TEST_F(TaskTest, FramesWaitsThatManyFramesAndAtLeastOne) {
    // Only the first entry names std::pair; the braced ones after it take their type from that.
    for (auto [frames, expected] :
         {std::pair{1, "resumed@3"}, {3, "resumed@5"}, {0, "resumed@3"}}) {
        World::Reset();
        log.clear();
        // Starting in frame 2 shows that the wait counts from its own start: 3 frames end in 2 + 3
        // = 5. A wait of 0 frames still takes one and ends in 3, the same as a wait of 1.
        World::RunFrames(2);
        AfterFrames(log, frames).Forget();
        World::RunFrames(5);
        EXPECT_EQ(log, (CallLog{expected})) << frames;
    }
}

TEST_F(TaskTest, SecondsFollowScaledOrUnscaledTime) {
    struct Case {
        float timeScale;
        bool unscaled;
        const char* expected;  // nothing when it must not resume
    };
    // Half a second is 30 frames of 1/60 s. At scale 0.5 scaled time runs half as fast, so the
    // wait takes 60 frames; at scale 0 it never ends. The unscaled waits take 30 frames whether
    // the scale is 0 or 2.
    const Case cases[] = {
        {1, false, "resumed@30"}, {0.5f, false, "resumed@60"}, {0, false, nullptr},
        {0, true, "resumed@30"},  {2, true, "resumed@30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.timeScale << (c.unscaled ? " unscaled" : " scaled"));
        World::Reset();
        log.clear();
        Time::SetTimeScale(c.timeScale);
        AfterSeconds(log, 0.5f, c.unscaled).Forget();
        // Twice the longest expected wait, so a scaled wait at scale 0 has ample time to show
        // itself if it resumes after all.
        World::RunFrames(120);
        EXPECT_EQ(log, c.expected ? CallLog{c.expected} : CallLog{});
    }
}

TEST_F(TaskTest, WaitUntilIsCheckedAtOnceThenOnceAFrame) {
    bool flag = true;
    int checks = 0;
    Task<> now = UntilFlag(log, flag, checks);
    EXPECT_TRUE(now.IsCompleted());  // went on without waiting
    EXPECT_EQ(checks, 1);

    flag = false;
    checks = 0;
    log.clear();
    Task<> later = UntilFlag(log, flag, checks);
    // The first check is made inside the call, before any step. Three frames then add one each,
    // giving 4, and the check in frame 4 that sees true makes 5. The last step must leave it at 5,
    // as a met condition isn't asked again.
    EXPECT_EQ(checks, 1);
    World::RunFrames(3);
    EXPECT_EQ(checks, 4);
    flag = true;
    World::Step();
    EXPECT_EQ(log, (CallLog{"until@4"}));
    World::Step();
    EXPECT_EQ(checks, 5);
}

// Throws from inside the condition, not from the coroutine's own body. The exception still has to
// come out of the co_await and end up in this task.
Task<> UntilThrowing(const int& throwAt) {
    co_await tasks::WaitUntil([&] {
        if (Time::frameCount() >= throwAt) throw std::runtime_error("condition");
        return false;
    });
}

TEST_F(TaskTest, ThrowingConditionFaultsTheTask) {
    for (int throwAt : {0, 2}) {
        SCOPED_TRACE(throwAt);
        Task<> task = UntilThrowing(throwAt);
        World::RunFrames(2);
        ASSERT_TRUE(task.IsFaulted());
        // The exception stays stored in the task: it passed through neither the call nor the world
        // step, and comes out when the result is asked for.
        EXPECT_THROW(task.Result(), std::runtime_error);
    }
}

TEST_F(TaskTest, WaitWhileGoesOnWhenTheConditionFails) {
    bool busy = true;
    Task<> task = WhileFlag(log, busy);
    World::RunFrames(2);
    EXPECT_TRUE(log.empty());
    busy = false;
    World::Step();
    // The condition still held in frames 1 and 2; the check in frame 3 is the first to see it
    // false.
    EXPECT_EQ(log, (CallLog{"while@3"}));
}

TEST_F(TaskTest, EndOfFrameResumesAfterLateUpdate) {
    engine::GameObject::Create("r")->AddComponent<ptest::Recorder>(log, "r");
    // Gets the recorder's one-time Start call out of the way, so both frames below log the same
    // pair of calls.
    World::Step();
    log.clear();
    TwiceAtEndOfFrame(log).Forget();
    World::Step();
    World::Step();
    // The second wait begins while the end of frame 2 is being handled. It must last until the end
    // of frame 3 and not finish in the same pass.
    EXPECT_EQ(
        log, (CallLog{"r.Update", "r.LateUpdate", "end1@2", "r.Update", "r.LateUpdate", "end2@3"}));
}

TEST_F(TaskTest, AwaitingATaskGivesItsResultWhenItEnds) {
    Task<> task = AwaitValue(log, 2);
    World::Step();
    EXPECT_TRUE(log.empty());
    World::Step();
    // The awaiter goes on in the very frame in which the inner task ends; passing the value up
    // costs no extra frame.
    EXPECT_EQ(log, (CallLog{"got 7@2"}));

    Task<int> value = ValueLater(3, 1);
    World::Step();
    EXPECT_EQ(value.Result(), 3);
}

Task<std::string> TextLater() {
    co_await tasks::NextFrame();
    co_return std::string("kept text");
}

// Takes the task by reference, so both awaits see the same named task. The first must leave the
// result in place: had it moved the string out, the second would have nothing to return.
Task<> AwaitTwice(CallLog& log, Task<std::string>& text) {
    std::string first = co_await text;
    std::string second = co_await text;
    Mark(log, first + "|" + second);
}

TEST_F(TaskTest, AwaitingANamedTaskTwiceGivesTheResultTwice) {
    Task<std::string> text = TextLater();
    AwaitTwice(log, text).Forget();
    World::Step();
    // Both awaits finish in frame 1, as awaiting a task that has already ended doesn't suspend.
    EXPECT_EQ(log, (CallLog{"kept text|kept text@1"}));
    EXPECT_EQ(text.Result(), "kept text");
}

TEST_F(TaskTest, FaultOfAnAwaitedTaskIsRethrownToTheAwaiter) {
    engine::LogCapture capture;
    AwaitFault(log).Forget();
    World::RunFrames(2);
    EXPECT_EQ(log, (CallLog{"caught inner@1"}));
    // The outer task was forgotten, but it caught the fault itself, so nothing is left to report.
    EXPECT_FALSE(capture.Contains("Unhandled exception in a task"));

    Task<int> faulted = FaultLater("kept");
    World::Step();
    EXPECT_TRUE(faulted.IsFaulted());
    EXPECT_THROW(faulted.Result(), std::runtime_error);
}

TEST_F(TaskTest, FireAndForgetFaultIsLoggedAndDoesNotCrash) {
    engine::LogCapture capture;
    FaultLater("later").Forget();
    // This task has already failed when Forget() is called, while the one above fails a frame
    // later. Both must be reported.
    FaultNow().Forget();
    {
        Task<int> held = FaultLater("held");
        World::Step();
        // Asking IsFaulted() doesn't count as taking the fault, so dropping the task still logs
        // it.
        EXPECT_TRUE(held.IsFaulted());
    }  // dropped unobserved: logged now
    World::Step();
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "Unhandled exception in a task"), 3);
    EXPECT_TRUE(capture.Contains("Unhandled exception in a task: later"));
    EXPECT_TRUE(capture.Contains("Unhandled exception in a task: at once"));
    EXPECT_TRUE(capture.Contains("Unhandled exception in a task: held"));
}

TEST_F(TaskTest, CancellationStopsATaskAtItsWait) {
    engine::LogCapture capture;
    CancellationTokenSource source;
    Task<> task = WaitWithToken(log, source.Token());
    World::RunFrames(2);
    source.Cancel();
    // A repeated cancel must have no further effect; the log below holds one entry.
    source.Cancel();
    World::Step();
    // Cancelled between frames 2 and 3, the waiting coroutine sees the exception in frame 3, not
    // inside Cancel().
    EXPECT_EQ(log, (CallLog{"canceled@3"}));

    // An uncaught cancellation ends the task as canceled, without a log line.
    bool after = false;
    CancellationTokenSource second;
    Task<> silent = SilentWait(second.Token(), after);
    second.Cancel();
    World::Step();
    EXPECT_FALSE(after);
    EXPECT_TRUE(silent.IsCanceled());
    EXPECT_FALSE(silent.IsFaulted());

    // A token cancelled beforehand stops at the first wait without suspending.
    log.clear();
    Task<> early = WaitWithToken(log, second.Token());
    // The label carries frame 4, reached by the step above. No step follows the start, so the
    // exception was thrown within the call.
    EXPECT_EQ(log, (CallLog{"canceled@4"}));
    EXPECT_FALSE(capture.Contains("Unhandled exception"));
}

TEST_F(TaskTest, BoundTaskDiesWithItsOwner) {
    auto* owner = engine::GameObject::Create("owner")->AddComponent<ptest::Recorder>(log, "o");
    int count = 0, late = 0;
    Task<> bound = tasks::BindTo(*owner, LoopFrames(count));
    World::RunFrames(2);
    EXPECT_EQ(count, 2);
    engine::Destroy(owner->gameObject());
    EXPECT_TRUE(bound.IsCanceled());                        // at once, at the wait where it stands
    Task<> dead = tasks::BindTo(*owner, LoopFrames(late));  // owner already gone
    EXPECT_TRUE(dead.IsCanceled());
    World::RunFrames(2);
    EXPECT_EQ(count, 2);
    // LoopFrames counts after its wait, so 0 means that it was never resumed.
    EXPECT_EQ(late, 0);
}

TEST_F(TaskTest, KilledTaskEndsItsAwaiterWithCancellation) {
    int count = 0;
    Task<> inner = LoopFrames(count);
    // Taken before the move, as inner no longer stands for the task afterwards. It lets the test
    // kill the inner task directly while the outer one is waiting for it.
    auto innerCore = inner.core();
    AwaitTask(log, std::move(inner)).Forget();
    World::Step();
    tasks::detail::Kill(innerCore);
    World::Step();
    // The kill comes after frame 1 and the outer task learns of it in frame 2, so its catch block
    // runs in the next step and not inside Kill().
    EXPECT_EQ(log, (CallLog{"inner canceled@2"}));
    EXPECT_EQ(count, 1);
}

TEST_F(TaskTest, KillingTheAwaiterKillsTheTaskItAwaits) {
    int count = 0;
    Task<> inner = LoopFrames(count);
    Task<> outer = AwaitTask(log, std::move(inner));
    World::Step();
    outer.Kill();
    EXPECT_TRUE(outer.IsCanceled());
    World::RunFrames(3);
    // The inner loop counted frame 1 and then stopped, though only the outer task was killed.
    EXPECT_EQ(count, 1);
    // Killing the outer task doesn't run its catch block, unlike the case above where the awaited
    // task was killed and "inner canceled" was logged.
    EXPECT_TRUE(log.empty());
}

// Destroys the owner it is bound to, then ends without another wait.
Task<int> DestroyOwnerThenReturn(engine::GameObject* owner) {
    co_await tasks::NextFrame();
    engine::Destroy(owner);
    co_return 5;
}

TEST_F(TaskTest, KillAskedForWhileRunningWaitsForTheNextWait) {
    // No wait comes: the task ends as it would have.
    auto* owner = engine::GameObject::Create("owner");
    Task<int> task = tasks::BindTo(*owner, DestroyOwnerThenReturn(owner));
    // The owner goes away while the body is running, and co_return comes before another wait. The
    // kill finds no wait to act on, so the task keeps its result of 5 and doesn't count as
    // canceled.
    World::Step();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.IsCanceled());
    EXPECT_EQ(task.Result(), 5);
}

// Hands its tasks over to WhenAll. The single mark it makes tells whether the joint wait ended
// well or with a fault, and in which frame.
Task<> AwaitAll(CallLog& log, std::vector<Task<>> all) {
    try {
        co_await tasks::WhenAll(std::move(all));
        Mark(log, "all");
    } catch (const std::runtime_error& e) {
        Mark(log, std::string("fault ") + e.what());
    }
}

Task<> Sleep(CallLog& log, int frames, const char* label) {
    co_await tasks::Frames(frames);
    Mark(log, label);
}

Task<> Fail(int frames, const char* message) {
    co_await tasks::Frames(frames);
    throw std::runtime_error(message);
}

// The tasks end in the order 2, 3, 1, after 1, 2 and 3 frames. The text "123" therefore shows that
// the values come back in the order of the vector, not of completion.
Task<> SumAll(CallLog& log) {
    std::vector<Task<int>> all;
    all.push_back(ValueLater(1, 3));
    all.push_back(ValueLater(2, 1));
    all.push_back(ValueLater(3, 2));
    std::vector<int> values = co_await tasks::WhenAll(std::move(all));
    std::string text;
    for (int v : values)
        text += std::to_string(v);
    Mark(log, text);
    // The variadic form accepts tasks of different result types, here an int and a void one.
    co_await tasks::WhenAll(ValueLater(4, 1), Sleep(log, 2, "mixed"));
    Mark(log, "variadic");
}

TEST_F(TaskTest, WhenAllWaitsForEveryTask) {
    std::vector<Task<>> all;
    all.push_back(Sleep(log, 3, "a"));
    all.push_back(Sleep(log, 1, "b"));
    AwaitAll(log, std::move(all)).Forget();
    World::RunFrames(4);
    // The joint wait ends in the same frame as its slowest task.
    EXPECT_EQ(log, (CallLog{"b@1", "a@3", "all@3"}));

    log.clear();
    SumAll(log).Forget();
    World::RunFrames(6);
    // Started after frame 4, the first wait lasts max(3, 1, 2) = 3 frames and ends in 7. The
    // second lasts max(1, 2) = 2 more and ends in 9.
    EXPECT_EQ(log, (CallLog{"123@7", "mixed@9", "variadic@9"}));
}

TEST_F(TaskTest, WhenAllRethrowsTheFirstFaultAfterEveryTaskEnded) {
    engine::LogCapture capture;
    std::vector<Task<>> all;
    all.push_back(Fail(1, "first"));
    all.push_back(Sleep(log, 3, "slow"));
    all.push_back(Fail(2, "second"));
    AwaitAll(log, std::move(all)).Forget();
    World::RunFrames(4);
    // The fault of frame 1 is held back until the slow task ends in frame 3. The second fault
    // isn't thrown to the awaiter, which gets just one exception.
    EXPECT_EQ(log, (CallLog{"slow@3", "fault first@3"}));
}

// Turns each way the source can end into its own text: a value, a cancellation or an error. The
// label tells several waiters on one source apart.
Task<> AwaitSource(CallLog& log, tasks::TaskCompletionSource<int>& source, const char* label) {
    try {
        int value = co_await source.task();
        Mark(log, label + std::string("=") + std::to_string(value));
    } catch (const OperationCanceled&) {
        Mark(log, label + std::string(" canceled"));
    } catch (const std::runtime_error& e) {
        Mark(log, label + std::string(" ") + e.what());
    }
}

TEST_F(TaskTest, CompletionSourceResumesEveryWaiter) {
    tasks::TaskCompletionSource<int> source;
    AwaitSource(log, source, "a").Forget();
    AwaitSource(log, source, "b").Forget();
    World::Step();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(source.TrySetResult(5));
    // The first outcome stands; a later one is refused with false, and every waiter below gets 5.
    EXPECT_FALSE(source.TrySetResult(6));
    EXPECT_TRUE(source.isDone());
    AwaitSource(log, source, "late").Forget();
    // No step follows TrySetResult, so the waiters were resumed inside that call, in the order in
    // which they began to wait. The late one finds the source done and goes on at once.
    EXPECT_EQ(log, (CallLog{"a=5@1", "b=5@1", "late=5@1"}));

    tasks::TaskCompletionSource<> plain;
    Task<> waiting = plain.task();
    EXPECT_FALSE(waiting.IsCompleted());
    plain.TrySetResult();
    EXPECT_TRUE(waiting.IsCompleted());
}

TEST_F(TaskTest, CompletionSourceFaultsAndCancels) {
    tasks::TaskCompletionSource<int> failing, canceling;
    AwaitSource(log, failing, "f").Forget();
    AwaitSource(log, canceling, "c").Forget();
    failing.TrySetException(std::make_exception_ptr(std::runtime_error("bad")));
    canceling.TrySetCanceled();
    EXPECT_FALSE(canceling.TrySetResult(1));
    // Both entries carry frame 0: a failure and a cancellation also reach their waiters at once,
    // without a step.
    EXPECT_EQ(log, (CallLog{"f bad@0", "c canceled@0"}));
}

TEST_F(TaskTest, ResetKillsEveryTask) {
    int count = 0;
    Task<> task = LoopFrames(count);
    World::Step();
    World::Reset();
    // The handle outlives the reset and can still be asked how its task ended.
    EXPECT_TRUE(task.IsCanceled());
    World::RunFrames(2);
    EXPECT_EQ(count, 1);
}

}  // namespace
