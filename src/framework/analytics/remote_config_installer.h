#pragma once
// Binds remote configuration as one instance made new.

#include "di/installer.h"

namespace Lumoworks::Framework::Config {

class RemoteConfigInstaller : public di::Installer {
  public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace Lumoworks::Framework::Config
