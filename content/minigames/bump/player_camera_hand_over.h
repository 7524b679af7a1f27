#pragma once
// The level's player camera is live through play and stands aside for good once the camera
// service's game-failed camera comes on, as the round turns it on at its end.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace vcam {
class VirtualCameraBase;
}

namespace content {

class PlayerCameraHandOver : public engine::Component {
  public:
    engine::Ref<vcam::VirtualCameraBase> playerCamera;

    // Before the camera brain picks the live camera.
    void LateUpdate() override;
};

}  // namespace content
