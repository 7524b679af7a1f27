/*
 * Compares the marks with the running platform once, on Awake; with neither mark set, the object
 * is deactivated on every platform.
 */
#include "presentation/platform_dependency_handler.h"

#include "core/application_service.h"
#include "engine/core/game_object.h"

namespace Lumoworks::UISystem {

void PlatformDependencyHandler::Awake() {
    using ApplicationSystem::ApplicationService;
    const bool kept =
        (isIOS && ApplicationService::iOS()) || (isAndroid && ApplicationService::Android());
    if (!kept) gameObject()->SetActive(false);
}

}  // namespace Lumoworks::UISystem
