/*
 * Once per frame, switches the player camera off if the service's game-failed camera is on. A
 * missing camera, service or failed camera changes nothing, and an already disabled player camera
 * ends the check early.
 */
#include "content/minigames/bump/player_camera_hand_over.h"

#include "core/lumo.h"
#include "presentation/camera_service.h"
#include "vcam/virtual_camera_base.h"

namespace content {

void PlayerCameraHandOver::LateUpdate() {
    vcam::VirtualCameraBase* camera = playerCamera.get();
    if (!camera || !camera->enabled()) return;
    using Lumoworks::CameraSystem::CameraService;
    auto* cameras = Lumoworks::Lumo::HasService<CameraService>()
                        ? Lumoworks::Lumo::GetService<CameraService>()
                        : nullptr;
    vcam::VirtualCameraBase* failed = cameras ? cameras->GameFailedVirtualCamera() : nullptr;
    if (failed && failed->enabled()) camera->SetEnabled(false);
}

}  // namespace content
