#pragma once
// Binds the ad service. There is one mediation here, so this runs the mediation installer.

#include "di/installer.h"

namespace Lumoworks::Framework::Ads {

class AdServiceInstaller : public di::Installer {
  public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace Lumoworks::Framework::Ads
