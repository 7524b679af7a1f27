/*
 * Feeds simulated presses, moves and releases to the touch system and checks the finger events
 * that come out of the next world step. The fixture listens to the three events, notes each as a
 * word with the finger's index, and keeps a copy of the last finger reported. Tests then compare
 * the order in events and the details in last. Simulated input is only queued, so nothing is
 * reported before World::Step().
 */
#include "touch/touch.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "support/ui_fixture.h"

namespace {

using engine::LogCapture;
using engine::Vector2;
using engine::World;
using touch::Finger;
using touch::Touch;
using Log = std::vector<std::string>;

class TouchTest : public uitest::UiTest {
  protected:
    // World::Reset() drops these subscriptions, so a test that resets the world gets no more
    // entries in events.
    void SetUp() override {
        UiTest::SetUp();
        Touch::OnFingerDown().Subscribe([this](const Finger& f) { Record("down", f); });
        Touch::OnFingerUpdate().Subscribe([this](const Finger& f) { Record("update", f); });
        Touch::OnFingerUp().Subscribe([this](const Finger& f) { Record("up", f); });
    }
    void Record(const char* event, const Finger& finger) {
        events.push_back(std::string(event) + " " + std::to_string(finger.index));
        // Kept as a copy because a released finger leaves Touch::Fingers(), while tests still read
        // its final state.
        last = finger;
    }
    // A button with an image covering the box, counting its clicks.
    engine::Button* MakeButton(float x, float y, float size) {
        engine::RectTransform* rect =
            uitest::MakeBox("button", canvas->transform(), x, y, size, size);
        rect->gameObject()->AddComponent<engine::Image>();
        auto* button = rect->gameObject()->AddComponent<engine::Button>();
        button->onClick().Subscribe([this] { ++clicks; });
        return button;
    }

    Log events;
    Finger last;
    int clicks = 0;
    engine::Canvas* canvas = nullptr;
};

TEST_F(TouchTest, AFingerIsDownThenUpdatedEachFrameThenUp) {
    Touch::SimulateDown(0, {100, 200});
    EXPECT_TRUE(events.empty());  // input takes effect in the next frame's input phase
    World::Step();
    EXPECT_EQ(events, (Log{"down 0", "update 0"}));
    uitest::ExpectNear(last.startScreenPosition, {100, 200});
    EXPECT_FLOAT_EQ(last.age, 0.0f);
    ASSERT_EQ(Touch::Fingers().size(), 1u);

    Touch::SimulateMove(0, {110, 200});
    // Two moves before one step are merged: the frame sees only the last position, and one update
    // is reported for it.
    Touch::SimulateMove(0, {130, 190});
    World::Step();
    World::Step();
    EXPECT_EQ(events, (Log{"down 0", "update 0", "update 0", "update 0"}));
    uitest::ExpectNear(last.screenPosition, {130, 190});
    uitest::ExpectNear(last.screenDelta, {0, 0});  // nothing moved in the last frame
    // Age starts at 0 in the frame of the press, so two more frames of 1/60 s give 2/60.
    EXPECT_NEAR(last.age, 2.0f / 60.0f, 1e-5f);

    Touch::SimulateMove(0, {140, 180});
    Touch::SimulateUp(0, {150, 180});
    World::Step();
    EXPECT_EQ(events.back(), "up 0");
    uitest::ExpectNear(last.screenPosition, {150, 180});
    uitest::ExpectNear(last.lastScreenPosition, {130, 190});
    // The delta runs from the position of the previous frame to the release: 150 - 130 = 20 and
    // 180 - 190 = -10. The move to (140, 180) in the same frame leaves no trace of its own.
    uitest::ExpectNear(last.screenDelta, {20, -10});
    uitest::ExpectNear(last.startScreenPosition, {100, 200});
    EXPECT_FALSE(last.tap);
    EXPECT_TRUE(Touch::Fingers().empty());
    // A further step must not report the released finger again.
    World::Step();
    EXPECT_EQ(events.back(), "up 0");
}

TEST_F(TouchTest, EveryHeldFingerIsUpdatedInPressOrder) {
    // The higher index is pressed first, so the expected order can't be mistaken for one sorted by
    // index.
    Touch::SimulateDown(3, {10, 10});
    Touch::SimulateDown(1, {20, 20});
    World::Step();
    events.clear();
    World::Step();
    EXPECT_EQ(events, (Log{"update 3", "update 1"}));
    events.clear();
    Touch::SimulateUp(3, {10, 10});
    World::Step();
    // In its last frame a finger gets "up" in place of "update", while the other one is still
    // updated.
    EXPECT_EQ(events, (Log{"up 3", "update 1"}));
}

struct TapCase {
    const char* name;
    int frames;  // held before the release
    Vector2 release;
    bool tap;
};

// Adds the table of cases to the touch fixture, so each case runs as a test of its own with a
// fresh set of events.
class TouchTapTest : public TouchTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TouchTapTest, TapsAreShortAndStayNearTheirStart) {
    Touch::SimulateDown(0, {300, 300});
    // With 0 frames nothing is stepped here, so press and release arrive together in the step
    // below and must still count as a tap.
    World::RunFrames(GetParam().frames);
    Touch::SimulateUp(0, GetParam().release);
    World::Step();
    ASSERT_EQ(events.back(), "up 0");
    EXPECT_EQ(last.tap, GetParam().tap);
}

