// The shine sweeps from start to end over its duration, pauses, and sweeps again until its object
// is destroyed.

#include "framework/loading/progress_bar_shine_effect.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/ui_rect_transform.h"
#include "support/world_fixture.h"

namespace {

using engine::GameObject;
using engine::World;
using Lumoworks::Framework::ProgressBarShineEffect;

// At 0.05 s a frame, the 0.75 s sweep takes 15 frames and the 0.15 s pause takes 3.
constexpr float kFrame = 0.05f;

class ProgressBarShineEffectTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        World::SetVirtualFrameTime(kFrame);
        object = GameObject::CreateWith<engine::RectTransform>("Shine");
        rect = dynamic_cast<engine::RectTransform*>(object->transform());
        // The height is not zero, so a sweep that wrote y as well as x would show in the last
        // check of the first test.
        rect->SetAnchoredPosition({0, 12});
        shine = object->AddComponent<ProgressBarShineEffect>();
    }

    float X() const { return rect->anchoredPosition().x; }

    GameObject* object = nullptr;
    engine::RectTransform* rect = nullptr;
    ProgressBarShineEffect* shine = nullptr;
};

TEST_F(ProgressBarShineEffectTest, SweepsPausesAndSweepsAgainKeepingItsHeight) {
    EXPECT_EQ(shine->start, -320);
    EXPECT_EQ(shine->end, 320);
    EXPECT_FLOAT_EQ(shine->traverseDuration, 0.75f);
    EXPECT_FLOAT_EQ(shine->loopDelay, 0.15f);

    // One step gives x = -320 + 640 * 0.05 / 0.75, about -277.3.
    World::Step();  // starts: the first frame's time is on the timer
    float timer = kFrame;
    EXPECT_NEAR(X(), engine::Mathf::Lerp(-320, 320, timer / 0.75f), 1e-3f);
    // The small margin absorbs the rounding of fifteen additions of 0.05, which could otherwise
    // add a step that belongs to the pause.
    while (timer < 0.75f - 1e-4f) {
        World::Step();
        timer += kFrame;
        EXPECT_NEAR(X(), engine::Mathf::Lerp(-320, 320, timer / 0.75f), 1e-3f) << timer;
    }
    EXPECT_NEAR(X(), 320, 1e-3f);

    // The pause: the shine waits at the end.
    const float pauseStart = engine::Time::time();
    // The sweep ends at 320 and its first frame lies near -277, so the sign of x tells a restart.
    // The assertion keeps a shine that never restarts from hanging the test.
    while (X() > 0) {
        ASSERT_LT(engine::Time::time() - pauseStart, 1.0f);
        World::Step();
    }
    const float paused = engine::Time::time() - pauseStart;
    EXPECT_GE(paused, 0.15f);
    EXPECT_LE(paused, 0.15f + 2.5f * kFrame);
    EXPECT_NEAR(X(), engine::Mathf::Lerp(-320, 320, kFrame / 0.75f), 1e-3f)
        << "the next sweep starts again";
    EXPECT_EQ(rect->anchoredPosition().y, 12);
}

TEST_F(ProgressBarShineEffectTest, StopsWithItsObject) {
    World::RunFrames(3);
    engine::Destroy(object);
    // Thirty frames are 1.5 s, longer than the 0.9 s of a sweep and its pause, so a loop that
    // outlived the object would have had to move it again.
    World::RunFrames(30);  // nothing left to move; must not touch the freed object
    EXPECT_EQ(GameObject::Find("Shine"), nullptr);
}

TEST_F(ProgressBarShineEffectTest, GoesOnAfterItsObjectWasInactive) {
    World::RunFrames(2);
    object->SetActive(false);
    World::RunFrames(3);
    // The position is read after the inactive frames, so the check below counts only movement that
    // follows reactivation.
    const float before = X();
    object->SetActive(true);
    World::Step();
    EXPECT_NE(X(), before) << "the sweep goes on";
}

}  // namespace
