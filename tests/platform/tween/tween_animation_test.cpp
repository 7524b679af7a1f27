/*
 * Steps a world frame by frame to check a component that builds a tween from authored settings.
 * The fixture's Animation() creates the object and component and hands over the settings before a
 * frame runs. The test then poses the object, lets time pass and reads the transform back. The
 * tween is made when the component starts or at the first control call, and later settings are
 * refused, so the settings have to come first. Two parameterized suites cover the tweened
 * properties and the ways a running animation can be destroyed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "support/world_fixture.h"
#include "tween/tween_animation.h"
#include "tween/tweens.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using engine::World;
using tween::Ease;
using tween::LoopType;
using tween::TweenAnimation;
using tween::TweenAnimationSettings;
using tween::TweenProperty;
using tween::TweenValueMode;
using tween::Tweens;

// Time passes in frames of 1/60 s: 0.35 s is 21 frames. Rounding keeps a product just below a
// whole number from losing a frame.
void RunSeconds(float seconds) {
    World::RunFrames(std::lround(seconds * 60));
}

// The tolerance is tighter than it looks for long moves: 10 units in one second is 0.17 a frame,
// so one frame off fails, while a 2-unit move (0.033 a frame) would still pass.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.05f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.05f) << what;
    EXPECT_NEAR(actual.z, expected.z, 0.05f) << what;
}

class TweenAnimationTest : public testsupport::WorldTest {
  protected:
    // A linear one-second move of the local x from 0 to 2.
    TweenAnimation* Animation(TweenAnimationSettings settings = Slide()) {
        // A second call in one test makes another object and points go and animation at it; the
        // earlier object is not destroyed here.
        go = GameObject::Create("bar");
        animation = go->AddComponent<TweenAnimation>();
        animation->SetSettings(std::move(settings));
        return animation;
    }
    static TweenAnimationSettings Slide() {
        // Duration, property, mode, loop count and auto play are left at the defaults of the
        // settings, so a changed default shows up in many of the expected numbers here.
        TweenAnimationSettings s;
        s.value = {2, 0, 0};
        s.ease = Ease::Linear;
        return s;
    }
    float X() const { return go->transform()->localPosition().x; }

    // Both are null until Animation() runs, and X() reads through go.
    GameObject* go = nullptr;
    TweenAnimation* animation = nullptr;
};

// What the authored tween does to the transform, half way and at the end.
struct ValueCase {
    // Also becomes the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    std::string name;
    TweenProperty property;
    TweenValueMode mode;
    Vector3 value;
    tween::RotateMode rotateMode;
    // Expected after 0.5 s; atEnd is compared at 1.1 s, just past the end.
    Vector3 atHalf;
    Vector3 atEnd;
};

// The value a case looks at: rotations as where they turn the x axis.
Vector3 Read(const Transform* t, TweenProperty property) {
    switch (property) {
        case TweenProperty::Position:
            return t->position();
        case TweenProperty::LocalPosition:
            return t->localPosition();
        case TweenProperty::Rotation:
            // A direction reads the same at 0 and 360 degrees, where the angles differ. A turn
            // about the x axis itself would not show.
            return t->rotation() * Vector3(1, 0, 0);
        case TweenProperty::LocalRotation:
            return t->localRotation() * Vector3(1, 0, 0);
        case TweenProperty::Scale:
            break;
    }
    return t->localScale();
}

// WithParamInterface adds GetParam() without a second test base class, which TestWithParam would
// bring in beside the fixture's own.
class TweenAnimationValueTest : public TweenAnimationTest,
                                public ::testing::WithParamInterface<ValueCase> {};

TEST_P(TweenAnimationValueTest, RunsTheAuthoredPropertyToFromOrBy) {
    const ValueCase& c = GetParam();
    GameObject* parent = GameObject::Create("parent");
    // The offset tells world from local values: the object starts at (1, 10, 0) in the world but
    // at (1, 0, 0) locally.
    parent->transform()->SetPosition({0, 10, 0});
    TweenAnimationSettings s;
    s.property = c.property;
    s.mode = c.mode;
    s.value = c.value;
    s.rotateMode = c.rotateMode;
    s.ease = Ease::Linear;
    Animation(s);
    go->transform()->SetParent(parent->transform(), false);
    // Posed after the settings are given, because the tween takes its start value when it starts.
    // Read any earlier, LocalPositionTo would run from 0 and be at 1.5 half way instead of 2.
    go->transform()->SetLocalPosition({1, 0, 0});
    RunSeconds(0.5f);
    ExpectNear(Read(go->transform(), c.property), c.atHalf, c.name + " half way");
    RunSeconds(0.6f);
    ExpectNear(Read(go->transform(), c.property), c.atEnd, c.name + " at the end");
}

// The numbers follow from the pose set above. PositionBy adds (0, 2, 0) to the world start (1, 10,
// 0), so it passes (1, 11, 0). ScaleFrom begins at 3 and returns to the object's own scale 1,
// passing 2. RotationTo is at 45 degrees half way, which turns the x axis to (0.7071, 0.7071, 0).
INSTANTIATE_TEST_SUITE_P(
    Values, TweenAnimationValueTest,
    ::testing::Values(
        ValueCase{"LocalPositionTo", TweenProperty::LocalPosition, TweenValueMode::To,
                  {3, 0, 0}, tween::RotateMode::Shortest, {2, 0, 0}, {3, 0, 0}},
        ValueCase{"PositionTo", TweenProperty::Position, TweenValueMode::To, {1, 0, 0},
                  tween::RotateMode::Shortest, {1, 5, 0}, {1, 0, 0}},
        ValueCase{"PositionBy", TweenProperty::Position, TweenValueMode::By, {0, 2, 0},
                  tween::RotateMode::Shortest, {1, 11, 0}, {1, 12, 0}},
        ValueCase{"ScaleFrom", TweenProperty::Scale, TweenValueMode::From, {3, 3, 3},
                  tween::RotateMode::Shortest, {2, 2, 2}, {1, 1, 1}},
        // A full turn by the euler angles: half way it faces back.
        ValueCase{"LocalRotationByAFullTurn", TweenProperty::LocalRotation, TweenValueMode::By,
                  {0, 360, 0}, tween::RotateMode::Beyond360, {-1, 0, 0}, {1, 0, 0}},
        ValueCase{"RotationTo", TweenProperty::Rotation, TweenValueMode::To, {0, 0, 90},
                  tween::RotateMode::Shortest, {0.7071f, 0.7071f, 0}, {0, 1, 0}}),
    [](const ::testing::TestParamInfo<ValueCase>& info) { return info.param.name; });

TEST_F(TweenAnimationTest, WithoutAutoPlayItWaitsForPlay) {
    TweenAnimationSettings s = Slide();
    s.autoPlay = false;
    Animation(s);
    RunSeconds(1);
    EXPECT_EQ(X(), 0);
    EXPECT_FALSE(animation->IsPlaying());
    animation->Play();
    RunSeconds(0.5f);
    // 30 frames of 0.033 each. The tolerance is below one frame's step, so the second spent
    // waiting must not count.
    EXPECT_NEAR(X(), 1, 0.03f);
}

TEST_F(TweenAnimationTest, PauseKeepsTheProgressAndPlayGoesOnFromIt) {
    Animation();
    RunSeconds(0.4f);
    animation->Pause();
    float paused = X();
    EXPECT_NEAR(paused, 0.8f, 0.05f);
    RunSeconds(1);
    EXPECT_EQ(X(), paused);
    EXPECT_FALSE(animation->IsPlaying());
    animation->Play();
    EXPECT_TRUE(animation->IsPlaying());
    RunSeconds(0.3f);
    // 18 frames add 0.6 to the paused value. Had the paused second counted, x would already be at
    // 2.
    EXPECT_NEAR(X(), paused + 0.6f, 0.03f);
    RunSeconds(1);
    EXPECT_EQ(X(), 2);
}

TEST_F(TweenAnimationTest, LoopsRunAsAuthored) {
    TweenAnimationSettings s = Slide();
    s.loops = 3;
    s.loopType = LoopType::Yoyo;
    Animation(s);
    RunSeconds(1.5f);
    // Loop one goes from 0 to 2, loop two comes back and is at 1 after 1.5 s, and loop three ends
    // on 2 at 3 s.
    EXPECT_NEAR(X(), 1, 0.05f) << "half way back in the second loop";
    RunSeconds(2);
    EXPECT_EQ(X(), 2) << "an odd count of yoyo loops ends on the value";
    EXPECT_TRUE(animation->tween().IsActive()) << "kept after it completes";

    // Endless restarts.
    s.loops = -1;
    s.loopType = LoopType::Restart;
    Animation(s);
    // Ten whole loops and a quarter of the eleventh: 0.25 * 2 = 0.5.
    RunSeconds(10.25f);
    EXPECT_NEAR(X(), 0.5f, 0.05f);
}

TEST_F(TweenAnimationTest, RestartRewindAndComplete) {
    TweenAnimationSettings s = Slide();
    s.delay = 0.5f;
    Animation(s);
    RunSeconds(0.4f);
    EXPECT_EQ(X(), 0) << "still in the delay";
    RunSeconds(0.6f);
    EXPECT_NEAR(X(), 1, 0.05f);

    // Puts the start value back within the call; no frame runs before the check.
    animation->Rewind();
    EXPECT_EQ(X(), 0);
    RunSeconds(1);
    EXPECT_EQ(X(), 0) << "rewound tweens stay paused";

    // Jumps to the end value within the call, even from the paused state.
    animation->Complete();
    EXPECT_EQ(X(), 2);
    animation->Play();
    RunSeconds(1);
    EXPECT_EQ(X(), 2) << "a completed tween does not play again";

    animation->Restart();
    RunSeconds(0.4f);
    EXPECT_EQ(X(), 0) << "the restart waits for the delay again";
    // 0.75 s since the restart, less the 0.5 s delay, leaves 0.25 s of movement.
    RunSeconds(0.35f);
    EXPECT_NEAR(X(), 0.5f, 0.05f);
}

TEST_F(TweenAnimationTest, AControlCallBeforeItStartsMakesTheTween) {
    TweenAnimationSettings s = Slide();
    s.autoPlay = false;
    Animation(s);
    // No frame has run yet, so Play has to make the tween itself.
    animation->Play();
    World::RunFrames(1);
    EXPECT_GT(X(), 0);
    // Has to exist before SetSettings to catch its warning. The text it looks for contains the
    // object name given in Animation().
    engine::LogCapture capture;
    TweenAnimationSettings other = Slide();
    other.value = {-5, 0, 0};
    animation->SetSettings(other);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning,
                            "TweenAnimation on 'bar': its tween is made; the settings stay"),
              1);
    RunSeconds(1);
    EXPECT_EQ(X(), 2);
}

TEST_F(TweenAnimationTest, ItsIdPlaysIt) {
    TweenAnimationSettings s = Slide();
    s.autoPlay = false;
    s.id = "bar spin";
    Animation(s);
    // The id is looked up among existing tweens, and no control call has made one here, so the
    // component gets a frame to start.
    World::RunFrames(1);
    EXPECT_EQ(Tweens::Play("bar spin"), 1);
    RunSeconds(0.5f);
    EXPECT_NEAR(X(), 1, 0.05f);
}

// How the animation's object or the animation itself goes.
struct EndCase {
    std::string name;
    std::function<void(GameObject*, TweenAnimation*)> end;
    // False when the object itself is destroyed: go then dangles and X() must not be called.
    bool objectStays;
};

class TweenAnimationEndTest : public TweenAnimationTest,
                              public ::testing::WithParamInterface<EndCase> {};

TEST_P(TweenAnimationEndTest, NothingActsOnceItIsGone) {
    TweenAnimationSettings s = Slide();
    // An endless tween cannot finish by itself, so a count of 0 can only come from the
    // destruction.
    s.loops = -1;
    Animation(s);
    RunSeconds(0.25f);
    ASSERT_EQ(Tweens::TotalTweens(), 1);
    GetParam().end(go, animation);
    // The count is taken after a frame, so the tween need not be gone within the Destroy call
    // itself.
    World::RunFrames(1);
    EXPECT_EQ(Tweens::TotalTweens(), 0) << GetParam().name;
    if (!GetParam().objectStays) return;
    float x = X();
    RunSeconds(1);
    EXPECT_EQ(X(), x) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Ends, TweenAnimationEndTest,
    ::testing::Values(EndCase{"DestroyTheObject",
                              [](GameObject* go, TweenAnimation*) { engine::Destroy(go); }, false},
                      EndCase{"DestroyTheComponent",
                              [](GameObject*, TweenAnimation* a) { engine::Destroy(a); }, true}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return info.param.name; });

}  // namespace
