/*
 * Applies run-wide settings when the service starts: the target frame rate, the tween library's
 * setup and a screen that never sleeps. The static methods answer platform questions and release
 * unused assets without a service instance.
 */
#include "core/application_service.h"

#include "engine/core/application.h"
#include "engine/io/resources.h"
#include "tween/tweens.h"

namespace Lumoworks::ApplicationSystem {

using engine::Application;

int ApplicationService::TargetFrameRate() {
    bool phone = engine::SystemInfo::deviceType() == engine::DeviceType::Handheld;
    // All three conditions must hold: a single-core phone 600 pixels wide gets 30, one 601 pixels
    // wide gets 60.
    bool slow =
        phone && engine::SystemInfo::processorCount() == 1 && engine::Screen::width() <= 600;
    return slow ? 30 : 60;
}

// The base's Init calls this once per instance, after registration and even if that was refused as
// a duplicate, so a second instance applies these global settings again.
void ApplicationService::Initialize() {
    BaseService::Initialize();
    Application::SetTargetFrameRate(TargetFrameRate());
    tween::Tweens::Init();
    tween::Tweens::SetTweensCapacity(250, 100);
    engine::Screen::SetSleepTimeout(engine::Screen::NeverSleep);
}

void ApplicationService::DeInitialize() {
    BaseService::DeInitialize();
}

// The build targets the Android phone, whatever platform the engine reports at run time.
bool ApplicationService::Android() {
    return true;
}

bool ApplicationService::iOS() {
    return false;
}

void ApplicationService::CollectGarbage() {
    engine::Resources::UnloadUnusedAssets();
}

}  // namespace Lumoworks::ApplicationSystem
