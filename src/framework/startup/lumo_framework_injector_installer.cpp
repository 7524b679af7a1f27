/*
 * Puts off making the framework handler until the container has resolved, since installers later
 * in the list may still add bindings it needs.
 */
#include "framework/startup/lumo_framework_injector_installer.h"

#include "di/container.h"
#include "engine/core/log.h"
#include "framework/startup/lumo_framework_handler.h"

namespace Lumoworks::Framework {

void LumoFrameworkInjectorInstaller::InstallBindings(di::Container& container) {
    container.AddPostResolve([](di::Container& c) {
        engine::Log::Info("Creating a new LumoFramework Instance in scene");
        // Without a bound factory, no handler is made.
        if (c.HasBinding<LumoFrameworkHandler::Factory>())
            if (auto factory = c.Resolve<LumoFrameworkHandler::Factory>()) factory->Create();
    });
}

}  // namespace Lumoworks::Framework
