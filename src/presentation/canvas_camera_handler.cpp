/*
 * Sets the world camera of a canvas once, on waking, and does nothing when there is no canvas.
 */
#include "presentation/canvas_camera_handler.h"

#include "core/lumo.h"
#include "engine/core/game_object.h"
#include "presentation/camera_service.h"

namespace Lumoworks::UISystem {

void CanvasCameraHandler::Awake() {
    if (!canvas) canvas = GetComponent<engine::Canvas>();
    if (!canvas) return;
    // A registered service decides alone: its answer is used even if it is null, and the uiCamera
    // set here is not consulted.
    if (Lumo::HasService<CameraSystem::CameraService>()) {
        canvas->SetWorldCamera(Lumo::GetService<CameraSystem::CameraService>()->UICamera());
        return;
    }
    if (!uiCamera)
        if (engine::GameObject* tagged = engine::GameObject::FindWithTag("UICamera"))
            uiCamera = tagged->GetComponent<engine::Camera>();
    canvas->SetWorldCamera(uiCamera.get());
}

}  // namespace Lumoworks::UISystem
