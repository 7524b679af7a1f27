#pragma once
// Scales the UI drag threshold to the screen's density.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/event_system.h"

namespace Lumoworks::Utilities {

class AdaptingEventSystemDragThreshold : public engine::Component {
  public:
    engine::Ref<engine::EventSystem> eventSystem;
    int referenceDPI = 100;
    float referencePixelDrag = 8;
    bool runOnAwake = true;

    void Awake() override;
    void UpdatePixelDrag(float screenDpi);
};

}  // namespace Lumoworks::Utilities
