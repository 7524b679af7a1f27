/*
 * Turns hold, move, lift and tap requests into simulated touches for one finger index. The down_
 * flag pairs each press with one release, sent at the last position given.
 */
#include "tools/finger.h"

#include "engine/ui/ui_rect_transform.h"
#include "touch/touch.h"

namespace tools {

void BotFinger::Hold(engine::Vector2 screenPosition) {
    if (down_) return;
    down_ = true;
    position_ = screenPosition;
    touch::Touch::SimulateDown(index_, screenPosition);
}

void BotFinger::Lift() {
    if (!down_) return;
    down_ = false;
    tapPending_ = false;
    touch::Touch::SimulateUp(index_, position_);
}

void BotFinger::MoveTo(engine::Vector2 screenPosition) {
    if (!down_ || tapPending_ || screenPosition == position_) return;
    position_ = screenPosition;
    touch::Touch::SimulateMove(index_, screenPosition);
}

void BotFinger::Tap(engine::Vector2 screenPosition) {
    if (down_) return;
    Hold(screenPosition);
    // Until Update sends the release, this flag makes MoveTo ignore the finger; a Lift in between
    // releases at once and clears it.
    tapPending_ = true;
}

void BotFinger::Tap(const engine::RectTransform& element) {
    Tap(ScreenCentre(element));
}

void BotFinger::Update() {
    // The press went in this frame; the release goes in the next.
    if (tapPending_) {
        tapPending_ = false;
        down_ = false;
        touch::Touch::SimulateUp(index_, position_);
    }
}

engine::Vector2 BotFinger::ScreenCentre(const engine::RectTransform& element) {
    engine::Vector3 corners[4];
    element.GetWorldCorners(corners);
    // Corners 0 and 2 lie diagonally opposite: (100, 40) and (300, 80) give (200, 60).
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

}  // namespace tools
