#pragma once
// The injector's scene installer: once the context has resolved, makes the framework handler.

#include "di/mono_installer.h"

namespace Lumoworks::Framework {

class LumoFrameworkInjectorInstaller : public di::MonoInstaller {
  public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace Lumoworks::Framework
