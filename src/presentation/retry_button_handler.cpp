/*
 * Asks the scene service for the game scene on the first click and ignores later clicks.
 */
#include "presentation/retry_button_handler.h"

#include "core/lumo.h"
#include "flow/scene_service.h"

namespace Lumoworks::UISystem {

void RetryButtonHandler::OnRetryButtonClick() {
    if (isClicked) return;
    isClicked = true;
    if (auto* scenes = Lumo::GetService<SceneService>()) scenes->LoadGameScene(true);
}

}  // namespace Lumoworks::UISystem
