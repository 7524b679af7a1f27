/*
 * Drives tweens through simulated frames and checks the values they write, the callbacks they
 * raise and the handles that control them. Most tests build a tween with chained setters, advance
 * the virtual clock with RunSeconds and compare the float with what the ease gives at that moment.
 * That float and the counters live in the fixture and are reached through lambdas that capture it,
 * so a test that loops over several cases has to reset them itself. Lookups by id or by target go
 * through static Tweens calls, whose result is the number of tweens they acted on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "support/world_fixture.h"
#include "tasks/task.h"
#include "tween/sequence.h"
#include "tween/transform_tweens.h"
#include "tween/tweens.h"
#include "tween/value_tweens.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Time;
using engine::Vector2;
using engine::Vector3;
using engine::World;
using tween::Ease;
using tween::LoopType;
using tween::Tween;
using tween::Tweens;

// GoogleTest builds a new fixture object for each test, so the value and the counters start at
// zero there, but not for the later cases of a loop inside one test.
class TweenTest : public testsupport::WorldTest {
  protected:
    // Frames of 1/60 s.
    static void RunSeconds(float seconds) { World::RunFrames(std::lround(seconds * 60)); }

    // The getter is a lambda and not a number read here, so the start value can still change until
    // the tween starts; the delay test depends on this. Two live tweens made by this helper write
    // the same float, which is why tests that need a second one drive a local variable.
    Tween FloatTo(float end, float duration) {
        return tween::To<float>([this] { return value; }, [this](float v) { value = v; }, end,
                                duration);
    }

    float value = 0;
    int completes = 0, kills = 0, starts = 0, steps = 0;
};

TEST_F(TweenTest, FloatTweenFollowsTheVirtualClock) {
    Tween t = FloatTo(10, 1).SetEase(Ease::Linear).OnComplete([this] { ++completes; });
    EXPECT_EQ(value, 0);  // nothing before the first tween update
    // lround(0.25 * 60) is 15 frames, so 0.25 s have passed and the linear value is 10 * 0.25 =
    // 2.5.
    RunSeconds(0.25f);
    EXPECT_NEAR(value, 2.5f, 1e-3f);
    EXPECT_NEAR(t.Elapsed(), 0.25f, 1e-4f);
    EXPECT_EQ(t.Duration(), 1.0f);
    EXPECT_TRUE(t.IsPlaying());
    RunSeconds(0.75f);
    // Compared exactly, without a tolerance: on completion the tween must land on the end value
    // itself, whatever rounding the summed frame times carry.
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
    // Another second of frames after the end shows that the finished tween is no longer updated
    // and doesn't complete a second time.
    RunSeconds(1);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndCanBeChanged) {
    // The default is static state shared by all tweens, so this holds only if nothing has changed
    // it before the test begins.
    EXPECT_EQ(Tweens::defaultEase(), Ease::OutQuad);
    FloatTo(1, 1);
    RunSeconds(0.5f);
    // OutQuad at half time is 1 - (1 - 0.5)^2 = 0.75, which tells it apart from Linear with 0.5.
    EXPECT_NEAR(value, 0.75f, 1e-3f);

    Tweens::SetDefaultEase(Ease::Linear);
    float other = 0;
    // Made after the default was changed and without a SetEase of its own, so it has to pick up
    // Linear.
    tween::To<float>([&] { return other; }, [&](float v) { other = v; }, 1, 1);
    RunSeconds(0.5f);
    EXPECT_NEAR(other, 0.5f, 1e-3f);

    float custom = 0;
    tween::To<float>([&] { return custom; }, [&](float v) { custom = v; }, 1, 1)
        .SetEase([](float t) { return t * t * t; });
    RunSeconds(0.5f);
    // The custom function receives the progress from 0 to 1 and its result is the weight: 0.5^3 =
    // 0.125.
    EXPECT_NEAR(custom, 0.125f, 1e-3f);
}

TEST_F(TweenTest, DelayHoldsTheStartAndTheStartValue) {
    value = 3;
    FloatTo(13, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([this] { ++starts; });
    RunSeconds(0.4f);
    value = 5;  // changed during the delay: the tween starts from here
    // 24 and 3 frames have run by now, 0.45 s in all, so the 0.5 s delay still holds back both
    // OnStart and any write to the value.
    RunSeconds(0.05f);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(value, 5);
    RunSeconds(0.55f);  // 0.5 s into the tween
    EXPECT_EQ(starts, 1);
    // Half way from 5 to 13 is 5 + 8 * 0.5 = 9. Had the start value been read when the tween was
    // made, it would be 3 + 10 * 0.5 = 8.
    EXPECT_NEAR(value, 9, 1e-2f);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncremental) {
    struct Case {
        LoopType type;
        float at;
        float expected;
    };
    // Each loop lasts 1 s. At 1.25 s Restart is a quarter into its second loop, 0.25, while Yoyo
    // runs that loop backwards, 1 - 0.25 = 0.75. At 2.25 s Yoyo goes forwards again, 0.25.
    // Incremental adds the finished loops, so 2.75 s gives 2 + 0.75.
    const Case cases[] = {
        {LoopType::Restart, 1.25f, 0.25f},   {LoopType::Restart, 2.5f, 0.5f},
        {LoopType::Yoyo, 1.25f, 0.75f},      {LoopType::Yoyo, 2.25f, 0.25f},
        {LoopType::Incremental, 1.5f, 1.5f}, {LoopType::Incremental, 2.75f, 2.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " at " << c.at);
        // Each case stops before its three loops are over, so the tween is still alive and would
        // go on writing the value during the next case if the world were not reset.
        World::Reset();
        value = 0;
        FloatTo(1, 1).SetEase(Ease::Linear).SetLoops(3, c.type);
        RunSeconds(c.at);
        EXPECT_NEAR(value, c.expected, 1e-3f);
    }
}

TEST_F(TweenTest, FiniteLoopsEndOnTheirLastLoop) {
    struct Case {
        LoopType type;
        int loops;
        float end;
    };
    // With Yoyo the parity of the loop count decides the end: two loops finish back at 0, three at
    // 1. Incremental moves on by 1 in each loop and ends at 3.
    const Case cases[] = {{LoopType::Restart, 3, 1},
                          {LoopType::Yoyo, 2, 0},
                          {LoopType::Yoyo, 3, 1},
                          {LoopType::Incremental, 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " x" << c.loops);
        World::Reset();
        value = 0;
        // The counters belong to the fixture and World::Reset knows nothing of them, so they would
        // add up over the cases.
        completes = steps = 0;
        Tween t = FloatTo(1, 1)
                      .SetLoops(c.loops, c.type)
                      .OnStepComplete([this] { ++steps; })
                      .OnComplete([this] { ++completes; });
        // The extra half second carries the clock past the last loop and would reveal a loop or a
        // completion too many.
        RunSeconds(c.loops + 0.5f);
        EXPECT_EQ(value, c.end);
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTest, InfiniteLoopsNeverComplete) {
    Tween t = FloatTo(1, 0.5f)
                  .SetEase(Ease::Linear)
                  .SetLoops(-1, LoopType::Yoyo)
                  .OnStepComplete([this] { ++steps; })
                  .OnComplete([this] { ++completes; });
    RunSeconds(10.25f);
    EXPECT_TRUE(t.IsActive());
    // 10.25 s hold 20 full loops of 0.5 s, and the clock is 0.25 s into the next one, half way
    // through it.
    EXPECT_EQ(steps, 20);
    EXPECT_EQ(completes, 0);
    EXPECT_NEAR(value, 0.5f, 1e-3f);
    // Completing an endless tween ends its current loop.
    t.Complete();
    // After 20 loops the current one runs forwards, so its end is 1. A backward loop would have
    // ended at 0.
    EXPECT_EQ(value, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());

    // Kept alive and restarted, it is endless again.
    Tween kept = FloatTo(1, 0.5f).SetLoops(-1).SetAutoKill(false);
    RunSeconds(0.75f);
    kept.Complete();
    EXPECT_FALSE(kept.IsPlaying());
    kept.Restart();
    // Five seconds are ten loops. Had the earlier Complete left the tween with a finite number of
    // loops, it would have stopped by now.
    RunSeconds(5);
    EXPECT_TRUE(kept.IsPlaying());
}

TEST_F(TweenTest, KillAndCompleteById) {
    Tween t = FloatTo(1, 1).SetEase(Ease::Linear).SetId(7).OnComplete([this] { ++completes; });
    // The callback is added through the handle after the chain has ended: a Tween refers to the
    // running tween, so later setters still reach it.
    t.OnKill([this] { ++kills; });
    float other = 0;
    Tween untouched =
        tween::To<float>([&] { return other; }, [&](float v) { other = v; }, 1, 1).SetId(8);
    RunSeconds(0.5f);
    EXPECT_TRUE(Tweens::IsTweening(7));

    // Without completing: the value stays where it was.
    EXPECT_EQ(Tweens::Kill(7), 1);
    EXPECT_NEAR(value, 0.5f, 1e-3f);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(Tweens::IsTweening(7));
    // The id matches nothing once its tween is dead, so a repeated call returns 0 and raises no
    // callback.
    EXPECT_EQ(Tweens::Kill(7), 0);
    RunSeconds(0.25f);
    EXPECT_NEAR(value, 0.5f, 1e-3f);
    EXPECT_TRUE(untouched.IsActive());

    // Completing by id jumps to the end and raises OnComplete once.
    value = 0;
    Tween c = FloatTo(1, 1).SetId(9).OnComplete([this] { ++completes; });
    RunSeconds(0.1f);
    EXPECT_EQ(Tweens::Complete(9), 1);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(completes, 1);
    // Auto-kill has already removed the tween on completion. Neither the lookup by id nor the
    // stale handle may complete it again, so the counter stays at 1.
    EXPECT_EQ(Tweens::Complete(9), 0);
    c.Complete();
    EXPECT_EQ(completes, 1);

    // Kill with complete.
    value = 0;
    FloatTo(1, 1).SetId(10).OnComplete([this] { ++completes; });
    // No frame has run since the tween was made, so completing must also work on one that has not
    // started. The count of 2 below is this completion added to the one by id.
    EXPECT_EQ(Tweens::Kill(10, true), 1);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenTest, AuthoredTweensArePlayedByName) {
    // Authored: paused before its first update, kept alive once complete.
    Tween door = FloatTo(1, 1)
                     .SetEase(Ease::Linear)
                     .SetId("door")
                     .SetAutoKill(false)
                     .OnStart([this] { ++starts; })
                     .OnComplete([this] { ++completes; });
    // Pausing before any frame runs keeps OnStart from being raised; a tween paused later would
    // already have started.
    door.Pause();
    float other = 0;
    Tween lamp =
        tween::To<float>([&] { return other; }, [&](float v) { other = v; }, 1, 1).SetId("lamp");
    lamp.Pause();
    RunSeconds(0.5f);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(starts, 0);

    EXPECT_EQ(Tweens::Play("door"), 1);
    // The result counts the tweens that this call set going, not those that carry the id, so a
    // tween already playing adds nothing.
    EXPECT_EQ(Tweens::Play("door"), 0);  // already playing
    RunSeconds(0.5f);
    EXPECT_NEAR(value, 0.5f, 1e-3f);
    EXPECT_EQ(other, 0);
    RunSeconds(0.5f);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(door.IsActive());

    // Completed and still alive: it starts again from the start.
    EXPECT_EQ(Tweens::Play("door"), 1);
    // No frame has run since the call: Play itself takes a completed tween back to its start
    // value, without waiting for the next update.
    EXPECT_EQ(value, 0);
    RunSeconds(1);
    EXPECT_EQ(completes, 2);
    // OnStart is raised once in the tween's life, so the second run through leaves the counter at
    // 1.
    EXPECT_EQ(starts, 1);

    // Paused halfway, it goes on from there.
    door.Restart();
    RunSeconds(0.25f);
    door.Pause();
    EXPECT_EQ(Tweens::Play("door"), 1);
    RunSeconds(0.25f);
    EXPECT_NEAR(value, 0.5f, 1e-3f);

    EXPECT_EQ(Tweens::Play("no such id"), 0);
    EXPECT_EQ(Tweens::Play(""), 0);
}

TEST_F(TweenTest, PlayByNameFindsOnlyLiveTopLevelTweens) {
    // A sequence with the name plays; a tween of that name nested in it is left to the sequence.
    Tween nested = FloatTo(1, 1).SetId("intro");
    tween::Sequence intro = tween::NewSequence().Append(nested).SetId("intro").SetAutoKill(false);
    intro.Pause();
    // Both the nested tween and the sequence carry the id, yet the count is 1. Playing the nested
    // one on its own would let it run outside the sequence's timing.
    EXPECT_EQ(Tweens::Play("intro"), 1);
    EXPECT_TRUE(intro.IsPlaying());

    // Auto-killed on completion: nothing is left to play.
    Tween once = FloatTo(1, 0.1f).SetId("once");
    RunSeconds(0.2f);
    EXPECT_FALSE(once.IsActive());
    EXPECT_EQ(Tweens::Play("once"), 0);

    // A paused tween whose target is gone dies instead of playing.
    GameObject* go = GameObject::Create("mover");
    Tween move = tween::DOMoveX(go->transform(), 1, 1).SetId("move").OnKill([this] { ++kills; });
    move.Pause();
    engine::Destroy(go);
    // No frame runs between the Destroy and these checks, so the tween has to be dead, with OnKill
    // raised, by the time Play returns instead of at the next update.
    EXPECT_EQ(Tweens::Play("move"), 0);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenTest, KillAndCompleteByTargetOrObjectId) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    Tween byTarget = tween::DOMoveX(a->transform(), 4, 1).OnComplete([this] { ++completes; });
    float v1 = 0, v2 = 0;
    Tween byObjectId =
        tween::To<float>([&] { return v1; }, [&](float v) { v1 = v; }, 1, 1).SetId(*a->transform());
    Tween other =
        tween::To<float>([&] { return v2; }, [&](float v) { v2 = v; }, 1, 1).SetTarget(*b);
    RunSeconds(0.5f);
    EXPECT_TRUE(Tweens::IsTweening(*a->transform()));
    // Kept to show that a plain Kill leaves the transform where the tween had brought it, neither
    // at the start nor at the end.
    float x = a->transform()->position().x;

    // One call finds both kinds of link: the DOMoveX tween through its target, and the float tween
    // through the transform given as its id.
    EXPECT_EQ(Tweens::Kill(*a->transform()), 2);
    EXPECT_FALSE(byTarget.IsActive());
    EXPECT_FALSE(byObjectId.IsActive());
    EXPECT_TRUE(other.IsActive());
    EXPECT_EQ(a->transform()->position().x, x);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(Tweens::IsTweening(*a->transform()));
    EXPECT_TRUE(Tweens::IsTweening(*b));

    EXPECT_EQ(Tweens::Kill(*b, true), 1);
    EXPECT_EQ(v2, 1);

    tween::DOMoveY(a->transform(), 2, 1).OnComplete([this] { ++completes; });
    // Every earlier tween is dead by now, so just the DOMoveY tween is counted. It also accounts
    // for the single completion, since the first move was killed without completing.
    EXPECT_EQ(Tweens::KillAll(true), 1);
    EXPECT_EQ(a->transform()->position().y, 2);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZero) {
    float scaled = 0, unscaled = 0;
    tween::To<float>([&] { return scaled; }, [&](float v) { scaled = v; }, 1, 1)
        .SetEase(Ease::Linear);
    tween::To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 1)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    Time::SetTimeScale(0);
    // RunSeconds counts frames and takes no notice of the time scale, so these 30 frames are 0.5 s
    // of unscaled time and no scaled time at all.
    RunSeconds(0.5f);
    EXPECT_EQ(scaled, 0);
    EXPECT_NEAR(unscaled, 0.5f, 1e-3f);
    Time::SetTimeScale(2);
    // 15 frames at scale 2 give the scaled tween 0.25 * 2 = 0.5 s, while the unscaled one goes
    // from 0.5 to 0.75.
    RunSeconds(0.25f);
    EXPECT_NEAR(scaled, 0.5f, 1e-3f);
    EXPECT_NEAR(unscaled, 0.75f, 1e-3f);
}

TEST_F(TweenTest, DestroyedTargetKillsTheTweenWithoutCompleting) {
    GameObject* go = GameObject::Create("mover");
    Tween t =
        tween::DOMoveX(go->transform(), 10, 1).OnComplete([this] { ++completes; }).OnKill([this] {
            ++kills;
        });
    RunSeconds(0.5f);
    engine::Destroy(go);
    RunSeconds(1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);

    // A target destroyed before the tween completes by hand: it dies instead.
    GameObject* other = GameObject::Create("other");
    Tween c = tween::DOScale(other->transform(), 2.0f, 1).OnComplete([this] { ++completes; });
    engine::Destroy(other);
    // Completing would write the end value to a transform that has been destroyed, so the call has
    // to notice that and kill the tween without raising OnComplete.
    c.Complete();
    EXPECT_FALSE(c.IsActive());
    EXPECT_EQ(completes, 0);

    // Paused or restarted, it dies too, and never touches the destroyed transform.
    GameObject* third = GameObject::Create("third");
    Tween paused = tween::DOMoveY(third->transform(), 1, 1);
    Tween restarted = tween::DOMoveZ(third->transform(), 1, 1);
    RunSeconds(0.1f);
    paused.Pause();
    engine::Destroy(third);
    restarted.Restart();
    // The restarted tween must be dead as soon as the call returns. The paused one has had no call
    // since the Destroy, so it is checked after a few more frames.
    EXPECT_FALSE(restarted.IsActive());
    RunSeconds(0.1f);
    EXPECT_FALSE(paused.IsActive());
}

TEST_F(TweenTest, PauseRestartRewindAndAutoKillOff) {
    Tween t = FloatTo(1, 1)
                  .SetEase(Ease::Linear)
                  .SetAutoKill(false)
                  .OnStart([this] { ++starts; })
                  .OnComplete([this] { ++completes; });
    RunSeconds(0.25f);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    RunSeconds(0.5f);
    EXPECT_NEAR(value, 0.25f, 1e-3f);
    t.Play();
    RunSeconds(1);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(t.IsActive());  // auto-kill is off
    // Finished with auto-kill off means active but not playing: the tween holds its end value and
    // can be restarted through the same handle.
    EXPECT_FALSE(t.IsPlaying());

    t.Restart();
    EXPECT_EQ(value, 0);
    RunSeconds(0.5f);
    EXPECT_NEAR(value, 0.5f, 1e-3f);
    // Rewind returns to the start value and stays paused there, which the next 30 frames confirm;
    // Restart above goes back and plays on.
    t.Rewind();
    EXPECT_EQ(value, 0);
    RunSeconds(0.5f);
    EXPECT_EQ(value, 0);
    t.Play();
    RunSeconds(1.25f);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(starts, 1);
    t.Kill();
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, RelativeAndFrom) {
    value = 2;
    FloatTo(3, 1).SetRelative();
    // The extra tenth of a second makes sure that this tween has ended before the value is set by
    // hand for the next part. The end is relative to the start: 2 + 3 = 5.
    RunSeconds(1.1f);
    EXPECT_EQ(value, 5);

    // From: shows the given value at once and tweens back to the current one.
    value = 2;
    FloatTo(8, 1).SetEase(Ease::Linear).From();
    EXPECT_EQ(value, 8);
    RunSeconds(0.5f);
    // From swaps the ends, so the tween runs from 8 down to 2 and is at 8 - 6 * 0.5 = 5 half way.
    EXPECT_NEAR(value, 5, 1e-2f);
    RunSeconds(0.6f);
    EXPECT_EQ(value, 2);
}

TEST_F(TweenTest, ValueKinds) {
    int count = 0;
    Vector2 v2;
    Color color = Color::black();
    Quaternion q;
    tween::To<int>([&] { return count; }, [&](int v) { count = v; }, 10, 1).SetEase(Ease::Linear);
    tween::To<Vector2>([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2(4, -2), 1)
        .SetEase(Ease::Linear);
    tween::To<Color>([&] { return color; }, [&](Color c) { color = c; }, Color(1, 0.5f, 0, 0), 1)
        .SetEase(Ease::Linear);
    tween::To<Quaternion>([&] { return q; }, [&](Quaternion v) { q = v; },
                          Quaternion::Euler(0, 90, 0), 1)
        .SetEase(Ease::Linear);
    // Half way, each kind is the midpoint of its ends: 0 to 10 gives 5, (0, 0) to (4, -2) gives
    // (2, -1), and the alpha goes from 1 to 0 through 0.5.
    RunSeconds(0.5f);
    EXPECT_EQ(count, 5);
    EXPECT_NEAR(v2.x, 2, 1e-3f);
    EXPECT_NEAR(v2.y, -1, 1e-3f);
    EXPECT_NEAR(color.r, 0.5f, 1e-3f);
    EXPECT_NEAR(color.g, 0.25f, 1e-3f);
    EXPECT_NEAR(color.a, 0.5f, 1e-3f);
    // Compared by the angle between the rotations, in degrees, since the four components would be
    // harder to give a meaningful tolerance.
    EXPECT_NEAR(Quaternion::Angle(q, Quaternion::Euler(0, 45, 0)), 0, 0.1f);
    RunSeconds(0.6f);
    EXPECT_EQ(count, 10);
    EXPECT_TRUE(q == Quaternion::Euler(0, 90, 0));
}

// The tween handle is taken by value, so the coroutine keeps its own copy while suspended. The
// counter is a reference and must outlive the task. The body starts running in the call itself,
// which the checks on dead tweens below rely on.
tasks::Task<> WaitFor(Tween t, int& resumed) {
    co_await t.AwaitCompletion();
    ++resumed;
}

TEST_F(TweenTest, AwaitCompletionResumesOnCompleteAndOnKill) {
    int resumed = 0;
    Tween finishing = FloatTo(1, 0.5f);
    auto a = WaitFor(finishing, resumed);
    RunSeconds(0.4f);
    EXPECT_EQ(resumed, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(resumed, 1);
    EXPECT_TRUE(a.IsCompleted());
    EXPECT_FALSE(a.IsCanceled());

    Tween killed = FloatTo(2, 1);
    auto b = WaitFor(killed, resumed);
    RunSeconds(0.1f);
    killed.Kill();
    // Kill resumes the waiting coroutine before it returns, as no frame has run in between. The
    // waiter can't tell a kill from a completion by the await alone.
    EXPECT_EQ(resumed, 2);
    EXPECT_TRUE(b.IsCompleted());

    // A tween already gone: at once.
    auto c = WaitFor(killed, resumed);
    EXPECT_EQ(resumed, 3);
    auto d = WaitFor(Tween(), resumed);
    EXPECT_EQ(resumed, 4);
}

TEST_F(TweenTest, TweensMadeDuringTheUpdateStartInTheNext) {
    Tween later;
    float second = 0;
    FloatTo(1, 0.5f).OnComplete([&] {
        later = tween::To<float>([&] { return second; }, [&](float v) { second = v; }, 1, 1)
                    .SetEase(Ease::Linear);
    });
    RunSeconds(0.5f);
    ASSERT_TRUE(later.IsActive());
    // The first tween completes in the last of the 30 frames, and its callback makes the new one
    // during that update. An elapsed time of 0 shows that the same update did not go on to advance
    // it.
    EXPECT_EQ(later.Elapsed(), 0);
    World::Step();
    EXPECT_NEAR(later.Elapsed(), 1.0f / 60, 1e-5f);
}

TEST_F(TweenTest, HandlesOfDeadTweensAreSafe) {
    Tween none;
    EXPECT_FALSE(none.IsActive());
    EXPECT_FALSE(static_cast<bool>(none));
    // Each setter on an empty handle must return a handle that can be used, or the chain would
    // break at its first link.
    none.SetEase(Ease::InQuad).SetLoops(3).Play();
    none.Kill(true);
    EXPECT_EQ(none.Elapsed(), 0);

    Tween t = FloatTo(1, 0.1f).OnComplete([this] { ++completes; });
    RunSeconds(0.5f);  // completed, killed and dropped
    EXPECT_FALSE(t.IsActive());
    // The handle's tween is gone, so none of these calls may bring it back. If the new callback
    // were taken and the tween restarted, the counter would read 11 and not 1.
    t.SetDelay(1).OnComplete([this] { completes += 10; }).Restart();
    t.Complete();
    RunSeconds(0.5f);
    EXPECT_EQ(completes, 1);
    // The duration was 0.1 while the tween lived; a dead handle reports 0 for it.
    EXPECT_EQ(t.Duration(), 0);
    EXPECT_FALSE(t.IsPlaying());
}

TEST_F(TweenTest, PlayingCountAndCapacity) {
    engine::LogCapture log;
    Tweens::Init();
    // Room for two tweens and one sequence, so that the third tween and the second sequence each
    // go over their limit.
    Tweens::SetTweensCapacity(2, 1);
    Tween a = FloatTo(1, 1), b = FloatTo(1, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "capacity"), 0);
    Tween c = FloatTo(1, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "capacity raised to 4"), 1);
    EXPECT_EQ(Tweens::tweensCapacity(), 4);
    // The fourth tween fits the raised capacity of 4, so the number of warnings stays at one.
    Tween d = FloatTo(1, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "capacity"), 1);
    tween::NewSequence();
    tween::NewSequence();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "sequences alive"), 1);
    EXPECT_EQ(Tweens::sequencesCapacity(), 2);

    // Four tweens and two sequences. Pausing one tween and killing another leaves four, and once
    // the empty sequences have completed, the last two tweens remain.
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 6);
    a.Pause();
    b.Kill();
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 4);
    RunSeconds(0.1f);  // the empty sequences complete at once
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 2);
}

TEST_F(TweenTest, CallbackFaultsAreLoggedAndBadInputIsRefused) {
    engine::LogCapture log;
    FloatTo(1, 0.1f).OnComplete([] { throw std::runtime_error("boom"); });
    // The exception is thrown inside a frame, from a user's callback. It has to be caught and
    // logged there, or it would end the frame loop and everything else due in that frame.
    EXPECT_NO_THROW(RunSeconds(0.2f));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "boom"), 1);
    EXPECT_EQ(value, 1);

    // Bad arguments give an empty handle instead of an exception, so calling code can go on
    // chaining setters on it.
    Tween noGetter = tween::To<float>(
        nullptr, [](float) {}, 1, 1);
    EXPECT_FALSE(noGetter.IsActive());
    Tween noTransform = tween::DOMove(nullptr, Vector3::one(), 1);
    EXPECT_FALSE(noTransform.IsActive());
    EXPECT_TRUE(log.Contains("DOMove needs a transform"));

    value = 0;
    FloatTo(1, -2);  // taken as 0: done in the first update
    World::Step();
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(log.Contains("duration of -2 s"));
}

TEST_F(TweenTest, ResetDropsEveryTweenWithoutCallbacks) {
    Tween t = FloatTo(1, 1).OnComplete([this] { ++completes; }).OnKill([this] { ++kills; });
    tween::Sequence s = tween::NewSequence().Append(FloatTo(2, 1));
    RunSeconds(0.2f);
    World::Reset();
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(s.IsActive());
    // The counters only ever go up, so a sum of 0 means that neither was raised. Unlike Kill, the
    // reset doesn't call OnKill.
    EXPECT_EQ(completes + kills, 0);
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 0);
}

}  // namespace
