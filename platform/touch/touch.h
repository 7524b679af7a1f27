#pragma once
// Global fingers: a down event when a finger touches, an update event every frame for every
// finger that is down, and an up event when it lifts. Fingers come from scripted input (tests,
// bots) or the on-screen backend, through the Simulate calls; they take effect in the next
// frame's input phase, in the order they were made. Each press, move and release also goes to
// the UI's event system, so buttons react to the same fingers.

#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "touch/finger.h"

namespace touch {

class Touch {
  public:
    // Raised after the UI has seen the press, so isOverGui tells whether it landed on the UI.
    static engine::Event<const Finger&>& OnFingerDown();
    // Once a frame for each finger that is down, after the frame's presses, moves and releases.
    static engine::Event<const Finger&>& OnFingerUpdate();
    // Raised with the finger as it was last, tap flag set.
    static engine::Event<const Finger&>& OnFingerUp();

    // The fingers that are down, in the order they were pressed.
    static const std::vector<Finger>& Fingers();

    // A press of a finger that is already down, or a move or release of one that is not, logs a
    // warning when it comes to be processed and is ignored.
    static void SimulateDown(int index, engine::Vector2 screenPosition);
    static void SimulateMove(int index, engine::Vector2 screenPosition);
    static void SimulateUp(int index, engine::Vector2 screenPosition);

    // A release within this many seconds that stayed within kTapPixels of its start is a tap.
    static constexpr float kTapSeconds = 0.2f;
    static constexpr float kTapPixels = 10.0f;
};

}  // namespace touch
