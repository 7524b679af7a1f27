#pragma once
// A bot's finger on the screen: holds, lifts and taps through the same touch input a person's
// finger uses.

#include "engine/core/math.h"

namespace engine {
class RectTransform;
}

namespace tools {

class BotFinger {
  public:
    explicit BotFinger(int index) : index_(index) {}

    bool IsDown() const { return down_; }
    void Hold(engine::Vector2 screenPosition);
    void Lift();
    // Slides a finger that is down to the position; nothing while it is up or tapping.
    void MoveTo(engine::Vector2 screenPosition);
    // A press this frame and the release the next: Update must be called every frame.
    void Tap(engine::Vector2 screenPosition);
    // A tap on the middle of the element.
    void Tap(const engine::RectTransform& element);
    bool IsTapping() const { return tapPending_; }
    void Update();

    // The middle of the element on the screen.
    static engine::Vector2 ScreenCentre(const engine::RectTransform& element);

  private:
    int index_;
    bool down_ = false;
    bool tapPending_ = false;
    engine::Vector2 position_;
};

}  // namespace tools
