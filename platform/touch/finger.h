#pragma once
// One finger on the screen, as the touch events report it.

#include "engine/core/math.h"

namespace touch {

struct Finger {
    // The finger's number while it is down (touches from 0; the on-screen backend's mouse is
    // negative). The UI sees it as the pointer of the same id.
    int index = 0;
    // Screen pixels, (0, 0) at the bottom-left.
    engine::Vector2 screenPosition;
    engine::Vector2 startScreenPosition;
    // Where it was at the previous frame (at the press, on its first frame).
    engine::Vector2 lastScreenPosition;
    // screenPosition - lastScreenPosition.
    engine::Vector2 screenDelta;
    // Seconds of unscaled time since the press.
    float age = 0.0f;
    // The press started over a UI element.
    bool isOverGui = false;
    // On release: a short press that stayed near its start.
    bool tap = false;
};

}  // namespace touch
