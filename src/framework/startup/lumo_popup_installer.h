#pragma once
// Binds the popup-closed signal's bus (unless one is bound) and the popup factory.

#include "di/installer.h"

namespace Lumoworks::Framework {

class LumoPopupInstaller : public di::Installer {
  public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace Lumoworks::Framework
