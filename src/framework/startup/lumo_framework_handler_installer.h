#pragma once
// The scene installer of the framework handler: the popup signal's bus (unless bound), the
// handler's settings, the framework's services and the handler's factory.

#include "di/mono_installer.h"
#include "framework/startup/lumo_framework_handler.h"

namespace Lumoworks::Framework {

class LumoFrameworkHandlerInstaller : public di::MonoInstaller {
  public:
    // Editor-set.
    LumoFrameworkHandler::Settings settings;

    void InstallBindings(di::Container& container) override;
};

}  // namespace Lumoworks::Framework
