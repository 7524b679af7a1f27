/*
 * Checks sequences, which place tweens, pauses and callbacks on one timeline and run them as a
 * single tween. The tests animate plain floats through getter and setter lambdas, step the world
 * at 60 frames a second and compare the values, counters and logged callback times with a timeline
 * worked out by hand. A sequence has to be filled before it runs, and a tween put into one is
 * controlled only through that sequence from then on. The lambdas write straight into fixture
 * members, which therefore carry the state from build to check.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "support/world_fixture.h"
#include "tasks/task.h"
#include "tween/sequence.h"
#include "tween/transform_tweens.h"
#include "tween/tweens.h"
#include "tween/value_tweens.h"

namespace {

using engine::GameObject;
using engine::Time;
using engine::World;
using tween::Ease;
using tween::LoopType;
using tween::NewSequence;
using tween::Sequence;
using tween::Tween;
using tween::Tweens;

// Matches the 60 frames a second of RunSeconds and bounds how late a callback may run.
constexpr float kFrame = 1.0f / 60;

class TweenSequenceTest : public testsupport::WorldTest {
  protected:
    static void RunSeconds(float seconds) { World::RunFrames(std::lround(seconds * 60)); }

    // A linear tween of one of the floats below.
    static Tween Lin(float& v, float end, float duration) {
        // Both lambdas hold v by reference, so the float must outlive the tween. The start value
        // is not passed in: it is read through the getter.
        return tween::To<float>([&v] { return v; }, [&v](float n) { v = n; }, end, duration)
            .SetEase(Ease::Linear);
    }

    // A callback that notes its name and the game time.
    tween::Callback Mark(std::string name) {
        // Copies the name into the callback, which runs long after Mark has returned, and reads
        // the time when it is called, not when it is made.
        return [this, name] { calls.emplace_back(name, Time::time()); };
    }

    // A new fixture is made for each test, so these start at 0; a loop within one test has to
    // reset them itself.
    float x = 0, y = 0, z = 0, w = 0;
    int count = 0;
    std::vector<std::pair<std::string, float>> calls;
};

TEST_F(TweenSequenceTest, AppendJoinAndInsertLayOutTheTimeline) {
    Sequence s = NewSequence()
                     .Append(Lin(x, 1, 1))            // 0 .. 1
                     .Join(Lin(y, 1, 0.5f))           // 0 .. 0.5
                     .Append(Lin(z, 1, 1))            // 1 .. 2
                     .Insert(0.25f, Lin(w, 1, 0.5f))  // 0.25 .. 0.75
                     .OnComplete([this] { ++count; });
    // The joined and the inserted tween end within the appended ones, so they add nothing: 1 + 1 =
    // 2.
    EXPECT_EQ(s.Duration(), 2);
    RunSeconds(0.5f);
    EXPECT_NEAR(x, 0.5f, 1e-3f);
    EXPECT_EQ(y, 1);
    // The inserted tween starts at 0.25 s and lasts 0.5 s, so it is half done here.
    EXPECT_NEAR(w, 0.5f, 1e-3f);
    EXPECT_EQ(z, 0);
    // A tween reads its start value when the timeline reaches it.
    z = 5;
    RunSeconds(1);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(w, 1);
    // At 1.5 s z is half way from the 5 written above to 1. Had the start been read when the
    // sequence was built, it would be 0.5.
    EXPECT_NEAR(z, 3, 1e-2f);
    RunSeconds(0.6f);
    EXPECT_EQ(z, 1);
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, CallbacksRunOnceAtTheirTimes) {
    float xAtCallback = -1;
    Sequence s = NewSequence()
                     .AppendCallback(Mark("start"))
                     .Append(Lin(x, 1, 1))
                     .AppendCallback([this, &xAtCallback] {
                         xAtCallback = x;
                         // Mark only returns a callback; the second pair of brackets runs it at
                         // once.
                         Mark("afterX")();
                     })
                     .InsertCallback(0.5f, Mark("half"))
                     .AppendInterval(0.5f)
                     .AppendCallback(Mark("end"));
    s.OnComplete(Mark("complete"));
    EXPECT_EQ(s.Duration(), 1.5f);
    RunSeconds(2);
    // Ordered by time, not by when they were added: "half" was added after "afterX". At 1.5 s the
    // callback on the timeline runs before OnComplete.
    const std::pair<std::string, float> expected[] = {
        {"start", 0}, {"half", 0.5f}, {"afterX", 1}, {"end", 1.5f}, {"complete", 1.5f}};
    // Must stop on a mismatch, as the loop below indexes expected by the size of calls.
    ASSERT_EQ(calls.size(), std::size(expected));
    for (size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(expected[i].first);
        EXPECT_EQ(calls[i].first, expected[i].first);
        // In the frame that reaches the time.
        EXPECT_GE(calls[i].second, expected[i].second - 1e-4f);
        EXPECT_LT(calls[i].second, expected[i].second + kFrame + 1e-4f);
    }
    EXPECT_EQ(xAtCallback, 1);  // the tween before the callback has ended
}

TEST_F(TweenSequenceTest, PrependIntervalAndStartDelay) {
    Sequence s = NewSequence().Append(Lin(x, 1, 1)).PrependInterval(0.5f).SetDelay(0.25f);
    // The prepended interval moves the tween to 0.5 .. 1.5 and counts as length; the start delay
    // of 0.25 s does not.
    EXPECT_EQ(s.Duration(), 1.5f);
    RunSeconds(0.7f);
    EXPECT_EQ(x, 0);
    // x starts to move at 0.25 + 0.5 = 0.75 s, so at 1.25 s it is half way.
    RunSeconds(0.55f);
    EXPECT_NEAR(x, 0.5f, 1e-2f);
}

TEST_F(TweenSequenceTest, LoopsRepeatTheWholeTimeline) {
    struct Case {
        LoopType type;
        float at;
        float x;
        int callbacks;
    };
    const Case cases[] = {
        {LoopType::Restart, 1.25f, 0.25f, 1},
        {LoopType::Restart, 1.75f, 0.75f, 2},
        {LoopType::Yoyo, 1.25f, 0.75f, 1},
        {LoopType::Yoyo, 1.75f, 0.25f, 2},  // the return pass runs it again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " at " << c.at);
        // The cases share x and count, so each begins with a fresh world and both set back to 0.
        World::Reset();
        x = 0;
        count = 0;
        NewSequence()
            .Append(Lin(x, 1, 1))
            .InsertCallback(0.5f, [this] { ++count; })
            .SetLoops(2, c.type);
        RunSeconds(c.at);
        // At 1.25 s a restarted pass is at 0.25 of the timeline and a yoyo pass at 0.75 on its way
        // back. Either one reaches the callback at 0.5 for the second time at 1.5 s, so the count
        // is 1 before that and 2 after.
        EXPECT_NEAR(x, c.x, 1e-2f);
        EXPECT_EQ(count, c.callbacks);
        RunSeconds(1);
        // Two yoyo passes end where they began.
        EXPECT_EQ(x, c.type == LoopType::Yoyo ? 0 : 1);
        EXPECT_EQ(count, 2);
    }
}

TEST_F(TweenSequenceTest, EndlessSequenceAndItsEase) {
    Sequence endless =
        NewSequence().Append(Lin(x, 1, 1)).AppendCallback([this] { ++count; }).SetLoops(-1);
    Sequence eased = NewSequence().Append(Lin(y, 1, 1)).SetEase(Ease::InQuad);
    RunSeconds(0.5f);
    EXPECT_NEAR(y, 0.25f, 1e-2f);  // the sequence's ease shapes its whole timeline
    // 3.25 s in total: three passes are over, each having run the callback at its very end, and x
    // is a quarter into the fourth.
    RunSeconds(2.75f);
    EXPECT_NEAR(x, 0.25f, 1e-2f);
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(endless.IsActive());
    EXPECT_FALSE(eased.IsActive());
}

TEST_F(TweenSequenceTest, KillingASequenceKillsItsTweens) {
    int childKills = 0;
    // Child and sequence add to the same count, so 0 at the end shows that neither completed.
    Tween a = Lin(x, 1, 1).OnKill([&] { ++childKills; }).OnComplete([this] { ++count; });
    Tween b = Lin(y, 1, 1).OnKill([&] { ++childKills; });
    Sequence s = NewSequence().Append(a).Append(b).SetId(4).OnComplete([this] { ++count; });
    RunSeconds(0.5f);
    // Returns 1 for the sequence alone; the two tweens killed along with it are not counted.
    EXPECT_EQ(Tweens::Kill(4), 1);
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    // Includes b, whose turn on the timeline had not come yet.
    EXPECT_EQ(childKills, 2);
    EXPECT_EQ(count, 0);
    EXPECT_NEAR(x, 0.5f, 1e-3f);
    RunSeconds(1);
    EXPECT_NEAR(x, 0.5f, 1e-3f);
    EXPECT_EQ(y, 0);
}

TEST_F(TweenSequenceTest, CompletingASequenceCompletesItsTweensAndCallbacks) {
    int childCompletes = 0;
    Sequence s = NewSequence()
                     .Append(Lin(x, 1, 1).OnComplete([&] { ++childCompletes; }))
                     .AppendCallback(Mark("middle"))
                     .Append(Lin(y, 2, 1).OnComplete([&] { ++childCompletes; }))
                     .OnComplete([this] { ++count; });
    RunSeconds(0.25f);
    // Called while the first tween is a quarter done. The rest of the timeline still takes effect
    // in order within this call: x ends, "middle" runs and y, not yet started, gets its end value.
    s.Complete();
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 2);
    EXPECT_EQ(childCompletes, 2);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(s.IsActive());
    // The handle is inactive by now, so this call has no effect and OnComplete does not run twice.
    s.Complete();
    EXPECT_EQ(count, 1);
}

TEST_F(TweenSequenceTest, NestedTweensBelongToTheirSequence) {
    // Not cleared between the steps below, so each check looks for a text of its own.
    engine::LogCapture log;
    Tween child = Lin(x, 1, 1).SetId(3);
    Sequence s = NewSequence().Append(child);
    child.Pause();
    child.Kill();
    // One warning each for Pause and Kill, both refused.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "controlled by its sequence"), 2);
    EXPECT_TRUE(child.IsActive());
    EXPECT_EQ(Tweens::Kill(3), 0);  // only tweens at the top level are found
    child.SetLoops(3);
    EXPECT_TRUE(log.Contains("delay and loops of a tween inside a sequence are fixed"));
    RunSeconds(0.5f);
    // A nested tween reports the state of its sequence, as it does again after the pause below.
    EXPECT_TRUE(child.IsPlaying());
    s.Pause();
    EXPECT_FALSE(child.IsPlaying());
    s.Play();

    // What cannot be nested.
    Sequence other = NewSequence();
    other.Append(child);
    EXPECT_TRUE(log.Contains("already in a sequence"));
    Tween played = Lin(y, 1, 1);
    // One frame is enough for the tween to count as played, which rules out nesting it.
    World::Step();
    NewSequence().Append(played);
    EXPECT_TRUE(log.Contains("already played"));
    // s has been running for half a second, so its timeline is closed.
    s.Append(Lin(z, 1, 1));
    EXPECT_TRUE(log.Contains("Append refused"));
    Sequence self = NewSequence();
    self.Append(self);
    EXPECT_TRUE(log.Contains("cannot hold itself"));

    // An endless tween plays once inside a sequence.
    Sequence once = NewSequence().Append(Lin(w, 1, 0.5f).SetLoops(-1));
    EXPECT_TRUE(log.Contains("infinite loops plays once"));
    // Endless loops would leave the sequence without a finite length, so a single loop of 0.5 s is
    // counted.
    EXPECT_EQ(once.Duration(), 0.5f);
}

TEST_F(TweenSequenceTest, SequencesNestInSequences) {
    Sequence inner = NewSequence().Append(Lin(x, 1, 1)).SetLoops(2, LoopType::Yoyo);
    Sequence outer = NewSequence().Append(Lin(y, 1, 0.5f)).Append(inner);
    // The inner sequence counts with both its loops: 0.5 + 2 * 1 = 2.5. It starts at 0.5 s, turns
    // at 1.5 s and is back at 0 at 2.5 s.
    EXPECT_EQ(outer.Duration(), 2.5f);
    RunSeconds(1);
    EXPECT_EQ(y, 1);
    EXPECT_NEAR(x, 0.5f, 1e-2f);
    RunSeconds(1);
    EXPECT_NEAR(x, 0.5f, 1e-2f);  // on the way back
    RunSeconds(0.6f);
    EXPECT_EQ(x, 0);
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(TweenSequenceTest, ANestedTweenWhoseTargetIsDestroyedDropsOut) {
    GameObject* go = GameObject::Create("mover");
    int childCompletes = 0;
    Tween move = tween::DOMoveX(go->transform(), 5, 1).OnComplete([&] { ++childCompletes; });
    Sequence s = NewSequence().Append(move).Append(Lin(y, 1, 1)).OnComplete([this] { ++count; });
    RunSeconds(0.5f);
    // Takes the target away in the middle of the move. Only that tween ends, without its
    // OnComplete; the sequence goes on to y and completes.
    engine::Destroy(go);
    RunSeconds(1.6f);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(childCompletes, 0);
    EXPECT_EQ(y, 1);
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, UnscaledSequenceRunsWhileTheGameIsStopped) {
    // A countdown at time scale 0 whose last callback starts a tween on game time.
    Tween fade;
    Sequence s = NewSequence()
                     .Append(Lin(x, 5, 1))
                     .AppendCallback([&] { fade = Lin(y, 1, 0.1f); })
                     .SetUpdate(true);
    // Stops game time. The sequence runs on because of SetUpdate(true), while the tween made in
    // its callback does not inherit that and waits.
    Time::SetTimeScale(0);
    RunSeconds(1.2f);
    EXPECT_EQ(x, 5);
    EXPECT_FALSE(s.IsActive());
    EXPECT_TRUE(fade.IsActive());
    EXPECT_EQ(y, 0);
    Time::SetTimeScale(1);
    RunSeconds(0.2f);
    EXPECT_EQ(y, 1);
}

// The tween is taken by value, so the coroutine keeps its own handle; resumed is a reference and
// must outlive the coroutine.
tasks::Task<> WaitFor(Tween t, int& resumed) {
    co_await t.AwaitCompletion();
    ++resumed;
}

TEST_F(TweenSequenceTest, AwaitingASequence) {
    int resumed = 0;
    Sequence s = NewSequence().Append(Lin(x, 1, 0.5f)).AppendInterval(0.5f);
    auto task = WaitFor(s, resumed);
    RunSeconds(0.9f);
    // The tween is over at 0.5 s, but the trailing interval still belongs to the sequence.
    EXPECT_EQ(resumed, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(resumed, 1);

    Sequence killed = NewSequence().Append(Lin(y, 1, 1));
    auto other = WaitFor(killed, resumed);
    killed.Kill();
    // A kill resumes the waiting task too, within the call and without a frame, so code after the
    // await cannot take it as proof of completion.
    EXPECT_EQ(resumed, 2);
}

TEST_F(TweenSequenceTest, ACallbackAppendedAtTheEndOfAnOddLengthRuns) {
    int fired = 0;
    Sequence s = NewSequence();
    // 5.0f + 0.2f is not exact in floats, and the callback sits on the very end of the timeline,
    // where a rounding error could make the sequence finish without running it.
    s.AppendInterval(5.0f).AppendInterval(0.2f).AppendCallback([&] { ++fired; });
    World::RunUntil([&] { return !s.IsActive(); }, 1000);
    EXPECT_EQ(fired, 1);
}

}  // namespace
