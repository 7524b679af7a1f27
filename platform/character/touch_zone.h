#pragma once
// An on-screen zone that turns a finger dragged inside it into a 2D vector: the drag from where
// the finger pressed, in the zone's own units, divided by the radius and held to length 1. The
// output event carries the vector on every drag step and zero on release. The zone needs a
// rect transform and a graphic that takes raycasts (an image, even a clear one); it follows the
// first finger that presses it until that finger lifts.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/ui/ui_pointer_events.h"

namespace character {

class TouchZone : public engine::Component,
                  public engine::IPointerDownHandler,
                  public engine::IDragHandler,
                  public engine::IPointerUpHandler {
  public:
    // The drag, in the zone's local units, that reads as full deflection.
    float radius() const { return radius_; }
    void SetRadius(float radius);

    // The output event.
    engine::Event<engine::Vector2>& onMove() { return onMove_; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    // A finger held while the zone turns off counts as released.
    void OnDisable() override;

  private:
    // Where the screen point lies in the zone's rectangle; false when it cannot be placed.
    bool LocalPoint(const engine::PointerEventData& eventData, engine::Vector2& local) const;
    void Release();

    float radius_ = 100.0f;
    engine::Event<engine::Vector2> onMove_;
    bool held_ = false;
    int pointerId_ = 0;
    engine::Vector2 start_;
};

}  // namespace character
