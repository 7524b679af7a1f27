#pragma once
// The UI event system of a scene: routes pointer input to the UI and holds its drag threshold.

#include "engine/component.h"

namespace engine {

class EventSystem : public Component {
  public:
    // Pixels a pointer must move before a press becomes a drag.
    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels; }

    // The most recently enabled event system that is still enabled.
    static EventSystem* current();

    void OnEnable() override;
    void OnDisable() override;

  private:
    int pixelDragThreshold_ = 10;
};

}  // namespace engine
