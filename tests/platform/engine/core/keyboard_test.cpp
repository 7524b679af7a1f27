/*
 * Drives simulated key input through World::Step and compares the held, down and up flags that
 * come out. Input is queued by the Simulate calls and takes effect in the next step, so each test
 * queues, steps and then reads. Key state sits behind static calls and outlives a single step; the
 * last test shows that World::Reset clears both that state and the queue.
 */
#include "engine/core/keyboard.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "support/world_fixture.h"

namespace {

using engine::Keyboard;
using engine::KeyCode;
using engine::LogCapture;
using engine::World;

struct Flags {
    bool held, down, up;
    friend bool operator==(const Flags&, const Flags&) = default;
};

// The calls must stay in the field order of Flags: all three are bool, so a swap would compile.
Flags Read(KeyCode key) {
    return {Keyboard::GetKey(key), Keyboard::GetKeyDown(key), Keyboard::GetKeyUp(key)};
}

// Reads the key in its update and presses another one for the next frame.
class KeyWatcher : public engine::Component {
  public:
    void Update() override {
        seen.push_back(Read(KeyCode::Space));
        // The down flag lasts one frame, so a held Space queues Return once and not in each
        // update.
        if (Keyboard::GetKeyDown(KeyCode::Space)) Keyboard::SimulateKeyDown(KeyCode::Return);
    }
    std::vector<Flags> seen;
};

class KeyboardTest : public testsupport::WorldTest {};

TEST_F(KeyboardTest, AKeyIsDownForOneFrameHeldUntilReleasedThenUpForOneFrame) {
    Keyboard::SimulateKeyDown(KeyCode::A);
    EXPECT_EQ(Read(KeyCode::A), (Flags{false, false, false}));  // waits for the next frame
    World::Step();
    EXPECT_EQ(Read(KeyCode::A), (Flags{true, true, false}));
    EXPECT_EQ(Read(KeyCode::B), (Flags{false, false, false}));
    // No input arrives in this frame, so the down flag lapses while held stays.
    World::Step();
    EXPECT_EQ(Read(KeyCode::A), (Flags{true, false, false}));

    Keyboard::SimulateKeyUp(KeyCode::A);
    World::Step();
    EXPECT_EQ(Read(KeyCode::A), (Flags{false, false, true}));
    World::Step();
    EXPECT_EQ(Read(KeyCode::A), (Flags{false, false, false}));
}

TEST_F(KeyboardTest, APressAndAReleaseInOneFrameRaiseBothFlags) {
    Keyboard::SimulateKeyDown(KeyCode::F12);
    Keyboard::SimulateKeyUp(KeyCode::F12);
    // The key ends the frame released, yet the down flag still reports the tap, so a quick press
    // is not lost to code that polls once per frame.
    World::Step();
    EXPECT_EQ(Read(KeyCode::F12), (Flags{false, true, true}));
    World::Step();
    EXPECT_EQ(Read(KeyCode::F12), (Flags{false, false, false}));
}

TEST_F(KeyboardTest, UpdatesSeeTheFrameInputAndTheirOwnInputWaits) {
    auto* watcher = engine::GameObject::Create("watcher")->AddComponent<KeyWatcher>();
    // This step records seen[0] without input; the press then lands in seen[1], and seen[2] shows
    // Space held only.
    World::Step();
    Keyboard::SimulateKeyDown(KeyCode::Space);
    World::Step();
    World::Step();
    ASSERT_EQ(watcher->seen.size(), 3u);
    EXPECT_EQ(watcher->seen[1], (Flags{true, true, false}));
    EXPECT_EQ(watcher->seen[2], (Flags{true, false, false}));
    EXPECT_TRUE(Keyboard::GetKeyDown(KeyCode::Return));  // pressed in the update before
}

TEST_F(KeyboardTest, InputOutOfOrderWarnsAndIsIgnored) {
    LogCapture log;
    Keyboard::SimulateKeyUp(KeyCode::Alpha3);
    Keyboard::SimulateKeyDown(KeyCode::BackQuote);
    Keyboard::SimulateKeyDown(KeyCode::BackQuote);
    // Unknown codes are reported by the call itself, so their warnings are expected before the
    // step. Order can be judged only against the key's state, so those warnings are looked for
    // after it.
    Keyboard::SimulateKeyDown(static_cast<KeyCode>(-1));
    Keyboard::SimulateKeyUp(static_cast<KeyCode>(1000));
    EXPECT_TRUE(log.Contains("Keyboard: unknown key code -1; ignored"));
    EXPECT_TRUE(log.Contains("Keyboard: unknown key code 1000; ignored"));
    World::Step();
    EXPECT_TRUE(log.Contains("Keyboard: Alpha3 released while not held; ignored"));
    EXPECT_TRUE(log.Contains("Keyboard: BackQuote pressed again while held; ignored"));
    EXPECT_EQ(Read(KeyCode::Alpha3), (Flags{false, false, false}));
    // The ignored second press leaves the first one in force.
    EXPECT_EQ(Read(KeyCode::BackQuote), (Flags{true, true, false}));
    EXPECT_EQ(Read(static_cast<KeyCode>(1000)), (Flags{false, false, false}));
}

TEST_F(KeyboardTest, ResetLetsEveryKeyGoAndDropsQueuedInput) {
    Keyboard::SimulateKeyDown(KeyCode::Escape);
    World::Step();
    // Escape is already held and Tab is still queued, so the reset has both kinds of state to
    // clear.
    Keyboard::SimulateKeyDown(KeyCode::Tab);
    World::Reset();
    EXPECT_EQ(Read(KeyCode::Escape), (Flags{false, false, false}));
    World::Step();
    EXPECT_EQ(Read(KeyCode::Escape), (Flags{false, false, false}));
    EXPECT_EQ(Read(KeyCode::Tab), (Flags{false, false, false}));
}

}  // namespace
