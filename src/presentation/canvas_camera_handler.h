#pragma once
// Gives its canvas the UI camera: the camera service's, else its own, else the camera tagged
// "UICamera".

#include "engine/core/component.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_canvas.h"

namespace Lumoworks::UISystem {

class CanvasCameraHandler : public engine::Component {
  public:
    // Editor-set.
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Camera> uiCamera;

    void Awake() override;
};

}  // namespace Lumoworks::UISystem
