/*
 * Forwards two startup stages to the save store and the application tracker and keeps no state of
 * its own.
 */
#include "core/runtime_initialize.h"

#include "core/application_tracker.h"
#include "core/save_service.h"

namespace Lumoworks::RuntimeInitialize {

void BeforeSplashScreen() {
    SaveSystem::SaveService::Initialize();
}

void BeforeSceneLoad() {
    ApplicationSystem::ApplicationTracker::Initialize();
}

}  // namespace Lumoworks::RuntimeInitialize
