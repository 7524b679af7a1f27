#pragma once
// Binds the settings record (a copy of the "LumoFrameworkSettings" asset, unless one is bound)
// and every service's installer, in the framework's order.

#include "di/installer.h"

namespace Lumoworks::Framework {

class LumoFrameworkInstaller : public di::Installer {
  public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace Lumoworks::Framework