// The cases lie on both sides of the limits: about 8.5 units from the start is still near but 20
// is not, and 6 frames (0.1 s) are short but 30 (0.5 s) are too long. The names become part of the
// test names, where GoogleTest accepts no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, TouchTapTest,
                         ::testing::Values(TapCase{"SameFrame", 0, {300, 300}, true},
                                           TapCase{"ShortAndNear", 6, {306, 306}, true},
                                           TapCase{"MovedAway", 6, {320, 300}, false},
                                           TapCase{"HeldTooLong", 30, {300, 300}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TouchTest, PressesOnTheUiAreFlaggedAndReachTheButtons) {
    MakeEventSystem();
    canvas = MakeCanvas();
    MakeButton(100, 100, 100);

    Touch::SimulateDown(0, {150, 150});
    Touch::SimulateUp(0, {150, 150});
    // Press and release fall in one frame, and the button must still get its click.
    World::Step();
    EXPECT_TRUE(last.isOverGui);
    EXPECT_EQ(clicks, 1);

    // A press off the UI stays off it even when dragged onto a button.
    Touch::SimulateDown(0, {500, 500});
    // This step lets the press take effect off the button before the drag, as the flag is settled
    // by where the finger went down.
    World::Step();
    EXPECT_FALSE(last.isOverGui);
    Touch::SimulateMove(0, {150, 150});
    Touch::SimulateUp(0, {150, 150});
    World::Step();
    EXPECT_FALSE(last.isOverGui);

    // And one that started on a button keeps the flag when dragged off.
    Touch::SimulateDown(1, {150, 150});
    Touch::SimulateMove(1, {600, 600});
    World::Step();
    EXPECT_TRUE(last.isOverGui);
    Touch::SimulateUp(1, {600, 600});
    World::Step();
    EXPECT_TRUE(last.isOverGui);
    // Still the one click from the first tap: neither dragging onto the button nor dragging off it
    // counts as another.
    EXPECT_EQ(clicks, 1);
}

TEST_F(TouchTest, WithoutAnEventSystemNothingIsOverTheUi) {
    Touch::SimulateDown(0, {150, 150});
    World::Step();
    EXPECT_FALSE(last.isOverGui);
}

TEST_F(TouchTest, InputOutOfOrderWarnsAndIsIgnored) {
    // Stands before the input is fed, so warnings are caught whether they come from the calls or
    // from the step.
    LogCapture log;
    Touch::SimulateMove(2, {1, 1});
    Touch::SimulateUp(2, {1, 1});
    Touch::SimulateDown(0, {5, 5});
    Touch::SimulateDown(0, {9, 9});
    World::Step();
    EXPECT_TRUE(log.Contains("Touch: finger 2 moved while not down; ignored"));
    EXPECT_TRUE(log.Contains("Touch: finger 2 released while not down; ignored"));
    EXPECT_TRUE(log.Contains("Touch: finger 0 pressed again while down; ignored"));
    EXPECT_EQ(events, (Log{"down 0", "update 0"}));
    // The refused second press must not move the finger to (9, 9).
    uitest::ExpectNear(last.screenPosition, {5, 5});
}

TEST_F(TouchTest, AFaultyListenerLeavesTheOthersAndLaterFingers) {
    // Added after the fixture's own listener, and it throws for finger 0 only. Finger 1 must still
    // be reported, and the updates must still follow.
    Touch::OnFingerDown().Subscribe([](const Finger& f) {
        if (f.index == 0) throw std::runtime_error("boom");
    });
    LogCapture log;
    Touch::SimulateDown(0, {1, 1});
    Touch::SimulateDown(1, {2, 2});
    World::Step();
    EXPECT_TRUE(log.Contains("Touch: exception in an OnFingerDown listener: boom"));
    EXPECT_EQ(events, (Log{"down 0", "down 1", "update 0", "update 1"}));
}

TEST_F(TouchTest, ListenersMayFeedInputForTheNextFrame) {
    // Called while events are being sent out. The release has to be queued for the next frame, so
    // the current one still ends with "update 0".
    Touch::OnFingerDown().Subscribe([](const Finger& f) { Touch::SimulateUp(f.index, {0, 0}); });
    Touch::SimulateDown(0, {1, 1});
    World::Step();
    EXPECT_EQ(events, (Log{"down 0", "update 0"}));
    World::Step();
    EXPECT_EQ(events.back(), "up 0");
}

TEST_F(TouchTest, ResetForgetsFingersAndListeners) {
    Touch::SimulateDown(0, {1, 1});
    World::Step();
    // Leaves a move waiting in the queue when the world is reset.
    Touch::SimulateMove(0, {2, 2});
    World::Reset();
    EXPECT_TRUE(Touch::Fingers().empty());
    events.clear();
    // Had the finger survived the reset, this press would be refused as a repeated one.
    Touch::SimulateDown(0, {1, 1});
    World::Step();
    EXPECT_TRUE(events.empty());
    // The finger is tracked again although events stays empty, so the silence comes from the
    // dropped listeners and not from lost input.
    EXPECT_EQ(Touch::Fingers().size(), 1u);
}

}  // namespace
